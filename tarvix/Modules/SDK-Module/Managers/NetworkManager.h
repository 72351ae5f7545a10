#pragma once
// A blocking no-network popup. ShowNoNetworkPopup stops game time (time scale 0) and polls the
// device's reachability every m_NetworkCheckInterval seconds of real time; when the connection is
// back the popup closes and the time scale returns to 1 (whatever it was before, slow motion
// included). The retry button checks at once and only animates while there is no connection.
//
// Nothing shows the popup by itself: a scene or caller decides when. The manager listens to its own
// retry button's clicks while enabled, so scenes do not bind HandleRetryBtnClick to it again.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class NetworkManager : public engine::Component, public ITarvixManager
{
public:
    static constexpr float RETRY_PUNCH_DEGREES = 15.0f; // about the view axis
    static constexpr float RETRY_PUNCH_DURATION = 0.5f;

    // Editor-set.
    float m_NetworkCheckInterval = 1.0f; // seconds of real time between checks
    engine::Weak<engine::SceneObject> m_Popup;
    engine::Weak<engine::Button> m_RetryButton;

    void Init() override {}
    void OnEnable() override;
    void OnDisable() override;

    // Reads the device's reachability now, keeps and returns it (any state but not reachable counts).
    bool IsConnected();

    void ShowNoNetworkPopup();
    void CloseNoNetworkPopup();
    void HandleRetryBtnClick();

    bool IsPolling() const;

private:
    engine::Routine PollNetwork();

    engine::RoutineHandle m_NetworkCheckCron;
    bool m_IsConnected = true;
    engine::Tween m_RetryPunch;
    int m_RetryClickToken = 0;
    engine::Weak<engine::Button> m_ListenedButton;
};

} // namespace Tarvix::Tech
