/*
 * Keeps the player's purchases and the item in use, both in memory and in the stored settings.
 * Init maps the catalogue's ids to its items, checks the stored record, then loads it; buying and
 * equipping rely on that having run. Both ways of buying end in _BuyItem, which saves the
 * purchase, equips the item and tells the listeners.
 */
#include "shop/InventoryController.h"

#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "flow/ScreenManager.h"
#include "shop/InventoryAsset.h"

#include <algorithm>

namespace Tarvix::Tech
{
namespace
{
template <class T>
T* ControllerHostManager()
{
    return TarvixSDK::FindManager<T>();
}

// The ':' added at the end closes the last piece, so it needs no case of its own. Empty pieces are
// dropped: "Item1::Item3" gives two ids, an empty string none.
std::vector<std::string> Split(const std::string& joined)
{
    std::vector<std::string> ids;
    std::string piece;
    for (char ch : joined + ":")
    {
        if (ch != ':')
        {
            piece += ch;
            continue;
        }
        if (!piece.empty())
            ids.push_back(piece);
        piece.clear();
    }
    return ids;
}

// A failed save is logged and nothing more: the caller carries on, and a purchase still counts in
// the running game.
void Flush()
{
    if (auto status = engine::StoredSettings::Current().Save(); !status.Ok())
        engine::Log::Warning("Inventory", "the purchase could not be written yet: " + status.Error());
}
} // namespace

void InventoryController::Awake()
{
    if (m_InitOnAwake)
        Init();
}

void InventoryController::Init()
{
    m_CurrencyManager = engine::WeakOf(ControllerHostManager<CurrencyManager>());
    m_AvailableItems.clear();
    m_InventoryIdToItemDict.clear();
    // The map points into the catalogue's vectors. Adding or removing items after Init can leave
    // those pointers, and m_CurrentItem, dangling.
    if (m_Inventory)
        for (InventoryCollection& collection : m_Inventory->m_InventoryCollections)
            for (InventoryItem& item : collection.InventoryItems)
                m_InventoryIdToItemDict[item.ItemId] = &item;
    // This needs the map filled above, and it has to come before the record is read: after a reset
    // the deleted keys fall back to FIRST_ITEM_ID.
    if (!StoredRecordIsReadable())
        KeepAsideAndStartOver();
    m_InventoryBoughtString =
        engine::StoredSettings::Current().GetString(KEY_INVENTORY_BOUGHT, FIRST_ITEM_ID);
    for (const std::string& id : Split(m_InventoryBoughtString))
        m_AvailableItems.insert(id);
    _LoadInventory();
    m_Initialised = true;
}

bool InventoryController::StoredRecordIsReadable() const
{
    const engine::StoredSettings& settings = engine::StoredSettings::Current();
    for (const std::string& id : Split(settings.GetString(KEY_INVENTORY_BOUGHT, FIRST_ITEM_ID)))
        if (!m_InventoryIdToItemDict.count(id))
            return false;
    const std::string current = settings.GetString(KEY_INVENTORY_CURRENT_ITEM_ID, FIRST_ITEM_ID);
    const std::vector<std::string> bought = Split(settings.GetString(KEY_INVENTORY_BOUGHT, FIRST_ITEM_ID));
    // Bought "Item1:Item2" with "Item3" in use fails here even if the catalogue has Item3. An
    // empty bought string fails too, as it contains no id.
    return m_InventoryIdToItemDict.count(current) &&
           std::find(bought.begin(), bought.end(), current) != bought.end();
}

void InventoryController::KeepAsideAndStartOver()
{
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    const std::string bought = settings.GetString(KEY_INVENTORY_BOUGHT, "");
    const std::string current = settings.GetString(KEY_INVENTORY_CURRENT_ITEM_ID, "");
    engine::Log::Error("Inventory", "the stored purchases \"" + bought + "\" (in use: \"" + current +
                                        "\") name items the shop does not sell; kept aside under " +
                                        KEY_INVENTORY_BOUGHT_UNREADABLE + ", starting from nothing bought");
    // Copied before the keys are deleted, in the form "Item1:Item9|Item9"; a record kept aside
    // earlier is overwritten.
    settings.SetString(KEY_INVENTORY_BOUGHT_UNREADABLE, bought + "|" + current);
    settings.DeleteKey(KEY_INVENTORY_BOUGHT);
    settings.DeleteKey(KEY_INVENTORY_CURRENT_ITEM_ID);
    Flush();
}

void InventoryController::_LoadInventory()
{
    const std::string current =
        engine::StoredSettings::Current().GetString(KEY_INVENTORY_CURRENT_ITEM_ID, FIRST_ITEM_ID);
    m_CurrentItem = GetInventoryItemForId(current);
    // An override that the catalogue does not have is ignored. A valid one is neither stored nor
    // added to the bought items.
    if (!m_OverrideItem.empty())
        if (InventoryItem* item = GetInventoryItemForId(m_OverrideItem))
            m_CurrentItem = item;
}

InventoryItem* InventoryController::GetInventoryItemForId(const std::string& id)
{
    const auto found = m_InventoryIdToItemDict.find(id);
    return found == m_InventoryIdToItemDict.end() ? nullptr : found->second;
}

// Checks and payment are the callers' part. The settings, the set and the item's mark are updated
// before the event, so listeners find the new state.
void InventoryController::_BuyItem(InventoryItem& item)
{
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    m_InventoryBoughtString += ":" + item.ItemId;
    settings.SetString(KEY_INVENTORY_BOUGHT, m_InventoryBoughtString);
    settings.SetString(KEY_INVENTORY_CURRENT_ITEM_ID, item.ItemId);
    Flush();
    m_AvailableItems.insert(item.ItemId);
    m_CurrentItem = &item;
    item.IsItemBought = true;
    OnItemBought.Invoke(item);
}

void InventoryController::BuyItemWithCoins(InventoryItem& item)
{
    if (!m_CurrencyManager || m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) < item.Cost)
        return;
    m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin, item.Cost);
    _BuyItem(item);
    StatsPublisher::TrackDesignEvent("Inventory_BuyWithCoins_" + item.ItemId);
}

void InventoryController::BuyItemWithRV(InventoryItem& item)
{
    AdsManager* ads = ControllerHostManager<AdsManager>();
    if (!item.ByRV || !ads)
        return;
    // The reward comes through a callback, so it holds a weak handle and an id rather than
    // references, and looks the item up again when it runs.
    const engine::Weak<InventoryController> self = engine::WeakOf(this);
    const std::string id = item.ItemId;
    ads->ShowRewardedAdIfAvailable(
        [self, id]
        {
            if (!self)
                return;
            if (InventoryItem* bought = self->GetInventoryItemForId(id))
            {
                self->_BuyItem(*bought);
                StatsPublisher::TrackDesignEvent("Inventory_BuyWithRV_" + id);
            }
        },
        []
        {
            if (ScreenManager* screens = ControllerHostManager<ScreenManager>())
                screens->SwitchScene(SHOP_SCENE);
        },
        SHOP_SKIN_PLACEMENT);
}

// The item must already be bought: an unbought id stored here would make StoredRecordIsReadable
// fail at the next Init, and the purchases would be reset.
void InventoryController::EquipItem(InventoryItem& item)
{
    engine::StoredSettings::Current().SetString(KEY_INVENTORY_CURRENT_ITEM_ID, item.ItemId);
    Flush();
    m_CurrentItem = &item;
}

} // namespace Tarvix::Tech
