/*
 * Gives each test its own world in which a frame and a fixed step have the same length, so running
 * n frames makes n physics steps and callbacks can be counted exactly. A test builds colliders
 * with the helpers, adds a Recorder to the objects it watches, runs frames and compares the
 * recorded strings in order. The helpers hand out plain pointers to components that belong to
 * their objects, so a pointer is dead once its object is destroyed.
 */
#pragma once
// A world stepped at one physics step (0.02 s) per frame, helpers that build collider objects,
// and a component that records the physics callbacks it receives.
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace physicstest
{

// Every physics callback as "<kind> <other object's name>".
struct Recorder : engine::Component
{
    std::vector<std::string> calls;
    // Filled on enter only, so its indices stop matching those of calls once another kind of
    // callback is recorded.
    std::vector<engine::Collision> collisions;

    void OnTriggerEnter(engine::Collider& other) override { Add("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Add("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Add("exit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override
    {
        Add("hit", *collision.collider);
        collisions.push_back(collision);
    }
    void OnCollisionExit(const engine::Collision& collision) override { Add("unhit", *collision.collider); }

    // Counts entries equal to the whole string, kind and name, as in "enter Shot"; a bare "enter"
    // finds nothing.
    int Count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

private:
    void Add(const char* kind, engine::Collider& other)
    {
        // The name is copied into the entry, so the log stays readable after the other object is
        // destroyed.
        calls.push_back(std::string(kind) + " " + other.GetSceneObject().Name());
    }
};

class PhysicsFixture : public ::testing::Test
{
protected:
    // Must equal the frame length given to runner below. If only one of them changes, a frame no
    // longer makes exactly one step.
    PhysicsFixture() { world.GetTime().fixedDeltaTime = 0.02f; }

    // Declared before runner and physics because members are built in this order and both need a
    // living world; it is also destroyed after them.
    engine::World world;
    engine::HeadlessRunner runner{world, 0.02};
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);

    engine::SceneObject* Object(const std::string& name, const glm::vec3& position, int layer = 0)
    {
        engine::SceneObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition(position);
        object->SetLayer(layer);
        return object;
    }
    engine::BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                             int layer = 0, bool trigger = false)
    {
        auto* box = Object(name, position, layer)->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        // The component was added with its default values, so the shape is rebuilt once the size
        // and trigger flag are set.
        box->RefreshShape();
        return box;
    }
    engine::SphereCollider* Sphere(const std::string& name, const glm::vec3& position, float radius,
                                   int layer = 0, bool trigger = false)
    {
        auto* sphere = Object(name, position, layer)->AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = trigger;
        sphere->RefreshShape();
        return sphere;
    }
    // A static floor whose top face is at height `top`.
    engine::BoxCollider* Floor(float top = 0.0f, int layer = 0)
    {
        // The box is one unit thick, so its centre lies half a unit below the top: a top of 0
        // gives a centre at -0.5.
        return Box("Floor", glm::vec3(0.0f, top - 0.5f, 0.0f), glm::vec3(40.0f, 1.0f, 40.0f), layer);
    }
    void RunSeconds(double seconds) { runner.RunSeconds(seconds); }
};

// The tolerance holds for each axis on its own, not for the distance between the points, and a
// failure names the axis.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace physicstest
