/*
 * Stores only local values and rebuilds world values by recursion up the parent chain at each
 * call. Nothing is cached, so a change to a parent shows in its descendants at the next read.
 * World setters work backwards through the parent's inverse and write local fields. A link is held
 * twice, as the parent pointer and as an entry in the parent's child list, so SetParent and
 * DetachFromParent change both together and raise the counter of parent changes.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine
{

// The angles are derived from the quaternion, so they can differ from the ones set while meaning
// the same rotation: (0, 120, 0) reads back as about (180, 60, 180).
glm::vec3 Transform::LocalEulerAngles() const
{
    return glm::degrees(glm::eulerAngles(m_LocalRotation));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    m_LocalRotation = glm::quat(glm::radians(degrees));
}

glm::mat4 Transform::LocalMatrix() const
{
    // Scale acts first, then rotation, then translation: with scale 2, a quarter turn about Z and
    // position (5, 0, 0), the point (1, 0, 0) ends at (5, 2, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_LocalPosition);
    m *= glm::mat4_cast(m_LocalRotation);
    return glm::scale(m, m_LocalScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const
{
    return m_Parent ? m_Parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const
{
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const
{
    return m_Parent ? glm::vec3(m_Parent->LocalToWorldMatrix() * glm::vec4(m_LocalPosition, 1.0f))
                    : m_LocalPosition;
}

glm::quat Transform::Rotation() const
{
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

// Multiplies scales per axis and ignores the rotations between them, so for a rotated child of an
// unevenly scaled parent it only approximates what the matrix does.
glm::vec3 Transform::LossyScale() const
{
    return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

glm::vec3 Transform::EulerAngles() const
{
    return glm::degrees(glm::eulerAngles(Rotation()));
}

void Transform::SetPosition(const glm::vec3& world)
{
    m_LocalPosition = m_Parent ? glm::vec3(m_Parent->WorldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

void Transform::SetRotation(const glm::quat& world)
{
    // World is parent times local, so the parent's inverse goes on the left; normalizing stops
    // rounding errors from building up.
    m_LocalRotation = glm::normalize(m_Parent ? glm::inverse(m_Parent->Rotation()) * world : world);
}

void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(glm::quat(glm::radians(degrees)));
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::Forward() const
{
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const
{
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const
{
    return Rotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp)
{
    const glm::vec3 dir = worldTarget - Position();
    if (glm::length(dir) < 1e-6f)
        return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 up = worldUp;
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f)
        up = glm::vec3(0, 0, 1);
    // +Z forward, +Y up, left-handed like the rest of the engine's conventions.
    const glm::vec3 r = glm::normalize(glm::cross(up, f));
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const
{
    return Rotation() * local;
}

Transform* Transform::Root()
{
    Transform* t = this;
    while (t->m_Parent)
        t = t->m_Parent;
    return t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

int Transform::SiblingIndex() const
{
    if (!m_Parent)
        return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!m_Parent)
        return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places after the removal: moving A to 2 in [A, B, C] clamps against the two
    // left and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor)
            return true;
    return false;
}

Transform* Transform::Find(const std::string& childName) const
{
    for (Transform* child : m_Children)
        if (child->Owner().Name() == childName)
            return child;
    return nullptr;
}

namespace
{
std::uint64_t g_ParentChanges = 0;
}

std::uint64_t Transform::ParentChanges()
{
    return g_ParentChanges;
}

void Transform::DetachFromParent()
{
    if (!m_Parent)
        return;
    ++g_ParentChanges;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_Parent || parent == this || (parent && parent->IsChildOf(this)))
        return; // no cycles
    // World values must be read while the old parent is still linked.
    const glm::vec3 pos = Position();
    const glm::quat rot = Rotation();
    const glm::vec3 scale = LossyScale();
    DetachFromParent();
    // Moving from one parent to another counts twice, once in the detach and once here, so compare
    // counts only for equality.
    ++g_ParentChanges;
    m_Parent = parent;
    if (parent)
        parent->m_Children.push_back(this);
    if (worldPositionStays)
    {
        SetPosition(pos);
        SetRotation(rot);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent scale of 4 gives local 0.5; the lower bound avoids dividing
        // by zero.
        m_LocalScale = scale / glm::max(parentScale, glm::vec3(1e-6f));
    }
}

} // namespace engine
