/*
 * Builds the persistent canvas, one function for each screen, and collects in a GameScreens the
 * handles that the managers are wired to afterwards. A screen that follows the game's state gets a
 * widget through ListedOn, which notes the states it applies to and adds it to the shared list for
 * the UI manager. The popup and the loading panel stay off that list: they start inactive and are
 * handed out as objects for others to show. Order matters in one place: the start screen's layout
 * needs both the start panel and the coin panels to exist. The two search functions at the end let
 * a gameplay scene find its button and meter again later.
 */
#include "game/scenes/GameScreens.h"

#include "Modules/SDK-Module/Managers/HaptikController.h"
#include "Modules/SDK-Module/Managers/SettingsHandler.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/Managers/VolumeController.h"
#include "Modules/UI-Module/CurrencyPanelUI.h"
#include "Modules/UI-Module/GameStartPanelUI.h"
#include "Modules/UI-Module/LevelNumberUI.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "Modules/UI-Module/SimpleUI.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "flow/OnButtonClickLoadScene.h"
#include "game/modes/GameModes.h"
#include "game/modes/ModeStrip.h"
#include "game/scenes/SuccessScreen.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/GreyWorldOnLoss.h"
#include "game/ui/HudLayout.h"
#include "game/ui/LossCause.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/StartScreenLayout.h"
#include "game/ui/UIBuilder.h"

namespace game
{
namespace
{
using Screen = Tarvix::Tech::Bindings::GameCanvasScreenTypes;
using ui::Placement;

// Adds a widget of type T to the object, tells it which screens it applies to, and registers it in
// out.uiObjects. The UI manager is given that list, so a widget added without this call would not
// reach it. The entry is weak: the object owns the widget, not the list.
template <class T>
T* ListedOn(engine::SceneObject* object, std::vector<Screen> screens, GameScreens& out)
{
    auto* widget = object->AddComponent<T>();
    widget->m_ApplicableCanvasScreens = std::move(screens);
    out.uiObjects.push_back(engine::WeakOf<Tarvix::Tech::IUIObject>(widget));
    return widget;
}

// Declared early because the start panel builds its settings inside itself, while the definition
// has to follow MakeSwitch.
void BuildSettings(engine::World& world, engine::SceneObject* startPanel, GameScreens& out);

// Builds the start panel with its title, hint, mode strip, start button and settings. It sets
// out.startPanel, which LayOutStartScreen and the persistent host read without a null check, so it
// has to run before them.
void BuildStartPanel(engine::World& world, engine::SceneObject* canvas, GameScreens& out)
{
    engine::SceneObject* panel = ui::MakeScreen(world, canvas, "StartPanel");
    out.startPanel = panel;
    // Under the mode strip, above the level band.
    ui::MakeLabel(world, panel, "Title", "TARVIX", {{0.5f, 0.215f}, {0, 0}, {480, 80}}, 72, ui::Colors::COIN);
    // The hint is the loaded mode's own; the mode strip writes it.
    engine::Text* hint =
        ui::MakeLabel(world, panel, "Hint", GameModes().front().hint, {{0.5f, 0.35f}, {0, 0}, {500, 40}}, 28);
    // The hint goes in as a pointer because the strip rewrites it; until then it shows the first
    // mode's text.
    BuildModeStrip(world, panel, hint);
    // Low on the screen, below where the waiting hero stands, so the button never hides it.
    engine::Button* start = ui::MakeButton(world, panel, ButtonNames::TAP_TO_START, "TAP TO START",
                                           {{0.5f, 0.89f}, {0, 0}, {360, 100}});
    out.tapToStart = engine::WeakOf(start);
    auto* startPanel = ListedOn<Tarvix::Tech::GameStartPanelUI>(panel, {Screen::StartScreen}, out);
    // The same button is held twice: here by the panel's own widget, and in out.tapToStart for the
    // caller. A gameplay scene does not use either and finds it by name.
    startPanel->m_StartButton = engine::WeakOf(start);
    BuildSettings(world, panel, out);
}

// A settings switch: its child 0 is the "on" picture, child 1 the "off" one.
engine::SceneObject* MakeSwitch(engine::World& world, engine::SceneObject* parent, const std::string& name,
                                const std::string& label, float y)
{
    engine::SceneObject* object = world.CreateObject(name, parent);
    // Anchor and pivot are both the top left corner, so y is the distance down from the top of the
    // settings panel.
    object->AddComponent<engine::UIRect>()->Place({0.0f, 0.0f}, {0, y}, {250, 64}, {0.0f, 0.0f});
    // Fully transparent: the switch draws nothing itself and only offers an area for taps, since
    // both pictures below let taps through.
    object->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    object->AddComponent<engine::Button>();
    // The order of this list decides the child order, so "on" has to come first. Swapping the two
    // would make the switch show the opposite of its state.
    for (bool on : {true, false})
    {
        engine::Image* picture =
            ui::MakePanel(world, object, on ? "On" : "Off", {{0.5f, 0.5f}, {0, 0}, {250, 64}},
                          on ? ui::Colors::SUCCESS : glm::vec4{0.35f, 0.35f, 0.40f, 0.95f});
        // The pictures lie over the whole switch, so as tap targets they would take the tap meant
        // for the button underneath.
        picture->raycastTarget = false;
        ui::MakeLabel(world, &picture->GetSceneObject(), "Label", label + (on ? ": ON" : ": OFF"),
                      {{0.5f, 0.5f}, {0, 0}, {240, 56}}, 26);
    }
    return object;
}

// The settings button of the start panel; its switches open below it.
void BuildSettings(engine::World& world, engine::SceneObject* startPanel, GameScreens& out)
{
    engine::Button* button =
        ui::MakeButton(world, startPanel, "Settings", "SETTINGS",
                       {{0.0f, 0.0f}, {20, 20}, {180, 64}, {0.0f, 0.0f}}, ui::Colors::PANEL);
    // Relies on MakeButton putting the label at child 0. The label is recoloured because this
    // button has the dark panel colour instead of the default one.
    button->GetSceneObject().GetTransform().GetChild(0)->Owner().GetComponent<engine::Text>()->color =
        ui::Colors::TEXT;
    engine::SceneObject* panel = world.CreateObject("SettingsPanel", &button->GetSceneObject());
    // Hangs from the button's lower left corner with a gap of 10. The height of 150 holds both
    // switches: the first covers 0 to 64, the second 74 to 138.
    panel->AddComponent<engine::UIRect>()->Place({0.0f, 1.0f}, {0, 10}, {250, 150}, {0.0f, 0.0f});
    auto* handler = panel->AddComponent<Tarvix::Tech::SettingsHandler>();
    engine::SceneObject* sound = MakeSwitch(world, panel, "SoundSwitch", "SOUND", 0);
    auto* volume = sound->AddComponent<Tarvix::Tech::VolumeController>();
    // The vibration switch listens to its own button; the sound switch is bound here, before its
    // tap, so turning sound on is heard and turning it off is not.
    sound->GetComponent<engine::Button>()->OnClick.Add(
        [v = engine::WeakOf(volume)]
        {
            // The listener holds the controller weakly, so a tap after the controller is gone does
            // nothing instead of reaching a dead object.
            if (auto* controller = v.Get())
                controller->Toggle();
        });
    engine::SceneObject* vibration = MakeSwitch(world, panel, "VibrationSwitch", "VIBRATION", 74);
    vibration->AddComponent<Tarvix::Tech::HaptikController>();
    // Added after the sound switch's own listener, so by the time the tap sound is asked for, the
    // new setting is already in force.
    for (engine::SceneObject* toggle : {sound, vibration})
        toggle->GetComponent<engine::Button>()->OnClick.Add(
            [] { Tarvix::Tech::SoundManager::TryPlayAudio(Tarvix::Tech::Bindings::Sounds::Tap); });
    // Collected only after both switches are in place; a switch added to the panel below this loop
    // would be missing from the handler's list.
    for (engine::Transform* child : panel->GetTransform().Children())
        handler->childList.push_back(child->Owner().Handle());
    // The button sits outside the panel and passes its click on to the handler, so it stays usable
    // while the switches are hidden.
    button->OnClick.Add(
        [h = engine::WeakOf(handler)]
        {
            if (auto* settings = h.Get())
                settings->OnClick();
        });
    out.settingsPanel = panel->Handle();
}

// Shown by the network watch when a connection is needed and missing; time stands still meanwhile.
void BuildNetworkPopup(engine::World& world, engine::SceneObject* canvas, GameScreens& out)
{
    // Sorting order 40 puts the popup above the main canvas at 0 and below the loading panel at
    // 50.
    engine::SceneObject* popup = ui::MakeCanvas(world, "NoNetworkPopup", 40, canvas);
    ui::MakePanel(world, popup, "Shade", {{0.5f, 0.5f}, {0, 0}, {540, 960}}, {0.0f, 0.0f, 0.0f, 0.7f});
    ui::MakePanel(world, popup, "Box", {{0.5f, 0.5f}, {0, 0}, {440, 300}}, ui::Colors::PANEL);
    ui::MakeLabel(world, popup, "Message", "No internet connection", {{0.5f, 0.45f}, {0, 0}, {420, 50}}, 32);
    out.retryButton = engine::WeakOf(ui::MakeButton(world, popup, ButtonNames::NETWORK_RETRY, "RETRY",
                                                    {{0.5f, 0.56f}, {0, 0}, {220, 80}}));
    out.networkPopup = popup->Handle();
    // Hidden last, once the children are built and the handles are stored. Those handles are how
    // the network manager reaches the popup and its button.
    popup->SetActive(false);
}

// A coin panel at `placement`; its own listener keeps it on the balance wherever it shows.
Tarvix::Tech::CurrencyPanelUI* MakeCoinPanel(engine::World& world, engine::SceneObject* canvas,
                                             const std::string& name, const ui::Placement& placement)
{
    // The name is a prefix: "StartCoin" gives "StartCoinPanel", "StartCoinIcon" and
    // "StartCoinText". LayOutStartScreen searches for "StartCoinPanel" by that exact text, so
    // renaming it here would leave the balance without its placement.
    engine::Image* backing = ui::MakePanel(world, canvas, name + "Panel", placement, ui::Colors::PANEL);
    engine::SceneObject* panel = &backing->GetSceneObject();
    engine::Image* icon =
        ui::MakePanel(world, panel, name + "Icon", {{0.0f, 0.5f}, {38, 0}, {44, 44}}, ui::Colors::COIN);
    engine::Text* amount =
        ui::MakeLabel(world, panel, name + "Text", "0", {{0.5f, 0.5f}, {24, 0}, {120, 56}}, 38);
    auto* coins = panel->AddComponent<Tarvix::Tech::CurrencyPanelUI>();
    coins->CurrencyImage = engine::WeakOf(icon);
    coins->CurrencyText = engine::WeakOf(amount);
    return coins;
}

// Makes two separate balances: one for the game and success screens, fixed in the top right
// corner, and one for the start screen. Only the first is returned through out.coinPanel; the
// other relies on its own listener to stay up to date.
void BuildCoinPanel(engine::World& world, engine::SceneObject* canvas, GameScreens& out)
{
    // Anchor and pivot are both the top right corner, so the x margin is negative to move the
    // panel inwards.
    Tarvix::Tech::CurrencyPanelUI* coins = MakeCoinPanel(world, canvas, "Coin",
                                                         {{1.0f, 0.0f},
                                                          {-ui::HUD_MARGIN, ui::HUD_MARGIN},
                                                          {ui::HUD_PANEL_WIDTH, ui::HUD_ROW_HEIGHT},
                                                          {1.0f, 0.0f}});
    out.coinPanel = engine::WeakOf(coins);
    ListedOn<Tarvix::Tech::SimpleUI>(&coins->GetSceneObject(),
                                     {Screen::GameScreen, Screen::GameOverSuccessScreen}, out);
    // The start screen's own balance; StartScreenLayout places it for the loaded mode.
    Tarvix::Tech::CurrencyPanelUI* start = MakeCoinPanel(world, canvas, "StartCoin", {});
    // Taps beside the row reach the game world (they close the settings panel).
    start->GetSceneObject().GetComponent<engine::Image>()->raycastTarget = false;
    // The icon needs this as well as the backing: it is an image of its own and would still catch
    // the taps that the backing lets through.
    start->CurrencyImage.Get()->raycastTarget = false;
    ListedOn<Tarvix::Tech::SimpleUI>(&start->GetSceneObject(), {Screen::StartScreen}, out);
}

// The current level's number, top left of the in-game screen.
void BuildLevelLabel(engine::World& world, engine::SceneObject* canvas, GameScreens& out)
{
    // Mirrors the coin panel on the other side: with anchor and pivot at the top left, both
    // margins are positive.
    engine::Image* backing = ui::MakePanel(world, canvas, "LevelPanel",
                                           {{0.0f, 0.0f},
                                            {ui::HUD_MARGIN, ui::HUD_MARGIN},
                                            {ui::HUD_PANEL_WIDTH, ui::HUD_ROW_HEIGHT},
                                            {0.0f, 0.0f}},
                                           ui::Colors::PANEL);
    engine::SceneObject* panel = &backing->GetSceneObject();
    // The text box is 16 narrower than its panel and centred in it, which leaves 8 free on either
    // side.
    engine::Text* label = ui::MakeLabel(world, panel, "LevelText", "Level",
                                        {{0.5f, 0.5f}, {0, 0}, {ui::HUD_PANEL_WIDTH - 16, 56}}, 34);
    auto* widget = ListedOn<Tarvix::Tech::LevelNumberUI>(panel, {Screen::GameScreen}, out);
    widget->m_LevelTM = engine::WeakOf(label);
    out.levelLabel = engine::WeakOf(label);
}

// The fail screen: what ended the level, and a button that plays it again.
void BuildFailScreen(engine::World& world, engine::SceneObject* canvas, GameScreens& out)
{
    engine::SceneObject* screen = ui::MakeScreen(world, canvas, "FailScreen");
    ui::MakePanel(world, screen, "Backdrop", {{0.5f, 0.45f}, {0, 0}, {460, 420}}, ui::Colors::FAIL);
    ui::MakeLabel(world, screen, "Headline", "LEVEL FAILED", {{0.5f, 0.36f}, {0, 0}, {440, 80}}, 58);
    // Starts empty on purpose: LossCause, added next, is given this text to fill in, so there is
    // no fixed wording here to keep in step.
    engine::Text* cause = ui::MakeLabel(world, screen, "Cause", "", {{0.5f, 0.44f}, {0, 0}, {420, 44}}, 30);
    screen->AddComponent<LossCause>()->m_Text = engine::WeakOf(cause);
    screen->AddComponent<GreyWorldOnLoss>();
    engine::Button* again =
        ui::MakeButton(world, screen, ButtonNames::RETRY, "TRY AGAIN", {{0.5f, 0.55f}, {0, 0}, {320, 100}});
    // Goes on the button's own object rather than on the screen, because it is this button's click
    // that loads the scene.
    again->GetSceneObject().AddComponent<Tarvix::Tech::OnButtonClickLoadScene>();
    ListedOn<Tarvix::Tech::SimpleUI>(screen, {Screen::GameOverFailScreen}, out);
}

// Builds the loading screen on its own canvas and returns both the panel and its bar, so that the
// screen manager can show one and fill the other. The shade is fully opaque, unlike the popup's,
// and hides the scene while it is being swapped.
void BuildLoadingPanel(engine::World& world, engine::SceneObject* canvas, GameScreens& out)
{
    // Above every screen, and not one of the UI manager's objects: the screen manager shows it.
    engine::SceneObject* panel = ui::MakeCanvas(world, "LoadingPanel", 50, canvas);
    ui::MakePanel(world, panel, "Shade", {{0.5f, 0.5f}, {0, 0}, {540, 960}}, {0.05f, 0.06f, 0.10f, 1.0f});
    ui::MakeLabel(world, panel, "Loading", "Loading...", {{0.5f, 0.45f}, {0, 0}, {400, 60}}, 40);
    ui::MakePanel(world, panel, "BarBack", {{0.5f, 0.55f}, {0, 0}, {400, 24}}, {0.2f, 0.2f, 0.25f, 1.0f});
    // Same place and size as BarBack, so the grey shows through wherever the bar is not filled
    // yet. A fill of 0.25 covers 100 of the 400 units.
    engine::Image* bar =
        ui::MakePanel(world, panel, "Bar", {{0.5f, 0.55f}, {0, 0}, {400, 24}}, ui::Colors::COIN);
    bar->fillMethod = engine::FillMethod::Horizontal;
    // Starts empty, so the first time the panel shows there is no full bar to be seen.
    bar->SetFillAmount(0.0f);
    bar->raycastTarget = false;
    out.loadingBar = engine::WeakOf(bar);
    out.loadingPanel = panel;
    panel->SetActive(false);
}
// Places the start screen's title and balance for the loaded mode, now and on every scene load.
void LayOutStartScreen(engine::World& world, GameScreens& out)
{
    auto* layout = out.startPanel->AddComponent<StartScreenLayout>();
    // Both lookups are optional: if the title or the balance is not found, its link stays unset
    // and the layout is still added.
    if (engine::Transform* title = out.startPanel->GetTransform().Find("Title"))
        layout->m_Title = engine::WeakOf(title->Owner().GetComponent<engine::UIRect>());
    // Searched through the world and not under the start panel, because the balance is a child of
    // the canvas. BuildCoinPanel has to have run by now.
    if (engine::SceneObject* coins = world.FindObjectByName("StartCoinPanel"))
        layout->m_Coins = engine::WeakOf(coins->GetComponent<engine::UIRect>());
    // Lays the screen out at once rather than waiting for the next scene load. While no scene is
    // active yet the name passed is empty, which avoids reading through a null scene.
    layout->ShowScene(world.ActiveScene() ? world.ActiveScene()->Name() : std::string());
}
} // namespace

// Builds the canvas under the given parent and returns the collected handles by value. The objects
// belong to the world, so the result may be dropped once the managers are wired. Its canvas,
// startPanel and loadingPanel are plain pointers and must not be used after those objects are
// destroyed; the other links are weak.
GameScreens BuildGameScreens(engine::World& world, engine::SceneObject* parent)
{
    GameScreens out;
    out.canvas = ui::MakeCanvas(world, "UICanvas", 0, parent);
    BuildStartPanel(world, out.canvas, out);
    BuildCoinPanel(world, out.canvas, out);
    // Has to stay after the two calls above: it adds a component to the start panel and looks up
    // the balance that BuildCoinPanel makes.
    LayOutStartScreen(world, out);
    BuildLevelLabel(world, out.canvas, out);
    BuildSuccessScreen(world, out.canvas, out);
    BuildFailScreen(world, out.canvas, out);
    BuildNetworkPopup(world, out.canvas, out);
    BuildLoadingPanel(world, out.canvas, out);
    BuildSaveNotice(world, out.canvas);
    return out;
}

// Tries the plain name search first and falls back to a walk over all buttons, inactive ones
// included. The result is null if no such button exists, or if the object found by name has no
// button on it, so a caller has to allow for null.
engine::Button* FindTapToStartButton(engine::World& world)
{
    engine::SceneObject* object = world.FindObjectByName(ButtonNames::TAP_TO_START);
    if (!object)
    {
        // Hidden screens are inactive: search those too.
        for (engine::Button* b : world.FindObjectsOfType<engine::Button>(true))
            if (b->GetSceneObject().Name() == ButtonNames::TAP_TO_START)
                return b;
        return nullptr;
    }
    return object->GetComponent<engine::Button>();
}

// Inactive objects are searched too, since the success screen is normally hidden when a gameplay
// scene is built. The first meter found is taken, and null is returned if there is none, so a
// second meter in the world would make the choice depend on search order.
Tarvix::Tech::MultiplierMeter* FindMultiplierMeter(engine::World& world)
{
    const auto meters = world.FindObjectsOfType<Tarvix::Tech::MultiplierMeter>(true);
    return meters.empty() ? nullptr : meters.front();
}

} // namespace game
