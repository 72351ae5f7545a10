#pragma once
// A plain zoning marker: its three looks (any may be left out) and its level number; the
// highlighted marker pulses.
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "idlearcade/zoning/IZoningElement.h"

#include <glm/glm.hpp>

namespace engine
{
class SceneObject;
class Text;
} // namespace engine

namespace Tarvix::Tech
{

class ZoningElement : public IZoningElement
{
public:
    engine::Weak<engine::SceneObject> m_Inactive;
    engine::Weak<engine::SceneObject> m_Active;
    engine::Weak<engine::SceneObject> m_Highlight;
    bool m_ShouldDisplayLevelNumber = true;
    engine::Weak<engine::Text> m_LevelNumber;

    void Init(int levelNumber) override;
    void Inactive() override;
    void Highlight() override;
    void Active() override;
    void OnDestroy() override;

private:
    void Show(bool inactive, bool active, bool highlight);
    void StopPulse();

    engine::Tween m_Pulse;
    glm::vec3 m_RestScale{1.0f};
    bool m_Pulsing = false;
};

} // namespace Tarvix::Tech
