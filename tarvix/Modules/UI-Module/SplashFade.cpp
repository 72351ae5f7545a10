/*
 * Waits in a routine begun at Start, then passes the scene change to one of two loaders.
 */
#include "Modules/UI-Module/SplashFade.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/World.h"
#include "flow/ScreenManager.h"

namespace Tarvix::Tech
{

void SplashFade::Start()
{
    StartRoutine(GoOn());
}

engine::Routine SplashFade::GoOn()
{
    co_await engine::WaitForSeconds{SPLASH_SCREEN_LOAD_TIME};
    ScreenManager* screens = nullptr;
    // HasInstance comes first, so the splash can still load through the world without an SDK
    // instance.
    if (TarvixSDK::HasInstance() && TarvixSDK::Instance()->TryGetManager(screens))
        screens->SwitchScene(m_SceneToLoad);
    else
        GetWorld().LoadScene(m_SceneToLoad);
}

} // namespace Tarvix::Tech
