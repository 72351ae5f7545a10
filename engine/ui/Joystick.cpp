/*
 * A joystick that centres itself wherever the finger goes down. OnPress sets the centre, OnDrag
 * stores the knob's offset limited to the radius, and Direction turns that offset into a vector of
 * length 0 to 1. Release and cancellation both reset it.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/UITree.h"

#include <algorithm>

namespace engine
{

glm::vec2 Joystick::Direction() const
{
    if (!m_Held)
        return glm::vec2(0.0f);
    const float length = glm::length(m_KnobOffset);
    if (length <= 0.0f)
        return glm::vec2(0.0f);
    const float reach = radius > 0.0f ? std::min(length / radius, 1.0f) : 1.0f;
    const glm::vec2 unit = m_KnobOffset / length;
    // Screen y grows downward, so it is negated to make up positive. With radius 100, offset (30,
    // -40) has length 50 and gives (0.3, 0.4).
    return glm::vec2(unit.x, -unit.y) * reach;
}

void Joystick::OnPress(const Finger& finger, const UIFrame&)
{
    m_Held = true;
    m_Center = finger.screenPosition;
    m_KnobOffset = glm::vec2(0.0f);
}

void Joystick::OnDrag(const Finger& finger, const UIFrame&, bool)
{
    glm::vec2 offset = finger.screenPosition - m_Center;
    const float length = glm::length(offset);
    const float limit = std::max(radius, 0.0f);
    // Shortens the offset but keeps its direction: length 250 at radius 100 is scaled by 0.4.
    if (length > limit)
        offset *= length > 0.0f ? limit / length : 0.0f;
    m_KnobOffset = offset;
}

void Joystick::OnRelease(const Finger&, const UIFrame&, bool)
{
    Release();
}

void Joystick::OnPressCancelled()
{
    Release();
}

void Joystick::Release()
{
    m_Held = false;
    m_KnobOffset = glm::vec2(0.0f);
}

void Joystick::AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const
{
    if (!m_Held)
        return; // only drawn while a finger holds it
    UIDrawItem item = MakeItem(node, UIDrawKind::Joystick);
    item.rect = ScreenRect{m_Center.x - radius, m_Center.y - radius, radius * 2.0f, radius * 2.0f};
    item.corners = {glm::vec2(item.rect.x, item.rect.y),
                    glm::vec2(item.rect.x + item.rect.width, item.rect.y), item.rect.Max(),
                    glm::vec2(item.rect.x, item.rect.y + item.rect.height)};
    item.knob = KnobPosition();
    out.push_back(std::move(item));
}

} // namespace engine
