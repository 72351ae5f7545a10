#pragma once
// The hyper-casual game controller: keeps the level number in the store and reports level start,
// success and failure. Winning stores and reports the next level's number.
#include "flow/HCLevelConfig.h"
#include "flow/LevelRecordController.h"

#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class Spline;
}

namespace Tarvix::Tech
{

class HCController : public LevelRecordController<HCController, HCLevelConfig>
{
public:
    static inline const std::string PAYLOAD_KEY = "DEFAULT_HC_CONTROLLER_PAYLOAD_KEY";
    static constexpr const char* LEVEL_TEXT = "Level";

    // Editor-set: the spline the runner follows.
    engine::Weak<engine::Spline> LevelSpline;

    // Puts the player on `number` and stores it at once, so the next load plays it (a tester's jump).
    void StoreCurrentLevelNumber(int number);
};

} // namespace Tarvix::Tech
