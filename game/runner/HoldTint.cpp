/*
 * Chooses the hazard's material anew each frame from whether its mover is slowed, so no state is
 * kept. A mover that is gone counts as not slowed.
 */
#include "game/runner/HoldTint.h"

#include "Modules/Runner-Module/MoveOnPath.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/RunnerMaterials.h"

namespace game
{

void HoldTint::LateUpdate()
{
    const Tarvix::Tech::MoveOnPath* mover = m_Mover.Get();
    const bool slowed = mover && mover->IsSlowed();
    for (const auto& handle : m_Meshes)
        if (engine::MeshRenderer* mesh = handle.Get())
            mesh->sharedMaterial = slowed ? RunnerLook().hazardSlowed : RunnerLook().hazard;
}

} // namespace game
