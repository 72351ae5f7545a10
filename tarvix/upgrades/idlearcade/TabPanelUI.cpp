/*
 * Drives one tab's bar and level labels from state the brain keeps. Init stores weak handles to
 * the brain and the tab, so it must run before SetLevels, which looks the tab's config up again
 * through them and does nothing if either is gone.
 */
#include "upgrades/idlearcade/TabPanelUI.h"

#include "Modules/UI-Module/TarvixProgressBar.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "upgrades/idlearcade/TabButtonUI.h"
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

#include <string>

namespace Tarvix::Tech::IdleArcade
{

void TabPanelUI::Init(UpgradeMultiTabBrain& brain, TabButtonUI& tab)
{
    m_Brain = engine::WeakOf(&brain);
    m_Tab = engine::WeakOf(&tab);
    const UpgradeMultiTabBrain::TabConfig* config = brain.TabConfigFor(tab);
    m_AreLevelsEnabled = config && config->SupportLevels;
    if (TarvixProgressBar* bar = m_ProgressBar.Get(); bar && !m_AreLevelsEnabled)
        bar->GetSceneObject().SetActive(false);
}

void TabPanelUI::PanelProgressTo(float progress, std::function<void()> callback)
{
    // Without a bar the callback still runs, at once, since the brain uses it to start the next
    // panel level.
    if (TarvixProgressBar* bar = m_ProgressBar.Get())
        bar->ProgressTo(progress, std::move(callback));
    else if (callback)
        callback();
}

void TabPanelUI::SetPanelProgressTo(float progress)
{
    if (TarvixProgressBar* bar = m_ProgressBar.Get())
        bar->SetProgressTo(progress);
}

void TabPanelUI::SetLevels()
{
    UpgradeMultiTabBrain* brain = m_Brain.Get();
    TabButtonUI* tab = m_Tab.Get();
    const UpgradeMultiTabBrain::TabConfig* config = brain && tab ? brain->TabConfigFor(*tab) : nullptr;
    if (!config)
        return;
    // A MinPanelLevel of 2 gives "LVL 2" here and "LVL 3" below.
    if (engine::Text* min = m_MinLevelTM.Get())
        min->text = "LVL " + std::to_string(config->MinPanelLevel);
    if (engine::Text* max = m_MaxLevelTM.Get())
        max->text = "LVL " + std::to_string(config->MinPanelLevel + 1);
}

} // namespace Tarvix::Tech::IdleArcade
