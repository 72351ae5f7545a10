#pragma once
// An obstacle with only the base reaction.
#include "Modules/ForwardStack-Module/IObstacle.h"

namespace Tarvix::Tech
{

class DefaultObstacle : public IObstacle
{
};

} // namespace Tarvix::Tech
