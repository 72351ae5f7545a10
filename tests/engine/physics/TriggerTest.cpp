// Trigger volumes: Enter once, Stay while inside, Exit when apart, disabled or inactive, with every
// kind of other collider; callbacks that destroy or disable things.
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::Recorder;

namespace
{
using Calls = std::vector<std::string>;

// A static trigger box "Area" at the origin and a static sphere "Shot" (no body: moved by code)
// five units away, both recording.
class Triggers : public physicstest::PhysicsFixture
{
protected:
    void SetUp() override
    {
        area = Box("Area", glm::vec3(0.0f), glm::vec3(2.0f), 7, true);
        areaLog = area->GetSceneObject().AddComponent<Recorder>();
        shot = Sphere("Shot", glm::vec3(5.0f, 0.0f, 0.0f), 0.25f, 16);
        shotLog = shot->GetSceneObject().AddComponent<Recorder>();
    }
    void MoveShot(float x) { shot->GetTransform().SetPosition(glm::vec3(x, 0.0f, 0.0f)); }

    BoxCollider* area = nullptr;
    Recorder* areaLog = nullptr;
    SphereCollider* shot = nullptr;
    Recorder* shotLog = nullptr;
};

TEST_F(Triggers, ACodeMovedStaticColliderEntersStaysAndLeavesAStaticTrigger)
{
    runner.Run(2);
    EXPECT_TRUE(areaLog->calls.empty());
    MoveShot(0.5f);
    runner.Run(1);
    EXPECT_EQ(areaLog->calls, Calls{"enter Shot"});
    EXPECT_EQ(shotLog->calls, Calls{"enter Area"});
    runner.Run(2);
    EXPECT_EQ(areaLog->calls, (Calls{"enter Shot", "stay Shot", "stay Shot"}));
    MoveShot(5.0f);
    runner.Run(3);
    EXPECT_EQ(areaLog->calls, (Calls{"enter Shot", "stay Shot", "stay Shot", "exit Shot"}));
    EXPECT_EQ(shotLog->calls, (Calls{"enter Area", "stay Area", "stay Area", "exit Area"}));
}

struct EndCase
{
    const char* name;
    void (*end)(World&, SphereCollider&);
    Calls area; // what the area saw after the shot entered
    Calls shot;
};

class TriggerEnds : public Triggers, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(TriggerEnds, EndAsTheOtherSideGoes)
{
    MoveShot(0.0f);
    runner.Run(1);
    const Weak<Recorder> shotHandle = MakeWeak(shotLog);
    GetParam().end(world, *shot);
    runner.Run(3);
    EXPECT_EQ(areaLog->calls, GetParam().area);
    if (Recorder* log = shotHandle.Get())
    {
        EXPECT_EQ(log->calls, GetParam().shot);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerEnds,
    ::testing::Values(EndCase{"Disabled", [](World&, SphereCollider& c) { c.SetEnabled(false); },
                              Calls{"enter Shot", "exit Shot"}, Calls{"enter Area", "exit Area"}},
                      // An inactive object hears nothing; the area still learns it left.
                      EndCase{"Deactivated",
                              [](World&, SphereCollider& c) { c.GetSceneObject().SetActive(false); },
                              Calls{"enter Shot", "exit Shot"}, Calls{"enter Area"}},
                      // A destroyed collider cannot be handed out: no Exit on either side. Destroyed at the
                      // end of the frame, it is still there for that frame's step.
                      EndCase{"Destroyed",
                              [](World& w, SphereCollider& c) { w.Destroy(&c.GetSceneObject()); },
                              Calls{"enter Shot", "stay Shot"}, Calls{}},
                      EndCase{"DestroyedAtOnce",
                              [](World& w, SphereCollider& c) { w.DestroyImmediate(&c.GetSceneObject()); },
                              Calls{"enter Shot"}, Calls{}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(Triggers, DisablingTheTriggerItselfEndsThePairForBothSides)
{
    MoveShot(0.0f);
    runner.Run(1);
    area->SetEnabled(false);
    runner.Run(1);
    EXPECT_EQ(areaLog->calls, (Calls{"enter Shot", "exit Shot"}));
    EXPECT_EQ(shotLog->calls, (Calls{"enter Area", "exit Area"}));
    area->SetEnabled(true);
    runner.Run(1);
    EXPECT_EQ(areaLog->calls.back(), "enter Shot");
}

// Destroys every object that enters its trigger, at once.
struct Shredder : Component
{
    void OnTriggerEnter(Collider& other) override { GetWorld().DestroyImmediate(&other.GetSceneObject()); }
};

TEST_F(Triggers, DestroyingTheOtherInsideACallbackIsSafe)
{
    // Added before the recorder: the recorder must never hear of a shot already destroyed.
    auto* shredderHost = Box("Shredder", glm::vec3(20.0f, 0.0f, 0.0f), glm::vec3(2.0f), 0, true);
    shredderHost->GetSceneObject().AddComponent<Shredder>();
    auto* log = shredderHost->GetSceneObject().AddComponent<Recorder>();
    Weak<SceneObject> first = shot->GetSceneObject().Handle();
    Weak<SceneObject> second =
        Sphere("Second", glm::vec3(20.3f, 0.0f, 0.0f), 0.25f)->GetSceneObject().Handle();
    MoveShot(19.7f);
    runner.Run(3);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(log->calls.empty());
}

// Turns the other side off and moves its own object to another layer from inside its Enter.
struct Meddler : Component
{
    void OnTriggerEnter(Collider& other) override
    {
        other.SetEnabled(false);
        GetSceneObject().SetLayer(3);
    }
};

TEST_F(Triggers, DisablingAndChangingLayersInsideACallbackIsSafe)
{
    shot->GetSceneObject().AddComponent<Meddler>();
    MoveShot(0.0f);
    runner.Run(2);
    EXPECT_EQ(shotLog->calls, (Calls{"enter Area", "exit Area"}));
    EXPECT_EQ(shot->GetSceneObject().Layer(), 3);
}

TEST_F(Triggers, ADynamicBodyFallingThroughEntersAndLeaves)
{
    auto* body = shot->GetSceneObject().AddComponent<Rigidbody>();
    MoveShot(0.0f);
    shot->GetTransform().SetPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    RunSeconds(1.5);
    EXPECT_LT(body->GetTransform().Position().y, -2.0f);
    ASSERT_GE(areaLog->calls.size(), 2u);
    EXPECT_EQ(areaLog->calls.front(), "enter Shot");
    EXPECT_EQ(areaLog->calls.back(), "exit Shot");
    EXPECT_EQ(areaLog->Count("enter Shot"), 1);
}

TEST_F(Triggers, TwoTriggersReportEachOther)
{
    shot->isTrigger = true;
    shot->RefreshShape();
    MoveShot(0.5f);
    runner.Run(1);
    EXPECT_EQ(areaLog->calls, Calls{"enter Shot"});
    EXPECT_EQ(shotLog->calls, Calls{"enter Area"});
}

TEST_F(Triggers, TheBodysObjectHearsTheTriggersOfItsChildObjects)
{
    SceneObject* enemy = Object("Enemy", glm::vec3(0.0f, 0.0f, 10.0f));
    auto* enemyLog = enemy->AddComponent<Recorder>();
    enemy->AddComponent<Rigidbody>()->SetKinematic(true);
    SceneObject* hitbox = world.CreateObject("Hitbox", enemy);
    auto* trigger = hitbox->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->RefreshShape();
    auto* hitboxLog = hitbox->AddComponent<Recorder>();
    EXPECT_EQ(trigger->AttachedRigidbody(), enemy->GetComponent<Rigidbody>());
    shot->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
    runner.Run(1);
    EXPECT_EQ(hitboxLog->calls, Calls{"enter Shot"});
    EXPECT_EQ(enemyLog->calls, Calls{"enter Shot"});
}

TEST_F(Triggers, NameThePartOfABodyThatEntered)
{
    SceneObject* enemy = Object("Enemy", glm::vec3(0.0f, 0.0f, 20.0f));
    enemy->AddComponent<Rigidbody>()->SetKinematic(true);
    enemy->AddComponent<BoxCollider>();
    SceneObject* arm = world.CreateObject("Arm", enemy);
    arm->GetTransform().SetLocalPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    arm->AddComponent<SphereCollider>();
    area->GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 20.0f)); // around the arm only
    runner.Run(1);
    EXPECT_EQ(areaLog->calls, Calls{"enter Arm"});
}

TEST_F(Triggers, CollidersInOneParentChildLineDoNotReportEachOther)
{
    SceneObject* child = world.CreateObject("Sense", &shot->GetSceneObject());
    auto* sense = child->AddComponent<SphereCollider>();
    sense->isTrigger = true;
    sense->radius = 2.0f;
    sense->RefreshShape();
    auto* senseLog = child->AddComponent<Recorder>();
    runner.Run(2);
    EXPECT_TRUE(senseLog->calls.empty());
    EXPECT_TRUE(shotLog->calls.empty());
}

// Nothing moves here: only the hierarchy changes, and with it whether the two may report.
TEST_F(Triggers, LeavingAndRejoiningOneParentChildLineStartsAndEndsThePair)
{
    SceneObject* child = world.CreateObject("Sense", &shot->GetSceneObject());
    auto* sense = child->AddComponent<SphereCollider>();
    sense->isTrigger = true;
    sense->radius = 2.0f;
    sense->RefreshShape();
    auto* senseLog = child->AddComponent<Recorder>();
    runner.Run(2);
    child->SetParent(nullptr);
    runner.Run(1);
    EXPECT_EQ(senseLog->calls, Calls{"enter Shot"});
    child->SetParent(&shot->GetSceneObject());
    runner.Run(2);
    EXPECT_EQ(senseLog->calls, (Calls{"enter Shot", "exit Shot"}));
    EXPECT_EQ(shotLog->calls, (Calls{"enter Sense", "exit Sense"}));
}

// Only the trigger callbacks it overrides, one at a time.
struct StayCounter : Component
{
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};

TEST_F(Triggers, AListenerAddedDuringAContactHearsItGoOnAlsoThroughItsBody)
{
    // A body that nobody listens to, with a part on a child object inside the area.
    SceneObject* crate = Object("Crate", glm::vec3(0.0f, 0.0f, -5.0f));
    crate->AddComponent<Rigidbody>()->SetKinematic(true);
    SceneObject* lid = world.CreateObject("Lid", crate);
    lid->GetTransform().SetPosition(glm::vec3(0.0f));
    lid->AddComponent<BoxCollider>()->size = glm::vec3(0.5f);
    runner.Run(3);
    auto* lidLog = lid->AddComponent<Recorder>();
    auto* crateStays = crate->AddComponent<StayCounter>();
    runner.Run(2);
    EXPECT_EQ(lidLog->calls, (Calls{"stay Area", "stay Area"}));
    EXPECT_EQ(crateStays->stays, 2);
    EXPECT_EQ(areaLog->calls.front(), "enter Lid");
    EXPECT_EQ(areaLog->Count("enter Lid"), 1);
}

// A trigger nobody listens to and a body's part on a child object: whichever of the three objects
// listens hears the pair begin, go on and end.
TEST_F(Triggers, APairIsHeardWhicheverOfItsObjectsListens)
{
    const char* const listeners[] = {"Gate", "Wheel", "Cart"};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(listeners[i]);
        const float z = 10.0f * static_cast<float>(i + 1);
        BoxCollider* gate = Box("Gate", glm::vec3(0.0f, 0.0f, z), glm::vec3(2.0f), 0, true);
        SceneObject* cart = Object("Cart", glm::vec3(5.0f, 0.0f, z));
        cart->AddComponent<Rigidbody>()->SetKinematic(true);
        SceneObject* wheel = world.CreateObject("Wheel", cart);
        wheel->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        wheel->AddComponent<BoxCollider>()->size = glm::vec3(0.5f);
        SceneObject* objects[] = {&gate->GetSceneObject(), wheel, cart};
        auto* log = objects[i]->AddComponent<Recorder>();
        runner.Run(2);
        cart->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, z));
        runner.Run(2);
        cart->GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, z));
        runner.Run(2);
        const std::string other = i == 0 ? "Wheel" : "Gate";
        EXPECT_EQ(log->calls, (Calls{"enter " + other, "stay " + other, "exit " + other}));
    }
}

// Nobody heard the pair while it lasted, so a listener that comes later hears it begin.
TEST_F(Triggers, AListenerAddedToAPairNobodyHeardHearsItBegin)
{
    Box("Gate", glm::vec3(0.0f, 0.0f, 10.0f), glm::vec3(2.0f), 0, true);
    SphereCollider* ball = Sphere("Ball", glm::vec3(0.0f, 0.0f, 10.0f), 0.25f);
    runner.Run(3);
    auto* log = ball->GetSceneObject().AddComponent<Recorder>();
    runner.Run(2);
    EXPECT_EQ(log->calls, (Calls{"enter Gate", "stay Gate"}));
}

} // namespace
