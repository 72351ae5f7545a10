/*
 * Connects the upgrade popup to the brain that builds and paints its tabs; Init must come first,
 * as it stores the manager that the tabs are built from.
 */
#include "upgrades/idlearcade/MultiTabUpgradePanel.h"

#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "engine/core/SceneObject.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

namespace Tarvix::Tech::IdleArcade
{

void MultiTabUpgradePanel::Init(UpgradeManager& upgradeManager)
{
    m_UpgradeManager = engine::WeakOf(&upgradeManager);
    BuildUI();
}

void MultiTabUpgradePanel::BuildUI()
{
    // The manager handle is dereferenced unchecked, so BuildUI relies on Init having just set it.
    if (UpgradeMultiTabBrain* brain = m_UpgradeMultiTabBrain.Get())
        brain->BuildTabAndPanel(*m_UpgradeManager.Get(), m_TabConfig);
}

void MultiTabUpgradePanel::ShowPopup()
{
    // Painting before activation lets the popup open with up-to-date tabs.
    if (UpgradeMultiTabBrain* brain = m_UpgradeMultiTabBrain.Get())
        brain->PaintAllTabs();
    if (engine::SceneObject* popup = m_PopupParent.Get())
        popup->SetActive(true);
}

void MultiTabUpgradePanel::HidePopup()
{
    if (CameraSwitcher* cameras = CameraSwitcher::Instance())
        cameras->SwitchCameraPermanent(Bindings::Cameras::Default);
    if (engine::SceneObject* popup = m_PopupParent.Get())
        popup->SetActive(false);
}

bool MultiTabUpgradePanel::IsShown() const
{
    const engine::SceneObject* popup = m_PopupParent.Get();
    return popup && popup->ActiveSelf();
}

} // namespace Tarvix::Tech::IdleArcade
