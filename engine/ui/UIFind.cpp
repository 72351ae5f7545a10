/*
 * Finds shown buttons by object name or label text and gives the point to tap. ShownButtons walks
 * the UI once and keeps raw pointers, from which Find and Center answer; FindButton and
 * FindButtonCenter build a temporary snapshot for a single lookup.
 */
#include "engine/ui/UIFind.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIKind.h"
#include "engine/ui/UITree.h"

namespace engine
{
ShownButtons::ShownButtons(const World& world)
{
    for (const UINode& node : CollectUINodes(world))
        for (const auto& c : node.object->Components())
        {
            if (!(UIKindOf(*c) & UI_KIND_BUTTON))
                continue;
            auto* button = static_cast<Button*>(c.get());
            if (!button->IsActiveAndEnabled())
                continue;
            // A label that is switched off must not match by its text; the button can still be
            // found by its object's name.
            const Text* label = node.object->GetComponentInChildren<Text>();
            if (label && !label->IsActiveAndEnabled())
                label = nullptr;
            m_Shown.push_back(Shown{button, node.object, label});
        }
}

Button* ShownButtons::Find(std::string_view name) const
{
    // The list is in draw order, so searching from the back meets the topmost match first.
    for (auto it = m_Shown.rbegin(); it != m_Shown.rend(); ++it)
        if (it->object->Name() == name || (it->label && it->label->text == name))
            return it->button;
    return nullptr;
}

std::optional<glm::vec2> ShownButtons::Center(std::string_view name) const
{
    // The frame is resolved at this call, not when the snapshot was taken.
    if (const Button* button = Find(name))
        return ScreenCenter(*button);
    return std::nullopt;
}

Button* FindButton(const World& world, const std::string& name)
{
    return ShownButtons(world).Find(name);
}

glm::vec2 ScreenCenter(const Component& component)
{
    return ResolveFrame(component.GetSceneObject()).Center();
}

std::optional<glm::vec2> FindButtonCenter(const World& world, const std::string& name)
{
    return ShownButtons(world).Center(name);
}

} // namespace engine
