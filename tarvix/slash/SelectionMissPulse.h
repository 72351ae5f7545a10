#pragma once
// Answers a press that was meant for the hero but missed it: the hero's visuals pulse (in real
// time, so it shows while time stands still in a fight) and a light haptic plays. Lives on the
// character's object, next to its Player.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class SelectionMissPulse : public engine::Component
{
public:
    // ---- Editor-set ----
    std::vector<engine::Weak<engine::SceneObject>> m_Visuals; // what pulses: meshes, no colliders
    float m_PunchStrength = 0.35f;                            // added to the scale at the pulse's peak
    float m_PunchDuration = 0.35f;                            // real seconds

    void OnEnable() override;
    void OnDisable() override;

    void Pulse();
    int Pulses() const { return m_Pulses; }

private:
    int m_Token = 0;
    int m_Pulses = 0;
};

} // namespace Tarvix::Tech
