/*
 * Computes the weighted centre of a list of scene objects and the radius around it that holds
 * them. Members are kept through weak handles, and both results are worked out afresh from current
 * positions on each call, so nothing needs refreshing when a target moves or disappears.
 */
#include "engine/camera/CameraTargetGroup.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine
{

namespace
{
// Centre and Radius share this test, so a member left out of one is left out of the other.
bool Counts(const CameraGroupMember& member)
{
    return member.target && member.weight > 0.0f;
}
} // namespace

void CameraTargetGroup::AddMember(SceneObject* target, float weight, float radius)
{
    if (!target)
        return;
    CameraGroupMember member;
    member.target = target->Handle();
    member.weight = weight;
    member.radius = radius;
    // Duplicates are kept, so adding a target twice sums its weights.
    m_Members.push_back(member);
}

bool CameraTargetGroup::RemoveMember(const SceneObject* target)
{
    const std::size_t before = m_Members.size();
    // The null check on the argument keeps a null target from matching members whose object is
    // gone.
    m_Members.erase(std::remove_if(m_Members.begin(), m_Members.end(),
                                   [&](const CameraGroupMember& m)
                                   { return target && m.target.Get() == target; }),
                    m_Members.end());
    return m_Members.size() != before;
}

std::optional<glm::vec3> CameraTargetGroup::Centre() const
{
    glm::vec3 sum(0.0f);
    float totalWeight = 0.0f;
    for (const CameraGroupMember& member : m_Members)
    {
        if (!Counts(member))
            continue;
        sum += member.target->GetTransform().Position() * member.weight;
        totalWeight += member.weight;
    }
    if (totalWeight <= 0.0f)
        return std::nullopt;
    // Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
    return sum / totalWeight;
}

float CameraTargetGroup::Radius() const
{
    const std::optional<glm::vec3> centre = Centre();
    if (!centre)
        return 0.0f;
    float radius = 0.0f;
    // With that centre at 3 and member radii of 1, the reaches are 3 + 1 and 1 + 1, so the result
    // is 4.
    for (const CameraGroupMember& member : m_Members)
        if (Counts(member))
            radius = std::max(radius, glm::length(member.target->GetTransform().Position() - *centre) +
                                          std::max(member.radius, 0.0f));
    return radius;
}

} // namespace engine
