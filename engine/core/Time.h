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

// Static view of the current world's clock, for game code that reads time anywhere. Reads are
// inline: game code reads the clock in nearly every Update.
class Time
{
public:
    static double Now() { return s_State->time; }                 // scaled seconds since start
    static double UnscaledNow() { return s_State->unscaledTime; } // real seconds since start
    // Inside FixedUpdate this is the fixed step.
    static float DeltaTime() { return s_State->inFixedStep ? s_State->fixedDeltaTime : s_State->deltaTime; }
    static float UnscaledDeltaTime() { return s_State->unscaledDeltaTime; }
    static float TimeScale() { return s_State->timeScale; }
    static void SetTimeScale(float scale); // negative values are clamped to 0
    static float FixedDeltaTime() { return s_State->fixedDeltaTime; }
    static void SetFixedDeltaTime(float step); // must be > 0
    static double FixedTime() { return s_State->fixedTime; }
    static long FrameCount() { return s_State->frameCount; }

    static TimeState& State() { return *s_State; } // the current world's clock
    // The reads follow `state`, or a detached clock when null; the world calls this whenever it
    // becomes the current one.
    static void Follow(TimeState* state);

private:
    static TimeState* s_State;
};

} // namespace engine
