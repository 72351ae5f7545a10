#pragma once
// The shop screen: one tab and one panel per collection of the catalogue, item buttons in each
// panel, a turning 3D preview of the selected item (its bow and its arrow), and the buy, equip,
// free-coins and exit buttons. Buying with too few coins changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Button;
class Text;
class Transform;
} // namespace engine

namespace Tarvix::Tech
{

struct Inventory;
struct InventoryItem;
class InventoryController;
class NoMoreCurrency;
class InventoryTabUI;
class InventoryPanelUI;
class InventoryItemUI;

class InventoryBuilder : public engine::Component
{
public:
    static inline const std::string KEY_CONVERTED_ON_SHOP_ONCE = "KEY_CONVERTED_ON_SHOP_ONCE";
    static inline const std::string SHOP_MONEY_PLACEMENT = "Shop_Money";
    static inline const std::string GAMEPLAY_SCENE = "ArtScene2";

    using TabTemplate = std::function<InventoryTabUI*(engine::Transform& parent, int index)>;
    using PanelTemplate = std::function<InventoryPanelUI*(engine::Transform& parent, int index)>;
    using ItemTemplate = std::function<InventoryItemUI*(engine::Transform& container, int index)>;
    // Builds a preview of a bow (arrow false) or arrow template under the stand's first child.
    using PreviewTemplate =
        std::function<engine::SceneObject*(engine::Transform& holder, const std::string& key, bool arrow)>;

    void Start() override;
    void OnDisable() override;

    void ActivatePanel(InventoryTabUI& tab, engine::SceneObject& panel);
    void ActivateItem(InventoryItem& item, InventoryItemUI& itemUI);
    void HandleBuy();
    void HandleEquip();
    void HandleGetCoinsRV(int value);
    void ExitShop();
    void DeleteButtonsAndPannel();

    InventoryItemUI* SelectedItemUI() const { return m_SelectedItemUI.Get(); }
    InventoryItemUI* EquippedItemUI() const { return m_CurrentEquipedItem.Get(); }
    InventoryTabUI* ActiveTab() const { return m_ActiveTabPanel.Get(); }
    engine::SceneObject* BowPreview() const { return m_CurrentBowDisplay.Get(); }
    InventoryController* Controller() const { return m_Controller.Get(); }

    // Editor-set.
    std::shared_ptr<Inventory> m_Inventory;
    engine::Weak<InventoryController> m_Controller;
    engine::Weak<engine::SceneObject> m_TabButtonParent;
    engine::Weak<engine::SceneObject> m_TabPanelParent;
    TabTemplate m_TabButtonTemplate;
    ItemTemplate m_ItemButtonTemplate;
    PanelTemplate m_TabPanelTemplate;
    PreviewTemplate m_PreviewTemplate;
    engine::Weak<engine::Text> m_BuyText;
    engine::Weak<engine::SceneObject> m_BuyButton;
    engine::Weak<engine::SceneObject> m_FreeButton;
    engine::Weak<engine::SceneObject> m_EquipButton;
    engine::Weak<engine::SceneObject>
        m_3DObjectPlaceholderTransform; // the stand; its first child holds previews
    int m_FreeCoinsValue = 100;
    engine::Weak<NoMoreCurrency> m_NoMoreCurrency; // shown when BUY is short of coins

private:
    void OnItemBought(const InventoryItem& item);

    engine::Weak<engine::SceneObject> m_CurrentBowDisplay;
    engine::Weak<engine::SceneObject> m_CurrentArrowDisplay;
    engine::Weak<InventoryItemUI> m_SelectedItemUI;
    engine::Weak<InventoryItemUI> m_CurrentEquipedItem;
    engine::Weak<InventoryTabUI> m_ActiveTabPanel;
    std::vector<engine::Weak<InventoryTabUI>> m_Tabs;
    bool m_ConvertedOnceOnShop = false;
    int m_BoughtListener = 0;
};

} // namespace Tarvix::Tech
