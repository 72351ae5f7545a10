#pragma once
// A customer with its goods joins the till's queue, walks to its place and moves up as the queue
// does; at the front, once the till is served, it pays.
#include "game/idle/customers/CustomerState.h"

namespace game
{

class CustomerQueuing : public CustomerState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    int m_Place = -1;
};

} // namespace game
