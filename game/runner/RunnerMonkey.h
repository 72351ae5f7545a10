#pragma once
// The runner mode played by a careless person: taps on whatever buttons show (the mode strip
// aside: leaving the mode is not ending its level) and anywhere else, holds of any length at any
// place, over the buttons too, and now and then nothing at all for a while. It never reads the
// game's states, so whatever it does a player can do; a level played this way must still end.
#include "game/sim/MonkeyHand.h"

#include <cstdint>

namespace engine
{
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

class RunnerMonkey
{
public:
    RunnerMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed);

    // Call once per frame: when the last gesture is done and the pause after it is over, starts
    // the next one.
    void Act();
    int Gestures() const { return m_Hand.Gestures(); }

private:
    MonkeyHand m_Hand;
};

} // namespace game
