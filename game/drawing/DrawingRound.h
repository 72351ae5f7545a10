#pragma once
// One level of the drawing mode as its scene plays it: the board takes a stroke once the level has
// started (the tap to start); the first tube built from a stroke closes the board and releases the
// ball; the ball also drops by itself DROP_SECONDS after the start, line or not, so every level
// ends. A stroke that touches a draw-blocker ends there, and the round says so. The hint line
// says what to do and counts the wait down.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <string>

namespace engine
{
class SceneObject;
class Text;
} // namespace engine

namespace Tarvix::Tech
{
class DrawingBaseSplineToTubeGenerator;
class DrawingBoard;
struct DrawingResult;
} // namespace Tarvix::Tech

namespace game
{

class DrawingBall;

class DrawingRound : public engine::Component
{
public:
    static constexpr const char* DRAW_HINT = "Draw a line for the ball to the flag";
    static constexpr const char* BLOCKED_HINT = "The line hit a red wall";

    // Editor-set.
    engine::Weak<Tarvix::Tech::DrawingBoard> m_Board;
    engine::Weak<Tarvix::Tech::DrawingBaseSplineToTubeGenerator> m_Tubes;
    engine::Weak<engine::Text> m_Hint;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool Started() const { return m_Started; }
    float StrokeLength() const { return m_StrokeLength; } // the last stroke's, along its points
    float TubeLength() const { return m_TubeLength; }     // along the tube's spline; 0 without one
    bool TouchedBlocker() const { return m_TouchedBlocker; }
    // The level's ball, once the level is built.
    DrawingBall* Ball() const;

private:
    void OnGameStart(const std::any&);
    void OnStroke(const Tarvix::Tech::DrawingResult& result);
    void OnTube(engine::SceneObject& spline);
    void Drop();
    void SetHint(const std::string& text);

    bool m_Started = false;
    float m_Waited = 0.0f;
    float m_StrokeLength = 0.0f;
    float m_TubeLength = 0.0f;
    bool m_TouchedBlocker = false;
    int m_StrokeToken = 0;
    int m_TubeToken = 0;
    bool m_Listening = false;
};

} // namespace game
