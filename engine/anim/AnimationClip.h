#pragma once
#include <string>
#include <vector>

namespace engine
{

// A named moment of a clip: the animator raises `function` when playback passes `time`.
struct AnimationEvent
{
    float time = 0.0f; // seconds from the clip's start
    std::string function;
};

struct AnimationClip
{
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
};

} // namespace engine
