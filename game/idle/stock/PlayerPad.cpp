/*
 * Keeps a weak handle to the player on the pad, set and cleared by trigger events, and builds the
 * pad with its collider and mat.
 */
#include "game/idle/stock/PlayerPad.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/idle/stock/StockLooks.h"
#include "game/templates/Visuals.h"
#include "idlearcade/player/IdleArcadePlayer.h"

namespace game
{
namespace
{
Tarvix::Tech::IdleArcade::IdleArcadePlayer* PlayerOf(engine::Collider& other)
{
    // Searches upwards, so a collider on a child of the player still counts; other colliders give
    // null.
    return other.GetSceneObject().GetComponentInParent<Tarvix::Tech::IdleArcade::IdleArcadePlayer>();
}
} // namespace

void PlayerPad::OnTriggerEnter(engine::Collider& other)
{
    if (auto* player = PlayerOf(other))
        m_Player = engine::MakeWeak(player);
}

void PlayerPad::OnTriggerExit(engine::Collider& other)
{
    // Only the remembered player's exit clears the handle.
    if (PlayerOf(other) == m_Player.Get())
        m_Player.Reset();
}

PlayerPad* AddPlayerPad(engine::SceneObject& parent, const glm::vec2& size, const glm::vec3& localPosition)
{
    engine::SceneObject* pad = MakeChild(&parent, "Pad", localPosition);
    // size.y is the depth along z. The box is 1 high and centred at 0.5, so it reaches from the
    // floor up to 1.
    AddBoxCollider(*pad, {size.x, 1.0f, size.y}, {0.0f, 0.5f, 0.0f}, true);
    AddVisual(*pad, "Mat", Shape::Box, {size.x, MAT_THICKNESS, size.y}, StockLook().padMat,
              {0.0f, MAT_HEIGHT, 0.0f});
    return pad->AddComponent<PlayerPad>();
}

} // namespace game
