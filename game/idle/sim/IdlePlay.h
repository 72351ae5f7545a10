#pragma once
// The shop floor played headless by the minute, through the start button and the joystick only:
// the sim's loop, and what the end-to-end tests drive.
#include "engine/core/Result.h"
#include "game/idle/sim/IdleBot.h"
#include "game/idle/sim/IdleMonkey.h"
#include "game/idle/sim/IdleShopView.h"
#include "game/idle/sim/IdleWorldTaps.h"
#include "game/sim/SimOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class HeadlessRunner;
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

struct IdleMinute
{
    int minute = 0;
    int coins = 0;
    int zones = 0; // zones bought
    int customersServed = 0;
    int itemsStocked = 0;
    int bills = 0;
    int tiles = 0;    // a tiled world's open tiles
    int upgrades = 0; // upgrade levels bought
    int world = 0;    // the world played: zones, customers, items and bills count in it

    std::string Line() const; // the sim's JSON line
};

class IdlePlay
{
public:
    IdlePlay(engine::World& world, engine::HeadlessRunner& runner, BotGoal goal, std::uint32_t seed);
    ~IdlePlay();

    // Taps TAP TO START and waits for the shop floor; fails when no floor was built.
    engine::Status Start();
    // One game minute of the bot's play; then what the shop has done so far.
    IdleMinute PlayMinute();
    // The bot's play frame by frame until `done` holds (checked after each frame) or `maxFrames`
    // pass; true when it held.
    bool PlayUntil(const std::function<bool()>& done, int maxFrames);
    const IdleShopView& View() const { return m_View; }
    const IdleBot& Bot() const { return *m_Bot; }
    // Worlds the player moved on to through the completed world's NEXT WORLD.
    int WorldsEntered() const { return m_WorldTaps ? m_WorldTaps->WorldsEntered() : 0; }

private:
    IdleMinute Snapshot() const;
    void ActOnce();
    void MakePlayers();

    engine::World& m_World;
    engine::HeadlessRunner& m_Runner;
    BotGoal m_Goal;
    std::uint32_t m_Seed;
    std::unique_ptr<engine::ScriptedFingers> m_Fingers;
    IdleShopView m_View;
    std::unique_ptr<IdleBot> m_Bot;
    std::unique_ptr<IdleMonkey> m_Monkey;
    std::unique_ptr<IdleIdler> m_Idler;
    std::unique_ptr<IdleWorldTaps> m_WorldTaps;
    bool m_OnScreens = false; // the world taps have the fingers
    int m_Minute = 0;
};

} // namespace game
