#pragma once
// An on-screen joystick. Its UIRect is the area where it can be grabbed; it appears where the
// finger goes down in that area and the knob follows the finger, held within `radius` pixels of
// that point. The drag goes on outside the area until the finger lifts.
#include "engine/ui/UIElement.h"

#include <glm/glm.hpp>

namespace engine
{

class Joystick : public UIControl
{
public:
    float radius = 100.0f; // pixels from the centre to the knob's furthest reach

    // x to the right, y up on the screen; length 0..1 (1 with the knob at the rim); zero when
    // released.
    glm::vec2 Direction() const;
    bool IsHeld() const { return m_Held; }
    // Screen pixels, meaningful while held.
    glm::vec2 Center() const { return m_Center; }
    glm::vec2 KnobPosition() const { return m_Center + m_KnobOffset; }

    void AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const override;

protected:
    void OnPress(const Finger& finger, const UIFrame& frame) override;
    void OnDrag(const Finger& finger, const UIFrame& frame, bool inside) override;
    void OnRelease(const Finger& finger, const UIFrame& frame, bool inside) override;
    void OnPressCancelled() override;

private:
    void Release();

    bool m_Held = false;
    glm::vec2 m_Center{0.0f};
    glm::vec2 m_KnobOffset{0.0f}; // screen pixels, y down, length <= radius
};

} // namespace engine
