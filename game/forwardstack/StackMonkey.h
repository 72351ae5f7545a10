#pragma once
// The forward-stack mode played by a careless person: drags of any length and speed either way,
// anywhere on the screen (over the HUD too), taps on whatever buttons of the level's screens show
// and anywhere else, and pauses, now and then long ones. It never looks at the game's states, so
// whatever it does a player can do; a level played this way must still end. It stays in its mode:
// the buttons that lead to another mode or to the shop are left alone.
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

class StackMonkey
{
public:
    StackMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed);

    // Call once per frame: when the last gesture is done and the pause after it is over, starts
    // the next one.
    void Act();
    int Gestures() const { return m_Gestures; }

private:
    std::vector<glm::vec2> ButtonPoints() const;
    void Drag();
    glm::vec2 AnyPoint();
    float Uniform(float low, float high);
    int Frames(int low, int high);
    bool Chance(float share);
    long Now() const;

    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    std::mt19937 m_Random;
    long m_BusyUntil = 0;
    int m_Gestures = 0;
};

} // namespace game
