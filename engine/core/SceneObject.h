#pragma once
// A scene object: a name, an active flag, a tag, an engine layer, a transform and its components.
// The scene owns its objects; the object owns its components. Everything else holds Weak handles.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine
{

class Scene;
class World;

class SceneObject
{
public:
    SceneObject(World& world, Scene* scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; } // engine layer number, 0..31
    void SetLayer(int layer) { m_Layer = layer; }

    // The object's own flag, and whether it and every ancestor are active.
    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    SceneObject* Parent() const;
    void SetParent(SceneObject* parent, bool worldPositionStays = true);

    Scene* GetScene() const { return m_Scene; }
    World& GetWorld() const { return m_World; }
    bool IsDestroyed() const { return !m_Token->alive; }
    bool IsPendingDestroy() const { return m_PendingDestroy; }

    // Components. Adding runs Awake and OnEnable at once when the object is active in the
    // hierarchy (and no spawn batch is open); otherwise they run when it becomes active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        SetHooks(raw, OverriddenHooks<T>());
        AttachComponent(std::move(component));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    // First component assignable to T (derived types match), or nullptr.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const
    {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                result.push_back(t);
        return result;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    Weak<SceneObject> Handle() { return Weak<SceneObject>(this, m_Token); }
    const std::shared_ptr<LifeToken>& LifeTokenPtr() const { return m_Token; }

private:
    friend class World;
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (Transform* child : m_Transform.Children())
            child->Owner().CollectInChildren(out, includeInactive);
    }
    static void SetHooks(Component* c, unsigned char hooks);
    // Runs OnEnable/OnDisable (and a first Awake) on this subtree after an activity change.
    void PropagateActivity(bool nowActive);

    World& m_World;
    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_PendingDestroy = false;
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::shared_ptr<LifeToken> m_Token;
};

} // namespace engine
