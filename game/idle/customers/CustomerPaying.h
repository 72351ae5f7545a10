#pragma once
// A customer at the front of the queue, while the till is served, pays after m_PayInterval: a
// money bill appears above it and flies onto the till's pile, and it leaves for its exit.
#include "game/idle/customers/CustomerState.h"

namespace game
{

class CustomerPaying : public CustomerState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    void Pay();

    double m_ServedSince = 0.0;
};

} // namespace game
