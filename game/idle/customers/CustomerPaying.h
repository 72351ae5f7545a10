#pragma once
// A customer at the front of the queue while the till is manned: when the till is ready to serve,
// it hands over a money bill (onto the till's pile) and leaves for its exit.
#include "game/idle/customers/CustomerState.h"

namespace game
{

class CustomerPaying : public CustomerState
{
public:
    void OnUpdate() override;

private:
    void Pay();
};

} // namespace game
