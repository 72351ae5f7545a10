/*
 * Invokes OnClick when the finger is released inside the button.
 */
#include "engine/ui/Button.h"

namespace engine
{

void Button::OnRelease(const Finger&, const UIFrame&, bool inside)
{
    if (inside)
        OnClick.Invoke();
}

} // namespace engine
