#pragma once
// The persistent controller of the forward-stack levels. It keeps its own level record, under its
// own key, so progress here never moves another mode's; it becomes the current controller each
// time one of its scenes loads.
#include "flow/LevelRecordController.h"
#include "game/forwardstack/StackLevelConfig.h"

#include <string>

namespace game
{

class StackController : public Tarvix::Tech::LevelRecordController<StackController, StackLevelConfig>
{
public:
    static inline const std::string PAYLOAD_KEY = "FORWARD_STACK_CONTROLLER_PAYLOAD_KEY";
    static constexpr const char* LEVEL_TEXT = "Stack";
};

} // namespace game
