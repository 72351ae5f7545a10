/*
 * Holds the one set of materials that the runner content shares.
 */
#include "game/runner/RunnerMaterials.h"

namespace game
{

const RunnerMaterials& RunnerLook()
{
    // Built on the first call and kept from then on, so each caller gets the same material handles
    // and HoldTint can swap them without making new ones.
    static const RunnerMaterials materials = []
    {
        RunnerMaterials m;
        m.jumpPad =
            engine::MakeMaterial("JumpPad", {0.55f, 0.25f, 0.95f, 1.0f}); // apart from every palette's ground
        m.jumpPadArrow = engine::MakeMaterial("JumpPadArrow", {0.95f, 1.0f, 0.95f, 1.0f});
        m.hazard = engine::MakeMaterial("Hazard", {0.92f, 0.20f, 0.22f, 1.0f});
        m.hazardSlowed = engine::MakeMaterial("HazardSlowed", {0.45f, 0.70f, 1.0f, 1.0f});
        m.rail = engine::MakeMaterial("HazardRail", {0.30f, 0.30f, 0.36f, 1.0f});
        return m;
    }();
    return materials;
}

} // namespace game
