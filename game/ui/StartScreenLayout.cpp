/*
 * Places the coin balance and switches the title by the name of the loaded scene. ShowScene does
 * the work; Awake runs it for the scene already active and registers a listener that runs it for
 * later ones.
 */
#include "game/ui/StartScreenLayout.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "game/modes/GameModes.h"
#include "game/ui/HudLayout.h"

#include <cstring>

namespace game
{
namespace
{
constexpr float UNDER_UPGRADE_ROW_Y = 520.0f;
} // namespace

void StartScreenLayout::Awake()
{
    engine::World& world = GetWorld();
    // The listener holds a weak link, so a call after this component is gone does nothing.
    m_SceneListener = world.AddSceneLoadedListener(
        [w = engine::WeakOf(this)](engine::Scene& scene)
        {
            if (StartScreenLayout* layout = w.Get())
                layout->ShowScene(scene.Name());
        });
    // The start panel wakes when it first shows, after its scene was loaded.
    if (world.ActiveScene())
        ShowScene(world.ActiveScene()->Name());
}

void StartScreenLayout::OnDestroy()
{
    // -1 means Awake never registered a listener, so there is none to remove.
    if (m_SceneListener >= 0)
        GetWorld().RemoveSceneLoadedListener(m_SceneListener);
}

void StartScreenLayout::ShowScene(const std::string& sceneName)
{
    const GameMode* mode = GameModeOfScene(sceneName);
    // A scene that belongs to no mode is laid out like the first mode in the list, with the title
    // shown.
    const bool slash = !mode || mode == &GameModes().front();
    const bool drawing = mode && std::strcmp(mode->id, "drawing") == 0;
    if (engine::UIRect* coins = m_Coins.Get())
    {
        const glm::vec2 size{ui::HUD_PANEL_WIDTH, ui::HUD_ROW_HEIGHT};
        if (slash)
            coins->Place({0.5f, 0.0f}, {0.0f, UNDER_UPGRADE_ROW_Y}, size, {0.5f, 0.0f});
        else
            coins->Place({1.0f, 0.0f}, {-ui::HUD_MARGIN, ui::HUD_MARGIN}, size, {1.0f, 0.0f});
    }
    if (engine::UIRect* title = m_Title.Get())
        title->GetSceneObject().SetActive(!drawing);
}

} // namespace game
