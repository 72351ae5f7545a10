#pragma once
// The upgrade row of the start screen: the UpgradeSystemManager on the persistent host, with its own
// canvas of buttons above the start button, fed from game/assets/upgrades/Upgrades.json.
namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace Tarvix::Tech
{
class TarvixSDK;
}

namespace game
{
// Object names of the row's buttons: "Upgrade0", "Upgrade1", ...
inline constexpr const char* UPGRADE_BUTTON_PREFIX = "Upgrade";

// Adds the manager to the host's list; a catalogue with a problem is refused whole (each problem
// logged) and the row is left out.
void AddUpgradeSystem(engine::World& world, Tarvix::Tech::TarvixSDK& host);
} // namespace game
