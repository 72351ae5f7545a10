/*
 * Turns finger positions and assigned numbers into a value inside the range, and that value into a
 * filled track. A press or drag becomes a 0..1 fraction of the track, then a point in the range,
 * and ends in SetValue, which constrains, stores and notifies. Reads constrain again, so a change
 * to the public range fields shows at once without another set.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>

namespace engine
{

float Slider::Constrain(float value) const
{
    // std::clamp needs its lower bound first, so a reversed range is sorted here; NormalizedValue
    // still runs from minValue to maxValue.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    if (std::isnan(value))
        value = lo;
    value = std::clamp(value, lo, hi);
    if (wholeNumbers)
        value = std::clamp(std::round(value), std::ceil(lo), std::floor(hi));
    return value;
}

void Slider::SetValue(float value)
{
    const float before = Value();
    m_Value = Constrain(value);
    if (m_Value != before)
        OnValueChanged.Invoke(m_Value);
}

float Slider::NormalizedValue() const
{
    // An empty range would divide zero by zero below.
    if (maxValue == minValue)
        return 0.0f;
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t)
{
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::FollowFinger(const Finger& finger, const UIFrame& frame)
{
    glm::vec2 local;
    if (!frame.ToLocal(finger.screenPosition, local))
        return;
    // Local y grows downward, so the fraction is flipped: a finger at y 25 in a track 100 high
    // gives 0.75.
    if (vertical)
        SetNormalizedValue(frame.size.y > 0.0f ? 1.0f - local.y / frame.size.y : 0.0f);
    else
        SetNormalizedValue(frame.size.x > 0.0f ? local.x / frame.size.x : 0.0f);
}

void Slider::OnPress(const Finger& finger, const UIFrame& frame)
{
    FollowFinger(finger, frame);
}

void Slider::OnDrag(const Finger& finger, const UIFrame& frame, bool)
{
    FollowFinger(finger, frame);
}

void Slider::AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const
{
    UIDrawItem item = MakeItem(node, UIDrawKind::Slider);
    item.fillAmount = NormalizedValue();
    item.fillMethod = vertical ? FillMethod::Vertical : FillMethod::Horizontal;
    out.push_back(std::move(item));
}

} // namespace engine
