#pragma once
// A world with one target object and its tween manager, stepped at 0.1 s per frame.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tweentest
{

class TweenFixture : public ::testing::Test
{
protected:
    engine::World world;
    engine::HeadlessRunner runner{world, 0.1};
    engine::SceneObject* object = world.CreateObject("Target");
    engine::Transform& transform = object->GetTransform();
    engine::TweenManager& tweens = engine::Tweens(world);
    std::vector<std::string> calls;

    // Records the named callback into `calls`.
    std::function<void()> Record(const std::string& name)
    {
        return [this, name] { calls.push_back(name); };
    }
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace tweentest
