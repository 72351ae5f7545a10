// The smallest game on the SDK: one object whose own component turns it a little every frame, and one
// of the SDK's managers created by its registered name.
#include "Modules/SDK-Module/TarvixTypes.h"
#include "Modules/SDK-Module/TypeRegistry.h"
#include "engine/core/Headless.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cstdio>

namespace
{
class Spinner : public engine::Component
{
public:
    void Update() override
    {
        ++frames;
        degrees += 90.0f * engine::Time::DeltaTime();
    }

    int frames = 0;
    float degrees = 0.0f;
};
} // namespace

int main()
{
    Tarvix::Tech::RegisterSdkTypes(); // the SDK's types by name: one explicit call, nothing implicit
    engine::World world;
    engine::SceneObject* top = world.CreateObject("Top");
    Spinner* spinner = top->AddComponent<Spinner>();

    const Tarvix::Tech::TypeInfo* events =
        Tarvix::Tech::TypeRegistry::Instance().FindByName("Tarvix.Tech.EventManager");
    if (!events || !events->addTo(*world.CreateObject("Events")))
    {
        std::fprintf(stderr, "spinner: the SDK's EventManager is not registered\n");
        return 1;
    }

    engine::HeadlessRunner(world).Run(60);
    std::printf("spinner: %d frames, turned %.0f degrees, EventManager made by name\n", spinner->frames,
                spinner->degrees);
    return 0;
}
