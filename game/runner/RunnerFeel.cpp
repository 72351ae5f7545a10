/*
 * Drives the runner's look without touching its body. LateUpdate writes the look's local position
 * for the stride, while the jump event plays sound and haptics and punches its scale, so the two
 * motions don't overwrite each other. Listening lasts from OnEnable to OnDisable.
 */
#include "game/runner/RunnerFeel.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/Runner-Module/RunnerPlayerMove.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <utility>

namespace game
{
namespace
{
using namespace Tarvix::Tech;

constexpr glm::vec3 JUMP_STRETCH{-0.25f, 0.35f, -0.25f};
constexpr float JUMP_STRETCH_SECONDS = 0.35f;

TarvixSDK* Host()
{
    return TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
}
} // namespace

void RunnerFeel::OnEnable()
{
    if (TarvixSDK* host = Host())
        if (auto* events = host->GetManager<EventManager>())
        {
            events->StartListening(Bindings::Events::OnCharacterJump,
                                   TarvixEvent::Of(this, &RunnerFeel::OnJump));
            // Set only once the subscription is made, so OnDisable skips the removal when no host
            // or event manager was there.
            m_Listening = true;
        }
}

void RunnerFeel::OnDisable()
{
    if (!std::exchange(m_Listening, false))
        return;
    if (TarvixSDK* host = Host())
        if (auto* events = host->GetManager<EventManager>())
            events->StopListening(Bindings::Events::OnCharacterJump,
                                  TarvixEvent::Of(this, &RunnerFeel::OnJump));
}

void RunnerFeel::LateUpdate()
{
    engine::SceneObject* look = m_Look.Get();
    const RunnerPlayerController* runner = m_Runner.Get();
    if (!look || !runner)
        return;
    const bool striding = runner->Enabled() && runner->IsInState<RunnerPlayerMove>();
    // Off the spline or disabled, the phase returns to zero, which puts the look back at height 0
    // and starts the next stride from the ground.
    m_Phase = striding ? m_Phase + engine::Time::DeltaTime() * STRIDES_PER_SECOND : 0.0f;
    // The absolute sine gives one bounce per whole unit of phase: 0 at phase 0, the full 0.12 at
    // 0.5, and 0 again at 1.
    const float lift = STRIDE_HEIGHT * std::fabs(std::sin(m_Phase * glm::pi<float>()));
    look->GetTransform().SetLocalPosition({0.0f, lift, 0.0f});
}

void RunnerFeel::OnJump(const std::any&)
{
    SoundManager::TryPlayAudio(Bindings::Sounds::Dash);
    if (TarvixSDK* host = Host())
        if (auto* haptics = host->GetManager<HapticManager>())
            haptics->PlayHaptic(HapticType::LightImpact);
    if (engine::SceneObject* look = m_Look.Get())
    {
        engine::Transform& transform = look->GetTransform();
        engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
        // A second jump can come while the last stretch still runs. That tween is stopped first,
        // then the scale it left half way is reset, so stretches don't add up.
        tweens.KillTarget(&transform);
        transform.SetLocalScale(glm::vec3(1.0f));
        tweens.PunchScale(transform, JUMP_STRETCH, JUMP_STRETCH_SECONDS);
    }
}

} // namespace game
