/*
 * Looks up the level and price of each upgrade line, raises levels and passes the news on to
 * listeners and panels. Init must run first: it finds the store and fills the three maps the other
 * methods read. Prices come from the config map and levels from the payload map, which is loaded
 * from the store once and then kept in step with it by each purchase. IncrementUpgradableLevel
 * tests neither the price nor the maximum level.
 */
#include "upgrades/UpgradeManager.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "upgrades/CostFunctions.h"

#include <climits>
#include <string>

namespace Tarvix::Tech
{

void to_json(nlohmann::json& j, const UpgradeManager::Payload& p)
{
    j = nlohmann::json{{"CurrentLevel", p.CurrentLevel}};
}

void from_json(const nlohmann::json& j, UpgradeManager::Payload& p)
{
    // The fallback matches the default of Payload, so the two must change together.
    p.CurrentLevel = ReadPayloadInt(j, "CurrentLevel", 1);
}

namespace
{
constexpr const char* TAG = "UpgradeManager";

// This text is the key in the store: renaming an entry of UpgradableNames would leave levels saved
// under the old name unread.
std::string KeyOf(Upgradable u)
{
    return std::string(NameOf(u));
}
} // namespace

void UpgradeManager::Init()
{
    m_DBManager = engine::WeakOf(TarvixSDK::FindManager<DBManager>());
    // Without clearing, a second Init would find the configured lines in the map already and log
    // each as configured twice.
    m_UpgradableToConfig.clear();
    m_UpgradableToPayload.clear();
    m_UpgradePanelDict.clear();
    if (m_UpgradeData)
        for (const UpgradeData::Config& config : m_UpgradeData->UpgradeConfigs)
            if (!m_UpgradableToConfig.emplace(config.Upgradable, config).second)
                engine::Log::Error(TAG, "upgrade line " + KeyOf(config.Upgradable) +
                                            " is configured twice; the first entry counts");
    for (std::size_t i = 0; i < UpgradableNames.size(); ++i)
    {
        const auto u = static_cast<Upgradable>(i);
        DBManager* db = m_DBManager.Get();
        // Each line gets a payload, configured or not. Without a store it starts at level 1, and
        // its level then lasts only as long as this map.
        m_UpgradableToPayload[u] = db ? GetPayload(*db, KeyOf(u), GetDefaultPayload()) : GetDefaultPayload();
    }
    for (const PanelConfig& config : m_PanelConfigs)
    {
        // Configurations and levels are filled in by now, so a panel can ask for prices from its
        // own Init.
        if (IdleArcade::IUpgradePanel* panel = config.Panel.Get())
            panel->Init(*this);
        // When two entries share a type, both panels are initialised but the later one takes the
        // place in the map.
        m_UpgradePanelDict[config.PanelType] = config;
    }
}

// The result points into the map, so it is valid only until the next Init clears it.
const UpgradeData::Config* UpgradeManager::ConfigForUpgradable(Upgradable u) const
{
    const auto found = m_UpgradableToConfig.find(u);
    if (found != m_UpgradableToConfig.end())
        return &found->second;
    engine::Log::Error(TAG, "upgrade line " + KeyOf(u) + " has no entry in the upgrade data");
    return nullptr;
}

int UpgradeManager::GetCurrentLevelForUpgradable(Upgradable u) const
{
    return PayloadForUpgradable(u).CurrentLevel;
}

UpgradeManager::Payload UpgradeManager::PayloadForUpgradable(Upgradable u) const
{
    const auto found = m_UpgradableToPayload.find(u);
    return found != m_UpgradableToPayload.end() ? found->second : GetDefaultPayload();
}

float UpgradeManager::GetCostOfUpgradeFor(Upgradable u) const
{
    const UpgradeData::Config* config = ConfigForUpgradable(u);
    const int level = GetCurrentLevelForUpgradable(u);
    if (!config)
        return -1.0f;
    engine::Log::Info(TAG,
                      KeyOf(u) + " " + std::to_string(level) + " " + std::to_string(config->MaxUpgradeLevel));
    // A stored level past the maximum (an asset that lowered it) is as complete as one at it.
    if (level >= config->MaxUpgradeLevel)
        return -1.0f;
    // Linear, 50 with rate 25, costs 50 at level 1 and 75 at level 2. Exponential, 40 with rate
    // 1.6, costs 64 at level 1. With a maximum of 5, level 4 is the last one that has a price.
    switch (config->GrowthFunction)
    {
    case GrowthFunction::Linear:
        return CostFunctions::LinearCost(config->StartingCost, level, config->LinearRate);
    case GrowthFunction::Exponential:
        return CostFunctions::ExponentialCost(config->StartingCost, level, config->GrowthRate);
    }
    return 0.0f;
}

void UpgradeManager::IncrementUpgradableLevel(Upgradable u)
{
    const int current = GetCurrentLevelForUpgradable(u);
    // At INT_MAX the level stays as it is, since adding one would overflow; it is still stored and
    // announced.
    const Payload next = GetNewPayloadWithLevel(current < INT_MAX ? current + 1 : current);
    // The map is updated before anyone is told, so a listener or panel that asks for the level or
    // price in its callback gets the new one.
    m_UpgradableToPayload[u] = next;
    if (DBManager* db = m_DBManager.Get())
        SetPayload(*db, KeyOf(u), next);
    OnUpgrade.Invoke(u, next.CurrentLevel);
    for (const auto& entry : m_UpgradePanelDict)
        if (IdleArcade::IUpgradePanel* panel = entry.second.Panel.Get())
            panel->OnUpgrade(u);
}

// Null stands both for a type without an entry and for an entry whose panel handle no longer
// resolves. The operation's name only goes into the log message.
IdleArcade::IUpgradePanel* UpgradeManager::PanelOf(PanelType type, const char* operation) const
{
    const auto found = m_UpgradePanelDict.find(type);
    IdleArcade::IUpgradePanel* panel =
        found != m_UpgradePanelDict.end() ? found->second.Panel.Get() : nullptr;
    if (!panel)
        engine::Log::Error(TAG, std::string(operation) + ": no upgrade panel of type " +
                                    std::to_string(static_cast<int>(type)));
    return panel;
}

void UpgradeManager::ShowPopup(PanelType type)
{
    IdleArcade::IUpgradePanel* panel = PanelOf(type, "ShowPopup");
    if (!panel)
        return;
    panel->ShowPopup();
    // PanelOf has found an entry for this type, which at() relies on. Without a camera switcher
    // the panel still opens.
    if (CameraSwitcher* cameras = CameraSwitcher::Instance())
        cameras->SwitchCameraPermanent(m_UpgradePanelDict.at(type).CameraToFocus);
}

// The camera is not moved back; it stays where ShowPopup sent it.
void UpgradeManager::HidePopup(PanelType type)
{
    if (IdleArcade::IUpgradePanel* panel = PanelOf(type, "HidePopup"))
        panel->HidePopup();
}

void UpgradeManager::DebugShowPopup(PanelType type)
{
    if (IdleArcade::IUpgradePanel* panel = PanelOf(type, "DebugShowPopup"))
        panel->ShowPopup();
}

void UpgradeManager::DebugHidePopup(PanelType type)
{
    if (IdleArcade::IUpgradePanel* panel = PanelOf(type, "DebugHidePopup"))
        panel->HidePopup();
}

} // namespace Tarvix::Tech
