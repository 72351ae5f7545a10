// An exception thrown by a component hook or a listener stops at the engine's boundary: it is logged once,
// naming the object, the component and the hook, and every other hook and listener still runs.
#include "engine/core/Headless.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace hook_boundary_test
{
// Throws from the one hook it is told to, and counts the calls of every per-frame hook.
struct ThrowingHook : engine::Component
{
    // Empty matches no hook name, so nothing throws until a test fills it in.
    std::string m_Hook;
    int updates = 0;

    // The text names the hook, as in "broken Update", so a log line can be traced to the call that
    // threw.
    void Throw(const char* hook)
    {
        if (m_Hook == hook)
            throw std::runtime_error(std::string("broken ") + hook);
    }
    void Awake() override { Throw("Awake"); }
    void OnEnable() override { Throw("OnEnable"); }
    void Start() override { Throw("Start"); }
    void FixedUpdate() override { Throw("FixedUpdate"); }
    void Update() override
    {
        // Counted before the throw, so a call that fails is counted too.
        ++updates;
        Throw("Update");
    }
    void LateUpdate() override { Throw("LateUpdate"); }
    void OnDisable() override { Throw("OnDisable"); }
    void OnDestroy() override { Throw("OnDestroy"); }
};

// Stands beside the throwing component and shows by its counts that the rest of the frame still
// ran.
struct CountingHook : engine::Component
{
    int starts = 0;
    int updates = 0;
    int lateUpdates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};
} // namespace hook_boundary_test

using hook_boundary_test::CountingHook;
using hook_boundary_test::ThrowingHook;

TEST(HookBoundary, AThrowingHookIsLoggedOnceWithItsObjectAndComponentAndTheFrameGoesOn)
{
    for (const char* hook :
         {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"})
    {
        SCOPED_TRACE(hook);
        // Declared outside the block that holds the world, so it also catches what is logged while
        // the world is torn down. The counts below therefore cover the component's whole life.
        engine::LogCapture log;
        CountingHook* after = nullptr;
        {
            engine::World world;
            engine::HeadlessRunner runner{world, 1.0 / 40.0}; // one fixed step of 0.02 s per frame
            engine::SceneObject* bad = world.CreateObject("Crate");
            bad->SetActive(false); // Awake waits, so the hook to break is set first
            bad->AddComponent<ThrowingHook>()->m_Hook = hook;
            // Activation runs Awake and OnEnable, so those two cases throw inside this call and
            // not in the frame.
            bad->SetActive(true);
            after = world.CreateObject("Bystander")->AddComponent<CountingHook>();
            runner.Run(1); // one frame: every per-frame hook once
            EXPECT_EQ(after->starts, 1);
            EXPECT_EQ(after->updates, 1);
            EXPECT_EQ(after->lateUpdates, 1);
            // Reaches OnDisable and OnDestroy, which the frame above does not run for this object.
            world.DestroyImmediate(bad);
            // One more frame, to show that the world still works after a hook threw during
            // destruction.
            runner.Run(1);
            EXPECT_EQ(after->updates, 2);
        }
        // For "Update" this gives: "Crate" (hook_boundary_test::ThrowingHook) threw in Update:
        // broken Update.
        const std::string expected =
            std::string("\"Crate\" (hook_boundary_test::ThrowingHook) threw in ") + hook + ": broken " + hook;
        // The loose count rules out a second report of any kind; the next one checks the exact
        // wording.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "threw in"), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, expected), 1);
    }
}

TEST(HookBoundary, AComponentThatThrowsEveryFrameIsStillCalledAndReportedPerFailure)
{
    engine::LogCapture log;
    engine::World world;
    engine::HeadlessRunner runner{world};
    // The object is active already, so Awake and OnEnable run while m_Hook is still empty and do
    // not throw.
    auto* bad = world.CreateObject("Crate")->AddComponent<ThrowingHook>();
    bad->m_Hook = "Update";
    auto* after = world.CreateObject("Bystander")->AddComponent<CountingHook>();
    runner.Run(3);
    EXPECT_EQ(bad->updates, 3);
    EXPECT_EQ(after->updates, 3);
    // Three frames give three messages: the component is not switched off after a failure, and
    // repeats are not folded into one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "threw in Update: broken Update"), 3);
}

TEST(HookBoundary, AThrowingListenerIsLoggedAndTheOthersStillHear)
{
    engine::LogCapture log;
    engine::ListenerList<int> list;
    std::vector<int> heard;
    list.Add([&](int v) { heard.push_back(v); });
    // Sits between the two others, so a loop that ended at the exception would lose the third
    // listener.
    list.Add([](int) { throw std::logic_error("listener fault"); });
    list.Add([&](int v) { heard.push_back(v * 10); });
    list.Invoke(4);
    list.Invoke(5);
    // The factor of 10 tells the listeners apart: 4 gives 4 and 40, then 5 gives 5 and 50, in the
    // order they were added.
    EXPECT_EQ(heard, (std::vector<int>{4, 40, 5, 50}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "threw: listener fault"), 2);
}

TEST(HookBoundary, AThrowingSceneLoadedListenerLeavesTheSceneLoadedAndTheOthersCalled)
{
    engine::LogCapture log;
    engine::World world;
    engine::HeadlessRunner runner{world};
    world.AddSceneToBuild("Level", [](engine::Scene&) { engine::CurrentWorld().CreateObject("Ground"); });
    int later = 0;
    // Added before the counting listener, so the count stays 0 if the exception ends the
    // notification.
    world.AddSceneLoadedListener([](engine::Scene&) { throw std::runtime_error("no level data"); });
    world.AddSceneLoadedListener([&](engine::Scene&) { ++later; });
    world.LoadScene("Level");
    // The checks come after a full frame, so they do not depend on whether LoadScene does its work
    // at once.
    runner.Run(1);
    EXPECT_EQ(world.ActiveScene()->Name(), "Level");
    EXPECT_NE(world.FindObjectByName("Ground"), nullptr);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the scene load threw: no level data"), 1);
}
