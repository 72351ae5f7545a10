#pragma once
// Where the runner and the moving hazards will be over the next moments, for a player deciding
// whether to hold the screen: the runner runs on along its spline at its speed (or flies on, when
// in the air), and each hazard goes on along its path at full speed or, held back, at a fifth of it.
// It reads what a player sees: where things are and which way they move.
#include <optional>

namespace engine
{
class World;
}

namespace game
{

class HazardForecast
{
public:
    static constexpr float HORIZON = 2.4f; // seconds looked ahead
    static constexpr float STEP = 1.0f / 30.0f;

    // Holding the screen (`heldFirst`) or not until `switchAt` seconds from now, then the other.
    struct Plan
    {
        bool heldFirst = false;
        float switchAt = HORIZON; // at the horizon or later: no change
    };

    explicit HazardForecast(engine::World& world) : m_World(world) {}

    // The first moment within the horizon at which the runner would touch a hazard under `plan`;
    // none when it stays clear.
    std::optional<float> FirstHit(const Plan& plan) const;

private:
    engine::World& m_World;
};

} // namespace game
