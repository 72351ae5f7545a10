/*
 * Builds the developer menu as a root object holding three components and a child canvas holding
 * the widgets. The components are created first, because the button callbacks capture them and the
 * widgets are then handed back to them as weak references. A press goes from a button to a
 * component method, and the component has handles to the labels and the dropdown it works with.
 * The panel is built in full and then hidden.
 */
#include "game/ui/DeveloperMenu.h"

#include "Modules/SDK-Module/CheatMenuSystem.h"
#include "Modules/SDK-Module/CheatMenuUI.h"
#include "Modules/SDK-Module/QAMenuUI.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/ui/UIBuilder.h"

#include <functional>

namespace game
{
namespace
{
namespace N = DeveloperMenuNames;
using Tarvix::Tech::CheatMenuSystem;
using Tarvix::Tech::CheatMenuUI;
using Tarvix::Tech::QAMenuUI;

constexpr glm::vec4 SECTION{0.60f, 0.80f, 1.0f, 1.0f};
constexpr glm::vec4 QA_BUTTON{0.55f, 0.80f, 0.95f, 1.0f};

// Pinned to the top centre of the panel, `y` pixels down.
ui::Placement At(float x, float y, float width, float height)
{
    // The anchor is the top centre, so x is an offset from the middle line: -105 and 105 give the
    // left and right columns.
    return {{0.5f, 0.0f}, {x, y}, {width, height}};
}

// Makes a button and attaches its action in one step. The button is returned for callers that also
// need its label.
engine::Button* Button(engine::World& world, engine::SceneObject* panel, const char* name, const char* label,
                       ui::Placement placement, std::function<void()> onClick,
                       const glm::vec4& color = ui::Colors::BUTTON)
{
    engine::Button* button = ui::MakeButton(world, panel, name, label, placement, color);
    button->OnClick.Add(std::move(onClick));
    return button;
}

// The caption is a text component at or below the button's object, so it is looked up there rather
// than returned by MakeButton.
engine::Text* ButtonLabel(engine::Button* button)
{
    return button->GetSceneObject().GetComponentInChildren<engine::Text>(true);
}
} // namespace

void BuildDeveloperMenu(engine::World& world, engine::SceneObject* parent,
                        const std::vector<std::shared_ptr<Tarvix::Tech::ILevelConfig>>& levels)
{
    // The components sit on this root and the widgets on the panel below it, so hiding the panel
    // does not deactivate the components.
    engine::SceneObject* root = world.CreateObject(N::ROOT, parent);
    engine::SceneObject* panel = ui::MakeCanvas(world, N::PANEL, DEVELOPER_MENU_SORT_ORDER, root);
    ui::MakePanel(world, panel, "Shade", {{0.5f, 0.5f}, {0, 0}, {540, 960}}, {0.04f, 0.05f, 0.09f, 1.0f});
    ui::MakeLabel(world, panel, "Title", "DEVELOPER MENU", At(0, 50, 500, 50), 40, ui::Colors::COIN);

    auto* system = root->AddComponent<CheatMenuSystem>();
    // The system gets the panel, not the root, as its canvas: the part that is hidden at the end
    // of this function.
    system->m_CheatCanvas = panel->Handle();
    auto* menu = root->AddComponent<CheatMenuUI>();
    menu->m_LevelConfigs = levels;
    auto* qa = root->AddComponent<QAMenuUI>();
    // The tester's tools also refer to the other two components, so both have to exist by this
    // point.
    qa->m_Menu = engine::WeakOf(menu);
    qa->m_MenuSystem = engine::WeakOf(system);

    ui::MakeLabel(world, panel, "LevelSection", "LEVEL OVERRIDE", At(0, 110, 480, 34), 26, SECTION);
    engine::SceneObject* dropdownObject = world.CreateObject(N::LEVEL_DROPDOWN, panel);
    dropdownObject->AddComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {0, 165}, {400, 56});
    dropdownObject->AddComponent<engine::Image>()->color = glm::vec4(1.0f);
    auto* dropdown = dropdownObject->AddComponent<engine::Dropdown>();
    dropdown->fontSize = 26.0f;
    dropdown->itemHeight = 44.0f;
    // A placeholder entry, so the list is not empty before the real levels are put in.
    dropdown->AddOptions({"(no level)"});
    menu->m_LevelDropdown = engine::WeakOf(dropdown);
    // The callbacks capture plain component pointers. This relies on the components on the root
    // living at least as long as the buttons beneath it. The two columns are 210 apart and 200
    // wide, which leaves a gap of 10.
    Button(world, panel, N::OVERRIDE, "OVERRIDE", At(-105, 240, 200, 60), [menu] { menu->OverrideLevel(); });
    Button(world, panel, N::REMOVE_OVERRIDE, "REMOVE", At(105, 240, 200, 60),
           [menu] { menu->ResetOverrideLevel(); });
    // 410 wide to span both columns and their gap: 200 + 10 + 200.
    Button(world, panel, N::CLEAR_SETTINGS, "CLEAR STORED SETTINGS", At(0, 315, 410, 60),
           [menu] { menu->ClearStoredSettings(); });

    ui::MakeLabel(world, panel, "QASection", "QA", At(0, 390, 480, 34), 26, SECTION);
    Button(
        world, panel, N::JUMP_DOWN, "-", At(-175, 445, 60, 60), [qa] { qa->JumpBy(-1); }, QA_BUTTON);
    // The text here is only the starting caption. The handle lets the tools component rewrite it
    // as the target level changes.
    qa->m_JumpLabel = engine::WeakOf(
        ui::MakeLabel(world, panel, "JumpTarget", "LEVEL 1", At(-60, 445, 150, 50), 28, ui::Colors::TEXT));
    Button(
        world, panel, N::JUMP_UP, "+", At(55, 445, 60, 60), [qa] { qa->JumpBy(1); }, QA_BUTTON);
    Button(
        world, panel, N::JUMP, "JUMP", At(165, 445, 140, 60), [qa] { qa->JumpToLevel(); }, QA_BUTTON);
    Button(
        world, panel, N::GRANT_COINS, "+1000 COINS", At(-105, 520, 200, 60), [qa] { qa->GrantCoins(); },
        QA_BUTTON);
    Button(
        world, panel, N::TEST_AD, "TEST AD", At(105, 520, 200, 60), [qa] { qa->ShowTestAd(); }, QA_BUTTON);
    // Read from the inside out: the button is made, its caption is found, and a weak reference to
    // that caption is kept so the text can follow the chosen outcome. The treatment button below
    // works the same way.
    qa->m_NextAdLabel = engine::WeakOf(ButtonLabel(Button(
        world, panel, N::NEXT_AD, "NEXT AD: FILL", At(-105, 595, 200, 60), [qa] { qa->CycleNextAdOutcome(); },
        QA_BUTTON)));
    qa->m_TreatmentLabel = engine::WeakOf(ButtonLabel(Button(
        world, panel, N::AB_TREATMENT, "A/B: C", At(105, 595, 200, 60), [qa] { qa->CycleABTreatment(); },
        QA_BUTTON)));
    Button(
        world, panel, N::GO_OFFLINE, "GO OFFLINE 10 S", At(0, 670, 410, 60), [qa] { qa->GoOffline(); },
        QA_BUTTON);

    // One label serves twice: it opens with a usage hint and is also the menu component's message
    // line.
    menu->m_EventLogger =
        engine::WeakOf(ui::MakeLabel(world, panel, N::MESSAGE, "Hold 5 s on any button to come back here",
                                     At(0, 760, 500, 60), 24, ui::Colors::TEXT));
    Button(world, panel, N::CLOSE, "CLOSE", At(0, 860, 260, 80), [system] { system->CloseCheatMenu(); });
    // Hidden last, and only the panel: the root stays active, so the menu can still be opened.
    panel->SetActive(false);
}

} // namespace game
