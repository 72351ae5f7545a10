/*
 * Plays one tap level as a small state machine: a game-start event moves it from waiting to
 * running, and Finish moves it on to won or lost and raises the matching event. While it runs,
 * Update drains the timer and the button's click handler counts taps, so either of them can end
 * the level. The start handler, Update and the tap handler each check m_Phase first, which keeps
 * late events from having an effect. BuildTarget has to run before OnEnable, because the click
 * handler is attached only to a button that already exists.
 */
#include "game/levels/TapChallenge.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/levels/CoinAward.h"
#include "game/ui/UIBuilder.h"

#include <fmt/format.h>

namespace game
{
namespace
{
Tarvix::Tech::EventManager* Bus()
{
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    return host ? host->GetManager<Tarvix::Tech::EventManager>() : nullptr;
}
} // namespace

void TapChallenge::BuildTarget()
{
    engine::World& world = GetWorld();
    // The same seed replays the same sequence of target positions, so m_Seed has to be set before
    // this call.
    m_Random.seed(m_Seed);
    // Above the persistent screens (sort order 0) so the target is never hidden by them.
    engine::SceneObject* canvas = ui::MakeCanvas(world, "LevelCanvas", 5, &GetSceneObject());
    engine::SceneObject* hud = ui::MakeScreen(world, canvas, "LevelHud");
    m_Hud = hud->Handle();
    m_TapsLabel =
        engine::WeakOf(ui::MakeLabel(world, hud, "TapsLeft", "", {{0.5f, 0.0f}, {0, 150}, {480, 50}}, 34));
    m_TimeLabel =
        engine::WeakOf(ui::MakeLabel(world, hud, "TimeLeft", "", {{0.5f, 0.0f}, {0, 200}, {480, 44}}, 28));
    engine::Button* target =
        ui::MakeButton(world, hud, "CoinTarget", "TAP", {{0.5f, 0.5f}, {0, 0}, {m_TargetSize, m_TargetSize}},
                       ui::Colors::COIN);
    m_Target = engine::WeakOf(target);
    hud->SetActive(false);
}

void TapChallenge::OnEnable()
{
    if (auto* bus = Bus())
        bus->StartListening(Tarvix::Tech::Bindings::Events::OnGameStart,
                            Tarvix::Tech::TarvixEvent::Of(this, &TapChallenge::OnGameStart));
    if (engine::Button* target = m_Target.Get())
        m_ClickToken = target->OnClick.Add([this] { OnTargetTapped(); });
}

void TapChallenge::OnDisable()
{
    if (auto* bus = Bus())
        bus->StopListening(Tarvix::Tech::Bindings::Events::OnGameStart,
                           Tarvix::Tech::TarvixEvent::Of(this, &TapChallenge::OnGameStart));
    // The button is held weakly and may already be gone, in which case there is no handler left to
    // remove.
    if (engine::Button* target = m_Target.Get())
        target->OnClick.Remove(m_ClickToken);
    m_ClickToken = 0;
}

void TapChallenge::OnGameStart(const std::any&)
{
    // A repeated start event is ignored, so it can neither refill the timer nor revive a finished
    // level.
    if (m_Phase != Phase::Waiting)
        return;
    m_Phase = Phase::Running;
    m_TimeLeft = m_Seconds;
    if (engine::SceneObject* hud = m_Hud.Get())
        hud->SetActive(true);
    MoveTarget();
    RefreshLabels();
}

void TapChallenge::Update()
{
    if (m_Phase != Phase::Running)
        return;
    m_TimeLeft -= engine::Time::DeltaTime(); // game time: slow motion and pause stretch the timer
    if (m_TimeLeft <= 0.0f)
    {
        // Clamped so that the label and TimeLeft() end at 0.0 and not at a small negative time.
        m_TimeLeft = 0.0f;
        Finish(false);
    }
    RefreshLabels();
}

void TapChallenge::OnTargetTapped()
{
    if (m_Phase != Phase::Running)
        return;
    ++m_Taps;
    m_CoinsEarned += m_CoinsPerTap;
    // Paid on the tap itself and not on winning, so a lost level keeps its coins.
    AwardCoins(m_CoinsPerTap);
    // With 3 required taps, the first two move the target and the third wins.
    if (m_Taps >= m_RequiredTaps)
        Finish(true);
    else
        MoveTarget();
    RefreshLabels();
}

void TapChallenge::MoveTarget()
{
    engine::Button* target = m_Target.Get();
    if (!target)
        return;
    // Anywhere in the middle band of the screen, clear of the counters and the coin panel.
    std::uniform_real_distribution<float> x(-150.0f, 150.0f);
    std::uniform_real_distribution<float> y(-220.0f, 260.0f);
    // Braces evaluate left to right, so x is drawn before y and a seed gives the same points.
    if (auto* rect = target->GetSceneObject().GetComponent<engine::UIRect>())
        rect->SetOffset({x(m_Random), y(m_Random)});
}

void TapChallenge::Finish(bool won)
{
    // Set before the event goes out, so a listener that asks for the phase sees the outcome.
    m_Phase = won ? Phase::Won : Phase::Lost;
    if (engine::SceneObject* hud = m_Hud.Get())
        hud->SetActive(false);
    if (auto* bus = Bus())
        bus->TriggerEvent(won ? Tarvix::Tech::Bindings::Events::OnPlayerWon
                              : Tarvix::Tech::Bindings::Events::OnPlayerDead);
}

void TapChallenge::RefreshLabels()
{
    if (engine::Text* taps = m_TapsLabel.Get())
        taps->text = fmt::format("Tap the coin: {} to go", std::max(0, m_RequiredTaps - m_Taps));
    if (engine::Text* time = m_TimeLabel.Get())
        time->text = fmt::format("{:.1f} s", m_TimeLeft);
}

} // namespace game
