#pragma once
// An aiming rig: while its weight is above zero the body aims at `target` (a scene node). The
// pose is not modelled; the weight and target are what game code sets and the desktop reads.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{

class SceneObject;

class AimRig : public Component
{
public:
    float weight = 0.0f;
    Weak<SceneObject> target;
};

} // namespace engine
