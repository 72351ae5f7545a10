/*
 * Turns presses, trigger contacts and per-frame checks into state changes, and holds the movement
 * and tracer helpers behind them. A press on the character followed by a release starts a dash,
 * and during it enemies are found both by the trigger and by a late sweep along the track.
 * GroundCheck writes Doc.IsGrounded, which locomotion and the fall check read. The tracer's place
 * and m_CurrentSplinePercent are changed together, so that travel along the spline goes on from
 * the latest placement. Die records the cause and enters the dead state once; IsDeadOrWon then
 * holds off later contacts.
 */
#include "slash/Player.h"

#include "slash/Bullet.h"
#include "slash/Enemy.h"
#include "slash/SlashMath.h"
#include "slash/states/PlayerAirborne.h"
#include "slash/states/PlayerDead.h"
#include "slash/states/PlayerFollowingSpline.h"
#include "slash/states/PlayerIdle.h"
#include "slash/states/PlayerInZone.h"
#include "slash/states/PlayerReadyForSelectionInZone.h"
#include "slash/states/PlayerSelectedInZone.h"
#include "slash/states/PlayerSlashing.h"
#include "slash/states/PlayerWon.h"

#include "Modules/ForwardStack-Module/BarrelObstacle.h"
#include "Modules/ForwardStack-Module/IObstacle.h"
#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "drawing/DrawingManager.h"
#include "idlearcade/InteractionArea.h"
#include "states/StateConfigSO.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Tarvix::Tech
{
namespace
{
const glm::vec3 DOWN(0.0f, -1.0f, 0.0f);
const glm::vec3 UP(0.0f, 1.0f, 0.0f);
} // namespace

Player::Player()
{
    m_StateConfigSO = std::make_shared<StateConfigSO>();
    m_StateConfigSO->AssetName = "Player_StateConfigSO (built in)";
    m_StateConfigSO->ReinitializeForType(typeid(Player));
}

engine::Spline* Player::Spline() const
{
    return m_Spline.Get();
}

void Player::SetSpline(engine::Spline* spline)
{
    m_Spline = engine::WeakOf(spline);
}

void Player::OnAwake()
{
    // Collaborators set directly (no host) are kept.
    if (BaseGameManager* host = SingletonMB<BaseGameManager>::Instance())
        if (auto* drawing = host->GetManager<Tarvix::Tech::DrawingManager>())
            DrawingManager = engine::WeakOf(drawing);
    if (TarvixSDK* sdk = TarvixSDK::Instance())
    {
        if (auto* time = sdk->GetManager<Tarvix::Tech::TimeManager>())
            TimeManager = engine::WeakOf(time);
        if (auto* haptics = sdk->GetManager<Tarvix::Tech::HapticManager>())
            HapticManager = engine::WeakOf(haptics);
        if (auto* particles = sdk->GetManager<Tarvix::Tech::ParticleManager>())
            ParticleManager = engine::WeakOf(particles);
    }
    // Each wake starts from nothing: areas visited before can trigger again, and Doc goes back to
    // grounded with no active area.
    m_HandledInteractionAreas.clear();
    Doc = Document{};
}

void Player::Start()
{
    ChangeState<PlayerIdle>();
}

void Player::OnEnable()
{
    if (TarvixSDK* sdk = TarvixSDK::Instance())
        if (auto* events = sdk->GetManager<Tarvix::Tech::EventManager>())
            EventManager = engine::WeakOf(events);
    if (Tarvix::Tech::EventManager* events = EventManager.Get())
    {
        events->StartListening(Bindings::Events::OnGameStart, TarvixEvent::Of(this, &Player::OnGameStart));
        // Remembers that the registration was really made, so OnDisable undoes it only in that
        // case.
        m_ListeningToGameStart = true;
    }
    engine::InputSystem& input = engine::Input::Install(GetWorld());
    m_FingerDownToken =
        input.OnFingerDown.Add([this](const engine::Finger& finger) { OnFingerDown(finger); });
    m_FingerUpToken = input.OnFingerUp.Add([this](const engine::Finger& finger) { OnFingerUp(finger); });
}

void Player::OnDisable()
{
    if (m_ListeningToGameStart)
        if (Tarvix::Tech::EventManager* events = EventManager.Get())
            events->StopListening(Bindings::Events::OnGameStart, TarvixEvent::Of(this, &Player::OnGameStart));
    m_ListeningToGameStart = false;
    // The input system may be absent by now, so it is looked up and checked before the two
    // listeners are removed.
    if (engine::InputSystem* input = engine::Input::Find(GetWorld()))
    {
        input->OnFingerDown.Remove(m_FingerDownToken);
        input->OnFingerUp.Remove(m_FingerUpToken);
    }
    m_FingerDownToken = 0;
    m_FingerUpToken = 0;
}

void Player::OnGameStart(const std::any&)
{
    ChangeState<PlayerFollowingSpline>();
}

void Player::OnFingerDown(const engine::Finger& finger)
{
    // A press counts in these three states only; in any other, even a direct touch on the
    // character does nothing and no miss is reported.
    if (!IsInState<PlayerReadyForSelectionInZone>() && !IsInState<PlayerInZone>() &&
        !IsInState<PlayerAirborne>())
        return;
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(finger.screenPosition.x, finger.screenPosition.y);
    engine::RaycastHit hit;
    // The character is picked by its trigger volume, so triggers count for this ray.
    if (engine::PhysicsWorld::Of(GetWorld())
            .Raycast(ray, SELECTION_RAY_DISTANCE, m_PlayerLayer, hit, engine::QueryTriggers::Collide))
        ChangeState<PlayerSelectedInZone>();
    else if (!finger.startedOverUI)
        OnSelectionMissed.Invoke(); // a press meant for the hero: answer it, never ignore it
}

void Player::OnFingerUp(const engine::Finger&)
{
    // A release matters only after a press that selected the character, so lifting a finger that
    // missed it starts no dash.
    if (IsInState<PlayerSelectedInZone>())
        ChangeState<PlayerSlashing>();
}

bool Player::HasHandled(const Tarvix::Tech::InteractionArea* area) const
{
    // An expired handle yields null, which cannot equal a live area. The caller therefore rules
    // out a null `area` first; otherwise an expired entry would match it.
    for (const auto& handled : m_HandledInteractionAreas)
        if (handled.Get() == area)
            return true;
    return false;
}

void Player::OnTriggerEnter(engine::Collider& other)
{
    // A decided level stays decided: no second outcome, no area woken by a falling body.
    if (IsDeadOrWon())
        return;
    engine::SceneObject& object = other.GetSceneObject();
    const int layer = object.Layer();

    if (layer == COMBAT_AREA_LAYER)
    {
        Tarvix::Tech::InteractionArea* area = object.GetComponent<Tarvix::Tech::InteractionArea>();
        if (area && !HasHandled(area))
        {
            // The area is stored and marked as handled before the state changes, so whatever
            // entering the state runs already finds it through ActiveArea.
            Doc.ActiveInteractionArea = engine::WeakOf(area);
            m_HandledInteractionAreas.push_back(engine::WeakOf(area));
            ChangeState<PlayerInZone>();
        }
    }
    if (layer == ENEMY_LAYER)
    {
        // Limb colliders sit below the enemy's root.
        Enemy* enemy = object.GetComponentInParent<Enemy>();
        // Touching an enemy in any other state has no effect here; the sweep in OnLateUpdate is
        // bound to the same state.
        if (enemy && IsInState<PlayerSlashing>())
            CutEnemy(*enemy);
    }
    if (layer == BULLET_LAYER)
    {
        if (Bullet* bullet = object.GetComponentInParent<Bullet>())
        {
            // The bullet is removed before the character dies, so it cannot strike a second time.
            GetWorld().Destroy(&bullet->GetSceneObject());
            Die("Shot by a gunner");
        }
    }
    if (layer == FINISH_LINE_LAYER)
        ChangeState<PlayerWon>();
    if (layer == OBSTACLE_LAYER)
    {
        IObstacle* hit = object.GetComponent<IObstacle>();
        // The cast of a null pointer gives null, so an object on this layer without an IObstacle
        // still kills, with the trap as its cause.
        Die(dynamic_cast<BarrelObstacle*>(hit) ? "Hit a barrel" : "Caught by a trap");
        // Fetched again instead of reusing `hit`, because Die has run a state change in between.
        if (IObstacle* obstacle = object.GetComponent<IObstacle>())
            obstacle->HandleHitWithPlayer();
    }
}

void Player::CutEnemy(Enemy& enemy)
{
    // The trigger and the sweep can both report one enemy, and so can several of its limbs; once
    // it is dead, further contacts give no haptic and no hit.
    if (enemy.IsDead())
        return;
    if (Tarvix::Tech::HapticManager* haptics = HapticManager.Get())
        haptics->PlayHaptic(HapticType::MediumImpact);
    enemy.HandleHit(GetTransform().Position());
}

void Player::OnLateUpdate()
{
    // Tweens have moved the character by now (see the frame order).
    if (IsInState<PlayerSlashing>())
        SweepSlashContacts();
    // Recorded in every state, not just while slashing, so the first sweep of a dash starts at the
    // previous frame's position and not where an earlier dash ended. It must follow the sweep,
    // which still needs the old value.
    m_LastSweepPosition = GetTransform().Position();
    CheckFall();
}

void Player::CheckFall()
{
    // While grounded the reference height follows the character, so running downhill never adds up
    // to a fall. With the last ground at height 2 and a depth of 10, death comes below -8.
    if (Doc.IsGrounded)
        m_LastGroundHeight = GetTransform().Position().y;
    else if (!IsDeadOrWon() && GetTransform().Position().y < m_LastGroundHeight - m_FallDeathDepth)
        Die("Fell off");
}

void Player::SweepSlashContacts()
{
    const glm::vec3 to = GetTransform().Position();
    const glm::vec3 from = m_LastSweepPosition;
    // The floor of 0.05 keeps the step length above zero, since the step count divides by it.
    const float radius = std::max(m_SlashContactRadius, 0.05f);
    const float length = glm::length(to - from);
    // Samples lie at most half a radius apart, so neighbouring spheres overlap and leave no gap.
    // With radius 0.7 a track of 2 gives 2 / 0.35 = 5.7, rounded up to 6 steps; a character that
    // stands still gets one.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (radius * 0.5f))));
    // A cut runs enemy code that may end the dash or remove the character, so both are tested
    // again before each step.
    const engine::Weak<Player> self = engine::WeakOf(this);
    for (int i = 1; i <= steps && self && IsInState<PlayerSlashing>(); ++i)
    {
        const glm::vec3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        // Enemies are gathered as weak handles before the first cut, because a cut can destroy
        // objects the overlap result still points to.
        std::vector<engine::Weak<Enemy>> found;
        for (engine::Collider* collider : engine::Physics::OverlapSphere(
                 at, radius, engine::LayerBit(ENEMY_LAYER), engine::QueryTriggers::Collide))
            if (Enemy* enemy = collider->GetSceneObject().GetComponentInParent<Enemy>())
                found.push_back(engine::WeakOf(enemy));
        for (const engine::Weak<Enemy>& enemy : found)
            if (Enemy* alive = enemy.Get(); alive && self)
                CutEnemy(*alive);
    }
}

void Player::KilledByEnemy()
{
    // After the end of the level only the ragdoll is released; the state and the recorded cause
    // stay as they were.
    if (IsDeadOrWon())
        Kill();
    else
        Die("Cut down by an enemy");
}

void Player::Die(const char* cause)
{
    if (IsDeadOrWon())
        return;
    // Set before the state change, so code that runs on entering the dead state can already read
    // DeathCause. The first cause stands, as later calls return above.
    m_DeathCause = cause;
    ChangeState<PlayerDead>();
}

void Player::PlaceTracerAt(const glm::vec3& position)
{
    engine::Spline* spline = Spline();
    engine::SceneObject* tracer = m_SplineTracerTransform.Get();
    // With either one missing nothing changes, m_CurrentSplinePercent included.
    if (!spline || !tracer)
        return;
    const engine::SplineSample sample = spline->Project(position);
    m_CurrentSplinePercent = sample.percent;
    // The offset is added in world axes and not turned with the spline, so the default of 5 in y
    // lifts the tracer straight up.
    tracer->GetTransform().SetPositionAndRotation(sample.position + m_Offset, sample.Rotation());
}

void Player::PlaceTracerAtProjection()
{
    const glm::vec3 position = GetTransform().Position();
    engine::RaycastHit hit;
    // The ray sees only m_LowerGround and reaches 200 units down; over a gap the character's own
    // position is projected instead.
    const bool found = engine::PhysicsWorld::Of(GetWorld())
                           .Raycast(position, DOWN, PROJECTION_RAY_DISTANCE, m_LowerGround, hit);
    PlaceTracerAt(found ? hit.point : position);
}

void Player::PlaceTracerAtExitPoint()
{
    if (engine::SceneObject* exitPoint = Doc.LastAreaExitPointTransform.Get())
        PlaceTracerAt(exitPoint->GetTransform().Position());
}

void Player::PlaceTracerForWayBack(const engine::SceneObject* exitPoint)
{
    engine::Spline* spline = Spline();
    // Both placements here serve to read m_CurrentSplinePercent afterwards; the tracer's final
    // place is set at the end of the method.
    PlaceTracerAtProjection();
    const double here = m_CurrentSplinePercent;
    double exit = here;
    if (exitPoint)
    {
        PlaceTracerAt(exitPoint->GetTransform().Position());
        exit = std::max(here, m_CurrentSplinePercent); // never back along the spline
    }
    if (!spline)
        return;
    // The order is the preference: the exit first, then the point below the character, then the
    // places between, nearest first. With `here` 0.40 and `exit` 0.48 that gives 0.48, 0.40, 0.41,
    // 0.42 and so on up to 0.47. Without an exit point all nine entries are equal.
    std::vector<double> places{exit, here};
    for (int i = 1; i < WAY_BACK_PLACES; ++i)
        places.push_back(here +
                         (exit - here) * static_cast<double>(i) / static_cast<double>(WAY_BACK_PLACES));
    const glm::vec3 position = GetTransform().Position();
    // Stays the choice when no place can be reached clear of obstacles, so the character always
    // gets a target.
    double chosen = exit;
    for (double place : places)
        if (IsWayClearOfObstacles(position, spline->Evaluate(place).position + m_Offset))
        {
            chosen = place;
            break;
        }
    // Passed without the offset, since PlaceTracerAt adds it.
    PlaceTracerAt(spline->Evaluate(chosen).position);
}

bool Player::IsWayClearOfObstacles(const glm::vec3& from, const glm::vec3& to) const
{
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(GetWorld());
    const float length = glm::distance(from, to);
    // A walk of 1.1 gives 1.1 / 0.25 = 4.4, so 5 steps and 6 spheres 0.22 apart, both ends
    // included. When the two points coincide, one step still avoids a division by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / WAY_BACK_CHECK_STEP)));
    for (int i = 0; i <= steps; ++i)
    {
        const glm::vec3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        // Raised by 1 with a radius of 0.9, the sphere ends 0.1 above the line walked. Trigger
        // colliders count, so an obstacle that is only a trigger also blocks the way.
        if (physics.CheckSphere(at + UP * DASH_BODY_HEIGHT, WAY_BACK_CLEARANCE,
                                engine::LayerBit(OBSTACLE_LAYER), engine::QueryTriggers::Collide))
            return false;
    }
    return true;
}

void Player::ExecuteTracerLogic()
{
    engine::Spline* spline = Spline();
    engine::SceneObject* tracer = m_SplineTracerTransform.Get();
    if (!spline || !tracer)
        return;
    const glm::vec3 position = GetTransform().Position();
    glm::vec3 tracerAtOwnHeight = tracer->GetTransform().Position();
    // Heights are made equal so that only the horizontal gap counts; the default offset holds the
    // tracer 5 up, which would otherwise keep it out of the range of 1 for good.
    tracerAtOwnHeight.y = position.y;
    if (glm::distance(position, tracerAtOwnHeight) >= m_TracerMinDistance)
        return;
    // The tracer waits until the character has caught up, then slides on by speed times frame
    // time: 10 per second over 0.02 s moves it 0.2 along the spline.
    const double percent =
        spline->Travel(m_CurrentSplinePercent, m_TracerSpeed * GetWorld().GetTime().deltaTime);
    const engine::SplineSample sample = spline->Evaluate(percent);
    tracer->GetTransform().SetPositionAndRotation(sample.position + m_Offset, sample.Rotation());
    m_CurrentSplinePercent = percent;
}

void Player::GroundCheck()
{
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(GetWorld());
    const glm::vec3 position = GetTransform().Position();
    engine::RaycastHit hit;
    // The ray starts 0.1 above the feet and is 1 long, so it finds ground down to 0.9 below them.
    // The distance is measured from that start: standing on flat ground reads 0.1, and a miss
    // keeps the previous value.
    const bool rayHit = physics.Raycast(position + UP * GROUND_RAY_START_HEIGHT, DOWN, GROUND_RAY_DISTANCE,
                                        m_GroundLayers, hit);
    if (rayHit)
        Doc.DistanceFromGround = hit.distance;
    // Catches ground beside the feet, as on a ledge, where the thin ray passes by.
    const bool sphereHit = physics.CheckSphere(position, m_GroundCheckRadius, m_GroundLayers);

    if (rayHit || sphereHit)
    {
        // The old IsGrounded is read before it is overwritten, so the tracer is brought back to
        // the spline only on landing. Doing this in each grounded step would pull it back under
        // the character and undo its lead.
        if (!Doc.IsGrounded)
            PlaceTracerAtProjection();
        m_ShouldJump = false;
        Doc.IsGrounded = true;
        SetAnimatorBool("OnGround", true);
    }
    else
    {
        m_ShouldJump = Doc.IsGrounded; // only in the step the ground is lost
        Doc.IsGrounded = false;
        SetAnimatorBool("OnGround", false);
    }
}

void Player::HandlePlayerLocomotion(bool canMoveForward)
{
    // Goes first: it decides m_ShouldJump for this step and, on landing, places the tracer that
    // the next call moves on.
    GroundCheck();
    ExecuteTracerLogic();
    const float dt = GetWorld().GetTime().deltaTime;

    if (m_ShouldJump)
    {
        SetAnimatorFloat("Jump", 1.0f);
        // Gravity is negative, so the minus sign makes the product positive: 5 * 9.8 = 49, whose
        // root adds 7 units per second. The max keeps a jump direction of the wrong sign from
        // producing NaN.
        m_PlayerVelocity.y += std::sqrt(std::max(0.0f, -m_JumpDirection.y * m_Gravity));
        m_PlayerVelocity.z += std::sqrt(std::max(0.0f, -m_JumpDirection.z * m_Gravity));
    }
    if (canMoveForward && Doc.IsGrounded)
    {
        // What is left of a fall or jump is dropped on the ground, or it would be added to the run
        // below.
        m_PlayerVelocity.y = 0.0f;
        m_PlayerVelocity.z = 0.0f;
        float share = 1.0f;
        if (engine::SceneObject* tracer = m_SplineTracerTransform.Get())
        {
            const glm::vec3 target = tracer->GetTransform().Position();
            TurnTowardsHorizontally(target, m_RotationSpeed * dt);
            // Worked out after the turn, so the speed fits the heading the character now has.
            // Without a tracer it runs straight ahead at full speed.
            share = SlashMath::SteeringSpeedShare(SlashMath::Horizontal(GetTransform().Forward()),
                                                  SlashMath::Horizontal(target - GetTransform().Position()));
        }
        MoveCharacter(GetTransform().Forward() * (m_MoveSpeed * share * dt));
    }
    // Velocity is updated before it is applied. From rest, a step of 0.02 s gives -0.196 and moves
    // the character about 0.004 down, which presses it lightly onto the ground while it runs.
    m_PlayerVelocity.y += m_Gravity * dt;
    MoveCharacter(m_PlayerVelocity * dt);
}

void Player::MoveTowardsTracer()
{
    engine::SceneObject* tracer = m_SplineTracerTransform.Get();
    if (!tracer)
        return;
    const float dt = GetWorld().GetTime().deltaTime;
    engine::Transform& transform = GetTransform();
    const glm::vec3 toTracer = tracer->GetTransform().Position() - transform.Position();
    // At the tracer itself there is no direction to look in, so the rotation is left as it is.
    if (glm::length(toTracer) > 1e-6f)
        transform.SetRotation(SlashMath::RotateTowards(
            transform.Rotation(), SlashMath::LookRotation(toTracer, UP), m_RotationSpeed * dt));
    const float share = SlashMath::SteeringSpeedShare(transform.Forward(), toTracer);
    // Moves along its own heading and not straight at the tracer, so it curves in as it turns.
    // Height is included, and the position is set directly, without the character controller that
    // HandlePlayerLocomotion goes through.
    transform.SetPosition(transform.Position() + transform.Forward() * (m_MoveSpeed * share * dt));
}

void Player::MoveCharacter(const glm::vec3& motion)
{
    if (engine::CharacterController* controller = CharController.Get())
        controller->Move(motion);
    else
        GetTransform().Translate(motion);
}

void Player::TurnTowardsHorizontally(const glm::vec3& target, float maxDegrees)
{
    engine::Transform& transform = GetTransform();
    const glm::vec3 look = SlashMath::Horizontal(target - transform.Position());
    // A target straight above or below gives no horizontal direction to turn to.
    if (glm::length(look) < 1e-6f)
        return;
    transform.SetRotation(
        SlashMath::RotateTowards(transform.Rotation(), SlashMath::LookRotation(look, UP), maxDegrees));
}

void Player::TweenUpright(float seconds)
{
    engine::Transform& transform = GetTransform();
    glm::vec3 heading = SlashMath::Horizontal(transform.Forward());
    // When facing up, the head points backward, hence the factor -1.
    if (glm::length(heading) < 1e-6f)
        // Facing straight down (or up): the head points the way the character was heading.
        heading = SlashMath::Horizontal(transform.Up()) * (transform.Forward().y < 0.0f ? 1.0f : -1.0f);
    engine::TweenManager::Of(GetWorld()).Rotate(transform, SlashMath::LookRotation(heading, UP), seconds);
}

void Player::Kill()
{
    // The animator stops before the limbs are released, so the two do not drive the same pose.
    // State and cause are left alone; Die handles those.
    if (engine::Animator* animator = Animator.Get())
        animator->SetEnabled(false);
    MakeNonKinematic();
}

void Player::MakeNonKinematic()
{
    for (const auto& limb : m_LimbRBs)
        if (engine::Rigidbody* body = limb.Get())
            body->SetKinematic(false);
}

void Player::KeepDashInFight(std::vector<glm::vec3>& path) const
{
    const Tarvix::Tech::InteractionArea* area = ActiveArea();
    const engine::Collider* volume = area ? area->GetSceneObject().GetComponent<engine::Collider>() : nullptr;
    // Without an active area or a collider on it these limits stay so wide that only the screen
    // test restricts the path.
    glm::vec3 min(-1e9f);
    glm::vec3 max(1e9f);
    if (volume)
    {
        volume->GetBounds(min, max);
        min -= glm::vec3(AREA_DASH_MARGIN);
        max += glm::vec3(AREA_DASH_MARGIN);
    }
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    // On a 1920 by 1080 screen this is 0.08 * 1080 = 86.4 pixels, so the body must stay between
    // 86.4 and 1833.6 across.
    const float edge = DASH_SCREEN_EDGE_SHARE * engine::Screen::SmallerSide();
    auto inFight = [&](const glm::vec3& p)
    {
        // Height is ignored, so a path over uneven ground is not cut short by the volume's top or
        // bottom.
        if (p.x < min.x || p.x > max.x || p.z < min.z || p.z > max.z)
            return false;
        if (!camera)
            return true;
        const glm::vec3 body = camera->WorldToScreenPoint(p + UP * DASH_BODY_HEIGHT);
        // A point behind the camera can still project to valid pixels, so its depth must be
        // positive as well.
        return body.z > 0.0f && body.x >= edge && body.y >= edge &&
               body.x <= static_cast<float>(engine::Screen::Width()) - edge &&
               body.y <= static_cast<float>(engine::Screen::Height()) - edge;
    };
    // Points before the stroke comes into the fight are dropped (the first is where the touch
    // landed on the ground, behind the character, which near an edge lies outside): otherwise each
    // stroke from the edge would take the character a step further out. The path then ends where
    // it first leaves the fight again.
    const auto first = std::find_if(path.begin(), path.end(), inFight);
    // If no point lies in the fight, everything is erased and the path comes back empty, which the
    // caller must expect.
    path.erase(path.begin(), first);
    // Searched only after the erase, which invalidates earlier iterators. A path of out, in, in,
    // out, in ends up as the first two inside points; the later return is dropped.
    const auto leaves = std::find_if_not(path.begin(), path.end(), inFight);
    path.erase(leaves, path.end());
}

Tarvix::Tech::InteractionArea* Player::ActiveArea() const
{
    // Null when no area is set or its handle has expired, so the result needs a check before use.
    return Doc.ActiveInteractionArea.Get();
}

bool Player::IsDeadOrWon() const
{
    return IsInState<PlayerDead>() || IsInState<PlayerWon>();
}

void Player::SetAnimatorFloat(const char* name, float value)
{
    if (engine::Animator* animator = Animator.Get())
        animator->SetFloat(name, value);
}

void Player::SetAnimatorBool(const char* name, bool value)
{
    if (engine::Animator* animator = Animator.Get())
        animator->SetBool(name, value);
}

void Player::SetAnimatorTrigger(const char* name)
{
    if (engine::Animator* animator = Animator.Get())
        animator->SetTrigger(name);
}

} // namespace Tarvix::Tech
