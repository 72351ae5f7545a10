/*
 * Supplies a careless player's timing, choices and screen points from one seeded generator, and
 * taps through the scripted fingers. Gestures and way-out taps set the frame until which the hand
 * rests, which Ready() checks. Each draw advances the shared generator, so adding, dropping or
 * reordering draws changes what a seed plays.
 */
#include "game/sim/MonkeyHand.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/modes/ModeStrip.h"

#include <optional>

namespace game
{

MonkeyHand::MonkeyHand(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed)
    : m_World(world), m_Fingers(fingers), m_Random(seed)
{
}

long MonkeyHand::Now() const
{
    return m_World.GetTime().frameCount;
}

bool MonkeyHand::Ready() const
{
    // Both conditions are needed, because a scripted gesture can last longer than the pause drawn
    // for it.
    return !m_Fingers.HasPending() && Now() >= m_BusyUntil;
}

void MonkeyHand::StartGesture()
{
    ++m_Gestures;
    // Started in frame 100 with a draw of 12, the pause ends in frame 112.
    m_BusyUntil = Now() + Frames(2, 30);
}

bool MonkeyHand::TapWayOut(std::initializer_list<const char*> waysOut)
{
    // The list order is the priority. Nothing is drawn when no button shows, and the tap does not
    // count as a gesture.
    for (const char* wayOut : waysOut)
        if (const std::optional<glm::vec2> button = engine::FindButtonCenter(m_World, wayOut))
        {
            m_Fingers.Tap(engine::ScriptTime::Next(), *button, Frames(1, 8));
            m_BusyUntil = Now() + Frames(10, 30);
            return true;
        }
    return false;
}

std::vector<glm::vec2> MonkeyHand::ButtonPoints(bool (*leadsAway)(const engine::Button&)) const
{
    std::vector<glm::vec2> points;
    for (const engine::Button* button : m_World.FindObjectsOfType<engine::Button>())
        if (button->IsActiveAndEnabled() && !leadsAway(*button))
            points.push_back(engine::ScreenCenter(*button));
    return points;
}

float MonkeyHand::Uniform(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(m_Random);
}

int MonkeyHand::Frames(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_Random);
}

bool MonkeyHand::Chance(float share)
{
    return Uniform(0.0f, 1.0f) < share;
}

glm::vec2 MonkeyHand::AnyPoint()
{
    // Braces evaluate left to right, which fixes x before y. On a screen 1080 wide, x stays within
    // 0 to 1079.
    return {Uniform(0.0f, static_cast<float>(engine::Screen::Width()) - 1.0f),
            Uniform(0.0f, static_cast<float>(engine::Screen::Height()) - 1.0f)};
}

glm::vec2 MonkeyHand::AnyPointOffTheModeStrip()
{
    glm::vec2 point = AnyPoint();
    // Redraws whole points, so the number of draws taken from the generator varies with the
    // strip's position.
    while (OnModeButton(m_World, point))
        point = AnyPoint();
    return point;
}

} // namespace game
