/*
 * Steers a level through callbacks and a timer: OnEnable hooks the board, the tube generator and
 * the start event, and OnDisable takes the same hooks off. OnStroke only records and measures,
 * while OnTube and the timeout in Update both end in Drop, the one place that releases the ball.
 * Update works only between the start and that release. The scene's parts are held by weak
 * handles, so each use first checks that the part is still there.
 */
#include "game/drawing/DrawingRound.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "drawing/DrawingBaseSplineToTubeGenerator.h"
#include "drawing/DrawingBoard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Text.h"
#include "game/drawing/DrawingBall.h"
#include "game/drawing/DrawingRules.h"

#include <cmath>
#include <string>

namespace game
{
namespace
{
Tarvix::Tech::EventManager* RoundEvents()
{
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    Tarvix::Tech::EventManager* events = nullptr;
    return host && host->TryGetManager(events) ? events : nullptr;
}

// Sums the gaps between neighbours: (0,0), (3,4), (3,6) give 5 + 2 = 7. Fewer than two points give
// 0.
float LengthAlong(const std::vector<glm::vec3>& points)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length;
}
} // namespace

void DrawingRound::OnEnable()
{
    if (Tarvix::Tech::DrawingBoard* board = m_Board.Get())
    {
        board->SetEnableDrawing(false); // until the level starts
        // The token is kept because OnDisable needs it to remove this callback, which captures
        // this.
        m_StrokeToken =
            board->OnDrawingComplete.Add([this](const Tarvix::Tech::DrawingResult& r) { OnStroke(r); });
    }
    if (auto* tubes = m_Tubes.Get())
        m_TubeToken = tubes->OnTubeBuilt.Add([this](engine::SceneObject& spline) { OnTube(spline); });
    if (Tarvix::Tech::EventManager* events = RoundEvents())
    {
        events->StartListening(Tarvix::Tech::Bindings::Events::OnGameStart,
                               Tarvix::Tech::TarvixEvent::Of(this, &DrawingRound::OnGameStart));
        m_Listening = true;
    }
}

void DrawingRound::OnDisable()
{
    if (Tarvix::Tech::DrawingBoard* board = m_Board.Get())
        board->OnDrawingComplete.Remove(m_StrokeToken);
    if (auto* tubes = m_Tubes.Get())
        tubes->OnTubeBuilt.Remove(m_TubeToken);
    if (m_Listening)
        if (Tarvix::Tech::EventManager* events = RoundEvents())
            events->StopListening(Tarvix::Tech::Bindings::Events::OnGameStart,
                                  Tarvix::Tech::TarvixEvent::Of(this, &DrawingRound::OnGameStart));
    m_Listening = false;
}

DrawingBall* DrawingRound::Ball() const
{
    return GetWorld().FindObjectOfType<DrawingBall>();
}

void DrawingRound::OnGameStart(const std::any&)
{
    m_Started = true;
    m_Waited = 0.0f;
    if (Tarvix::Tech::DrawingBoard* board = m_Board.Get())
        board->SetEnableDrawing(true);
}

void DrawingRound::Update()
{
    // Looked up each frame, since the ball comes with the level and can be replaced when a level
    // is built.
    DrawingBall* ball = Ball();
    // Once the ball has left Waiting, the timer stands still and the last hint is left alone.
    if (!m_Started || !ball || ball->GetPhase() != DrawingBall::Phase::Waiting)
        return;
    m_Waited += engine::Time::DeltaTime();
    const Tarvix::Tech::DrawingBoard* board = m_Board.Get();
    // A stroke being drawn is let finish, for a while, so its tube can catch the ball.
    const bool drawing = board && board->IsStrokeInProgress();
    // The longer limit holds only while the stroke lasts: if it ends after DROP_SECONDS without a
    // tube, the next Update drops the ball.
    if (m_Waited >= DrawingRules::DROP_SECONDS + (drawing ? DrawingRules::STROKE_GRACE_SECONDS : 0.0f))
        return Drop();
    // Rounded up, so 2.1 seconds left show as 3; a 0 appears only while a stroke is using its
    // grace time, when the difference is clamped.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, DrawingRules::DROP_SECONDS - m_Waited)));
    SetHint(std::string(m_TouchedBlocker ? BLOCKED_HINT : DRAW_HINT) + "  " + std::to_string(left));
}

void DrawingRound::OnStroke(const Tarvix::Tech::DrawingResult& result)
{
    m_StrokeLength = LengthAlong(m_Board.Get() ? m_Board.Get()->Points() : std::vector<glm::vec3>{});
    // Set anew by each stroke, so a later stroke that ends elsewhere clears the mark and brings
    // back the clean line bonus.
    m_TouchedBlocker = result.DrawnLayerIndex == DrawingRules::DRAW_BLOCKER_LAYER;
    if (m_TouchedBlocker)
        Tarvix::Tech::SoundManager::TryPlayAudio(Tarvix::Tech::Bindings::Sounds::Fail);
}

void DrawingRound::OnTube(engine::SceneObject& spline)
{
    // An object without a Spline leaves the length as it was, but the ball is still dropped below.
    if (auto* s = spline.GetComponent<engine::Spline>())
        m_TubeLength = s->CalculateLength();
    Tarvix::Tech::SoundManager::TryPlayAudio(Tarvix::Tech::Bindings::Sounds::Dash);
    Drop();
}

void DrawingRound::Drop()
{
    if (Tarvix::Tech::DrawingBoard* board = m_Board.Get())
        board->SetEnableDrawing(false); // one line a level
    if (DrawingBall* ball = Ball())
        ball->Release();
    // Wipes the countdown from the hint; after a touched blocker the reason stays on screen.
    SetHint(m_TouchedBlocker ? BLOCKED_HINT : "");
}

void DrawingRound::SetHint(const std::string& text)
{
    if (engine::Text* hint = m_Hint.Get())
        hint->text = text;
}

} // namespace game
