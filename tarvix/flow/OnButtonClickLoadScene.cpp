/*
 * Reloads the active scene when the Button on the same object is clicked. Start adds the listener
 * and keeps its token; OnDestroy takes the listener back with that token, so a button that lives
 * on is not left calling a destroyed component.
 */
#include "flow/OnButtonClickLoadScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace Tarvix::Tech
{

void OnButtonClickLoadScene::Start()
{
    engine::Button* button = GetSceneObject().GetComponent<engine::Button>();
    if (!button)
    {
        engine::Log::Error("OnButtonClickLoadScene",
                           "\"" + GetSceneObject().Name() +
                               "\" carries no Button; add one so the restart can be "
                               "tapped");
        // m_Button stays empty here, so OnDestroy has nothing to remove.
        return;
    }
    m_Button = engine::WeakOf(button);
    m_ClickToken = button->OnClick.Add([this] { OnClick(); });
}

void OnButtonClickLoadScene::OnDestroy()
{
    // The button may outlive this component (removed on its own).
    if (engine::Button* button = m_Button.Get())
        button->OnClick.Remove(m_ClickToken);
}

void OnButtonClickLoadScene::OnClick()
{
    engine::Scene* scene = GetWorld().ActiveScene();
    // A missing active scene and a refused load end in the same message.
    if (!scene || !GetWorld().LoadScene(scene->BuildIndex()))
        engine::Log::Error("OnButtonClickLoadScene",
                           "cannot restart the active scene: it is not in the build list");
}

} // namespace Tarvix::Tech
