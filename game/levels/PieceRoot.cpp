/*
 * Builds the scene object for a level piece: a named child carrying a B-spline through which the
 * piece's path is defined, and a level object that refers to that spline.
 */
#include "game/levels/PieceRoot.h"

#include "engine/core/SceneObject.h"
#include "engine/spline/Spline.h"
#include "flow/HCLevelConfig.h"
#include "flow/HCLevelObject.h"
#include "game/templates/Visuals.h"

namespace game
{

Tarvix::Tech::HCLevelObject& MakePieceRoot(engine::SceneObject* parent, const std::string& name,
                                           const std::vector<glm::vec3>& splinePoints)
{
    engine::SceneObject* root = MakeChild(parent, "Piece_" + name);
    auto* spline = root->AddComponent<engine::Spline>();
    spline->type = engine::Spline::Type::BSpline;
    spline->sampleRate = Tarvix::Tech::HCLevelConfig::LEVEL_SPLINE_SAMPLE_RATE;
    spline->uniformSampling = true;
    std::vector<engine::SplinePoint> points;
    for (const glm::vec3& position : splinePoints)
    {
        engine::SplinePoint point;
        point.position = position;
        points.push_back(point);
    }
    // Local space ties the path to the root, so it follows when the level moves the piece.
    spline->SetPoints(points, engine::SplineSpace::Local);
    spline->Rebuild(); // what the piece places along its path is placed before the level moves it
    auto* levelObject = root->AddComponent<Tarvix::Tech::HCLevelObject>();
    // A weak reference, because the spline is a component of the root and not the level object's
    // to keep alive.
    levelObject->m_Spline = engine::WeakOf(spline);
    return *levelObject;
}

} // namespace game
