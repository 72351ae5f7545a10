#pragma once
// Several targets framed together: a virtual camera following a group aims at their weighted centre.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine
{

class SceneObject;

struct CameraGroupMember
{
    Weak<SceneObject> target;
    float weight = 1.0f; // members with weight 0 or less do not count
    float radius = 1.0f; // how much room the member needs around its position
};

class CameraTargetGroup : public Component
{
public:
    void AddMember(SceneObject* target, float weight, float radius);
    // Removes every entry for `target`; false when it was not a member.
    bool RemoveMember(const SceneObject* target);
    void ClearMembers() { m_Members.clear(); }
    const std::vector<CameraGroupMember>& Members() const { return m_Members; }

    // The weighted centre of the live members that count, or none when there is no such member.
    std::optional<glm::vec3> Centre() const;
    // Distance from the centre that holds every counted member with its radius (0 without members).
    float Radius() const;

private:
    std::vector<CameraGroupMember> m_Members;
};

} // namespace engine
