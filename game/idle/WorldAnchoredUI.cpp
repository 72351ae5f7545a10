#include "game/idle/WorldAnchoredUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"

namespace game
{

void WorldAnchoredUI::LateUpdate()
{
    engine::SceneObject* target = m_Target.Get();
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    auto* rect = GetSceneObject().GetComponent<engine::UIRect>();
    if (!target || !camera || !rect)
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + m_Offset);
    if (screen.z <= 0.0f)
    {
        rect->SetAnchor(glm::vec2(-1.0f)); // off the screen
        return;
    }
    rect->SetAnchor(glm::vec2(0.0f));
    rect->SetOffset({screen.x, screen.y});
}

} // namespace game
