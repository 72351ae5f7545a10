#pragma once
// Shows that a held finger is holding a hazard back: its meshes turn from the hazard colour to the
// slowed one while its path runs slowed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine
{
class MeshRenderer;
}

namespace Tarvix::Tech
{
class MoveOnPath;
}

namespace game
{

class HoldTint : public engine::Component
{
public:
    engine::Weak<Tarvix::Tech::MoveOnPath> m_Mover;
    std::vector<engine::Weak<engine::MeshRenderer>> m_Meshes;

    void LateUpdate() override;
};

} // namespace game
