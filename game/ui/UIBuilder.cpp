/*
 * Creates the objects and components that the game's UI is put together from, and returns the part
 * a caller is likely to go on setting up. Panels, labels and buttons go through Placed, which adds
 * the UIRect before the visible component. Canvases and screens skip it: one gets a sort order,
 * the other stretches to its parent.
 */
#include "game/ui/UIBuilder.h"

#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace game::ui
{
namespace
{
// Shared first step of the placed widgets: a child of the parent with its UIRect already set from
// the Placement. The caller adds what is drawn.
engine::SceneObject* Placed(engine::World& world, engine::SceneObject* parent, const std::string& name,
                            const Placement& p)
{
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->AddComponent<engine::UIRect>()->Place(p.anchor, p.offset, p.size, p.pivot);
    return object;
}
} // namespace

engine::SceneObject* MakeCanvas(engine::World& world, const std::string& name, int sortOrder,
                                engine::SceneObject* parent)
{
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    return object;
}

engine::SceneObject* MakeScreen(engine::World& world, engine::SceneObject* parent, const std::string& name)
{
    engine::SceneObject* screen = world.CreateObject(name, parent);
    screen->AddComponent<engine::UIRect>()->StretchToParent();
    return screen;
}

engine::Image* MakePanel(engine::World& world, engine::SceneObject* parent, const std::string& name,
                         const Placement& placement, const glm::vec4& color)
{
    auto* image = Placed(world, parent, name, placement)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* MakeLabel(engine::World& world, engine::SceneObject* parent, const std::string& name,
                        const std::string& text, const Placement& placement, float fontSize,
                        const glm::vec4& color)
{
    auto* label = Placed(world, parent, name, placement)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

// The button is two objects: the outer one has the placement, the coloured image and the Button,
// and a child stretched over it has the text.
engine::Button* MakeButton(engine::World& world, engine::SceneObject* parent, const std::string& name,
                           const std::string& label, const Placement& placement, const glm::vec4& color)
{
    engine::SceneObject* object = Placed(world, parent, name, placement);
    object->AddComponent<engine::Image>()->color = color;
    auto* button = object->AddComponent<engine::Button>();
    // The tap sound is added here, ahead of what the caller adds to OnClick, so callers need not
    // play it themselves.
    button->OnClick.Add([]
                        { Tarvix::Tech::SoundManager::TryPlayAudio(Tarvix::Tech::Bindings::Sounds::Tap); });
    // The child's name comes from the button's: "Play" gives "PlayLabel".
    engine::SceneObject* text = world.CreateObject(name + "Label", object);
    text->AddComponent<engine::UIRect>()->StretchToParent();
    auto* t = text->AddComponent<engine::Text>();
    t->text = label;
    // Text size follows the button's height: a button 50 high gets 21.
    t->fontSize = placement.size.y * 0.42f;
    t->color = Colors::BUTTON_TEXT;
    return button;
}

} // namespace game::ui
