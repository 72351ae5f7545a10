/*
 * Ties an object's active flag, its parent and its components together, so that a change of
 * effective state reaches the whole subtree. SetActive and SetParent work out whether that state
 * changed and, if so, call PropagateActivity, which walks components and children and leaves
 * waking, enabling and disabling to the World. Hooks may run during these calls and alter the
 * lists being walked.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine
{

SceneObject::SceneObject(World& world, Scene* scene, std::string name)
    : m_World(world), m_Scene(scene), m_Name(std::move(name)), m_Transform(*this),
      m_Token(std::make_shared<LifeToken>())
{
}

SceneObject::~SceneObject()
{
    // Handles share this token, which can outlive the object, so they can learn of its end without
    // touching freed memory.
    m_Token->alive = false;
}

bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* o = this; o; o = o->Parent())
        if (!o->m_ActiveSelf)
            return false;
    return true;
}

SceneObject* SceneObject::Parent() const
{
    Transform* p = m_Transform.Parent();
    return p ? &p->Owner() : nullptr;
}

void SceneObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    // Under an inactive ancestor only the flag changes, because the effective state stays inactive
    // either way.
    const bool parentActive = !Parent() || Parent()->ActiveInHierarchy();
    m_ActiveSelf = active;
    if (parentActive)
        PropagateActivity(active);
}

void SceneObject::PropagateActivity(bool nowActive)
{
    // Parent first, then children in child order; a child switched off by itself stays off.
    if (nowActive && !m_ActiveSelf)
        return;
    // Indexed, with the size read on each pass: a hook that adds a component can reallocate the
    // vector.
    for (std::size_t i = 0; i < m_Components.size(); ++i)
    {
        Component* c = m_Components[i].get();
        if (c->m_PendingDestroy)
            continue;
        if (nowActive)
        {
            if (!c->m_Awoken)
            {
                if (m_World.m_BatchDepth == 0)
                    m_World.AwakeAndEnable(c);
            }
            else if (c->m_Enabled)
                m_World.Enable(c);
        }
        else
            m_World.Disable(c);
    }
    const std::vector<Transform*> children = m_Transform.Children(); // hooks may reparent
    for (Transform* child : children)
        child->Owner().PropagateActivity(nowActive);
}

void SceneObject::SetHooks(Component* c, unsigned char hooks)
{
    c->m_Hooks = hooks;
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->m_Object = this;
    raw->m_Sequence = m_World.m_NextSequence++;
    m_Components.push_back(std::move(component));
    m_World.OnComponentAttached(raw);
    return raw;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays)
{
    // Must be read before reparenting; a move between two active parents then propagates nothing.
    const bool wasActive = ActiveInHierarchy();
    m_Transform.SetParent(parent ? &parent->m_Transform : nullptr, worldPositionStays);
    if (parent && parent->m_Scene != m_Scene)
        m_World.MoveSubtreeToScene(this, parent->m_Scene);
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive)
        PropagateActivity(isActive);
}

} // namespace engine
