#pragma once
// The end of a world: once every zone (and, in a tiled world, every tile and zone item) is open, a
// panel says so and its NEXT WORLD button has the controller load the next world. The last world
// has no panel: its shop simply keeps running.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Button;
class SceneObject;
class World;
} // namespace engine

namespace game
{

inline constexpr const char* IDLE_NEXT_WORLD_BUTTON = "NextWorld";

class WorldCompletion : public engine::Component
{
public:
    void Update() override;
    void OnDestroy() override;

    // Whether everything the open world sells is bought (false before anything is built).
    static bool IsWorldComplete(engine::World& world);

    engine::Weak<engine::SceneObject> m_Panel; // shown once the world is complete
    engine::Weak<engine::Button> m_NextButton;

private:
    void Show();

    bool m_Shown = false;
    int m_ClickToken = 0;
};

// The panel (hidden) and its watcher under `parent`.
WorldCompletion* BuildWorldCompletion(engine::SceneObject& parent);

} // namespace game
