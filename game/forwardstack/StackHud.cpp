/*
 * Shows the number of carried nodes while a level runs. The builder makes the panel hidden and
 * gives the component weak handles to the run and the text. Each update then polls the run,
 * switches the panel with the run's state and rewrites the text only when the number differs from
 * the last one shown.
 */
#include "game/forwardstack/StackHud.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/forwardstack/StackRun.h"
#include "game/ui/HudLayout.h"
#include "game/ui/UIBuilder.h"

#include <string>

namespace game
{

void StackHud::Update()
{
    const StackRun* run = m_Run.Get();
    engine::Text* count = m_Count.Get();
    if (!run || !count)
        return;
    const bool running = run->State() == StackRun::Outcome::Running;
    engine::SceneObject& panel = *count->GetSceneObject().Parent();
    if (panel.ActiveSelf() != running)
        panel.SetActive(running);
    const int carried = run->Carried();
    if (!running || carried == m_Shown)
        return;
    count->text = std::to_string(carried) + (carried == 1 ? " NODE" : " NODES");
    // The -1 that m_Shown starts with marks that nothing was shown yet, so the first count appears
    // without a pop, while a later step from 3 to 4 pops.
    if (m_Shown >= 0)
    {
        engine::Transform& t = panel.GetTransform();
        engine::TweenManager::Of(GetWorld()).PunchScale(t, glm::vec3(0.25f), 0.25f);
    }
    m_Shown = carried;
}

void BuildStackHud(engine::World& world, StackRun& run)
{
    engine::SceneObject* canvas = ui::MakeCanvas(world, "StackHud", 5);
    engine::Image* panel =
        ui::MakePanel(world, canvas, "NodesPanel",
                      {{0.5f, 0.0f}, {0, ui::HUD_TOP_BAND}, {220, 56}, {0.5f, 0.0f}}, ui::Colors::PANEL);
    engine::Text* count = ui::MakeLabel(world, &panel->GetSceneObject(), "NodesCarried", "",
                                        {{0.5f, 0.5f}, {0, 0}, {210, 50}}, 32, ui::Colors::COIN);
    panel->raycastTarget = false; // a finger that lands on it still steers
    panel->GetSceneObject().SetActive(false);
    // The component sits on the canvas, so hiding the panel leaves the component's own object
    // active.
    auto* hud = canvas->AddComponent<StackHud>();
    hud->m_Run = engine::WeakOf(&run);
    hud->m_Count = engine::WeakOf(count);
}

} // namespace game
