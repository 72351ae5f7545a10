/*
 * Projects the board's world position to the screen in each late update and moves and scales the
 * label to match. Start records the board's scale as the reference for that scaling.
 */
#include "idlearcade/zones/ZoneBoardLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"

namespace Tarvix::Tech
{

void ZoneBoardLabel::Start()
{
    if (engine::SceneObject* board = m_Board.Get())
        m_BoardScale = board->GetTransform().LocalScale();
}

void ZoneBoardLabel::LateUpdate()
{
    engine::SceneObject* board = m_Board.Get();
    engine::Camera* camera = m_Camera ? m_Camera.Get() : engine::Camera::Main(GetWorld());
    if (!board || !camera || !board->ActiveInHierarchy())
    {
        Show(false);
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(board->GetTransform().Position() + m_WorldOffset);
    // Here z is the depth: a point behind the camera can still project to plausible x and y
    // values, so those alone cannot decide visibility.
    if (screen.z <= 0.0f)
    {
        Show(false);
        return;
    }
    Show(true);
    if (auto* rect = GetSceneObject().GetComponent<engine::UIRect>())
    {
        rect->SetAnchor(glm::vec2(0.0f));
        rect->SetOffset(glm::vec2(screen.x, screen.y));
    }
    const glm::vec3 scale = board->GetTransform().LocalScale();
    // A board recorded at 2 and now at 1 gives 0.5. A recorded zero would divide by zero, so the
    // label keeps scale 1.
    const float grown = m_BoardScale.x != 0.0f ? scale.x / m_BoardScale.x : 1.0f;
    GetTransform().SetLocalScale(glm::vec3(grown, grown, 1.0f));
}

void ZoneBoardLabel::Show(bool shown)
{
    if (engine::SceneObject* label = m_Label.Get(); label && label->ActiveSelf() != shown)
        label->SetActive(shown);
}

} // namespace Tarvix::Tech
