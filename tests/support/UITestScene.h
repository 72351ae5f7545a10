#pragma once
// A headless world with one canvas, scripted fingers and helpers to place widgets by their
// screen rectangle, for the UI and input tests.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <string>

namespace engine::testing
{

struct UITestScene
{
    World world;
    HeadlessRunner runner{world, 1.0 / 60.0};
    ScriptedFingers fingers{world};
    InputSystem& input = Input::Install(world);
    SceneObject* canvas = nullptr;

    UITestScene()
    {
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // An object under `parent` (the canvas by default) whose rectangle has its top-left corner at
    // `topLeft` within the parent, `size` pixels big.
    SceneObject* AddRect(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                         SceneObject* parent = nullptr)
    {
        SceneObject* o = world.CreateObject(name, parent ? parent : canvas);
        o->AddComponent<UIRect>()->Place(glm::vec2(0.0f), topLeft, size, glm::vec2(0.0f));
        return o;
    }

    // A button with a background image and, when given, a label below it.
    Button* AddButton(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                      SceneObject* parent = nullptr, const std::string& label = "")
    {
        SceneObject* o = AddRect(name, topLeft, size, parent);
        o->AddComponent<Image>();
        Button* b = o->AddComponent<Button>();
        if (!label.empty())
        {
            SceneObject* l = world.CreateObject("Label", o);
            l->AddComponent<UIRect>()->StretchToParent();
            l->AddComponent<Text>()->text = label;
        }
        return b;
    }

    // A tap that goes down in the next frame and up in the one after; runs both.
    void Tap(glm::vec2 point)
    {
        fingers.Tap(ScriptTime::Next(), point);
        runner.Run(2);
    }
};

} // namespace engine::testing
