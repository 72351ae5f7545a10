#include "drawing/DrawingBoard.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/spline/Spline.h"

#include <algorithm>

namespace Tarvix::Tech
{
namespace
{
bool IsHeld(const engine::InputSystem& input, int finger)
{
    const std::vector<engine::Finger>& fingers = input.Fingers();
    return std::any_of(fingers.begin(), fingers.end(),
                       [finger](const engine::Finger& f) { return f.index == finger; });
}
} // namespace

void DrawingBoard::OnEnable()
{
    engine::InputSystem& input = engine::Input::Install(GetWorld());
    m_DownToken = input.OnFingerDown.Add([this](const engine::Finger& f) { OnFingerDown(f); });
    m_UpToken = input.OnFingerUp.Add([this](const engine::Finger& f) { OnFingerUp(f); });
}

void DrawingBoard::OnDisable()
{
    if (engine::InputSystem* input = engine::Input::Find(GetWorld()))
    {
        input->OnFingerDown.Remove(m_DownToken);
        input->OnFingerUp.Remove(m_UpToken);
    }
    m_DownToken = m_UpToken = 0;
}

void DrawingBoard::Update()
{
    if (m_IsFingerDown)
        Draw();
}

void DrawingBoard::OnFingerDown(const engine::Finger& finger)
{
    if (!m_IsDrawingEnabled || finger.isOverUI)
        return;
    // A second finger does not take over a stroke whose finger is still on the board.
    const engine::InputSystem* input = engine::Input::Find(GetWorld());
    if (m_IsFingerDown && input && IsHeld(*input, m_StrokeFinger))
        return;
    if (m_ShouldCreateBaseSpline)
        m_SplineParent = GetWorld().CreateObject(SPLINE_PARENT_NAME, &GetSceneObject())->Handle();
    m_Points.clear();
    if (engine::LineRenderer* line = m_DrawLine.Get())
    {
        line->ClearPoints();
        line->visible = true;
    }
    m_LastPoint = glm::vec3(0.0f);
    m_IsFingerDown = true;
    m_StrokeFinger = finger.index;
    // Where the finger went down starts the line, even when it moved on within the same frame.
    m_DownFrame = engine::Time::FrameCount();
    Sample(finger.screenPosition);
}

void DrawingBoard::OnFingerUp(const engine::Finger& finger)
{
    // Only the stroke's own finger ends it, and not over a button: the stroke goes on.
    if (!m_IsFingerDown || finger.index != m_StrokeFinger || finger.isOverUI)
        return;
    // Where it lifted ends the line, however far it went in its last frame.
    if (finger.screenPosition != m_LastScreenPoint)
        Sample(finger.screenPosition);
    if (m_IsFingerDown) // unless that point met a draw-blocker, which ended the stroke
        EndDrawing();
}

void DrawingBoard::Draw()
{
    const engine::InputSystem* input = engine::Input::Find(GetWorld());
    if (!input || !IsHeld(*input, m_StrokeFinger))
        return; // lifted over the UI: nothing is drawn until a finger is down again
    const glm::vec2 pointer = input->PointerPosition();
    // In the frame it went down, a finger that has not moved was sampled already.
    if (engine::Time::FrameCount() == m_DownFrame && pointer == m_LastScreenPoint)
        return;
    Sample(pointer);
}

void DrawingBoard::Sample(const glm::vec2& screenPoint)
{
    m_LastScreenPoint = screenPoint;
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera)
        return;
    engine::RaycastHit hit;
    if (!engine::PhysicsWorld::Of(GetWorld())
             .Raycast(camera->ScreenPointToRay(screenPoint.x, screenPoint.y), MAX_RAY_DISTANCE, m_BoardLayer,
                      hit) ||
        !hit.collider)
        return;
    const int layer = hit.collider->GetSceneObject().Layer();
    if (m_EndStrokeAtDrawBlocker && layer == DRAW_BLOCKER_LAYER)
    {
        lastDrawnObjectLayerIndex = layer; // listeners learn that the stroke was cut short
        EndDrawing();
        return;
    }
    const glm::vec3 step = hit.point - m_LastPoint;
    if (m_Points.size() >= 2 && glm::dot(step, step) < m_LineResolution)
        return;
    m_Points.push_back(hit.point);
    if (engine::LineRenderer* line = m_DrawLine.Get())
        line->AddPoint(hit.point);
    m_LastPoint = hit.point;
    lastDrawnObjectLayerIndex = layer;
}

void DrawingBoard::EndDrawing()
{
    m_IsFingerDown = false;
    m_StrokeFinger = -1;
    const bool buildsSpline = m_Points.size() > 2 && m_ShouldCreateBaseSpline;
    if (buildsSpline)
        BuildBoardSpline();
    else if (engine::SceneObject* unused = m_SplineParent.Get())
        GetWorld().Destroy(unused); // a stroke too short leaves no empty parent behind
    if (engine::LineRenderer* line = m_DrawLine.Get())
        line->visible = false;
    DrawingResult result;
    result.BaseSpline = m_PersistingSpline;
    result.Line = m_DrawLine;
    result.DrawnLayerIndex = lastDrawnObjectLayerIndex;
    result.IsNewSpline = buildsSpline;
    OnDrawingComplete.Invoke(result);
}

void DrawingBoard::BuildBoardSpline()
{
    engine::SceneObject* holder = GetWorld().CreateObject(SPLINE_NAME, m_SplineParent.Get());
    auto* spline = holder->AddComponent<engine::Spline>();
    m_PersistingSpline = engine::MakeWeak(spline);
    spline->SetPoint(0, engine::SplinePoint{}, engine::SplineSpace::World);
    spline->type = engine::Spline::Type::BSpline;
    spline->Rebuild();
    std::vector<engine::SplinePoint> points;
    points.reserve(m_Points.size());
    for (const glm::vec3& p : m_Points)
    {
        engine::SplinePoint point;
        point.position = {p.x, p.y, 0.0f}; // the drawing plane, whatever depth the board is at
        point.normal = {0.0f, 0.0f, 1.0f};
        point.size = m_SplinePointSize;
        point.color = glm::vec4(0.0f);
        point.tangent = point.tangent2 = glm::vec3(0.0f);
        point.type = engine::SplinePoint::Type::SmoothMirrored;
        points.push_back(point);
    }
    spline->SetPoints(points, engine::SplineSpace::World);
    spline->Rebuild();
}

} // namespace Tarvix::Tech
