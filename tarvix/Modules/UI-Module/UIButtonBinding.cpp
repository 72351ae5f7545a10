/*
 * Keeps a weak button handle and the listener's token together, so that the pair can be undone
 * later.
 */
#include "Modules/UI-Module/UIButtonBinding.h"

#include "engine/ui/Button.h"

namespace Tarvix::Tech
{

void UIButtonBinding::Bind(engine::Button* button, std::function<void()> onClick)
{
    // Comes before the null test, so binding a missing button still drops the earlier listener.
    Unbind();
    if (!button)
        return;
    m_Button = engine::WeakOf(button);
    m_Token = button->OnClick.Add(std::move(onClick));
}

void UIButtonBinding::Unbind()
{
    if (engine::Button* button = m_Button.Get())
        button->OnClick.Remove(m_Token);
    m_Button.Reset();
    m_Token = 0;
}

bool UIButtonBinding::IsBound() const
{
    return m_Token != 0 && m_Button;
}

} // namespace Tarvix::Tech
