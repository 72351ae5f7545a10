/*
 * Ties Pulse() to the missed-selection event of the Player on the same object for as long as the
 * component is enabled. Visuals that no longer exist and a missing haptics manager are skipped,
 * but the call is still counted.
 */
#include "slash/SelectionMissPulse.h"

#include "slash/Player.h"

#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/HostManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{

void SelectionMissPulse::OnEnable()
{
    if (Player* player = GetSceneObject().GetComponent<Player>())
        m_Token = player->OnSelectionMissed.Add([this] { Pulse(); });
}

void SelectionMissPulse::OnDisable()
{
    if (Player* player = GetSceneObject().GetComponent<Player>())
        player->OnSelectionMissed.Remove(m_Token);
    m_Token = 0;
}

void SelectionMissPulse::Pulse()
{
    ++m_Pulses;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    for (const engine::Weak<engine::SceneObject>& visual : m_Visuals)
        if (engine::SceneObject* object = visual.Get())
        {
            engine::Transform& transform = object->GetTransform();
            tweens.KillTarget(&transform, true); // a pulse on a pulse starts from the rest size
            // The punch is relative to the scale read here, after the kill above: at scale 2 a
            // strength of 0.35 adds 0.7.
            tweens.PunchScale(transform, transform.LocalScale() * m_PunchStrength, m_PunchDuration)
                .SetUnscaled();
        }
    if (HapticManager* haptics = FindHostManager<HapticManager>())
        haptics->PlayHaptic(HapticType::LightImpact);
}

} // namespace Tarvix::Tech
