/*
 * Supplies the body that the pure virtual destructor still needs, because derived destructors call
 * it.
 */
#include "Modules/UI-Module/IUIObject.h"

namespace Tarvix::Tech
{

IUIObject::~IUIObject() = default;

} // namespace Tarvix::Tech
