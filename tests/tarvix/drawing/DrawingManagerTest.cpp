/*
 * Feeds a DrawingManager simulated touches in a headless world and checks which board points it
 * records, how long it takes the stroke to be and when it stops. The fixture converts a board
 * position to screen coordinates, pushes a finger event there and runs one frame, so each held
 * position gives the manager one chance to add a point. The tests then compare the manager's
 * points with the LineRenderer it draws into. Recording has to be enabled before the first touch.
 */
#include "drawing/DrawingManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
constexpr int BOARD_LAYER = 9;
constexpr float BOARD_TOP = 0.1f; // where the rays land on the board

// A camera looking straight down on a flat board (a box on the board layer), a draw-blocker box
// standing on the board around x = 10, and the manager recording onto the board layer and 19.
class DrawingManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::World::SpawnBatch batch(world);
        engine::SceneObject* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->GetTransform().SetPositionAndRotation(
            {0, 50, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        camera = cameraObject->AddComponent<engine::Camera>();
        // With a parallel projection straight down, a point's height does not move it on screen,
        // so hits on the board keep the x and z that were asked for.
        camera->orthographic = true;
        camera->orthographicSize = 40.0f;

        // Sizes are full extents around the centre: the board's top is at 0.2 / 2 = 0.1, which is
        // BOARD_TOP. The blocker spans x 9 to 11 and rises to y = 1, so a ray from above meets it
        // before the board.
        Box("Board", BOARD_LAYER, {0, 0, 0}, {60, 0.2f, 60});
        Box("Blocker", DrawingManager::DRAW_BLOCKER_LAYER, {10, 0.5f, 0}, {2, 1, 2});

        engine::SceneObject* managerObject = world.CreateObject("DrawingManager");
        line = managerObject->AddComponent<engine::LineRenderer>();
        manager = managerObject->AddComponent<DrawingManager>();
        manager->m_DrawLine = engine::WeakOf(line);
        manager->m_BoardLayer = engine::LayersOf({BOARD_LAYER, DrawingManager::DRAW_BLOCKER_LAYER});
        input = &engine::Input::Install(world);
    }

    void Box(const char* name, int layer, const glm::vec3& position, const glm::vec3& size)
    {
        engine::SceneObject* object = world.CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->size = size;
    }

    glm::vec2 Screen(float x, float z) const
    {
        const glm::vec3 s = camera->WorldToScreenPoint({x, BOARD_TOP, z});
        return {s.x, s.y};
    }

    // One frame with the finger held over board point (x, z).
    void HoldAt(float x, float z)
    {
        // The first call puts finger 1 down and later calls move it. Nothing lifts it, so a test
        // that enables drawing again goes on with the same touch.
        const glm::vec2 s = Screen(x, z);
        if (!down)
            input->PushFingerDown(1, s.x, s.y);
        else
            input->PushFingerMove(1, s.x, s.y);
        down = true;
        runner.Run(1);
    }

    std::vector<float> Xs() const
    {
        std::vector<float> xs;
        for (const glm::vec3& p : manager->Points())
            xs.push_back(p.x);
        return xs;
    }

    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::Camera* camera = nullptr;
    engine::LineRenderer* line = nullptr;
    DrawingManager* manager = nullptr;
    engine::InputSystem* input = nullptr;
    bool down = false;
};

void ExpectXs(const std::vector<float>& actual, const std::vector<float>& expected)
{
    // A size mismatch returns from this helper before the loop could index past the shorter list;
    // the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "point " << i;
}
} // namespace

// Distance is measured from the last point kept, not the last one seen: 0.45 is skipped, 0.55 is
// kept as 0.55 from 0, 0.6 is only 0.05 further, and 1.1 is 0.55 further.
TEST_F(DrawingManagerTest, PointsCloserThanTheResolutionAreSkippedExceptForTheSecond)
{
    // A coarse resolution: the board's ray hits wander by about 0.01 in height.
    manager->m_LineResolution = 0.5f;
    manager->SetEnableDrawing(true);
    for (float x : {0.0f, 0.0f, 0.45f, 0.55f, 0.6f, 1.1f})
        HoldAt(x, 0);
    // The second point equals the first and is kept; 0.45 and 0.6 are too close to the one before.
    ExpectXs(Xs(), {0.0f, 0.0f, 0.55f, 1.1f});
    EXPECT_EQ(line->PointCount(), 4u);
    EXPECT_NEAR(manager->Points()[0].y, BOARD_TOP, 0.02f);
    EXPECT_NEAR(manager->TotalLineDistance(), 1.1f, 0.03f); // the first two add nothing
}

// The stretch from the first point to the second is not counted. The total is therefore 1 at x =
// -6, 2 at -5 and 3 at -4, where it passes 2.5.
TEST_F(DrawingManagerTest, RecordingStopsAfterThePointThatPassesTheMaximumLength)
{
    manager->m_MaxLength = 2.5f;
    manager->SetEnableDrawing(true);
    for (float x : {-8.0f, -7.0f, -6.0f, -5.0f, -4.0f, -3.0f, -2.0f})
        HoldAt(x, 0);
    ExpectXs(Xs(), {-8.0f, -7.0f, -6.0f, -5.0f, -4.0f}); // 3 past 2.5: that point stays
    EXPECT_NEAR(manager->TotalLineDistance(), 3.0f, 1e-3f);
}

TEST_F(DrawingManagerTest, ADrawBlockerStopsAtOnceAndEndDrawingReturnsThePointsBeforeIt)
{
    manager->SetEnableDrawing(true);
    for (float x : {6.0f, 7.0f, 8.0f, 10.0f, 12.0f})
        HoldAt(x, 0);
    EXPECT_TRUE(manager->HitDrawBlocker());
    // The sample at 10 hits the blocker and is not stored; 12 is open board again but comes too
    // late. The reported layer is that of the board, not of the blocker.
    const DrawingManager::Result result = manager->EndDrawing();
    ASSERT_EQ(result.Positions.size(), 3u);
    EXPECT_NEAR(result.Positions[2].x, 8.0f, 1e-3f);
    EXPECT_EQ(result.DrawnObjectLayerIndex, BOARD_LAYER);
}

TEST_F(DrawingManagerTest, EndDrawingStopsAndReturnsACopyWhileTheLineStaysUntilTheNextEnable)
{
    manager->SetEnableDrawing(true);
    HoldAt(0, 0);
    HoldAt(1, 0);
    DrawingManager::Result result = manager->EndDrawing();
    EXPECT_FALSE(manager->EnableDrawing());
    // Emptying the returned list must not touch the manager's own points, which are counted again
    // below.
    result.Positions.clear();
    HoldAt(2, 0);
    EXPECT_EQ(manager->Points().size(), 2u);
    EXPECT_EQ(line->PointCount(), 2u);

    manager->SetEnableDrawing(true);
    EXPECT_EQ(line->PointCount(), 0u);
    EXPECT_EQ(manager->TotalLineDistance(), 0.0f);
    HoldAt(3, 0);
    ExpectXs(Xs(), {3.0f});
}

// Enabling also clears the blocker flag; if it stayed set, the touch at x = 5 would not be
// recorded.
TEST_F(DrawingManagerTest, EnablingAgainAfterADrawBlockerRecordsAgain)
{
    manager->SetEnableDrawing(true);
    HoldAt(10, 0);
    EXPECT_TRUE(manager->HitDrawBlocker());
    manager->SetEnableDrawing(true);
    EXPECT_FALSE(manager->HitDrawBlocker());
    HoldAt(5, 0);
    ExpectXs(Xs(), {5.0f});
}

TEST_F(DrawingManagerTest, APointerHoveringWithoutAFingerDrawsNothing)
{
    manager->SetEnableDrawing(true);
    for (float x : {0.0f, 1.0f, 2.0f})
    {
        const glm::vec2 s = Screen(x, 0);
        input->PushPointerMove(s.x, s.y);
        runner.Run(1);
    }
    EXPECT_TRUE(manager->Points().empty());
}
