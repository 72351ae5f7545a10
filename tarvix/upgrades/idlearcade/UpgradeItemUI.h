#pragma once
// One upgrade line in a single-list panel: icon, title, "Level n", price and a coin button. It
// scales in when shown, after a delay its panel sets. Its purchase goes to its UpgradePanelManager;
// an item of a SingleTabUpgradePanel raises the level itself and tells its panel.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "upgrades/Upgradable.h"

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

namespace Tarvix::Tech
{
class CurrencyManager;
class UpgradeManager;
} // namespace Tarvix::Tech

namespace Tarvix::Tech::IdleArcade
{

class IUpgradePanel;
class UpgradePanelManager;

class UpgradeItemUI : public engine::Component
{
public:
    static constexpr float SCALE_IN_TIME = 0.2f;

    // ---- set by the template ----
    engine::Weak<engine::Image> IconPlaceholder;
    engine::Weak<engine::Text> ItemTitle;
    engine::Weak<engine::Text> ItemLevelPlaceholder;
    engine::Weak<engine::Text> CoinTextPlaceholder;
    engine::Weak<engine::Button> CoinButton;

    // ---- set by the panel that builds it ----
    Tech::Upgradable Upgradable = Tech::Upgradable::CASHIER;
    engine::Weak<UpgradePanelManager> PanelManager;
    engine::Weak<IUpgradePanel> OwnerPanel; // a SingleTabUpgradePanel's item, told of its purchases
    engine::Weak<UpgradeManager> m_UpgradeManager;
    engine::Weak<CurrencyManager> m_CurrencyManager;

    void SetScaleInDelay(float seconds) { m_ScaleInDelay = seconds; }
    float ScaleInDelay() const { return m_ScaleInDelay; }

    void Start() override;
    void HandleUpgradeBtnClick();
    void UpdateUI();
    void SetButtonStatus(bool interactable);

private:
    int Price() const;
    int Coins() const;

    float m_ScaleInDelay = 0.0f;
    bool m_Bound = false;
};

} // namespace Tarvix::Tech::IdleArcade
