#pragma once
// The panel of one tab: its items, and for a tab with levels the tab's bar and the "LVL n" labels
// of the panel level it is at and the next one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace engine
{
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

class TabPanelUI : public engine::Component
{
public:
    // ---- set by the template ----
    engine::Weak<TarvixProgressBar> m_ProgressBar;
    engine::Weak<engine::Text> m_MinLevelTM;
    engine::Weak<engine::Text> m_MaxLevelTM;
    engine::Weak<engine::SceneObject> m_ItemContentParent;

    engine::SceneObject* ItemContentTransform() const { return m_ItemContentParent.Get(); }
    bool AreLevelsEnabled() const { return m_AreLevelsEnabled; }

    void Init(UpgradeMultiTabBrain& brain, TabButtonUI& tab);
    // Animates the tab's bar, then runs `callback` (if any).
    void PanelProgressTo(float progress, std::function<void()> callback = {});
    void SetPanelProgressTo(float progress);
    void SetLevels();

private:
    bool m_AreLevelsEnabled = false;
    engine::Weak<UpgradeMultiTabBrain> m_Brain;
    engine::Weak<TabButtonUI> m_Tab;
};

} // namespace Tarvix::Tech::IdleArcade
