#pragma once
// A customer walks to an open shelf and takes goods from it, one every m_TakeInterval, into its
// bag until it holds the floor's m_ItemsPerCustomer; an empty shelf keeps it waiting for the
// player to fill it. Then it queues at the till.
#include "game/idle/customers/CustomerState.h"

namespace game
{

class CustomerShopping : public CustomerState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    void TakeFromShelf();

    int m_Shelf = -1;
    double m_LastTake = 0.0;
};

} // namespace game
