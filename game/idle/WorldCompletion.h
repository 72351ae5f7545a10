#pragma once
// The end of a world: once every zone (and, in a tiled world, every tile and zone item) is open, a
// panel says so and its NEXT WORLD button has the controller load the next world (also when the
// game opens on a completed world). In the last world the panel comes once, as the last thing is
// bought, with KEEP PLAYING: the shop goes on running.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine
{
class Button;
class SceneObject;
class World;
} // namespace engine

namespace Tarvix::Tech
{
class ZoneManager;
namespace IdleArcade
{
class MapManager;
}
} // namespace Tarvix::Tech

namespace game
{

inline constexpr const char* IDLE_NEXT_WORLD_BUTTON = "NextWorld";
inline constexpr const char* IDLE_KEEP_PLAYING_BUTTON = "KeepPlaying";

class WorldCompletion : public engine::Component
{
public:
    void Update() override;
    void OnDestroy() override;

    // Whether everything the open world sells is bought (false before anything is built).
    static bool IsWorldComplete(engine::World& world);

    engine::Weak<engine::SceneObject> m_Panel; // shown once the world is complete
    engine::Weak<engine::Button> m_NextButton;
    engine::Weak<engine::Button> m_KeepPlayingButton;

private:
    // IsWorldComplete through the managers found once per level build, not a walk of the world a frame.
    bool IsBuiltWorldComplete();
    void FindManagers();
    void Show(bool nextWorld);

    engine::Weak<Tarvix::Tech::ZoneManager> m_Zones;
    std::vector<engine::Weak<Tarvix::Tech::IdleArcade::MapManager>> m_Maps;
    bool m_Shown = false;
    bool m_NothingToShow = false; // the last world, complete at load: no panel can come
    bool m_Checked = false;
    bool m_CompleteAtLoad = false;
    int m_NextToken = 0;
    int m_KeepToken = 0;
};

// The panel (hidden) and its watcher under `parent`.
WorldCompletion* BuildWorldCompletion(engine::SceneObject& parent);

} // namespace game
