/*
 * Turns the end of a level into its consequences, and a tap on the start button into OnGameStart.
 * OnAwake has to come first, because it fetches the event and UI managers that the other methods
 * reach through weak handles. Between OnEnable and OnDisable the two outcome events lead to
 * CompleteLevel, which reports to the game controller and then schedules the jingle and the end
 * screen with the same delay. A missing event manager, UI manager or controller costs only its own
 * step.
 */
#include "flow/LevelManager.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "flow/IGameController.h"

namespace Tarvix::Tech
{
namespace
{
// The outcome's jingle comes with its end screen.
engine::Routine PlayWithTheEndScreen(Bindings::Sounds sound)
{
    // The wait ignores the game's time scale, so the jingle still comes while the game is paused.
    co_await engine::WaitForSecondsRealtime{LevelManager::END_SCREEN_DELAY};
    SoundManager::TryPlayAudio(sound);
}
} // namespace

void LevelManager::OnAwake()
{
    TarvixSDK* host = TarvixSDK::Instance();
    m_UIManager = engine::WeakOf(host->GetManager<UIManager>());
    m_EventManager = engine::WeakOf(host->GetManager<EventManager>());
}

void LevelManager::OnEnable()
{
    // Empty if OnAwake has not run yet; the outcome events would then go unheard.
    if (EventManager* events = m_EventManager.Get())
    {
        events->StartListening(Bindings::Events::OnPlayerDead,
                               TarvixEvent::Of(this, &LevelManager::OnPlayerDead));
        events->StartListening(Bindings::Events::OnPlayerWon,
                               TarvixEvent::Of(this, &LevelManager::OnPlayerWon));
    }
    m_StartBinding.Bind(m_TapToStartButton.Get(), [this] { Btn_TapToStartClicked(); });
}

void LevelManager::OnDisable()
{
    m_StartBinding.Unbind();
    if (EventManager* events = m_EventManager.Get())
    {
        // The listener is built afresh, so it must name the same object and method as in OnEnable
        // to match the one added there.
        events->StopListening(Bindings::Events::OnPlayerDead,
                              TarvixEvent::Of(this, &LevelManager::OnPlayerDead));
        events->StopListening(Bindings::Events::OnPlayerWon,
                              TarvixEvent::Of(this, &LevelManager::OnPlayerWon));
    }
}

void LevelManager::Btn_TapToStartClicked()
{
    if (EventManager* events = m_EventManager.Get())
        events->TriggerEvent(Bindings::Events::OnGameStart);
    else
        engine::Log::Error("LevelManager", "tap to start: the host has no EventManager, so nothing hears "
                                           "OnGameStart");
}

void LevelManager::OnPlayerDead(const std::any&)
{
    CompleteLevel(false);
}

void LevelManager::OnPlayerWon(const std::any&)
{
    CompleteLevel(true);
}

void LevelManager::CompleteLevel(bool success)
{
    // The level's coins are granted by the end screen's widgets, never passed here.
    if (IGameController* controller = TarvixSDK::Instance()->Controller())
        controller->CompleteLevel(success, 0);
    else
        engine::Log::Error("LevelManager", std::string("the level ended (") + (success ? "won" : "lost") +
                                               ") but no game controller is published; the outcome is not "
                                               "recorded");
    // Reached even when no controller took the report, so the player still gets the jingle and an
    // end screen.
    StartRoutine(PlayWithTheEndScreen(success ? Bindings::Sounds::Win : Bindings::Sounds::Fail));
    if (UIManager* ui = m_UIManager.Get())
        ui->ShowCanvasScreenAfter(END_SCREEN_DELAY,
                                  success ? Bindings::GameCanvasScreenTypes::GameOverSuccessScreen
                                          : Bindings::GameCanvasScreenTypes::GameOverFailScreen);
}

} // namespace Tarvix::Tech
