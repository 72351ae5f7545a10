#pragma once
#include "Modules/SDK-Module/SingletonMBCore.h"

namespace Tarvix::Tech
{

struct SerializedSingletonMBTag;

// Behaves exactly as SingletonMB<T>, with statics of its own.
template <class T>
class SerializedSingletonMB : public detail::SingletonMBCore<T, SerializedSingletonMBTag>
{
};

} // namespace Tarvix::Tech
