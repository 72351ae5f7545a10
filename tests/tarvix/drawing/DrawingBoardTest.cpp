/*
 * Sends scripted finger strokes through a camera onto a board, and checks the points kept, the
 * spline built from them and the report sent when a stroke ends. Board coordinates are turned into
 * screen positions, the scripted finger moves along them while the runner advances, and the
 * drawing board casts them back onto the colliders. A tube generator on the same object listens to
 * the board, so the number of mesh renderers tells whether a tube was built. Each finished stroke
 * adds one entry to `reports`.
 */
#include "drawing/DrawingBoard.h"
#include "drawing/DrawingBaseSplineToTubeGenerator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "support/UITestScene.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace DrawingBoardTestLocal
{
// Has to differ from DrawingBoard::DRAW_BLOCKER_LAYER, because the tests tell board and blocker
// apart by the layer in the report.
constexpr int BOARD_LAYER = 9;
constexpr float BOARD_DEPTH = 5.0f; // the board stands away from z = 0 on purpose

// A camera looking along +Z at a board (a thin box on the board layer at z = 5), a draw-blocker
// box on the board near x = 6, a button in the screen's top-left corner, and a board that draws
// on both layers and feeds a tube generator.
class DrawingBoardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::World& world = scene.world;
        engine::World::SpawnBatch batch(world);
        engine::SceneObject* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->GetTransform().SetPosition({0, 0, -20});
        camera = cameraObject->AddComponent<engine::Camera>();
        // Without perspective, equal steps on the board are equal steps on the screen, and the
        // view ray runs straight along Z, so a hit keeps the x and y of the stroke.
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        // Centred at z = 5 and 0.2 thick, so the face towards the camera lies at 4.9. That is the
        // BOARD_DEPTH - 0.1 at which the drawn line is expected.
        Box("Board", BOARD_LAYER, {0, 0, BOARD_DEPTH}, {40, 40, 0.2f});
        // Reaches from x = 5.5 to 6.5 and from z = 4.25 to 4.75, in front of the board's face. A
        // ray at x = 6 meets it first, while those at 5 and 7 pass by to the board.
        Box("Blocker", DrawingBoard::DRAW_BLOCKER_LAYER, {6, 0, BOARD_DEPTH - 0.5f}, {1, 4, 0.5f});
        button = scene.AddButton("Button", {0, 0}, {120, 120});

        engine::SceneObject* boardObject = world.CreateObject("DrawingBoard");
        line = boardObject->AddComponent<engine::LineRenderer>();
        board = boardObject->AddComponent<DrawingBoard>();
        board->m_DrawLine = engine::MakeWeak(line);
        // Both layers are in the mask. With the board's layer alone, rays would go through the
        // blocker and neither blocker test could see it.
        board->m_BoardLayer = engine::LayersOf({BOARD_LAYER, DrawingBoard::DRAW_BLOCKER_LAYER});
        board->m_SplinePointSize = 2.0f;
        tubes = boardObject->AddComponent<DrawingBaseSplineToTubeGenerator>();
        tubes->m_DrawingBoard = engine::MakeWeak(board);
        tubes->m_TubeMaterial = engine::MakeMaterial("Tube");
        board->OnDrawingComplete.Add([this](const DrawingResult& r) { reports.push_back(r); });
    }

    void Box(const char* name, int layer, const glm::vec3& position, const glm::vec3& size)
    {
        engine::SceneObject* object = scene.world.CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->size = size;
    }

    glm::vec2 Screen(float x, float y) const
    {
        const glm::vec3 s = camera->WorldToScreenPoint({x, y, BOARD_DEPTH});
        return {s.x, s.y};
    }

    // A stroke through board points (x, y), one per frame, then the frames to lift and settle.
    void Stroke(const std::vector<glm::vec2>& worldPoints)
    {
        std::vector<glm::vec2> path;
        for (const glm::vec2& p : worldPoints)
            path.push_back(Screen(p.x, p.y));
        scene.fingers.Drag(engine::ScriptTime::Next(), path);
        scene.runner.Run(static_cast<int>(path.size()) + 3);
    }

    engine::testing::UITestScene scene;
    // Plain pointers into the scene's world, filled by SetUp; the world owns the objects, so they
    // are valid only as long as `scene`.
    engine::Camera* camera = nullptr;
    engine::Button* button = nullptr;
    engine::LineRenderer* line = nullptr;
    DrawingBoard* board = nullptr;
    DrawingBaseSplineToTubeGenerator* tubes = nullptr;
    std::vector<DrawingResult> reports;
};

std::vector<float> XsOf(const std::vector<glm::vec3>& points)
{
    std::vector<float> xs;
    for (const glm::vec3& p : points)
        xs.push_back(p.x);
    return xs;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected)
{
    // Stops the loop from reading past the shorter vector. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 2e-3f) << "point " << i;
}

TEST_F(DrawingBoardTest, ResolutionIsASquaredDistanceAndTheSecondPointIsAlwaysTaken)
{
    // 0.02 squared: about 0.141 apart. 0.1 after 0.0 is too close, 0.25 is not; the second point
    // equals the first and stays.
    Stroke({{0.0f, 0}, {0.0f, 0}, {0.1f, 0}, {0.25f, 0}, {0.35f, 0}, {0.5f, 0}});
    // The rest of the trace: 0.35 is 0.1 past the kept 0.25, or 0.01 squared, and is dropped; 0.5
    // is 0.25 past it, or 0.0625, and stays. Four of the six points remain.
    ExpectNear(XsOf(board->Points()), {0.0f, 0.0f, 0.25f, 0.5f});
    EXPECT_EQ(line->Points().size(), 4u);
    EXPECT_NEAR(line->Points()[0].z, BOARD_DEPTH - 0.1f, 1e-3f); // the line is where the ray hit
    EXPECT_FALSE(line->visible);                                 // hidden once the finger lifts
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].IsNewSpline);
    EXPECT_EQ(reports[0].DrawnLayerIndex, BOARD_LAYER);
}

TEST_F(DrawingBoardTest, ASlowFrameLosesNeitherWhereTheFingerWentDownNorWhereItLifted)
{
    // Down and two moves in one frame, then one frame each, then two moves and the lift in one.
    engine::InputSystem& input = scene.input;
    auto at = [&](float x) { return Screen(x, 0); };
    input.PushFingerDown(7, at(-4).x, at(-4).y);
    input.PushFingerMove(7, at(-3).x, at(-3).y);
    input.PushFingerMove(7, at(-2).x, at(-2).y);
    scene.runner.Run(1);
    input.PushFingerMove(7, at(-1).x, at(-1).y);
    scene.runner.Run(1);
    input.PushFingerMove(7, at(1).x, at(1).y);
    input.PushFingerMove(7, at(2).x, at(2).y);
    input.PushFingerUp(7, at(3).x, at(3).y);
    scene.runner.Run(2);
    // The first frame yields where the finger went down, -4, and its latest place, -2, while -3 is
    // passed over. The second adds -1. The third skips 1 and 2 and takes the lift at 3.
    ExpectNear(XsOf(board->Points()), {-4, -2, -1, 3});
    ASSERT_EQ(reports.size(), 1u);
}

TEST_F(DrawingBoardTest, TheSplineLiesInThePlaneZeroFacingForwardWithThePointSize)
{
    // Neighbouring points are at least 1 apart, so none is dropped as too close and all five
    // become spline points.
    Stroke({{-4, 2}, {-3, 1}, {-2, 0.5f}, {-1, 0.3f}, {0, 0.2f}});
    engine::Spline* spline = board->PersistingSpline();
    ASSERT_NE(spline, nullptr);
    EXPECT_EQ(spline->GetSceneObject().Name(), DrawingBoard::SPLINE_NAME);
    EXPECT_EQ(spline->GetSceneObject().GetTransform().Parent()->Owner().Name(),
              DrawingBoard::SPLINE_PARENT_NAME);
    EXPECT_EQ(spline->type, engine::Spline::Type::BSpline);
    ASSERT_EQ(spline->PointCount(), 5);
    for (const engine::SplinePoint& p : spline->GetPoints())
    {
        // The rays hit the board near z = 4.9, so a 0 here shows that the depth of the hit is not
        // carried into the spline.
        EXPECT_FLOAT_EQ(p.position.z, 0.0f);
        EXPECT_EQ(p.normal, glm::vec3(0, 0, 1));
        EXPECT_FLOAT_EQ(p.size, 2.0f);
    }
    EXPECT_NEAR(spline->GetPoint(0).position.x, -4.0f, 2e-3f);
    // Checks the curve between the points as well, not only the control points.
    for (const engine::SplineSample& s : spline->Samples())
        EXPECT_NEAR(s.position.z, 0.0f, 1e-5f);
}

TEST_F(DrawingBoardTest, AShortStrokeReportsTheEarlierSplineAndBuildsNoSecondTube)
{
    Stroke({{-4, 0}, {-3, 0}, {-2, 0}});
    engine::Spline* first = board->PersistingSpline();
    ASSERT_NE(first, nullptr);
    // Three points are enough for a spline, as the first stroke shows, and two are not. The report
    // then carries the earlier spline with IsNewSpline false, which a listener must check before
    // building anything from it.
    Stroke({{2, 3}, {3, 3}}); // two points: no spline
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[1].IsNewSpline);
    EXPECT_EQ(reports[1].BaseSpline.Get(), first);
    EXPECT_EQ(board->PersistingSpline(), first);
    EXPECT_EQ(scene.world.FindObjectsOfType<engine::MeshRenderer>().size(), 1u);
    EXPECT_EQ(scene.world.FindObjectsOfType<engine::Spline>().size(), 1u);
}

TEST_F(DrawingBoardTest, AFirstStrokeTooShortReportsNoSplineAndNoTube)
{
    Stroke({{0, 0}, {1, 0}});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].BaseSpline.Get(), nullptr);
    EXPECT_TRUE(scene.world.FindObjectsOfType<engine::MeshRenderer>().empty());
}

TEST_F(DrawingBoardTest, LiftingOverAButtonDoesNotEndTheStroke)
{
    // The middle of the button, which covers 0 to 120 both ways.
    const glm::vec2 overButton{60, 60};
    scene.fingers.Drag(engine::ScriptTime::Next(), {Screen(-2, 0), Screen(-1, 0), Screen(0, 0), overButton});
    // Eight frames are more than the four-point drag and its lift need, so a stroke still in
    // progress is not merely one that has yet to see the finger rise.
    scene.runner.Run(8);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(board->IsStrokeInProgress());
    EXPECT_TRUE(line->visible);
}

TEST_F(DrawingBoardTest, NothingStartsWhileDrawingIsDisabledOrOnTheUI)
{
    board->SetEnableDrawing(false);
    Stroke({{0, 0}, {1, 0}, {2, 0}});
    scene.fingers.Drag(engine::ScriptTime::Next(), {{60, 60}, Screen(0, 0), Screen(1, 0), Screen(2, 0)});
    scene.runner.Run(8);
    EXPECT_TRUE(reports.empty()); // a finger up with no stroke reports nothing
    board->SetEnableDrawing(true);
    // The same drag as above with drawing enabled again, so only its start on the button can hold
    // the stroke back.
    scene.fingers.Drag(engine::ScriptTime::Next(), {{60, 60}, Screen(0, 0), Screen(1, 0), Screen(2, 0)});
    scene.runner.Run(8);
    EXPECT_TRUE(reports.empty()); // began on the button
}

TEST_F(DrawingBoardTest, ADrawBlockerEndsTheStrokeThereWhenAsked)
{
    board->m_EndStrokeAtDrawBlocker = true;
    Stroke({{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}});
    ASSERT_EQ(reports.size(), 1u);
    // The hit at x = 6 ends the stroke and is not kept as a point. The finger goes on to 7 and 8
    // over the open board, but this neither adds points nor starts another stroke, hence the
    // single report.
    ExpectNear(XsOf(board->Points()), {2, 3, 4, 5});
    EXPECT_EQ(reports[0].DrawnLayerIndex, DrawingBoard::DRAW_BLOCKER_LAYER);
    EXPECT_TRUE(reports[0].IsNewSpline); // the part before the blocker becomes the spline
    EXPECT_FALSE(board->IsStrokeInProgress());
}

TEST_F(DrawingBoardTest, WithoutTheStopADrawBlockerIsDrawnOnLikeTheBoard)
{
    Stroke({{4, 0}, {5, 0}, {6, 0}, {7, 0}});
    ASSERT_EQ(reports.size(), 1u);
    ExpectNear(XsOf(board->Points()), {4, 5, 6, 7});
    EXPECT_EQ(reports[0].DrawnLayerIndex, BOARD_LAYER); // the last point is past the blocker
}

} // namespace DrawingBoardTestLocal
