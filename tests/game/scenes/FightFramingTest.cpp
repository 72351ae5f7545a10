// The fight camera's placement, checked through a real camera: every subject sphere projects inside
// the free part of the screen, and the picture is as close as that allows (some sphere touches an
// edge of the part, or the minimum distance holds it back).
#include "game/scenes/FightFraming.h"

#include "engine/camera/CameraPose.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using Subject = game::FightFraming::Subject;

// A layout gives spheres, a free rectangle of the screen and a minimum distance; the fit answers
// with a camera position. The test puts a real camera there and measures how much room each
// sphere's outline leaves inside the rectangle. No sphere may stick out, and either the tightest
// one touches an edge or the nearest one sits at the minimum distance.
struct FramingCase
{
    const char* name;
    std::vector<Subject> subjects;
    glm::vec2 ndcMin, ndcMax;
    float minimumDistance;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of FramingCase.
void PrintTo(const FramingCase& c, std::ostream* os)
{
    *os << c.name;
}

// How far inside the part the sphere's screen outline stays, in the part's -1..1 units (negative:
// it pokes out). The outline is sampled around the sphere's silhouette as seen from the camera.
float Clearance(const engine::Camera& camera, const Subject& s, const glm::vec2& lo, const glm::vec2& hi)
{
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec3 view = glm::normalize(s.centre - eye);
    // Needs a sphere that is not straight above or below the camera, where the cross product would
    // be zero.
    const glm::vec3 side = glm::normalize(glm::cross(view, glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 up = glm::cross(side, view);
    const float d = glm::distance(s.centre, eye);
    // The visible rim is where sight lines touch the sphere, so in the plane through the centre it
    // looks wider than the radius: radius 3 at distance 5 gives 3 * 5 / 4 = 3.75. The camera must
    // be outside the sphere.
    const float tangent = s.radius * d / std::sqrt(d * d - s.radius * s.radius); // silhouette circle
    const engine::ScreenSize screen = engine::GetScreenSize();
    float clearance = 1e9f;
    for (int i = 0; i < 64; ++i)
    {
        const float a = 6.2831853f * static_cast<float>(i) / 64.0f;
        const glm::vec3 rim = s.centre + (side * std::cos(a) + up * std::sin(a)) * tangent;
        const glm::vec3 at = camera.WorldToScreenPoint(rim);
        // Pixels become -1..1. Screen y runs downwards, so it is flipped: 0 gives 1 and 960 gives
        // -1.
        const glm::vec2 ndc(2.0f * at.x / static_cast<float>(screen.width) - 1.0f,
                            1.0f - 2.0f * at.y / static_cast<float>(screen.height));
        // The smallest gap to any of the four edges over all samples.
        clearance = std::min({clearance, ndc.x - lo.x, hi.x - ndc.x, ndc.y - lo.y, hi.y - ndc.y});
    }
    return clearance;
}

class FightFramingTest : public ::testing::TestWithParam<FramingCase>
{
};

TEST_P(FightFramingTest, EverySubjectFitsTheFreePartAsCloseAsItCan)
{
    // Must agree with view.aspect, because Clearance converts pixels with this size.
    engine::SetScreenSize(540, 960);
    const FramingCase& c = GetParam();
    game::FightFraming::View view;
    view.rotation = engine::LookRotation(glm::vec3(0.0f), {0.0f, -18.0f, 8.0f}, view.rotation);
    view.fieldOfView = 60.0f;
    view.aspect = 540.0f / 960.0f;
    view.ndcMin = c.ndcMin;
    view.ndcMax = c.ndcMax;
    const std::optional<glm::vec3> at = game::FightFraming::Fit(c.subjects, view, c.minimumDistance);
    ASSERT_TRUE(at);

    engine::World world;
    engine::Camera* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = view.fieldOfView;
    camera->GetTransform().SetPositionAndRotation(*at, view.rotation);
    float tightest = 1e9f;
    float nearest = 1e9f;
    for (const Subject& s : c.subjects)
    {
        const float clearance = Clearance(*camera, s, c.ndcMin, c.ndcMax);
        EXPECT_GT(clearance, -1e-3f) << "a subject at " << s.centre.x << "," << s.centre.z << " pokes out";
        tightest = std::min(tightest, clearance);
        // Depth along the view direction to the sphere's front, not straight-line distance: radius
        // 1 held at 12 has its centre 13 deep.
        nearest = std::min(nearest, glm::dot(s.centre - *at, view.rotation * glm::vec3(0, 0, 1)) - s.radius);
    }
    const bool heldBack = std::abs(nearest - c.minimumDistance) < 1e-3f;
    // A lone small sphere may leave plenty of room when the minimum distance stops the camera.
    EXPECT_TRUE(tightest < 1e-2f || heldBack) << "room to spare: " << tightest;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FightFramingTest,
    ::testing::Values(
        FramingCase{
            "LongArena",
            {{{0, 6, 8}, 1.2f}, {{-2.5f, 6, 17}, 1.5f}, {{2.5f, 6, 20}, 1.5f}, {{4.6f, 5.7f, 28}, 1.0f}},
            {-0.94f, -0.94f},
            {0.94f, 0.79f},
            10.0f},
        FramingCase{"WideRow",
                    {{{-5, 6, 20}, 1.0f}, {{5, 6, 20}, 1.0f}, {{0, 6, 18}, 1.0f}},
                    {-0.9f, -0.9f},
                    {0.9f, 0.8f},
                    5.0f},
        FramingCase{"OneSubjectHeldBack", {{{0, 6, 20}, 1.0f}}, {-1, -1}, {1, 1}, 12.0f},
        FramingCase{
            "OffCentrePart", {{{-3, 6, 10}, 1.0f}, {{3, 6, 30}, 1.0f}}, {-0.2f, -0.9f}, {0.9f, 0.5f}, 5.0f}),
    [](const ::testing::TestParamInfo<FramingCase>& info) { return std::string(info.param.name); });

TEST(FightFramingFitTest, NoSubjectsNoPlace)
{
    // With nothing to frame, the result is empty and not some default position.
    EXPECT_FALSE(game::FightFraming::Fit({}, game::FightFraming::View(), 10.0f));
}
} // namespace
