/*
 * Exercises a component that keeps named pools of scene objects and lends them out by name, inside
 * a real world. The fixture's factory builds bills that carry a call counter, so a test can tell a
 * reused object from a new one by how many were made and how often each one woke or was enabled.
 * Objects go from the factory to a parked place under the host, out to a caller through Get, and
 * back through Release. Refused calls are checked by their return value and by the log messages
 * they leave.
 */
#include "engine/pool/PoolSet.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using namespace engine;

// Counts its lifecycle calls, to see when pooled objects wake, sleep and come back.
struct Lifecycle : Component
{
    // A bill made on demand, parked and lent again ends at 1 awake, 2 enables and 1 disable.
    int awakes = 0, enables = 0, disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class PoolSetTest : public testing::Test
{
protected:
    // Runs as the pool's factory, so m_Made counts real constructions; a Get served from an idle
    // bill leaves it unchanged.
    SceneObject* MakeBill(World& w)
    {
        ++m_Made;
        SceneObject* bill = w.CreateObject("MoneyBill");
        bill->AddComponent<Lifecycle>();
        // A height of 0.5 differs from a default pose, so a test can tell a return to the
        // factory's pose from a plain reset to zero.
        bill->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        return bill;
    }
    ObjectPool& RegisterBills(int initialSize)
    {
        return m_Pools->Register(
            "MoneyBill", [this](World& w) { return MakeBill(w); }, initialSize);
    }

    // Declaration order matters: the runner, host and parent are all built from the world, and the
    // pool set from the host. Destruction runs in reverse, so the world outlives the runner that
    // refers to it.
    World m_World;
    HeadlessRunner m_Runner{m_World, 0.1};
    SceneObject* m_Host = m_World.CreateObject("Pools");
    PoolSet* m_Pools = m_Host->AddComponent<PoolSet>();
    SceneObject* m_Parent = m_World.CreateObject("Parent");
    int m_Made = 0;
};

TEST_F(PoolSetTest, PrewarmedObjectsWaitParkedAndWakeWhenFirstHandedOut)
{
    ObjectPool& pool = RegisterBills(3);
    // Prewarming calls the factory during Register, before any Get.
    EXPECT_EQ(m_Made, 3);
    EXPECT_EQ(pool.IdleCount(), 3);
    EXPECT_EQ(m_Host->GetTransform().ChildCount(), 3);
    for (Transform* child : m_Host->GetTransform().Children())
    {
        EXPECT_FALSE(child->Owner().ActiveSelf());
        // Awake has to wait for the first activation, so a parked bill has run none of its
        // start-up code yet.
        EXPECT_EQ(child->Owner().GetComponent<Lifecycle>()->awakes, 0);
    }

    SceneObject* bill = m_Pools->Get("MoneyBill", m_Parent);
    ASSERT_NE(bill, nullptr);
    EXPECT_TRUE(bill->ActiveInHierarchy());
    EXPECT_EQ(bill->Parent(), m_Parent);
    EXPECT_EQ(bill->GetComponent<Lifecycle>()->awakes, 1);
    EXPECT_EQ(bill->GetComponent<Lifecycle>()->enables, 1);
    // The three prewarmed bills are now split as 2 idle and 1 lent, and the factory was not called
    // again.
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(pool.LentCount(), 1);
    EXPECT_EQ(m_Made, 3);
}

TEST_F(PoolSetTest, AReleasedObjectIsParkedAndComesBackWithItsOriginalPose)
{
    ObjectPool& pool = RegisterBills(0);
    SceneObject* bill = m_Pools->Get("MoneyBill", m_Parent);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(m_Made, 1); // made on demand, already awake and placed
    Lifecycle* life = bill->GetComponent<Lifecycle>();
    EXPECT_EQ(life->awakes, 1);
    EXPECT_EQ(life->enables, 1);
    EXPECT_EQ(life->disables, 0);
    // Disturbs position and scale so that the reset on the next Get can be seen.
    bill->GetTransform().SetLocalPosition({7.0f, 7.0f, 7.0f});
    bill->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});

    EXPECT_TRUE(m_Pools->Release(bill));
    EXPECT_FALSE(bill->ActiveSelf());
    EXPECT_EQ(bill->Parent(), m_Host);
    EXPECT_EQ(life->disables, 1);
    EXPECT_TRUE(pool.IsIdle(bill));

    SceneObject* again = m_Pools->Get("MoneyBill", nullptr);
    EXPECT_EQ(again, bill);
    EXPECT_EQ(m_Made, 1);
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_EQ(again->GetTransform().LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    // The factory never set a scale, so the restored pose includes values it left at their
    // defaults.
    EXPECT_EQ(again->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(life->awakes, 1);
    EXPECT_EQ(life->enables, 2);
}

TEST_F(PoolSetTest, ReleasingTwiceIsRefusedAndDoesNotHandTheObjectOutTwice)
{
    ObjectPool& pool = RegisterBills(0);
    SceneObject* bill = m_Pools->Get("MoneyBill");
    ASSERT_TRUE(m_Pools->Release(bill));

    // Capturing starts after the accepted release, so the two warnings belong to the two refused
    // ones, one for each overload.
    LogCapture capture;
    EXPECT_FALSE(m_Pools->Release(bill));
    EXPECT_FALSE(m_Pools->Release("MoneyBill", bill));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "already back"), 2);
    EXPECT_EQ(pool.IdleCount(), 1);

    SceneObject* first = m_Pools->Get("MoneyBill");
    // Had the second release queued the bill again, this Get would return it too. With one idle
    // bill and two requests, the factory must supply the other.
    SceneObject* second = m_Pools->Get("MoneyBill");
    EXPECT_EQ(first, bill);
    EXPECT_NE(second, bill);
}

TEST_F(PoolSetTest, ReleasingToAPoolThatDidNotLendTheObjectIsRefused)
{
    RegisterBills(0);
    ObjectPool& customers =
        m_Pools->Register("IACustomer", [](World& w) { return w.CreateObject("Customer"); });
    SceneObject* bill = m_Pools->Get("MoneyBill");
    SceneObject* stranger = m_World.CreateObject("Stranger");

    LogCapture capture;
    EXPECT_FALSE(m_Pools->Release("IACustomer", bill));
    EXPECT_FALSE(m_Pools->Release(stranger));
    EXPECT_FALSE(m_Pools->Release("NoSuchPool", bill));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    // A refused release must not deactivate the object, since its holder is still using it.
    EXPECT_TRUE(bill->ActiveSelf());
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(customers.IdleCount(), 0);
    EXPECT_TRUE(m_Pools->Find("MoneyBill")->IsLent(bill));
    EXPECT_TRUE(m_Pools->Release("MoneyBill", bill)); // its own pool still takes it
}

TEST_F(PoolSetTest, DestroyedPooledObjectsAreDroppedAndReplaced)
{
    ObjectPool& pool = RegisterBills(2);
    // An idle object destroyed while parked is never handed out.
    SceneObject* parked = &m_Host->GetTransform().GetChild(0)->Owner();
    m_World.DestroyImmediate(parked);
    // Destroying at once takes effect before the count is read: 2 idle become 1.
    EXPECT_EQ(pool.IdleCount(), 1);

    SceneObject* a = m_Pools->Get("MoneyBill");
    SceneObject* b = m_Pools->Get("MoneyBill");
    // The one remaining idle bill serves the first Get and the second needs a new one, so 2
    // prewarmed plus 1 makes 3.
    EXPECT_EQ(m_Made, 3);
    EXPECT_EQ(pool.LentCount(), 2);

    // A lent object destroyed by its user stops counting; one being destroyed is not taken back.
    m_World.Destroy(a);
    // Destroy is deferred, so the object still exists here and can be passed in, but it is already
    // refused.
    EXPECT_FALSE(m_Pools->Release(a));
    // One frame completes the deferred destruction, which brings the lent count from 2 to 1.
    m_Runner.Run(1);
    EXPECT_EQ(pool.LentCount(), 1);
    m_World.DestroyImmediate(b);
    EXPECT_EQ(pool.LentCount(), 0);
    EXPECT_EQ(pool.IdleCount(), 0);

    SceneObject* fresh = m_Pools->Get("MoneyBill");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_EQ(m_Made, 4);
}

TEST_F(PoolSetTest, UnknownNamesAndFailingFactoriesGiveNothing)
{
    m_Pools->Register("Broken", [](World&) -> SceneObject* { throw std::runtime_error("template missing"); });
    m_Pools->Register("Empty", [](World&) -> SceneObject* { return nullptr; });
    // Capturing starts after both registrations, so each count covers just the Get calls. An
    // exception from a factory ends up as a logged error and a null result, and does not reach the
    // caller.
    LogCapture capture;
    EXPECT_EQ(m_Pools->Get("NoSuchPool"), nullptr);
    EXPECT_EQ(m_Pools->Get("Broken"), nullptr);
    EXPECT_EQ(m_Pools->Get("Empty"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "NoSuchPool"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "template missing"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "\"Empty\""), 1);
}

TEST_F(PoolSetTest, TheLastPoolRegisteredUnderANameAnswersForIt)
{
    RegisterBills(0);
    ObjectPool& later = m_Pools->Register("MoneyBill", [](World& w) { return w.CreateObject("BigBill"); });
    EXPECT_EQ(m_Pools->Find("MoneyBill"), &later);
    // The earlier pool stays in the list although its name now leads to the later one.
    EXPECT_EQ(m_Pools->Pools().size(), 2u);
    EXPECT_EQ(m_Pools->Get("MoneyBill")->Name(), "BigBill");
}

} // namespace
