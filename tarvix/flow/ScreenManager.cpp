/*
 * Switches scenes behind a loading panel. Both SwitchScene overloads show the panel, wrap their
 * load call in a lambda and hand it to the LoadAfterDelay routine, which starts the load and feeds
 * its progress to the bar. Hiding the panel is left to the load's completion callback, or to the
 * routine itself when no load could start.
 */
#include "flow/ScreenManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace Tarvix::Tech
{

void ScreenManager::SwitchScene(int sceneNumber)
{
    ShowLoadingPanel(true);
    if (!OnBeforeSwitchScene.Empty())
        OnBeforeSwitchScene.Invoke();
    // The world pointer and the scene number are captured by value, because the lambda runs after
    // this call has returned.
    engine::World* world = &GetWorld();
    StartRoutine(LoadAfterDelay([world, sceneNumber] { return world->LoadSceneAsync(sceneNumber); },
                                "with build index " + std::to_string(sceneNumber)));
}

void ScreenManager::SwitchScene(const std::string& sceneName)
{
    ShowLoadingPanel(true);
    engine::World* world = &GetWorld();
    StartRoutine(LoadAfterDelay([world, sceneName] { return world->LoadSceneAsync(sceneName); },
                                "\"" + sceneName + "\""));
}

engine::Routine ScreenManager::LoadAfterDelay(StartLoad startLoad, std::string sceneLabel)
{
    co_await engine::WaitForSecondsRealtime{LOAD_START_DELAY};
    const std::shared_ptr<engine::AsyncOperation> load = startLoad();
    if (!load)
    {
        // Without this the loading panel would cover the game for good.
        engine::Log::Error("ScreenManager",
                           "cannot switch to the scene " + sceneLabel + ": it is not in the build list");
        ShowLoadingPanel(false);
        SetBar(0.0f);
        co_return;
    }
    // Hidden by the load itself, right after the new scene switches in, so no frame shows the
    // new scene behind the panel.
    engine::Weak<ScreenManager> self = engine::WeakOf(this);
    load->completed.push_back(
        [self]
        {
            if (ScreenManager* manager = self.Get())
            {
                manager->ShowLoadingPanel(false);
                manager->SetBar(0.0f);
            }
        });
    // The bar is written before each wait and not after the load is done, so this loop leaves the
    // callback's reset to 0 alone.
    while (!load->isDone)
    {
        SetBar(load->progress);
        co_await engine::NextFrame{};
    }
}

void ScreenManager::ShowLoadingPanel(bool shown)
{
    if (engine::SceneObject* panel = m_LoadingPanel.Get())
        panel->SetActive(shown);
}

void ScreenManager::SetBar(float fill)
{
    if (engine::Image* bar = m_LoadingBar.Get())
        bar->SetFillAmount(fill);
}

} // namespace Tarvix::Tech
