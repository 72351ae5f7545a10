/*
 * Holds the game at time scale 0 behind a popup until the device is reachable again. The poll
 * routine and the retry click both test IsConnected and both finish in CloseNoNetworkPopup, which
 * hides the popup, stops the poll and restores time. While time is stopped, the poll wait and the
 * button animation have to run on real time.
 */
#include "Modules/SDK-Module/Managers/NetworkManager.h"

#include "engine/core/Reachability.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{

void NetworkManager::OnEnable()
{
    if (engine::Button* button = m_RetryButton.Get())
    {
        // The token belongs to this button's OnClick, and m_RetryButton is public and can be
        // reassigned while enabled, so OnDisable unsubscribes from the button remembered here.
        m_ListenedButton = m_RetryButton;
        m_RetryClickToken = button->OnClick.Add([this] { HandleRetryBtnClick(); });
    }
}

void NetworkManager::OnDisable()
{
    if (engine::Button* button = m_ListenedButton.Get())
        button->OnClick.Remove(m_RetryClickToken);
    m_ListenedButton.Reset();
    m_RetryClickToken = 0;
}

bool NetworkManager::IsConnected()
{
    m_IsConnected = engine::Reachability::IsConnected();
    return m_IsConnected;
}

bool NetworkManager::IsPolling() const
{
    return m_NetworkCheckCron && GetWorld().Routines().IsRunning(m_NetworkCheckCron);
}

void NetworkManager::ShowNoNetworkPopup()
{
    if (engine::SceneObject* popup = m_Popup.Get())
        popup->SetActive(true);
    // Shown twice: one poll is enough, and closing must be able to stop it.
    if (m_NetworkCheckCron)
        StopRoutine(m_NetworkCheckCron);
    m_NetworkCheckCron = StartRoutine(PollNetwork());
    engine::Time::SetTimeScale(0.0f);
}

void NetworkManager::CloseNoNetworkPopup()
{
    if (engine::SceneObject* popup = m_Popup.Get())
        popup->SetActive(false);
    if (m_NetworkCheckCron)
        StopRoutine(m_NetworkCheckCron);
    m_NetworkCheckCron = {};
    engine::Time::SetTimeScale(1.0f);
}

engine::Routine NetworkManager::PollNetwork()
{
    while (true)
    {
        // A wait in scaled time would not advance at time scale 0, and the popup would then close
        // only by a click.
        co_await engine::WaitForSecondsRealtime{m_NetworkCheckInterval};
        // A scene without a popup object still gets its time back.
        const engine::SceneObject* popup = m_Popup.Get();
        // A popup object that exists but is inactive is left alone and polling goes on. The loop
        // has no exit of its own: closing stops this routine through m_NetworkCheckCron.
        if (IsConnected() && (!popup || popup->ActiveSelf()))
            CloseNoNetworkPopup();
    }
}

void NetworkManager::HandleRetryBtnClick()
{
    if (engine::Button* button = m_RetryButton.Get())
    {
        // A punch still swinging ends at its rest pose first, so repeated taps never tilt the button.
        m_RetryPunch.Kill(true);
        engine::PunchOptions options;
        options.vibrato = 10;
        options.elasticity = 1.0f;
        m_RetryPunch = engine::Tweens(GetWorld())
                           .PunchRotation(button->GetTransform(), {0.0f, 0.0f, RETRY_PUNCH_DEGREES},
                                          RETRY_PUNCH_DURATION, options)
                           .SetUnscaled(true);
    }
    if (IsConnected())
        CloseNoNetworkPopup();
}

} // namespace Tarvix::Tech
