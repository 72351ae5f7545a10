/*
 * Keeps a world's render settings in a component on a persistent object, found by search on each
 * call, and computes linear fog from them.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine
{
namespace
{
constexpr const char* HOLDER_NAME = "RenderSettings";

class RenderSettingsHolder : public Component
{
public:
    RenderSettings settings;
};
} // namespace

RenderSettings& RenderSettings::Of(World& world)
{
    // A holder on an object that is going away is passed over, so the caller gets a fresh one with
    // default values.
    for (const auto& object : world.PersistentScene().Objects())
        if (!object->IsDestroyed() && !object->IsPendingDestroy())
            if (auto* holder = object->GetComponent<RenderSettingsHolder>())
                return holder->settings;
    SceneObject* object = world.CreateObject(HOLDER_NAME);
    // The search above looks only in the persistent scene, so the object must move there to be
    // found next time.
    world.DontDestroyOnLoad(object);
    return object->AddComponent<RenderSettingsHolder>()->settings;
}

RenderSettings& RenderSettings::Current()
{
    World* world = World::Current();
    TARVIX_ASSERT(world, "RenderSettings::Current needs a world");
    return Of(*world);
}

float RenderSettings::FogVisibility(float distance) const
{
    if (!fog)
        return 1.0f;
    const float span = fogEndDistance - fogStartDistance;
    // Avoids dividing by zero: fog becomes a hard step at the start distance.
    if (span <= 0.0f)
        return distance < fogStartDistance ? 1.0f : 0.0f;
    // With start 0 and end 300, distance 75 gives 225 / 300 = 0.75.
    return std::clamp((fogEndDistance - distance) / span, 0.0f, 1.0f);
}

} // namespace engine
