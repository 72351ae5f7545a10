#pragma once
// The single owner of what the player has bought and which item is in use. Both are kept in the
// engine's stored settings ("KEY_INVENTORY_BOUGHT": ids joined by ':' in order of purchase;
// "KEY_INVENTORY_CURRENT_ITEM_ID"), flushed at every change. A purchase also equips the item and
// is announced on OnItemBought.
//
// A stored record naming an item the catalogue does not have, or a current item not bought, is
// unreadable: it is kept aside under "KEY_INVENTORY_BOUGHT_UNREADABLE", one error is logged, and
// the shop starts from "nothing bought" (the free first item only).
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "shop/Inventory.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Tarvix::Tech
{

class CurrencyManager;

class InventoryController : public engine::Component
{
public:
    static inline const std::string KEY_INVENTORY_BOUGHT = "KEY_INVENTORY_BOUGHT";
    static inline const std::string KEY_INVENTORY_CURRENT_ITEM_ID = "KEY_INVENTORY_CURRENT_ITEM_ID";
    static inline const std::string KEY_INVENTORY_BOUGHT_UNREADABLE = "KEY_INVENTORY_BOUGHT_UNREADABLE";
    static inline const std::string SHOP_SKIN_PLACEMENT = "Shop_Skin";
    static inline const std::string SHOP_SCENE = "ShopScene";

    void Awake() override;
    void Init();

    // Too few coins: nothing happens.
    void BuyItemWithCoins(InventoryItem& item);
    // Only for ByRV items: the reward buys, the ad's close (watched or not) reloads the shop scene.
    void BuyItemWithRV(InventoryItem& item);
    void EquipItem(InventoryItem& item);

    bool IsItemBought(const std::string& item) const { return m_AvailableItems.count(item) > 0; }
    InventoryItem* GetInventoryItemForId(const std::string& id);
    InventoryItem* CurrentItem() const { return m_CurrentItem; }
    const std::set<std::string>& AvailableItems() const { return m_AvailableItems; }
    bool IsInitialised() const { return m_Initialised; }

    engine::ListenerList<const InventoryItem&> OnItemBought;

    // Editor-set. The catalogue is shared with the shop screen, which marks bought items on it.
    std::shared_ptr<Inventory> m_Inventory;
    bool m_InitOnAwake = true;
    std::string m_OverrideItem;

private:
    void _BuyItem(InventoryItem& item);
    void _LoadInventory();
    bool StoredRecordIsReadable() const;
    void KeepAsideAndStartOver();

    std::string m_InventoryBoughtString;
    std::map<std::string, InventoryItem*> m_InventoryIdToItemDict;
    InventoryItem* m_CurrentItem = nullptr;
    std::set<std::string> m_AvailableItems;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    bool m_Initialised = false;
};

} // namespace Tarvix::Tech
