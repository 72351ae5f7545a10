#pragma once
// The slash-action player made of a scripted finger. In each combat area, once the character waits
// for a touch, it touches the character, draws one stroke through the living enemies (nearest
// first, around obstacles, walls and flying bullets, one point per frame) and lets go; it goes on
// until the area is clear. Everything it knows it reads off the scene the way a person sees it:
// where things stand on the screen, and whether the character waits for a touch.
//
// Bullets are judged in time: the dash runs a known number of points a second, and a bullet flies
// at its own speed along its line; a gun's next bullet may come at any moment. Where no enemy can
// be reached past the flying bullets, it dodges out of their way and tries again.
//
// A losing bot stands still in an area with a gun aimed at the character, or with a bullet flying
// at it, until a bullet gets it; elsewhere it draws into an obstacle; where there is none, it
// fights on to the next area.
#include "game/sim/DashPlanner.h"
#include "game/sim/SimOptions.h"

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine
{
class Camera;
class ScriptedFingers;
class World;
} // namespace engine

namespace Tarvix::Tech
{
class DrawingManager;
class GunEnemy;
class InteractionArea;
class Player;
} // namespace Tarvix::Tech

namespace game
{

class SlashBot
{
public:
    // Points of a stroke, in world units along the ground: a dash spends 0.0067 s on each, so
    // close points keep it from skipping over an enemy between two physics steps.
    static constexpr float STROKE_SPACING = 0.2f;
    // Kept off obstacles and flying bullets, from the character's path.
    static constexpr float OBSTACLE_CLEARANCE = 0.8f;
    static constexpr float BULLET_CLEARANCE = 1.2f;
    // A gun is cut this far behind its body, clear of its muzzle.
    static constexpr float GUN_TARGET_SETBACK = 0.5f;
    // A stroke that cuts the area's last enemy goes on to end at the area's exit, so the
    // character leaves from there; one that cannot, or leaves enemies standing, runs on this far
    // past its last enemy, toward the exit, so the character ends its dash facing the way on.
    static constexpr float RUN_OUT = 2.0f;
    // Frames to wait for a way to open (a bullet to pass) before drawing the plain nearest way.
    static constexpr int PATIENCE_FRAMES = 90;
    // Places tried for a dodge, around the character.
    static constexpr float DODGE_RADII[] = {3.0f, 5.0f};
    static constexpr int DODGE_DIRECTIONS = 16;

    SlashBot(engine::World& world, engine::ScriptedFingers& fingers, BotGoal goal);

    // Looks at the scene after a frame and schedules at most one finger step for the next one.
    void Act();
    void SetGoal(BotGoal goal) { m_Goal = goal; }
    // Strokes drawn so far.
    int Strokes() const { return m_Strokes; }

private:
    enum class Phase
    {
        Watching, // for the character to wait for a touch
        Touching, // the finger is down on the character
        Drawing,  // the stroke's points go out one per frame
    };

    // The stroke for this moment, or nothing when this bot does not draw now.
    std::optional<DashPlan> PlanStroke(Tarvix::Tech::Player& player, Tarvix::Tech::InteractionArea& area,
                                       bool patient);
    // With no enemy in reach past the bullets, a short stroke out of their way.
    std::optional<DashPlan> PlanDodge(Tarvix::Tech::Player& player, const std::vector<glm::vec3>& enemies);
    DashRequest BaseRequest(Tarvix::Tech::Player& player) const;
    // The test of a straight stroke: drawable, off the obstacles and, when asked, off the bullets.
    std::function<bool(const glm::vec3&, const glm::vec3&, float)> ClearTest(bool withBullets) const;
    // Where the stroke goes to cut each living enemy of the area.
    std::vector<glm::vec3> Targets(Tarvix::Tech::InteractionArea& area) const;
    std::vector<glm::vec3> Obstacles() const;
    // Flying bullets and the space in front of every living gun's muzzle.
    void FindDangers(Tarvix::Tech::Player& player);
    glm::vec3 ShotDirection(const Tarvix::Tech::GunEnemy& gun, const glm::vec3& aim) const;
    bool GunAimsAtPlayer(Tarvix::Tech::InteractionArea& area) const;
    // Where a finger touches the character so that both its selection ray and the drawing ray take it.
    std::optional<glm::vec2> TouchPoint(Tarvix::Tech::Player& player) const;
    // Whether the drawing ray through `point`'s place on the screen lands on the board near it.
    bool DrawsAt(const glm::vec3& point) const;
    bool RayDrawsAt(const glm::vec3& point) const;
    bool ClearOfObstacles(const glm::vec3& point) const;
    // Whether no bullet, flying or still to come, is near `point` when the dash gets there
    // (`along` into the stroke).
    bool ClearOfDangers(const glm::vec3& point, float along) const;
    std::optional<glm::vec2> OnScreen(const glm::vec3& point) const;

    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    BotGoal m_Goal;
    Phase m_Phase = Phase::Watching;
    engine::Weak<Tarvix::Tech::Player> m_Player; // the character the current stroke is for
    int m_Finger = -1;
    std::vector<glm::vec3> m_Stroke;
    std::size_t m_Next = 0;
    int m_WaitedFrames = 0;
    int m_Strokes = 0;
    // For the current Act: the main camera (kept, and looked for again once gone) and the recorder.
    engine::Camera* m_Camera = nullptr;
    engine::Weak<engine::Camera> m_CameraSeen;
    Tarvix::Tech::DrawingManager* m_Drawing = nullptr;
    // A bullet's line: from where it is (or the muzzle it will leave) along its flight.
    struct Danger
    {
        glm::vec3 from;
        glm::vec3 direction; // unit
        float speed;         // world units per second
        float reach;         // how far it flies
        bool fromMuzzle;     // not fired yet: it may leave at any moment
    };
    std::vector<Danger> m_Dangers;
    // What the ground checks found, by cell, while one stroke is planned.
    struct Place
    {
        bool drawsKnown = false, draws = false;
        bool obstaclesKnown = false, clearOfObstacles = false;
    };
    Place& PlaceAt(const glm::vec3& point) const;
    mutable std::unordered_map<std::int64_t, Place> m_Places;
    int m_FlyingBullets = 0;
    int m_IncomingBullets = 0; // of those, the ones that fly at the character
};

} // namespace game
