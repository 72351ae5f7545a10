/*
 * Decides when a runner level has ended and carries out the ending once. The start event enables
 * the player controller, Update watches for a fall, and Die and Win are the two ways to finish.
 * Both return at once if the level is over, set their flag before anything else, stop the runner
 * and the movers, play their effects and trigger their event last, so a listener already sees the
 * finished state. Nothing clears the flags, so one component serves one level.
 */
#include "game/runner/RunnerOutcome.h"

#include "Modules/Runner-Module/MoveOnPath.h"
#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/RunnerTuning.h"

#include <utility>

namespace game
{
namespace
{
using namespace Tarvix::Tech;

// Knocked back and up, tumbling.
constexpr glm::vec3 KNOCK_VELOCITY{0.0f, 5.0f, -4.0f};
constexpr glm::vec3 KNOCK_SPIN{6.0f, 0.0f, 3.0f};

TarvixSDK* OutcomeHost()
{
    return TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
}

EventManager* Bus()
{
    TarvixSDK* host = OutcomeHost();
    return host ? host->GetManager<EventManager>() : nullptr;
}
} // namespace

void RunnerOutcome::OnEnable()
{
    if (EventManager* events = Bus())
    {
        events->StartListening(Bindings::Events::OnGameStart,
                               TarvixEvent::Of(this, &RunnerOutcome::OnGameStart));
        // Set only after subscribing, so OnDisable does not unsubscribe when the bus was absent
        // here.
        m_Listening = true;
    }
}

void RunnerOutcome::OnDisable()
{
    if (!std::exchange(m_Listening, false))
        return;
    if (EventManager* events = Bus())
        events->StopListening(Bindings::Events::OnGameStart,
                              TarvixEvent::Of(this, &RunnerOutcome::OnGameStart));
}

void RunnerOutcome::OnGameStart(const std::any&)
{
    // A start event that arrives after the end must not set the runner moving again.
    if (RunnerPlayerController* runner = m_Runner.Get(); runner && !IsOver())
        runner->SetEnabled(true);
}

void RunnerOutcome::Update()
{
    RunnerPlayerController* runner = m_Runner.Get();
    if (!runner || IsOver() || !runner->Enabled())
        return;
    const float height = runner->BodyPosition().y;
    if (runner->IsTouchingGround())
    {
        // Taken only while grounded, so a jump does not move the height a fall is measured from,
        // while running downhill lowers it.
        m_LastGroundHeight = height;
        m_GroundSeen = true;
    }
    // Before the first ground contact the stored height is just its initial 0, which says nothing
    // about the track.
    if (m_GroundSeen && height < m_LastGroundHeight - RunnerTuning::FALL_DEATH_DEPTH)
        Die(FELL);
}

void RunnerOutcome::Die(const std::string& cause)
{
    if (IsOver())
        return;
    m_Dead = true;
    m_DeathCause = cause;
    Stop();
    if (RunnerPlayerController* runner = m_Runner.Get())
        if (engine::Rigidbody* body = runner->RB())
        {
            // Stop has disabled the controller; from here the body is no longer kinematic and the
            // knock moves it.
            body->SetKinematic(false);
            // Turns the knock into the runner's own frame: for a runner facing +X, the velocity
            // (0, 5, -4) becomes (-4, 5, 0), still up and backwards.
            const glm::quat facing = body->GetTransform().Rotation();
            body->SetVelocity(facing * KNOCK_VELOCITY);
            body->AddTorque(facing * KNOCK_SPIN, engine::ForceMode::VelocityChange);
        }
    if (TarvixSDK* host = OutcomeHost())
        if (auto* haptics = host->GetManager<HapticManager>())
            haptics->PlayHaptic(HapticType::HeavyImpact);
    SoundManager::TryPlayAudio(Bindings::Sounds::BarrelExplosion);
    if (EventManager* events = Bus())
        events->TriggerEvent(Bindings::Events::OnPlayerDead);
}

void RunnerOutcome::Win()
{
    if (IsOver())
        return;
    m_Won = true;
    Stop();
    if (TarvixSDK* host = OutcomeHost())
    {
        if (auto* haptics = host->GetManager<HapticManager>())
            haptics->PlayHaptic(HapticType::MediumImpact);
        if (auto* particles = host->GetManager<ParticleManager>())
            if (RunnerPlayerController* runner = m_Runner.Get())
                particles->PlayParticle(Bindings::Particles::Confetti, runner->BodyPosition());
    }
    if (EventManager* events = Bus())
        events->TriggerEvent(Bindings::Events::OnPlayerWon);
}

void RunnerOutcome::Stop()
{
    if (RunnerPlayerController* runner = m_Runner.Get())
        runner->SetEnabled(false);
    for (MoveOnPath* mover : GetWorld().FindObjectsOfType<MoveOnPath>())
        mover->OnGameOver({});
}

} // namespace game
