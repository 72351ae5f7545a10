#include "idlearcade/zones/ZoneDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{

void ZoneDisplay::OnUnlocked()
{
    engine::SceneObject* target = m_TweenTarget ? m_TweenTarget.Get() : &GetSceneObject();
    // A pop-in still running ends first, so its final scale is the one grown back to.
    m_Tween.Kill(true);
    engine::Transform& transform = target->GetTransform();
    const glm::vec3 scale = transform.LocalScale();
    transform.SetLocalScale(glm::vec3(0.0f));
    m_Tween = engine::TweenManager::Of(GetWorld())
                  .Scale(transform, scale, m_TweenTime)
                  .SetEase(m_Ease)
                  .SetLink(target->Handle());
}

} // namespace Tarvix::Tech
