#pragma once
// The first-level hint, an item of a combat area. When its area activates it shows its visual
// (a hand that draws the way from the hero through the area's enemies, when the visual carries a
// HandPathHint) and reports itself ready and clear at once, so the area waits only for its
// enemies. It hides when the hero starts moving (the press on the hero), and shows again when a
// press misses the hero while the fight is still on.
#include "idlearcade/IInteractionItem.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class InteractionArea;
class Player;

class Onboarding : public engine::Component, public IInteractionItem
{
public:
    // ---- Editor-set ----
    engine::Weak<engine::SceneObject> m_Visual;
    float m_RouteOvershoot = 2.0f; // the drawn way runs on past the last enemy by this much

    void OnPlayerMoveStarted() override;
    void OnAreaActivated(InteractionArea& registeredArea) override;
    void OnPlayerMoveComplete() override;

    void OnDisable() override;

    bool IsShown() const;
    // From the hero's feet through every living enemy of the area, nearest first, and a little on.
    std::vector<glm::vec3> RouteThroughEnemies() const;

private:
    void Show();
    void Hide();
    void OnPressMissed();
    void ListenToPlayer(Player* player);
    void StopListening();

    engine::Weak<InteractionArea> m_Area;
    engine::Weak<Player> m_Player;
    int m_MissToken = 0;
};

} // namespace Tarvix::Tech
