#pragma once
// Careless and idle players of the shop floor, through scripted fingers. The monkey pushes the
// stick any way for a moment, lets go, pushes again, and now and then taps anywhere below the HUD
// (an upgrade popup's buttons among them): wherever it ends up, the shop must go on working. The
// idler paces up and down in the open middle of the floor and touches nothing: it proves the shop
// earns nothing for nobody's work.
#include "game/idle/sim/IdleShopView.h"
#include "game/idle/sim/JoystickFinger.h"

#include <random>

namespace game
{

class IdleMonkey
{
public:
    IdleMonkey(engine::ScriptedFingers& fingers, float stickRadius, std::uint32_t seed)
        : m_Stick(fingers, stickRadius), m_Random(seed)
    {
    }
    void Act(double now);

private:
    JoystickFinger m_Stick;
    std::mt19937 m_Random;
    double m_Until = 0.0;
    glm::vec2 m_Push{0.0f};
    bool m_Lifted = false;
};

class IdleIdler
{
public:
    IdleIdler(engine::World& world, engine::ScriptedFingers& fingers, float stickRadius)
        : m_View(world), m_Stick(fingers, stickRadius)
    {
    }
    void Act();

private:
    IdleShopView m_View;
    JoystickFinger m_Stick;
    bool m_GoingUp = true;
};

} // namespace game
