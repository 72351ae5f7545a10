/*
 * Levels are built in a real world from small piece templates, and the tests check the resulting
 * poses, joined spline, placed objects, enemy settings and logged errors. A test lists templates
 * in an HCLevelConfig and passes it to the fixture's Build; each piece template then creates its
 * object and appends it to the shared pieces vector, so that vector follows creation order.
 * Settings a build reads, such as the catalogue and the spline flag, must be in place before Build
 * is called. The world owns the created objects, while the tests hold plain pointers or weak
 * handles to them.
 */
#include "Modules/SDK-Module/BaseGameManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "flow/GameConfig.h"
#include "flow/HCLevelConfig.h"
#include "flow/HCLevelObject.h"
#include "flow/IGameController.h"
#include "idlearcade/IInteractionItem.h"
#include "idlearcade/InteractionArea.h"
#include "slash/DefaultEnemy.h"
#include "slash/Enemy.h"
#include "slash/GunEnemy.h"
#include "slash/Player.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace Tarvix::Tech;

namespace
{
// Compares each axis on its own, so a failure shows which one is off; the tolerance absorbs
// rounding from rotations and spline evaluation.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The least a build needs from a controller: a fixed level number, setters that ignore their
// input, and a config pointer it does not own.
struct Controller : IGameController
{
    explicit Controller(Tarvix::Tech::GameConfig* config) : m_Config(config) {}
    int CurrentLevelNumber() const override { return 1; }
    void SetCurrentLevelNumber(int) override {}
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    void CompleteLevel(bool, int) override {}
    // Inside this struct the name GameConfig means this method, so the type has to be written with
    // its namespace.
    Tarvix::Tech::GameConfig* GameConfig() override { return m_Config; }
    Tarvix::Tech::GameConfig* m_Config;
};

// A piece that remembers its pose when its Build starts.
struct RecordingPiece : HCLevelObject
{
    void Build(Tarvix::Tech::GameConfig& gameConfig) override
    {
        // Read before the base Build runs, so the values show what the piece was given beforehand,
        // not what its own build may change.
        builtPosition = GetTransform().Position();
        builtRotation = GetTransform().Rotation();
        builtScale = GetTransform().LocalScale();
        HCLevelObject::Build(gameConfig);
    }
    // Stays empty until Build runs, which tells a piece that was never built from one built at the
    // origin.
    std::optional<glm::vec3> builtPosition;
    glm::quat builtRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Starts at zero so that an unbuilt piece cannot pass for one with a real scale.
    glm::vec3 builtScale{0.0f};
};

// An enemy stand-in: an interaction item that does nothing.
struct FakeItem : engine::Component, IInteractionItem
{
    void OnPlayerMoveStarted() override {}
    void OnAreaActivated(InteractionArea&) override {}
    void OnPlayerMoveComplete() override {}
};

// The glm constructor takes w first, so this is w = 1 with no rotation axis.
const glm::quat IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

class HCLevelBuildTest : public ::testing::Test
{
protected:
    // The catalogue gets one plain object, "Crate", and one interaction item, "Item", so tests can
    // tell the two kinds apart. Entries are added before Init; a test that adds more calls Init
    // again.
    void SetUp() override
    {
        gameConfig = std::make_shared<Tarvix::Tech::GameConfig>();
        gameConfig->ObjectDB.push_back({"Crate", Named("Crate")});
        gameConfig->ObjectDB.push_back({"Item", [this](engine::SceneObject* parent)
                                        {
                                            engine::SceneObject* o = world.CreateObject("Item", parent);
                                            o->AddComponent<FakeItem>();
                                            return o;
                                        }});
        gameConfig->Init();
    }

    // A template that makes a bare object with no components. The name is captured by value
    // because the template runs after this call has returned.
    ObjectTemplate Named(const std::string& name)
    {
        return [this, name](engine::SceneObject* parent) { return world.CreateObject(name, parent); };
    }

    // A template of a piece with its own spline (points local to the piece) at its own pose; pieces
    // made by it are collected in `pieces`.
    ObjectTemplate Piece(std::vector<glm::vec3> localPoints, glm::vec3 position = glm::vec3(0.0f),
                         glm::quat rotation = IDENTITY, std::function<void(HCLevelObject&)> setup = {})
    {
        // The captures are copies because the template runs later, during Build. Whatever the
        // setup function itself captures by reference must still be alive then.
        return [this, localPoints, position, rotation, setup](engine::SceneObject* parent)
        {
            // The number is the count of pieces made so far, so names run Piece0, Piece1 and go on
            // counting across repeated builds.
            engine::SceneObject* object = world.CreateObject("Piece" + std::to_string(pieces.size()), parent);
            object->GetTransform().SetPositionAndRotation(position, rotation);
            auto* piece = object->AddComponent<RecordingPiece>();
            auto* spline = object->AddComponent<engine::Spline>();
            std::vector<engine::SplinePoint> points;
            for (const glm::vec3& p : localPoints)
                points.push_back(engine::SplinePoint{p});
            // Local points move with the piece, so the path stays right when the level places the
            // piece somewhere else.
            spline->SetPoints(points, engine::SplineSpace::Local);
            piece->m_Spline = engine::WeakOf(spline);
            // Runs before the piece's Build, so the object lists and the area it fills in are
            // there when Build reads them.
            if (setup)
                setup(*piece);
            // A plain pointer that does not keep the piece alive: after a second build the entries
            // of the first one must not be dereferenced.
            pieces.push_back(piece);
            return object;
        };
    }

    // The controller lives on the stack and is gone once the root is returned, so nothing may use
    // it after the build.
    engine::SceneObject* Build(HCLevelConfig& level)
    {
        Controller controller(gameConfig.get());
        return level.BuildLevel(controller);
    }

    // The scene's per-scene host with a spline player on it, as gameplay scenes have.
    Player* AddPlayer()
    {
        // The batch closes when this method returns, by which time the player exists and is in the
        // host's manager list.
        engine::World::SpawnBatch batch(world);
        auto* host = world.CreateObject("GameManager")->AddComponent<GameManager>();
        engine::SceneObject* playerObject = world.CreateObject("Player", &host->GetSceneObject());
        auto* player = playerObject->AddComponent<Player>();
        host->m_ManagerTransforms = {playerObject->Handle()};
        return player;
    }

    // World space puts the points of a moved piece and those of the level spline in the same
    // frame, so they can be compared directly.
    static std::vector<glm::vec3> Points(const engine::Spline& spline)
    {
        std::vector<glm::vec3> points;
        for (int i = 0; i < spline.PointCount(); ++i)
            points.push_back(spline.GetPoint(i, engine::SplineSpace::World).position);
        return points;
    }

    // Declared first and therefore destroyed last, after the fixture lets go of the catalogue
    // whose templates create objects in it.
    engine::World world;
    std::shared_ptr<Tarvix::Tech::GameConfig> gameConfig;
    std::vector<RecordingPiece*> pieces;
};

// The last step goes from x = 5 to x = 10 with z fixed at 10, which is what makes the end
// direction +X.
const std::vector<glm::vec3> TURNING{{0, 0, 0}, {0, 0, 5}, {5, 0, 10}, {10, 0, 10}}; // ends facing +X
const std::vector<glm::vec3> STRAIGHT{{0, 0, 0}, {0, 0, 4}, {0, 0, 8}};              // along +Z
} // namespace

TEST_F(HCLevelBuildTest, OnePieceStaysWhereItWasMadeAndTheLevelSplineHasExactlyItsPoints)
{
    // A turn and an offset that are both non-zero, so a build that reset the first piece to the
    // origin would fail.
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    HCLevelConfig level;
    level.LevelObjectConfigurations.push_back({Piece(TURNING, {3, 0, 2}, turned)});
    engine::SceneObject* root = Build(level);

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Level");
    ASSERT_EQ(pieces.size(), 1u);
    ExpectVec(pieces[0]->GetTransform().Position(), {3, 0, 2});
    // The dot product of two unit quaternions is 1 when they are equal, so one check covers all
    // four components.
    EXPECT_NEAR(glm::dot(pieces[0]->GetTransform().Rotation(), turned), 1.0f, 1e-5f);
    auto* levelSpline = root->GetComponent<engine::Spline>();
    ASSERT_NE(levelSpline, nullptr);
    EXPECT_EQ(levelSpline->type, engine::Spline::Type::BSpline);
    EXPECT_EQ(levelSpline->sampleRate, 10);
    EXPECT_TRUE(levelSpline->uniformSampling);
    // Taken from the piece after the build, in world space, so the expected points already include
    // its offset and turn.
    const std::vector<glm::vec3> expected = Points(*pieces[0]->Spline());
    const std::vector<glm::vec3> actual = Points(*levelSpline);
    ASSERT_EQ(actual.size(), 4u);
    for (std::size_t i = 0; i < actual.size(); ++i)
        ExpectVec(actual[i], expected[i]);
    EXPECT_EQ(levelSpline->GetPoint(0).normal, glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(levelSpline->GetPoint(0).size, 1.0f);
}

TEST_F(HCLevelBuildTest, TheSecondPieceStartsAtTheFirstOnesEndFacingItsEndDirection)
{
    HCLevelConfig level;
    level.LevelObjectConfigurations.push_back({Piece(TURNING)});
    // Authored far away at (50, 0, 50) to show that in spline mode the piece's own position is
    // replaced.
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT, {50, 0, 50})});
    engine::SceneObject* root = Build(level);

    ASSERT_EQ(pieces.size(), 2u);
    // Index 3 is the last of the four points in TURNING, so this samples the very end of the first
    // piece.
    const engine::SplineSample end = pieces[0]->Spline()->EvaluateAtPoint(3);
    const engine::Transform& second = pieces[1]->GetTransform();
    ExpectVec(second.Position(), end.position);
    ExpectVec(second.Forward(), glm::normalize(end.forward));
    ExpectVec(second.Up(), {0, 1, 0}, 1e-2f); // a flat path keeps the piece upright

    const std::vector<glm::vec3> joined = Points(*root->GetComponent<engine::Spline>());
    // Four points plus three: the shared joint is kept twice, not merged.
    ASSERT_EQ(joined.size(), 7u);
    ExpectVec(joined[3], {10, 0, 10});
    ExpectVec(joined[4], joined[3]); // both the end of one piece and the start of the next
    // STRAIGHT ends 8 units along its own Z, which now faces +X, so the last point is (10 + 8, 0,
    // 10) = (18, 0, 10).
    ExpectVec(joined[6], joined[3] + 8.0f * second.Forward());
}

TEST_F(HCLevelBuildTest, APieceAuthoredAlongZContinuesStraightAfterOneEndingAlongZ)
{
    HCLevelConfig level;
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT)});
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT)});
    engine::SceneObject* root = Build(level);

    const std::vector<glm::vec3> joined = Points(*root->GetComponent<engine::Spline>());
    ASSERT_EQ(joined.size(), 6u);
    // The second piece starts at z = 8 and adds 8 more. A wrong turn at the joint would show up in
    // x or y.
    ExpectVec(joined[5], {0, 0, 16});
}

TEST_F(HCLevelBuildTest, DefaultModeAppliesThePoseBeforeBuildAndMakesNoLevelSpline)
{
    // The flag has to be switched off before Build; with it on, pieces are chained along the
    // spline.
    gameConfig->NeedSplinesInLevelGeneration = false;
    HCLevelConfig level;
    // The template's own position differs from the configured one, so the check shows that the
    // configuration wins.
    HCLevelConfig::Configuration config{Piece(STRAIGHT, {9, 9, 9})};
    config.Position = {1, 2, 3};
    // Euler angles in degrees: 90 about Y turns +Z into +X, which the rotation check below relies
    // on.
    config.Rotation = {0, 90, 0};
    config.Scale = {2, 2, 2};
    level.LevelObjectConfigurations.push_back(config);
    engine::SceneObject* root = Build(level);

    ASSERT_EQ(pieces.size(), 1u);
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(pieces[0]->builtPosition.has_value());
    ExpectVec(*pieces[0]->builtPosition, {1, 2, 3});
    ExpectVec(pieces[0]->builtRotation * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectVec(pieces[0]->builtScale, {2, 2, 2});
    EXPECT_EQ(root->GetComponent<engine::Spline>(), nullptr);
}

TEST_F(HCLevelBuildTest, ASecondBuildRemovesTheFirstLevelAtOnce)
{
    HCLevelConfig level;
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT)});
    // Weak handles rather than pointers, since the second build destroys these objects and a
    // handle can still be tested afterwards.
    engine::Weak<engine::SceneObject> first = Build(level)->Handle();
    engine::Weak<engine::SceneObject> firstPiece = pieces[0]->GetSceneObject().Handle();
    engine::SceneObject* second = Build(level);

    // No frame has run between the builds, so the old level must be gone by the time BuildLevel
    // returns, not at the end of a frame.
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstPiece);
    EXPECT_EQ(world.FindObjectByName("Level"), second);
}

TEST_F(HCLevelBuildTest, PlacedObjectsTakeTheirOffsetsAndInteractionItemsJoinThePiecesArea)
{
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Filled in by the setup function during Build, so it is null until then and the lambda must
    // capture it by reference.
    InteractionArea* area = nullptr;
    auto setup = [&](HCLevelObject& piece)
    {
        area = world.CreateObject("Area", &piece.GetSceneObject())->AddComponent<InteractionArea>();
        piece.InteractionArea = engine::WeakOf(area);
        piece.m_ObjectsToInstantiate.push_back({"Item", {1, 0, 2}, quarter});
        // A crate carries no interaction item, so it is placed like the other object but must stay
        // out of the area.
        piece.m_ObjectsToInstantiate.push_back({"Crate", {0, 0, 3}});
    };
    HCLevelConfig level;
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT, {}, IDENTITY, setup)});
    Build(level);

    engine::SceneObject& piece = pieces[0]->GetSceneObject();
    engine::Transform* item = piece.GetTransform().Find("Item");
    ASSERT_NE(item, nullptr);
    ExpectVec(item->LocalPosition(), {1, 0, 2});
    EXPECT_NEAR(glm::dot(item->LocalRotation(), quarter), 1.0f, 1e-5f);
    ASSERT_NE(area, nullptr);
    const std::vector<IInteractionItem*> registered = area->InteractionItemsReadOnly();
    // Two objects were placed but only one is an interaction item, hence a single registration.
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0], item->Owner().GetComponent<FakeItem>());
    EXPECT_EQ(area->ActiveInteractionItems().size(), 1u);
    EXPECT_NE(piece.GetTransform().Find("Crate"), nullptr);
}

TEST_F(HCLevelBuildTest, OnPathObjectsStandAtTheirFractionOfThePiecesSpline)
{
    const glm::quat tilt = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    auto setup = [&](HCLevelObject& piece) {
        piece.m_OnPathObjects.push_back({"Crate", 0.5, {1, 0, 0}, tilt});
    };
    HCLevelConfig level;
    // A straight path of length 10, so the fraction 0.5 falls at z = 5; adding the offset (1, 0,
    // 0) gives (1, 0, 5).
    level.LevelObjectConfigurations.push_back({Piece({{0, 0, 0}, {0, 0, 10}}, {}, IDENTITY, setup)});
    Build(level);

    engine::Transform* crate = pieces[0]->GetTransform().Find("Crate");
    ASSERT_NE(crate, nullptr);
    // The piece sits unturned at the origin, so world and local values agree and can be compared
    // with the crate's local pose.
    const engine::SplineSample middle = pieces[0]->Spline()->Evaluate(0.5);
    ExpectVec(middle.position, {0, 0, 5});
    ExpectVec(crate->LocalPosition(), {1, 0, 5});
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(crate->LocalRotation(), middle.Rotation() * tilt)), 1.0f, 1e-4f);
}

TEST_F(HCLevelBuildTest, AKeyMissingFromTheCatalogueIsLoggedAndSkipped)
{
    auto setup = [&](HCLevelObject& piece)
    {
        piece.m_ObjectsToInstantiate.push_back({"Missing_Key"});
        piece.m_ObjectsToInstantiate.push_back({"Crate"});
        piece.m_OnPathObjects.push_back({"Missing_Path_Key", 0.5});
    };
    HCLevelConfig level;
    level.m_Name = "Level_07";
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT, {}, IDENTITY, setup)});
    // Has to exist before Build so that the errors raised during the build are captured.
    engine::LogCapture log;
    Build(level);

    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Missing_Key\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Missing_Path_Key\""), 1);
    EXPECT_NE(pieces[0]->GetTransform().Find("Crate"), nullptr);
    // Only the crate is a child: neither missing key leaves an empty object behind, and the bad
    // entry does not stop the one after it.
    EXPECT_EQ(pieces[0]->GetTransform().ChildCount(), 1);
}

TEST_F(HCLevelBuildTest, APieceTemplateWithoutALevelObjectIsLoggedWithItsConfigurationIndex)
{
    HCLevelConfig level;
    level.m_Name = "Level_03";
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT)});
    level.LevelObjectConfigurations.push_back({Named("NotAPiece")});
    engine::LogCapture log;
    engine::SceneObject* root = Build(level);

    // The index counts from zero, so the second configuration is reported as [1].
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Level_03\": LevelObjectConfigurations[1]"), 1);
    // The three points come from the valid piece; the rejected one adds none and does not prevent
    // the level spline from being made.
    EXPECT_EQ(root->GetComponent<engine::Spline>()->PointCount(), 3);
}

TEST_F(HCLevelBuildTest, EnemiesJoinTheAreaAndTakeTheirSettingsByKey)
{
    // Makes enemy templates that differ only in the component the handler adds. Passing nullptr
    // gives an empty function, so that enemy gets no action component.
    auto enemy = [this](const char* name, std::function<void(engine::SceneObject&)> handler)
    {
        return [this, name, handler](engine::SceneObject* parent)
        {
            engine::SceneObject* o = world.CreateObject(name, parent);
            o->AddComponent<Enemy>();
            if (handler)
                handler(*o);
            return o;
        };
    };
    gameConfig->ObjectDB.push_back(
        {"Enemy_Default", enemy("Melee", [](engine::SceneObject& o) { o.AddComponent<DefaultEnemy>(); })});
    gameConfig->ObjectDB.push_back(
        {"Enemy_Gun", enemy("Gunner", [](engine::SceneObject& o) { o.AddComponent<GunEnemy>(); })});
    gameConfig->ObjectDB.push_back({"Enemy_1", enemy("Handless", nullptr)});
    // Run again because SetUp had already called it before these three entries were added.
    gameConfig->Init();
    InteractionArea* area = nullptr;
    auto setup = [&](HCLevelObject& piece)
    {
        area = world.CreateObject("Area", &piece.GetSceneObject())->AddComponent<InteractionArea>();
        piece.InteractionArea = engine::WeakOf(area);
        HCLevelObject::ObjectConfiguration melee{"Enemy_Default"};
        melee.ShouldAttackPlayer = true;
        HCLevelObject::ObjectConfiguration gunner{"Enemy_Gun"};
        gunner.ShootDirection = GunEnemy::ShootDirection::Forward; // the enemy's own default is Player
        // The third entry has only a key, so it is placed with default settings.
        piece.m_ObjectsToInstantiate = {melee, gunner, {"Enemy_1"}};
    };
    HCLevelConfig level;
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT, {}, IDENTITY, setup)});
    engine::LogCapture log;
    Build(level);

    const engine::Transform& piece = pieces[0]->GetTransform();
    EXPECT_TRUE(piece.Find("Melee")->Owner().GetComponent<DefaultEnemy>()->ShouldAttackPlayer);
    EXPECT_EQ(piece.Find("Gunner")->Owner().GetComponent<GunEnemy>()->ThisShootDirection(),
              GunEnemy::ShootDirection::Forward);
    // All three are registered: the enemy without an action component is logged as an error but
    // still joins the area.
    EXPECT_EQ(area->InteractionItemsReadOnly().size(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Enemy_1\" made \"Handless\""), 1);
    EXPECT_FALSE(HCLevelObject::HasExpectedActionHandler("Enemy_1", piece.Find("Handless")->Owner()));
    // The same object passes under the key "Crate", because that key expects no action handler;
    // the answer depends on key and object together.
    EXPECT_TRUE(HCLevelObject::HasExpectedActionHandler("Crate", piece.Find("Handless")->Owner()));
    EXPECT_TRUE(HCLevelObject::ExpectsActionHandler("Enemy_Gun"));
    EXPECT_FALSE(HCLevelObject::ExpectsActionHandler("Crate"));
}

TEST_F(HCLevelBuildTest, TheJoinedSplineGoesToTheScenesPlayerButADefaultBuildLeavesItsSplineAlone)
{
    // The player must be in the scene before Build, which hands it the joined spline.
    Player* player = AddPlayer();
    HCLevelConfig level;
    level.LevelObjectConfigurations.push_back({Piece(STRAIGHT)});
    engine::SceneObject* root = Build(level);
    engine::Spline* joined = root->GetComponent<engine::Spline>();
    EXPECT_EQ(player->Spline(), joined);

    gameConfig->NeedSplinesInLevelGeneration = false;
    // Lives outside the level, so it survives the second build, which destroys the first level
    // together with its joined spline.
    engine::Spline* kept = world.CreateObject("Runway")->AddComponent<engine::Spline>();
    player->SetSpline(kept);
    Build(level);
    EXPECT_EQ(player->Spline(), kept);
}
