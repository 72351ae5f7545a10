/*
 * Builds the tabs, then keeps their items, bars and labels in step with the upgrade levels and the
 * wallet. BuildTabAndPanel fills m_TabToConfigDict, which the other methods search for a tab's
 * state. Painting comes first in each flow: PaintSpecificTabWithLevels derives Progress,
 * TimeForUpgrade and MinPanelLevel from the items' levels, and SetItemsMinLevels, SetLevels and
 * RepaintPostUpgrade only read them. A purchase by coins or by ad raises a level, paints the
 * item's tab and, with levels, ends in RepaintPostUpgrade, which animates the bar and may start
 * the next panel level.
 */
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/TabButtonUI.h"
#include "upgrades/idlearcade/TabPanelItemUI.h"
#include "upgrades/idlearcade/TabPanelUI.h"

#include <string>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
constexpr const char* TAG = "UpgradeMultiTabBrain";
constexpr float TAB_SCALE = 1.2f;
constexpr float TAB_SCALE_TIME = 0.3f;

// Gives null both for an unset template and for an object that lacks the component T, so callers
// must check the result; AddTab asserts it.
template <class T>
T* BuildFrom(const ObjectTemplate& source, engine::SceneObject* parent)
{
    engine::SceneObject* object = source ? source(parent) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

void SetText(const engine::Weak<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.Get())
        t->text = value;
}

void ShowPanel(TabPanelUI* panel, bool shown)
{
    if (panel)
        panel->GetSceneObject().SetActive(shown);
}
} // namespace

int UpgradeMultiTabBrain::Coins() const
{
    const CurrencyManager* wallet = m_CurrencyManager.Get();
    return wallet ? wallet->GetCurrencyCount(Bindings::Currency::Coin) : 0;
}

// Searches by the button's address; a button that is gone yields null and cannot match. The result
// points into m_TabToConfigDict, so it must not be kept across BuildTabAndPanel, which clears and
// refills that vector.
UpgradeMultiTabBrain::TabConfig* UpgradeMultiTabBrain::TabConfigFor(const TabButtonUI& tab)
{
    for (auto& [button, config] : m_TabToConfigDict)
        if (button.Get() == &tab)
            return &config;
    return nullptr;
}

std::vector<TabButtonUI*> UpgradeMultiTabBrain::Tabs() const
{
    std::vector<TabButtonUI*> tabs;
    for (const auto& entry : m_TabToConfigDict)
        if (TabButtonUI* tab = entry.first.Get())
            tabs.push_back(tab);
    return tabs;
}

// Wires button, panel and items to each other through weak handles and records them as one entry.
// The entry goes into the dictionary last, so TabConfigFor cannot find this tab until its items
// are complete.
engine::Weak<TabButtonUI> UpgradeMultiTabBrain::AddTab(const MultiTabUpgradePanelTabConfig& config)
{
    auto* button = BuildFrom<TabButtonUI>(m_TabButtonUITemplate, m_TabButtonParent.Get());
    auto* panel = BuildFrom<TabPanelUI>(m_TabPanelUITemplate, m_TabPanelParent.Get());
    TARVIX_ASSERT(button && panel, "the tab templates must build a TabButtonUI and a TabPanelUI");
    button->UpgradeMultiTabBrain = engine::WeakOf(this);
    button->TabPanel = engine::WeakOf(panel);
    ShowIconSprite(button->TabIconImage.Get(), config.TabIcon);
    SetText(button->TabTitle, config.Title);
    button->Bind();

    TabConfig state;
    state.SupportLevels = config.ShouldSupportLevels;
    state.TabPanelUI = engine::WeakOf(panel);
    for (const MultiTabUpgradePanelItemConfig& itemConfig : config.PanelConfig.ItemConfigs)
    {
        auto* item = BuildFrom<TabPanelItemUI>(m_TabPanelItemUITemplate, panel->ItemContentTransform());
        TARVIX_ASSERT(item, "the item template must build a TabPanelItemUI");
        item->UpgradeMultiTabBrain = engine::WeakOf(this);
        item->ItemBelongsToTabButtonUI = engine::WeakOf(button);
        item->ThisUpgradable = itemConfig.Upgradable;
        item->IsStaticSpriteItem = !itemConfig.HasMultipleSprites;
        SetText(item->TitleTM, itemConfig.ItemTitle);
        SetText(item->SubTitleTM, itemConfig.SubTitle);
        if (itemConfig.HasMultipleSprites)
            item->SpriteList = itemConfig.IconsForLevel;
        else
            ShowIconSprite(item->IconImage.Get(), itemConfig.ItemIcon);
        item->Bind();
        state.PanelItems.push_back(engine::WeakOf(item));
    }
    // An empty tab with levels would make perLevel 0 in PaintSpecificTabWithLevels, and the
    // remainder there would divide by zero.
    TARVIX_ASSERT(!state.SupportLevels || !state.PanelItems.empty(), "a tab with levels needs an item");
    m_TabToConfigDict.emplace_back(engine::WeakOf(button), std::move(state));
    return engine::WeakOf(button);
}

void UpgradeMultiTabBrain::BuildTabAndPanel(UpgradeManager& manager,
                                            const std::vector<MultiTabUpgradePanelTabConfig>& tabConfigs)
{
    // This number is the other factor of perLevel, so it must not be 0 either.
    TARVIX_ASSERT(m_NumberOfLevelsForEachItem > 0, "each item needs at least one purchase per level");
    m_UpgradeManager = engine::WeakOf(&manager);
    TarvixSDK* host = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
    m_CurrencyManager = engine::WeakOf(host ? host->GetManager<CurrencyManager>() : nullptr);
    m_TabToConfigDict.clear();
    for (std::size_t i = 0; i < tabConfigs.size(); ++i)
    {
        engine::Weak<TabButtonUI> tab = AddTab(tabConfigs[i]);
        TabPanelUI* panel = tab.Get()->TabPanel.Get();
        if (i == 0)
        {
            m_ActiveTab = tab;
            ShowPanel(panel, true);
            ScaleButton(*tab.Get(), TAB_SCALE);
        }
        else
            ShowPanel(panel, false);
    }
    PaintAllTabs();
}

// Scales relative to the current size, so TAB_SCALE and its inverse cancel out: 1.0 * 1.2 / 1.2 is
// 1.0 again. If a button were caught halfway, at 1.1, the inverse would take it to about 0.92,
// which is why the running tween is finished first.
void UpgradeMultiTabBrain::ScaleButton(TabButtonUI& tab, float factor)
{
    engine::Transform& transform = tab.GetSceneObject().GetTransform();
    engine::TweenManager& tweens = engine::Tweens(GetWorld());
    tweens.KillTarget(&transform, true); // from the end of a running scale, so the factors stay exact
    tweens.Scale(transform, transform.LocalScale() * factor, TAB_SCALE_TIME);
}

void UpgradeMultiTabBrain::SetItemsMinLevels(TabButtonUI& tab)
{
    TabConfig* config = TabConfigFor(tab);
    if (!config || !config->SupportLevels)
        return;
    for (const auto& item : config->PanelItems)
        if (TabPanelItemUI* i = item.Get())
            i->SetMinLevels(config->MinPanelLevel, m_NumberOfLevelsForEachItem);
}

// All tabs are painted before the second loop, because SetItemsMinLevels needs the MinPanelLevel
// that painting computes. Init must also come before SetLevels, as the panel's labels go through
// the handles it stores. Labels are written for the active tab only; ChangeTab writes another
// tab's when it opens.
void UpgradeMultiTabBrain::PaintAllTabs()
{
    const int coins = Coins();
    const std::vector<TabButtonUI*> tabs = Tabs();
    for (TabButtonUI* tab : tabs)
        PaintItems(*tab, coins);
    for (TabButtonUI* tab : tabs)
    {
        if (TabPanelUI* panel = TabConfigFor(*tab)->TabPanelUI.Get())
            panel->Init(*this, *tab);
        SetItemsMinLevels(*tab);
    }
    if (TabButtonUI* active = m_ActiveTab.Get())
        SetLevels(*active);
}

void UpgradeMultiTabBrain::PaintItems(TabButtonUI& tab, int availableCurrency)
{
    const TabConfig* config = TabConfigFor(tab);
    if (config && config->SupportLevels)
        PaintSpecificTabWithLevels(tab, availableCurrency);
    else
        PaintWithoutLevels(tab, availableCurrency);
}

void UpgradeMultiTabBrain::PaintSpecificTabWithLevels(TabButtonUI& tab, int availableCurrency)
{
    TabConfig* config = TabConfigFor(tab);
    UpgradeManager* upgrades = m_UpgradeManager.Get();
    if (!config || !upgrades)
        return;
    int purchases = 0;
    for (const auto& weakItem : config->PanelItems)
    {
        TabPanelItemUI* item = weakItem.Get();
        if (!item)
            continue;
        const int level = upgrades->GetCurrentLevelForUpgradable(item->ThisUpgradable);
        const int price = static_cast<int>(upgrades->GetCostOfUpgradeFor(item->ThisUpgradable));
        item->CurrentLevelForUpgradable = level;
        purchases += level - 1;
        SetText(item->CostTM, Constants::GetCointCountAsString(static_cast<float>(price)) + "$");
        item->PaintWithLevels(availableCurrency, price);
    }
    const int perLevel = static_cast<int>(config->PanelItems.size()) * m_NumberOfLevelsForEachItem;
    config->Progress = static_cast<float>(purchases % perLevel) / static_cast<float>(perLevel);
    // The exact comparison works because a remainder of 0 divides to exactly 0. A tab with no
    // purchases also lands here, not just one that has completed a level.
    if (config->Progress == 0.0f)
        config->TimeForUpgrade = true;
    config->MinPanelLevel = 1 + purchases / perLevel;
    // With the flag set, the item bars are left to the caller, so RepaintPostUpgrade can show a
    // full bar before the next level's range replaces it.
    if (!config->TimeForUpgrade)
        SetItemsMinLevels(tab);
}

void UpgradeMultiTabBrain::PaintWithoutLevels(TabButtonUI& tab, int availableCurrency)
{
    TabConfig* config = TabConfigFor(tab);
    UpgradeManager* upgrades = m_UpgradeManager.Get();
    if (!config || !upgrades)
        return;
    for (const auto& weakItem : config->PanelItems)
    {
        TabPanelItemUI* item = weakItem.Get();
        if (!item)
            continue;
        item->CurrentLevelForUpgradable = upgrades->GetCurrentLevelForUpgradable(item->ThisUpgradable);
        const int price = static_cast<int>(upgrades->GetCostOfUpgradeFor(item->ThisUpgradable));
        SetText(item->CostTM, std::to_string(price) + "$");
        item->PaintWithoutLevels(availableCurrency, price);
    }
}

void UpgradeMultiTabBrain::SetLevels(TabButtonUI& tab)
{
    const TabConfig* config = TabConfigFor(tab);
    if (config && config->SupportLevels)
        if (TabPanelUI* panel = config->TabPanelUI.Get())
            panel->SetLevels();
}

void UpgradeMultiTabBrain::ChangeTab(TabButtonUI& tab)
{
    TabButtonUI* old = m_ActiveTab.Get();
    // Pressing the open tab changes nothing, not even its prices.
    if (old == &tab)
        return;
    if (old)
    {
        ScaleButton(*old, 1.0f / TAB_SCALE);
        ShowPanel(old->TabPanel.Get(), false);
    }
    const int coins = Coins();
    m_ActiveTab = engine::WeakOf(&tab);
    // The new tab may have been painted when the wallet held a different amount, since a purchase
    // repaints its own tab only; so it is painted again while still hidden.
    PaintItems(tab, coins);
    SetItemsMinLevels(tab);
    ShowPanel(tab.TabPanel.Get(), true);
    ScaleButton(tab, TAB_SCALE);
    SetLevels(tab);
}

// Coins are taken and the level raised before painting, since painting reads the new level and
// price. With 50 coins and a price of 30.7 the cast makes it 30, and the item's tab is repainted
// for the 20 left.
void UpgradeMultiTabBrain::HandleUpgrade(TabPanelItemUI& item)
{
    UpgradeManager* upgrades = m_UpgradeManager.Get();
    CurrencyManager* wallet = m_CurrencyManager.Get();
    TabButtonUI* tab = item.ItemBelongsToTabButtonUI.Get();
    if (!upgrades || !wallet || !tab)
        return;
    const float price = upgrades->GetCostOfUpgradeFor(item.ThisUpgradable);
    const int coins = Coins();
    engine::Log::Info(TAG, std::to_string(coins));
    const int wholePrice = static_cast<int>(price);
    // A complete line (-1) is never sold; too few coins buy nothing, and then there is nothing to repaint.
    if (wholePrice >= 0 && coins >= wholePrice)
    {
        wallet->ReduceCurrencyCountBy(Bindings::Currency::Coin, wholePrice);
        upgrades->IncrementUpgradableLevel(item.ThisUpgradable);
        if (TarvixSDK::HasInstance())
            if (auto* haptics = TarvixSDK::Instance()->GetManager<HapticManager>())
                haptics->PlayHaptic(HapticType::MediumImpact);
        PaintItems(*tab, coins - wholePrice);
        // Must follow PaintItems, which has just set the Progress and MinPanelLevel used there.
        if (TabConfigFor(*tab)->SupportLevels)
            RepaintPostUpgrade(item, coins - wholePrice);
    }
    // The interstitial is offered after any click that got past the first check, sold or not.
    if (TarvixSDK::HasInstance())
        if (auto* ads = TarvixSDK::Instance()->GetManager<AdsManager>(); ads && ads->CanShowInterstitial())
            ads->ShowInterstitialAdIfAvailable([] {});
}

// Raises a level for a rewarded ad without touching the coins. The callback holds weak handles,
// because the brain or the item may be gone by the time it runs.
void UpgradeMultiTabBrain::HandleForceUpdate(TabPanelItemUI& item)
{
    auto* ads = TarvixSDK::HasInstance() ? TarvixSDK::Instance()->GetManager<AdsManager>() : nullptr;
    if (!ads)
        return;
    engine::Weak<UpgradeMultiTabBrain> self = engine::WeakOf(this);
    engine::Weak<TabPanelItemUI> weakItem = engine::WeakOf(&item);
    ads->ShowRewardedAdIfAvailable(
        [self, weakItem]
        {
            UpgradeMultiTabBrain* brain = self.Get();
            TabPanelItemUI* rewarded = weakItem.Get();
            UpgradeManager* upgrades = brain ? brain->m_UpgradeManager.Get() : nullptr;
            TabButtonUI* tab = rewarded ? rewarded->ItemBelongsToTabButtonUI.Get() : nullptr;
            // The line may have been completed while the ad played.
            if (!upgrades || !tab || upgrades->GetCostOfUpgradeFor(rewarded->ThisUpgradable) < 0.0f)
                return;
            const int coins = brain->Coins();
            upgrades->IncrementUpgradableLevel(rewarded->ThisUpgradable);
            brain->PaintItems(*tab, coins);
            if (brain->TabConfigFor(*tab)->SupportLevels)
                brain->RepaintPostUpgrade(*rewarded, coins);
        },
        [] {}, "RV_Upgrade_" + std::string(NameOf(item.ThisUpgradable)));
}

// Takes one of two routes after a purchase. If it completed a panel level (6 of 6 purchases,
// Progress back at 0), the bar runs to full and the callback resets it and moves on; otherwise, at
// 4 of 6 say, the bar just moves to about 0.67.
void UpgradeMultiTabBrain::RepaintPostUpgrade(TabPanelItemUI& item, int remainingCurrency)
{
    TabButtonUI* tab = item.ItemBelongsToTabButtonUI.Get();
    TabConfig* config = tab ? TabConfigFor(*tab) : nullptr;
    TabPanelUI* panel = config ? config->TabPanelUI.Get() : nullptr;
    if (!config || !panel)
        return;
    if (config->Progress == 0.0f && config->TimeForUpgrade)
    {
        // A panel level is complete: the tab's bar fills, then the panel starts the next level.
        item.OverrideProgressTo(1.0f);
        engine::Weak<UpgradeMultiTabBrain> self = engine::WeakOf(this);
        engine::Weak<TabButtonUI> weakTab = engine::WeakOf(tab);
        panel->PanelProgressTo(1.0f,
                               [self, weakTab, remainingCurrency]
                               {
                                   UpgradeMultiTabBrain* brain = self.Get();
                                   TabButtonUI* done = weakTab.Get();
                                   TabConfig* state = brain && done ? brain->TabConfigFor(*done) : nullptr;
                                   TabPanelUI* donePanel = state ? state->TabPanelUI.Get() : nullptr;
                                   if (!donePanel)
                                       return;
                                   // MinPanelLevel is already the new level here, so once the bar
                                   // drops to 0, the item ranges and labels set below show the
                                   // next level. The coin amount is the one captured when the
                                   // animation began.
                                   donePanel->SetPanelProgressTo(0.0f);
                                   donePanel->GetSceneObject().SetActive(false);
                                   donePanel->GetSceneObject().SetActive(true);
                                   brain->PaintItems(*done, remainingCurrency);
                                   brain->SetItemsMinLevels(*done);
                                   brain->SetLevels(*done);
                               });
        return;
    }
    panel->PanelProgressTo(config->Progress);
    item.ProgressToNextLevel(config->MinPanelLevel, m_NumberOfLevelsForEachItem);
    SetItemsMinLevels(*tab);
}

} // namespace Tarvix::Tech::IdleArcade
