#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine
{

namespace
{
// Every enabled virtual camera of every world; handles, so a camera that is destroyed without
// being disabled first (a world torn down) never leaves a dangling entry.
std::vector<Weak<VirtualCamera>>& EnabledCameras()
{
    static std::vector<Weak<VirtualCamera>> cameras;
    return cameras;
}

long NextActivationSequence()
{
    static long sequence = 0;
    return ++sequence;
}
} // namespace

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
    if (const CameraConfiner* confiner = GetSceneObject().GetComponent<CameraConfiner>())
        pose.position = confiner->Confine(pose.position);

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
    std::vector<Weak<VirtualCamera>>& enabled = EnabledCameras();
    enabled.erase(
        std::remove_if(enabled.begin(), enabled.end(), [](const Weak<VirtualCamera>& c) { return !c; }),
        enabled.end());
    std::vector<VirtualCamera*> cameras;
    for (const Weak<VirtualCamera>& handle : enabled)
    {
        VirtualCamera* camera = handle.Get();
        if (&camera->GetWorld() == &world && camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    }
    return cameras;
}

void VirtualCamera::OnEnable()
{
    Prioritize();
    EnabledCameras().push_back(WeakOf(this));
}

void VirtualCamera::OnDisable()
{
    std::vector<Weak<VirtualCamera>>& enabled = EnabledCameras();
    const Weak<VirtualCamera> self = WeakOf(this);
    enabled.erase(std::remove(enabled.begin(), enabled.end(), self), enabled.end());
}

} // namespace engine
