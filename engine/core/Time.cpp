#include "engine/core/Time.h"

#include "engine/core/World.h"

#include <cassert>

namespace engine
{

TimeState& Time::State()
{
    static TimeState detached; // read before any world exists
    World* w = World::Current();
    return w ? w->GetTime() : detached;
}

double Time::Now()
{
    return State().time;
}
double Time::UnscaledNow()
{
    return State().unscaledTime;
}
float Time::DeltaTime()
{
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return State().unscaledDeltaTime;
}
float Time::TimeScale()
{
    return State().timeScale;
}
void Time::SetTimeScale(float scale)
{
    State().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::FixedDeltaTime()
{
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step)
{
    assert(step > 0.0f && "the fixed step must be positive");
    if (step > 0.0f)
        State().fixedDeltaTime = step;
}
double Time::FixedTime()
{
    return State().fixedTime;
}
long Time::FrameCount()
{
    return State().frameCount;
}

} // namespace engine
