#pragma once
#include "Modules/SDK-Module/SingletonMBCore.h"

namespace Tarvix::Tech
{

struct SingletonMBTag;

// A scene singleton: Instance() finds the one active T in the open scenes, or null.
template <class T>
class SingletonMB : public detail::SingletonMBCore<T, SingletonMBTag>
{
};

} // namespace Tarvix::Tech
