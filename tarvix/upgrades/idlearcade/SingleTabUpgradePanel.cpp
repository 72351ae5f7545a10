/*
 * Fills a popup with one upgrade item per configured line and keeps their texts and buttons in
 * step with coins and prices. Init builds the items and gives them weak handles to this panel and
 * the managers. Later openings and purchases reuse those items, matched by position with
 * m_UpgradablesToDisplay, so that list should not be reordered after Init.
 */
#include "upgrades/idlearcade/SingleTabUpgradePanel.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/UpgradeItemUI.h"

namespace Tarvix::Tech::IdleArcade
{

int SingleTabUpgradePanel::Coins() const
{
    const CurrencyManager* wallet = m_CurrencyManager.Get();
    return wallet ? wallet->GetCurrencyCount(Bindings::Currency::Coin) : 0;
}

// The price is cut to whole coins, so 99.9 becomes 99. Without an upgrade manager it is -1, which
// the opening check treats as not for sale.
int SingleTabUpgradePanel::GetCoinsForUpgrade(Tech::Upgradable upgradable) const
{
    const UpgradeManager* upgrades = m_UpgradeManager.Get();
    return upgrades ? static_cast<int>(upgrades->GetCostOfUpgradeFor(upgradable)) : -1;
}

int SingleTabUpgradePanel::GetLevelOfUpgrade(Tech::Upgradable upgradable) const
{
    const UpgradeManager* upgrades = m_UpgradeManager.Get();
    return upgrades ? upgrades->GetCurrentLevelForUpgradable(upgradable) : 1;
}

void SingleTabUpgradePanel::Init(UpgradeManager& upgradeManager)
{
    m_UpgradeManager = engine::WeakOf(&upgradeManager);
    // The host is optional here: without it the wallet handle stays empty and Coins returns 0.
    TarvixSDK* host = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
    m_CurrencyManager = engine::WeakOf(host ? host->GetManager<CurrencyManager>() : nullptr);
    m_ItemsInPanel.clear();
    const int coins = Coins();
    for (std::size_t i = 0; i < m_UpgradablesToDisplay.size(); ++i)
    {
        const Config& config = m_UpgradablesToDisplay[i];
        engine::SceneObject* object =
            m_UpgradeItemTemplate ? m_UpgradeItemTemplate(m_ItemContentParent.Get()) : nullptr;
        auto* item = object ? object->GetComponent<UpgradeItemUI>() : nullptr;
        TARVIX_ASSERT(item, "the item template must build an UpgradeItemUI");
        // Staggers the entrance: the first item waits 0.2, the second 0.3 and the third 0.4.
        item->SetScaleInDelay(0.2f + 0.1f * static_cast<float>(i));
        item->Upgradable = config.Upgradable;
        item->OwnerPanel = engine::WeakOf<IUpgradePanel>(this);
        item->m_UpgradeManager = m_UpgradeManager;
        item->m_CurrencyManager = m_CurrencyManager;
        const int price = GetCoinsForUpgrade(config.Upgradable);
        if (engine::Text* text = item->CoinTextPlaceholder.Get())
            text->text = std::to_string(price) + "$";
        if (engine::Text* title = item->ItemTitle.Get())
            title->text = config.Title;
        ShowIconSprite(item->IconPlaceholder.Get(), config.Icon);
        if (engine::Text* level = item->ItemLevelPlaceholder.Get())
            level->text = "Level " + std::to_string(GetLevelOfUpgrade(config.Upgradable));
        // Init only switches off items that are too expensive; ShowPopup runs the full check,
        // which also shuts lines priced at -1.
        if (coins < price)
            item->SetButtonStatus(false);
        m_ItemsInPanel.push_back(engine::WeakOf(item));
    }
}

// Sets every surviving item both ways, so a button shut earlier opens again once the coins
// suffice. A price equal to the coins held is enough.
void SingleTabUpgradePanel::CheckInteractableStatusOnOpen()
{
    const int coins = Coins();
    for (std::size_t i = 0; i < m_ItemsInPanel.size() && i < m_UpgradablesToDisplay.size(); ++i)
        if (UpgradeItemUI* item = m_ItemsInPanel[i].Get())
        {
            const int price = GetCoinsForUpgrade(m_UpgradablesToDisplay[i].Upgradable);
            // A complete line (-1) stays shut: it is never sold.
            item->SetButtonStatus(price >= 0 && coins >= price);
        }
}

void SingleTabUpgradePanel::OnUpgrade(Tech::Upgradable upgradable)
{
    // A purchase anywhere (another popup too) shows here as the line's new level and price.
    for (std::size_t i = 0; i < m_ItemsInPanel.size() && i < m_UpgradablesToDisplay.size(); ++i)
        if (UpgradeItemUI* item = m_ItemsInPanel[i].Get();
            item && m_UpgradablesToDisplay[i].Upgradable == upgradable)
            item->UpdateUI();
    // Spending coins can put other lines out of reach, so all buttons are checked, not just the
    // upgraded one.
    CheckInteractableStatusOnOpen();
}

void SingleTabUpgradePanel::ShowPopup()
{
    // Coins may have changed while the popup was closed, so the buttons are settled before it
    // appears.
    CheckInteractableStatusOnOpen();
    if (engine::SceneObject* popup = m_PopupParent.Get())
        popup->SetActive(true);
}

void SingleTabUpgradePanel::HidePopup()
{
    if (engine::SceneObject* popup = m_PopupParent.Get())
        popup->SetActive(false);
}

} // namespace Tarvix::Tech::IdleArcade
