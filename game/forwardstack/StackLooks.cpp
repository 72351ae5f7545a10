/*
 * Creates the mode's materials once and hands the same set to every caller, so objects built from
 * it share materials instead of making their own.
 */
#include "game/forwardstack/StackLooks.h"

namespace game
{

const StackLooks& StackMaterials()
{
    // The initialiser runs on the first call only, so nothing is created before a caller asks.
    // Since the set is shared, changing one of its materials would show on everything that uses
    // it.
    static const StackLooks looks = []
    {
        StackLooks l;
        l.track = engine::MakeMaterial("StackTrack", {0.36f, 0.42f, 0.56f, 1.0f});
        l.trackStripe = engine::MakeMaterial("StackTrackStripe", {0.45f, 0.52f, 0.66f, 1.0f});
        l.edge = engine::MakeMaterial("StackEdge", {0.20f, 0.23f, 0.32f, 1.0f});
        l.runner = engine::MakeMaterial("StackRunner", {0.16f, 0.56f, 0.98f, 1.0f});
        l.node = engine::MakeMaterial("StackNode", {1.0f, 0.80f, 0.16f, 1.0f});
        l.nodeCore = engine::MakeMaterial("StackNodeCore", {1.0f, 0.95f, 0.70f, 1.0f});
        l.block = engine::MakeMaterial("StackBlock", {0.95f, 0.42f, 0.22f, 1.0f});
        l.saw = engine::MakeMaterial("StackSaw", {0.86f, 0.12f, 0.22f, 1.0f});
        l.sawHub = engine::MakeMaterial("StackSawHub", {0.55f, 0.58f, 0.62f, 1.0f});
        l.finishLight = engine::MakeMaterial("StackFinishLight", {0.97f, 0.97f, 0.97f, 1.0f});
        l.finishDark = engine::MakeMaterial("StackFinishDark", {0.10f, 0.10f, 0.12f, 1.0f});
        return l;
    }();
    return looks;
}

} // namespace game
