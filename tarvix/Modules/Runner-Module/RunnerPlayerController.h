#pragma once
// The runner: a physics body that runs along the level spline at a fixed speed, facing along it, and
// is thrown into a jump by the objects it runs into. In the air it is a dynamic body that falls until
// it lands on ground; then it snaps back onto the spline at the point nearest to where it came down.
//
// Three states (Runner-Module/): RunnerPlayerMove (kinematic, on the spline), RunnerPlayerJumpForward
// (one push) and RunnerPlayerIdleScan (in the air, looking for ground). It starts in RunnerPlayerMove.
//
// Each frame, after the current state's update, the ground probe runs: a sphere at the body's position
// plus m_GroundCheckOffset against m_GoundLayer. A runner on the spline whose probe finds no ground
// runs off the edge: it keeps its speed along the spline as a dynamic body and scans for ground like
// after a jump, so a gap without a jump pad is a fall.
//
// Contacts: a collider on m_RunnerObjectLayer that enters one of the runner's colliders and carries an
// IRunnerObject is handed this runner (HandleInteraction). A disabled runner reacts to nothing.
#include "states/IStateBehaviour.h"

#include "engine/core/Handle.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

namespace engine
{
class Collider;
class Rigidbody;
class Spline;
} // namespace engine

namespace Tarvix::Tech
{

class EventManager;
class IInputHandler;

class RunnerPlayerController : public IStateBehaviour<RunnerPlayerController>
{
public:
    // What OnCharacterJump carries.
    static constexpr int JUMP_EVENT_VALUE = 10;

    // Comes with a state configuration of its three states; a scene builder may replace it.
    RunnerPlayerController();

    // ---- Editor-set ----
    engine::Weak<engine::Rigidbody> m_RB;
    engine::Weak<IInputHandler> m_InputHandler;
    glm::vec3 m_PositionOffset{0.0f}; // world offset added to the spline point
    engine::LayerMask m_RunnerObjectLayer = 0;
    engine::LayerMask m_GoundLayer = 0;
    glm::vec3 m_GroundCheckOffset{0.0f};
    float m_GroundCheckRadius = 1.0f;
    float IdleScanGroundAfter = 0.5f; // seconds in the air before landing is looked for
    float MoveSpeed = 1.0f;           // along the spline per second; its absolute value is used
    // The push of a jump: (body forward + JumpDirection) x JumpForce, as a force held for one fixed
    // physics step, so a jump is as high on every frame rate.
    float JumpForce = 100.0f;
    glm::vec3 JumpDirection{0.0f, 1.0f, 0.0f};

    engine::Rigidbody* RB() const;
    engine::Spline* Spline() const;
    // The level spline; without one the runner takes the current controller's at start.
    void SetSpline(engine::Spline* spline);
    IInputHandler* InputHandler() const;
    const glm::vec3& PositionOffset() const { return m_PositionOffset; }
    bool IsTouchingGround() const { return m_IsTouchingGround; }
    // Where the body is (its object's position; the runner's own without a body).
    glm::vec3 BodyPosition() const;

    // Throws the runner into a jump (again while airborne) and raises OnCharacterJump with 10.
    void Jump();
    // Keeps only the body's velocity along its own up axis.
    void ApplyLocalConstrains();
    // Runs the ground probe now and keeps its result.
    bool ProbeGround();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnUpdate() override;

private:
    // From the spline into the air at the speed it ran with.
    void RunOffTheEdge();

    engine::Weak<engine::Spline> m_Spline;
    engine::Weak<Tarvix::Tech::EventManager> m_EventManager;
    bool m_IsTouchingGround = false;
};

} // namespace Tarvix::Tech
