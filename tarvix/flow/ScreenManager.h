#pragma once
// Loads another scene behind a loading panel whose bar shows the load's progress. A switch by
// build index first raises OnBeforeSwitchScene, so that the save store can write itself to disk
// before the old scene goes. It lives on the persistent host: its loading routine and panel
// survive the switch they perform.
//
// The panel shows at once; the load itself starts 0.1 s of real time later (also while the game
// is paused); every frame until the load is done the bar shows its progress; at the end of the
// frame in which the load is done (right after the new scene switched in) the panel hides and the
// bar goes back to 0.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Image;
class SceneObject;
struct AsyncOperation;
} // namespace engine

namespace Tarvix::Tech
{

class ScreenManager : public engine::Component, public ITarvixManager
{
public:
    static constexpr double LOAD_START_DELAY = 0.1; // real seconds: lets the panel show first

    void Init() override {}

    void SwitchScene(int sceneNumber);
    // Does not raise OnBeforeSwitchScene.
    void SwitchScene(const std::string& sceneName);

    // Raised right before a switch by build index.
    engine::ListenerList<> OnBeforeSwitchScene;

    // Editor-set.
    engine::Weak<engine::SceneObject> m_LoadingPanel;
    engine::Weak<engine::Image> m_LoadingBar; // fill amount 0..1

private:
    void ShowLoadingPanel(bool shown);
    void SetBar(float fill);
    using StartLoad = std::function<std::shared_ptr<engine::AsyncOperation>()>;
    engine::Routine LoadAfterDelay(StartLoad startLoad, std::string sceneLabel);
};

} // namespace Tarvix::Tech
