#pragma once
// The local pose of a transform and of each of its ancestors, as last seen. Transforms do not report
// their changes, so "may the world pose have moved since" is answered by comparing these few values,
// which is much cheaper than walking world matrices for every collider before every query.
#include "engine/core/Transform.h"

#include <cstring>
#include <vector>

namespace engine
{

class PoseSnapshot
{
public:
    void Take(const Transform& transform)
    {
        m_Self.Take(transform);
        m_Ancestors.clear();
        for (const Transform* t = transform.Parent(); t; t = t->Parent())
            m_Ancestors.emplace_back().Take(*t);
    }

    // True while neither the transform nor an ancestor changed its local pose or its parent.
    bool Holds() const
    {
        if (!m_Self.Holds())
            return false;
        for (const Link& link : m_Ancestors)
            if (!link.Holds())
                return false;
        return true;
    }

private:
    struct Link
    {
        const Transform* transform = nullptr;
        const Transform* parent = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};

        void Take(const Transform& t)
        {
            transform = &t;
            parent = t.Parent();
            position = t.LocalPosition();
            rotation = t.LocalRotation();
            scale = t.LocalScale();
        }
        // Bitwise, so a NaN pose reads as unchanged instead of as moved on every query.
        bool Holds() const
        {
            return transform->Parent() == parent &&
                   std::memcmp(&position, &transform->LocalPosition(), sizeof position) == 0 &&
                   std::memcmp(&rotation, &transform->LocalRotation(), sizeof rotation) == 0 &&
                   std::memcmp(&scale, &transform->LocalScale(), sizeof scale) == 0;
        }
    };

    Link m_Self;
    std::vector<Link> m_Ancestors;
};

} // namespace engine
