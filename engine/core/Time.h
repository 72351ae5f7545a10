#pragma once
// The engine clock. Scaled time stretches with the time scale (slow motion, pause); unscaled time
// is real time: the monotonic clock on the desktop, a virtual clock advanced by a fixed step headless.

namespace engine
{

struct TimeState
{
    double time = 0.0;         // scaled seconds since start
    double unscaledTime = 0.0; // real seconds since start
    double fixedTime = 0.0;    // scaled time of the last physics step
    float deltaTime = 0.0f;    // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f; // a long stall does not turn into a burst of physics steps
    long frameCount = 0;
    bool inFixedStep = false;
};

// Static view of the current world's clock, for game code that reads time anywhere.
class Time
{
public:
    static double Now();         // scaled seconds since start
    static double UnscaledNow(); // real seconds since start
    static float DeltaTime();    // inside FixedUpdate this is the fixed step
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale); // negative values are clamped to 0
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step); // must be > 0
    static double FixedTime();
    static long FrameCount();

    static TimeState& State(); // the current world's clock
};

} // namespace engine
