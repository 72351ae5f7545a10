#pragma once

namespace Tarvix::Tech
{

// A global service on the persistent host; initialised once, in the host's list order.
class ITarvixManager
{
public:
    virtual ~ITarvixManager() = default;
    virtual void Init() = 0;
};

} // namespace Tarvix::Tech
