#pragma once
// The forward-stack mode played by a careless person: drags of any length and speed either way,
// anywhere on the screen (over the HUD too), taps on whatever buttons of the level's screens show
// and anywhere else, and pauses, now and then long ones. It never looks at the game's states, so
// whatever it does a player can do; a level played this way must still end. It stays in its mode:
// the buttons that lead to another mode or to the shop are left alone.
#include "game/sim/MonkeyHand.h"

#include <cstdint>

namespace engine
{
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

class StackMonkey
{
public:
    StackMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed);

    // Call once per frame: when the last gesture is done and the pause after it is over, starts
    // the next one.
    void Act();
    int Gestures() const { return m_Hand.Gestures(); }

private:
    void Drag();

    MonkeyHand m_Hand;
};

} // namespace game
