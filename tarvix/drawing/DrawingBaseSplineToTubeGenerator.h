#pragma once
// Listens to a DrawingBoard and turns each new stroke spline into a solid tube with round caps on
// the spline's own object: a mesh renderer with `m_TubeMaterial` drawing the tube around the
// spline's samples, and a "TubeCollider" child of capsules along the same centre line. The
// radius is the tube settings' radius times each spline point's size.
//
// A report without a spline builds nothing (the first stroke was too short for one), and neither
// does one that carries an earlier stroke's spline: that spline has its tube already.
// Subscribes to the board while enabled.
#include "drawing/DrawingResult.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/render/Material.h"
#include "engine/render/TubeMesh.h"

namespace engine
{
class MeshRenderer;
class Spline;
} // namespace engine

namespace Tarvix::Tech
{

class DrawingBoard;

class DrawingBaseSplineToTubeGenerator : public engine::Component
{
public:
    // The collider may leave the drawn centre line by this fraction of the radius.
    static constexpr float COLLIDER_TOLERANCE = 0.05f;

    // Editor-set.
    engine::Weak<DrawingBoard> m_DrawingBoard;
    engine::MaterialRef m_TubeMaterial;
    engine::TubeSettings m_TubeSettings; // the mesh library's defaults

    // Raised with the spline's object once its tube stands (mesh and collider).
    engine::ListenerList<engine::SceneObject&> OnTubeBuilt;

    void OnEnable() override;
    void OnDisable() override;

    // Builds the tube on the spline's object. Null when the spline has no samples or already has a
    // tube.
    static engine::MeshRenderer* BuildTube(engine::Spline& spline, const engine::MaterialRef& material,
                                           const engine::TubeSettings& settings);

private:
    void OnDrawingComplete(const DrawingResult& result);

    engine::Weak<DrawingBoard> m_ListeningTo;
    int m_Token = 0;
};

} // namespace Tarvix::Tech
