#pragma once

namespace Tarvix::Tech
{

// A scene-level service on the per-scene host; woken once when the host is created.
class IManager
{
public:
    virtual ~IManager() = default;
    virtual void OnAwake() = 0;
};

} // namespace Tarvix::Tech
