#pragma once
// The runner mode played by a careless person: taps on whatever buttons show (the mode strip
// aside: leaving the mode is not ending its level) and anywhere else, holds of any length at any
// place, over the buttons too, and now and then nothing at all for a while. It never reads the
// game's states, so whatever it does a player can do; a level played this way must still end.
#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <vector>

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
    int Gestures() const { return m_Gestures; }

private:
    std::vector<glm::vec2> ButtonPoints() const;
    bool OnModeButton(glm::vec2 point) const;
    // Anywhere on the screen but on the mode strip.
    glm::vec2 AnyPoint();
    int Frames(int low, int high);
    long Now() const;

    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    std::mt19937 m_Random;
    long m_BusyUntil = 0;
    int m_Gestures = 0;
};

} // namespace game
