// The UI walk that every finger event and every drawn frame pays for: a hit test, the draw list,
// and a whole frame with two fingers held, over a game-sized interface (a few screens of panels,
// each with a background, buttons and labels) in a world that also holds plain 3D objects.
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITree.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr int SCREENS = 4;
constexpr int BUTTONS_PER_SCREEN = 30;
constexpr int WORLD_OBJECTS = 2000;

// Returns the number of UI objects made.
int BuildInterface(engine::World& world)
{
    using namespace engine;
    int made = 0;
    for (int i = 0; i < WORLD_OBJECTS; ++i)
        world.CreateObject("Prop");
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int s = 0; s < SCREENS; ++s)
    {
        SceneObject* screen = world.CreateObject("Screen" + std::to_string(s), canvas);
        SceneObject* panel = world.CreateObject("Panel", screen);
        panel->AddComponent<UIRect>()->StretchToParent();
        panel->AddComponent<Image>()->color = glm::vec4(0, 0, 0, 0.3f);
        made += 2;
        for (int b = 0; b < BUTTONS_PER_SCREEN; ++b)
        {
            SceneObject* button = world.CreateObject("Button" + std::to_string(b), panel);
            button->AddComponent<UIRect>()->Place(
                glm::vec2(0.0f), glm::vec2(20.0f + (b % 3) * 170.0f, 20.0f + (b / 3) * 90.0f),
                glm::vec2(160.0f, 80.0f), glm::vec2(0.0f));
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            SceneObject* label = world.CreateObject("Label", button);
            label->AddComponent<UIRect>()->StretchToParent();
            label->AddComponent<Text>()->text = "Button " + std::to_string(b);
            made += 2;
        }
    }
    return made;
}

void BM_UI_HitTest(benchmark::State& state)
{
    engine::World world;
    const int nodes = BuildInterface(world);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::HitTest(world, glm::vec2(270.0f, 480.0f)).element);
    state.counters["ui_objects"] = nodes;
}
BENCHMARK(BM_UI_HitTest)->Unit(benchmark::kMicrosecond);

void BM_UI_CollectDrawList(benchmark::State& state)
{
    engine::World world;
    BuildInterface(world);
    std::size_t items = 0;
    for (auto _ : state)
    {
        const auto list = engine::CollectDrawList(world);
        items = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["draw_items"] = static_cast<double>(items);
}
BENCHMARK(BM_UI_CollectDrawList)->Unit(benchmark::kMicrosecond);

// A frame's Input stage with two held fingers that move every frame (one on a button).
void BM_UI_FrameWithTwoFingers(benchmark::State& state)
{
    engine::World world;
    BuildInterface(world);
    engine::InputSystem& input = engine::Input::Install(world);
    input.PushFingerDown(1, 100.0f, 60.0f);
    input.PushFingerDown(2, 270.0f, 900.0f);
    world.Frame(1.0 / 60.0);
    float x = 0.0f;
    for (auto _ : state)
    {
        x = x > 500.0f ? 0.0f : x + 1.0f;
        input.PushFingerMove(1, 100.0f + x * 0.01f, 60.0f);
        input.PushFingerMove(2, x, 900.0f);
        world.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_UI_FrameWithTwoFingers)->Unit(benchmark::kMicrosecond);
} // namespace
