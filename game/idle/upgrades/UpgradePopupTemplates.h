#pragma once
// The look of the shop floor's tabbed upgrade popup: its frame, and the templates its brain clones
// for each tab button, tab panel and item (laid out by how many siblings are already there).
#include "flow/GameConfig.h"

namespace engine
{
class Button;
class SceneObject;
class World;
} // namespace engine

namespace game
{

inline constexpr const char* UPGRADE_POPUP_NAME = "IdleUpgradePopup";
inline constexpr const char* UPGRADE_CLOSE_BUTTON = "IdleUpgradeClose";

struct UpgradePopupFrame
{
    engine::SceneObject* popup = nullptr;      // shown and hidden as a whole
    engine::SceneObject* tabButtons = nullptr; // the row of tab buttons
    engine::SceneObject* tabPanels = nullptr;  // where every tab's panel goes
    engine::Button* close = nullptr;
};

// The popup, hidden, on a canvas of its own above the joystick's.
UpgradePopupFrame BuildUpgradePopupFrame(engine::World& world);

Tarvix::Tech::ObjectTemplate UpgradeTabButtonTemplate(engine::World& world);
Tarvix::Tech::ObjectTemplate UpgradeTabPanelTemplate(engine::World& world);
Tarvix::Tech::ObjectTemplate UpgradeTabItemTemplate(engine::World& world);

} // namespace game
