#pragma once
// The shop's catalogue: collections (one per tab) of items, each with a bow template and an arrow
// template, bought for coins or for a watched rewarded ad. In the slash mode the bow template is
// the blade the hero holds and the arrow template the colour of its dash trail.
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

enum class InventoryType : std::int32_t
{
    BASIC = 0,
    EPIC = 1,
};

const char* NameOf(InventoryType type);

struct InventoryItem
{
    std::string ItemId;        // unique over the whole catalogue; also the item button's name
    std::string Icon;          // picture on the item's button
    std::string BowTemplate;   // previewed and held: a template key
    std::string ArrowTemplate; // previewed and trailed: a template key
    bool ByRV = false;         // got by watching a rewarded ad instead of paying
    int Cost = 100;
    bool IsItemBought = false; // run-time mark
};

struct InventoryCollection
{
    InventoryType Type = InventoryType::BASIC;
    std::string TabButtonSprite;
    std::string PanelSprite;
    std::vector<InventoryItem> InventoryItems;
};

struct Inventory
{
    std::vector<InventoryCollection> m_InventoryCollections;
    // Filled by the shop screen.
    std::vector<engine::Weak<engine::SceneObject>> m_Panels;
    std::vector<engine::Weak<engine::SceneObject>> m_TabButtons;

    // Destroys every panel and tab button at once.
    void Clean();
};

} // namespace Tarvix::Tech
