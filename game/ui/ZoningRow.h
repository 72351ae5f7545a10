#pragma once
// The start screen's level band: a row of markers for the levels of the current band (done, the
// current one pulsing, ahead) with a fill line up to the current one and an icon at each end. The
// host's zoning bar manager builds the markers once; the handler renumbers them each time the start
// screen shows, for whichever mode's level is current.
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

void AddZoningRow(engine::World& world, Tarvix::Tech::TarvixSDK& host, engine::SceneObject& startPanel);

} // namespace game
