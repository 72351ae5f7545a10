// The price board's figure on screen follows the board in the world, grows with it and shows only
// while the board is shown in front of the camera.
#include "idlearcade/zones/ZoneBoardLabel.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{

// The follower sits on the holder, whose rect it moves, and it switches the price text below the
// holder on and off. Hiding the child and not the holder leaves the follower active, so it can
// show the price again later.
class ZoneBoardLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::SceneObject* eye = world.CreateObject("Camera");
        eye->GetTransform().SetPosition({0, 20, 0});
        eye->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0)))); // looking down
        camera = eye->AddComponent<engine::Camera>();
        board = world.CreateObject("Board");
        board->GetTransform().SetPosition({3, 0, 4});
        engine::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* holder = world.CreateObject("PriceLabel", canvas);
        rect = holder->AddComponent<engine::UIRect>();
        label = world.CreateObject("Price", holder);
        label->AddComponent<engine::Text>()->text = "100";
        follower = holder->AddComponent<ZoneBoardLabel>();
        follower->m_Board = board->Handle();
        follower->m_Label = label->Handle();
        follower->m_Camera = engine::WeakOf(camera);
        // The point followed is 1 above the board's origin: a board at (3, 0, 4) is looked up at
        // (3, 1, 4), which is why the expected points below have y = 1.
        follower->m_WorldOffset = {0, 1, 0};
    }

    engine::World world;
    // Built on world, so it must be declared after it.
    engine::HeadlessRunner runner{world};
    engine::Camera* camera = nullptr;
    engine::SceneObject* board = nullptr;
    engine::SceneObject* label = nullptr;
    engine::UIRect* rect = nullptr;
    ZoneBoardLabel* follower = nullptr;
};

TEST_F(ZoneBoardLabelTest, TheLabelSitsWhereTheCameraSeesTheBoard)
{
    runner.Run(1);
    const glm::vec3 seen = camera->WorldToScreenPoint({3, 1, 4});
    EXPECT_EQ(rect->Offset(), glm::vec2(seen.x, seen.y));
    board->GetTransform().SetPosition({-2, 0, -5});
    runner.Run(1);
    const glm::vec3 moved = camera->WorldToScreenPoint({-2, 1, -5});
    EXPECT_EQ(rect->Offset(), glm::vec2(moved.x, moved.y));
    EXPECT_TRUE(label->ActiveSelf());
}

TEST_F(ZoneBoardLabelTest, TheLabelGrowsWithTheBoardAndHidesWithIt)
{
    runner.Run(1);
    // The board's scale factor is expected on the holder unchanged, on top of the position it
    // already follows.
    board->GetTransform().SetLocalScale(glm::vec3(1.25f));
    runner.Run(1);
    EXPECT_FLOAT_EQ(follower->GetTransform().LocalScale().x, 1.25f);

    board->SetActive(false); // the zone is bought, or hidden
    runner.Run(1);
    EXPECT_FALSE(label->ActiveSelf());
    board->SetActive(true);
    runner.Run(1);
    EXPECT_TRUE(label->ActiveSelf());

    // The board is active here, so only its place can hide the label: the camera hangs at height
    // 20 facing down, and the followed point is at 41.
    board->GetTransform().SetPosition({0, 40, 0}); // above the camera: behind it
    runner.Run(1);
    EXPECT_FALSE(label->ActiveSelf());
}

} // namespace
