#pragma once
// Bases of the UI components.
//
// UIElement: something on a canvas that can be drawn or hit. Raycast targets (an Image or Text
// with raycastTarget, and every control) are what fingers land on: a finger over one is over the
// UI and its press goes to the nearest control on the same object or above it.
//
// UIControl: something a finger operates (Button, Toggle, Slider, Dropdown, Joystick). A control
// that is not interactable is no raycast target, and neither is anything whose nearest control
// it is: a finger there is not over the UI. One finger at a time presses a control; the press is
// cancelled when the control is disabled, deactivated or made non-interactable.
#include "engine/core/Component.h"
#include "engine/input/Finger.h"
#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UIFrame.h"

#include <vector>

namespace engine
{

struct UINode;

class UIElement : public Component
{
public:
    virtual bool IsRaycastTarget() const = 0;
    virtual void AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const = 0;

protected:
    // An item of `kind` covering the node, with the state of the node's control filled in.
    UIDrawItem MakeItem(const UINode& node, UIDrawKind kind) const;
};

class UIControl : public UIElement
{
public:
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);

    bool IsRaycastTarget() const override { return true; }

    bool IsPressed() const { return m_PressingFinger >= 0 && m_PressedInside; }
    bool IsHighlighted() const { return m_Hovered; }
    int PressingFinger() const { return m_PressingFinger; } // -1 when not pressed

    void OnDisable() override; // cancels a press; controls that override it call this first

protected:
    // `frame` is the control's own frame; `inside` whether the finger is over the control.
    virtual void OnPress(const Finger& finger, const UIFrame& frame) {}
    virtual void OnDrag(const Finger& finger, const UIFrame& frame, bool inside) {}
    virtual void OnRelease(const Finger& finger, const UIFrame& frame, bool inside) {}
    virtual void OnPressCancelled() {}
    void CancelPress();

private:
    friend class UIEventSystem;
    bool m_Interactable = true;
    int m_PressingFinger = -1;
    bool m_PressedInside = false;
    bool m_Hovered = false;
};

} // namespace engine
