#pragma once
// One tab of the tabbed upgrade panel: its button, icon and title, and the panel it opens.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

namespace Tarvix::Tech::IdleArcade
{

class TabPanelUI;
class UpgradeMultiTabBrain;

class TabButtonUI : public engine::Component
{
public:
    engine::Weak<IdleArcade::UpgradeMultiTabBrain> UpgradeMultiTabBrain;
    engine::Weak<TabPanelUI> TabPanel;
    engine::Weak<engine::Image> TabIconImage;
    engine::Weak<engine::Text> TabTitle;
    engine::Weak<engine::Button> m_Button; // set by the template

    // Listens to the button; once.
    void Bind();
    void _HandleBtnClick();

private:
    bool m_Bound = false;
};

} // namespace Tarvix::Tech::IdleArcade
