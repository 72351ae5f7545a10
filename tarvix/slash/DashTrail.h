#pragma once
// The streak a dash leaves: while the character slashes, its path (at chest height) is drawn as a
// line that shortens from its tail, each point living `m_Lifetime` real seconds, so the streak
// follows the dash and fades out soon after it ends. Lives on the character's object; draws
// through the line renderer it is given.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <deque>

namespace engine
{
class LineRenderer;
}

namespace Tarvix::Tech
{

class DashTrail : public engine::Component
{
public:
    // ---- Editor-set ----
    engine::Weak<engine::LineRenderer> m_Line; // world space
    float m_Lifetime = 0.3f;                   // real seconds a point stays
    float m_Height = 1.0f;                     // above the character's feet
    float m_MinSpacing = 0.15f;                // between recorded points

    // After the tweens have moved the character (see the frame order).
    void LateUpdate() override;

    int PointCount() const { return static_cast<int>(m_Points.size()); }

private:
    struct Point
    {
        glm::vec3 position;
        double bornAt; // real time
    };
    std::deque<Point> m_Points;
};

} // namespace Tarvix::Tech
