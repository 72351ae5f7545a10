/*
 * Turns the flat list of UI objects into a map from screen to members, then shows and hides
 * screens by toggling those members' scene objects. Init has to run before a screen can be shown,
 * since the show call ignores screens missing from the map. Level-loaded events, delayed requests
 * and direct calls all end in ShowCanvasScreen, which also records the current screen.
 */
#include "Modules/UI-Module/UIManager.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Tarvix::Tech
{
namespace
{
// The arguments are copied into the coroutine's frame, so the screen is fixed when the wait
// begins, not when it ends.
engine::Routine ShowAfterRealTime(UIManager* manager, float time, UIManager::ScreenType screenType)
{
    co_await engine::WaitForSecondsRealtime{time};
    manager->ShowCanvasScreen(screenType);
}
} // namespace

void UIManager::Init()
{
    // Cleared first so that a repeated Init rebuilds both maps instead of keeping stale entries.
    m_ScreenToUIObjects.clear();
    m_SceneIndexToCanvasType.clear();
    for (const engine::Weak<IUIObject>& handle : m_UIObjects)
    {
        IUIObject* object = handle.Get();
        if (!object)
            continue;
        for (ScreenType screen : object->ApplicableCanvasScreens())
        {
            std::vector<engine::Weak<IUIObject>>& members = m_ScreenToUIObjects[screen];
            // An object that names a screen twice, or sits twice in m_UIObjects, is still grouped
            // once and so toggled once per switch.
            if (std::find(members.begin(), members.end(), handle) == members.end())
                members.push_back(handle);
        }
        object->GetSceneObject().SetActive(false);
    }
    for (const SceneToCanvasConfig& config : m_SceneToCanvasTypeConfig)
        m_SceneIndexToCanvasType[config.SceneBuildIndex] = config.CanvasType;
}

void UIManager::OnEnable()
{
    EventManager* events = nullptr;
    if (!TarvixSDK::Instance()->TryGetManager(events))
        return;
    m_EventManager = engine::WeakOf(events);
    events->StartListening(Bindings::Events::OnLevelLoaded,
                           TarvixEvent::Of(this, &UIManager::SetupDefaulCanvas));
}

void UIManager::OnDisable()
{
    // The listener is identified by an event built from the same object and method as in OnEnable,
    // so the two must stay in step.
    if (EventManager* events = m_EventManager.Get())
        events->StopListening(Bindings::Events::OnLevelLoaded,
                              TarvixEvent::Of(this, &UIManager::SetupDefaulCanvas));
}

void UIManager::SetScreenActive(ScreenType screenType, bool active)
{
    auto found = m_ScreenToUIObjects.find(screenType);
    if (found == m_ScreenToUIObjects.end())
        return;
    // A copy: an enable handler may change the lists (a widget showing another screen).
    const std::vector<engine::Weak<IUIObject>> members = found->second;
    for (const engine::Weak<IUIObject>& handle : members)
        if (IUIObject* object = handle.Get())
            object->GetSceneObject().SetActive(active);
}

void UIManager::ShowCanvasScreen(ScreenType screenType)
{
    // Checked before anything is hidden, so a request for an unknown screen does not leave the
    // player with a blank one.
    if (m_ScreenToUIObjects.find(screenType) == m_ScreenToUIObjects.end())
        return;
    SetScreenActive(m_CurrentScreenType, false);
    // Recorded between the two steps: disable handlers still read the old screen from
    // CurrentScreenType, while enable handlers already read the new one.
    m_CurrentScreenType = screenType;
    SetScreenActive(screenType, true);
}

engine::RoutineHandle UIManager::ShowCanvasScreenAfter(float time, ScreenType screenType)
{
    return StartRoutine(ShowAfterRealTime(this, time, screenType));
}

void UIManager::HideCanvasScreen(ScreenType screenType)
{
    SetScreenActive(screenType, false);
}

std::vector<IUIObject*> UIManager::ObjectsOfScreen(ScreenType screenType) const
{
    std::vector<IUIObject*> live;
    auto found = m_ScreenToUIObjects.find(screenType);
    if (found != m_ScreenToUIObjects.end())
        for (const engine::Weak<IUIObject>& handle : found->second)
            if (IUIObject* object = handle.Get())
                live.push_back(object);
    return live;
}

void UIManager::SetupDefaulCanvas(const std::any&)
{
    engine::Scene* scene = GetWorld().ActiveScene();
    if (!scene)
        return;
    // With scene 2 mapped to GameScreen, loading scene 2 shows GameScreen; a scene without an
    // entry leaves the current screen as it is.
    auto mapped = m_SceneIndexToCanvasType.find(scene->BuildIndex());
    if (mapped != m_SceneIndexToCanvasType.end())
        ShowCanvasScreen(mapped->second);
}

void UIManager::LoadConfigurations()
{
    // Only the flat list is refilled here; the grouping by screen changes at the next Init.
    m_UIObjects.clear();
    engine::SceneObject* parent = m_CanvasParent.Get();
    if (!parent)
    {
        engine::Log::Warning("UIManager",
                             "LoadConfigurations: m_CanvasParent is not set; the UI object list is "
                             "left empty. Set the canvas parent first.");
        return;
    }
    for (IUIObject* object : parent->GetComponentsInChildren<IUIObject>(true))
        m_UIObjects.push_back(engine::WeakOf(object));
}

void UIManager::AddUIObject()
{
    engine::Log::Warning("UIManager", "AddUIObject: no UI template named \"" + UIObjectToAdd +
                                          "\"; templates are available only while authoring");
}

std::vector<std::string> UIManager::GetFilteredTypeList() const
{
    return {};
}

} // namespace Tarvix::Tech
