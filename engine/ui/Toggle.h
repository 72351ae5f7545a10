#pragma once
// An on/off switch that flips when clicked (a click as for Button).
#include "engine/core/ListenerList.h"
#include "engine/ui/UIElement.h"

namespace engine
{

class Toggle : public UIControl
{
public:
    ListenerList<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on); // notifies when the value changes
    void SetIsOnWithoutNotify(bool on) { m_IsOn = on; }

    void AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const override;

protected:
    void OnRelease(const Finger& finger, const UIFrame& frame, bool inside) override;

private:
    bool m_IsOn = false;
};

} // namespace engine
