/*
 * Checks the pose a virtual camera computes from its own transform, a followed object or weighted
 * group, and a confining box. There is no brain or runner here: tests arrange objects and call
 * ComputePose directly, so each result reflects the state at that call. The camera stands at z =
 * -20, which tells its own pose apart from a followed one.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace
{
using namespace engine;

class VirtualCameraTest : public testing::Test
{
protected:
    SceneObject* At(const char* name, glm::vec3 position)
    {
        SceneObject* object = m_World.CreateObject(name);
        object->GetTransform().SetPosition(position);
        return object;
    }

    World m_World;
    SceneObject* m_GroupObject = m_World.CreateObject("Group");
    CameraTargetGroup* m_Group = m_GroupObject->AddComponent<CameraTargetGroup>();
    VirtualCamera* m_Camera = At("VCam", {0, 0, -20})->AddComponent<VirtualCamera>();
};

TEST_F(VirtualCameraTest, AFollowedGroupIsFramedByItsWeightedCentre)
{
    SceneObject* player = At("Player", {0, 0, 0});
    SceneObject* area = At("Area", {3, 0, 0});
    m_Group->AddMember(player, 2.0f, 1.0f);
    m_Group->AddMember(area, 1.0f, 10.0f);
    // Following the object that carries a group counts as following the group, so its centre is
    // used and not the object's position.
    m_Camera->follow = m_GroupObject->Handle();
    m_Camera->followOffset = {0, 0, -5};
    EXPECT_EQ(m_Camera->FollowedGroup(), m_Group);

    const CameraPose pose = m_Camera->ComputePose();
    // The weighted centre is (2 * 0 + 1 * 3) / 3 = 1 on x, and the follow offset is added to it.
    EXPECT_EQ(pose.position, glm::vec3(1, 0, -5));
    EXPECT_NEAR(glm::dot(pose.rotation * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m_Group->Radius(), 12.0f); // the area: 2 from the centre plus its radius 10
}

TEST_F(VirtualCameraTest, GroupMembersThatAreRemovedGoneOrWeightlessDoNotCount)
{
    SceneObject* a = At("A", {2, 0, 0});
    SceneObject* b = At("B", {4, 0, 0});
    SceneObject* c = At("C", {100, 0, 0});
    m_Group->AddMember(a, 1.0f, 1.0f);
    m_Group->AddMember(b, 1.0f, 1.0f);
    // With weight zero, C at x = 100 must not pull the centre: (2 + 4) / 2 = 3.
    m_Group->AddMember(c, 0.0f, 1.0f);
    ASSERT_TRUE(m_Group->Centre().has_value());
    EXPECT_EQ(*m_Group->Centre(), glm::vec3(3, 0, 0));

    EXPECT_TRUE(m_Group->RemoveMember(b));
    EXPECT_FALSE(m_Group->RemoveMember(b));
    EXPECT_EQ(*m_Group->Centre(), glm::vec3(2, 0, 0));
    // Only the weightless C is left. With no total weight to divide by there is no centre, so
    // callers have to check the optional first.
    m_World.DestroyImmediate(a);
    EXPECT_FALSE(m_Group->Centre().has_value());
    EXPECT_EQ(m_Group->Radius(), 0.0f);

    // An empty group leaves the camera at its own pose.
    m_Camera->targetGroup = WeakOf(m_Group);
    EXPECT_EQ(m_Camera->ComputePose().position, glm::vec3(0, 0, -20));
}

TEST_F(VirtualCameraTest, TheConfinerKeepsThePositionInsideItsBox)
{
    SceneObject* target = At("Target", {50, -50, 0.5f});
    m_Camera->follow = target->Handle();
    auto* confiner = m_Camera->GetSceneObject().AddComponent<CameraConfiner>();
    EXPECT_EQ(m_Camera->ComputePose().position, glm::vec3(50, -50, 0.5f)); // no bounds yet
    // The corners may come in either order. Each axis is limited separately: 50 becomes 10, -50
    // becomes -10, and 0.5 is inside and stays.
    confiner->SetBounds({10, 10, 10}, {-10, -10, -10});
    EXPECT_EQ(m_Camera->ComputePose().position, glm::vec3(10, -10, 0.5f));
    confiner->ClearBounds();
    EXPECT_EQ(m_Camera->ComputePose().position, glm::vec3(50, -50, 0.5f));
}

TEST_F(VirtualCameraTest, WithoutTargetsThePoseIsTheCamerasOwn)
{
    m_Camera->GetTransform().SetEulerAngles({0, 90, 0});
    m_Camera->fieldOfView = 35.0f;
    const CameraPose pose = m_Camera->ComputePose();
    EXPECT_EQ(pose.position, glm::vec3(0, 0, -20));
    // A turn of 90 degrees about y takes the forward axis from +z to +x.
    EXPECT_NEAR(glm::dot(pose.rotation * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    EXPECT_EQ(pose.fieldOfView, 35.0f);
}

} // namespace
