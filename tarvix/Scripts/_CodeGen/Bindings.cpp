#include "Scripts/_CodeGen/Bindings.h"

// The enumerations are header-only; this unit checks their counts at compile time.
namespace Tarvix::Tech
{
static_assert(BindingCount<Bindings::Events>() == 9);
static_assert(BindingCount<Bindings::Layers>() == 19);
} // namespace Tarvix::Tech
