#pragma once
// What the tabbed upgrade panel shows, tab by tab and item by item.
#include "upgrades/Upgradable.h"
#include "upgrades/idlearcade/SpriteListObject.h"

#include <string>
#include <vector>

namespace Tarvix::Tech::IdleArcade
{

struct MultiTabUpgradePanelItemConfig
{
    bool HasMultipleSprites = true;
    std::string ItemTitle;
    std::string SubTitle;
    SpriteListObject IconsForLevel;
    IconSprite ItemIcon;
    Tech::Upgradable Upgradable = Tech::Upgradable::CASHIER;
};

struct MultiTabUpgradePanelPanelConfig
{
    std::vector<MultiTabUpgradePanelItemConfig> ItemConfigs;
};

struct MultiTabUpgradePanelTabConfig
{
    IconSprite TabIcon;
    std::string Title;
    bool ShouldSupportLevels = false;
    MultiTabUpgradePanelPanelConfig PanelConfig;
};

} // namespace Tarvix::Tech::IdleArcade
