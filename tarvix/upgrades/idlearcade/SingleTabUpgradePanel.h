#pragma once
// A one-list upgrade popup opened by the upgrade manager: one UpgradeItemUI per configured line,
// scaling in one after another; a coin button can be pressed exactly when the coins cover the price.
#include "engine/core/Handle.h"
#include "flow/GameConfig.h"
#include "upgrades/IUpgradePanel.h"
#include "upgrades/idlearcade/SpriteListObject.h"

#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class CurrencyManager;
}

namespace Tarvix::Tech::IdleArcade
{

class UpgradeItemUI;

class SingleTabUpgradePanel : public IUpgradePanel
{
public:
    struct Config
    {
        IconSprite Icon;
        std::string Title;
        Tech::Upgradable Upgradable = Tech::Upgradable::CASHIER;
    };

    // ---- editor-set ----
    engine::Weak<engine::SceneObject> m_PopupParent;
    engine::Weak<engine::SceneObject> m_ItemContentParent;
    ObjectTemplate m_UpgradeItemTemplate; // builds an object carrying an UpgradeItemUI
    std::vector<Config> m_UpgradablesToDisplay;

    void Init(UpgradeManager& upgradeManager) override;
    void OnUpgrade(Tech::Upgradable upgradable) override;
    void ShowPopup() override;
    void HidePopup() override;
    void HandleCloseBtnClick() { HidePopup(); }
    void CheckInteractableStatusOnOpen();
    int GetCoinsForUpgrade(Tech::Upgradable upgradable) const;
    int GetLevelOfUpgrade(Tech::Upgradable upgradable) const;

    const std::vector<engine::Weak<UpgradeItemUI>>& Items() const { return m_ItemsInPanel; }

private:
    int Coins() const;

    engine::Weak<UpgradeManager> m_UpgradeManager;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    std::vector<engine::Weak<UpgradeItemUI>> m_ItemsInPanel;
};

} // namespace Tarvix::Tech::IdleArcade
