#include "game/drawing/DrawingBot.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/drawing/DrawingBall.h"
#include "game/drawing/DrawingRound.h"
#include "game/drawing/DrawingRoute.h"
#include "game/drawing/DrawingSight.h"
#include "game/modes/GameModes.h"
#include "game/modes/ModeStrip.h"
#include "game/ui/ButtonNames.h"

namespace game
{
namespace
{
// Just above the board's resolution (about 0.141 apart), so every point of the stroke counts.
constexpr float STROKE_SPACING = 0.16f;
// The line starts this far behind the ball along its first stretch, so the ball sits on a slope.
constexpr float LEAD_IN = 0.6f;

// The buttons of the level loop; the monkey leaves the mode strip and the settings alone, as the
// run is about this mode's levels.
constexpr glm::vec2 MODE_BUTTON_REACH{70.0f, 45.0f}; // half a mode button and a finger's width

constexpr const char* LOOP_BUTTONS[] = {ButtonNames::TAP_TO_START, ButtonNames::NO_THANKS,
                                        ButtonNames::CLAIM_MULTIPLIER, ButtonNames::NEXT_LEVEL,
                                        ButtonNames::RETRY};

// Whether a finger going down at `point` would press one of the start screen's mode buttons (the
// monkey plays this mode's levels; switching modes would end the run's business).
bool OnAModeButton(const engine::World& world, const glm::vec2& point)
{
    for (const GameMode& mode : GameModes())
    {
        const std::optional<glm::vec2> shown = engine::FindButtonCenter(world, ModeButtonName(mode.id));
        if (!shown)
            continue;
        const glm::vec2 centre = *shown;
        if (std::abs(point.x - centre.x) < MODE_BUTTON_REACH.x &&
            std::abs(point.y - centre.y) < MODE_BUTTON_REACH.y)
            return true;
    }
    return false;
}

std::vector<glm::vec2> WinningCorners(const DrawingLevel& level)
{
    std::vector<glm::vec2> corners = StraightenRoute(level, FindRoute(level));
    if (corners.size() >= 2)
    {
        const glm::vec2 first = corners[1] - corners[0];
        if (std::abs(first.x) > 1e-3f)
            corners.insert(corners.begin(), corners[0] - glm::normalize(first) * LEAD_IN);
    }
    return corners;
}

// A ramp under the ball, down and away from the goal's side, ending in the air.
std::vector<glm::vec2> LosingCorners(const DrawingLevel& level)
{
    const float away = level.goal.x > level.ball.x ? -1.0f : 1.0f;
    const glm::vec2 start = RouteStart(level);
    return {start + glm::vec2(-away * LEAD_IN, 0.3f), start + glm::vec2(away * 3.0f, -1.4f)};
}
} // namespace

std::vector<glm::vec2> ResampleStroke(const std::vector<glm::vec2>& corners, float spacing)
{
    std::vector<glm::vec2> points;
    if (corners.empty())
        return points;
    points.push_back(corners.front());
    float carried = 0.0f; // distance walked since the last point
    for (std::size_t i = 1; i < corners.size(); ++i)
    {
        const glm::vec2 a = corners[i - 1], b = corners[i];
        const float length = glm::length(b - a);
        float along = spacing - carried;
        for (; along <= length; along += spacing)
            points.push_back(a + (b - a) * (along / length));
        carried = length - (along - spacing);
    }
    if (glm::length(points.back() - corners.back()) > 1e-4f)
        points.push_back(corners.back());
    return points;
}

DrawingBot::DrawingBot(engine::World& world, BotGoal goal, std::uint32_t seed)
    : m_World(world), m_Goal(goal), m_Fingers(std::make_unique<engine::ScriptedFingers>(world)),
      m_Random(seed), m_Taps(world, *m_Fingers, m_Random)
{
}

DrawingBot::~DrawingBot() = default;

bool DrawingBot::Tap(const char* name)
{
    return m_Taps.Tap(name);
}

std::vector<glm::vec2> DrawingBot::PlanStroke() const
{
    const std::optional<DrawingLevel> level = LookAtDrawingLevel(m_World);
    if (!level)
        return {};
    return ResampleStroke(m_Goal == BotGoal::Lose ? LosingCorners(*level) : WinningCorners(*level),
                          STROKE_SPACING);
}

void DrawingBot::Draw(const std::vector<glm::vec2>& stroke)
{
    const engine::Camera* camera = engine::Camera::Main(m_World);
    if (!camera || stroke.empty())
        return;
    std::vector<glm::vec2> path;
    for (const glm::vec2& p : stroke)
    {
        const glm::vec3 s = camera->WorldToScreenPoint({p.x, p.y, 0.0f});
        path.push_back({s.x, s.y});
    }
    m_Fingers->Drag(engine::ScriptTime::Next(), path);
}

void DrawingBot::Act()
{
    if (m_Goal == BotGoal::Monkey)
        return ActLikeAMonkey();
    Act(engine::ShownButtons(m_World));
}

void DrawingBot::Act(const engine::ShownButtons& shown)
{
    if (m_Goal == BotGoal::Monkey)
        return ActLikeAMonkey();
    if (m_Fingers->HasPending())
        return;
    const DrawingRound* round = m_World.FindObjectOfType<DrawingRound>();
    if (!round || !round->Started())
        m_DrewThisLevel = false;
    if (m_Taps.Waiting() || m_Taps.StartOrChooseReward(shown))
        return;
    const DrawingBall* ball = round ? round->Ball() : nullptr;
    if (m_DrewThisLevel || !round || !round->Started() || !ball ||
        ball->GetPhase() != DrawingBall::Phase::Waiting)
        return;
    Draw(PlanStroke());
    m_DrewThisLevel = true;
}

void DrawingBot::ActLikeAMonkey()
{
    if (m_Fingers->HasPending())
        return;
    if (m_Taps.Waiting())
        return;
    const engine::ScreenSize screen = engine::GetScreenSize();
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(screen.width));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(screen.height));
    const int roll = std::uniform_int_distribution<int>(0, 99)(m_Random);
    if (roll < 30)
    {
        std::vector<const char*> shown;
        for (const char* name : LOOP_BUTTONS)
            if (engine::FindButton(m_World, name))
                shown.push_back(name);
        if (!shown.empty())
            Tap(shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(m_Random)]);
    }
    else if (const glm::vec2 start{x(m_Random), y(m_Random)}; OnAModeButton(m_World, start))
        return; // another moment, another place
    else if (roll < 60)
    {
        // Any length, any direction: off the board, through walls, over the HUD.
        std::vector<glm::vec2> path{start};
        const int points = std::uniform_int_distribution<int>(1, 60)(m_Random);
        std::uniform_real_distribution<float> step(-70.0f, 70.0f);
        for (int i = 0; i < points; ++i)
            path.push_back(path.back() + glm::vec2(step(m_Random), step(m_Random)));
        m_Fingers->Drag(engine::ScriptTime::Next(), path, std::uniform_int_distribution<int>(1, 3)(m_Random));
    }
    else if (roll < 70)
        m_Fingers->Tap(engine::ScriptTime::Next(), start);
    m_Taps.Wait(std::uniform_int_distribution<int>(5, 90)(m_Random));
}

} // namespace game
