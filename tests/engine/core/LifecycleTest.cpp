/*
 * Checks when and in what order the engine calls component hooks. Recorder components append
 * "name.Hook" to one shared list while a HeadlessRunner drives a World, and the tests compare that
 * list. The fixture empties it before each test, and many tests clear it again to drop the calls
 * made by their own setup. The last tests turn to type lookup, focus and quit, and the transform
 * hierarchy.
 */
#include "engine/core/Headless.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{
// One list for all components, so that it shows their order relative to each other and not only
// within one.
std::vector<std::string> g_Calls;

class Recorder : public Component
{
public:
    explicit Recorder(std::string name, int order = 0) : m_Name(std::move(name)), m_Order(order) {}
    // Lower values run earlier; equal ones keep the order of creation.
    int ExecutionOrder() const override { return m_Order; }
    void Awake() override { g_Calls.push_back(m_Name + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(m_Name + ".OnEnable"); }
    void Start() override { g_Calls.push_back(m_Name + ".Start"); }
    void FixedUpdate() override { g_Calls.push_back(m_Name + ".FixedUpdate"); }
    void Update() override
    {
        // Recorded before the callback, so whatever the callback sets off appears after this
        // entry.
        g_Calls.push_back(m_Name + ".Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { g_Calls.push_back(m_Name + ".LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(m_Name + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(m_Name + ".OnDestroy"); }
    void OnApplicationFocus(bool focus) override
    {
        g_Calls.push_back(m_Name + ".Focus" + (focus ? "1" : "0"));
    }
    void OnApplicationQuit() override { g_Calls.push_back(m_Name + ".Quit"); }

    // Lets a test act in the middle of an Update pass. The callbacks capture locals of the test by
    // reference, so no frame may run once those are gone.
    std::function<void()> onUpdate;

private:
    std::string m_Name;
    int m_Order;
};

// A second component type, so that a lookup by type has something to leave out.
class Other : public Component
{
};

class LifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Calls.clear();
        // Matches the runner's frame length, so the tests expect one FixedUpdate in each frame.
        world.GetTime().fixedDeltaTime = 1.0f / 60.0f;
    }
    World world;
    // Declared after world, which it uses, so it is built later and destroyed first.
    HeadlessRunner runner{world, 1.0 / 60.0};
};
} // namespace

TEST_F(LifecycleTest, FirstFrameRunsHooksInTheDocumentedOrder)
{
    SceneObject* o = world.CreateObject("A");
    // Awake and OnEnable run during this call; Start waits for the frame, where it comes before
    // FixedUpdate.
    o->AddComponent<Recorder>("a");
    runner.Run(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderRunsStateBehavioursFirstAndKeepsCreationOrderOtherwise)
{
    world.CreateObject("1")->AddComponent<Recorder>("plain1");
    world.CreateObject("2")->AddComponent<Recorder>("early", -1);
    world.CreateObject("3")->AddComponent<Recorder>("plain2");
    runner.Run(1);
    g_Calls.clear();
    runner.Run(1);
    std::vector<std::string> updates;
    for (auto& c : g_Calls)
        if (c.find(".Update") != std::string::npos)
            updates.push_back(c);
    EXPECT_EQ(updates, (std::vector<std::string>{"early.Update", "plain1.Update", "plain2.Update"}));
}

TEST_F(LifecycleTest, SpawnBatchHoldsAwakeUntilFieldsAreSetAndOrdersByExecutionOrder)
{
    {
        // Holds back Awake until the batch is destroyed at the closing brace. The waiting
        // components are then sorted by execution order, and each gets Awake and OnEnable before
        // the next one starts.
        World::SpawnBatch batch(world);
        world.CreateObject("1")->AddComponent<Recorder>("late");
        world.CreateObject("2")->AddComponent<Recorder>("early", -1);
        EXPECT_TRUE(g_Calls.empty());
    }
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentsGoneWhileWaitingForAwakeOrStartNeverRunThem)
{
    {
        World::SpawnBatch batch(world);
        world.CreateObject("1")->AddComponent<Recorder>("kept");
        // Destroyed while it waits for Awake. Its order of -1 would put it ahead of "kept", so a
        // leftover entry would be met early in the run.
        world.DestroyImmediate(world.CreateObject("2")->AddComponent<Recorder>("gone", -1));
        world.CreateObject("3")->AddComponent<Recorder>("early", -1);
    }
    SceneObject* late = world.CreateObject("4");
    // Outside the batch, so this one has already had its Awake and is destroyed while it waits for
    // Start.
    world.DestroyImmediate(late->AddComponent<Recorder>("goneBeforeStart"));
    auto* toggled = world.CreateObject("5")->AddComponent<Recorder>("toggled");
    // Switching off and on before the first frame must lead to one Start, neither none nor two.
    toggled->SetEnabled(false);
    toggled->SetEnabled(true);
    g_Calls.clear();
    runner.Run(1);
    std::vector<std::string> starts;
    for (auto& c : g_Calls)
        if (c.find(".Start") != std::string::npos)
            starts.push_back(c);
    EXPECT_EQ(starts, (std::vector<std::string>{"early.Start", "kept.Start", "toggled.Start"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeAndActivityTogglesEnableAndDisable)
{
    SceneObject* parent = world.CreateObject("P");
    SceneObject* child = world.CreateObject("C", parent);
    // The child's own flag stays on, but an inactive parent is enough to hold back its Awake.
    parent->SetActive(false);
    child->AddComponent<Recorder>("c");
    runner.Run(1);
    EXPECT_TRUE(g_Calls.empty());
    parent->SetActive(true);
    // No frame has run since the parent was switched on, so SetActive itself makes these calls.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_Calls.clear();
    parent->SetActive(false);
    child->SetActive(false);
    parent->SetActive(true); // the child's own flag keeps it off
    // Just one entry: switching off the child under an inactive parent changes nothing for it, and
    // neither does switching the parent on again.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadAbsentAfter)
{
    SceneObject* o = world.CreateObject("A");
    SceneObject* child = world.CreateObject("Child", o);
    auto* rec = o->AddComponent<Recorder>("a");
    child->AddComponent<Recorder>("child");
    Weak<SceneObject> handle = o->Handle();
    Weak<Recorder> recHandle = WeakOf(rec);
    runner.Run(1);
    g_Calls.clear();
    rec->onUpdate = [&]
    {
        world.Destroy(o);
        EXPECT_TRUE(handle); // still there until the end of the frame
    };
    runner.Run(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(recHandle);
    // The object is destroyed during a.Update, yet it and its child finish the frame, LateUpdate
    // included. Only then do both get OnDisable, followed by both OnDestroy calls.
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"a.FixedUpdate", "child.FixedUpdate", "a.Update", "child.Update",
                                        "a.LateUpdate", "child.LateUpdate", "a.OnDisable", "child.OnDisable",
                                        "a.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(world.ActiveScene()->ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateDuringAPassDoesNotDisturbIt)
{
    SceneObject* a = world.CreateObject("A");
    SceneObject* b = world.CreateObject("B");
    auto* ra = a->AddComponent<Recorder>("a");
    b->AddComponent<Recorder>("b");
    SceneObject* c = world.CreateObject("C");
    runner.Run(1);
    g_Calls.clear();
    ra->onUpdate = [&]
    {
        // Unlike Destroy, this takes effect inside the call. Since b comes after a in the same
        // pass, b gets its OnDisable and OnDestroy here and no Update.
        world.DestroyImmediate(b);
        c->AddComponent<Recorder>("new"); // joins from the next pass
    };
    runner.Run(1);
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable",
                                        "b.OnDestroy", "new.Awake", "new.OnEnable", "a.LateUpdate"}));
    // "new" gets no LateUpdate yet: it waits for Start, which comes before the next FixedUpdate.
}

TEST_F(LifecycleTest, OnDestroyOnlyForAwokenComponents)
{
    SceneObject* o = world.CreateObject("A");
    // Switched off before the component is added, so Awake never runs, and without Awake there is
    // no OnDestroy either.
    o->SetActive(false);
    o->AddComponent<Recorder>("never");
    world.DestroyImmediate(o);
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(LifecycleTest, FindsComponentsByExactTypeActiveOrAll)
{
    SceneObject* a = world.CreateObject("A");
    SceneObject* b = world.CreateObject("B");
    a->AddComponent<Recorder>("x");
    b->AddComponent<Recorder>("y");
    b->AddComponent<Other>();
    b->SetActive(false);
    // Object b is inactive, so only the Recorder on a is found unless true is passed.
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(world.FindObjectsOfType<Component>(true).size(), 0u); // exact type, not a base
    // Counts derived types as well: two Recorders and one Other.
    EXPECT_EQ(world.FindObjectsAssignableTo<Component>(true).size(), 3u);
}

TEST_F(LifecycleTest, FocusAndQuitReachAwokenComponents)
{
    world.CreateObject("A")->AddComponent<Recorder>("a");
    g_Calls.clear();
    world.SetApplicationFocus(false);
    world.SetApplicationFocus(false); // no change, no call
    world.SetApplicationFocus(true);
    world.Quit();
    world.Quit();
    // The second Quit adds no entry, just like the repeated focus change.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Focus0", "a.Focus1", "a.Quit"}));
    // Five frames are asked for after Quit and none is run.
    EXPECT_EQ(runner.Run(5), 0);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPoseWhenReparented)
{
    SceneObject* parent = world.CreateObject("P");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* child = world.CreateObject("C");
    child->GetTransform().SetPosition({10, 0, 2});
    // With true the world pose is kept and the local values are worked out anew.
    child->SetParent(parent, true);
    const glm::vec3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 2, 1e-4);
    // The child lies 2 along world z from its parent. Turned back by 90 degrees about y that
    // becomes -2 along local x, and the parent's scale of 2 makes it -1.
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, -1, 1e-4); // rotated 90 degrees, halved
    EXPECT_NEAR(child->GetTransform().LossyScale().x, 1, 1e-4);
    SceneObject* second = world.CreateObject("D", parent);
    // Added after "C", so without this call it would not be the first child.
    second->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(parent->GetTransform().GetChild(0), &second->GetTransform());
    parent->SetParent(child); // a cycle is refused
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST_F(LifecycleTest, DestroyedChildrenLeaveTheirParentsChildList)
{
    for (bool immediate : {false, true})
    {
        SceneObject* parent = world.CreateObject("P");
        SceneObject* child = world.CreateObject("C", parent);
        // Gives the destroyed child something beneath it, so a whole subtree has to go.
        world.CreateObject("Grandchild", child);
        if (immediate)
            world.DestroyImmediate(child);
        else
            world.Destroy(child);
        // Destroy takes effect at the end of a frame, so the deferred round needs this before the
        // check.
        runner.Run(1);
        EXPECT_EQ(parent->GetTransform().ChildCount(), 0) << (immediate ? "immediate" : "deferred");
        world.DestroyImmediate(parent);
    }
}
