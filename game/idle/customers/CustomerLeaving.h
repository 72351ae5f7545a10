#pragma once
// A customer who has paid walks to its exit, and there goes back to the pool with its goods.
#include "game/idle/customers/CustomerState.h"

namespace game
{

class CustomerLeaving : public CustomerState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;
};

} // namespace game
