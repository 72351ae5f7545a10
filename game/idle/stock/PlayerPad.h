#pragma once
// A trigger volume on the floor that knows whether the idle-arcade player stands on it. It sits on
// a static trigger collider; the player's own trigger volume reports to it on entering and leaving.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech::IdleArcade
{
class IdleArcadePlayer;
}

namespace game
{

class PlayerPad : public engine::Component
{
public:
    // The player standing on the pad, or null.
    Tarvix::Tech::IdleArcade::IdleArcadePlayer* Player() const { return m_Player.Get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Weak<Tarvix::Tech::IdleArcade::IdleArcadePlayer> m_Player;
};

// A pad of `size` (x, z) at `localPosition` under `parent`, shown by a mat on the floor.
PlayerPad* AddPlayerPad(engine::SceneObject& parent, const glm::vec2& size, const glm::vec3& localPosition);

} // namespace game
