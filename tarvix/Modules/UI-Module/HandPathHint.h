#pragma once
// A tutorial hand that draws a path: it presses at the route's first point, slides along the
// route leaving a line behind on the ground, rests at the end, and starts again, for as long as
// it is enabled. It runs in real time, so it moves while the fight's time stands still.
//
// The hand faces the camera and sits on the line of sight to its route point, a little toward the
// camera, so on the screen its fingertip is exactly on the point and the hand never sinks into
// the ground. Its local origin is the fingertip, local +Y up the screen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class LineRenderer;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech
{

class HandPathHint : public engine::Component
{
public:
    // ---- Editor-set ----
    engine::Weak<engine::SceneObject> m_Hand;
    engine::Weak<engine::LineRenderer> m_Trail; // world space: the part of the route drawn so far
    float m_Speed = 8.0f;                       // route units per real second
    float m_PressSeconds = 0.45f;               // at the first point before sliding
    float m_RestSeconds = 0.7f;                 // at the last point before starting again
    float m_PressDepth = 0.2f;                  // how much the hand shrinks as it presses
    float m_TowardCamera = 3.0f;                // how far in front of its point the hand floats
    float m_TrailLift = 0.08f;                  // the line above the route
    float m_Roll = 25.0f; // degrees the finger leans left, so the glove hides less of the line

    // Starts the loop over `route` (world points on the ground, at least one).
    void Play(std::vector<glm::vec3> route);
    const std::vector<glm::vec3>& Route() const { return m_Route; }
    // The route point the fingertip is on now.
    glm::vec3 Tip() const;
    // Route length covered in this loop so far.
    float Travelled() const { return m_Travelled; }
    int Loops() const { return m_Loops; }

    void OnDisable() override;
    void LateUpdate() override;

private:
    float RouteLength() const;
    glm::vec3 PointAt(float distance) const;
    void PlaceHand(float pressed);
    void DrawTrail();

    std::vector<glm::vec3> m_Route;
    float m_Clock = 0.0f; // real seconds into this loop
    float m_Travelled = 0.0f;
    int m_Loops = 0;
};

} // namespace Tarvix::Tech
