/*
 * Keeps one build index for the whole program, stored exactly as given.
 */
#include "game/scenes/FirstScene.h"

namespace game
{
namespace
{
int g_FirstScene = 1;
}

int FirstGameplayScene()
{
    return g_FirstScene;
}
void SetFirstGameplayScene(int buildIndex)
{
    g_FirstScene = buildIndex;
}
} // namespace game
