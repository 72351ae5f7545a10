#include "engine/ui/UITree.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRect.h"

#include <algorithm>

namespace engine
{
namespace
{
struct Walk
{
    std::vector<UINode>& out;
    int sortOrder;

    void Visit(SceneObject& object, const UIFrame& frame, UIControl* control, bool blocked)
    {
        for (const auto& c : object.Components())
            if (auto* ctl = dynamic_cast<UIControl*>(c.get()); ctl && ctl->IsActiveAndEnabled())
            {
                control = ctl;
                blocked = !ctl->IsInteractable();
            }
        out.push_back(UINode{&object, frame, control, blocked, sortOrder});
        for (Transform* childTransform : object.GetTransform().Children())
        {
            SceneObject& child = childTransform->Owner();
            // A nested canvas is a tree of its own, walked in its own turn.
            if (!child.ActiveSelf() || child.IsDestroyed() || child.GetComponent<Canvas>())
                continue;
            const UIRect* rect = child.GetComponent<UIRect>();
            Visit(child, rect ? frame.Child(*rect) : frame, control, blocked);
        }
    }
};
} // namespace

std::vector<UINode> CollectUINodes(const World& world)
{
    std::vector<Canvas*> canvases = world.FindObjectsOfType<Canvas>();
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                  [](const Canvas* c) { return !c->IsActiveAndEnabled(); }),
                   canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<UINode> nodes;
    for (Canvas* canvas : canvases)
    {
        Walk walk{nodes, canvas->sortOrder};
        walk.Visit(canvas->GetSceneObject(), UIFrame::ScreenFrame(), nullptr, false);
    }
    return nodes;
}

UIFrame ResolveFrame(const SceneObject& object)
{
    std::vector<const SceneObject*> chain; // from the object up to, not including, its canvas
    for (const SceneObject* o = &object; o && !o->GetComponent<Canvas>(); o = o->Parent())
        chain.push_back(o);
    UIFrame frame = UIFrame::ScreenFrame();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const UIRect* rect = (*it)->GetComponent<UIRect>())
            frame = frame.Child(*rect);
    return frame;
}

UIHit HitTest(const std::vector<UINode>& nodes, glm::vec2 point)
{
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    {
        if (it->blocked || !it->frame.Contains(point))
            continue;
        const auto& components = it->object->Components();
        // Within one object, later components draw on top.
        for (auto c = components.rbegin(); c != components.rend(); ++c)
        {
            auto* element = dynamic_cast<UIElement*>(c->get());
            if (element && element->IsActiveAndEnabled() && element->IsRaycastTarget())
                return UIHit{it->object, element, it->control};
        }
    }
    return {};
}

UIHit HitTest(const World& world, glm::vec2 point)
{
    return HitTest(CollectUINodes(world), point);
}

} // namespace engine
