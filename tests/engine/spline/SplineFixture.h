/*
 * Gives each spline test its own world holding one object with a spline, and Build to fill that
 * spline from plain positions. Build takes them in the object's local space and rebuilds the
 * samples, so a test that poses the object has to do it first or rebuild again.
 */
#pragma once
// A world with one object carrying a spline, and helpers to fill it.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <vector>

namespace splinetest
{

class SplineFixture : public ::testing::Test
{
protected:
    // Declaration order matters: the runner and the object need the world, and the spline
    // reference needs the object.
    engine::World world;
    engine::HeadlessRunner runner{world, 0.1};
    engine::SceneObject* object = world.CreateObject("Path");
    engine::Spline& spline = *object->AddComponent<engine::Spline>();

    void Build(engine::Spline::Type type, const std::vector<glm::vec3>& positions, bool uniform = false,
               int rate = 10)
    {
        std::vector<engine::SplinePoint> points;
        for (const glm::vec3& p : positions)
        {
            engine::SplinePoint point;
            point.position = p;
            points.push_back(point);
        }
        spline.type = type;
        spline.uniformSampling = uniform;
        spline.sampleRate = rate;
        spline.SetPoints(points, engine::SplineSpace::Local);
        spline.Rebuild();
    }
};

inline void ExpectNearPoint(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    // Compared per axis, so a failure names the axis that is off.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline bool IsUnit(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) &&
           std::abs(glm::length(v) - 1.0f) < 1e-4f;
}

} // namespace splinetest
