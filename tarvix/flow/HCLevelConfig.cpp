/*
 * Turns a list of authored pieces into one "Level" object, replacing the one before. BuildLevel
 * fetches the controller's GameConfig, and _BuildLevel opens the spawn batch and chooses the mode.
 * Both modes get their pieces from InstantiatePiece and skip the null ones, so one bad entry does
 * not stop the rest. Default mode poses a piece and then builds it; spline mode builds it first,
 * moves it to the end of the previous one and collects its points for the joined spline.
 */
#include "flow/HCLevelConfig.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "flow/HCLevelObject.h"
#include "flow/IGameController.h"
#include "slash/Player.h"

#include <glm/gtc/quaternion.hpp>

#include <exception>
#include <optional>
#include <string>

namespace Tarvix::Tech
{
namespace
{
const char* const TAG = "HCLevelConfig";

// Looks along `forward` with world up, so a piece authored along +Z keeps going the way the
// previous one ended; a vertical end direction falls back to the sample's own frame.
glm::quat PieceRotationFor(const engine::SplineSample& end)
{
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // With unit vectors the cross product's length is the sine of the angle between them, so the
    // test below does not depend on the sample's scale.
    const glm::vec3 forward = glm::normalize(end.forward);
    // Parallel to up, forward leaves the sideways axis undefined. The limit 1e-4 is about 0.006
    // degrees from vertical.
    if (glm::length(glm::cross(forward, up)) < 1e-4f)
        return end.Rotation();
    // The left-handed form maps local +Z onto forward; the right-handed one would map -Z and turn
    // the piece around.
    return glm::quatLookAtLH(forward, up);
}
} // namespace

engine::SceneObject* HCLevelConfig::BuildLevel(IGameController& gameController)
{
    Tarvix::Tech::GameConfig* gameConfig = gameController.GameConfig();
    if (!gameConfig)
    {
        engine::Log::Error(TAG, "level \"" + m_Name +
                                    "\": the game controller has no GameConfig; nothing is built");
        return nullptr;
    }
    return _BuildLevel(*gameConfig);
}

engine::SceneObject* HCLevelConfig::_BuildLevel(Tarvix::Tech::GameConfig& gameConfig)
{
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    // The old level goes before the new one is created, so the two never share the name.
    if (engine::SceneObject* previous = world->FindObjectByName(LEVEL_OBJECT_NAME))
        world->DestroyImmediate(previous);
    // Placed objects wake once the whole level stands, with every field set.
    engine::World::SpawnBatch batch(*world);
    engine::SceneObject* levelParent = world->CreateObject(LEVEL_OBJECT_NAME);
    if (gameConfig.NeedSplinesInLevelGeneration)
        _BuildSplineBasedLevel(gameConfig, levelParent);
    else
        _BuildDefaultLevel(gameConfig, levelParent);
    return levelParent;
}

void HCLevelConfig::_BuildDefaultLevel(Tarvix::Tech::GameConfig& gameConfig, engine::SceneObject* levelParent)
{
    for (std::size_t i = 0; i < LevelObjectConfigurations.size(); ++i)
    {
        HCLevelObject* piece = InstantiatePiece(i, levelParent);
        if (!piece)
            continue;
        const Configuration& config = LevelObjectConfigurations[i];
        engine::Transform& transform = piece->GetTransform();
        transform.SetPosition(config.Position);
        transform.SetEulerAngles(config.Rotation);
        transform.SetLocalScale(config.Scale);
        // Build places the contents by local offsets under the piece, so they take on the pose set
        // above.
        piece->Build(gameConfig);
    }
}

void HCLevelConfig::_BuildSplineBasedLevel(Tarvix::Tech::GameConfig& gameConfig,
                                           engine::SceneObject* levelParent)
{
    std::vector<glm::vec3> positions;
    // Stays empty until a piece with at least one spline point is joined, so the first piece keeps
    // the pose its template gave it.
    std::optional<engine::SplineSample> previousEnd;
    for (std::size_t i = 0; i < LevelObjectConfigurations.size(); ++i)
    {
        HCLevelObject* piece = InstantiatePiece(i, levelParent);
        if (!piece)
            continue;
        // Must come before the move: HandleSplineBuild uses world samples as local positions,
        // which holds only while the piece stands where its template made it.
        piece->Build(gameConfig);
        if (previousEnd)
            piece->GetTransform().SetPositionAndRotation(previousEnd->position,
                                                         PieceRotationFor(*previousEnd));
        engine::Spline* spline = piece->Spline();
        if (!spline)
        {
            engine::Log::Error(TAG, "level \"" + m_Name + "\": LevelObjectConfigurations[" +
                                        std::to_string(i) + "]: the piece \"" +
                                        piece->GetSceneObject().Name() +
                                        "\" has no m_Spline; it is left out of the level spline");
            // The piece stays in the level, but previousEnd is unchanged, so the next piece
            // attaches to the last one that had an end.
            continue;
        }
        // The piece may just have moved, so its spline is rebuilt before points are read in world
        // space.
        spline->Rebuild();
        const int count = spline->PointCount();
        for (int p = 0; p < count; ++p)
            positions.push_back(spline->GetPoint(p, engine::SplineSpace::World).position);
        // Points count from 0: a piece with 4 points ends at point 3. With none there is no end to
        // sample, and the earlier end stays in use.
        if (count > 0)
            previousEnd = spline->EvaluateAtPoint(count - 1);
    }

    engine::Spline* levelSpline = levelParent->AddComponent<engine::Spline>();
    levelSpline->type = engine::Spline::Type::BSpline;
    levelSpline->sampleRate = LEVEL_SPLINE_SAMPLE_RATE;
    levelSpline->uniformSampling = true;
    levelSpline->Rebuild();
    std::vector<engine::SplinePoint> points;
    points.reserve(positions.size());
    // Only positions carry over from the pieces. Pieces with 4 and 3 points give 7 level points,
    // each with an upward normal and size 1.
    for (const glm::vec3& position : positions)
    {
        engine::SplinePoint point;
        point.position = position;
        point.normal = glm::vec3(0.0f, 1.0f, 0.0f);
        point.size = 1.0f;
        points.push_back(point);
    }
    levelSpline->SetPoints(points, engine::SplineSpace::World);
    levelSpline->Rebuild();
    HandSplineToPlayer(levelSpline);
}

HCLevelObject* HCLevelConfig::InstantiatePiece(std::size_t index, engine::SceneObject* levelParent)
{
    const std::string where =
        "level \"" + m_Name + "\": LevelObjectConfigurations[" + std::to_string(index) + "]";
    const Configuration& config = LevelObjectConfigurations[index];
    if (!config.LevelObject)
    {
        engine::Log::Error(TAG, where + ".LevelObject is empty; the piece is skipped");
        return nullptr;
    }
    engine::SceneObject* root = config.LevelObject(levelParent);
    if (!root)
    {
        engine::Log::Error(TAG, where + ".LevelObject made no object; the piece is skipped");
        return nullptr;
    }
    HCLevelObject* piece = root->GetComponent<HCLevelObject>();
    if (!piece)
        engine::Log::Error(TAG, where + ".LevelObject made \"" + root->Name() +
                                    "\", which carries no HCLevelObject; the piece is skipped");
    return piece;
}

void HCLevelConfig::HandSplineToPlayer(engine::Spline* spline)
{
    BaseGameManager* host = SingletonMB<BaseGameManager>::Instance();
    if (!host)
        return; // a level built without a scene host (tools, tests)
    if (Player* player = host->GetManager<Player>())
        player->SetSpline(spline);
}

} // namespace Tarvix::Tech
