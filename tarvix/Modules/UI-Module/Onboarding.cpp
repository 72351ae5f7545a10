/*
 * Ties the hint to two triggers, the area's activation and the player's missed-selection event.
 * Activation stores weak handles to the area and the player, and later steps resolve them afresh,
 * so an object destroyed in between is skipped or replaced by a fallback. Whether the hint is
 * showing is not stored here: IsShown reads it from the visual's own active state.
 */
#include "Modules/UI-Module/Onboarding.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/UI-Module/HandPathHint.h"
#include "idlearcade/InteractionArea.h"
#include "slash/Enemy.h"
#include "slash/Player.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Tarvix::Tech
{

void Onboarding::OnAreaActivated(InteractionArea& registeredArea)
{
    // The area and the player are stored before Show, because the route it draws is built from
    // both handles.
    m_Area = engine::WeakOf(&registeredArea);
    ListenToPlayer(BaseGameManager::FindManager<Player>());
    Show();
    registeredArea.OnInteractionItemReady(this);
    registeredArea.OnInteractionItemClear(this);
}

void Onboarding::OnPlayerMoveStarted()
{
    Hide();
}

void Onboarding::OnPlayerMoveComplete() {}

void Onboarding::OnDisable()
{
    StopListening();
}

void Onboarding::StopListening()
{
    if (Player* player = m_Player.Get())
        player->OnSelectionMissed.Remove(m_MissToken);
    m_MissToken = 0;
    m_Player = {};
}

void Onboarding::ListenToPlayer(Player* player)
{
    // Activating again with the same player keeps the one subscription, so a miss is not answered
    // twice. A missing player leaves the earlier subscription alone.
    if (!player || player == m_Player.Get())
        return;
    StopListening();
    m_Player = engine::WeakOf(player);
    m_MissToken = player->OnSelectionMissed.Add([this] { OnPressMissed(); });
}

void Onboarding::OnPressMissed()
{
    const Player* player = m_Player.Get();
    InteractionArea* area = m_Area.Get();
    // Only while this hint's fight is the one on: a miss elsewhere is answered by the hero alone.
    if (player && area && player->ActiveArea() == area && !area->IsInteractionAreaClear() && !IsShown())
        Show();
}

bool Onboarding::IsShown() const
{
    const engine::SceneObject* visual = m_Visual.Get();
    return visual && visual->ActiveInHierarchy();
}

void Onboarding::Show()
{
    engine::SceneObject* visual = m_Visual.Get();
    if (!visual)
        return;
    visual->SetActive(true);
    if (HandPathHint* hand = visual->GetComponent<HandPathHint>())
        hand->Play(RouteThroughEnemies());
}

void Onboarding::Hide()
{
    if (engine::SceneObject* visual = m_Visual.Get())
        visual->SetActive(false);
}

std::vector<glm::vec3> Onboarding::RouteThroughEnemies() const
{
    // With the hero at x = 0 and enemies at 5, 2 and 9, the route is 0, 2, 5, 9 and then 11 with
    // the default overshoot of 2.
    std::vector<glm::vec3> route;
    const Player* player = m_Player.Get();
    route.push_back(player ? player->GetTransform().Position() : GetTransform().Position());
    std::vector<glm::vec3> left;
    if (InteractionArea* area = m_Area.Get())
        for (IInteractionItem* item : area->ActiveInteractionItems())
            if (const auto* enemy = dynamic_cast<const Enemy*>(item); enemy && !enemy->IsDead())
                left.push_back(enemy->GetTransform().Position());
    while (!left.empty())
    {
        // Distance is measured from the last point added, not from the hero, so each step goes on
        // from the enemy just reached.
        auto nearest =
            std::min_element(left.begin(), left.end(),
                             [&](const glm::vec3& a, const glm::vec3& b)
                             { return glm::distance(a, route.back()) < glm::distance(b, route.back()); });
        // The point is copied into the route first, since the erase invalidates the iterator.
        route.push_back(*nearest);
        left.erase(nearest);
    }
    if (route.size() >= 2)
    {
        const glm::vec3 last = route.back() - route[route.size() - 2];
        // Two enemies on the same spot give no direction, and normalizing a zero vector would put
        // NaN into the route.
        if (glm::length(last) > 1e-3f)
            route.push_back(route.back() + glm::normalize(last) * m_RouteOvershoot);
    }
    return route;
}

} // namespace Tarvix::Tech
