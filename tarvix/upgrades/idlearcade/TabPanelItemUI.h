#pragma once
// One upgrade line in a tab: title, subtitle, icon, price and three buttons (buy with coins, buy
// with a rewarded ad, and "available" for a line with nothing left to buy). In a tab with levels
// the item also shows how far it is through the current panel level: L purchases fill its bar,
// and at that cap its coin button is shown but cannot be pressed until the tab levels up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "upgrades/Upgradable.h"
#include "upgrades/idlearcade/SpriteListObject.h"

namespace engine
{
class Button;
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace Tarvix::Tech
{
class TarvixProgressBar;
}

namespace Tarvix::Tech::IdleArcade
{

class TabButtonUI;
class UpgradeMultiTabBrain;

class TabPanelItemUI : public engine::Component
{
public:
    // ---- set by the template ----
    engine::Weak<TarvixProgressBar> m_ProgressBar;
    engine::Weak<engine::SceneObject> m_ProgressBarHolder; // hidden without levels; the bar's object if unset
    engine::Weak<engine::Text> MinLevelTM;
    engine::Weak<engine::Text> MaxLevelTM;
    engine::Weak<engine::Text> TitleTM;
    engine::Weak<engine::Text> CostTM;
    engine::Weak<engine::Text> SubTitleTM;
    engine::Weak<engine::Button> CoinButton;
    engine::Weak<engine::Button> RVButton;
    engine::Weak<engine::Button> AvailableButton;
    engine::Weak<engine::Image> IconImage;

    // ---- set by the brain ----
    engine::Weak<IdleArcade::UpgradeMultiTabBrain> UpgradeMultiTabBrain;
    Upgradable ThisUpgradable = Upgradable::CASHIER;
    engine::Weak<TabButtonUI> ItemBelongsToTabButtonUI;
    SpriteListObject SpriteList;
    int CurrentLevelForUpgradable = 1;
    bool IsStaticSpriteItem = false;

    // Listens to the coin and ad buttons; once.
    void Bind();
    void _HandleUpgradeBtnClick();
    void _HandleRVBtnClick();

    void PaintWithLevels(int availableCurrency, int costOfNextUpgrade);
    void PaintWithoutLevels(int availableCurrency, int costOfNextUpgrade);
    void SetMinLevels(int minLevel, int maxLevelsForEachItem);
    void ProgressToNextLevel(int minLevel, int maxLevelsForEachItem);
    void OverrideProgressTo(float progress);
    void SetLevels(int minLevel);
    int CurrentLevelToSpriteIndex(int currentLevel) const;

    bool IsAvailableShown() const;

private:
    void ShowSpriteForLevel(int level);
    void ShowOnly(engine::Button* shown);
    void ShowCappedCoinButton();

    bool m_Bound = false;
};

} // namespace Tarvix::Tech::IdleArcade
