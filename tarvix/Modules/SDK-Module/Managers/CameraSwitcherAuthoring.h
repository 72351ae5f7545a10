#pragma once
// The camera module's authoring action: put a CameraSwitcher into the open scene and gather the
// scene's virtual cameras under it.
namespace engine
{
class World;
}

namespace Tarvix::Tech
{

class CameraSwitcher;

// Refuses (with the error "We already have the SDK manager on the scene! -> " and the existing
// switcher's object name) when the open scenes hold a switcher. Otherwise creates an object named
// "CameraSwitcher" carrying one and moves every virtual camera of the active scene under it. Returns the new
// switcher, or null when refused.
CameraSwitcher* AddCameraSwitcherToScene(engine::World& world);

} // namespace Tarvix::Tech
