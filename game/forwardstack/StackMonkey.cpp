/*
 * Produces random gestures from a seeded hand, at most one new gesture per call. Act waits until
 * the hand is ready, gets out of the developer menu if that is open, then rolls once to choose
 * between a button tap, a tap anywhere, a pause and a drag.
 */
#include "game/forwardstack/StackMonkey.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/modes/ModeStrip.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/DeveloperMenu.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{
// Buttons that leave the mode: the mode strip and the shop.
bool LeadsAway(const engine::Button& button)
{
    // Any name containing "Shop" counts, with that capital letter.
    return IsModeButton(button) || button.GetSceneObject().Name().find("Shop") != std::string::npos;
}
} // namespace

StackMonkey::StackMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed)
    : m_Hand(world, fingers, seed)
{
}

void StackMonkey::Drag()
{
    // A few legs, each a straight sideways-ish sweep at its own speed, then the finger lifts.
    glm::vec2 at = m_Hand.Chance(0.8f)
                       ? glm::vec2(m_Hand.Uniform(40.0f, 500.0f), m_Hand.Uniform(380.0f, 940.0f))
                       : m_Hand.AnyPoint();
    std::vector<glm::vec2> path{at};
    const int legs = m_Hand.Frames(1, 4);
    for (int leg = 0; leg < legs; ++leg)
    {
        const glm::vec2 to{m_Hand.Uniform(0.0f, static_cast<float>(engine::Screen::Width()) - 1.0f),
                           std::clamp(at.y + m_Hand.Uniform(-120.0f, 120.0f), 0.0f,
                                      static_cast<float>(engine::Screen::Height()) - 1.0f)};
        const int steps = m_Hand.Frames(2, 60);
        // Starts at 1 because the leg's first point is already in the path. A leg from x = 100 to
        // 300 in 4 steps adds 150, 200, 250 and 300; more steps over the same distance make a
        // slower sweep.
        for (int i = 1; i <= steps; ++i)
            path.push_back(at + (to - at) * (static_cast<float>(i) / static_cast<float>(steps)));
        at = to;
    }
    m_Hand.Fingers().Drag(engine::ScriptTime::Next(), path, m_Hand.Frames(1, 2));
}

void StackMonkey::Act()
{
    // The developer menu a long hold opens covers every screen.
    if (!m_Hand.Ready() || m_Hand.TapWayOut({DeveloperMenuNames::CLOSE}))
        return;
    m_Hand.StartGesture();
    engine::World& world = m_Hand.World();
    const bool onMenu = engine::FindButton(world, ButtonNames::TAP_TO_START) ||
                        engine::FindButton(world, ButtonNames::NEXT_LEVEL) ||
                        engine::FindButton(world, ButtonNames::RETRY) ||
                        engine::FindButton(world, ButtonNames::NO_THANKS);
    // One roll is compared with rising thresholds. With a menu button showing, the shares are 50%
    // button, 10% anywhere, 15% pause and 25% drag; otherwise they are 5%, 10%, 15% and 70%.
    const float roll = m_Hand.Uniform(0.0f, 1.0f);
    const float tapButton = onMenu ? 0.5f : 0.05f;
    const float tapAnywhere = tapButton + 0.1f;
    const float nothing = tapAnywhere + 0.15f;
    if (roll < tapButton)
    {
        const std::vector<glm::vec2> buttons = m_Hand.ButtonPoints(LeadsAway);
        // The check also protects the index range below, as size() - 1 would wrap around on an
        // empty list. Without buttons the same roll falls through to a tap anywhere.
        if (!buttons.empty())
        {
            const glm::vec2 button =
                buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_Hand.Random())];
            m_Hand.Fingers().Tap(engine::ScriptTime::Next(), button, m_Hand.Frames(1, 8));
            return;
        }
    }
    if (roll < tapAnywhere)
        m_Hand.Fingers().Tap(engine::ScriptTime::Next(), m_Hand.AnyPoint(), m_Hand.Frames(1, 12));
    else if (roll < nothing)
        m_Hand.RestUntil(m_Hand.Now() +
                         (m_Hand.Chance(0.05f) ? m_Hand.Frames(300, 600) : m_Hand.Frames(10, 120)));
    else
        Drag();
}

} // namespace game
