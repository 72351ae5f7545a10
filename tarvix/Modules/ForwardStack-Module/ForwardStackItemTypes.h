#pragma once
// The kinds of object a forward-stack level places besides obstacles.
namespace Tarvix::Tech
{

enum class ForwardStackItemTypes
{
    NODE = 0,
    GATE_1 = 1,
    GATE_2 = 2,
};

} // namespace Tarvix::Tech
