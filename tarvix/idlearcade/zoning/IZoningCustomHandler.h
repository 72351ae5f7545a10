#pragma once
// An extra effect of the zoning bar, told the level shown and its marker each time the bar shows.
#include "engine/core/Component.h"

namespace Tarvix::Tech
{
class IZoningElement;

class IZoningCustomHandler : public engine::Component
{
public:
    virtual void Init(int currentLevelNumber, IZoningElement* nextZoningElement) = 0;
};

} // namespace Tarvix::Tech
