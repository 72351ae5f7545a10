#pragma once
// The player of the forward-stack mode: it runs along world +z on its own and a finger dragged
// sideways steers it. Free nodes it touches join the chain (the first one rides on it, the others
// go in front). Disabled, it stands still and steers nothing; trigger contacts still collect.
#include "Modules/SDK-Module/SingletonMB.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine
{
struct Finger;
}

namespace Tarvix::Tech
{

class StackManager;

class ForwardStackController : public SingletonMB<ForwardStackController>
{
public:
    static constexpr float MAX_SIDEWAYS_STEP = 1.0f; // world units per frame

    // ---- Editor-set ----
    float m_ForwardSpeed = 5.0f; // world units per second along +z
    // World units of sideways travel per screen (its smaller side) of finger travel.
    float m_SidewaysSpeed = 12.0f;
    // The player's x stays within this of 0 (the track's edges); 0: anywhere.
    float m_SidewaysLimit = 0.0f;
    engine::Weak<Tarvix::Tech::StackManager> m_StackManager;

    Tarvix::Tech::StackManager* StackManager() const { return m_StackManager.Get(); }
    bool IsTouching() const { return m_IsTouching; }
    const glm::vec3& SwipeDelta() const { return m_SwipeDelta; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    glm::vec3 m_SwipeDelta{0.0f};
    bool m_IsTouching = false;
    int m_DownToken = 0;
    int m_UpdateToken = 0;
    int m_UpToken = 0;
};

} // namespace Tarvix::Tech
