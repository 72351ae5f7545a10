/*
 * Flips a stored flag when a press is released over the control, and draws its current state.
 */
#include "engine/ui/Toggle.h"

namespace engine
{

void Toggle::SetIsOn(bool on)
{
    if (m_IsOn == on)
        return;
    // Stored before the listeners run, so IsOn() already gives them the new value.
    m_IsOn = on;
    OnValueChanged.Invoke(on);
}

void Toggle::OnRelease(const Finger&, const UIFrame&, bool inside)
{
    if (inside)
        SetIsOn(!m_IsOn);
}

void Toggle::AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const
{
    UIDrawItem item = MakeItem(node, UIDrawKind::Toggle);
    item.isOn = m_IsOn;
    out.push_back(std::move(item));
}

} // namespace engine
