// The per-world manager: installation, its place in the frame, and group operations.
#include "TweenFixture.h"

#include <memory>

using namespace engine;

namespace
{
class TweenManagerTest : public tweentest::TweenFixture
{
};

// Records the target's x as Update and LateUpdate see it.
struct Watcher : Component
{
    // Must be set before the first frame, as both callbacks dereference it.
    Transform* watched = nullptr;
    std::vector<float> seenInUpdate, seenInLateUpdate;
    void Update() override { seenInUpdate.push_back(watched->Position().x); }
    void LateUpdate() override { seenInLateUpdate.push_back(watched->Position().x); }
};

// Find only looks and returns null until Tweens has installed the manager. It is therefore asked
// first for each world; after Tweens it could no longer show the empty state.
TEST(TweenManagerInstall, InstallsOncePerWorldOnFirstUse)
{
    World a;
    EXPECT_EQ(TweenManager::Find(a), nullptr);
    TweenManager& first = Tweens(a);
    EXPECT_EQ(&TweenManager::Of(a), &first);
    EXPECT_EQ(TweenManager::Find(a), &first);
    EXPECT_EQ(&Tweens(), &first); // `a` is the current world

    World b;
    EXPECT_EQ(TweenManager::Find(b), nullptr);
    EXPECT_NE(&Tweens(b), &first);
}

// The first world dies with a tween still active. A manager remembered by the world's address
// could then turn up in the second world. The closing frames would step any tween left over from
// the dead one.
TEST(TweenManagerInstall, AWorldBuiltWhereADeadOneWasStartsWithoutTweens)
{
    auto first = std::make_unique<World>();
    Tweens(*first).Scale(first->CreateObject("O")->GetTransform(), 2.0f, 1.0f);
    first.reset();
    auto second = std::make_unique<World>(); // often at the same address
    EXPECT_EQ(TweenManager::Find(*second), nullptr);
    EXPECT_EQ(Tweens(*second).ActiveCount(), 0);
    HeadlessRunner(*second, 0.1).Run(3);
}

// In frame 1 Update still sees 0 and LateUpdate sees 0.5. In frame 2 they see 0.5 and 1, so
// LateUpdate reads the value of the current frame.
TEST_F(TweenManagerTest, AdvancesAfterUpdateAndBeforeLateUpdate)
{
    auto* watcher = world.CreateObject("Watcher")->AddComponent<Watcher>();
    watcher->watched = &transform;
    tweens.MoveX(transform, 1.0f, 0.2f).SetEase(Ease::Linear);
    runner.Run(2);
    EXPECT_EQ(watcher->seenInUpdate, (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(watcher->seenInLateUpdate, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(TweenManagerTest, KillsByIdAndByTarget)
{
    SceneObject* other = world.CreateObject("Other");
    tweens.MoveX(transform, 1.0f, 1.0f).SetId("swing");
    tweens.Scale(transform, 2.0f, 1.0f);
    Tween kept = tweens.MoveX(other->GetTransform(), 1.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(object));
    // Kill returns how many tweens it ended. With "swing" gone only the scale is left on the
    // target, so the next call returns 1 and a repeat returns 0.
    EXPECT_EQ(tweens.Kill("swing"), 1);
    EXPECT_EQ(tweens.KillTarget(&transform), 1); // a transform stands for its object
    EXPECT_FALSE(tweens.IsTweening(object));
    EXPECT_EQ(tweens.KillTarget(object), 0);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, PausesAndPlaysEveryTweenOfATarget)
{
    tweens.MoveX(transform, 1.0f, 0.5f);
    tweens.Scale(transform, 2.0f, 0.5f);
    EXPECT_EQ(tweens.PauseTarget(object), 2);
    // Five frames equal the tweens' whole 0.5 s. x staying at 0, then arriving after five more,
    // shows that paused time is not counted.
    runner.Run(5);
    EXPECT_EQ(transform.Position().x, 0.0f);
    EXPECT_EQ(tweens.PlayTarget(object), 2);
    runner.Run(5);
    EXPECT_EQ(transform.Position().x, 1.0f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenManagerTest, KillAllWithCompletionFinishesEverything)
{
    tweens.MoveX(transform, 1.0f, 5.0f).OnComplete(Record("move"));
    Sequence s = tweens.CreateSequence();
    s.AppendInterval(3.0f).AppendCallback(Record("sequence"));
    runner.Run(1);
    // A sequence counts once, whatever it holds. Completing jumps to the end of the 5 s move and
    // still runs the callback waiting at 3 s.
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_EQ(transform.Position().x, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"move", "sequence"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}
} // namespace
