/*
 * Keeps the title's text in one place, as a string literal.
 */
#include "game/GameInfo.h"

namespace game
{
const char* GameTitle()
{
    return "Tarvix";
}
} // namespace game
