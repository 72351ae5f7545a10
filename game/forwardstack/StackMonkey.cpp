#include "game/forwardstack/StackMonkey.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/modes/ModeStrip.h"
#include "game/scenes/ShopScene.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/DeveloperMenu.h"

#include <algorithm>
#include <optional>
#include <string>

namespace game
{
namespace
{
// Buttons that leave the mode: the mode strip and the shop.
bool LeadsAway(const engine::Button& button)
{
    return IsModeButton(button) || button.GetSceneObject().Name().find("Shop") != std::string::npos;
}
} // namespace

StackMonkey::StackMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed)
    : m_World(world), m_Fingers(fingers), m_Random(seed)
{
}

long StackMonkey::Now() const
{
    return m_World.GetTime().frameCount;
}

float StackMonkey::Uniform(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(m_Random);
}

int StackMonkey::Frames(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_Random);
}

bool StackMonkey::Chance(float share)
{
    return Uniform(0.0f, 1.0f) < share;
}

glm::vec2 StackMonkey::AnyPoint()
{
    return {Uniform(0.0f, static_cast<float>(engine::Screen::Width()) - 1.0f),
            Uniform(0.0f, static_cast<float>(engine::Screen::Height()) - 1.0f)};
}

std::vector<glm::vec2> StackMonkey::ButtonPoints() const
{
    std::vector<glm::vec2> points;
    for (const engine::Button* button : m_World.FindObjectsOfType<engine::Button>())
        if (button->IsActiveAndEnabled() && !LeadsAway(*button))
            points.push_back(engine::ScreenCenter(*button));
    return points;
}

void StackMonkey::Drag()
{
    // A few legs, each a straight sideways-ish sweep at its own speed, then the finger lifts.
    glm::vec2 at = Chance(0.8f) ? glm::vec2(Uniform(40.0f, 500.0f), Uniform(380.0f, 940.0f)) : AnyPoint();
    std::vector<glm::vec2> path{at};
    const int legs = Frames(1, 4);
    for (int leg = 0; leg < legs; ++leg)
    {
        const glm::vec2 to{Uniform(0.0f, static_cast<float>(engine::Screen::Width()) - 1.0f),
                           std::clamp(at.y + Uniform(-120.0f, 120.0f), 0.0f,
                                      static_cast<float>(engine::Screen::Height()) - 1.0f)};
        const int steps = Frames(2, 60);
        for (int i = 1; i <= steps; ++i)
            path.push_back(at + (to - at) * (static_cast<float>(i) / static_cast<float>(steps)));
        at = to;
    }
    m_Fingers.Drag(engine::ScriptTime::Next(), path, Frames(1, 2));
}

void StackMonkey::Act()
{
    if (m_Fingers.HasPending() || Now() < m_BusyUntil)
        return;
    // Screens a careless player wanders into and a person leaves again: the developer menu a long
    // hold opens covers every screen.
    if (const std::optional<glm::vec2> close = engine::FindButtonCenter(m_World, DeveloperMenuNames::CLOSE))
    {
        m_Fingers.Tap(engine::ScriptTime::Next(), *close, Frames(1, 8));
        m_BusyUntil = Now() + Frames(10, 30);
        return;
    }
    ++m_Gestures;
    m_BusyUntil = Now() + Frames(2, 30);
    const bool onMenu = engine::FindButton(m_World, ButtonNames::TAP_TO_START) ||
                        engine::FindButton(m_World, ButtonNames::NEXT_LEVEL) ||
                        engine::FindButton(m_World, ButtonNames::RETRY) ||
                        engine::FindButton(m_World, ButtonNames::NO_THANKS);
    const float roll = Uniform(0.0f, 1.0f);
    const float tapButton = onMenu ? 0.5f : 0.05f;
    const float tapAnywhere = tapButton + 0.1f;
    const float nothing = tapAnywhere + 0.15f;
    if (roll < tapButton)
    {
        const std::vector<glm::vec2> buttons = ButtonPoints();
        if (!buttons.empty())
        {
            const glm::vec2 button =
                buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_Random)];
            m_Fingers.Tap(engine::ScriptTime::Next(), button, Frames(1, 8));
            return;
        }
    }
    if (roll < tapAnywhere)
        m_Fingers.Tap(engine::ScriptTime::Next(), AnyPoint(), Frames(1, 12));
    else if (roll < nothing)
        m_BusyUntil = Now() + (Chance(0.05f) ? Frames(300, 600) : Frames(10, 120));
    else
        Drag();
}

} // namespace game
