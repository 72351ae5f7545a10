#pragma once
// A button: a click is a finger that goes down on it and comes up on it, while it stays active,
// enabled and interactable. Sliding off and releasing elsewhere does not click; sliding back on
// before releasing does. Its look comes from the Image (and Text) on its object; the draw items
// of that object carry the pressed and highlighted state.
#include "engine/core/ListenerList.h"
#include "engine/ui/UIElement.h"

namespace engine
{

class Button : public UIControl
{
public:
    ListenerList<> OnClick;

    void AppendDrawItems(const UINode&, std::vector<UIDrawItem>&) const override {}

protected:
    void OnRelease(const Finger& finger, const UIFrame& frame, bool inside) override;
};

} // namespace engine
