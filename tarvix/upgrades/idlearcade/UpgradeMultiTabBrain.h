#pragma once
// The logic of the tabbed upgrade panel: builds a button and a panel per tab and an item per
// upgrade line, paints prices and buttons from the current coins, sells levels for coins or for a
// rewarded ad ("RV_Upgrade_" + the line's name), and keeps each tab's panel level.
//
// A tab with levels: each item may be bought L (m_NumberOfLevelsForEachItem) times per panel
// level. With a_i = level_i - 1 purchases of item i and S their sum over the tab's n items, the
// tab's Progress is (S mod nL) / nL and its MinPanelLevel 1 + S div nL; an item whose a_i div L
// equals MinPanelLevel is at its cap until the others catch up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "flow/GameConfig.h"
#include "upgrades/idlearcade/MultiTabUpgradePanelConfig.h"

#include <utility>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class CurrencyManager;
class UpgradeManager;
} // namespace Tarvix::Tech

namespace Tarvix::Tech::IdleArcade
{

class TabButtonUI;
class TabPanelItemUI;
class TabPanelUI;

class UpgradeMultiTabBrain : public engine::Component
{
public:
    // The run-time state of one tab.
    struct TabConfig
    {
        bool SupportLevels = false;
        engine::Weak<IdleArcade::TabPanelUI> TabPanelUI;
        std::vector<engine::Weak<TabPanelItemUI>> PanelItems;
        float Progress = 0.0f;
        int MinPanelLevel = 1;
        bool TimeForUpgrade = false;
    };

    // ---- editor-set: templates build an object carrying the named component ----
    ObjectTemplate m_TabButtonUITemplate;
    ObjectTemplate m_TabPanelUITemplate;
    ObjectTemplate m_TabPanelItemUITemplate;
    engine::Weak<engine::SceneObject> m_TabButtonParent;
    engine::Weak<engine::SceneObject> m_TabPanelParent;
    int m_NumberOfLevelsForEachItem = 3;

    void BuildTabAndPanel(UpgradeManager& manager,
                          const std::vector<MultiTabUpgradePanelTabConfig>& tabConfigs);
    void PaintAllTabs();
    void PaintItems(TabButtonUI& tab, int availableCurrency);
    void PaintSpecificTabWithLevels(TabButtonUI& tab, int availableCurrency);
    void PaintWithoutLevels(TabButtonUI& tab, int availableCurrency);
    void SetLevels(TabButtonUI& tab);
    void ChangeTab(TabButtonUI& tab);
    void HandleUpgrade(TabPanelItemUI& item);
    void HandleForceUpdate(TabPanelItemUI& item);
    void RepaintPostUpgrade(TabPanelItemUI& item, int remainingCurrency);
    TabConfig* TabConfigFor(const TabButtonUI& tab);

    TabButtonUI* ActiveTab() const { return m_ActiveTab.Get(); }
    // Every tab's button, in tab order.
    std::vector<TabButtonUI*> Tabs() const;

private:
    int Coins() const;
    void SetItemsMinLevels(TabButtonUI& tab);
    void ScaleButton(TabButtonUI& tab, float factor);
    engine::Weak<TabButtonUI> AddTab(const MultiTabUpgradePanelTabConfig& config);

    engine::Weak<TabButtonUI> m_ActiveTab;
    engine::Weak<UpgradeManager> m_UpgradeManager;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    std::vector<std::pair<engine::Weak<TabButtonUI>, TabConfig>> m_TabToConfigDict; // in tab order
};

} // namespace Tarvix::Tech::IdleArcade
