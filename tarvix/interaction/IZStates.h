#pragma once
// The four kinds of an interaction zone's state. Each brain derives its own class from each
// (OverlapBasedIZBStates.h, RaycastBasedIZBStates.h); the zone recognises its states by these bases.
#include "states/IState.h"

namespace Tarvix::Tech::IS
{

class IZIdle : public IState
{
};
class IZInteractionBegin : public IState
{
};
class IZInteractionInProgress : public IState
{
};
class IZInteractionEnd : public IState
{
};

} // namespace Tarvix::Tech::IS
