#pragma once
// A virtual camera: a pose the main camera can take. The camera brain shows the enabled virtual
// camera with the highest priority (the most recently enabled one among equals) and blends when
// that changes. A virtual camera is switched on and off with its object or its enabled flag.
//
// Its pose, each frame:
//   position  the followed point plus `followOffset` (world axes), or its own object's position;
//             the followed point is the target group's centre when it follows a group.
//   rotation  looking at the look-at target plus `lookAtOffset` (or at the group's centre),
//             otherwise its own object's rotation.
//   confined  inside the box of a CameraConfiner on its own object, when there is one.
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <optional>
#include <vector>

namespace engine
{

class CameraTargetGroup;
class SceneObject;
class World;

class VirtualCamera : public Component
{
public:
    int priority = 10;
    Weak<SceneObject> follow;
    glm::vec3 followOffset{0.0f};
    Weak<SceneObject> lookAt;
    glm::vec3 lookAtOffset{0.0f};
    float fieldOfView = 60.0f; // vertical, degrees
    Weak<CameraTargetGroup> targetGroup;
    std::optional<CameraBlend> blendIn; // replaces the brain's default blend when this camera takes over

    // The group this camera frames: `targetGroup`, else a group on the followed object, else nullptr.
    CameraTargetGroup* FollowedGroup() const;
    CameraPose ComputePose() const;

    // Wins ties against every camera of the same priority, as if it had just been enabled.
    void Prioritize();
    long ActivationSequence() const { return m_ActivationSequence; }

    // The enabled virtual cameras on active objects of `world`, in no particular order.
    static std::vector<VirtualCamera*> EnabledIn(const World& world);

    void OnEnable() override;
    void OnDisable() override;

private:
    long m_ActivationSequence = 0;
};

} // namespace engine
