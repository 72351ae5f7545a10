#pragma once
// The runner content's own materials; the ground, the runner and the finish share the slash mode's,
// so the palettes recolour them alike.
#include "engine/render/Material.h"

namespace game
{

struct RunnerMaterials
{
    engine::MaterialRef jumpPad;
    engine::MaterialRef jumpPadArrow;
    engine::MaterialRef hazard;
    engine::MaterialRef hazardSlowed; // while a finger holds the hazards back
    engine::MaterialRef rail;
};

const RunnerMaterials& RunnerLook();

} // namespace game
