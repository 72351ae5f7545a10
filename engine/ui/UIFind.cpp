#include "engine/ui/UIFind.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace engine
{
namespace
{
bool Matches(const SceneObject& object, const std::string& name)
{
    if (object.Name() == name)
        return true;
    const Text* label = object.GetComponentInChildren<Text>();
    return label && label->IsActiveAndEnabled() && label->text == name;
}
} // namespace

Button* FindButton(const World& world, const std::string& name)
{
    Button* found = nullptr;
    for (const UINode& node : CollectUINodes(world))
        for (Button* button : node.object->GetComponents<Button>())
            if (button->IsActiveAndEnabled() && Matches(*node.object, name))
                found = button; // later in draw order is on top
    return found;
}

glm::vec2 ScreenCenter(const Component& component)
{
    return ResolveFrame(component.GetSceneObject()).Center();
}

std::optional<glm::vec2> FindButtonCenter(const World& world, const std::string& name)
{
    if (const Button* button = FindButton(world, name))
        return ScreenCenter(*button);
    return std::nullopt;
}

} // namespace engine
