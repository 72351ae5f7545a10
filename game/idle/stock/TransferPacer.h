#pragma once
// Paces item transfers: one transfer per interval while a transfer is possible. The first one goes
// at once; the wait starts again whenever transfers stop.
namespace game
{

class TransferPacer
{
public:
    // True when a transfer may go now; call once per frame while one is possible.
    bool Tick(float deltaTime, float interval)
    {
        m_Waited += deltaTime;
        if (m_Idle || m_Waited >= interval)
        {
            m_Waited = m_Idle ? 0.0f : m_Waited - interval;
            m_Idle = false;
            return true;
        }
        return false;
    }
    // No transfer is possible this frame.
    void Stop()
    {
        m_Idle = true;
        m_Waited = 0.0f;
    }

private:
    float m_Waited = 0.0f;
    bool m_Idle = true;
};

} // namespace game
