#include "game/runner/RunnerMonkey.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/modes/ModeStrip.h"
#include "game/ui/DeveloperMenu.h"

#include <cmath>
#include <string>

namespace game
{
namespace
{
enum class Gesture
{
    Nothing,
    TapButton,
    TapAnywhere,
    Hold,
};
} // namespace

RunnerMonkey::RunnerMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed)
    : m_World(world), m_Fingers(fingers), m_Random(seed)
{
}

long RunnerMonkey::Now() const
{
    return m_World.GetTime().frameCount;
}

int RunnerMonkey::Frames(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_Random);
}

bool RunnerMonkey::OnModeButton(glm::vec2 point) const
{
    return game::OnModeButton(m_World, point);
}

glm::vec2 RunnerMonkey::AnyPoint()
{
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(engine::Screen::Width()) - 1.0f);
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(engine::Screen::Height()) - 1.0f);
    glm::vec2 point(x(m_Random), y(m_Random));
    while (OnModeButton(point))
        point = {x(m_Random), y(m_Random)};
    return point;
}

std::vector<glm::vec2> RunnerMonkey::ButtonPoints() const
{
    std::vector<glm::vec2> points;
    for (const engine::Button* button : m_World.FindObjectsOfType<engine::Button>())
        if (button->IsActiveAndEnabled() && !IsModeButton(*button))
            points.push_back(engine::ScreenCenter(*button));
    return points;
}

void RunnerMonkey::Act()
{
    if (m_Fingers.HasPending() || Now() < m_BusyUntil)
        return;
    // A long hold on a button opens the developer menu over everything: a person closes it again.
    if (const std::optional<glm::vec2> close = engine::FindButtonCenter(m_World, DeveloperMenuNames::CLOSE))
    {
        m_Fingers.Tap(engine::ScriptTime::Next(), *close, Frames(1, 8));
        m_BusyUntil = Now() + Frames(10, 30);
        return;
    }
    ++m_Gestures;
    m_BusyUntil = Now() + Frames(2, 30);
    const int roll = Frames(0, 99);
    const Gesture gesture = roll < 20   ? Gesture::Nothing
                            : roll < 45 ? Gesture::TapButton
                            : roll < 65 ? Gesture::TapAnywhere
                                        : Gesture::Hold;
    switch (gesture)
    {
    case Gesture::Nothing:
        m_BusyUntil = Now() + Frames(10, 240);
        return;
    case Gesture::TapButton:
    {
        const std::vector<glm::vec2> buttons = ButtonPoints();
        if (!buttons.empty())
        {
            m_Fingers.Tap(engine::ScriptTime::Next(),
                          buttons[static_cast<std::size_t>(Frames(0, static_cast<int>(buttons.size()) - 1))],
                          Frames(1, 8));
            return;
        }
        break;
    }
    case Gesture::TapAnywhere:
        break;
    case Gesture::Hold:
    {
        const int frames = Frames(10, 240);
        m_Fingers.Tap(engine::ScriptTime::Next(), AnyPoint(), frames);
        m_BusyUntil = Now() + frames + Frames(2, 30);
        return;
    }
    }
    m_Fingers.Tap(engine::ScriptTime::Next(), AnyPoint(), Frames(1, 12));
}

} // namespace game
