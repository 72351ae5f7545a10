/*
 * Each finished stroke reported by the board is turned into a mesh and a collider on the spline's
 * own object. The spline's samples feed both: their positions become one local path, their sizes
 * the thickness. OnTubeBuilt is raised only after both are in place.
 */
#include "drawing/DrawingBaseSplineToTubeGenerator.h"

#include "drawing/DrawingBoard.h"
#include "drawing/TubeCollider.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"

#include <vector>

namespace Tarvix::Tech
{

void DrawingBaseSplineToTubeGenerator::OnEnable()
{
    if (DrawingBoard* board = m_DrawingBoard.Get())
    {
        m_Token = board->OnDrawingComplete.Add([this](const DrawingResult& r) { OnDrawingComplete(r); });
        // The board is remembered apart from m_DrawingBoard, which can be reassigned while this is
        // enabled; the token belongs to the list that issued it, so OnDisable must go back to that
        // board.
        m_ListeningTo = m_DrawingBoard;
    }
}

void DrawingBaseSplineToTubeGenerator::OnDisable()
{
    if (DrawingBoard* board = m_ListeningTo.Get())
        board->OnDrawingComplete.Remove(m_Token);
    m_ListeningTo = nullptr;
    m_Token = 0;
}

void DrawingBaseSplineToTubeGenerator::OnDrawingComplete(const DrawingResult& result)
{
    engine::Spline* spline = result.BaseSpline.Get();
    if (!spline)
        return;
    if (BuildTube(*spline, m_TubeMaterial, m_TubeSettings))
        OnTubeBuilt.Invoke(spline->GetSceneObject());
}

engine::MeshRenderer* DrawingBaseSplineToTubeGenerator::BuildTube(engine::Spline& spline,
                                                                  const engine::MaterialRef& material,
                                                                  const engine::TubeSettings& settings)
{
    engine::SceneObject& object = spline.GetSceneObject();
    const std::vector<engine::SplineSample>& samples = spline.Samples();
    // A MeshRenderer marks an object whose tube is built. A report repeating an earlier spline
    // stops here, so OnTubeBuilt is not raised for it twice.
    if (samples.empty() || object.GetComponent<engine::MeshRenderer>())
        return nullptr;
    // The mesh and the capsules are drawn and placed at the object's transform: local points.
    const engine::Transform& transform = object.GetTransform();
    std::vector<glm::vec3> path;
    engine::TubeSettings tube = settings;
    // Sizes that came with the settings give way to one per sample, in the same order as the path
    // points.
    tube.sizes.clear();
    path.reserve(samples.size());
    tube.sizes.reserve(samples.size());
    float sizeSum = 0.0f;
    for (const engine::SplineSample& s : samples)
    {
        path.push_back(transform.InverseTransformPoint(s.position));
        tube.sizes.push_back(s.size);
        sizeSum += s.size;
    }
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::ShareMesh(engine::MakeTube(path, tube));
    // A settings radius of 0.5 with sizes 1, 1 and 2 gives 0.5 * 4 / 3, about 0.67. The empty
    // check above keeps the divisor from being zero.
    renderer->sharedMaterial = material;
    // Strokes have one size throughout; the capsules take the mean where they differ.
    const float radius = settings.radius * sizeSum / static_cast<float>(samples.size());
    BuildTubeCollider(object, path, radius, radius * COLLIDER_TOLERANCE);
    return renderer;
}

} // namespace Tarvix::Tech
