#pragma once
// A stand-alone one-list upgrade popup with a zoom camera: opening shows the camera object at once
// and the popup 1 s later; closing hides both. Its items hand their purchases here; the buttons'
// states are checked again 0.1 s after each, and a line at its maximum level cannot be pressed.
// Opening also repaints each item's level and price, which another popup may have changed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "flow/GameConfig.h"
#include "upgrades/Upgradable.h"
#include "upgrades/idlearcade/SpriteListObject.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class CurrencyManager;
class DBManager;
class UpgradeManager;
} // namespace Tarvix::Tech

namespace Tarvix::Tech::IdleArcade
{

class UpgradeItemUI;

class UpgradePanelManager : public engine::Component
{
public:
    static constexpr float POPUP_DELAY = 1.0f;
    static constexpr float RECHECK_DELAY = 0.1f;

    struct IconConfig
    {
        std::vector<IconSprite> IconList; // one per level
    };
    struct Config
    {
        bool HasMultipleIcons = false;
        IconSprite Icon;
        UpgradePanelManager::IconConfig Icons;
        std::string Title;
        Tech::Upgradable Upgradable = Tech::Upgradable::CASHIER;
    };

    // ---- editor-set ----
    engine::Weak<engine::SceneObject> m_PopupParent;
    engine::Weak<engine::SceneObject> m_ItemContentParent;
    ObjectTemplate m_UpgradeItemTemplate; // builds an object carrying an UpgradeItemUI
    std::vector<Config> m_UpgradablesToDisplay;

    void Awake() override;
    void Start() override;
    void ShowPopup(engine::SceneObject* cam);
    void HidePopup();
    void HandleCloseBtnClick() { HidePopup(); }
    void HandleUpgrade(Tech::Upgradable upgradable);
    void CheckInteractableStatusOnOpen();
    void CheckForMaxUpgrade(int i);
    int GetCoinsForUpgrade(Tech::Upgradable upgradable) const;
    int GetLevelOfUpgrade(Tech::Upgradable upgradable) const;

    const std::vector<engine::Weak<UpgradeItemUI>>& Items() const { return m_ItemsInPanel; }

private:
    engine::Tween After(float seconds, std::function<void(UpgradePanelManager&)> action);

    engine::Weak<UpgradeManager> m_UpgradeManager;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    engine::Weak<DBManager> m_DBManager;
    std::vector<engine::Weak<UpgradeItemUI>> m_ItemsInPanel;
    engine::Weak<engine::SceneObject> m_ZoomCamera;
    engine::Tween m_PopupTimer;
    engine::Tween m_RecheckTimer;
};

} // namespace Tarvix::Tech::IdleArcade
