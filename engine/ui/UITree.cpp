/*
 * Flattens the UI into a list of nodes and finds the element under a point. CollectUINodes starts
 * a Walk at each canvas with the screen frame, and Visit hands frame, control and blocked down by
 * value, so siblings can't affect each other. HitTest reads the list backwards, trying what is
 * drawn last first. ResolveFrame climbs the parents instead of using the walk.
 */
#include "engine/ui/UITree.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIKind.h"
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

    // With several active controls on one object the last wins. Its own state replaces the
    // inherited one, so an interactable control inside a blocked one can be hit again.
    void Visit(SceneObject& object, const UIFrame& frame, UIControl* control, bool blocked)
    {
        for (const auto& c : object.Components())
            if (UIControl* ctl = AsUIControl(c.get()); ctl && ctl->IsActiveAndEnabled())
            {
                control = ctl;
                blocked = !ctl->IsInteractable();
            }
        out.push_back(UINode{&object, frame, control, blocked, sortOrder});
        for (Transform* childTransform : object.GetTransform().Children())
        {
            SceneObject& child = childTransform->Owner();
            if (!child.ActiveSelf() || child.IsDestroyed())
                continue;
            const UIRect* rect = nullptr;
            bool nestedCanvas = false;
            for (const auto& c : child.Components())
            {
                // The kind bits are what make the static_cast below valid; the first rect found
                // counts.
                const unsigned kind = UIKindOf(*c);
                nestedCanvas = nestedCanvas || (kind & UI_KIND_CANVAS);
                if (!rect && (kind & UI_KIND_RECT))
                    rect = static_cast<const UIRect*>(c.get());
            }
            // A nested canvas is a tree of its own, walked in its own turn.
            if (nestedCanvas)
                continue;
            Visit(child, rect ? frame.Child(*rect) : frame, control, blocked);
        }
    }
};
} // namespace

std::vector<UINode> CollectUINodes(const World& world)
{
    std::vector<UINode> nodes;
    for (Canvas* canvas : Canvas::InDrawOrder(world))
    {
        Walk walk{nodes, canvas->sortOrder};
        walk.Visit(canvas->GetSceneObject(), UIFrame::ScreenFrame(), nullptr, false);
    }
    return nodes;
}

UIFrame ResolveFrame(const SceneObject& object)
{
    std::vector<const SceneObject*> chain; // from the object up to, not including, its canvas
    // A canvas ends the climb and its own UIRect is not applied, as in the walk.
    for (const SceneObject* o = &object; o && !o->GetComponent<Canvas>(); o = o->Parent())
        chain.push_back(o);
    UIFrame frame = UIFrame::ScreenFrame();
    // Outermost first, since each frame is built from its parent's: for a chain {button, panel}
    // the panel is resolved before the button.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const UIRect* rect = (*it)->GetComponent<UIRect>())
            frame = frame.Child(*rect);
    return frame;
}

UIHit HitTest(const std::vector<UINode>& nodes, glm::vec2 point)
{
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    {
        // A blocked node is passed over, so the point can still hit what lies beneath it.
        if (it->blocked || !it->frame.Contains(point))
            continue;
        const auto& components = it->object->Components();
        // Within one object, later components draw on top.
        for (auto c = components.rbegin(); c != components.rend(); ++c)
        {
            UIElement* element = AsUIElement(c->get());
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
