/*
 * Creates each of the mode's materials on first request and hands out that same one from then on,
 * through a static local in its function.
 */
#include "game/drawing/DrawingLooks.h"

namespace game::DrawingLooks
{

const engine::MaterialRef& Board()
{
    // Initialised once, on the first call, so no material is made while the program's globals are
    // still being set up.
    static const engine::MaterialRef material =
        engine::MakeMaterial("DrawingBoard", {0.96f, 0.95f, 0.90f, 1.0f});
    return material;
}

const engine::MaterialRef& Tube()
{
    static const engine::MaterialRef material =
        engine::MakeMaterial("DrawingTube", {0.16f, 0.40f, 0.85f, 1.0f});
    return material;
}

const engine::MaterialRef& Ball()
{
    static const engine::MaterialRef material =
        engine::MakeMaterial("DrawingBall", {1.00f, 0.55f, 0.12f, 1.0f});
    return material;
}

const engine::MaterialRef& Stripe()
{
    // Near white against the ball's orange, so that the turning can be seen.
    static const engine::MaterialRef material =
        engine::MakeMaterial("DrawingBallStripe", {0.95f, 0.95f, 0.95f, 1.0f});
    return material;
}

const engine::MaterialRef& Goal()
{
    static const engine::MaterialRef material =
        engine::MakeMaterial("DrawingGoal", {0.20f, 0.72f, 0.32f, 1.0f});
    return material;
}

const engine::MaterialRef& Flag()
{
    static const engine::MaterialRef material =
        engine::MakeMaterial("DrawingFlag", {0.98f, 0.85f, 0.15f, 1.0f});
    return material;
}

// The round's BLOCKED_HINT speaks of a red wall, so a change of this colour needs a change of that
// text.
const engine::MaterialRef& Blocker()
{
    static const engine::MaterialRef material =
        engine::MakeMaterial("DrawingBlocker", {0.88f, 0.22f, 0.22f, 1.0f});
    return material;
}

const engine::MaterialRef& Platform()
{
    static const engine::MaterialRef material =
        engine::MakeMaterial("DrawingPlatform", {0.45f, 0.48f, 0.56f, 1.0f});
    return material;
}

} // namespace game::DrawingLooks
