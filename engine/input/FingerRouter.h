#pragma once
// What sees every finger before the finger listeners hear of it: the world's UI, which presses its
// controls and sets each finger's over-UI flags. The UI installs itself as a per-world service the first
// time one of its canvases is enabled (no canvas, nothing to hit), so input never has to know the UI.
#include "engine/input/Finger.h"

#include <glm/glm.hpp>

namespace engine
{

class World;

class FingerRouter
{
public:
    virtual ~FingerRouter() = default;

    virtual bool IsOverUI(glm::vec2 point) const = 0;
    virtual void FingerDown(Finger& finger) = 0;
    virtual void FingerUpdate(Finger& finger) = 0;
    virtual void FingerUp(Finger& finger) = 0;
    virtual void UpdateHover(glm::vec2 pointer) = 0;

    // The world's router, or nullptr before its UI has shown a canvas.
    static FingerRouter* Find(const World& world);
};

} // namespace engine
