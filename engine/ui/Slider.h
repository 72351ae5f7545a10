#pragma once
// A value between minValue and maxValue, set by a finger: pressing on the slider jumps the value
// to the finger, dragging follows it (also beyond the slider's ends, clamped). Horizontal sliders
// grow to the right, vertical ones upward.
#include "engine/core/ListenerList.h"
#include "engine/ui/UIElement.h"

namespace engine
{

class Slider : public UIControl
{
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool vertical = false;
    ListenerList<float> OnValueChanged;

    // The value clamped to the range (and rounded when wholeNumbers), whatever was set.
    float Value() const { return Constrain(m_Value); }
    void SetValue(float value); // notifies when the value changes
    void SetValueWithoutNotify(float value) { m_Value = Constrain(value); }
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const override;

protected:
    void OnPress(const Finger& finger, const UIFrame& frame) override;
    void OnDrag(const Finger& finger, const UIFrame& frame, bool inside) override;

private:
    float Constrain(float value) const;
    void FollowFinger(const Finger& finger, const UIFrame& frame);

    float m_Value = 0.0f;
};

} // namespace engine
