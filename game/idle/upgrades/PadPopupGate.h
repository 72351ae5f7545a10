#pragma once
// When a pad's popup opens and closes: it opens as the player steps on the pad and closes as they
// step off; closed with its X, it stays closed until they step off and on again.
namespace game
{

class PadPopupGate
{
public:
    enum class Action
    {
        None,
        Show,
        Hide,
    };

    // One frame: whether the player stands on the pad and whether the popup is on screen.
    Action Next(bool onPad, bool shown)
    {
        if (m_Open && !shown)
        {
            m_Open = false; // closed with its X
            m_ClosedWhileOn = onPad;
        }
        if (onPad && !m_Open && !m_ClosedWhileOn)
        {
            m_Open = true;
            return Action::Show;
        }
        if (onPad)
            return Action::None;
        const bool wasOpen = m_Open;
        m_Open = false;
        m_ClosedWhileOn = false;
        return wasOpen ? Action::Hide : Action::None;
    }

    bool IsOpen() const { return m_Open; }

private:
    bool m_Open = false;
    bool m_ClosedWhileOn = false;
};

} // namespace game
