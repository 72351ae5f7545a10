/*
 * Turns a level's result into its one-line JSON text: the shared builder lays out the common
 * fields around the enemy counts passed to it, and the shop's figures are appended last.
 */
#include "game/sim/LevelResult.h"

#include "game/sim/OutcomeJson.h"

namespace game
{

std::string OutcomeLine(const LevelResult& result)
{
    nlohmann::ordered_json line = OutcomeJson(result, nlohmann::ordered_json{{"enemies", result.enemies},
                                                                             {"killed", result.killed},
                                                                             {"areas", result.areas}});
    // A recorded balance switches the whole shop group on; without one, `upgrades` and `rank` are
    // left out even if set.
    if (result.balance)
    {
        line["balance"] = *result.balance;
        line["upgrades"] = result.upgrades;
        line["rank"] = result.rank;
    }
    return line.dump();
}

} // namespace game
