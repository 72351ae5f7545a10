#pragma once
// A click listener on a button that the listening component does not own: added when bound,
// removed when unbound, and never left behind on a button that outlives the listener. Editor
// click bindings become one of these, so a bot's scripted finger on the real button reaches
// the same operation a player's tap does.
#include "engine/core/Handle.h"

#include <functional>

namespace engine
{
class Button;
}

namespace Tarvix::Tech
{

class UIButtonBinding
{
public:
    UIButtonBinding() = default;
    ~UIButtonBinding() { Unbind(); }
    UIButtonBinding(const UIButtonBinding&) = delete;
    UIButtonBinding& operator=(const UIButtonBinding&) = delete;

    // Replaces any earlier binding. A missing button binds nothing.
    void Bind(engine::Button* button, std::function<void()> onClick);
    // Removes the listener if the button still exists; safe to call at any time.
    void Unbind();
    bool IsBound() const;

private:
    engine::Weak<engine::Button> m_Button;
    int m_Token = 0;
};

} // namespace Tarvix::Tech
