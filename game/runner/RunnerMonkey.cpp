#include "game/runner/RunnerMonkey.h"

#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "game/modes/ModeStrip.h"
#include "game/ui/DeveloperMenu.h"

#include <random>
#include <vector>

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

// Anywhere on the screen but on the mode strip. The first point draws y before x, as this monkey
// always has; every later try draws x first.
glm::vec2 AnyPointOffTheStrip(MonkeyHand& hand)
{
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(engine::Screen::Width()) - 1.0f);
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(engine::Screen::Height()) - 1.0f);
    const float firstY = y(hand.Random());
    glm::vec2 point(x(hand.Random()), firstY);
    while (OnModeButton(hand.World(), point))
        point = {x(hand.Random()), y(hand.Random())};
    return point;
}
} // namespace

RunnerMonkey::RunnerMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed)
    : m_Hand(world, fingers, seed)
{
}

void RunnerMonkey::Act()
{
    // A long hold on a button opens the developer menu over everything: a person closes it again.
    if (!m_Hand.Ready() || m_Hand.TapWayOut({DeveloperMenuNames::CLOSE}))
        return;
    m_Hand.StartGesture();
    engine::ScriptedFingers& fingers = m_Hand.Fingers();
    const int roll = m_Hand.Frames(0, 99);
    const Gesture gesture = roll < 20   ? Gesture::Nothing
                            : roll < 45 ? Gesture::TapButton
                            : roll < 65 ? Gesture::TapAnywhere
                                        : Gesture::Hold;
    switch (gesture)
    {
    case Gesture::Nothing:
        m_Hand.RestUntil(m_Hand.Now() + m_Hand.Frames(10, 240));
        return;
    case Gesture::TapButton:
    {
        // The mode strip aside: leaving the mode is not ending its level.
        const std::vector<glm::vec2> buttons = m_Hand.ButtonPoints(IsModeButton);
        if (!buttons.empty())
        {
            fingers.Tap(
                engine::ScriptTime::Next(),
                buttons[static_cast<std::size_t>(m_Hand.Frames(0, static_cast<int>(buttons.size()) - 1))],
                m_Hand.Frames(1, 8));
            return;
        }
        break;
    }
    case Gesture::TapAnywhere:
        break;
    case Gesture::Hold:
    {
        const int frames = m_Hand.Frames(10, 240);
        fingers.Tap(engine::ScriptTime::Next(), AnyPointOffTheStrip(m_Hand), frames);
        m_Hand.RestUntil(m_Hand.Now() + frames + m_Hand.Frames(2, 30));
        return;
    }
    }
    fingers.Tap(engine::ScriptTime::Next(), AnyPointOffTheStrip(m_Hand), m_Hand.Frames(1, 12));
}

} // namespace game
