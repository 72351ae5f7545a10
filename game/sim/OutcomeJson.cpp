/*
 * Builds a level's JSON object in printing order: ordered_json keeps keys as inserted, so moving
 * an assignment moves the field in the output.
 */
#include "game/sim/OutcomeJson.h"

namespace game
{

nlohmann::ordered_json OutcomeJson(const LevelResult& result, const nlohmann::ordered_json& modeFields)
{
    nlohmann::ordered_json line;
    line["level"] = result.level;
    // `stuck` is tested first and hides `won`.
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
    // A mode field with the key of an earlier one replaces its value in place instead of adding a
    // second.
    for (const auto& field : modeFields.items())
        line[field.key()] = field.value();
    line["events"] = result.events;
    return line;
}

} // namespace game
