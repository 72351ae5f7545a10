#pragma once
// Which collider pairs touch from one physics step to the next, and the notifications that follow
// (private to engine/physics): Enter when a pair begins touching, Stay while it goes on (triggers
// only), Exit when it stops, also because a side was disabled or left the simulation.
//
// Notifications are collected first and delivered afterwards, each through weak handles checked
// before every call, so callbacks may destroy, disable or move anything. A pair whose collider was
// destroyed gets no Exit on either side: the destroyed collider cannot be handed out. The step reports
// only pairs that a component of either side handles, so a listener that arrives during a pair nobody
// heard hears it begin.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace engine
{

class SceneObject;

class ContactTracker
{
public:
    // The first contact of a collision, as seen from the pair's first collider.
    struct Contact
    {
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f}; // towards the first collider
        glm::vec3 relativeVelocity{0.0f};   // first's velocity minus second's
    };

    void BeginStep();
    // `first` and `second` touch in this step; repeats are harmless.
    void Touch(Collider& first, std::uint32_t firstId, Collider& second, std::uint32_t secondId, bool trigger,
               const Contact& contact);
    // Works out what began, went on and ended since BeginStep, then delivers the notifications.
    void FinishStep();

    std::size_t PairCount() const { return m_Pairs.size(); }

    // The objects whose components hear `collider`'s notifications: its own, then the object of
    // the body it belongs to when that is another one (else nullptr).
    static std::array<const SceneObject*, 2> Receivers(const Collider& collider);

    enum class EventKind
    {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionExit,
    };

private:
    struct Pair
    {
        Weak<Collider> first;
        Weak<Collider> second;
        bool trigger = false;
        bool seen = false;
        bool fresh = true;
        Contact contact;
    };
    struct Event
    {
        EventKind kind;
        Weak<Collider> first;
        Weak<Collider> second;
        Contact contact;
    };

    void Deliver(const Event& event);
    void Notify(EventKind kind, Collider& receiver, const Weak<Collider>& other, const Contact& contact);
    void AddTargets(const SceneObject& object, unsigned hook);

    std::map<std::uint64_t, Pair> m_Pairs; // by (smaller id, larger id): a stable delivery order
    std::vector<Event> m_Events;
    std::vector<Event> m_Delivering; // kept to reuse their storage
    std::vector<Weak<Component>> m_Targets;
};

} // namespace engine
