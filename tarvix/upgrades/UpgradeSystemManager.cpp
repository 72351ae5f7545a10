/*
 * Sells a row of upgrades for coins, holding a payload of level and next price for each upgrade in
 * memory and mirroring it to the key-value store. Init copies the upgrade assets, builds the
 * buttons and then calls Load, which reads the payloads and sends each through SetupButtonCosts to
 * be priced, saved and repainted. A click takes the same route after CanBuy has passed and the
 * coins are charged, and then raises OnUpgrade. One index ties together the assets, payloads,
 * buttons and store keys, so their order must stay aligned. Game events hide and show the canvas,
 * and coin changes repaint the buttons.
 */
#include "upgrades/UpgradeSystemManager.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeDataPojo.h"

#include <cmath>

namespace Tarvix::Tech
{

void to_json(nlohmann::json& j, const UpgradeSystemManager::Payload& p)
{
    j = nlohmann::json{{"Cost", p.Cost}, {"Level", p.Level}};
}

void from_json(const nlohmann::json& j, UpgradeSystemManager::Payload& p)
{
    // Cost is mandatory: a missing or non-numeric value throws before p is touched, while Level is
    // read with 0 as its default.
    if (!j.contains("Cost") || !j.at("Cost").is_number())
        throw std::out_of_range("field \"Cost\" is not a number");
    p.Cost = j.at("Cost").get<float>();
    p.Level = ReadPayloadInt(j, "Level", 0);
}

namespace
{
// The key depends on the position alone: index 2 gives "upgrades2". Reordering upgradesReference
// would therefore attach stored levels to different upgrades.
std::string KeyOf(int index)
{
    return UpgradeSystemManager::KEY_PREFIX + std::to_string(index);
}
} // namespace

// Asks the live controller first. Without a host or controller the last remembered number stands,
// which is 1 until something else has been stored.
int UpgradeSystemManager::LevelNumberNow() const
{
    TarvixSDK* host = TarvixSDK::Instance();
    IGameController* controller = host ? host->Controller() : nullptr;
    return controller ? controller->CurrentLevelNumber() : m_CurrentLevelNumber;
}

// A wallet that is gone or not yet initialised counts as 0 coins, so a positive price cannot be
// met then.
int UpgradeSystemManager::CoinCount() const
{
    return m_CurrencyManager && m_CurrencyManager->IsInitialised()
               ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin)
               : 0;
}

void UpgradeSystemManager::Init()
{
    m_UpgradePayloads.clear();
    TarvixSDK* host = TarvixSDK::Instance();
    TARVIX_ASSERT(host, "the upgrade system manager needs the persistent host");
    // Both managers are held weakly, which is why the other methods test the handles before using
    // them.
    m_DBManager = engine::WeakOf(host->GetManager<DBManager>());
    m_CurrencyManager = engine::WeakOf(host->GetManager<CurrencyManager>());
    m_CurrentLevelNumber = LevelNumberNow();
    // The enum's numeric value is the button count: THREE needs exactly three entries in
    // upgradesReference, because button i reads upgrade i.
    TARVIX_ASSERT(static_cast<int>(m_noOfButtons) == static_cast<int>(upgradesReference.size()),
                  "one upgrade button per upgrade asset");
    // The copy must be in place before the buttons are built, since _SetBtnValues takes images and
    // names from it.
    m_UpgradeInstances = upgradesReference;
    if (auto* canvas = GetSceneObject().GetComponentInChildren<engine::Canvas>(true))
        m_canvas = canvas->GetSceneObject().Handle();
    _CreateUpgradeButtons();
    // Load returns at once while this flag is false, so it is set first. Loading after the buttons
    // exist lets the repaint reach them.
    m_Initialised = true;
    Load();
    // A listener id of 0 means not subscribed, so running Init again does not add a second
    // listener. The weak capture turns a late callback into a no-op once this manager is gone.
    if (m_CurrencyManager && !m_CurrencyListener)
        m_CurrencyListener = m_CurrencyManager->OnCurrencyUpdated.Add(
            [self = engine::WeakOf(this)](Bindings::Currency currency)
            {
                if (currency == Bindings::Currency::Coin && self)
                    self->_UpdateButtonStatus();
            });
}

void UpgradeSystemManager::OnEnable()
{
    // With m_isEnabled off from the start, m_EventManager stays empty too: the canvas no longer
    // follows game events, and purchases raise no OnUpgrade.
    if (!m_isEnabled)
        return;
    m_EventManager = engine::WeakOf(TarvixSDK::FindManager<EventManager>());
    if (!m_EventManager)
        return;
    m_EventManager->StartListening(Bindings::Events::OnGameStart,
                                   TarvixEvent::Of(this, &UpgradeSystemManager::_OnGameStart));
    m_EventManager->StartListening(Bindings::Events::OnLevelLoaded,
                                   TarvixEvent::Of(this, &UpgradeSystemManager::_OnLevelLoad));
    m_EventManager->StartListening(Bindings::Events::OnGameEnd,
                                   TarvixEvent::Of(this, &UpgradeSystemManager::_OnGameEnd));
}

// Undoes the three subscriptions of OnEnable, so an event added there needs its counterpart here.
void UpgradeSystemManager::OnDisable()
{
    if (m_EventManager)
    {
        m_EventManager->StopListening(Bindings::Events::OnGameStart,
                                      TarvixEvent::Of(this, &UpgradeSystemManager::_OnGameStart));
        m_EventManager->StopListening(Bindings::Events::OnLevelLoaded,
                                      TarvixEvent::Of(this, &UpgradeSystemManager::_OnLevelLoad));
        m_EventManager->StopListening(Bindings::Events::OnGameEnd,
                                      TarvixEvent::Of(this, &UpgradeSystemManager::_OnGameEnd));
    }
    if (m_CurrencyManager && m_CurrencyListener)
        m_CurrencyManager->OnCurrencyUpdated.Remove(m_CurrencyListener);
    // Cleared even if the currency manager has already gone, so that a later Init can subscribe
    // again.
    m_CurrencyListener = 0;
}

// Builds the buttons in index order and binds each click to its index by value. Without a parent
// or template nothing is built, and the repaint simply finds an empty upgradeList.
void UpgradeSystemManager::_CreateUpgradeButtons()
{
    engine::SceneObject* parent = m_ContentParent.Get();
    if (!parent || !m_buttonTemplate)
        return;
    for (int i = 0; i < static_cast<int>(m_noOfButtons); ++i)
    {
        engine::SceneObject* button = m_buttonTemplate(parent->GetTransform(), i);
        TARVIX_ASSERT(button, "the upgrade button template builds a button");
        upgradeList.push_back(button->Handle());
        if (auto* click = button->GetComponent<engine::Button>())
            click->OnClick.Add(
                [self = engine::WeakOf(this), i]
                {
                    if (self)
                        self->OnUpgradeButtonClick(i);
                });
        _SetBtnValues(*button, i);
    }
}

void UpgradeSystemManager::_SetBtnValues(engine::SceneObject& button, int i)
{
    auto* face = button.GetComponent<UpgradeButton>();
    TARVIX_ASSERT(face, "an upgrade button carries an UpgradeButton");
    const Upgrade& upgrade = m_UpgradeInstances[static_cast<std::size_t>(i)];
    // An empty image or name in the asset leaves whatever the template put on the button.
    if (!upgrade.image.empty())
        face->btnImage(upgrade.image);
    if (!upgrade.upgradeName.empty())
        face->btnName(upgrade.upgradeName);
    // One face is pushed per button, in the same order as upgradeList, so a single index serves
    // both lists.
    upgradeButtonsList.push_back(engine::WeakOf(face));
}

// Replaces the payloads in memory with the stored ones, then prices each for its level. It does
// nothing before Init has set the flag or without a store.
void UpgradeSystemManager::Load()
{
    if (!m_Initialised || !m_DBManager)
        return;
    m_UpgradePayloads.clear();
    for (std::size_t i = 0; i < m_UpgradeInstances.size(); ++i)
    {
        const Upgrade& upgrade = m_UpgradeInstances[i];
        // The starting price depends on the game level: at level 3 an upgrade with
        // HasLevelBasedCostTable falls back on SecondLevelOnwardsCost, while at level 1, or
        // without the table, it falls back on cost.
        const bool second = m_CurrentLevelNumber > 1 && upgrade.HasLevelBasedCostTable;
        const Payload fallback{second ? upgrade.SecondLevelOnwardsCost : upgrade.cost, 0};
        Payload stored = GetPayload(*m_DBManager, KeyOf(static_cast<int>(i)), fallback);
        // A level past the limit (the asset's limit was lowered) counts as the limit.
        stored.Level = std::min(stored.Level, upgrade.limit);
        m_UpgradePayloads.push_back(stored);
    }
    for (std::size_t i = 0; i < m_UpgradePayloads.size(); ++i)
        SetupButtonCosts(static_cast<int>(i), m_UpgradePayloads[i].Level);
}

// Reprices one upgrade from the given level, the game level and its previous price. The level is
// not written to the payload, so the caller must have set it there already. Each call saves and
// repaints the whole row, and an index out of range throws from at().
void UpgradeSystemManager::SetupButtonCosts(int index, int level)
{
    Payload& payload = m_UpgradePayloads.at(static_cast<std::size_t>(index));
    payload.Cost = UpgradeCostAt(m_UpgradeInstances.at(static_cast<std::size_t>(index)), level,
                                 m_CurrentLevelNumber, payload.Cost);
    Save();
    _UpdateButtonStatus();
}

void UpgradeSystemManager::Save()
{
    if (!m_DBManager)
        return;
    for (std::size_t i = 0; i < m_UpgradePayloads.size(); ++i)
        SetPayload(*m_DBManager, KeyOf(static_cast<int>(i)), m_UpgradePayloads[i]);
}

void UpgradeSystemManager::Reset()
{
    if (!m_DBManager)
        return;
    // Upgrades that do not allow a reset keep their stored level and price.
    for (std::size_t i = 0; i < m_UpgradeInstances.size(); ++i)
        if (m_UpgradeInstances[i].ShouldAllowReset && m_DBManager->HasKey(KeyOf(static_cast<int>(i))))
            m_DBManager->DeletePayload(KeyOf(static_cast<int>(i)));
    (void)m_DBManager->CommitDB();
    // The payloads in memory still hold the old levels, and the next Save would write them back,
    // so they are reloaded from the store.
    Load();
}

// Out-of-range indices, including every index before the payloads are loaded, give false. A price
// equal to the coins held is enough: 50 coins buy at 50 but not at 50.5.
bool UpgradeSystemManager::CanBuy(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_UpgradePayloads.size()))
        return false;
    const Payload& payload = m_UpgradePayloads[static_cast<std::size_t>(index)];
    return payload.Level < m_UpgradeInstances[static_cast<std::size_t>(index)].limit &&
           payload.Cost <= static_cast<float>(CoinCount());
}

void UpgradeSystemManager::OnUpgradeButtonClick(int index)
{
    // Checked before charging: a click that cannot buy changes nothing but tells why.
    if (!CanBuy(index) || !m_CurrencyManager)
    {
        // The message appears only if the limit was not the obstacle. A click at the limit or with
        // a bad index ends silently.
        if (index >= 0 && index < static_cast<int>(m_UpgradePayloads.size()) &&
            m_UpgradePayloads[static_cast<std::size_t>(index)].Level <
                m_UpgradeInstances[static_cast<std::size_t>(index)].limit)
            if (NoMoreCurrency* message = m_NoMoreCurrency.Get())
                message->Show();
        return;
    }
    Payload& payload = m_UpgradePayloads[static_cast<std::size_t>(index)];
    // The charge uses the current price, so it must come before SetupButtonCosts replaces it. The
    // fraction is dropped: a price of 50.5 needs 51 coins but takes 50.
    m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin,
                                             static_cast<int>(std::trunc(payload.Cost)));
    ++payload.Level;
    SetupButtonCosts(index, payload.Level);
    // Raised last, so a listener that asks for the level or cost gets the values after the
    // purchase.
    if (m_EventManager)
        m_EventManager->TriggerEvent(
            Bindings::Events::OnUpgrade,
            UpgradeDataPojo(index, m_UpgradeInstances[static_cast<std::size_t>(index)]));
}

// Repaints from the payloads and current coins. With 80 coins, a price of 100 below the limit is
// faded but still pressable; at the limit the button is disabled and reads "MAX" at full opacity.
void UpgradeSystemManager::_UpdateButtonStatus()
{
    const int coins = CoinCount();
    for (std::size_t i = 0; i < m_UpgradePayloads.size() && i < upgradeList.size(); ++i)
    {
        const Payload& payload = m_UpgradePayloads[i];
        const bool belowLimit = payload.Level < m_UpgradeInstances[i].limit;
        if (engine::SceneObject* object = upgradeList[i].Get())
            if (auto* button = object->GetComponent<engine::Button>())
                button->SetInteractable(belowLimit); // a press short of coins hears why
        const bool affordable = payload.Cost <= static_cast<float>(coins);
        if (UpgradeButton* face = i < upgradeButtonsList.size() ? upgradeButtonsList[i].Get() : nullptr)
        {
            face->level(payload.Level);
            if (engine::Text* cost = face->m_cost.Get())
                cost->color.a = belowLimit && !affordable ? 0.45f : 1.0f; // out of reach: faded
            if (belowLimit)
                face->cost(payload.Cost);
            else
                face->Cost("MAX");
        }
    }
}

// This and the getters below index with at(), so a bad index throws instead of returning a
// default. Levels and costs exist only once Load has filled the payloads.
int UpgradeSystemManager::GetUpgradeLvlOf(int index) const
{
    return m_UpgradePayloads.at(static_cast<std::size_t>(index)).Level;
}

float UpgradeSystemManager::GetUpgradeCostOf(int index) const
{
    return m_UpgradePayloads.at(static_cast<std::size_t>(index)).Cost;
}

float UpgradeSystemManager::GetUpgradeMultiplierOf(int index) const
{
    return m_UpgradeInstances.at(static_cast<std::size_t>(index)).multiplier;
}

float UpgradeSystemManager::GetMaxLvlOf(int index) const
{
    return static_cast<float>(m_UpgradeInstances.at(static_cast<std::size_t>(index)).limit);
}

// The reference points into m_UpgradeInstances, which Init reassigns, so do not keep it across
// another Init.
const Upgrade& UpgradeSystemManager::GetUpgrade(int index) const
{
    return m_UpgradeInstances.at(static_cast<std::size_t>(index));
}

// Null when Init found no canvas or the canvas has since gone; Show and Hide then do nothing.
engine::SceneObject* UpgradeSystemManager::CanvasObject() const
{
    return m_canvas.Get();
}

void UpgradeSystemManager::Show()
{
    if (auto* canvas = m_canvas.Get())
        canvas->SetActive(true);
}

void UpgradeSystemManager::Hide()
{
    if (auto* canvas = m_canvas.Get())
        canvas->SetActive(false);
}

void UpgradeSystemManager::_OnLevelLoad(const std::any&)
{
    // Refreshed before Load, because both the fallback price and the repricing depend on the level
    // number.
    m_CurrentLevelNumber = LevelNumberNow();
    Load();
    _UpdateButtonStatus();
    Show(); // the start screen of the new level offers the row again
}

void UpgradeSystemManager::_OnGameStart(const std::any&)
{
    Hide();
}

void UpgradeSystemManager::_OnGameEnd(const std::any&)
{
    Hide();
}

} // namespace Tarvix::Tech
