#pragma once
// What every careless bot shares: the scripted fingers, the random source all its choices are drawn
// from, the frame clock, a person's pause between gestures and the ways out of screens it wanders
// into. Each monkey draws from it in its own order, so a seed plays as it always has.
#include <glm/glm.hpp>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace engine
{
class Button;
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

class MonkeyHand
{
public:
    MonkeyHand(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed);

    engine::World& World() const { return m_World; }
    engine::ScriptedFingers& Fingers() const { return m_Fingers; }
    std::mt19937& Random() { return m_Random; }
    long Now() const;

    // Whether the last gesture is done and the pause after it is over.
    bool Ready() const;
    // Counts a new gesture and rests for a person's pause before the next.
    void StartGesture();
    int Gestures() const { return m_Gestures; }
    void RestUntil(long frame) { m_BusyUntil = frame; }
    long RestingUntil() const { return m_BusyUntil; }
    // Taps the first of `waysOut` shown and rests a moment: a screen a careless player wanders into
    // and a person leaves again. False when none shows.
    bool TapWayOut(std::initializer_list<const char*> waysOut);

    // The centres of the buttons shown, but those `leadsAway` picks out.
    std::vector<glm::vec2> ButtonPoints(bool (*leadsAway)(const engine::Button&)) const;

    float Uniform(float low, float high);
    int Frames(int low, int high);
    bool Chance(float share);
    // Anywhere on the screen, x drawn before y.
    glm::vec2 AnyPoint();
    // Anywhere but on a mode button (which would leave the mode), drawn again until clear.
    glm::vec2 AnyPointOffTheModeStrip();

private:
    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    std::mt19937 m_Random;
    long m_BusyUntil = 0; // the frame the next gesture may start in
    int m_Gestures = 0;
};

} // namespace game
