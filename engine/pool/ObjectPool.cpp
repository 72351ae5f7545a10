/*
 * Lends out scene objects built by a factory and takes them back for reuse. Get moves a member
 * from the idle list to the lent list, or creates one when none is idle, and Release parks it and
 * moves it back. Members hold handles, so objects destroyed elsewhere are noticed and dropped.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <exception>

namespace engine
{

namespace
{
constexpr const char* TAG = "Pool";
}

ObjectPool::ObjectPool(World& world, std::string name, PoolFactory factory, Weak<SceneObject> parking)
    : m_World(world), m_Name(std::move(name)), m_Factory(std::move(factory)), m_Parking(std::move(parking))
{
}

// A handle may still resolve while its object is waiting to be destroyed, so both conditions count
// as gone.
bool ObjectPool::Usable(const Member& member)
{
    const SceneObject* object = member.object.Get();
    return object && !object->IsPendingDestroy();
}

int ObjectPool::Find(const std::vector<Member>& members, const SceneObject* object)
{
    // Compares addresses only, so a stale pointer from the caller is never dereferenced here.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (object && members[i].object.Get() == object)
            return static_cast<int>(i);
    // A null argument ends here too: the check in the loop keeps it from matching a member whose
    // own handle has gone null.
    return -1;
}

// Compacts in place and keeps the order: A, dead, C becomes A, C with kept at 2, and the resize
// cuts the tail.
void ObjectPool::Prune(std::vector<Member>& members)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (Usable(members[i]))
            members[kept++] = members[i];
    members.resize(kept);
}

void ObjectPool::Park(SceneObject& object)
{
    object.SetActive(false);
    // Without a living parking object, the object stays inactive under its present parent.
    if (SceneObject* parking = m_Parking.Get())
        object.SetParent(parking, false);
}

bool ObjectPool::Create(SceneObject* lentParent, bool idle, Member& out)
{
    SceneObject* object = nullptr;
    {
        // The factory's components wake when the batch closes, already in their place: an idle
        // object is parked first and wakes only when it is handed out.
        World::SpawnBatch batch(m_World);
        try
        {
            // A standard exception ends up as null and takes the same exit as a factory that
            // returned nothing.
            object = m_Factory ? m_Factory(m_World) : nullptr;
        }
        catch (const std::exception& e)
        {
            Log::Error(TAG, "the factory of pool \"" + m_Name + "\" failed: " + e.what());
            object = nullptr;
        }
        if (!object)
        {
            Log::Error(TAG, "the factory of pool \"" + m_Name + "\" made no object; check its template");
            return false;
        }
        // Recorded before any reparenting, so Get can later restore the pose the factory gave.
        out.object = object->Handle();
        out.localPosition = object->GetTransform().LocalPosition();
        out.localRotation = object->GetTransform().LocalRotation();
        out.localScale = object->GetTransform().LocalScale();
        if (idle)
            Park(*object);
        else
        {
            object->SetParent(lentParent, false);
            object->SetActive(true);
        }
    }
    ++m_Created;
    return true;
}

// The count is a target for the idle list, not a number to add: with 3 idle and a count of 5, two
// are made. The first failure ends the loop, which otherwise would never finish.
void ObjectPool::Prewarm(int count)
{
    Prune(m_Idle);
    while (static_cast<int>(m_Idle.size()) < count)
    {
        Member member;
        if (!Create(nullptr, true, member))
            return;
        m_Idle.push_back(member);
    }
}

SceneObject* ObjectPool::Get(SceneObject* parent)
{
    Prune(m_Idle);
    Prune(m_Lent);
    Member member;
    if (m_Idle.empty())
    {
        if (!Create(parent, false, member))
            return nullptr;
        m_Lent.push_back(member);
        return member.object.Get();
    }
    // Takes the object released last. The pruning above ensures that its handle still resolves.
    member = m_Idle.back();
    m_Idle.pop_back();
    SceneObject* object = member.object.Get();
    // Reparent while inactive so OnEnable already sees the new parent; the pose is the one the
    // object was made with, whatever the last user did to it.
    object->SetActive(false);
    object->SetParent(parent, false);
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(member.localPosition);
    transform.SetLocalRotation(member.localRotation);
    transform.SetLocalScale(member.localScale);
    // Listed as lent before activation, so code that runs on waking already finds it through
    // IsLent.
    m_Lent.push_back(member);
    object->SetActive(true);
    return object;
}

bool ObjectPool::Release(SceneObject* object)
{
    // Looked up before the pointer is used: a match means a live handle resolves to this very
    // address.
    const int lent = Find(m_Lent, object);
    if (lent < 0)
    {
        if (Find(m_Idle, object) >= 0)
            Log::Warning(TAG, "release refused: the object \"" + object->Name() +
                                  "\" is already back in pool \"" + m_Name + "\"");
        else
            Log::Warning(TAG, "release refused: the object was not taken from pool \"" + m_Name + "\"");
        return false;
    }
    // Copied first, since the erase destroys the entry, and the saved pose must travel on to the
    // idle list.
    Member member = m_Lent[static_cast<std::size_t>(lent)];
    m_Lent.erase(m_Lent.begin() + lent);
    // An object on its way out is not worth keeping: it would come back destroyed.
    if (object->IsPendingDestroy())
        return false;
    Park(*object);
    m_Idle.push_back(member);
    return true;
}

// Stays true for an object pending destruction until Get prunes it, although LentCount already
// leaves it out.
bool ObjectPool::IsLent(const SceneObject* object) const
{
    return Find(m_Lent, object) >= 0;
}

bool ObjectPool::IsIdle(const SceneObject* object) const
{
    return Find(m_Idle, object) >= 0;
}

int ObjectPool::IdleCount() const
{
    int count = 0;
    for (const Member& member : m_Idle)
        count += Usable(member) ? 1 : 0;
    return count;
}

int ObjectPool::LentCount() const
{
    int count = 0;
    for (const Member& member : m_Lent)
        count += Usable(member) ? 1 : 0;
    return count;
}

} // namespace engine
