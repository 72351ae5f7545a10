#pragma once
// A hyper-casual level: authored pieces in level order. In spline mode the pieces are chained end
// to start and their control points are joined into one level spline, on the "Level" object, that
// is handed to the spline player; otherwise each piece is placed by its own pose.
#include "flow/GameConfig.h"
#include "flow/ILevelConfig.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine
{
class NavMeshData;
class SceneObject;
class Spline;
} // namespace engine

namespace Tarvix::Tech
{

class HCLevelObject;

class HCLevelConfig : public ILevelConfig
{
public:
    struct Configuration
    {
        ObjectTemplate LevelObject; // builds a piece whose root object carries an HCLevelObject
        glm::vec3 Position{0.0f};   // Position, Rotation and Scale are used in default mode only
        glm::vec3 Rotation{0.0f};   // Euler angles, degrees
        glm::vec3 Scale{1.0f};
    };

    static constexpr const char* LEVEL_OBJECT_NAME = "Level";
    static constexpr int LEVEL_SPLINE_SAMPLE_RATE = 10;

    std::vector<Configuration> LevelObjectConfigurations;
    std::shared_ptr<engine::NavMeshData> NavMeshData;

    // Replaces any "Level" object with a freshly built one and returns it. Runs in one spawn batch:
    // the placed objects wake once the whole level stands.
    engine::SceneObject* BuildLevel(IGameController& gameController) override;

protected:
    virtual engine::SceneObject* _BuildLevel(Tarvix::Tech::GameConfig& gameConfig);
    void _BuildSplineBasedLevel(Tarvix::Tech::GameConfig& gameConfig, engine::SceneObject* levelParent);
    void _BuildDefaultLevel(Tarvix::Tech::GameConfig& gameConfig, engine::SceneObject* levelParent);

private:
    // The piece built from configuration `index`, or null (logged) when its template made none.
    HCLevelObject* InstantiatePiece(std::size_t index, engine::SceneObject* levelParent);
    // Hands the joined spline to the scene's spline player, when there is one.
    static void HandSplineToPlayer(engine::Spline* spline);
};

} // namespace Tarvix::Tech
