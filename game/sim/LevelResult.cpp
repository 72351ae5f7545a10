#include "game/sim/LevelResult.h"

#include <nlohmann/json.hpp>

namespace game
{

std::string OutcomeLine(const LevelResult& result)
{
    nlohmann::ordered_json line;
    line["level"] = result.level;
    line["outcome"] = result.stuck ? "stuck" : result.won ? "won" : "lost";
    if (result.stuck)
    {
        line["seed"] = result.seed.value_or(0);
        line["state"] = result.stuckIn;
    }
    line["frames"] = result.frames;
    line["coins"] = result.coins;
    line["reward"] = result.reward;
    line["multiplier"] = result.multiplier;
    line["enemies"] = result.enemies;
    line["killed"] = result.killed;
    line["areas"] = result.areas;
    line["events"] = result.events;
    if (result.balance)
    {
        line["balance"] = *result.balance;
        line["upgrades"] = result.upgrades;
        line["rank"] = result.rank;
    }
    return line.dump();
}

} // namespace game
