/*
 * Works out a camera's pose on demand from its targets and keeps the enabled cameras listed per
 * world. Enabling stamps the camera with a fresh sequence number and registers it; disabling takes
 * it off the list. EnabledIn then supplies the candidates among which the highest priority, then
 * the highest number, wins.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/core/EnabledComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine
{

namespace
{
// One counter serves all virtual cameras, so no two stamps are equal; the first is 1, above the 0
// of a camera never enabled.
long NextActivationSequence()
{
    static long sequence = 0;
    return ++sequence;
}
} // namespace

// An explicit target group wins over one found on the followed object.
CameraTargetGroup* VirtualCamera::FollowedGroup() const
{
    if (CameraTargetGroup* group = targetGroup.Get())
        return group;
    if (SceneObject* followed = follow.Get())
        return followed->GetComponent<CameraTargetGroup>();
    return nullptr;
}

CameraPose VirtualCamera::ComputePose() const
{
    const Transform& own = GetTransform();
    const CameraTargetGroup* group = FollowedGroup();
    glm::vec3 centre(0.0f);
    bool hasCentre = false;
    if (group)
    {
        // A group without counted members yields no centre, and the pose then falls back to the
        // followed object or the camera's own position.
        if (const std::optional<glm::vec3> c = group->Centre())
        {
            centre = *c;
            hasCentre = true;
        }
    }

    CameraPose pose;
    pose.fieldOfView = fieldOfView;
    if (hasCentre)
        pose.position = centre + followOffset;
    else if (SceneObject* followed = follow.Get())
        pose.position = followed->GetTransform().Position() + followOffset;
    else
        pose.position = own.Position();
    // Confining comes before the rotation, so that the camera aims from where it really ends up;
    // the other order would aim past the target whenever the box moves it.
    if (const CameraConfiner* confiner = GetSceneObject().GetComponent<CameraConfiner>())
        pose.position = confiner->Confine(pose.position);

    // Also the fallback for LookRotation, for instance when a camera sits right on the group's
    // centre with both offsets zero.
    pose.rotation = own.Rotation();
    if (SceneObject* target = lookAt.Get())
        pose.rotation =
            LookRotation(pose.position, target->GetTransform().Position() + lookAtOffset, pose.rotation);
    else if (hasCentre)
        pose.rotation = LookRotation(pose.position, centre + lookAtOffset, pose.rotation);
    return pose;
}

void VirtualCamera::Prioritize()
{
    m_ActivationSequence = NextActivationSequence();
}

std::vector<VirtualCamera*> VirtualCamera::EnabledIn(const World& world)
{
    std::vector<VirtualCamera*> cameras;
    const std::vector<Weak<VirtualCamera>>* enabled = EnabledComponents<VirtualCamera>::In(world);
    if (!enabled)
        return cameras;
    for (const Weak<VirtualCamera>& handle : *enabled)
        if (VirtualCamera* camera = handle.Get(); camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    return cameras;
}

void VirtualCamera::OnEnable()
{
    // Each enabling takes a new number, so switching a camera off and on again puts it ahead of
    // its equals.
    Prioritize();
    EnabledComponents<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable()
{
    EnabledComponents<VirtualCamera>::Remove(*this);
}

} // namespace engine
