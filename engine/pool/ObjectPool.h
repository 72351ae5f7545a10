#pragma once
// One named pool of scene objects made by a factory (usually a template builder).
//
// Idle objects wait inactive under the pool's parking object. Get() hands one out (creating it when
// none is idle), parented under the given object, active, with the local pose it was made with;
// Release() takes it back: inactive, under the parking object again. The pool only keeps Weak
// handles: an object destroyed while lent or idle is simply dropped. Releasing an object twice,
// or to a pool that did not lend it, is refused with a warning and changes nothing.
#include "engine/core/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine
{

class SceneObject;
class World;

// Makes one new object in `world`; returns nullptr when it cannot.
using PoolFactory = std::function<SceneObject*(World& world)>;

class ObjectPool
{
public:
    ObjectPool(World& world, std::string name, PoolFactory factory, Weak<SceneObject> parking);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::string& Name() const { return m_Name; }

    // Makes objects until `count` are idle. Their Awake waits until they are first handed out.
    void Prewarm(int count);
    // An active object under `parent` (none: a root object), or nullptr when the factory fails.
    SceneObject* Get(SceneObject* parent = nullptr);
    // True when the object was lent by this pool and is now idle again.
    bool Release(SceneObject* object);

    // Membership, for a live object (one being destroyed included).
    bool IsLent(const SceneObject* object) const;
    bool IsIdle(const SceneObject* object) const;
    // Objects that can still be used (destroyed ones and those being destroyed do not count).
    int IdleCount() const;
    int LentCount() const;
    int CreatedCount() const { return m_Created; }

private:
    struct Member
    {
        Weak<SceneObject> object;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
    };
    static bool Usable(const Member& member);
    static int Find(const std::vector<Member>& members, const SceneObject* object);
    // Drops members whose object is gone or going.
    static void Prune(std::vector<Member>& members);
    // Makes one object: parked when `idle`, else active under `lentParent`.
    bool Create(SceneObject* lentParent, bool idle, Member& out);
    void Park(SceneObject& object);

    World& m_World;
    std::string m_Name;
    PoolFactory m_Factory;
    Weak<SceneObject> m_Parking;
    std::vector<Member> m_Idle; // handed out from the back
    std::vector<Member> m_Lent;
    int m_Created = 0;
};

} // namespace engine
