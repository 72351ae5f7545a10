#pragma once
// The shop floor's bot, through the joystick only. It works the loop a person learns: fill the
// stack at a supply point, empty it onto the shelves, stand at the till while customers pay, and
// when the coins cover the cheapest zone or tile group for sale, stand on its pad until it is
// bought (a tiled world's tile groups: IdleBotTiles.cpp). A task ends
// when it is done or when nothing has changed for a while (a full shelf, an empty queue). Now and
// then it visits the upgrade desk (IdleUpgradeStep.h).
#include "game/idle/sim/IdleShopView.h"
#include "game/idle/sim/IdleUpgradeStep.h"
#include "game/idle/sim/JoystickFinger.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

class IdleBot
{
public:
    IdleBot(engine::World& world, engine::ScriptedFingers& fingers, float stickRadius);

    // Looks at the floor and schedules the next frame's finger step. Call once per frame.
    void Act(double now);
    const char* TaskName() const;

private:
    enum class Task
    {
        None,
        Supply,
        Stock,
        Till,
        Pay,
        Tile, // on a tile group's pad
        Upgrade,
    };
    void Choose(double now);
    void Begin(Task task, glm::vec3 spot, double now);
    bool Done(double now) const;
    void Steer(double now);
    // The cheapest tile group the coins cover, when it costs less than `zonePrice`.
    bool ChooseTile(double now, int zonePrice);
    bool TileDone(double quiet) const;

    IdleShopView m_View;
    JoystickFinger m_Stick;
    IdleUpgradeStep m_Upgrades;
    Task m_Task = Task::None;
    glm::vec3 m_Spot{0.0f};
    std::string m_ZoneId;
    int m_TileGroup = -1;
    double m_TaskStart = 0.0;
    double m_ArrivedAt = -1.0;
    double m_LastChange = 0.0; // when the carried count, coins or zone last moved
    int m_SeenCarried = 0;
    int m_SeenCoins = 0;
    int m_NextShelf = 0;
    int m_ShelvesTried = 0;
    bool m_StockedSinceTill = false;
    // The path's next corner, re-planned every few frames.
    glm::vec3 m_Corner{0.0f};
    int m_PlanCountdown = 0;
};

} // namespace game
