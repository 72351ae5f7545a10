#pragma once
// Turns one finger stroke into a visible line on the board colliders and, when the finger lifts,
// into a B-spline in world space that lies in the plane z = 0 (whatever depth the board is at).
// Where the finger goes down, each frame of the stroke (at the pointer) and where it lifts, it
// casts a ray from the main camera onto `m_BoardLayer` and adds the hit point, unless it is
// closer than `m_LineResolution` (a squared distance) to the last one; the first two points are
// always taken. The down and lift points count even when a slow frame saw the finger only later
// or earlier. It sets no limit on the number of points or the length.
//
// A stroke belongs to the finger that began it: other fingers neither start nor end it. A finger
// lifted over the UI does not end it (it goes on when a finger is down again). With
// `m_EndStrokeAtDrawBlocker` a point landing on a draw-blocker (engine layer 19) ends the stroke
// there, as if the finger had lifted; that point is not added.
//
// Lifecycle: subscribes to the finger events while enabled. Each stroke that builds a spline gets
// its own "SplineParent" child of the board holding a "LineToSpline" object with the spline, so
// earlier strokes' splines (and what listeners built on them) stay.
#include "drawing/DrawingResult.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
struct Finger;
class LineRenderer;
class Spline;
} // namespace engine

namespace Tarvix::Tech
{

class DrawingBoard : public engine::Component
{
public:
    static constexpr int DRAW_BLOCKER_LAYER = 19;
    static constexpr float MAX_RAY_DISTANCE = 200.0f;
    static constexpr const char* SPLINE_PARENT_NAME = "SplineParent";
    static constexpr const char* SPLINE_NAME = "LineToSpline";

    // Editor-set.
    engine::LayerMask m_BoardLayer = 0;
    engine::Weak<engine::LineRenderer> m_DrawLine;
    bool m_ShouldCreateBaseSpline = true;
    float m_SplinePointSize = 1.0f; // every spline point's size: the tube's thickness factor
    float m_LineResolution = 0.02f; // minimum squared distance between consecutive points
    bool m_EndStrokeAtDrawBlocker = false;

    // Raised when a stroke ends.
    engine::ListenerList<const DrawingResult&> OnDrawingComplete;

    bool EnableDrawing() const { return m_IsDrawingEnabled; }
    void SetEnableDrawing(bool value) { m_IsDrawingEnabled = value; } // only stores the flag

    bool IsStrokeInProgress() const { return m_IsFingerDown; }
    const std::vector<glm::vec3>& Points() const { return m_Points; } // the current or last stroke
    engine::Spline* PersistingSpline() const { return m_PersistingSpline.Get(); }
    int LastDrawnObjectLayerIndex() const { return lastDrawnObjectLayerIndex; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void Draw();
    void Sample(const glm::vec2& screenPoint);
    void EndDrawing();
    void BuildBoardSpline();

    bool m_IsDrawingEnabled = true;
    engine::Weak<engine::Spline> m_PersistingSpline;
    glm::vec3 m_LastPoint{0.0f};
    bool m_IsFingerDown = false;
    int m_StrokeFinger = -1;
    long m_DownFrame = -1;
    glm::vec2 m_LastScreenPoint{0.0f}; // of the last sample, added or not
    engine::Weak<engine::SceneObject> m_SplineParent;
    std::vector<glm::vec3> m_Points; // the line shows the same points
    int lastDrawnObjectLayerIndex = 0;
    int m_DownToken = 0;
    int m_UpToken = 0;
};

} // namespace Tarvix::Tech
