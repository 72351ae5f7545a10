#pragma once
// A marker of the zoning bar: one level of the band, in one of three looks.
#include "engine/core/Component.h"

namespace Tarvix::Tech
{

class IZoningElement : public engine::Component
{
public:
    virtual void Init(int levelNumber) = 0;
    virtual void Inactive() = 0;  // a level still ahead
    virtual void Highlight() = 0; // the current level
    virtual void Active() = 0;    // a level done
};

} // namespace Tarvix::Tech
