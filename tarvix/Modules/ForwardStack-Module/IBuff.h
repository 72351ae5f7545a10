#pragma once
// Something a carried node passes through (a gate): it hears of every carried node that enters
// its trigger.
#include "engine/core/Component.h"

namespace Tarvix::Tech
{

class INode;

class IBuff : public engine::Component
{
public:
    virtual void OnNodePass(INode& node) {}

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Tarvix::Tech
