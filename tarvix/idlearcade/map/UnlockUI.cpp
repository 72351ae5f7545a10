/*
 * Writes the given coins into the label as a plain decimal number, and does nothing when the label
 * handle is empty.
 */
#include "idlearcade/map/UnlockUI.h"

#include "engine/ui/Text.h"

#include <string>

namespace Tarvix::Tech::IdleArcade
{

void UnlockUI::ShowPrice(int coins)
{
    if (engine::Text* label = CoinLabel.Get())
        label->text = std::to_string(coins);
}

} // namespace Tarvix::Tech::IdleArcade
