#pragma once
// The pop-up that greets a world reached for the first time ("WORLD 2"), with LET'S GO to close it;
// its NewWorldPopup keeps the highest world greeted in the store, so it shows once per world.
namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech::IdleArcade
{
class NewWorldPopup;
}

namespace game
{

inline constexpr const char* IDLE_NEW_WORLD_BUTTON = "NewWorldGo";

// Built with the world, so it sees the world number the controller has just loaded.
Tarvix::Tech::IdleArcade::NewWorldPopup* BuildNewWorldPanel(engine::SceneObject& parent);

} // namespace game
