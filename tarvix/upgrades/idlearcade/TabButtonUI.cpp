/*
 * Passes a tab's click, with the tab itself, to the brain that switches tabs.
 */
#include "upgrades/idlearcade/TabButtonUI.h"

#include "engine/ui/Button.h"
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

namespace Tarvix::Tech::IdleArcade
{

void TabButtonUI::Bind()
{
    engine::Button* button = m_Button.Get();
    // The flag is set only once a button exists, so an early Bind can be repeated.
    if (m_Bound || !button)
        return;
    m_Bound = true;
    button->OnClick.Add([this] { _HandleBtnClick(); });
}

void TabButtonUI::_HandleBtnClick()
{
    if (IdleArcade::UpgradeMultiTabBrain* brain = UpgradeMultiTabBrain.Get())
        brain->ChangeTab(*this);
}

} // namespace Tarvix::Tech::IdleArcade
