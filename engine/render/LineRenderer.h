#pragma once
// A polyline drawn as a flat band of constant width that faces the camera (a drawn path, a trail).
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace engine
{

class LineRenderer : public Component
{
public:
    float width = 0.1f; // world units
    glm::vec4 color{1.0f};
    bool visible = true;
    bool useWorldSpace = true; // otherwise points are local to the object's transform

    const std::vector<glm::vec3>& Points() const { return m_Points; }
    std::size_t PointCount() const { return m_Points.size(); }
    void SetPoints(std::vector<glm::vec3> points) { m_Points = std::move(points); }
    void AddPoint(const glm::vec3& point) { m_Points.push_back(point); }
    void ClearPoints() { m_Points.clear(); }

    // The points where they are drawn, in world space.
    std::vector<glm::vec3> WorldPoints() const;

    bool IsDrawn() const { return visible && IsActiveAndEnabled() && m_Points.size() >= 2; }

private:
    std::vector<glm::vec3> m_Points;
};

} // namespace engine
