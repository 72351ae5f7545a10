/*
 * Builds a row of buttons from the mode table and keeps its colours and hint in step with the
 * loaded scene. A press goes to LoadModeScene, which hides the start screen and switches scene;
 * the scene-loaded listener then calls ShowScene to move the highlight. Buttons, labels and modes
 * are matched by index, so the vectors have to be filled in table order.
 */
#include "game/modes/ModeStrip.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "flow/ScreenManager.h"
#include "game/modes/GameModes.h"
#include "game/ui/UIBuilder.h"

#include <cmath>

namespace game
{
namespace
{
constexpr float BUTTON_WIDTH = 100.0f;
constexpr float BUTTON_GAP = 4.0f;
constexpr float STRIP_Y = 104.0f; // under the settings and shop buttons
constexpr glm::vec4 IDLE_COLOR{0.10f, 0.12f, 0.20f, 0.85f};

// Leaves the start screen for another mode's scene; the store commits on the way, as for the shop.
void LoadModeScene(engine::World& world, const char* scene)
{
    using namespace Tarvix::Tech;
    ScreenManager* screens = TarvixSDK::FindManager<ScreenManager>();
    const int index = world.BuildIndexOf(scene);
    // Without a screen manager or a build index nothing happens, and the start screen stays up.
    if (!screens || index < 0)
        return;
    // Pressing the button of the mode already loaded doesn't reload its scene.
    if (world.ActiveScene() && world.ActiveScene()->BuildIndex() == index)
        return;
    if (UIManager* ui = TarvixSDK::FindManager<UIManager>())
        ui->HideCanvasScreen(Bindings::GameCanvasScreenTypes::StartScreen);
    screens->SwitchScene(index);
}
} // namespace

std::string ModeButtonName(const char* modeId)
{
    return std::string("Mode") + modeId;
}

bool IsModeButton(const engine::Button& button)
{
    static const std::string prefix = ModeButtonName("");
    // Searching backwards from position 0 can match only at the start of the name, which makes
    // this a prefix test.
    return button.GetSceneObject().Name().rfind(prefix, 0) == 0;
}

bool OnModeButton(const engine::World& world, glm::vec2 point)
{
    // A little beyond the button's own rectangle: a finger near its edge may still hit it.
    constexpr glm::vec2 REACH{BUTTON_WIDTH / 2 + 10.0f, 36.0f};
    for (const engine::Button* button : world.FindObjectsOfType<engine::Button>(true))
        if (IsModeButton(*button))
        {
            const glm::vec2 centre = engine::ScreenCenter(*button);
            // The reach is 60 to each side and 36 up and down, against half sizes of 50 and 28.
            // Neighbouring centres are 104 apart, so the reaches overlap and the gaps between
            // buttons count as hits.
            if (std::fabs(point.x - centre.x) < REACH.x && std::fabs(point.y - centre.y) < REACH.y)
                return true;
        }
    return false;
}

void ModeStrip::Awake()
{
    engine::World& world = GetWorld();
    m_SceneListener = world.AddSceneLoadedListener(
        [w = engine::WeakOf(this)](engine::Scene& scene)
        {
            if (ModeStrip* strip = w.Get())
                strip->ShowScene(scene.Name());
        });
    // The listener hears only of later loads, so a scene that is already active is shown here.
    if (world.ActiveScene())
        ShowScene(world.ActiveScene()->Name());
}

void ModeStrip::OnDestroy()
{
    // A negative id means Awake never registered a listener.
    if (m_SceneListener >= 0)
        GetWorld().RemoveSceneLoadedListener(m_SceneListener);
}

void ModeStrip::ShowScene(const std::string& sceneName)
{
    const GameMode* shown = GameModeOfScene(sceneName);
    const std::vector<GameMode>& modes = GameModes();
    // Bounded by the buttons as well, so a strip that isn't filled yet is left alone.
    for (std::size_t i = 0; i < modes.size() && i < m_Buttons.size(); ++i)
    {
        // Comparing addresses works because both pointers lead into the same static table.
        const bool lit = &modes[i] == shown;
        if (engine::Image* face = m_Buttons[i].Get())
            face->color = lit ? ui::Colors::BUTTON : IDLE_COLOR;
        if (engine::Text* label = i < m_Labels.size() ? m_Labels[i].Get() : nullptr)
            label->color = lit ? ui::Colors::BUTTON_TEXT : ui::Colors::TEXT;
    }
    // A scene without a mode turns all the buttons idle but keeps the last hint.
    if (engine::Text* hint = m_Hint.Get(); hint && shown)
        hint->text = shown->hint;
}

void BuildModeStrip(engine::World& world, engine::SceneObject* startPanel, engine::Text* hint)
{
    const std::vector<GameMode>& modes = GameModes();
    if (modes.size() < 2)
        return;
    engine::SceneObject* row = world.CreateObject("ModeStrip", startPanel);
    auto* strip = row->AddComponent<ModeStrip>();
    strip->m_Hint = engine::WeakOf(hint);
    // Five modes give 5 * 104 - 4 = 516, as no gap follows the last button.
    const float width = static_cast<float>(modes.size()) * (BUTTON_WIDTH + BUTTON_GAP) - BUTTON_GAP;
    for (std::size_t i = 0; i < modes.size(); ++i)
    {
        // Centres the row on x = 0: with five modes the first button sits at -258 + 50 = -208 and
        // the last at 208.
        const float x = -width / 2 + BUTTON_WIDTH / 2 + static_cast<float>(i) * (BUTTON_WIDTH + BUTTON_GAP);
        engine::Button* button =
            ui::MakeButton(world, row, ModeButtonName(modes[i].id), modes[i].label,
                           {{0.5f, 0.0f}, {x, STRIP_Y}, {BUTTON_WIDTH, 56}, {0.5f, 0.0f}}, IDLE_COLOR);
        engine::Text* label = button->GetSceneObject().GetComponentInChildren<engine::Text>();
        if (label)
            label->fontSize = 18;
        // Added even when no label was found, so that index i stays the same mode in both vectors.
        strip->m_Labels.push_back(engine::WeakOf(label));
        // The world is captured by reference and has to outlive the button.
        button->OnClick.Add([&world, scene = modes[i].scene] { LoadModeScene(world, scene); });
        strip->m_Buttons.push_back(engine::WeakOf(button->GetSceneObject().GetComponent<engine::Image>()));
    }
}

} // namespace game
