/*
 * Drives one level through its outcomes: Waiting until the game-start event, Running while the
 * runner moves, then Won or Lost. The stack's callbacks keep the counts and report the emptied
 * chain, while Update watches for the finish line. Both ends go through Finish, which stops the
 * runner, settles the payout and raises the matching event. The outcome is checked before each of
 * these steps, so a level starts once and ends once.
 */
#include "game/forwardstack/StackRun.h"

#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/core/SceneObject.h"

namespace game
{
namespace
{
using Tarvix::Tech::Bindings;

Tarvix::Tech::EventManager* Events()
{
    return Tarvix::Tech::FindHostManager<Tarvix::Tech::EventManager>();
}
} // namespace

Tarvix::Tech::StackManager* StackRun::Stack() const
{
    // The runner is a weak handle, so it is looked up on each call and may be gone; callers have
    // to cope with null.
    Tarvix::Tech::ForwardStackController* runner = m_Runner.Get();
    return runner ? runner->StackManager() : nullptr;
}

int StackRun::Carried() const
{
    const Tarvix::Tech::StackManager* stack = Stack();
    return stack ? stack->Count() : 0;
}

void StackRun::OnEnable()
{
    if (Tarvix::Tech::EventManager* events = Events())
    {
        events->StartListening(Bindings::Events::OnGameStart,
                               Tarvix::Tech::TarvixEvent::Of(this, &StackRun::OnGameStart));
        m_Listening = true;
    }
    // The stack is reached through m_Runner, so that handle must be set before this runs.
    // Otherwise no callback is added and neither nodes nor the loss of the chain are noticed.
    if (Tarvix::Tech::StackManager* stack = Stack())
    {
        m_JoinedToken = stack->OnNodeJoined.Add([this](Tarvix::Tech::INode&) { NodeJoined(); });
        m_LostToken = stack->OnNodesLost.Add([this](int count, bool destroyed, glm::vec3 where)
                                             { NodesLost(count, destroyed, where); });
        m_EmptiedToken = stack->OnChainEmptied.Add([this] { ChainEmptied(); });
    }
}

void StackRun::OnDisable()
{
    // The flag limits this to a listener that was really registered, and the event manager is
    // fetched again because it may no longer exist.
    if (m_Listening)
        if (Tarvix::Tech::EventManager* events = Events())
            events->StopListening(Bindings::Events::OnGameStart,
                                  Tarvix::Tech::TarvixEvent::Of(this, &StackRun::OnGameStart));
    m_Listening = false;
    if (Tarvix::Tech::StackManager* stack = Stack())
    {
        stack->OnNodeJoined.Remove(m_JoinedToken);
        stack->OnNodesLost.Remove(m_LostToken);
        stack->OnChainEmptied.Remove(m_EmptiedToken);
    }
    // Cleared so that a token from this spell of being enabled is not used again after the next
    // one.
    m_JoinedToken = m_LostToken = m_EmptiedToken = 0;
}

void StackRun::OnGameStart(const std::any&)
{
    // A repeated start event must not switch the runner back on during or after a level.
    if (m_Outcome != Outcome::Waiting)
        return;
    m_Outcome = Outcome::Running;
    if (Tarvix::Tech::ForwardStackController* runner = m_Runner.Get())
        runner->SetEnabled(true);
}

void StackRun::Update()
{
    Tarvix::Tech::ForwardStackController* runner = m_Runner.Get();
    // Compares with >= because a frame's step rarely lands exactly on the line: with a finish at
    // 100, going from 99.8 to 100.3 still wins.
    if (m_Outcome == Outcome::Running && runner && runner->GetTransform().Position().z >= m_FinishZ)
        Finish(true);
}

void StackRun::NodeJoined()
{
    ++m_Collected;
    Tarvix::Tech::SoundManager::TryPlayAudio(Bindings::Sounds::Coin);
}

void StackRun::NodesLost(int count, bool destroyed, const glm::vec3& where)
{
    // Destroyed nodes count in both totals. If a wall knocks off 3 and a saw then cuts 2, m_Lost
    // is 5 and m_Destroyed is 2.
    m_Lost += count;
    if (destroyed)
        m_Destroyed += count;
    // Remembered for ChainEmptied, which is told nothing about the cause. It names the right one
    // as long as the loss is reported before the empty chain.
    m_LastLossBySaw = destroyed;
    Tarvix::Tech::SoundManager::TryPlayAudio(destroyed ? Bindings::Sounds::EnemyCut : Bindings::Sounds::Dash);
    // Thrown nodes are seen flying; cut ones would just vanish without the burst.
    if (destroyed)
        if (auto* particles = Tarvix::Tech::FindHostManager<Tarvix::Tech::ParticleManager>())
            particles->PlayParticle(Bindings::Particles::EnemyHitParticle, where);
    if (Tarvix::Tech::HapticManager* haptics = Tarvix::Tech::FindHostManager<Tarvix::Tech::HapticManager>())
        haptics->PlayHaptic(Tarvix::Tech::HapticType::MediumImpact);
}

void StackRun::ChainEmptied()
{
    // A chain emptied before the start or after the finish changes nothing, so a won level cannot
    // turn into a lost one.
    if (m_Outcome != Outcome::Running)
        return;
    m_LossCause = m_LastLossBySaw ? "The saws cut up your last node" : "A wall knocked off your last node";
    Finish(false);
}

void StackRun::Finish(bool won)
{
    // Set before anything else, so that a callback set off by the steps below already finds the
    // level over.
    m_Outcome = won ? Outcome::Won : Outcome::Lost;
    if (Tarvix::Tech::ForwardStackController* runner = m_Runner.Get())
        runner->SetEnabled(false);
    if (won)
    {
        if (auto* particles = Tarvix::Tech::FindHostManager<Tarvix::Tech::ParticleManager>())
            if (Tarvix::Tech::ForwardStackController* runner = m_Runner.Get())
                particles->PlayParticle(Bindings::Particles::Confetti, runner->GetTransform().Position());
        // Carrying 4 nodes pays 10 + 3 * 4 = 22, and an empty chain would still pay 10. The meter
        // gets the sum before the event below goes out, so a listener reading it then sees this
        // level's coins.
        m_Payout = CoinsFor(Carried());
        if (Tarvix::Tech::MultiplierMeter* meter = m_Meter.Get())
            meter->coinsEarnedInLevel = m_Payout;
    }
    if (Tarvix::Tech::EventManager* events = Events())
        events->TriggerEvent(won ? Bindings::Events::OnPlayerWon : Bindings::Events::OnPlayerDead);
}

} // namespace game
