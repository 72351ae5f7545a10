#pragma once
// How the shop floor's players get from one world to the next through its screens: NEXT WORLD on
// the completed world's panel (only a player who means to move on presses it), then LET'S GO on the
// new world's greeting and TAP TO START; and KEEP PLAYING when the last world is complete. Each
// after a person's reaction time.
#include <string>

namespace engine
{
class ScriptedFingers;
class ShownButtons;
class World;
} // namespace engine

namespace game
{

class IdleWorldTaps
{
public:
    static constexpr int REACTION_FRAMES = 30;

    IdleWorldTaps(engine::World& world, engine::ScriptedFingers& fingers, bool movesOn)
        : m_World(world), m_Fingers(fingers), m_MovesOn(movesOn)
    {
    }

    // True when a screen button was tapped or is about to be: the steering waits meanwhile.
    bool Act();
    int WorldsEntered() const { return m_WorldsEntered; }

private:
    bool TapIfShown(const engine::ShownButtons& shown, const std::string& name);

    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    bool m_MovesOn;
    int m_Seen = 0; // frames a button has been in view
    int m_WorldsEntered = 0;
};

} // namespace game
