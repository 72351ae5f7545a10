/*
 * Switches between the reward buttons and the next-level button, driven by the meter's credited
 * event while the screen is enabled.
 */
#include "game/ui/NextAfterReward.h"

#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/core/SceneObject.h"

namespace game
{

void NextAfterReward::OnEnable()
{
    Show(true);
    if (auto* meter = m_Meter.Get())
        m_Subscription = meter->OnRewardCredited.Add([this] { Show(false); });
}

void NextAfterReward::OnDisable()
{
    // Paired with OnEnable: without it, each showing would add another subscription.
    if (auto* meter = m_Meter.Get())
        meter->OnRewardCredited.Remove(m_Subscription);
    m_Subscription = 0;
}

void NextAfterReward::Show(bool choosing)
{
    // Handles whose object is gone are skipped.
    for (const auto& handle : m_Choice)
        if (engine::SceneObject* object = handle.Get())
            object->SetActive(choosing);
    if (engine::SceneObject* next = m_Next.Get())
        next->SetActive(!choosing);
}

} // namespace game
