#pragma once
// The screens of the game's interface: every UI object under one canvas parent lists the screens
// it belongs to, and the manager switches whole screens on and off. It lives on the persistent
// host; a finished level load shows the screen configured for its scene.
//
// Switching deactivates every object of the current screen, then activates every object of the
// new one, so an object on both screens runs its enable handlers again (HUD widgets refresh
// themselves there). A screen that no object lists cannot be shown: asking for it changes nothing.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Modules/UI-Module/IUIObject.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class EventManager;
class UIModuleConfig;

class UIManager : public engine::Component, public ITarvixManager
{
public:
    using ScreenType = Bindings::GameCanvasScreenTypes;

    struct SceneToCanvasConfig
    {
        int SceneBuildIndex = 0;
        ScreenType CanvasType = ScreenType::StartScreen;
    };

    // Groups the UI objects by screen, maps scenes to screens and hides every UI object.
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowCanvasScreen(ScreenType screenType);
    // Switches after `time` seconds of real time: slow motion and pause do not stretch the wait.
    // Pending switches are independent; a later call cancels none.
    engine::RoutineHandle ShowCanvasScreenAfter(float time, ScreenType screenType);
    // Hides the objects of `screenType`; the current screen is not changed.
    void HideCanvasScreen(ScreenType screenType);

    ScreenType CurrentScreenType() const { return m_CurrentScreenType; }
    // Live objects of a screen in the order they were grouped; empty for a screen nobody lists.
    std::vector<IUIObject*> ObjectsOfScreen(ScreenType screenType) const;

    // Authoring aids.
    void TestCanvasScreen() { ShowCanvasScreen(ScreenTypeToTest); }
    // Refills m_UIObjects with every UI object under the canvas parent, inactive ones included,
    // in hierarchy order.
    void LoadConfigurations();
    // UI templates exist only while authoring: outside it there is nothing to add or list.
    void AddUIObject();
    std::vector<std::string> GetFilteredTypeList() const;

    // Editor-set.
    std::shared_ptr<UIModuleConfig> m_UIModuleConfig;
    engine::Weak<engine::SceneObject> m_CanvasParent;
    std::vector<SceneToCanvasConfig> m_SceneToCanvasTypeConfig;
    std::vector<engine::Weak<IUIObject>> m_UIObjects;
    std::string UIObjectToAdd;
    ScreenType ScreenTypeToTest = ScreenType::StartScreen;

private:
    // OnLevelLoaded: shows the screen mapped to the active scene's build index, if any.
    void SetupDefaulCanvas(const std::any& data);
    void SetScreenActive(ScreenType screenType, bool active);

    ScreenType m_CurrentScreenType = ScreenType::StartScreen;
    engine::Weak<EventManager> m_EventManager;
    std::map<ScreenType, std::vector<engine::Weak<IUIObject>>> m_ScreenToUIObjects;
    std::map<int, ScreenType> m_SceneIndexToCanvasType;
};

} // namespace Tarvix::Tech
