#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"

#include <algorithm>

namespace engine
{

namespace
{
// A world's enabled virtual cameras, in the order they were enabled; handles, so a camera that is
// destroyed without being disabled first (a world torn down) never leaves a dangling entry.
struct EnabledCameras
{
    std::vector<Weak<VirtualCamera>> list;
};

EnabledCameras& EnabledCamerasOf(World& world)
{
    if (EnabledCameras* found = WorldService<EnabledCameras>::Find(world))
        return *found;
    return WorldService<EnabledCameras>::Install(world, std::make_shared<EnabledCameras>(),
                                                 FrameStage::Render);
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
    std::vector<VirtualCamera*> cameras;
    // The registry only compares the world's address.
    EnabledCameras* enabled = WorldService<EnabledCameras>::Find(const_cast<World&>(world));
    if (!enabled)
        return cameras;
    std::vector<Weak<VirtualCamera>>& list = enabled->list;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Weak<VirtualCamera>& c) { return !c; }),
               list.end());
    for (const Weak<VirtualCamera>& handle : list)
        if (VirtualCamera* camera = handle.Get(); camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    return cameras;
}

void VirtualCamera::OnEnable()
{
    Prioritize();
    EnabledCamerasOf(GetWorld()).list.push_back(WeakOf(this));
}

void VirtualCamera::OnDisable()
{
    // While its world is torn down the list may already be gone.
    EnabledCameras* enabled = WorldService<EnabledCameras>::Find(GetWorld());
    if (!enabled)
        return;
    const Weak<VirtualCamera> self = WeakOf(this);
    enabled->list.erase(std::remove(enabled->list.begin(), enabled->list.end(), self), enabled->list.end());
}

} // namespace engine
