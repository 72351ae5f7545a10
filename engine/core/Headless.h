#pragma once
// The headless backend: runs frames at a fixed step on a virtual real-time clock, so a wait of
// "one second of real time" is exact and runs are deterministic.
#include <functional>

namespace engine
{

class World;

class HeadlessRunner
{
public:
    explicit HeadlessRunner(World& world, double frameStep = 1.0 / 60.0)
        : m_World(world), m_FrameStep(frameStep)
    {
    }

    // Runs `frames` frames, stopping early if the world quits. Returns the frames run.
    int Run(int frames);
    // Runs until `done` holds (checked after each frame) or `maxFrames` pass. True when `done` held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Runs frames covering `seconds` of real time.
    int RunSeconds(double seconds);

    double FrameStep() const { return m_FrameStep; }
    // Called before each frame, with the frame number about to run (fingers are fed here).
    void SetBeforeFrame(std::function<void(long)> fn) { m_BeforeFrame = std::move(fn); }

private:
    World& m_World;
    double m_FrameStep;
    std::function<void(long)> m_BeforeFrame;
};

} // namespace engine
