#include "game/scenes/SplashLoader.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/World.h"
#include "flow/ScreenManager.h"
#include "game/scenes/FirstScene.h"

namespace game
{

void SplashLoader::Start()
{
    StartRoutine(GoOn());
}

engine::Routine SplashLoader::GoOn()
{
    co_await engine::WaitForSeconds{SPLASH_SECONDS};
    // Through the screen manager: the store is committed and the loading bar shows the load.
    Tarvix::Tech::ScreenManager* screens = nullptr;
    if (Tarvix::Tech::TarvixSDK::Instance()->TryGetManager(screens))
        screens->SwitchScene(FirstGameplayScene());
    else
        GetWorld().LoadScene(FirstGameplayScene());
}

} // namespace game
