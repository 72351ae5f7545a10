#pragma once
// A customer who has paid walks to its exit, and there goes back to the pool with its goods.
#include "game/idle/customers/CustomerState.h"

namespace game
{

class CustomerLeaving : public CustomerState
{
public:
    static constexpr float EXIT_REACH = 1.2f; // units from the exit that count as gone

    void OnStateEnter() override;
    void OnUpdate() override;
};

} // namespace game
