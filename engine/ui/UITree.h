#pragma once
// Walks the UI: every active object under an active, enabled canvas, in draw order (canvas
// order, then depth first in child order: later is on top), each with its resolved frame and the
// control it belongs to. Hit tests, the draw list and bots' button lookups all use this one walk.
#include "engine/ui/UIFrame.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{

class SceneObject;
class World;
class UIControl;
class UIElement;

struct UINode
{
    SceneObject* object = nullptr;
    UIFrame frame;
    // The nearest active, enabled control on this object or above it within its canvas.
    UIControl* control = nullptr;
    // That control is not interactable: nothing on this object is a raycast target.
    bool blocked = false;
    int canvasSortOrder = 0;
};

std::vector<UINode> CollectUINodes(const World& world);

// The frame of any object, through its UIRect ancestors up to its canvas (the screen when it has
// none). Works for inactive objects too.
UIFrame ResolveFrame(const SceneObject& object);

struct UIHit
{
    SceneObject* object = nullptr;
    UIElement* element = nullptr; // the topmost raycast target under the point; nullptr: none
    UIControl* control = nullptr; // the control it belongs to, if any
};

UIHit HitTest(const World& world, glm::vec2 point);
UIHit HitTest(const std::vector<UINode>& nodes, glm::vec2 point);

} // namespace engine
