/*
 * Keeps a queue of timed positions, oldest first, and rebuilds the line from it every frame.
 */
#include "slash/DashTrail.h"

#include "slash/Player.h"
#include "slash/states/PlayerSlashing.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

#include <vector>

namespace Tarvix::Tech
{

void DashTrail::LateUpdate()
{
    // Unscaled, so slow motion does not make the streak last longer.
    const double now = GetWorld().GetTime().unscaledTime;
    const Player* player = GetSceneObject().GetComponent<Player>();
    if (player && player->IsInState<PlayerSlashing>())
    {
        const glm::vec3 at = GetTransform().Position() + glm::vec3(0.0f, m_Height, 0.0f);
        if (m_Points.empty() || glm::distance(m_Points.back().position, at) >= m_MinSpacing)
            m_Points.push_back({at, now});
    }
    // Also runs when not slashing, which is what shrinks the streak after a dash. Points are added
    // in time order, so checking the front is enough.
    while (!m_Points.empty() && now - m_Points.front().bornAt > m_Lifetime)
        m_Points.pop_front();

    engine::LineRenderer* line = m_Line.Get();
    if (!line)
        return;
    std::vector<glm::vec3> points;
    points.reserve(m_Points.size());
    for (const Point& p : m_Points)
        points.push_back(p.position);
    // An empty list is passed on too, so the last points do not linger.
    line->SetPoints(std::move(points));
}

} // namespace Tarvix::Tech
