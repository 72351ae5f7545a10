/*
 * Places a UI rectangle at the screen position of a world point every late update, and makes
 * labels that are set up to follow an object this way.
 */
#include "game/idle/WorldAnchoredUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/ui/UIBuilder.h"

namespace game
{

void WorldAnchoredUI::LateUpdate()
{
    engine::SceneObject* target = m_Target.Get();
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    auto* rect = GetSceneObject().GetComponent<engine::UIRect>();
    // With the target, camera or rectangle missing, the element stays where it last was.
    if (!target || !camera || !rect)
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + m_Offset);
    // A point behind the camera still projects to some x and y, so depth has to be tested before
    // they are used.
    if (screen.z <= 0.0f)
    {
        rect->SetAnchor(glm::vec2(-1.0f)); // off the screen
        return;
    }
    // Undoes the -1 left from a time behind the camera, so the offset alone sets the place.
    rect->SetAnchor(glm::vec2(0.0f));
    rect->SetOffset({screen.x, screen.y});
}

engine::Text* AddAnchoredLabel(engine::SceneObject& canvas, engine::SceneObject& target, const char* name,
                               const std::string& text, float height, float fontSize, const glm::vec4& color)
{
    engine::Text* label = ui::MakeLabel(canvas.GetWorld(), &canvas, name, text,
                                        {{0.0f, 0.0f}, {0, 0}, {200, 44}}, fontSize, color);
    auto* anchor = label->GetSceneObject().AddComponent<WorldAnchoredUI>();
    anchor->m_Target = target.Handle();
    // The offset is added in world axes, so the label stays straight above a turned target.
    anchor->m_Offset = {0.0f, height, 0.0f};
    return label;
}

} // namespace game
