#pragma once
// Two small upgrade stations on the shop floor, each a pad that opens a one-list popup while the
// player stands on it (a popup closed with X stays shut until the player has left and come back):
//   the till's, beside the desk: the camera closes in on the till and, a second later, FAST TILL
//     is offered (an UpgradePanelManager with its zoom view);
//   the door's, inside the customers' door: GREETER (a SingleTabUpgradePanel that the upgrade
//     manager opens by its panel type).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/idle/upgrades/PadPopupGate.h"

#include <functional>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace Tarvix::Tech
{
class UpgradeManager;
}

namespace game
{

class IdleShop;
class PlayerPad;

inline constexpr const char* TILL_STATION_NAME = "TillUpgradeStation";
inline constexpr const char* DOOR_STATION_NAME = "DoorUpgradeStation";
inline constexpr const char* TILL_POPUP_CLOSE = "IdleTillUpgradeClose";
inline constexpr const char* DOOR_POPUP_CLOSE = "IdleDoorUpgradeClose";

class UpgradeStation : public engine::Component
{
public:
    engine::Weak<PlayerPad> m_Pad;
    std::function<void()> m_Show;
    std::function<void()> m_Hide;
    std::function<bool()> m_IsShown;
    std::function<void()> m_Recheck; // the coin buttons, again: coins came or went while open

    void Update() override;
    bool IsPopupShown() const { return m_IsShown && m_IsShown(); }

private:
    PadPopupGate m_Gate;
    int m_SeenCoins = -1;
};

// The door's popup, registered with the scene's upgrade manager before it starts.
void BuildDoorUpgradePopup(engine::World& world, Tarvix::Tech::UpgradeManager& upgrades);
// Both stations' pads under the shop floor's root, and the till's popup.
void BuildUpgradeStations(engine::SceneObject& root, IdleShop& shop);

} // namespace game
