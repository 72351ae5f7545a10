#pragma once
// A pulsing zoning marker: the current level's marker beats (up and back with a flash), a level
// done shows its active look over the inactive one. Its looks are required; no number is shown.
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "idlearcade/zoning/IZoningElement.h"

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class TenStepZoningElement : public IZoningElement
{
public:
    engine::Weak<engine::SceneObject> m_Inactive;
    engine::Weak<engine::SceneObject> m_Active;
    engine::Weak<engine::SceneObject> m_Highlight;

    void Init(int levelNumber) override;
    void Inactive() override;
    void Highlight() override;
    void Active() override;
    void OnDestroy() override;

    bool IsPulsing() const { return m_Made && m_TweenSequence.IsPlaying(); }

private:
    void Show(bool inactive, bool active, bool highlight);

    engine::Sequence m_TweenSequence;
    bool m_Made = false;
};

} // namespace Tarvix::Tech
