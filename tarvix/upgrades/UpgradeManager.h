#pragma once
// The idle-arcade upgrade lines: each line's level is kept in the key-value store under the line's
// name (level 1 when absent), the price of its next level comes from the UpgradeData asset, and a
// purchase raises the level and is announced as OnUpgrade(line, new level). The panels that sell
// the lines are opened and closed here; taking coins or playing an ad is theirs.
//
// A line at or above its maximum level is complete and has no price (-1); so is a line the asset
// does not configure, after one logged error.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "upgrades/IUpgradePanel.h"
#include "upgrades/UpgradeData.h"

#include <map>
#include <memory>
#include <vector>

namespace Tarvix::Tech
{

class DBManager;

class UpgradeManager : public engine::Component, public ITarvixManager
{
public:
    struct Payload
    {
        int CurrentLevel = 1;
    };

    enum class PanelType
    {
        STYLISTS = 0,
        HAIRSTYLES = 1,
    };

    struct PanelConfig
    {
        UpgradeManager::PanelType PanelType = UpgradeManager::PanelType::STYLISTS;
        engine::Weak<IdleArcade::IUpgradePanel> Panel;
        Bindings::Cameras CameraToFocus = Bindings::Cameras::Default;
    };

    std::shared_ptr<const UpgradeData> m_UpgradeData;
    std::vector<PanelConfig> m_PanelConfigs;
    // The line bought and its new level.
    engine::ListenerList<Upgradable, int> OnUpgrade;

    void Init() override;

    // The price of the line's next level, or -1 when there is none.
    float GetCostOfUpgradeFor(Upgradable u) const;
    int GetCurrentLevelForUpgradable(Upgradable u) const;
    // Null, after one logged error, for a line the asset leaves out.
    const UpgradeData::Config* ConfigForUpgradable(Upgradable u) const;
    const UpgradeData::Config* GetUpgradeConfigForUpgradable(Upgradable u) const
    {
        return ConfigForUpgradable(u);
    }
    Payload PayloadForUpgradable(Upgradable u) const;
    Payload GetCurrentPayloadOfUpgradable(Upgradable u) const { return PayloadForUpgradable(u); }

    // Raises the level by one, stores it and announces it. Callers check the price first.
    void IncrementUpgradableLevel(Upgradable u);

    // Shows the panel and moves the camera to the panel's own for good.
    void ShowPopup(PanelType type);
    void HidePopup(PanelType type);
    // The same without touching the camera.
    void DebugShowPopup(PanelType type);
    void DebugHidePopup(PanelType type);

    static Payload GetDefaultPayload() { return Payload{}; }
    static Payload GetNewPayloadWithLevel(int level) { return Payload{level}; }

private:
    IdleArcade::IUpgradePanel* PanelOf(PanelType type, const char* operation) const;

    std::map<Upgradable, UpgradeData::Config> m_UpgradableToConfig;
    std::map<Upgradable, Payload> m_UpgradableToPayload;
    std::map<PanelType, PanelConfig> m_UpgradePanelDict;
    engine::Weak<DBManager> m_DBManager;
};

} // namespace Tarvix::Tech
