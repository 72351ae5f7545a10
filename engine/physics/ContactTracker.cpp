/*
 * Remembers touching collider pairs between physics steps and turns the changes into hook calls on
 * components. A step must run BeginStep, then Touch for the pairs in contact, then FinishStep,
 * which reads an unmarked pair as ended and a fresh one as begun. Events are collected in full
 * before the first callback runs, so the pair map is not being walked while components react.
 * Deliver then offers each event to both sides, and Notify picks the components and calls them
 * through GuardHook.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/HookGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <utility>

namespace engine
{
namespace
{
// The bit that Notify passes to Overrides. A new event kind needs a case here, in HookName and in
// the switch inside Notify.
unsigned HookOf(ContactTracker::EventKind kind)
{
    switch (kind)
    {
    case ContactTracker::EventKind::TriggerEnter:
        return HOOK_TRIGGER_ENTER;
    case ContactTracker::EventKind::TriggerStay:
        return HOOK_TRIGGER_STAY;
    case ContactTracker::EventKind::TriggerExit:
        return HOOK_TRIGGER_EXIT;
    case ContactTracker::EventKind::CollisionEnter:
        return HOOK_COLLISION_ENTER;
    case ContactTracker::EventKind::CollisionExit:
        return HOOK_COLLISION_EXIT;
    }
    return HOOK_ALL;
}

const char* HookName(ContactTracker::EventKind kind)
{
    switch (kind)
    {
    case ContactTracker::EventKind::TriggerEnter:
        return "OnTriggerEnter";
    case ContactTracker::EventKind::TriggerStay:
        return "OnTriggerStay";
    case ContactTracker::EventKind::TriggerExit:
        return "OnTriggerExit";
    case ContactTracker::EventKind::CollisionEnter:
        return "OnCollisionEnter";
    case ContactTracker::EventKind::CollisionExit:
        return "OnCollisionExit";
    }
    return "a physics notification";
}
} // namespace

// Clears only the marks and keeps the pairs, since FinishStep needs the old ones to notice what
// ended.
void ContactTracker::BeginStep()
{
    for (auto& entry : m_Pairs)
        entry.second.seen = false;
}

// Stores a pair once, whichever side comes first, by putting the smaller id in front. Normal and
// relative velocity are seen from the first collider, so swapping the sides negates both; the
// point is the same from either side.
void ContactTracker::Touch(Collider& first, std::uint32_t firstId, Collider& second, std::uint32_t secondId,
                           bool trigger, const Contact& contact)
{
    Contact ordered = contact;
    Collider* a = &first;
    Collider* b = &second;
    if (firstId > secondId)
    {
        std::swap(a, b);
        std::swap(firstId, secondId);
        ordered.normal = -ordered.normal;
        ordered.relativeVelocity = -ordered.relativeVelocity;
    }
    // Ids 3 and 7 give (3 << 32) | 7 in either order. The cast has to come before the shift, as
    // shifting a 32-bit value by 32 is undefined.
    const std::uint64_t key = (static_cast<std::uint64_t>(firstId) << 32) | secondId;
    auto [it, inserted] = m_Pairs.try_emplace(key);
    Pair& pair = it->second;
    // Contact and trigger flag are taken from the first touch only. Later touches, in this step or
    // following ones, just mark the pair, so an Exit carries the contact its Enter had.
    if (inserted)
    {
        pair.first = MakeWeak(a);
        pair.second = MakeWeak(b);
        pair.trigger = trigger;
        pair.contact = ordered;
    }
    pair.seen = true;
}

// A trigger pair touched in steps 1 and 2 but not in 3 yields Enter, Stay, Exit; a collision pair
// yields Enter, nothing, Exit.
void ContactTracker::FinishStep()
{
    m_Events.clear();
    // Exits first, so leaving one volume and entering the next arrive in that order.
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();)
    {
        Pair& pair = it->second;
        if (pair.seen)
        {
            ++it;
            continue;
        }
        m_Events.push_back(Event{pair.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, pair.first,
                                 pair.second, pair.contact});
        // The event above holds its own handles and contact, so the pair can go. Should the two
        // meet again, Touch inserts a new, fresh pair and Enter is sent again.
        it = m_Pairs.erase(it);
    }
    for (auto& entry : m_Pairs)
    {
        Pair& pair = entry.second;
        if (pair.fresh)
            m_Events.push_back(Event{pair.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter,
                                     pair.first, pair.second, pair.contact});
        else if (pair.trigger)
            m_Events.push_back(Event{EventKind::TriggerStay, pair.first, pair.second, pair.contact});
        pair.fresh = false;
    }
    // The caller makes sure no callback steps physics again, so this runs once at a time.
    m_Delivering.swap(m_Events);
    for (const Event& event : m_Delivering)
        Deliver(event);
    m_Delivering.clear();
}

// Both colliders must be alive before either side is told.
void ContactTracker::Deliver(const Event& event)
{
    Collider* first = event.first.Get();
    if (!first || !event.second)
        return;
    Notify(event.kind, *first, event.second, event.contact);
    // The first side's callbacks may have destroyed either collider, so both handles are checked
    // again before the second side hears of it.
    Collider* second = event.second.Get();
    if (!second || !event.first)
        return;
    // The second side sees the contact the other way round: a normal of (0, 1, 0) arrives as (0,
    // -1, 0).
    Contact mirrored = event.contact;
    mirrored.normal = -mirrored.normal;
    mirrored.relativeVelocity = -mirrored.relativeVelocity;
    Notify(event.kind, *second, event.first, mirrored);
}

// The second entry is null when the body sits on the collider's own object; otherwise that
// object's components would be called twice for one event.
std::array<const SceneObject*, 2> ContactTracker::Receivers(const Collider& collider)
{
    const Rigidbody* body = collider.AttachedRigidbody();
    const SceneObject* bodyObject = body ? &body->GetSceneObject() : nullptr;
    return {&collider.GetSceneObject(), bodyObject != &collider.GetSceneObject() ? bodyObject : nullptr};
}

void ContactTracker::AddTargets(const SceneObject& object, unsigned hook)
{
    for (const auto& component : object.Components())
        if (component->Overrides(hook))
            m_Targets.push_back(MakeWeak(component.get()));
}

void ContactTracker::Notify(EventKind kind, Collider& receiver, const Weak<Collider>& other,
                            const Contact& contact)
{
    // Only components whose class handles the notification, as the others would do nothing.
    const unsigned hook = HookOf(kind);
    // Targets are gathered as weak handles before the first call, because a callback may change
    // the component lists that AddTargets walks.
    m_Targets.clear();
    for (const SceneObject* object : Receivers(receiver))
        if (object)
            AddTargets(*object, hook);
    // Indexed: delivery never reaches Notify again, but stay safe should the list grow.
    for (std::size_t i = 0; i < m_Targets.size(); ++i)
    {
        // A copy, not a reference: growth of the vector would move its storage and leave a
        // reference dangling.
        const Weak<Component> target = m_Targets[i];
        Component* component = target.Get();
        // Looked up afresh for each target. Once a callback destroys the other collider, the
        // remaining targets hear nothing.
        Collider* otherCollider = other.Get();
        if (!otherCollider)
            return;
        // Checked right before the call, so an object deactivated by an earlier callback is passed
        // over, for Exit as well.
        if (!component || !component->GetSceneObject().ActiveInHierarchy())
            continue;
        GuardHook(*component, HookName(kind),
                  [&]
                  {
                      switch (kind)
                      {
                      case EventKind::TriggerEnter:
                          component->OnTriggerEnter(*otherCollider);
                          break;
                      case EventKind::TriggerStay:
                          component->OnTriggerStay(*otherCollider);
                          break;
                      case EventKind::TriggerExit:
                          component->OnTriggerExit(*otherCollider);
                          break;
                      case EventKind::CollisionEnter:
                      case EventKind::CollisionExit:
                      {
                          Collision collision;
                          collision.collider = otherCollider;
                          collision.point = contact.point;
                          collision.normal = contact.normal;
                          collision.relativeVelocity = contact.relativeVelocity;
                          if (kind == EventKind::CollisionEnter)
                              component->OnCollisionEnter(collision);
                          else
                              component->OnCollisionExit(collision);
                          break;
                      }
                      }
                  });
    }
}

} // namespace engine
