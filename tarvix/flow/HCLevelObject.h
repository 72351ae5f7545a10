#pragma once
// A piece of a hyper-casual level: its own path (m_Spline), and the objects it places from the
// catalogue when the level is built, relative to itself or along its path. Enemies placed by a
// piece are registered with the piece's combat area.
#include "flow/ILevelObject.h"
#include "slash/GunEnemy.h"

#include "engine/core/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace engine
{
class SceneObject;
class Spline;
} // namespace engine

namespace Tarvix::Tech
{

class GameConfig;
class InteractionArea;

class HCLevelObject : public ILevelObject
{
public:
    struct ObjectConfiguration
    {
        std::string ObjectKey;
        glm::vec3 PositionOffset{0.0f};
        glm::quat RotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
        GunEnemy::ShootDirection ShootDirection = GunEnemy::ShootDirection::Forward;
        bool ShouldAttackPlayer = false;
    };

    struct OnPathObjects
    {
        std::string ObjectKey;
        double PositionOnSpline = 0.0; // fraction 0..1 of the piece's spline length
        glm::vec3 PositionOffset{0.0f};
        glm::quat RotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Editor-set.
    std::vector<ObjectConfiguration> m_ObjectsToInstantiate;
    engine::Weak<Tarvix::Tech::InteractionArea> InteractionArea;
    engine::Weak<engine::Spline> m_Spline;
    std::vector<OnPathObjects> m_OnPathObjects;

    engine::Spline* Spline() const;

    // Places the objects; along the path as well when the piece's own configuration (or, without
    // one, `gameConfig`) builds along splines. A key missing from the catalogue is logged with the
    // piece's name and skipped.
    void Build(Tarvix::Tech::GameConfig& gameConfig) override;
    void HandleDefaultBuild(Tarvix::Tech::GameConfig& gameConfig);
    void HandleSplineBuild(Tarvix::Tech::GameConfig& gameConfig);

    // Whether an object placed under `objectKey` carries the enemy action handler that key needs
    // ("Enemy_1"/"Enemy_Default": a DefaultEnemy; "Enemy_Gun": a GunEnemy). Other keys need none.
    static bool ExpectsActionHandler(const std::string& objectKey);
    static bool HasExpectedActionHandler(const std::string& objectKey, const engine::SceneObject& object);

private:
    // The template's copy under this piece, or null (logged) when the key is not catalogued.
    engine::SceneObject* Instantiate(Tarvix::Tech::GameConfig& gameConfig, const std::string& objectKey);
    void ApplyEnemySettings(const ObjectConfiguration& config, engine::SceneObject& object);
};

} // namespace Tarvix::Tech
