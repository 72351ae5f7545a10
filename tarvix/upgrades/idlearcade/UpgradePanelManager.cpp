/*
 * Builds a list of upgrade items from m_UpgradablesToDisplay, opens and closes a popup together
 * with a camera, and keeps the buttons in line with the wallet. Awake finds the managers, and
 * Start copies those handles into each item, so Awake must come first. Item i of m_ItemsInPanel
 * belongs to entry i of m_UpgradablesToDisplay, and the recheck relies on that order. An item
 * takes the coins itself and then calls HandleUpgrade, which raises the level and schedules a
 * recheck of the whole list.
 */
#include "upgrades/idlearcade/UpgradePanelManager.h"

#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/UpgradeItemUI.h"

namespace Tarvix::Tech::IdleArcade
{

void UpgradePanelManager::Awake()
{
    m_DBManager = engine::WeakOf(TarvixSDK::FindManager<DBManager>());
    m_CurrencyManager = engine::WeakOf(TarvixSDK::FindManager<CurrencyManager>());
    UpgradeManager* upgrades = TarvixSDK::FindManager<UpgradeManager>();
    // A scene may keep its own upgrade manager instead of the host's.
    if (!upgrades)
        upgrades = GetWorld().FindObjectOfType<UpgradeManager>(true);
    m_UpgradeManager = engine::WeakOf(upgrades);
}

void UpgradePanelManager::Start()
{
    m_ItemsInPanel.clear();
    const CurrencyManager* wallet = m_CurrencyManager.Get();
    const int coins = wallet ? wallet->GetCurrencyCount(Bindings::Currency::Coin) : 0;
    for (const Config& config : m_UpgradablesToDisplay)
    {
        engine::SceneObject* object =
            m_UpgradeItemTemplate ? m_UpgradeItemTemplate(m_ItemContentParent.Get()) : nullptr;
        auto* item = object ? object->GetComponent<UpgradeItemUI>() : nullptr;
        TARVIX_ASSERT(item, "the item template must build an UpgradeItemUI");
        item->PanelManager = engine::WeakOf(this);
        item->Upgradable = config.Upgradable;
        item->m_UpgradeManager = m_UpgradeManager;
        item->m_CurrencyManager = m_CurrencyManager;
        const int price = GetCoinsForUpgrade(config.Upgradable);
        const int level = GetLevelOfUpgrade(config.Upgradable);
        if (engine::Text* text = item->CoinTextPlaceholder.Get())
            text->text = std::to_string(price) + "$";
        if (engine::Text* title = item->ItemTitle.Get())
            title->text = config.Title;
        if (config.HasMultipleIcons)
        {
            // Icons are stored from index 0 while levels start at 1, so level 3 takes IconList[2]
            // and needs a list of at least three.
            TARVIX_ASSERT(level >= 1 && static_cast<std::size_t>(level) <= config.Icons.IconList.size(),
                          "a line with one icon per level needs an icon for its current level");
            ShowIconSprite(item->IconPlaceholder.Get(),
                           config.Icons.IconList[static_cast<std::size_t>(level - 1)]);
        }
        else
            ShowIconSprite(item->IconPlaceholder.Get(), config.Icon);
        if (engine::Text* levelText = item->ItemLevelPlaceholder.Get())
            levelText->text = "Level " + std::to_string(level);
        if (coins < price)
            item->SetButtonStatus(false);
        m_ItemsInPanel.push_back(engine::WeakOf(item));
    }
}

// Runs the action once after the delay, unless the returned tween is killed first. The weak handle
// drops the action if the manager is gone by then, and the action is captured by copy because it
// outlives this call.
engine::Tween UpgradePanelManager::After(float seconds, std::function<void(UpgradePanelManager&)> action)
{
    engine::Weak<UpgradePanelManager> self = engine::WeakOf(this);
    return engine::Tweens(GetWorld())
        .CreateSequence()
        .AppendInterval(seconds)
        .AppendCallback(
            [self, action]
            {
                if (UpgradePanelManager* manager = self.Get())
                    action(*manager);
            });
}

void UpgradePanelManager::ShowPopup(engine::SceneObject* cam)
{
    // Kept so that HidePopup can switch off the same camera; opening without one clears the handle
    // left by an earlier opening.
    m_ZoomCamera = cam ? cam->Handle() : engine::Weak<engine::SceneObject>();
    // A line bought elsewhere since the last opening shows its level and price again.
    for (const engine::Weak<UpgradeItemUI>& item : m_ItemsInPanel)
        if (UpgradeItemUI* shown = item.Get())
            shown->UpdateUI();
    CheckInteractableStatusOnOpen();
    if (cam)
        cam->SetActive(true);
    // A second opening within the delay restarts the wait rather than leaving two timers, of which
    // HidePopup could kill only the latest.
    m_PopupTimer.Kill();
    m_PopupTimer = After(POPUP_DELAY,
                         [](UpgradePanelManager& manager)
                         {
                             if (engine::SceneObject* popup = manager.m_PopupParent.Get())
                                 popup->SetActive(true);
                         });
}

void UpgradePanelManager::HidePopup()
{
    m_PopupTimer.Kill(); // a close within the first second keeps the popup shut
    if (engine::SceneObject* cam = m_ZoomCamera.Get())
        cam->SetActive(false);
    if (engine::SceneObject* popup = m_PopupParent.Get())
        popup->SetActive(false);
}

// The caller has already paid, so no price check happens here. The buyer redraws its own line, but
// the other lines wait for the recheck: with 100 coins and prices of 60 and 50, buying the first
// leaves 40, and the second button then goes off. Killing the old timer makes quick purchases
// share one recheck, after the last.
void UpgradePanelManager::HandleUpgrade(Tech::Upgradable upgradable)
{
    if (UpgradeManager* upgrades = m_UpgradeManager.Get())
        upgrades->IncrementUpgradableLevel(upgradable);
    m_RecheckTimer.Kill();
    m_RecheckTimer =
        After(RECHECK_DELAY, [](UpgradePanelManager& manager) { manager.CheckInteractableStatusOnOpen(); });
}

void UpgradePanelManager::CheckInteractableStatusOnOpen()
{
    const CurrencyManager* wallet = m_CurrencyManager.Get();
    const int coins = wallet ? wallet->GetCurrencyCount(Bindings::Currency::Coin) : 0;
    for (std::size_t i = 0; i < m_ItemsInPanel.size() && i < m_UpgradablesToDisplay.size(); ++i)
    {
        // The order matters: a complete line's price is -1, which even an empty wallet covers, so
        // this switches its button on and CheckForMaxUpgrade must switch it off afterwards.
        if (UpgradeItemUI* item = m_ItemsInPanel[i].Get())
            item->SetButtonStatus(coins >= GetCoinsForUpgrade(m_UpgradablesToDisplay[i].Upgradable));
        CheckForMaxUpgrade(static_cast<int>(i));
    }
}

// Only switches a button off, so it cannot undo a failed price check. A line at level 5 of 5 goes
// off, and so does one without a config. The index must be valid in both lists.
void UpgradePanelManager::CheckForMaxUpgrade(int i)
{
    const Tech::Upgradable line = m_UpgradablesToDisplay[static_cast<std::size_t>(i)].Upgradable;
    const UpgradeManager* upgrades = m_UpgradeManager.Get();
    const UpgradeData::Config* config = upgrades ? upgrades->ConfigForUpgradable(line) : nullptr;
    const int level = GetLevelOfUpgrade(line);
    engine::Log::Debug("UpgradePanelManager", std::string(NameOf(line)) + " max " +
                                                  std::to_string(config ? config->MaxUpgradeLevel : -1) +
                                                  " start " +
                                                  std::to_string(config ? config->StartingCost : -1) +
                                                  " level " + std::to_string(level));
    if (!config || level >= config->MaxUpgradeLevel)
        if (UpgradeItemUI* item = m_ItemsInPanel[static_cast<std::size_t>(i)].Get())
            item->SetButtonStatus(false);
}

int UpgradePanelManager::GetCoinsForUpgrade(Tech::Upgradable upgradable) const
{
    const UpgradeManager* upgrades = m_UpgradeManager.Get();
    return upgrades ? static_cast<int>(upgrades->GetCostOfUpgradeFor(upgradable)) : -1;
}

// Without a manager the line counts as level 1, which is also the first level that has an icon
// position.
int UpgradePanelManager::GetLevelOfUpgrade(Tech::Upgradable upgradable) const
{
    const UpgradeManager* upgrades = m_UpgradeManager.Get();
    return upgrades ? upgrades->GetCurrentLevelForUpgradable(upgradable) : 1;
}

} // namespace Tarvix::Tech::IdleArcade
