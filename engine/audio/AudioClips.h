#pragma once
// How long each sound clip lasts, by clip name. Clips that are not listed last one second.
// There is no sound data on the desktop: the durations only tell sources when a clip has ended.
#include <string>

namespace engine
{

class AudioClips
{
public:
    static constexpr float DEFAULT_DURATION = 1.0f;

    static float Duration(const std::string& clip);
    static void SetDuration(const std::string& clip, float seconds); // negative: 0
    static void Reset();                                             // forget every listed clip
};

} // namespace engine
