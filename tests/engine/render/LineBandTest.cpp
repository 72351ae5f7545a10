#include "engine/render/LineBand.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LineBand, SpansTheWidthAcrossTheLineAndTheView)
{
    const std::vector<glm::vec3> line = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    const glm::vec3 eye(1, 0, -10);
    const std::vector<glm::vec3> band = BuildLineBand(line, 0.4f, eye);
    ASSERT_EQ(band.size(), 12u);
    // The first segment's two sides: 0.2 from the point, square to the line and the view.
    const glm::vec3 side = band[0] - line[0];
    EXPECT_NEAR(glm::length(side), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::dot(side, glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(side, glm::normalize(eye - line[0])), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(band[1] - line[0] + side), 0.0f, 1e-5f) << "the other side mirrors it";
}

TEST(LineBand, NeedsTwoDistinctPoints)
{
    EXPECT_TRUE(BuildLineBand({}, 1.0f, {0, 0, -1}).empty());
    EXPECT_TRUE(BuildLineBand({{1, 1, 1}, {1, 1, 1}}, 1.0f, {0, 0, -1}).empty());
    EXPECT_EQ(BuildLineBand({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 1.0f, {0, 0, -1}).size(), 6u);
}

TEST(LineBand, ALineSeenEndOnKeepsItsSide)
{
    // The middle segment points at the eye; its side is taken from the segment before.
    const std::vector<glm::vec3> line = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    const std::vector<glm::vec3> band = BuildLineBand(line, 1.0f, {0, 0, -5});
    for (const glm::vec3& v : band)
    {
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
        EXPECT_NEAR(glm::length(glm::vec2(v)), 0.5f, 1e-5f);
    }
}
