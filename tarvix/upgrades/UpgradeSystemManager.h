#pragma once
// The upgrade row: one to six upgrades sold level by level for coins, shown as buttons on a canvas
// of the manager's own. Each upgrade's level and the price of its next level are kept in the
// key-value store under "upgrades" + its index, and every purchase is announced as OnUpgrade with
// an UpgradeDataPojo.
//
// A click buys only what it may: with fewer coins than the price, or at the limit, it changes
// nothing (no charge, no level, no event), whatever state the button shows.
// The canvas hides when a level starts and shows again when the next level is loaded, so the row
// is on every start screen.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "currency/NoMoreCurrency.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "upgrades/Upgrade.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
class Transform;
} // namespace engine

namespace Tarvix::Tech
{

class DBManager;
class EventManager;
class CurrencyManager;
class UpgradeButton;

class UpgradeSystemManager : public engine::Component, public ITarvixManager
{
public:
    static inline const std::string KEY_PREFIX = "upgrades";

    struct Payload
    {
        float Cost = 0.0f; // price of the next level
        int Level = 0;     // levels bought
    };

    enum class NoOfButtons
    {
        ONE = 1,
        TWO = 2,
        THREE = 3,
        FOUR = 4,
        FIVE = 5,
        SIX = 6,
    };

    // Builds button `index` under `parent`: an object with a Button and an UpgradeButton.
    using ButtonTemplate = std::function<engine::SceneObject*(engine::Transform& parent, int index)>;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Load();
    void Save();
    void Reset();
    void OnUpgradeButtonClick(int index);
    void SetupButtonCosts(int index, int level);

    int GetUpgradeLvlOf(int index) const;
    float GetUpgradeCostOf(int index) const;
    float GetUpgradeMultiplierOf(int index) const;
    float GetMaxLvlOf(int index) const;
    int UpgradeCount() const { return static_cast<int>(m_UpgradeInstances.size()); }
    const Upgrade& GetUpgrade(int index) const;
    // Whether a click on `index` would buy: enough coins and below the limit.
    bool CanBuy(int index) const;

    void Show();
    void Hide();
    engine::SceneObject* CanvasObject() const;
    const std::vector<engine::Weak<engine::SceneObject>>& Buttons() const { return upgradeList; }

    // Editor-set.
    bool m_isEnabled = true;
    NoOfButtons m_noOfButtons = NoOfButtons::THREE;
    ButtonTemplate m_buttonTemplate;
    std::vector<Upgrade> upgradesReference;
    engine::Weak<engine::SceneObject> m_ContentParent;
    engine::Weak<NoMoreCurrency> m_NoMoreCurrency; // shown when a press is short of coins

private:
    void _CreateUpgradeButtons();
    void _SetBtnValues(engine::SceneObject& button, int i);
    void _UpdateButtonStatus();
    void _OnLevelLoad(const std::any&);
    void _OnGameStart(const std::any&);
    void _OnGameEnd(const std::any&);
    int CoinCount() const;
    int LevelNumberNow() const;

    engine::Weak<engine::SceneObject> m_canvas;
    std::vector<engine::Weak<engine::SceneObject>> upgradeList;
    std::vector<engine::Weak<UpgradeButton>> upgradeButtonsList;
    engine::Weak<DBManager> m_DBManager;
    engine::Weak<EventManager> m_EventManager;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    int m_CurrencyListener = 0;
    std::vector<Upgrade> m_UpgradeInstances;
    std::vector<Payload> m_UpgradePayloads;
    int m_CurrentLevelNumber = 1;
    bool m_Initialised = false;
};

} // namespace Tarvix::Tech
