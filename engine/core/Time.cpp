#include "engine/core/Time.h"

#include "engine/core/Assert.h"

namespace engine
{
namespace
{
TimeState g_Detached; // read before any world exists, or after the last one went
}

TimeState* Time::s_State = &g_Detached;

void Time::Follow(TimeState* state)
{
    s_State = state ? state : &g_Detached;
}

void Time::SetTimeScale(float scale)
{
    State().timeScale = scale < 0.0f ? 0.0f : scale;
}

void Time::SetFixedDeltaTime(float step)
{
    TARVIX_ASSERT(step > 0.0f, "the fixed step must be positive");
    if (step > 0.0f)
        State().fixedDeltaTime = step;
}

} // namespace engine
