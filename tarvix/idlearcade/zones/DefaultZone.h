#pragma once
// A zone with no behaviour of its own: bought, then simply there.
#include "idlearcade/zones/IZone.h"

namespace Tarvix::Tech
{

class DefaultZone : public IZone
{
public:
    void OnInteractionEnter(IZoneVisitor&, const std::string&) override {}
    void OnInteractionExit(IZoneVisitor&, const std::string&) override {}
};

} // namespace Tarvix::Tech
