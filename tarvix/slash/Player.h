#pragma once
// The slash-action character. It runs along the level spline behind an invisible tracer that slides
// ahead of it, stops in combat areas, and dashes along the path the finger draws, cutting down the
// enemies it touches. Bullets and obstacles kill it; the finish line wins the level.
//
// It is a state behaviour with twelve states (slash/states/) and, at the same time, a manager of
// the per-scene host, so others find it with GetManager<Player>(). Both bases wake it through
// OnAwake: the host when the scene's managers wake, the state table after it is built; the work is
// the same each time.
//
// Contacts of its trigger, in this order: combat area (layer 7, each area once), enemy (13, only
// while slashing), bullet (16), finish line (22), obstacle (23). Once dead or won, none counts.
// Falling `m_FallDeathDepth` below the ground it last stood on (off the board) kills it too.
#include "Modules/SDK-Module/IManager.h"
#include "slash/SlashLayers.h"
#include "states/IStateBehaviour.h"

#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <any>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class CharacterController;
class Collider;
class Rigidbody;
class SceneObject;
class Spline;
struct Finger;
} // namespace engine

namespace Tarvix::Tech
{

class DrawingManager;
class Enemy;
class EventManager;
class HapticManager;
class InteractionArea;
class ParticleManager;
class TimeManager;

class Player : public IStateBehaviour<Player>, public IManager
{
public:
    // Engine layers of the colliders the character's trigger reacts to.
    static constexpr int COMBAT_AREA_LAYER = SlashLayers::COMBAT_AREA;
    static constexpr int ENEMY_LAYER = SlashLayers::ENEMY;
    static constexpr int BULLET_LAYER = SlashLayers::BULLET;
    static constexpr int FINISH_LINE_LAYER = SlashLayers::FINISH_LINE;
    static constexpr int OBSTACLE_LAYER = SlashLayers::OBSTACLE;
    // A drawn path whose last point lies on this layer is faced along with the smallest look-ahead.
    static constexpr int TIGHT_LOOK_AHEAD_LAYER = SlashLayers::DRAW_FACING;

    static constexpr float SELECTION_RAY_DISTANCE = 200.0f;
    static constexpr float PROJECTION_RAY_DISTANCE = 200.0f;
    static constexpr float GROUND_RAY_START_HEIGHT = 0.1f;
    static constexpr float GROUND_RAY_DISTANCE = 1.0f;
    // Dash length per drawn point: 150 points take about a second.
    static constexpr float DASH_SECONDS_PER_POINT = 0.0067f;
    static constexpr int DASH_PATH_RESOLUTION = 10;
    static constexpr float DASH_LOOK_AHEAD = 0.1f;
    static constexpr float DASH_TIGHT_LOOK_AHEAD = 0.0001f;
    // The animator's "Forward" while running.
    static constexpr float RUNNING_FORWARD = 0.9f;

    // Shared state of the states.
    struct Document
    {
        engine::Weak<Tarvix::Tech::InteractionArea> ActiveInteractionArea;
        float DistanceFromGround = 0.0f;
        bool IsGrounded = true;
        engine::Weak<engine::SceneObject> LastAreaExitPointTransform;
    };

    // ---- Editor-set ----
    std::vector<engine::Weak<engine::Rigidbody>> m_LimbRBs; // the ragdoll bodies
    engine::Weak<engine::SceneObject> m_SplineTracerTransform;
    float m_TracerSpeed = 10.0f;      // along the spline, per second while advancing
    float m_TracerMinDistance = 1.0f; // horizontal catch-up distance at which the tracer advances
    glm::vec3 m_Offset{0.0f, 5.0f, 0.0f};
    float m_RotationSpeed = 100.0f; // degrees per second
    float m_MoveSpeed = 10.0f;
    float m_Gravity = -9.8f;
    glm::vec3 m_JumpDirection{0.0f, 5.0f, 5.0f}; // y: upward jump height, z: along world +Z
    engine::LayerMask m_GroundLayers = 0;
    engine::LayerMask m_LowerGround = 0; // hit by the downward ray that projects onto the spline
    float m_GroundCheckRadius = 0.5f;
    engine::Weak<engine::SceneObject> ChestTranform; // aim point of gun enemies
    engine::Weak<engine::Animator> Animator;
    engine::Weak<engine::CharacterController> CharController;
    engine::LayerMask m_PlayerLayer = 0; // hit by the selection ray
    // How far beyond its combat area a dash may take the character (it enters the area's trigger
    // from just outside it).
    static constexpr float AREA_DASH_MARGIN = 1.5f;
    // A dash ends before the character's body (this high above its feet) would come nearer the
    // edge of the screen than this share of its smaller side.
    static constexpr float DASH_BODY_HEIGHT = 1.0f;
    static constexpr float DASH_SCREEN_EDGE_SHARE = 0.08f;
    // The walk back is checked this far around the character's body, at these places along it.
    static constexpr float WAY_BACK_CLEARANCE = 0.9f;
    static constexpr float WAY_BACK_CHECK_STEP = 0.25f;
    static constexpr int WAY_BACK_PLACES = 8;
    // Enemies within this distance of the dash's track are cut, even between two physics steps: a
    // quick stroke has few points and so a short, fast dash.
    float m_SlashContactRadius = 0.7f;
    // How far below the ground it last stood on a falling character counts as lost.
    float m_FallDeathDepth = 10.0f;

    // ---- Taken from the hosts in OnAwake (may be set directly where there is no host) ----
    engine::Weak<Tarvix::Tech::DrawingManager> DrawingManager;
    engine::Weak<Tarvix::Tech::TimeManager> TimeManager;
    engine::Weak<Tarvix::Tech::EventManager> EventManager; // taken when enabled
    engine::Weak<Tarvix::Tech::HapticManager> HapticManager;
    engine::Weak<Tarvix::Tech::ParticleManager> ParticleManager;

    // ---- Run-time state ----
    double m_CurrentSplinePercent = 0.0; // the tracer's fraction of the spline
    Document Doc;
    std::vector<engine::Weak<Tarvix::Tech::InteractionArea>> m_HandledInteractionAreas;
    glm::vec3 m_PlayerVelocity{0.0f}; // for falling and jumping, world axes
    bool m_ShouldJump = false;        // set for the one step in which the ground is lost

    // A press on the screen (not on the UI) while the character could be touched, that missed it.
    engine::ListenerList<> OnSelectionMissed;

    // Comes with a state configuration of all twelve states; a scene builder may replace it.
    Player();

    // The level spline; the level build hands the joined spline here.
    engine::Spline* Spline() const;
    void SetSpline(engine::Spline* spline);

    void OnAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnLateUpdate() override;

    void GroundCheck();
    void MoveTowardsTracer();
    void HandlePlayerLocomotion(bool canMoveForward);
    // Ragdoll: the animator stops and the limbs fall.
    void Kill();
    // An enemy's strike: the character dies as from a bullet (ragdoll, OnPlayerDead), so the level
    // ends; a dead or winning character only falls.
    void KilledByEnemy();
    void PlaceTracerAtProjection();
    void PlaceTracerAtExitPoint();
    // The tracer for the walk back to the spline after a cleared area, which goes straight for it
    // through whatever stands in the way: at the area's exit point (`exitPoint`, may be null) when
    // it lies ahead of the character along the spline, else below the character, or else at the
    // first place on the spline between the two that the walk reaches without touching an
    // obstacle. A clean fight is not lost on the way back.
    void PlaceTracerForWayBack(const engine::SceneObject* exitPoint);
    // Whether a character walking straight from `from` to `to` stays clear of every obstacle.
    bool IsWayClearOfObstacles(const glm::vec3& from, const glm::vec3& to) const;
    void ExecuteTracerLogic();
    void MakeNonKinematic();
    // Keeps a drawn path inside the fight: the active combat area with its margin, and the screen
    // short of its edge (where the character's body would stand). Leading points outside are
    // dropped; the path ends before the next point outside. A dash that left the fight would leave
    // the character where no finger can touch it, or its enemies out of sight, and the area
    // waiting for ever.
    void KeepDashInFight(std::vector<glm::vec3>& path) const;

    // Helpers for the states; each is a no-op when its collaborator is absent.
    void SetAnimatorFloat(const char* name, float value);
    void SetAnimatorBool(const char* name, bool value);
    void SetAnimatorTrigger(const char* name);
    // Turns about the vertical axis only, toward `target`, by at most `maxDegrees`.
    void TurnTowardsHorizontally(const glm::vec3& target, float maxDegrees);
    // Tweens the rotation upright (keeping only the heading) over `seconds`.
    void TweenUpright(float seconds);
    Tarvix::Tech::InteractionArea* ActiveArea() const;
    // The terminal states: delayed actions scheduled earlier no longer change the state.
    bool IsDeadOrWon() const;
    // What killed the character, in a few words for the fail screen; empty while it lives.
    const std::string& DeathCause() const { return m_DeathCause; }

private:
    void OnGameStart(const std::any& data);
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    bool HasHandled(const Tarvix::Tech::InteractionArea* area) const;
    void PlaceTracerAt(const glm::vec3& position);
    void MoveCharacter(const glm::vec3& motion);
    void CutEnemy(Enemy& enemy);
    // Cuts every living enemy near the track from the last frame's position to this one's.
    void SweepSlashContacts();
    void CheckFall();
    void Die(const char* cause);

    engine::Weak<engine::Spline> m_Spline;
    int m_FingerDownToken = 0;
    int m_FingerUpToken = 0;
    bool m_ListeningToGameStart = false;
    glm::vec3 m_LastSweepPosition{0.0f};
    float m_LastGroundHeight = 0.0f;
    std::string m_DeathCause;
};

} // namespace Tarvix::Tech
