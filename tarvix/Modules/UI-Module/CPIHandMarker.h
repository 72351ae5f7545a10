#pragma once
// A hand picture that follows the pointer while a finger is down and hides m_DisableHandAfter
// seconds (scaled) after it lifts; a new press cancels the pending hide.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class CPIHandMarker : public engine::Component
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsFingerDown() const { return m_IsFingerDown; }

    // Editor-set.
    engine::Weak<engine::SceneObject> m_HandParent;
    float m_DisableHandAfter = 0.5f;

private:
    engine::Routine HideAfter(float seconds);

    bool m_IsFingerDown = false;
    engine::RoutineHandle m_Hide;
    int m_DownToken = 0;
    int m_UpToken = 0;
};

} // namespace Tarvix::Tech
