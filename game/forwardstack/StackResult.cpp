#include "game/forwardstack/StackResult.h"

#include "game/sim/OutcomeJson.h"

namespace game
{

std::string StackOutcomeLine(const StackResult& result)
{
    return OutcomeJson(result.level, nlohmann::ordered_json{{"collected", result.collected},
                                                            {"lost", result.lost},
                                                            {"destroyed", result.destroyed},
                                                            {"carried", result.carried},
                                                            {"cause", result.cause}})
        .dump();
}

} // namespace game
