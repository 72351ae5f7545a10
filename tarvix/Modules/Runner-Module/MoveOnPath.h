#pragma once
// Moves an object along a path of points (a moving obstacle) and slows it to a fifth of its speed
// while any finger is on the screen, over the interface too, so a player holds the screen to get past.
//
// At start the target's local position is tweened from where it stands through `wayPoints` (in the
// target's parent space) in `duration` seconds with `ease`; with `loop` the pass repeats 2000 times.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <any>
#include <vector>

namespace engine
{
class SceneObject;
struct Finger;
} // namespace engine

namespace Tarvix::Tech
{

class MoveOnPath : public engine::Component
{
public:
    static constexpr float HELD_SPEED = 0.2f; // of full speed, while a finger is down
    static constexpr int PATH_RESOLUTION = 10;
    static constexpr int LOOPS = 2000;

    // ---- Editor-set ----
    std::vector<glm::vec3> wayPoints;
    engine::Weak<engine::SceneObject> target; // empty: this component's own object
    float duration = 1.0f;
    engine::Ease ease = engine::Ease::Linear;
    bool loop = false;

    // The running path tween.
    engine::Tween tween;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Pause();
    // For event bindings: the level is over, the object stops where it is.
    void OnGameOver(const std::any& data);
    // For event bindings: stops when `data` is the scene object (engine::SceneObject*) that is this
    // component's parent.
    void OnStopAnimationsInTrampoline(const std::any& data);

    // Whether the path runs slowed down now.
    bool IsSlowed() const { return m_Slowed; }

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void SetSlowed(bool slowed);

    int m_FingerDownToken = 0;
    int m_FingerUpToken = 0;
    bool m_Slowed = false;
};

} // namespace Tarvix::Tech
