#pragma once
// The customer components by name (again does nothing). The shopping states are the game's and
// register themselves for IACustomer.

namespace Tarvix::Tech::IdleArcade
{

void RegisterCustomerTypes();

} // namespace Tarvix::Tech::IdleArcade
