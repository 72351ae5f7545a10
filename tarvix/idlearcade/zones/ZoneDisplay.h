#pragma once
// A zone's visible content, and the pop-in it plays once when the zone is bought.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class ZoneDisplay : public engine::Component
{
public:
    // Grows the content from nothing back to its own scale.
    void OnUnlocked();

    // ---- Editor-set ----
    engine::Weak<engine::SceneObject> m_TweenTarget; // this object when empty
    float m_TweenTime = 0.3f;
    engine::Ease m_Ease = engine::Ease::OutBack;

private:
    engine::Tween m_Tween;
};

} // namespace Tarvix::Tech
