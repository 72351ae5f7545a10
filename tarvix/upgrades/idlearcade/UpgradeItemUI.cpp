/*
 * Sells one upgrade line for coins and redraws it afterwards. A click compares the line's current
 * price with the wallet, takes the coins, has the level raised by the panel manager or directly,
 * and ends in UpdateUI, which reads the new level and price. The panel must set the line and the
 * manager handles beforehand; without them Price gives -1 and Coins 0, so nothing can be bought.
 */
#include "upgrades/idlearcade/UpgradeItemUI.h"

#include "currency/CurrencyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "upgrades/IUpgradePanel.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/UpgradePanelManager.h"

#include <string>

namespace Tarvix::Tech::IdleArcade
{

void UpgradeItemUI::Start()
{
    if (engine::Button* coin = CoinButton.Get(); coin && !m_Bound)
    {
        // Start running again must not add a second listener, or one click would buy twice.
        m_Bound = true;
        coin->OnClick.Add([this] { HandleUpgradeBtnClick(); });
    }
    engine::Transform& transform = GetSceneObject().GetTransform();
    // Read before the tween starts from zero, so that the item grows back to the size it had.
    const glm::vec3 full = transform.LocalScale();
    engine::Tweens(GetWorld())
        .Scale(transform, full, SCALE_IN_TIME)
        .From(glm::vec3(0.0f))
        .SetDelay(m_ScaleInDelay);
}

int UpgradeItemUI::Price() const
{
    const UpgradeManager* upgrades = m_UpgradeManager.Get();
    return upgrades ? static_cast<int>(upgrades->GetCostOfUpgradeFor(Upgradable)) : -1;
}

int UpgradeItemUI::Coins() const
{
    const CurrencyManager* wallet = m_CurrencyManager.Get();
    return wallet ? wallet->GetCurrencyCount(Bindings::Currency::Coin) : 0;
}

void UpgradeItemUI::HandleUpgradeBtnClick()
{
    const int price = Price();
    CurrencyManager* wallet = m_CurrencyManager.Get();
    // A complete line (-1) is not for sale.
    if (price < 0 || !wallet || Coins() < price)
        return;
    wallet->ReduceCurrencyCountBy(Bindings::Currency::Coin, price);
    // The two routes are exclusive, so the level goes up once per payment; only the direct one
    // tells OwnerPanel.
    if (UpgradePanelManager* manager = PanelManager.Get())
        manager->HandleUpgrade(Upgradable);
    else if (UpgradeManager* upgrades = m_UpgradeManager.Get())
    {
        upgrades->IncrementUpgradableLevel(Upgradable);
        if (IUpgradePanel* panel = OwnerPanel.Get())
            panel->OnUpgrade(Upgradable);
    }
    UpdateUI();
}

void UpgradeItemUI::UpdateUI()
{
    const UpgradeManager* upgrades = m_UpgradeManager.Get();
    const int price = Price();
    if (engine::Text* level = ItemLevelPlaceholder.Get(); level && upgrades)
        level->text = "Level " + std::to_string(upgrades->GetCurrentLevelForUpgradable(Upgradable));
    if (engine::Text* coins = CoinTextPlaceholder.Get())
        coins->text = price < 0 ? "MAX" : std::to_string(price) + "$"; // as the panels first write it
    // A price of -1 must be ruled out here, because even 0 coins would cover it.
    SetButtonStatus(price >= 0 && Coins() >= price);
}

void UpgradeItemUI::SetButtonStatus(bool interactable)
{
    if (engine::Button* coin = CoinButton.Get())
        coin->SetInteractable(interactable);
}

} // namespace Tarvix::Tech::IdleArcade
