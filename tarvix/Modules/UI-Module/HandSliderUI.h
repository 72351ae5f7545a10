#pragma once
// A tutorial hand that slides sideways with the finger: while a finger is down the tracker is
// shown and the hand follows the finger's horizontal movement, kept within m_SliderMinMax.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine
{
struct Finger;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech
{

class HandSliderUI : public engine::Component
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsFingerDown() const { return m_FingerDown; }

    // Editor-set.
    engine::Weak<engine::SceneObject> m_TrackerParent;
    engine::Weak<engine::SceneObject> m_Hand;
    glm::vec2 m_SliderMinMax{-400.0f, 400.0f};

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    bool m_FingerDown = false;
    int m_Finger = -1;
    int m_DownToken = 0;
    int m_UpToken = 0;
};

} // namespace Tarvix::Tech
