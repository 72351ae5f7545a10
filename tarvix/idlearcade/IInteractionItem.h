#pragma once
// Something the player deals with inside an interaction area (an enemy, an onboarding hint).
// A plain interface: implementers are components as well, which lets the area notice when one is
// destroyed.

namespace Tarvix::Tech
{

class InteractionArea;

class IInteractionItem
{
public:
    virtual ~IInteractionItem() = default;
    virtual void OnPlayerMoveStarted() = 0;
    virtual void OnAreaActivated(InteractionArea& registeredArea) = 0;
    virtual void OnPlayerMoveComplete() = 0;
};

} // namespace Tarvix::Tech
