#pragma once
// Goods and bills go back to the global pool of their kind when a customer is done with them.
namespace Tarvix::Tech::IdleArcade
{
class IACustomer;
class Item;
} // namespace Tarvix::Tech::IdleArcade

namespace game
{

// To the pool named after the item's kind ("Pistol", "MoneyBill", ...).
void ReturnToPool(Tarvix::Tech::IdleArcade::Item& item);
// Every good in the customer's bag back to its pool; the cart is empty afterwards.
void EmptyCart(Tarvix::Tech::IdleArcade::IACustomer& customer);

} // namespace game
