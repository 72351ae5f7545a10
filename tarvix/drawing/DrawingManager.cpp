/*
 * While recording is on, each frame may add one point under the pointer to both m_Points and the
 * visible line. SetEnableDrawing begins a recording from a cleared state, and EndDrawing stops it
 * and hands the path out. A blocker hit or a full length pauses drawing without ending it, so the
 * caller still has to call EndDrawing.
 */
#include "drawing/DrawingManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace Tarvix::Tech
{

void DrawingManager::Update()
{
    // The length is tested before the frame's point is added, so the last step can pass the limit:
    // at 99.5 of 100, a step of 2 ends the path at 101.5.
    if (m_IsDrawingEnabled && !m_HitDrawBlocker && m_TotalLineDistance < m_MaxLength)
        Draw();
}

void DrawingManager::SetEnableDrawing(bool value)
{
    m_HitDrawBlocker = false;
    m_TotalLineDistance = 0.0f;
    m_Points.clear();
    if (engine::LineRenderer* line = m_DrawLine.Get())
        line->ClearPoints();
    m_LastPoint = glm::vec3(0.0f);
    m_IsDrawingEnabled = value;
}

DrawingManager::Result DrawingManager::EndDrawing()
{
    m_IsDrawingEnabled = false;
    Result result;
    // This is a copy; m_Points stays filled, so Points() still returns the path after the end.
    result.Positions = m_Points;
    result.DrawnObjectLayerIndex = m_LastDrawnObjectLayerIndex;
    return result;
}

void DrawingManager::Draw()
{
    const engine::InputSystem* input = engine::Input::Find(GetWorld());
    if (!input || input->Fingers().empty())
        return; // a hovering pointer does not draw
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera)
        return;
    const glm::vec2 pointer = input->PointerPosition();
    const engine::Ray ray = camera->ScreenPointToRay(pointer.x, pointer.y);
    engine::RaycastHit hit;
    if (!engine::PhysicsWorld::Of(GetWorld()).Raycast(ray, MAX_RAY_DISTANCE, m_BoardLayer, hit) ||
        !hit.collider)
        return;
    const int layer = hit.collider->GetSceneObject().Layer();
    if (layer == DRAW_BLOCKER_LAYER)
    {
        m_HitDrawBlocker = true; // until the next SetEnableDrawing
        return;
    }
    // For the first point m_LastPoint is still the origin and not part of the path, so its
    // distance means nothing. The total counts from the third point on: points at x = 0, 1 and 3
    // give 2.
    const bool pastFirstTwo = m_Points.size() >= 2;
    const float distance = glm::distance(m_LastPoint, hit.point);
    if (pastFirstTwo && distance < m_LineResolution)
        return;
    m_Points.push_back(hit.point);
    if (engine::LineRenderer* line = m_DrawLine.Get())
        line->AddPoint(hit.point);
    m_TotalLineDistance += pastFirstTwo ? distance : 0.0f;
    m_LastPoint = hit.point;
    m_LastDrawnObjectLayerIndex = layer;
}

} // namespace Tarvix::Tech
