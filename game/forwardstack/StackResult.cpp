/*
 * Reports a stack level as one line of JSON. The counts are read from the StackRun found in the
 * world, put beside the level loop's own result, and passed to OutcomeJson under their names.
 */
#include "game/forwardstack/StackResult.h"

#include "engine/core/World.h"
#include "game/forwardstack/StackRun.h"
#include "game/sim/OutcomeJson.h"

#include <utility>

namespace game
{

std::string StackOutcomeLine(const StackResult& result)
{
    // An ordered_json keeps these keys in the order written, where plain nlohmann::json would sort
    // them by name.
    return OutcomeJson(result.level, nlohmann::ordered_json{{"collected", result.collected},
                                                            {"lost", result.lost},
                                                            {"destroyed", result.destroyed},
                                                            {"carried", result.carried},
                                                            {"cause", result.cause}})
        .dump();
}

StackResult CountedStackResult(const engine::World& world, LevelResult level)
{
    StackResult result;
    // With no StackRun in the world the counts stay 0 and the cause empty, and the level's own
    // result is still reported.
    if (const StackRun* run = world.FindObjectOfType<StackRun>())
    {
        result.collected = run->Collected();
        result.lost = run->Lost();
        result.destroyed = run->Destroyed();
        result.carried = run->Carried();
        result.cause = run->LossCause();
    }
    result.level = std::move(level);
    return result;
}

std::string StackLevelLine(const engine::World& world, const LevelResult& level)
{
    return StackOutcomeLine(CountedStackResult(world, level));
}

} // namespace game
