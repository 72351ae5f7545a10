#pragma once
// The shop's customer classes and the customers' shopping states, by name (again does nothing).
// Must run before the first customer is made: its state table is built from what is registered.

namespace game
{

void RegisterShopCustomerTypes();

} // namespace game
