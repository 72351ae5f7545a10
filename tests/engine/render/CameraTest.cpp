/*
 * Checks that the ways a camera relates screen and world agree with each other: rays cast from
 * pixels, points projected back to pixels, and the matrices used for drawing. A parameterised
 * fixture fixes the screen at 540 by 960 and poses one camera per case, so the same properties are
 * tried for level, tilted, rolled and orthographic views. Separate tests then pin down the field
 * of view and the choice of main camera. Screen y grows downwards from the top edge.
 */
#include "engine/render/Camera.h"

#include "engine/core/Headless.h"
#include "engine/core/World.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Compares one axis at a time, so the tolerance applies per component and not to the distance
// between the points.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct CameraPose
{
    // Becomes the suffix of the test name, so it must be unique and hold just characters that
    // GoogleTest accepts there.
    const char* name;
    glm::vec3 position;
    glm::vec3 eulerDegrees;
    bool orthographic;
};

class CameraProjectionTest : public ::testing::TestWithParam<CameraPose>
{
protected:
    void SetUp() override
    {
        // The screen size is not held by the world, so each test sets it again before using pixel
        // coordinates.
        SetScreenSize(540, 960);
        SceneObject* object = world.CreateObject("Camera");
        object->GetTransform().SetPosition(GetParam().position);
        object->GetTransform().SetEulerAngles(GetParam().eulerDegrees);
        camera = object->AddComponent<Camera>();
        camera->orthographic = GetParam().orthographic;
    }
    World world;
    Camera* camera = nullptr;
};

TEST_P(CameraProjectionTest, RayThroughTheScreenCentreGoesAlongForward)
{
    // Half of 540 by 960, the exact middle of the screen.
    const Ray ray = camera->ScreenPointToRay(270.0f, 480.0f);
    const Transform& t = camera->GetTransform();
    ExpectNear(ray.direction, t.Forward(), 1e-5f, "direction");
    ExpectNear(ray.origin, t.Position() + t.Forward() * camera->nearClipPlane, 1e-4f,
               "origin on the near plane");
}

TEST_P(CameraProjectionTest, WorldToScreenUndoesScreenPointToRay)
{
    // Two opposite corners and three points off centre, so a swapped or mirrored axis would show
    // up.
    const glm::vec2 points[] = {{0, 0}, {540, 960}, {100, 800}, {500, 30}, {270, 10}};
    for (const glm::vec2& p : points)
    {
        const Ray ray = camera->ScreenPointToRay(p.x, p.y);
        // Every point along a ray must land on the pixel it was cast from. Distance 0 is the point
        // on the near plane itself.
        for (float distance : {0.0f, 1.0f, 25.0f})
        {
            const glm::vec3 screen = camera->WorldToScreenPoint(ray.GetPoint(distance));
            EXPECT_NEAR(screen.x, p.x, 0.05f) << p.x << "," << p.y << " at " << distance;
            EXPECT_NEAR(screen.y, p.y, 0.05f) << p.x << "," << p.y << " at " << distance;
            EXPECT_GT(screen.z, 0.0f);
        }
        // The third component is a depth in front of the camera, and it must survive the round
        // trip together with the pixel.
        const glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(p, 7.0f));
        ExpectNear(camera->WorldToScreenPoint(world), glm::vec3(p, 7.0f), 0.05f, "screen to world and back");
    }
}

TEST_P(CameraProjectionTest, DrawingMatricesPutPointsWhereWorldToScreenSays)
{
    // The renderer uses the matrices, the game uses the rays: both must agree on every pixel.
    const glm::mat4 clip = camera->ProjectionMatrix() * camera->ViewMatrix();
    const glm::vec2 points[] = {{10, 20}, {270, 480}, {530, 900}};
    for (const glm::vec2& p : points)
    {
        const glm::vec3 world = camera->ScreenPointToRay(p.x, p.y).GetPoint(12.0f);
        const glm::vec4 c = clip * glm::vec4(world, 1.0f);
        // The perspective divide; with an orthographic projection w is 1 and this changes nothing.
        const glm::vec2 ndc = glm::vec2(c) / c.w;
        EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * 540.0f, p.x, 0.05f);
        // Clip space has y pointing up and the screen has it pointing down, hence the flip: 1 maps
        // to pixel row 0 and -1 to row 960.
        EXPECT_NEAR((1.0f - ndc.y) * 0.5f * 960.0f, p.y, 0.05f);
        // A depth strictly between -1 and 1 means the point lies between the near and far planes.
        EXPECT_GT(c.z / c.w, -1.0f);
        EXPECT_LT(c.z / c.w, 1.0f);
    }
}

TEST_P(CameraProjectionTest, ScreenAxesMatchTheCameraAxes)
{
    // Right of the camera is right on the screen; up is towards the top (smaller y).
    const Transform& t = camera->GetTransform();
    const glm::vec3 ahead = t.Position() + t.Forward() * 10.0f;
    const glm::vec3 right = camera->WorldToScreenPoint(ahead + t.Right());
    const glm::vec3 up = camera->WorldToScreenPoint(ahead + t.Up());
    EXPECT_GT(right.x, 270.0f);
    EXPECT_NEAR(right.y, 480.0f, 0.05f);
    EXPECT_LT(up.y, 480.0f);
    EXPECT_NEAR(up.x, 270.0f, 0.05f);
    // Screen z is measured from the camera's position, not from the near plane, so 10 units ahead
    // reads as 10.
    EXPECT_NEAR(camera->WorldToScreenPoint(ahead).z, 10.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraProjectionTest,
                         ::testing::Values(CameraPose{"Identity", {0, 0, 0}, {0, 0, 0}, false},
                                           CameraPose{"TiltedDown", {0, 10, -8}, {40, 15, 0}, false},
                                           CameraPose{"Rolled", {3, -2, 5}, {-20, 130, 25}, false},
                                           CameraPose{"Orthographic", {1, 12, 0}, {90, 0, 0}, true},
                                           CameraPose{"OrthographicTurned", {0, 5, -5}, {30, -60, 10}, true}),
                         [](const ::testing::TestParamInfo<CameraPose>& info)
                         { return std::string(info.param.name); });

TEST(Camera, FieldOfViewSpansTheScreenHeight)
{
    SetScreenSize(540, 960);
    World world;
    Camera* camera = world.CreateObject("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 90.0f;
    // With a 90 degree vertical view, the top edge is 45 degrees up.
    const Ray top = camera->ScreenPointToRay(270.0f, 0.0f);
    // The unrotated camera looks along +z, so the ray's elevation is the angle of y against z.
    EXPECT_NEAR(glm::degrees(std::atan2(top.direction.y, top.direction.z)), 45.0f, 1e-3f);
    camera->orthographic = true;
    camera->orthographicSize = 4.0f;
    // The orthographic size is half the view height. The top edge is therefore at y 4, and the
    // right edge at 4 * 540 / 960 = 2.25.
    EXPECT_NEAR(camera->ScreenPointToRay(270.0f, 0.0f).origin.y, 4.0f, 1e-5f);
    EXPECT_NEAR(camera->ScreenPointToRay(540.0f, 480.0f).origin.x, 4.0f * 540.0f / 960.0f, 1e-5f);
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera)
{
    World world;
    HeadlessRunner runner(world);
    EXPECT_EQ(Camera::Main(world), nullptr);

    SceneObject* untagged = world.CreateObject("Side");
    untagged->AddComponent<Camera>();
    SceneObject* first = world.CreateObject("Main A");
    first->SetTag("MainCamera");
    Camera* a = first->AddComponent<Camera>();
    SceneObject* second = world.CreateObject("Main B");
    second->SetTag("MainCamera");
    Camera* b = second->AddComponent<Camera>();

    // Both tagged cameras qualify here, and the one created first wins.
    EXPECT_EQ(Camera::Main(world), a);
    EXPECT_EQ(Camera::Main(), a) << "the current world's main camera";
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), b);
    a->SetEnabled(true);
    // The component is enabled again, so this shows that an inactive object rules its camera out
    // as well.
    first->SetActive(false);
    EXPECT_EQ(Camera::Main(world), b);
    world.Destroy(second);
    // Destruction is deferred to the frame. After it, one tagged camera is inactive, the other is
    // gone and the third has no tag, so none qualifies.
    runner.Run(1);
    EXPECT_EQ(Camera::Main(world), nullptr) << "a destroyed camera counts as absent";
    untagged->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(world), untagged->GetComponent<Camera>()) << "the tag is read when asked";
    first->SetActive(true);
    EXPECT_EQ(Camera::Main(world), untagged->GetComponent<Camera>()) << "two again: the first in the world";
}
} // namespace
