#pragma once
// The tabbed upgrade popup: the upgrade manager initialises it (the brain builds the tabs and
// items), shows it (every tab repainted from the current levels and coins) and hides it (the
// camera back to Default).
#include "engine/core/Handle.h"
#include "upgrades/IUpgradePanel.h"
#include "upgrades/idlearcade/MultiTabUpgradePanelConfig.h"

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech::IdleArcade
{

class UpgradeMultiTabBrain;

class MultiTabUpgradePanel : public IUpgradePanel
{
public:
    using ItemConfig = MultiTabUpgradePanelItemConfig;
    using PanelConfig = MultiTabUpgradePanelPanelConfig;
    using TabConfig = MultiTabUpgradePanelTabConfig;

    // ---- editor-set ----
    engine::Weak<engine::SceneObject> m_PopupParent;
    engine::Weak<UpgradeMultiTabBrain> m_UpgradeMultiTabBrain;
    std::vector<TabConfig> m_TabConfig;

    void Init(UpgradeManager& upgradeManager) override;
    void ShowPopup() override;
    void HidePopup() override;
    bool IsShown() const;

private:
    void BuildUI();

    engine::Weak<UpgradeManager> m_UpgradeManager;
};

} // namespace Tarvix::Tech::IdleArcade
