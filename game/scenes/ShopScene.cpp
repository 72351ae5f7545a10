/*
 * Builds the shop as a 3D preview stand with a canvas over it, then connects both to the inventory
 * components. BuildShopScene creates the camera, stand, tabs, panels and buttons first, because
 * the builder component is then given handles to them. Controller and builder share one catalogue,
 * and the Make functions serve the builder as factories for tabs, panels, items and previews. A
 * press travels from its button through a weak reference to the tab, item or builder, so a handler
 * whose target is gone does nothing.
 */
#include "game/scenes/ShopScene.h"

#include "currency/NoMoreCurrency.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/levels/CoinAward.h"
#include "game/shop/ShippedInventory.h"
#include "game/shop/ShopLooks.h"
#include "game/templates/Visuals.h"
#include "game/ui/NoMoreCurrencyLabel.h"
#include "game/ui/UIBuilder.h"
#include "shop/Inventory.h"
#include "shop/InventoryBuilder.h"
#include "shop/InventoryController.h"
#include "shop/InventoryWidgets.h"

#include <string>

namespace game
{
namespace
{
using namespace Tarvix::Tech;

// The y of 1.3 lies 1.1 above the camera's aim point at y 0.2, which lifts the preview above the
// middle of the view. Move one height and the other has to follow.
constexpr glm::vec3 STAND_POSITION{0.0f, 1.3f, 0.0f};

// Turns the preview stand about the vertical axis.
class ShopTurntable : public engine::Component
{
public:
    // At 60 degrees a second a full turn takes 6 seconds; a negative value turns the other way.
    float degreesPerSecond = 60.0f;
    void Update() override
    {
        // The angle is accumulated from the frame time and written as an absolute rotation, so the
        // frame rate does not change the speed. The write also sets x and z to zero, which
        // discards a tilt given to this object elsewhere.
        m_Angle += degreesPerSecond * engine::Time::DeltaTime();
        GetTransform().SetLocalEulerAngles({0.0f, m_Angle, 0.0f});
    }

private:
    float m_Angle = 0.0f;
};

// The balance, always in sight while shopping.
class ShopCoins : public engine::Component
{
public:
    // Held weakly: once the label is destroyed, Update skips the write.
    engine::Weak<engine::Text> m_Text;
    void Update() override
    {
        // The balance is read afresh in each update, so a purchase or an ad reward shows up
        // without anyone notifying this component.
        if (auto* t = m_Text.Get())
            t->text = std::to_string(CoinBalance()) + " COINS";
    }
};

void SetTheShopLook(engine::World& world)
{
    // Taken by reference: a copy here would leave the world's own settings unchanged.
    engine::RenderSettings& look = engine::RenderSettings::Of(world);
    look.clearColor = {0.12f, 0.14f, 0.24f, 1.0f};
    look.ambientLight = {0.5f, 0.5f, 0.56f, 1.0f};
    engine::SceneObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({40.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 1.1f;
    engine::SceneObject* camera = world.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    // Looks below the stand, so the preview sits in the screen's upper half, above the panels.
    camera->GetTransform().SetPosition({0.0f, 1.6f, -6.5f});
    camera->GetTransform().LookAt({0.0f, 0.2f, 0.0f});
    camera->AddComponent<engine::Camera>()->fieldOfView = 50.0f;
}

// Builds the model for one catalogue key under the holder: a flat strip in the trail's colour when
// arrow is set, otherwise a blade with a hilt. A key with no look creates nothing and gives null,
// so a caller has to expect null.
engine::SceneObject* MakePreview(engine::Transform& holder, const std::string& key, bool arrow)
{
    if (arrow)
    {
        const auto trail = TrailFor(key);
        if (!trail)
            return nullptr;
        // The 0.35 sideways offset makes the strip circle the holder's vertical axis, instead of
        // spinning on the spot, when the holder turns.
        return &AddVisual(holder.Owner(), "ArrowPreview", Shape::Box, {0.18f, 0.03f, 1.6f},
                          std::make_shared<engine::Material>("Trail", *trail), {0.35f, -0.25f, 0.0f})
                    ->GetSceneObject();
    }
    const auto blade = BladeFor(key);
    if (!blade)
        return nullptr;
    // Length and colour come from the blade's look; the cross-section is the same for all blades.
    engine::SceneObject* bow =
        &AddVisual(holder.Owner(), "BowPreview", Shape::Box, {0.12f, 0.25f, blade->length},
                   std::make_shared<engine::Material>("Blade", blade->color))
             ->GetSceneObject();
    // Attached to the blade's object rather than to the holder, so the one returned object stands
    // for the whole model.
    AddVisual(*bow, "Hilt", Shape::Box, {1.6f, 0.6f, 0.2f},
              std::make_shared<engine::Material>("Hilt", glm::vec4(0.2f, 0.15f, 0.1f, 1.0f)),
              {0.0f, 0.0f, -0.55f});
    return bow;
}

// Makes one tab button and the InventoryTabUI on it. Tab 0 is centred at x -125 and tab 1 at x
// 125, both 190 wide, so two tabs span 440 of the 540 wide row. A third would begin at x 280, past
// the row's edge at 270.
InventoryTabUI* MakeTab(engine::World& world, engine::Transform& parent, int index, InventoryBuilder& builder)
{
    engine::Button* button = ui::MakeButton(world, &parent.Owner(), "Tab" + std::to_string(index), "TAB",
                                            {{0.5f, 0.5f}, {-125.0f + 250.0f * index, 0}, {190, 60}});
    auto* tab = button->GetSceneObject().AddComponent<InventoryTabUI>();
    tab->m_ThisTransform = engine::WeakOf(button->GetSceneObject().GetComponent<engine::UIRect>());
    tab->m_BG = engine::WeakOf(button->GetSceneObject().GetComponent<engine::Image>());
    // The caption is looked up as the button's first child, so this depends on ui::MakeButton
    // creating it before any other child.
    tab->m_ButtonText = engine::WeakOf(
        button->GetSceneObject().GetTransform().GetChild(0)->Owner().GetComponent<engine::Text>());
    button->OnClick.Add(
        [t = engine::WeakOf(tab), b = engine::WeakOf(&builder)]
        {
            if (t && b)
                t->OnClick(*b);
        });
    return tab;
}

// Panels share one top-centred place whatever their index, so two visible at once would overlap.
// The index picks the object's name and the tint: bluish for 0, purple for the rest.
InventoryPanelUI* MakePanel(engine::World& world, engine::Transform& parent, int index)
{
    engine::Image* bg = ui::MakePanel(world, &parent.Owner(), "Panel" + std::to_string(index),
                                      {{0.5f, 0.0f}, {0, 0}, {510, 300}, {0.5f, 0.0f}},
                                      index == 0 ? glm::vec4(0.18f, 0.22f, 0.36f, 0.95f)
                                                 : glm::vec4(0.30f, 0.16f, 0.36f, 0.95f));
    auto* panel = bg->GetSceneObject().AddComponent<InventoryPanelUI>();
    panel->m_PanelBG = engine::WeakOf(bg);
    return panel;
}

// Builds one item cell with the parts for all its states at once. The InventoryItemUI receives
// references to them, so a change of state needs no new objects.
InventoryItemUI* MakeItem(engine::World& world, engine::Transform& container, int index, InventoryBuilder&)
{
    // Three cells to a row, filled from left to right: index 4 is column 1 of row 1, which gives x
    // 0 and y 155. Two rows end at y 290, inside the panel's height of 300; a seventh item would
    // start at y 300, below the panel.
    const float x = -165.0f + 165.0f * static_cast<float>(index % 3);
    // The integer division has to happen before the cast: indices 3, 4 and 5 all give row 1, where
    // a float division would stagger them.
    const float y = 10.0f + 145.0f * static_cast<float>(index / 3);
    engine::SceneObject* object = world.CreateObject("Item", &container.Owner());
    object->AddComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {x, y}, {150, 135}, {0.5f, 0.0f});
    object->AddComponent<engine::Image>()->color = {0.10f, 0.12f, 0.20f, 1.0f};
    auto* button = object->AddComponent<engine::Button>();
    auto* item = object->AddComponent<InventoryItemUI>();
    engine::Image* highlight = ui::MakePanel(world, object, "Highlight", {{0.5f, 0.5f}, {0, 0}, {150, 135}},
                                             {1.0f, 1.0f, 1.0f, 0.25f});
    // The highlight covers the full 150 by 135 cell, so as a raycast target it would stand between
    // the pointer and the button. The icon and the coin are taken out of the hit test for the same
    // reason.
    highlight->raycastTarget = false;
    highlight->GetSceneObject().SetActive(false);
    engine::Image* icon = ui::MakePanel(world, object, "Icon",
                                        {{0.5f, 0.0f}, {0, 12}, {26, 70}, {0.5f, 0.0f}}, glm::vec4(1.0f));
    icon->raycastTarget = false;
    engine::Image* coin =
        ui::MakePanel(world, object, "CoinIcon", {{0.5f, 1.0f}, {-40, -22}, {20, 20}}, ui::Colors::COIN);
    coin->raycastTarget = false;
    engine::Text* price = ui::MakeLabel(world, object, "Price", "0", {{0.5f, 1.0f}, {10, -22}, {100, 30}}, 26,
                                        ui::Colors::COIN);
    engine::Text* ad = ui::MakeLabel(world, object, "AdIcon", "AD", {{1.0f, 0.0f}, {-22, 16}, {40, 26}}, 20,
                                     ui::Colors::BUTTON);
    // The marker lies across the strip that the coin and the price occupy, so showing it together
    // with them would overprint the price.
    engine::Text* current = ui::MakeLabel(world, object, "InUse", "IN USE",
                                          {{0.5f, 1.0f}, {0, -22}, {140, 30}}, 24, ui::Colors::SUCCESS);
    current->GetSceneObject().SetActive(false);
    item->m_ItemIconPlaceholder = engine::WeakOf(icon);
    item->m_CurrencyIconPlaceholder = engine::WeakOf(coin);
    item->m_CoinText = engine::WeakOf(price);
    item->m_RVIcon = ad->GetSceneObject().Handle();
    item->m_HighlightImage = highlight->GetSceneObject().Handle();
    item->m_CurrentMarker = current->GetSceneObject().Handle();
    // Tints the icon with the blade's colour. A name that has no blade look leaves the icon as it
    // is, white at first.
    item->m_ShowIcon = [](engine::Image& image, const std::string& name)
    {
        if (const auto blade = BladeFor(name))
            image.color = blade->color;
    };
    button->OnClick.Add(
        [i = engine::WeakOf(item)]
        {
            if (i)
                i->OnClickHandler();
        });
    return item;
}
} // namespace

// Works on the world that is current at the time of the call and not on its argument, so that
// world has to be the one being filled.
void BuildShopScene(engine::Scene&)
{
    engine::World& world = engine::CurrentWorld();
    SetTheShopLook(world);
    std::shared_ptr<Inventory> catalogue = LoadShippedInventory();

    // The turntable sits on the stand, so whatever hangs below it turns along and previews need no
    // motion of their own.
    engine::SceneObject* stand = world.CreateObject("PreviewStand");
    stand->GetTransform().SetPosition(STAND_POSITION);
    stand->AddComponent<ShopTurntable>();
    world.CreateObject("PreviewHolder", stand);

    engine::SceneObject* canvas = ui::MakeCanvas(world, "ShopCanvas", 30);
    ui::MakeLabel(world, canvas, "Title", "SHOP", {{0.5f, 0.0f}, {0, 50}, {300, 70}}, 56, ui::Colors::COIN);
    auto* coins = canvas->AddComponent<ShopCoins>();
    coins->m_Text = engine::WeakOf(ui::MakeLabel(
        world, canvas, "Coins", "0 COINS", {{1.0f, 0.0f}, {-100, 110}, {190, 40}}, 28, ui::Colors::COIN));
    // Both rows hang from the canvas top: the tabs cover y 425 to 495 and the panels 510 to 810,
    // with 15 between them.
    engine::SceneObject* tabs = world.CreateObject("Tabs", canvas);
    tabs->AddComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {0, 425}, {540, 70}, {0.5f, 0.0f});
    engine::SceneObject* panels = world.CreateObject("Panels", canvas);
    panels->AddComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {0, 510}, {540, 300}, {0.5f, 0.0f});

    // BUY and EQUIP fill the same rectangle, so only one of them may be active at a time.
    engine::Button* buy =
        ui::MakeButton(world, canvas, ShopButtons::BUY, "BUY", {{0.5f, 0.0f}, {-120, 870}, {220, 90}});
    engine::Button* equip = ui::MakeButton(world, canvas, ShopButtons::EQUIP, "EQUIP",
                                           {{0.5f, 0.0f}, {-120, 870}, {220, 90}}, ui::Colors::SUCCESS);
    // The caption is fixed text, so a new value of SHOP_FREE_COINS needs a matching change here.
    engine::Button* free = ui::MakeButton(world, canvas, ShopButtons::FREE_COINS, "+100 FREE",
                                          {{0.5f, 0.0f}, {120, 870}, {220, 90}}, {0.35f, 0.75f, 0.95f, 1.0f});
    engine::Button* exit =
        ui::MakeButton(world, canvas, ShopButtons::EXIT, "PLAY",
                       {{0.0f, 0.0f}, {20, 20}, {150, 64}, {0.0f, 0.0f}}, ui::Colors::SUCCESS);

    if (!catalogue)
        return; // the problems are logged; the shop shows its buttons and PLAY leads back
    engine::SceneObject* host = world.CreateObject("Inventory");
    auto* controller = host->AddComponent<InventoryController>();
    // Controller and builder point to the same catalogue object, so a change made through one is
    // seen by the other.
    controller->m_Inventory = catalogue;
    auto* builder = host->AddComponent<InventoryBuilder>();
    builder->m_Inventory = catalogue;
    builder->m_Controller = engine::WeakOf(controller);
    builder->m_TabButtonParent = tabs->Handle();
    builder->m_TabPanelParent = panels->Handle();
    // The factories are stored in the builder that they capture, so a raw pointer is enough here.
    // The click handlers further down live on the buttons and hold the builder weakly. The world
    // is captured by reference and has to outlast them.
    builder->m_TabButtonTemplate = [&world, builder](engine::Transform& parent, int i)
    { return MakeTab(world, parent, i, *builder); };
    builder->m_TabPanelTemplate = [&world](engine::Transform& parent, int i)
    { return MakePanel(world, parent, i); };
    builder->m_ItemButtonTemplate = [&world, builder](engine::Transform& container, int i)
    { return MakeItem(world, container, i, *builder); };
    builder->m_PreviewTemplate = MakePreview;
    builder->m_BuyText = engine::WeakOf(
        buy->GetSceneObject().GetTransform().GetChild(0)->Owner().GetComponent<engine::Text>());
    builder->m_BuyButton = buy->GetSceneObject().Handle();
    builder->m_EquipButton = equip->GetSceneObject().Handle();
    builder->m_FreeButton = free->GetSceneObject().Handle();
    builder->m_3DObjectPlaceholderTransform = stand->Handle();
    builder->m_FreeCoinsValue = SHOP_FREE_COINS;
    builder->m_NoMoreCurrency =
        engine::WeakOf(MakeNoMoreCurrency(world, *canvas, {{0.5f, 0.0f}, {0, 790}, {400, 44}}));
    const engine::Weak<InventoryBuilder> b = engine::WeakOf(builder);
    buy->OnClick.Add(
        [b]
        {
            if (b)
                b->HandleBuy();
        });
    equip->OnClick.Add(
        [b]
        {
            if (b)
                b->HandleEquip();
        });
    free->OnClick.Add(
        [b]
        {
            if (b)
                b->HandleGetCoinsRV(SHOP_FREE_COINS);
        });
    exit->OnClick.Add(
        [b]
        {
            if (b)
                b->ExitShop();
        });
    // Hidden from the start; the handles given to the builder above are the way to bring either
    // one back.
    equip->GetSceneObject().SetActive(false);
    buy->GetSceneObject().SetActive(false);
}

} // namespace game
