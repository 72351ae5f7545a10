#include "game/idle/sim/IdleMonkey.h"

#include "game/idle/IdleShop.h"

#include "engine/input/ScriptedFingers.h"
#include "engine/render/ScreenSize.h"

#include <cmath>

namespace game
{
namespace
{
constexpr float TAP_SHARE = 0.3f;
constexpr float TAP_TOP = 160.0f; // under the HUD's MENU, which would leave the shop
constexpr float SCREEN_WIDTH = static_cast<float>(engine::DEFAULT_SCREEN_WIDTH);
constexpr float SCREEN_HEIGHT = static_cast<float>(engine::DEFAULT_SCREEN_HEIGHT);
} // namespace

void IdleMonkey::Act(double now)
{
    if (now >= m_Until)
    {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        m_Lifted = unit(m_Random) < 0.25f;
        const float angle = unit(m_Random) * 6.2831853f;
        m_Push = glm::vec2(std::cos(angle), std::sin(angle)) * (0.2f + 0.8f * unit(m_Random));
        m_Until = now + 0.3 + 1.7 * unit(m_Random);
        // Now and then a tap anywhere below the HUD: on a popup's buttons when one is open.
        if (unit(m_Random) < TAP_SHARE)
            m_Stick.Fingers().Tap(
                engine::ScriptTime::Next(),
                {unit(m_Random) * SCREEN_WIDTH, TAP_TOP + unit(m_Random) * (SCREEN_HEIGHT - TAP_TOP)});
    }
    if (m_Lifted)
        m_Stick.Lift();
    else
        m_Stick.Push(m_Push);
}

void IdleIdler::Act()
{
    if (!m_View.Ready())
        return;
    // Up and down a short way beyond where the player starts, away from every fitting and pad.
    const IdleShop* shop = m_View.Shop();
    const float middle = (shop ? shop->m_World.playerStart.z : -6.0f) + 1.0f;
    const float LOW = middle - 1.5f;
    const float HIGH = middle + 1.5f;
    const float z = m_View.PlayerPosition().z;
    if (z >= HIGH)
        m_GoingUp = false;
    else if (z <= LOW)
        m_GoingUp = true;
    m_Stick.Push({0.0f, m_GoingUp ? 0.6f : -0.6f});
}

} // namespace game
