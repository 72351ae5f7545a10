/*
 * Plays the hero's state machine from the first run to a win or a death and checks which states it
 * passes, what the areas and obstacles are told, and how often the level hears of the outcome.
 * Some tests go the player's way, starting the game and drawing strokes with a simulated finger.
 * Others set position and active area by hand, then force a state or call OnTriggerEnter directly
 * to reach one situation quickly. State() gives the current state, while `states` and Entries()
 * keep the history, so a state that was only passed through is still seen. Frame limits on the
 * waits turn a hero who is stuck into a failed check.
 */
#include "tarvix/slash/SlashWorld.h"

#include "Modules/ForwardStack-Module/IObstacle.h"
#include "engine/input/Screen.h"
#include "slash/Bullet.h"
#include "slash/DefaultEnemy.h"
#include "slash/Enemy.h"
#include "slash/SlashMath.h"
#include "slash/states/PlayerDead.h"
#include "slash/states/PlayerFollowingSpline.h"
#include "slash/states/PlayerGoToTracer.h"
#include "slash/states/PlayerReadyForSelectionInZone.h"
#include "slash/states/PlayerSlashing.h"
#include "slash/states/PlayerWaitBeforeMove.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;
using namespace slashtests;

namespace
{

// The unnamed namespaces further down are the same one within this source file, which is why tests
// there can still use this fixture.
class PlayerTest : public ::testing::Test, public SlashWorld
{
protected:
    // Runs into an area at z = 6 whose single item is ready at once.
    InteractionArea* ReachArea(FakeItem* item)
    {
        InteractionArea* area = AddArea(6.0f, {item});
        StartGame();
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns a pointer. If the wait fails, the caller still goes on.
        EXPECT_TRUE(RunUntilState("PlayerReadyForSelectionInZone"));
        return area;
    }
};

// Counts instead of setting a flag, so a test can tell one report from two.
class CountingObstacle : public IObstacle
{
public:
    int hits = 0;
    void HandleHitWithPlayer() override { ++hits; }
};

// Follows one full round: run, slow motion at 0.4 while waiting, a full pause while drawing, a
// dash at normal speed, then the way back to the spline.
TEST_F(PlayerTest, RunsADashThroughAnAreaAndBackOntoTheSpline)
{
    FakeItem* item = AddFakeItem();
    InteractionArea* area = ReachArea(item);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.4f);

    // Thirty further points at 0.2 make a stroke of 6 units.
    TouchAndDraw(30, 0.2f);
    EXPECT_EQ(State(), "PlayerSelectedInZone");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f); // paused while drawing
    EXPECT_EQ(item->moveStarts, 1);
    // Copied before the finger lifts, so the end of the dash is compared with the stroke as it was
    // drawn.
    const glm::vec3 dashEnd = drawing->Points().back();

    FingerUp();
    EXPECT_EQ(State(), "PlayerSlashing");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f); // the dash runs at normal speed
    ASSERT_TRUE(RunUntilState("PlayerGoToTracer", 120));
    EXPECT_NEAR(glm::distance(PlayerPosition(), dashEnd), 0.0f, 0.05f);
    EXPECT_EQ(item->moveCompletes, 1);
    EXPECT_TRUE(area->IsInteractionAreaClear());

    ASSERT_TRUE(RunUntilState("PlayerFollowingSpline", 300));
    // The item is ready while the area activates, so the ready state is entered (and announced)
    // from inside the in-zone state's enter, before the in-zone change itself is announced.
    EXPECT_EQ(states, (std::vector<std::string>{
                          "PlayerIdle", "PlayerFollowingSpline", "PlayerReadyForSelectionInZone",
                          "PlayerInZone", "PlayerSelectedInZone", "PlayerSlashing", "PlayerSlashMoveComplete",
                          "PlayerGoToTracer", "PlayerFollowingSpline"}));
    EXPECT_EQ(item->activations, 1);
}

TEST_F(PlayerTest, ADashWithEnemiesLeftReturnsToSelection)
{
    FakeItem* item = AddFakeItem();
    // The item now stays uncleared when the dash starts, so the area still has something to fight
    // and the hero must not leave it.
    item->clearOnMoveStarted = false;
    ReachArea(item);
    TouchAndDraw(10, 0.2f);
    FingerUp();
    // Waits for the entry and not for the current state, since this state hands over by itself:
    // two frames later the hero is already back at selection.
    ASSERT_TRUE(RunUntilEntered("PlayerSlashMoveComplete", 60));
    runner.Run(2);
    EXPECT_EQ(State(), "PlayerReadyForSelectionInZone");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.4f);
}

TEST_F(PlayerTest, ADashCutsDownTheEnemyItCrosses)
{
    engine::SceneObject* enemyObject =
        AddBox("Enemy", Player::ENEMY_LAYER, glm::vec3(0.0f, 1.0f, 9.0f), glm::vec3(1.0f, 2.0f, 1.0f), false);
    enemyObject->AddComponent<DefaultEnemy>();
    Enemy* enemy = enemyObject->AddComponent<Enemy>();
    // A real Enemy and not a fake item: the area can become clear only if the dash reaches the
    // enemy's own hit handling.
    InteractionArea* area = AddArea(6.0f, {enemy});
    StartGame();
    ASSERT_TRUE(RunUntilState("PlayerReadyForSelectionInZone"));

    // Forty points at 0.2 make 8 units.
    TouchAndDraw(40, 0.2f); // well past the enemy
    FingerUp();
    ASSERT_TRUE(RunUntilState("PlayerGoToTracer", 120));
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_TRUE(area->IsInteractionAreaClear());
}

TEST_F(PlayerTest, AQuickStrokeStillCutsTheThinEnemyItDashesThrough)
{
    // Five points 3 units apart: a 0.03 s dash of 15 units, far more than one physics step covers.
    engine::SceneObject* enemyObject = AddBox("Enemy", Player::ENEMY_LAYER, glm::vec3(0.0f, 1.0f, 13.5f),
                                              glm::vec3(1.0f, 2.0f, 0.1f), false);
    enemyObject->AddComponent<DefaultEnemy>();
    Enemy* enemy = enemyObject->AddComponent<Enemy>();
    AddArea(6.0f, {enemy});
    StartGame();
    ASSERT_TRUE(RunUntilState("PlayerReadyForSelectionInZone"));

    // Fifteen units in 0.03 s is 500 units a second, or 10 units in a step of 0.02 s. The enemy is
    // only 0.1 thick, so testing for overlap at the end of each step could miss it.
    TouchAndDraw(5, 3.0f);
    FingerUp();
    ASSERT_TRUE(RunUntilEntered("PlayerSlashMoveComplete", 60));
    EXPECT_TRUE(enemy->IsDead());
}

TEST_F(PlayerTest, EntersEachAreaOnce)
{
    FakeItem* item = AddFakeItem();
    InteractionArea* area = AddArea(30.0f, {item});
    auto* areaCollider = area->GetSceneObject().GetComponent<engine::Collider>();
    // Called by hand twice in a row, with the area far off at z = 30, so the second call stands
    // for a repeated contact. It must neither enter the zone state again nor activate the item
    // again.
    player->OnTriggerEnter(*areaCollider);
    player->OnTriggerEnter(*areaCollider);
    EXPECT_EQ(Entries("PlayerInZone"), 1);
    EXPECT_EQ(item->activations, 1);
    EXPECT_EQ(State(), "PlayerReadyForSelectionInZone");
}

// Reports the same contact in three states that are not a dash: idle, running and waiting for
// selection. The enemy stands off the path at x = 5, so the contacts come from these calls.
TEST_F(PlayerTest, AnEnemyIsCutOnlyDuringADash)
{
    engine::SceneObject* enemyObject =
        AddBox("Enemy", Player::ENEMY_LAYER, glm::vec3(5.0f, 1.0f, 30.0f), glm::vec3(1.0f), false);
    Enemy* enemy = enemyObject->AddComponent<Enemy>();
    auto* collider = enemyObject->GetComponent<engine::Collider>();
    runner.Run(1);

    player->OnTriggerEnter(*collider); // idle
    StartGame();
    runner.Run(1);
    player->OnTriggerEnter(*collider); // following the spline
    player->ChangeState<PlayerReadyForSelectionInZone>();
    player->OnTriggerEnter(*collider);
    EXPECT_FALSE(enemy->IsDead());
}

TEST_F(PlayerTest, SelectionNeedsTheFingerOnTheCharacter)
{
    ReachArea(AddFakeItem());
    FingerDown(PlayerPosition() + glm::vec3(4.0f, 0.0f, 0.0f)); // beside it
    EXPECT_EQ(State(), "PlayerReadyForSelectionInZone");
    // Lifting a finger whose touch missed must not start a dash either.
    FingerUp();
    EXPECT_EQ(State(), "PlayerReadyForSelectionInZone");

    FingerDown(PlayerPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(State(), "PlayerSelectedInZone");
}

TEST_F(PlayerTest, FingerEventsOutsideTheSelectionStatesDoNothing)
{
    StartGame();
    runner.Run(2);
    FingerDown(PlayerPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
    FingerUp();
    EXPECT_EQ(State(), "PlayerFollowingSpline");
    // Entries covers the whole history, so this also fails if the state was entered and left again
    // before the check.
    EXPECT_EQ(Entries("PlayerSelectedInZone"), 0);
    EXPECT_EQ(Entries("PlayerSlashing"), 0);
}

// Death is reached by a real collision first; the same contact is then repeated by hand. The
// obstacle, the state and the level event must each stay at one.
TEST_F(PlayerTest, AnObstacleKillsOnceAndIsToldOnce)
{
    engine::SceneObject* object = AddBox("Barrel", Player::OBSTACLE_LAYER, glm::vec3(0.0f, 1.0f, 6.0f),
                                         glm::vec3(4.0f, 2.0f, 1.0f), false);
    auto* obstacle = object->AddComponent<CountingObstacle>();
    StartGame();
    ASSERT_TRUE(RunUntilState("PlayerDead", 120)); // runs into it
    EXPECT_EQ(obstacle->hits, 1);

    player->OnTriggerEnter(*object->GetComponent<engine::Collider>()); // already dead
    EXPECT_EQ(obstacle->hits, 1);
    EXPECT_EQ(Entries("PlayerDead"), 1);
    EXPECT_EQ(deadEvents.count, 1);
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(PlayerTest, WalkingOffAnEdgeJumpsOnce)
{
    floor->GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, -5.0f)); // now ends at z = 5
    floor->GetComponent<engine::BoxCollider>()->size = glm::vec3(40.0f, 1.0f, 20.0f);
    // Follows the change of size so that the collision shape matches the shortened floor.
    floor->GetComponent<engine::BoxCollider>()->RefreshShape();
    StartGame();
    int impulses = 0;
    // Starts from the current speed, so the speed the hero already has is not counted as a jump.
    float lastZ = player->m_PlayerVelocity.z;
    for (int frame = 0; frame < 120; ++frame)
    {
        runner.Run(1);
        // A jump shows as a rise in forward speed from one frame to the next. The small margin
        // keeps rounding from counting as one.
        if (player->m_PlayerVelocity.z > lastZ + 1e-4f)
            ++impulses;
        lastZ = player->m_PlayerVelocity.z;
    }
    EXPECT_GT(PlayerPosition().z, 5.0f);
    EXPECT_FALSE(player->Doc.IsGrounded);
    EXPECT_EQ(impulses, 1);
    EXPECT_FLOAT_EQ(player->m_PlayerVelocity.z, 7.0f); // sqrt(5 * 9.8)
    EXPECT_FLOAT_EQ(animator->GetFloat("Jump"), 1.0f);
}

TEST_F(PlayerTest, AHundredAndFiftyPointDashTakesAboutASecond)
{
    ReachArea(AddFakeItem());
    TouchAndDraw(149, 0.05f); // the touch point and 149 more
    ASSERT_EQ(drawing->Points().size(), 150u);
    FingerUp();
    const engine::Tween& dash = player->GetState<PlayerSlashing>()->MoveTween();
    // 1.005 s for 150 points is 0.0067 s a point. The time follows the number of points, not the
    // length: this stroke is about 7.5 units long, yet takes far longer than the 15 unit dash of
    // five points above.
    EXPECT_NEAR(dash.Duration(), 1.005f, 1e-4f);
    const double start = engine::Time::Now();
    ASSERT_TRUE(RunUntilEntered("PlayerSlashMoveComplete", 120));
    // The end is noticed only on a frame boundary, hence the tolerance of two frames.
    EXPECT_NEAR(engine::Time::Now() - start, 1.0, 2 * FRAME);
}

TEST_F(PlayerTest, ABulletKillsAndTheLevelHearsOfIt)
{
    engine::SceneObject* object = world.CreateObject("Bullet");
    object->SetLayer(Player::BULLET_LAYER);
    object->GetTransform().SetPosition(glm::vec3(0.0f, 1.2f, 8.0f));
    object->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    auto* bullet = object->AddComponent<Bullet>();
    // The target lies 4 units behind the player at the same height, so the bullet has to pass
    // through him and cannot vanish by arriving first.
    bullet->MoveTo(PlayerPosition() + glm::vec3(0.0f, 1.2f, -4.0f), 20.0f);
    const engine::Weak<engine::SceneObject> shot = object->Handle();

    ASSERT_TRUE(RunUntilState("PlayerDead", 60));
    // One more frame lets the removal of the bullet take effect before the handle is read.
    runner.Run(1);
    EXPECT_FALSE(shot); // the player destroyed it
    EXPECT_EQ(deadEvents.count, 1);
    EXPECT_EQ(wonEvents.count, 0);
}

TEST_F(PlayerTest, APendingRunAfterAWaitNeverRevivesTheDead)
{
    struct Case
    {
        bool dies;
        const char* state;
    };
    // The first case shows that 1.5 s is long enough for the pending run to begin. Without it, the
    // second could pass merely because nothing was due yet.
    for (const Case& c : {Case{false, "PlayerFollowingSpline"}, Case{true, "PlayerDead"}})
    {
        player->ChangeState<PlayerWaitBeforeMove>();
        if (c.dies)
            player->ChangeState<PlayerDead>();
        runner.RunSeconds(1.5);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(PlayerTest, TheFinishLineWins)
{
    AddBox("Finish", Player::FINISH_LINE_LAYER, glm::vec3(0.0f, 1.0f, 5.0f), glm::vec3(20.0f, 2.0f, 1.0f),
           true);
    StartGame();
    ASSERT_TRUE(RunUntilState("PlayerWon", 120));
    EXPECT_EQ(wonEvents.count, 1);
    EXPECT_EQ(animator->TriggerCount("Won"), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.0f);
    // Runs on past the finish to make sure that no death follows the win.
    runner.Run(10);
    EXPECT_EQ(deadEvents.count, 0);
}

} // namespace

namespace
{
// The hero set down `offset` from a tracer placed at (0, z = 10), heading `heading`, in a state that
// steers toward the tracer. Inside the turning circle it once ran round the tracer for ever.
struct SteeringCase
{
    const char* name;
    bool wayBack; // the way back from an area (PlayerGoToTracer), else the run (PlayerFollowingSpline)
    glm::vec3 offset;
    glm::vec3 heading;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const SteeringCase& c, std::ostream* os)
{
    *os << c.name;
}

// Separate from PlayerTest because TEST_P needs a fixture that carries a parameter.
class PlayerSteeringTest : public ::testing::TestWithParam<SteeringCase>, public SlashWorld
{
};

TEST_P(PlayerSteeringTest, ReachesATracerInsideItsTurningCircle)
{
    const SteeringCase& c = GetParam();
    engine::SceneObject* exitPoint = world.CreateObject("Exit");
    exitPoint->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
    // At z = -60 the area is far behind a hero who runs toward +z, so he does not walk into it.
    InteractionArea* area = AddArea(-60.0f, {AddFakeItem()}); // only its exit point counts here
    area->AreaExitPoint = exitPoint->Handle();
    // Set before the tracer is placed, as the exit point belongs to the active area.
    player->Doc.ActiveInteractionArea = engine::WeakOf(area);
    // For "BesideHeadingOn" the offset (3, 0, -1) puts the hero at (3, 0.02, 9), a little short of
    // the tracer and well to its side.
    player->GetTransform().SetPositionAndRotation(glm::vec3(0.0f, 0.02f, 10.0f) + c.offset,
                                                  SlashMath::LookRotation(c.heading));
    player->PlaceTracerAtExitPoint();
    runner.Run(1);
    if (c.wayBack)
    {
        player->ChangeState<PlayerGoToTracer>();
        // A hero who circles the tracer never changes state, so he uses up the 480 frames and
        // fails here.
        EXPECT_TRUE(RunUntilState("PlayerFollowingSpline", 60 * 8)) << "still " << State();
    }
    else
    {
        player->ChangeState<PlayerFollowingSpline>();
        // The run has no state change to wait for, so getting 15 units past the tracer is taken as
        // proof that it was not held.
        EXPECT_TRUE(runner.RunUntil([&] { return PlayerPosition().z > 25.0f; }, 60 * 8))
            << "the run is held at " << PlayerPosition().x << ", " << PlayerPosition().z;
    }
    // Passing the tracer is not enough: the hero must also have come back near the line x = 0.
    EXPECT_LT(std::abs(PlayerPosition().x), 1.0f);
}

// The lambda puts the case's name into the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, PlayerSteeringTest,
    ::testing::Values(SteeringCase{"BesideHeadingOn", true, {3.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}},
                      SteeringCase{"BesideHeadingAway", true, {-2.0f, 0.0f, -0.5f}, {0.0f, 0.0f, -1.0f}},
                      SteeringCase{"RunBesideTheTracer", false, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<SteeringCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ADashThatEndedPastTheExitGoesOnFromThere)
{
    engine::SceneObject* exitPoint = world.CreateObject("Exit");
    exitPoint->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
    InteractionArea* area = AddArea(-60.0f, {AddFakeItem()}); // only its exit point counts here
    area->AreaExitPoint = exitPoint->Handle();
    player->Doc.ActiveInteractionArea = engine::WeakOf(area);
    player->GetTransform().SetPosition(glm::vec3(1.0f, 0.02f, 14.0f));
    player->ChangeState<PlayerGoToTracer>();
    // The exit is at z = 10 and the hero at z = 14. Entering the state must put the tracer level
    // with him, or he would have to turn back.
    EXPECT_NEAR(tracer->GetTransform().Position().z, 14.0f, 0.01f);
    ASSERT_TRUE(RunUntilState("PlayerFollowingSpline", 60 * 3));
    // Half a unit of slack below his starting z = 14.
    EXPECT_GT(PlayerPosition().z, 13.5f); // it never ran back
}

TEST_F(PlayerTest, AnAreaClearWhenItWakesLetsTheHeroGoOn)
{
    FakeItem* item = AddFakeItem();
    InteractionArea* area = AddArea(6.0f, {item});
    area->OnInteractionItemClear(item); // cut down before the area woke
    StartGame();
    // No finger touches the screen in this test, so a hero who kept waiting for a stroke would
    // stay here. The state is soon left, hence the wait for its entry.
    ASSERT_TRUE(RunUntilEntered("PlayerReadyForSelectionInZone"));
    EXPECT_TRUE(RunUntilState("PlayerFollowingSpline", 60 * 3)) << "still " << State();
}

TEST_F(PlayerTest, FallingOffTheBoardKillsOnce)
{
    floor->GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, -5.0f)); // now ends at z = 5
    floor->GetComponent<engine::BoxCollider>()->size = glm::vec3(40.0f, 1.0f, 20.0f);
    floor->GetComponent<engine::BoxCollider>()->RefreshShape();
    StartGame();
    ASSERT_TRUE(RunUntilState("PlayerDead", 60 * 5)) << "still " << State() << " at y " << PlayerPosition().y;
    // Ties the death to the depth limit, so dying at the edge for some other cause would not pass.
    EXPECT_LT(PlayerPosition().y, -player->m_FallDeathDepth);
    // A second later he must not have been reported dead again, even if he is still below the
    // limit.
    runner.Run(60);
    EXPECT_EQ(deadEvents.count, 1);
}

TEST_F(PlayerTest, AWonLevelStaysWon)
{
    AddBox("Finish", Player::FINISH_LINE_LAYER, glm::vec3(0.0f, 1.0f, 5.0f), glm::vec3(20.0f, 2.0f, 1.0f),
           true);
    StartGame();
    ASSERT_TRUE(RunUntilState("PlayerWon", 120));
    engine::SceneObject* shot =
        AddBox("Bullet", Player::BULLET_LAYER, PlayerPosition(), glm::vec3(0.3f), true);
    shot->AddComponent<Bullet>();
    // The contact is made by hand before another frame runs, so what is tested is the won state's
    // answer to a deadly contact and nothing else.
    player->OnTriggerEnter(*shot->GetComponent<engine::Collider>());
    EXPECT_EQ(State(), "PlayerWon");
    EXPECT_EQ(deadEvents.count, 0);
    EXPECT_EQ(wonEvents.count, 1);
}
} // namespace

namespace
{
// A stroke from the hero toward `direction` on the floor, `length` long; the hero waits again after it.
struct FightStroke
{
    const char* name;
    glm::vec3 direction;
    float length;
};

void PrintTo(const FightStroke& c, std::ostream* os)
{
    *os << c.name;
}

// A fixture of its own, again because the strokes come in as parameters.
class PlayerFightBoundsTest : public ::testing::TestWithParam<FightStroke>, public SlashWorld
{
};

TEST_P(PlayerFightBoundsTest, RepeatedStrokesOutOfTheFightNeverTakeTheHeroOutOfIt)
{
    const FightStroke& c = GetParam();
    FakeItem* item = AddFakeItem();
    item->clearOnMoveStarted = false; // the fight goes on
    InteractionArea* area = AddArea(6.0f, {item});
    StartGame();
    ASSERT_TRUE(RunUntilState("PlayerReadyForSelectionInZone"));
    glm::vec3 areaMin(0.0f), areaMax(0.0f);
    area->GetSceneObject().GetComponent<engine::Collider>()->GetBounds(areaMin, areaMax);
    // A width in pixels: the share of the smaller screen side that a dash must keep free along the
    // border.
    const float edge = Player::DASH_SCREEN_EDGE_SHARE * engine::Screen::SmallerSide();
    // Each stroke starts where the last one ended, so even a small overshoot per dash would add up
    // over six and break the limits.
    for (int stroke = 0; stroke < 6; ++stroke)
    {
        const glm::vec3 start = PlayerPosition();
        FingerDown(start + glm::vec3(0.0f, 1.0f, 0.0f));
        // Feeds points 0.2 apart along the floor, about 200 for the length of 40 and 90 for 18.
        // The direction is normalised, so the step does not depend on how the case writes it.
        for (float along = 0.2f; along <= c.length; along += 0.2f)
            FingerMove(glm::vec3(start.x, 0.0f, start.z) + glm::normalize(c.direction) * along);
        FingerUp();
        ASSERT_TRUE(RunUntilState("PlayerReadyForSelectionInZone", 240)) << "stroke " << stroke;

        const glm::vec3 at = PlayerPosition();
        EXPECT_LE(at.z, areaMax.z + Player::AREA_DASH_MARGIN + 0.05f) << "stroke " << stroke;
        // Checks both sides against areaMax.x, which relies on the area being centred on x = 0.
        EXPECT_LE(std::abs(at.x), areaMax.x + Player::AREA_DASH_MARGIN + 0.05f) << "stroke " << stroke;
        // The screen limits apply to a point at body height, not to the feet, so the same point is
        // projected here. One pixel of tolerance is allowed below.
        const glm::vec3 body =
            camera->WorldToScreenPoint(at + glm::vec3(0.0f, Player::DASH_BODY_HEIGHT, 0.0f));
        EXPECT_GE(body.x, edge - 1.0f) << "stroke " << stroke;
        EXPECT_LE(body.x, static_cast<float>(engine::Screen::Width()) - edge + 1.0f) << "stroke " << stroke;
        EXPECT_GE(body.y, edge - 1.0f) << "stroke " << stroke;
    }
}

// One stroke tries the far end of the area and the other the side of the screen, since either
// limit can be the one that stops a dash.
INSTANTIATE_TEST_SUITE_P(Strokes, PlayerFightBoundsTest,
                         ::testing::Values(FightStroke{"PastTheFarEnd", {0.0f, 0.0f, 1.0f}, 40.0f},
                                           FightStroke{"OffTheSideOfTheScreen", {1.0f, 0.0f, 0.2f}, 18.0f}),
                         [](const ::testing::TestParamInfo<FightStroke>& info)
                         { return std::string(info.param.name); });
} // namespace

namespace
{
// The straight line from (3, 10) to (0, 20) crosses z = 15 at x = 1.5, the exact centre of the
// barrel, so only a detour gets the hero past it.
TEST_F(PlayerTest, TheWayBackToTheSplineGoesRoundABarrelInTheWay)
{
    engine::SceneObject* barrel = AddBox("Barrel", Player::OBSTACLE_LAYER, glm::vec3(1.5f, 1.0f, 15.0f),
                                         glm::vec3(1.0f, 2.0f, 1.0f), false);
    auto* obstacle = barrel->AddComponent<CountingObstacle>();
    engine::SceneObject* exitPoint = world.CreateObject("Exit");
    exitPoint->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 20.0f));
    InteractionArea* area = AddArea(-60.0f, {AddFakeItem()}); // only its exit point counts here
    area->AreaExitPoint = exitPoint->Handle();
    player->Doc.ActiveInteractionArea = engine::WeakOf(area);
    // The dash ended where the straight way to the exit runs through the barrel.
    player->GetTransform().SetPositionAndRotation(glm::vec3(3.0f, 0.02f, 10.0f),
                                                  SlashMath::LookRotation(glm::vec3(-0.3f, 0.0f, 1.0f)));
    // Guards the setup: if the way were clear from the start, the rest would pass without any
    // detour.
    ASSERT_FALSE(player->IsWayClearOfObstacles(PlayerPosition(), glm::vec3(0.0f, 0.0f, 20.0f)));
    player->ChangeState<PlayerGoToTracer>();
    // Stops on death as well, so that a collision ends the wait at once and shows up in the state
    // check below.
    ASSERT_TRUE(
        runner.RunUntil([&] { return PlayerPosition().z > 25.0f || State() == "PlayerDead"; }, 60 * 8));
    EXPECT_EQ(State(), "PlayerFollowingSpline");
    EXPECT_EQ(obstacle->hits, 0);
    EXPECT_EQ(deadEvents.count, 0);
}
} // namespace
