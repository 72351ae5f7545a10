#pragma once
// A plain UI element with no behaviour of its own: it only carries its screen list.
#include "Modules/UI-Module/IUIObject.h"

namespace Tarvix::Tech
{

class SimpleUI : public IUIObject
{
public:
    ~SimpleUI() override = default;
};

} // namespace Tarvix::Tech
