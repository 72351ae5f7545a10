#include "game/sim/SlashBot.h"

#include "Modules/ForwardStack-Module/IObstacle.h"
#include "drawing/DrawingManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "idlearcade/InteractionArea.h"
#include "slash/Bullet.h"
#include "slash/Enemy.h"
#include "slash/GunEnemy.h"
#include "slash/Player.h"
#include "slash/states/PlayerReadyForSelectionInZone.h"
#include "slash/states/PlayerSelectedInZone.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{
using namespace Tarvix::Tech;

constexpr int DRAW_BLOCKER_LAYER = DrawingManager::DRAW_BLOCKER_LAYER;
// Heights above the character's feet tried for the touch, lowest first: the drawing ray through
// the touch lands just behind the character, so the lower the better.
constexpr float TOUCH_HEIGHTS[] = {0.3f, 0.6f, 1.0f, 1.4f, 1.8f};
// The drawing ray must land this close to where the stroke means to go.
constexpr float DRAW_TOLERANCE = 1.0f;
// Along a leg, places are checked this often, and what holds at one place of a cell this size is
// taken to hold for the cell while one stroke is planned.
constexpr float CHECK_STEP = 0.25f;
constexpr float PLACE_CELL = 0.25f;
// The body checked against obstacles: spheres at these heights above the path.
constexpr float BODY_HEIGHTS[] = {0.5f, 1.2f};
// The dash is at most this fast (world units per second): one point per STROKE_SPACING. It may be
// slower (legs shorter than the spacing), so the time it reaches a place is taken as a window.
constexpr float DASH_SPEED = SlashBot::STROKE_SPACING / Player::DASH_SECONDS_PER_POINT;
constexpr float LATE_SHARE = 1.4f;
constexpr float LATE_SECONDS = 0.05f;
// A stroke keeps this share of the recorder's length as margin.
constexpr float LENGTH_SHARE = 0.9f;

float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// Every place along a→b, CHECK_STEP apart, both ends included, with the stroke's length up to it
// (`along` is the length up to a).
template <class Test>
bool AllAlong(const glm::vec3& a, const glm::vec3& b, float along, Test test)
{
    const float length = glm::distance(a, b);
    const int steps = std::max(1, static_cast<int>(length / CHECK_STEP));
    for (int i = 0; i <= steps; ++i)
    {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        if (!test(a + (b - a) * f, along + length * f))
            return false;
    }
    return true;
}

bool IsLiving(const Enemy* enemy)
{
    return enemy && !enemy->IsDestroyed() && !enemy->IsDead() && enemy->GetSceneObject().ActiveInHierarchy();
}

bool AimsAtPlayer(const Enemy& enemy)
{
    const GunEnemy* gun = enemy.GetSceneObject().GetComponent<GunEnemy>();
    return gun && gun->ThisShootDirection() == GunEnemy::ShootDirection::Player;
}
} // namespace

SlashBot::SlashBot(engine::World& world, engine::ScriptedFingers& fingers, BotGoal goal)
    : m_World(world), m_Fingers(fingers), m_Goal(goal)
{
}

void SlashBot::Act()
{
    // Looked for again only once gone: the scene is reloaded between levels.
    Player* player = m_Player.Get();
    if (!player)
        player = m_World.FindObjectOfType<Player>();
    if (player != m_Player.Get() && m_Phase != Phase::Watching)
    {
        // A new scene: the stroke was for the old one.
        m_Fingers.Release(engine::ScriptTime::Next(), m_Finger);
        m_Phase = Phase::Watching;
    }
    m_Player = engine::WeakOf(player);
    m_Camera = m_CameraSeen.Get();
    if (!m_Camera || !m_Camera->IsActiveAndEnabled())
        m_CameraSeen = engine::WeakOf(m_Camera = engine::Camera::Main(m_World));
    m_Drawing = player ? player->DrawingManager.Get() : nullptr;
    if (!player || !m_Camera || !m_Drawing)
        return;
    InteractionArea* area = player->Doc.ActiveInteractionArea.Get();

    switch (m_Phase)
    {
    case Phase::Watching:
    {
        if (!area || !player->IsInState<PlayerReadyForSelectionInZone>())
        {
            m_WaitedFrames = 0;
            return;
        }
        const bool patient = m_WaitedFrames < PATIENCE_FRAMES;
        const std::optional<DashPlan> plan = PlanStroke(*player, *area, patient);
        if (!plan || plan->points.size() < 2)
        {
            ++m_WaitedFrames;
            return;
        }
        const std::optional<glm::vec2> touch = TouchPoint(*player);
        if (!touch)
            return;
        m_Finger = m_Fingers.Press(engine::ScriptTime::Next(), *touch);
        m_Stroke = plan->points;
        m_Phase = Phase::Touching;
        return;
    }
    case Phase::Touching:
    {
        // The touch missed the character: lift the finger and look again. Otherwise time stands
        // still from now on, and the stroke planned a slow-motion frame ago still holds.
        if (!player->IsInState<PlayerSelectedInZone>())
        {
            m_Fingers.Release(engine::ScriptTime::Next(), m_Finger);
            m_Phase = Phase::Watching;
            return;
        }
        m_Next = 0;
        m_Phase = Phase::Drawing;
        [[fallthrough]];
    }
    case Phase::Drawing:
    {
        // One point per frame, projected with the camera as it stands now (it may still be moving).
        while (m_Next < m_Stroke.size())
        {
            const std::optional<glm::vec2> at = OnScreen(m_Stroke[m_Next++]);
            if (!at)
                continue;
            m_Fingers.MoveTo(engine::ScriptTime::Next(), m_Finger, *at);
            return;
        }
        m_Fingers.Release(engine::ScriptTime::Next(), m_Finger);
        m_Phase = Phase::Watching;
        m_WaitedFrames = 0;
        ++m_Strokes;
        return;
    }
    }
}

std::optional<DashPlan> SlashBot::PlanStroke(Player& player, InteractionArea& area, bool patient)
{
    m_Places.clear(); // the camera may have moved since the last plan
    FindDangers(player);
    if (m_Goal == BotGoal::Lose)
    {
        if (GunAimsAtPlayer(area) || m_IncomingBullets > 0)
            return std::nullopt; // stand still and let the bullet come
        DashRequest request = BaseRequest(player);
        request.targets = Obstacles();
        request.isClear = [this](const glm::vec3& a, const glm::vec3& b, float along)
        { return AllAlong(a, b, along, [this](const glm::vec3& p, float) { return DrawsAt(p); }); };
        DashPlan plan = PlanDash(request);
        if (!plan.reached.empty())
            return plan;
        // Nothing here can kill the character: fight on.
    }

    DashRequest request = BaseRequest(player);
    request.targets = Targets(area);
    request.overshoot = RUN_OUT;
    if (const engine::SceneObject* exit = area.AreaExitPoint.Get())
        request.wayOn = exit->GetTransform().Position();
    // Out of patience, the bot takes its chance with the bullets, never with an obstacle.
    request.isClear = ClearTest(patient);
    DashPlan plan = PlanDash(request);
    if (!plan.reached.empty())
        return plan;
    if (m_FlyingBullets > 0 && patient)
        return PlanDodge(player, request.targets);
    return std::nullopt;
}

std::optional<DashPlan> SlashBot::PlanDodge(Player& player, const std::vector<glm::vec3>& enemies)
{
    DashRequest request = BaseRequest(player);
    request.overshoot = 0.0f;
    request.isClear = ClearTest(true);
    std::vector<glm::vec3> places;
    for (float radius : DODGE_RADII)
        for (int i = 0; i < DODGE_DIRECTIONS; ++i)
        {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(DODGE_DIRECTIONS);
            places.push_back(request.start + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * radius);
        }
    // Toward the enemies first: the next stroke then has less far to go.
    auto distanceToEnemies = [&](const glm::vec3& p)
    {
        float nearest = 1e9f;
        for (const glm::vec3& e : enemies)
            nearest = std::min(nearest, glm::distance(p, e));
        return nearest;
    };
    std::stable_sort(places.begin(), places.end(),
                     [&](const glm::vec3& a, const glm::vec3& b)
                     { return distanceToEnemies(a) < distanceToEnemies(b); });
    for (const glm::vec3& place : places)
    {
        request.targets = {place};
        DashPlan plan = PlanDash(request);
        if (!plan.reached.empty())
            return plan;
    }
    return std::nullopt;
}

std::function<bool(const glm::vec3&, const glm::vec3&, float)> SlashBot::ClearTest(bool withBullets) const
{
    return [this, withBullets](const glm::vec3& a, const glm::vec3& b, float along)
    {
        return AllAlong(a, b, along,
                        [&](const glm::vec3& p, float reached) {
                            return DrawsAt(p) && ClearOfObstacles(p) &&
                                   (!withBullets || ClearOfDangers(p, reached));
                        });
    };
}

void SlashBot::FindDangers(Player& player)
{
    m_Dangers.clear();
    m_FlyingBullets = 0;
    m_IncomingBullets = 0;
    const engine::SceneObject* chest = player.ChestTranform.Get();
    const glm::vec3 aim = chest ? chest->GetTransform().Position() : player.GetTransform().Position();
    // A bullet flies on to its target and is gone there; one not sent yet goes for the chest.
    for (const Bullet* bullet : m_World.FindObjectsOfType<Bullet>())
    {
        const glm::vec3 at = bullet->GetTransform().Position();
        const glm::vec3 to = bullet->m_ShouldMove ? bullet->m_TargetPos : aim;
        if (glm::distance(at, to) > 1e-3f)
            m_Dangers.push_back(
                {at, glm::normalize(to - at), bullet->m_MoveSpeed, glm::distance(at, to), false});
        ++m_FlyingBullets;
    }
    // A living gun may fire again at any moment: its next bullet comes out of the muzzle.
    for (const GunEnemy* gun : m_World.FindObjectsOfType<GunEnemy>())
    {
        const Enemy* enemy = gun->GetSceneObject().GetComponent<Enemy>();
        const engine::SceneObject* muzzle = gun->m_Nozzle.Get();
        if (!IsLiving(enemy) || !muzzle)
            continue;
        m_Dangers.push_back({muzzle->GetTransform().Position(), ShotDirection(*gun, aim),
                             gun->m_BulletMoveSpeed, GunEnemy::FORWARD_SHOT_DISTANCE, true});
    }
}

glm::vec3 SlashBot::ShotDirection(const GunEnemy& gun, const glm::vec3& aim) const
{
    const engine::SceneObject* muzzle = gun.m_Nozzle.Get();
    const glm::vec3 from = muzzle ? muzzle->GetTransform().Position() : gun.GetTransform().Position();
    const glm::vec3 toAim = aim - from;
    if (gun.ThisShootDirection() == GunEnemy::ShootDirection::Player && glm::length(toAim) > 1e-3f)
        return glm::normalize(toAim);
    return gun.GetTransform().Forward();
}

DashRequest SlashBot::BaseRequest(Player& player) const
{
    DashRequest request;
    request.start = player.GetTransform().Position();
    request.maxLength = m_Drawing->m_MaxLength * LENGTH_SHARE;
    request.spacing = STROKE_SPACING;
    return request;
}

std::vector<glm::vec3> SlashBot::Targets(InteractionArea& area) const
{
    std::vector<glm::vec3> positions;
    for (IInteractionItem* item : area.ActiveInteractionItems())
    {
        const Enemy* enemy = dynamic_cast<Enemy*>(item);
        if (!IsLiving(enemy))
            continue;
        glm::vec3 at = enemy->GetTransform().Position();
        // A gun is cut from behind its body, away from its muzzle.
        if (const GunEnemy* gun = enemy->GetSceneObject().GetComponent<GunEnemy>())
        {
            glm::vec3 shot = gun->GetTransform().Forward();
            shot.y = 0.0f;
            if (glm::length(shot) > 1e-3f)
                at -= glm::normalize(shot) * GUN_TARGET_SETBACK;
        }
        positions.push_back(at);
    }
    return positions;
}

std::vector<glm::vec3> SlashBot::Obstacles() const
{
    std::vector<glm::vec3> positions;
    for (const IObstacle* obstacle : m_World.FindObjectsAssignableTo<IObstacle>())
        positions.push_back(obstacle->GetTransform().Position());
    return positions;
}

bool SlashBot::GunAimsAtPlayer(InteractionArea& area) const
{
    for (IInteractionItem* item : area.ActiveInteractionItems())
    {
        const Enemy* enemy = dynamic_cast<Enemy*>(item);
        if (IsLiving(enemy) && AimsAtPlayer(*enemy))
            return true;
    }
    return false;
}

std::optional<glm::vec2> SlashBot::TouchPoint(Player& player) const
{
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(m_World);
    const glm::vec3 feet = player.GetTransform().Position();
    for (float height : TOUCH_HEIGHTS)
    {
        const std::optional<glm::vec2> at = OnScreen(feet + glm::vec3(0.0f, height, 0.0f));
        if (!at)
            continue;
        const engine::Ray ray = m_Camera->ScreenPointToRay(at->x, at->y);
        engine::RaycastHit hit;
        if (!physics.Raycast(ray, Player::SELECTION_RAY_DISTANCE, player.m_PlayerLayer, hit,
                             engine::QueryTriggers::Collide) ||
            !hit.collider || hit.collider->GetSceneObject().GetComponentInParent<Player>() != &player)
            continue;
        // The touch is the stroke's first point: it must not land on a wall.
        engine::RaycastHit board;
        if (physics.Raycast(ray, DrawingManager::MAX_RAY_DISTANCE, m_Drawing->m_BoardLayer, board) &&
            board.collider && board.collider->GetSceneObject().Layer() != DRAW_BLOCKER_LAYER)
            return at;
    }
    return std::nullopt;
}

bool SlashBot::DrawsAt(const glm::vec3& point) const
{
    Place& place = PlaceAt(point);
    if (!place.drawsKnown)
    {
        place.drawsKnown = true;
        place.draws = RayDrawsAt(point);
    }
    return place.draws;
}

bool SlashBot::RayDrawsAt(const glm::vec3& point) const
{
    const std::optional<glm::vec2> at = OnScreen(point);
    if (!at)
        return false;
    const engine::Ray ray = m_Camera->ScreenPointToRay(at->x, at->y);
    engine::RaycastHit hit;
    return engine::PhysicsWorld::Of(m_World).Raycast(ray, DrawingManager::MAX_RAY_DISTANCE,
                                                     m_Drawing->m_BoardLayer, hit) &&
           hit.collider && hit.collider->GetSceneObject().Layer() != DRAW_BLOCKER_LAYER &&
           glm::distance(hit.point, point) < DRAW_TOLERANCE;
}

bool SlashBot::ClearOfObstacles(const glm::vec3& point) const
{
    Place& place = PlaceAt(point);
    if (!place.obstaclesKnown)
    {
        place.obstaclesKnown = true;
        place.clearOfObstacles = true;
        engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(m_World);
        for (float height : BODY_HEIGHTS)
            if (physics.CheckSphere(point + glm::vec3(0.0f, height, 0.0f), OBSTACLE_CLEARANCE,
                                    engine::LayerBit(Player::OBSTACLE_LAYER), engine::QueryTriggers::Collide))
                place.clearOfObstacles = false;
    }
    return place.clearOfObstacles;
}

SlashBot::Place& SlashBot::PlaceAt(const glm::vec3& point) const
{
    // Cells of the ground a stroke passes over, with the height in coarser steps (pieces stand
    // at different heights).
    auto cell = [](float v, float size)
    { return static_cast<std::int64_t>(std::floor(v / size)) & 0x1FFFFF; };
    const std::int64_t key = cell(point.x, PLACE_CELL) | (cell(point.z, PLACE_CELL) << 21) |
                             (cell(point.y, PLACE_CELL * 4.0f) << 42);
    return m_Places[key];
}

bool SlashBot::ClearOfDangers(const glm::vec3& point, float along) const
{
    // When the dash gets here, at the soonest and at the latest.
    const float soonest = along / DASH_SPEED;
    const float latest = soonest * LATE_SHARE + LATE_SECONDS;
    for (const Danger& danger : m_Dangers)
    {
        // Where a bullet can be meanwhile: a flying one between its places then, a coming one
        // anywhere from the muzzle up to where it could have flown.
        const float near = danger.fromMuzzle ? 0.0f : std::min(danger.speed * soonest, danger.reach);
        const float far = std::min(danger.speed * latest, danger.reach);
        const glm::vec3 a = danger.from + danger.direction * near;
        const glm::vec3 b = danger.from + danger.direction * far;
        for (float height : BODY_HEIGHTS)
            if (DistanceToSegment(point + glm::vec3(0.0f, height, 0.0f), a, b) < BULLET_CLEARANCE)
                return false;
    }
    return true;
}

std::optional<glm::vec2> SlashBot::OnScreen(const glm::vec3& point) const
{
    const glm::vec3 screen = m_Camera->WorldToScreenPoint(point);
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
        screen.x >= static_cast<float>(engine::Screen::Width()) ||
        screen.y >= static_cast<float>(engine::Screen::Height()))
        return std::nullopt;
    return glm::vec2(screen.x, screen.y);
}

} // namespace game
