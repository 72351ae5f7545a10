/*
 * Plays the game with random touches, the way a careless person would. When the hand is ready and
 * has no side screen to leave, Act looks up the camera and the hero's place on the screen, lets
 * Pick draw a gesture by weight, and schedules its touches on the hand's scripted fingers or
 * rests. Gestures that drag are built as a list of corners, which Stroke turns into a path of
 * closely spaced points. World positions become screen points through OnScreen, which depends on
 * the camera Act has just stored, and random draws go through the hand.
 */
#include "game/sim/SlashMonkey.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/modes/ModeStrip.h"
#include "game/scenes/ShopScene.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/DeveloperMenu.h"
#include "slash/Enemy.h"
#include "slash/Player.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{
// The strips of the screen the HUD covers, in pixels from the top and from the bottom.
constexpr float HUD_TOP = 140.0f;
constexpr float HUD_BOTTOM = 110.0f;
} // namespace

SlashMonkey::SlashMonkey(engine::World& world, engine::ScriptedFingers& fingers, std::uint32_t seed)
    : m_Hand(world, fingers, seed)
{
}

// Schedules one gesture or one rest per call. A case that has done its work returns; a case that
// breaks out of the switch does so because the hero is not on the screen, and ends in the tap at
// the bottom.
void SlashMonkey::Act()
{
    // Screens a careless player wanders into and a person leaves again: the developer menu a long
    // hold opens (it covers every screen), then the shop.
    if (!m_Hand.Ready() || m_Hand.TapWayOut({DeveloperMenuNames::CLOSE, ShopButtons::EXIT}))
        return;
    // Must come before HeroPoint and EnemyPoints: both go through OnScreen, which finds nothing
    // without a camera.
    m_Camera = engine::Camera::Main(m_Hand.World());
    m_Hand.StartGesture();
    const std::optional<glm::vec2> hero = HeroPoint();
    const Gesture gesture = Pick();
    switch (gesture)
    {
    case Gesture::Nothing:
        // One rest in twenty is a long one of 300 to 720 frames; the others last 10 to 200.
        m_Hand.RestUntil(m_Hand.Now() +
                         (m_Hand.Chance(0.05f) ? m_Hand.Frames(300, 720) : m_Hand.Frames(10, 200)));
        return;
    case Gesture::TapButton:
    {
        const std::vector<glm::vec2> buttons = m_Hand.ButtonPoints(IsModeButton);
        if (!buttons.empty())
        {
            // The distribution includes both ends, hence size() - 1; on an empty list that would
            // wrap round to a huge index, so the check above has to stay.
            const glm::vec2 button =
                buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_Hand.Random())];
            m_Hand.Fingers().Tap(engine::ScriptTime::Next(), Clamp(Jitter(button, 6.0f)),
                                 m_Hand.Frames(1, 8));
            return;
        }
        // With no mode button to tap, the gesture becomes a tap anywhere.
        [[fallthrough]];
    }
    case Gesture::TapAnywhere:
        m_Hand.Fingers().Tap(engine::ScriptTime::Next(), m_Hand.AnyPointOffTheModeStrip(),
                             m_Hand.Frames(1, 12));
        return;
    case Gesture::AimedStroke:
    {
        if (!hero)
            break;
        // Corners may lie off the screen after the jitter; Stroke clamps the points it makes from
        // them.
        std::vector<glm::vec2> corners{Jitter(*hero, 14.0f)};
        std::vector<glm::vec2> enemies = EnemyPoints();
        std::shuffle(enemies.begin(), enemies.end(), m_Hand.Random());
        // Seven times in ten the stroke goes for every enemy on the screen. Otherwise it keeps the
        // first few of the shuffled order, at least one: with five enemies and a draw of 2, two
        // random ones remain.
        if (!enemies.empty() && !m_Hand.Chance(0.7f))
            enemies.resize(std::uniform_int_distribution<std::size_t>(1, enemies.size())(m_Hand.Random()));
        for (const glm::vec2& enemy : enemies)
            corners.push_back(Jitter(enemy, 22.0f));
        // Then it ends anywhere: a little past the last enemy, somewhere at random, or up at the
        // top of the screen.
        const float end = m_Hand.Uniform(0.0f, 1.0f);
        // With an enemy in the path the three endings come 40, 30 and 30 times in a hundred. With
        // none, the hero is the only corner and gives no direction to run on in, so the random
        // point takes the first share too and comes 70 times.
        if (end < 0.4f && corners.size() >= 2)
        {
            const glm::vec2 way = corners.back() - corners[corners.size() - 2];
            // Two corners on the same spot have no direction, and normalizing a zero vector gives
            // NaN; the stroke then ends at its last enemy.
            if (glm::length(way) > 1.0f)
                corners.push_back(corners.back() + glm::normalize(way) * m_Hand.Uniform(20.0f, 160.0f));
        }
        else if (end < 0.7f)
            corners.push_back(m_Hand.AnyPointOffTheModeStrip());
        else
            corners.push_back({m_Hand.Uniform(0.0f, static_cast<float>(engine::Screen::Width())),
                               m_Hand.Uniform(0.0f, 160.0f)});
        Stroke(corners);
        return;
    }
    case Gesture::RandomStroke:
    case Gesture::FarStroke:
    {
        // Neither of these strokes needs the hero: without one, both start from this point.
        glm::vec2 start = m_Hand.AnyPointOffTheModeStrip();
        if (hero)
            start = Jitter(*hero, 14.0f);
        if (hero && gesture == Gesture::FarStroke)
        {
            // Starts beside the hero instead of on it, 60 to 400 pixels away in any direction.
            const float angle = m_Hand.Uniform(0.0f, 6.2831853f);
            start = *hero + glm::vec2(std::cos(angle), std::sin(angle)) * m_Hand.Uniform(60.0f, 400.0f);
        }
        std::vector<glm::vec2> corners{start};
        const int legs = m_Hand.Frames(1, 4);
        for (int i = 0; i < legs; ++i)
        {
            const float angle = m_Hand.Uniform(0.0f, 6.2831853f);
            // Three legs in ten are short, 5 to 60 pixels; the rest may run past the edge of the
            // screen.
            const float length =
                m_Hand.Chance(0.3f) ? m_Hand.Uniform(5.0f, 60.0f) : m_Hand.Uniform(60.0f, 1100.0f);
            corners.push_back(corners.back() + glm::vec2(std::cos(angle), std::sin(angle)) * length);
        }
        Stroke(corners);
        return;
    }
    case Gesture::HeroTap:
        if (!hero)
            break;
        m_Hand.Fingers().Tap(engine::ScriptTime::Next(), Clamp(Jitter(*hero, 10.0f)), m_Hand.Frames(1, 6));
        return;
    case Gesture::HeroHold:
    {
        if (!hero)
            break;
        // The finger stays down until the Release below, which needs this number to lift the same
        // one.
        const int finger = m_Hand.Fingers().Press(engine::ScriptTime::Next(), Clamp(Jitter(*hero, 10.0f)));
        const long hold = m_Hand.Frames(30, 240);
        // Half of the holds also drag: with a hold of 100 frames from frame 1000, the finger moves
        // at 1050 and lifts at 1100.
        if (m_Hand.Chance(0.5f))
            m_Hand.Fingers().MoveTo(engine::ScriptTime::Frame(m_Hand.Now() + hold / 2), finger,
                                    m_Hand.AnyPointOffTheModeStrip());
        m_Hand.Fingers().Release(engine::ScriptTime::Frame(m_Hand.Now() + hold), finger);
        // Rests until at least the frame after the release, so the next gesture does not start
        // with this finger still down. A later end already set is kept.
        m_Hand.RestUntil(std::max(m_Hand.RestingUntil(), m_Hand.Now() + hold + 1));
        return;
    }
    case Gesture::HudStroke:
    {
        if (!hero)
            break;
        const std::vector<glm::vec2> buttons = m_Hand.ButtonPoints(IsModeButton);
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        // Ends the stroke on the top or the bottom HUD strip with equal chance; three times in ten
        // a mode button, if there is one, replaces that point.
        glm::vec2 onto =
            m_Hand.Chance(0.5f)
                ? glm::vec2(m_Hand.Uniform(0.0f, width), m_Hand.Uniform(0.0f, HUD_TOP))
                : glm::vec2(m_Hand.Uniform(0.0f, width), m_Hand.Uniform(height - HUD_BOTTOM, height));
        if (!buttons.empty() && m_Hand.Chance(0.3f))
            onto =
                buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_Hand.Random())];
        Stroke({Jitter(*hero, 14.0f), onto});
        return;
    }
    }
    // The gesture needed the hero and there is none to see: a tap anywhere instead.
    m_Hand.Fingers().Tap(engine::ScriptTime::Next(), m_Hand.AnyPointOffTheModeStrip(), m_Hand.Frames(1, 12));
}

SlashMonkey::Gesture SlashMonkey::Pick()
{
    // How often each gesture comes, out of the sum.
    struct Weighted
    {
        int weight;
        Gesture gesture;
    };
    // The weights add up to 94, so an aimed stroke comes about 43 times in a hundred.
    static constexpr Weighted IN_PLAY[] = {
        {10, Gesture::Nothing},     {8, Gesture::TapButton},     {5, Gesture::TapAnywhere},
        {40, Gesture::AimedStroke}, {12, Gesture::RandomStroke}, {4, Gesture::HeroTap},
        {3, Gesture::HeroHold},     {7, Gesture::FarStroke},     {5, Gesture::HudStroke},
    };
    // On a start or end screen even a careless person mostly taps what it offers.
    static constexpr Weighted ON_MENU[] = {
        {12, Gesture::Nothing},     {45, Gesture::TapButton},    {12, Gesture::TapAnywhere},
        {10, Gesture::AimedStroke}, {10, Gesture::RandomStroke}, {5, Gesture::HeroTap},
        {2, Gesture::HeroHold},     {2, Gesture::FarStroke},     {2, Gesture::HudStroke},
    };
    const bool onMenu = engine::FindButton(m_Hand.World(), ButtonNames::TAP_TO_START) ||
                        engine::FindButton(m_Hand.World(), ButtonNames::NEXT_LEVEL) ||
                        engine::FindButton(m_Hand.World(), ButtonNames::RETRY);
    // Both tables need the same number of entries: arrays of different sizes would decay to
    // pointers here, and the loops below would not compile.
    const auto& weights = onMenu ? ON_MENU : IN_PLAY;
    int total = 0;
    for (const Weighted& w : weights)
        total += w.weight;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(m_Hand.Random());
    for (const Weighted& w : weights)
    {
        // Each entry owns as many rolls as its weight. In play, a roll of 20 passes Nothing (20 -
        // 10 = 10) and TapButton (10 - 8 = 2), and 2 is under 5, so it gives TapAnywhere.
        if (roll < w.weight)
            return w.gesture;
        roll -= w.weight;
    }
    // Not reached while the weights are positive, since the roll is always below their sum.
    return Gesture::Nothing;
}

// Needs at least one corner, as the path starts from the first.
void SlashMonkey::Stroke(std::vector<glm::vec2> corners)
{
    // Straight legs between the corners, at the finger's own pace: points a few to a few tens of
    // pixels apart, one to three frames each.
    const float spacing = m_Hand.Uniform(6.0f, 45.0f);
    std::vector<glm::vec2> path{Clamp(corners.front())};
    for (std::size_t i = 1; i < corners.size(); ++i)
    {
        const glm::vec2 a = corners[i - 1];
        const glm::vec2 b = corners[i];
        // The count is rounded down, so steps stretch to fit the leg: 100 pixels at a spacing of
        // 30 make 3 steps of about 33. A leg shorter than the spacing still gets one step, and the
        // last step always lands on the corner.
        const int steps = std::max(1, static_cast<int>(glm::distance(a, b) / spacing));
        for (int s = 1; s <= steps; ++s)
            path.push_back(Clamp(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps))));
    }
    const int framesPerStep = m_Hand.Frames(1, 3);
    m_Hand.Fingers().Drag(engine::ScriptTime::Frame(m_Hand.Now() + m_Hand.Frames(0, 12)), path,
                          framesPerStep);
}

// Picks a random height on the character at each call, from 0.3 to 1.6 units above its position;
// gives nothing when there is no player or that point is off the screen.
std::optional<glm::vec2> SlashMonkey::HeroPoint()
{
    const Tarvix::Tech::Player* player = m_Hand.World().FindObjectOfType<Tarvix::Tech::Player>();
    if (!player)
        return std::nullopt;
    return OnScreen(player->GetTransform().Position() + glm::vec3(0.0f, m_Hand.Uniform(0.3f, 1.6f), 0.0f));
}

// Dead enemies and those off the screen are left out, so the list may be empty.
std::vector<glm::vec2> SlashMonkey::EnemyPoints()
{
    std::vector<glm::vec2> points;
    for (const Tarvix::Tech::Enemy* enemy : m_Hand.World().FindObjectsOfType<Tarvix::Tech::Enemy>())
        if (!enemy->IsDead())
            if (const std::optional<glm::vec2> at = OnScreen(
                    enemy->GetTransform().Position() + glm::vec3(0.0f, m_Hand.Uniform(0.0f, 1.5f), 0.0f)))
                points.push_back(*at);
    return points;
}

std::optional<glm::vec2> SlashMonkey::OnScreen(const glm::vec3& point) const
{
    if (!m_Camera)
        return std::nullopt;
    const glm::vec3 screen = m_Camera->WorldToScreenPoint(point);
    // A point behind the camera can still project to coordinates inside the screen, so depth is
    // tested as well.
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
        screen.x >= static_cast<float>(engine::Screen::Width()) ||
        screen.y >= static_cast<float>(engine::Screen::Height()))
        return std::nullopt;
    return glm::vec2(screen.x, screen.y);
}

glm::vec2 SlashMonkey::Clamp(glm::vec2 point) const
{
    // A finger never leaves the glass: off the board is as far as the edge of the screen.
    return glm::clamp(point, glm::vec2(0.0f),
                      glm::vec2(static_cast<float>(engine::Screen::Width()) - 1.0f,
                                static_cast<float>(engine::Screen::Height()) - 1.0f));
}

// The offset is normally distributed on each axis, with `pixels` as its standard deviation: at 14,
// about 95 in 100 stay within 28 pixels. It has no upper limit, so callers clamp the result before
// it reaches a finger.
glm::vec2 SlashMonkey::Jitter(glm::vec2 point, float pixels)
{
    std::normal_distribution<float> off(0.0f, pixels);
    return point + glm::vec2(off(m_Hand.Random()), off(m_Hand.Random()));
}

} // namespace game
