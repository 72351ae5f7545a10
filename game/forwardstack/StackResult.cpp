#include "game/forwardstack/StackResult.h"

#include <nlohmann/json.hpp>

namespace game
{

std::string StackOutcomeLine(const StackResult& result)
{
    const LevelResult& level = result.level;
    nlohmann::ordered_json line;
    line["level"] = level.level;
    line["outcome"] = level.stuck ? "stuck" : level.won ? "won" : "lost";
    if (level.stuck)
    {
        line["seed"] = level.seed.value_or(0);
        line["state"] = level.stuckIn;
    }
    line["frames"] = level.frames;
    line["coins"] = level.coins;
    line["reward"] = level.reward;
    line["multiplier"] = level.multiplier;
    line["collected"] = result.collected;
    line["lost"] = result.lost;
    line["destroyed"] = result.destroyed;
    line["carried"] = result.carried;
    line["cause"] = result.cause;
    line["events"] = level.events;
    return line.dump();
}

} // namespace game
