#pragma once
// A Bullet world of its own beside the engine's, with a twin of every solid object in it (triggers
// and character capsules push nothing, so Bullet alone has no work with them): the same
// shapes (shared), poses, masses, damping and flags, grouped the way Bullet groups static and
// dynamic objects by itself, with still scenery asleep and bodies left to Bullet's own sleeping.
// It stands for what Bullet alone does with the same bodies: Follow() takes the engine objects'
// poses (a moved body is woken, as any Bullet user does), then Step() runs the simulation alone,
// with no engine code around it.
// The twins share the engine's shapes: call Follow() after every change to the engine's world and
// before stepping.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace bench
{

class BulletTwin
{
public:
    explicit BulletTwin(const btVector3& gravity)
    {
        m_Dynamics.setGravity(gravity);
        // Bullet's own setting for worlds of mostly still scenery: only awake objects' bounds are
        // refreshed each step, and whoever moves a sleeping one refreshes its bounds.
        m_Dynamics.setForceUpdateAllAabbs(false);
    }
    ~BulletTwin() { Clear(); }
    BulletTwin(const BulletTwin&) = delete;
    BulletTwin& operator=(const BulletTwin&) = delete;

    // Returns how many twins moved.
    int Follow(const btCollisionWorld& source)
    {
        int moved = 0;
        m_Sources.clear();
        const btCollisionObjectArray& objects = source.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i)
            if (objects[i]->hasContactResponse())
                m_Sources.push_back(objects[i]);
        bool same = m_Sources.size() == m_Twins.size();
        for (std::size_t i = 0; same && i < m_Sources.size(); ++i)
        {
            const Twin& twin = m_Twins[i];
            same = twin.source == m_Sources[i] && twin.shape == m_Sources[i]->getCollisionShape() &&
                   twin.flags == m_Sources[i]->getCollisionFlags();
        }
        if (!same)
            Rebuild();
        for (Twin& twin : m_Twins)
        {
            const btTransform& pose = twin.source->getWorldTransform();
            if (pose == twin.object->getWorldTransform())
                continue;
            twin.object->setWorldTransform(pose);
            if (btRigidBody* body = btRigidBody::upcast(twin.object.get()))
            {
                const btRigidBody* from = btRigidBody::upcast(twin.source);
                if (!body->isStaticOrKinematicObject())
                {
                    body->setLinearVelocity(from->getLinearVelocity());
                    body->setAngularVelocity(from->getAngularVelocity());
                }
            }
            if (twin.object->isStaticOrKinematicObject() && !btRigidBody::upcast(twin.object.get()))
                m_Dynamics.updateSingleAabb(twin.object.get()); // scenery sleeps
            else
                twin.object->activate(true);
            ++moved;
        }
        return moved;
    }

    void Step(float seconds) { m_Dynamics.stepSimulation(seconds, 0); }
    int Count() const { return static_cast<int>(m_Twins.size()); }

private:
    struct Twin
    {
        const btCollisionObject* source = nullptr;
        const btCollisionShape* shape = nullptr;
        int flags = 0;
        std::unique_ptr<btCollisionObject> object;
    };

    void Clear()
    {
        for (Twin& twin : m_Twins)
            m_Dynamics.removeCollisionObject(twin.object.get());
        m_Twins.clear();
    }

    void Rebuild()
    {
        Clear();
        for (const btCollisionObject* source : m_Sources)
        {
            Twin twin;
            twin.source = source;
            twin.shape = source->getCollisionShape();
            twin.flags = source->getCollisionFlags();
            auto* shape = const_cast<btCollisionShape*>(twin.shape);
            if (const btRigidBody* from = btRigidBody::upcast(source))
            {
                const btScalar inverseMass = from->getInvMass();
                const btVector3 inverseInertia = from->getInvInertiaDiagLocal();
                btVector3 inertia(0, 0, 0);
                for (int axis = 0; axis < 3; ++axis)
                    inertia[axis] = inverseInertia[axis] > 0 ? 1 / inverseInertia[axis] : 0;
                btRigidBody::btRigidBodyConstructionInfo info(inverseMass > 0 ? 1 / inverseMass : 0, nullptr,
                                                              shape, inertia);
                info.m_startWorldTransform = source->getWorldTransform();
                info.m_linearDamping = from->getLinearDamping();
                info.m_angularDamping = from->getAngularDamping();
                auto body = std::make_unique<btRigidBody>(info);
                body->setCollisionFlags(twin.flags);
                body->setFlags(from->getFlags());
                body->setLinearVelocity(from->getLinearVelocity());
                body->setAngularVelocity(from->getAngularVelocity());
                m_Dynamics.addRigidBody(body.get()); // Bullet's own groups for dynamic and static
                if (from->getFlags() & BT_DISABLE_WORLD_GRAVITY)
                    body->setGravity(btVector3(0, 0, 0));
                twin.object = std::move(body);
            }
            else
            {
                twin.object = std::make_unique<btCollisionObject>();
                twin.object->setCollisionShape(shape);
                twin.object->setWorldTransform(source->getWorldTransform());
                twin.object->setCollisionFlags(twin.flags);
                twin.object->forceActivationState(ISLAND_SLEEPING); // still scenery, refreshed when moved
                m_Dynamics.addCollisionObject(twin.object.get(), btBroadphaseProxy::StaticFilter,
                                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            }
            m_Twins.push_back(std::move(twin));
        }
    }

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_Dynamics{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    std::vector<Twin> m_Twins;
    std::vector<const btCollisionObject*> m_Sources;
};

} // namespace bench
