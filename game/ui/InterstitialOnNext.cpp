/*
 * Handles a press on the next-level button, either loading at once or offering an interstitial
 * first and loading from its close callback. Start subscribes to the button on the same object and
 * OnDestroy unsubscribes. The waiting flag links the press to the callback: it blocks repeated
 * presses and lets one callback only start the load.
 */
#include "game/ui/InterstitialOnNext.h"

#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "flow/IGameController.h"

namespace game
{
namespace
{
// The level the success screen is for: the controller has already moved on to the next one.
int LevelJustWon(Tarvix::Tech::TarvixSDK& host)
{
    // With the controller already at level 6, the level just won is 5. Without a controller the
    // result is 0.
    Tarvix::Tech::IGameController* controller = host.Controller();
    return controller ? controller->CurrentLevelNumber() - 1 : 0;
}
} // namespace

void InterstitialOnNext::Start()
{
    engine::Button* button = GetSceneObject().GetComponent<engine::Button>();
    if (!button)
        return;
    m_Button = engine::WeakOf(button);
    m_ClickToken = button->OnClick.Add([this] { OnClick(); });
}

void InterstitialOnNext::OnEnable()
{
    // Each showing starts with no ad pending, so a callback left from an earlier showing finds the
    // flag cleared and loads nothing.
    m_Waiting = false;
}

void InterstitialOnNext::OnDestroy()
{
    if (engine::Button* button = m_Button.Get())
        button->OnClick.Remove(m_ClickToken);
}

void InterstitialOnNext::OnClick()
{
    if (m_Waiting)
        return;
    using Tarvix::Tech::AdsManager;
    // Asks whether an instance exists before fetching it. With no host or no ads manager, the next
    // level still loads.
    Tarvix::Tech::TarvixSDK* host =
        Tarvix::Tech::TarvixSDK::HasInstance() ? Tarvix::Tech::TarvixSDK::Instance() : nullptr;
    AdsManager* ads = host ? host->GetManager<AdsManager>() : nullptr;
    if (!ads || LevelJustWon(*host) < ads->InterstitialMinimumLevel())
    {
        LoadNext();
        return;
    }
    // Set before the request, so a callback that arrived during the call itself would still be
    // accepted.
    m_Waiting = true;
    // The manager keeps its close callback for later notifications too: only the first loads.
    ads->ShowInterstitialAdIfAvailable(
        [self = engine::WeakOf(this)]
        {
            // The callback may outlive this component, so it holds a weak reference and does
            // nothing once the component is gone.
            InterstitialOnNext* next = self.Get();
            if (next && next->m_Waiting)
                next->LoadNext();
        });
}

void InterstitialOnNext::LoadNext()
{
    // Cleared before loading, so a further close notification does not load again.
    m_Waiting = false;
    engine::Scene* scene = GetWorld().ActiveScene();
    // Reloads the active scene by its own build index. The level number is not passed, since the
    // controller has already moved on.
    if (!scene || !GetWorld().LoadScene(scene->BuildIndex()))
        engine::Log::Error("InterstitialOnNext",
                           "cannot load the next level: the active scene is not in the build list");
}

} // namespace game
