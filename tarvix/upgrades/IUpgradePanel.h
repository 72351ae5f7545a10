#pragma once
// The contract of an idle-arcade upgrade panel: the upgrade manager initialises it, tells it of
// each purchase and shows and hides it.
#include "engine/core/Component.h"
#include "upgrades/Upgradable.h"

namespace Tarvix::Tech
{
class UpgradeManager;
}

namespace Tarvix::Tech::IdleArcade
{

class IUpgradePanel : public engine::Component
{
public:
    virtual void Init(UpgradeManager& upgradeManager) = 0;
    virtual void OnUpgrade(Upgradable) {}
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;
};

} // namespace Tarvix::Tech::IdleArcade
