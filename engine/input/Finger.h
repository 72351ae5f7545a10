#pragma once
// One finger on the screen (the mouse counts as finger 0 on the desktop). Positions are screen
// pixels (Screen.h: origin top-left, y down). Listeners get a copy: keeping it is safe.
#include "engine/input/Screen.h"

#include <glm/glm.hpp>

namespace engine
{

struct Finger
{
    int index = -1;                      // the id the backend or script gave it
    glm::vec2 screenPosition{0.0f};      // where it is now
    glm::vec2 startScreenPosition{0.0f}; // where it went down
    glm::vec2 lastScreenPosition{0.0f};  // where it was at the previous frame's update
    glm::vec2 screenDelta{0.0f};         // pixels moved since the previous frame's update
    double downTime = 0.0;               // real seconds (unscaled clock) when it went down
    float age = 0.0f;                    // real seconds since it went down
    bool startedOverUI = false;          // it went down on a raycast-target UI element
    // Over a raycast-target UI element at its current position, or pressing a UI control (a
    // finger that went down on a button stays over the UI until it lifts).
    bool isOverUI = false;

    // Movement divided by the screen's smaller side, so a swipe means the same on any resolution.
    glm::vec2 ScaledDelta() const { return screenDelta / Screen::SmallerSide(); }
    glm::vec2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    glm::vec2 SwipeScaledDelta() const { return SwipeScreenDelta() / Screen::SmallerSide(); }
};

} // namespace engine
