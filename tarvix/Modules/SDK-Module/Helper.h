#pragma once
// Delayed and next-frame actions on the persistent host (they survive scene changes), and the
// two other wrap-around variants.
#include "engine/core/Routine.h"

#include <functional>

namespace Tarvix::Tech
{

class Helper
{
public:
    // Calls `action` after `time` seconds of scaled game time (slow motion and pause stretch it).
    static engine::RoutineHandle ExecuteAfter(float time, std::function<void()> action);
    static void ExecuteNextFrame(std::function<void()> action);
    // Stops a pending action; one that already ran is unaffected.
    static void CancelRoutine(engine::RoutineHandle handle);
    // The routines behind the two above, for callers that start them on an owner of their own.
    static engine::Routine AfterSeconds(float time, std::function<void()> action);
    static engine::Routine AfterOneFrame(std::function<void()> action);

    // Levels levelToLoopAfterMax+1 .. maxLevelNumber repeat. Needs 0 <= levelToLoopAfterMax < maxLevelNumber;
    // otherwise logs an error and keeps the number within 1 .. maxLevelNumber.
    static int GetResolvedLevelNumber(int currentLevelNumber, int maxLevelNumber, int levelToLoopAfterMax);
    // Zero-based: indices indexToLoopAfter .. maxLength-1 repeat. Needs 0 <= indexToLoopAfter < maxLength;
    // otherwise logs an error and keeps the index within 0 .. maxLength-1.
    static int GetResolvedPaletteIndex(int currentIndex, int maxLength, int indexToLoopAfter);
};

} // namespace Tarvix::Tech
