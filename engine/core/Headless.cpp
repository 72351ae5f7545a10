/*
 * All three ways of running go through Run, so the callback and the quit check apply to each frame
 * alike.
 */
#include "engine/core/Headless.h"

#include "engine/core/World.h"

#include <cmath>

namespace engine
{

int HeadlessRunner::Run(int frames)
{
    int ran = 0;
    for (; ran < frames && !m_World.IsQuitting(); ++ran)
    {
        if (m_BeforeFrame)
            m_BeforeFrame(m_World.GetTime().frameCount + 1);
        m_World.Frame(m_FrameStep);
    }
    return ran;
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames && !m_World.IsQuitting(); ++i)
    {
        Run(1);
        if (done())
            return true;
    }
    // Asked once more, so a condition that already holds counts even with maxFrames at 0.
    return done();
}

int HeadlessRunner::RunSeconds(double seconds)
{
    // Partial frames round up: at a step of 0.25, 0.6 seconds is 2.4 steps and runs 3. The small
    // subtraction keeps rounding error from adding a frame to a whole count.
    return Run(static_cast<int>(std::ceil(seconds / m_FrameStep - 1e-9)));
}

} // namespace engine
