/*
 * Holds the current network pointer in a function-local static, which the getter and setter both
 * reach by reference.
 */
#include "engine/ads/AdNetwork.h"

namespace engine
{

namespace
{
IAdNetwork*& Slot()
{
    static IAdNetwork* current = nullptr;
    return current;
}
} // namespace

IAdNetwork* IAdNetwork::Current()
{
    return Slot();
}

void IAdNetwork::SetCurrent(IAdNetwork* network)
{
    Slot() = network;
}

} // namespace engine
