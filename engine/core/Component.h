#pragma once
// Components: behaviour attached to a scene object.
//
// Lifecycle, in order, for one component:
//   Awake        once, when the component exists on an object that is active in the hierarchy.
//                Added to an inactive object, it waits until the object becomes active. Inside a
//                spawn batch (scene load, template instantiation) every Awake of the batch is held
//                until the batch closes, then run in creation order, sorted by ExecutionOrder().
//   OnEnable     right after Awake, and each time the component or its object becomes active again.
//   Start        once, before the component's first FixedUpdate or Update (never in the frame
//                step that created it if that step has already passed).
//   FixedUpdate  once per physics step (see World::Frame for the order inside a frame).
//   Update       once per frame.
//   LateUpdate   once per frame, after every Update, routine and tween.
//   OnDisable    when the component or its object stops being active, and before OnDestroy.
//   OnDestroy    when destroyed (deferred to the end of the frame, or at once), only if Awake ran.
// Components on one object are called in the order they were added; across objects, by
// ExecutionOrder() (lower first, state behaviours use -1) and then creation order.
// Adding or destroying components during a pass never disturbs it: additions join the next
// pass, destroys are deferred. Routines started on a component stop when it is disabled or destroyed.
// A hook that throws is logged with its object and component (engine/core/HookGuard.h) and the rest run.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <memory>
#include <type_traits>

namespace engine
{

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

// Hooks that the frame and the physics call only on components whose class overrides them (the
// first three are the per-frame passes, in PassKind order).
enum ComponentHook : unsigned char
{
    HOOK_FIXED_UPDATE = 1u << 0,
    HOOK_UPDATE = 1u << 1,
    HOOK_LATE_UPDATE = 1u << 2,
    HOOK_TRIGGER_ENTER = 1u << 3,
    HOOK_TRIGGER_STAY = 1u << 4,
    HOOK_TRIGGER_EXIT = 1u << 5,
    HOOK_COLLISION_ENTER = 1u << 6,
    HOOK_COLLISION_EXIT = 1u << 7,
    HOOK_ALL = 0xFF,
};

class Component
{
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetSceneObject() const { return *m_Object; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return !m_Token->alive; }

    // Lower runs earlier in every pass. Fixed for the component's lifetime.
    virtual int ExecutionOrder() const { return 0; }

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    const std::shared_ptr<LifeToken>& LifeTokenPtr() const { return m_Token; }
    long CreationSequence() const { return m_Sequence; }

    // Lifecycle hooks: see the top of this file.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // `false` when the window is minimised or loses focus; `true` when it comes back.
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationQuit() {}
    // Physics notifications, delivered after each physics step.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Whether the class overrides any of `hooks` (ComponentHook bits); a component attached
    // without its type known counts as overriding every hook.
    bool Overrides(unsigned hooks) const { return (m_Hooks & hooks) != 0; }

private:
    friend class World;
    friend class SceneObject;
    friend class ComponentPass;

    SceneObject* m_Object = nullptr;
    std::shared_ptr<LifeToken> m_Token;
    long m_Sequence = 0;               // creation order, for stable pass order
    int m_PassIndex[3] = {-1, -1, -1}; // slots in the world's FixedUpdate, Update and LateUpdate passes
    unsigned char m_Hooks = HOOK_ALL;  // which ComponentHook bits the class overrides
    int m_PendingStartSlot = -1;       // in the world's list of components waiting for Start
    int m_PendingAwakeSlot = -1;       // in the world's list of components waiting for Awake
    bool m_Runnable = false;           // enabled, active and started: the passes call it
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; // OnEnable ran without a matching OnDisable
    bool m_PendingDestroy = false;
};

// Which hooks T overrides: `&T::Update` names Component's own member unless T (or a base between
// them) declares it. A hook T makes inaccessible counts as overridden, to be safe.
#define ENGINE_HOOK_IS_BASE(T, Hook, Signature)                                                              \
    requires                                                                                                 \
    {                                                                                                        \
        requires std::is_same_v<decltype(&T::Hook), Signature>;                                              \
    }

template <class T>
constexpr unsigned char OverriddenHooks()
{
    using Plain = void (Component::*)();
    using Trigger = void (Component::*)(Collider&);
    using Contact = void (Component::*)(const Collision&);
    unsigned char hooks = 0;
    if constexpr (!ENGINE_HOOK_IS_BASE(T, FixedUpdate, Plain))
        hooks |= HOOK_FIXED_UPDATE;
    if constexpr (!ENGINE_HOOK_IS_BASE(T, Update, Plain))
        hooks |= HOOK_UPDATE;
    if constexpr (!ENGINE_HOOK_IS_BASE(T, LateUpdate, Plain))
        hooks |= HOOK_LATE_UPDATE;
    if constexpr (!ENGINE_HOOK_IS_BASE(T, OnTriggerEnter, Trigger))
        hooks |= HOOK_TRIGGER_ENTER;
    if constexpr (!ENGINE_HOOK_IS_BASE(T, OnTriggerStay, Trigger))
        hooks |= HOOK_TRIGGER_STAY;
    if constexpr (!ENGINE_HOOK_IS_BASE(T, OnTriggerExit, Trigger))
        hooks |= HOOK_TRIGGER_EXIT;
    if constexpr (!ENGINE_HOOK_IS_BASE(T, OnCollisionEnter, Contact))
        hooks |= HOOK_COLLISION_ENTER;
    if constexpr (!ENGINE_HOOK_IS_BASE(T, OnCollisionExit, Contact))
        hooks |= HOOK_COLLISION_EXIT;
    return hooks;
}
#undef ENGINE_HOOK_IS_BASE

template <class T>
Weak<T> WeakOf(T* component)
{
    return MakeWeak(component);
}

} // namespace engine
