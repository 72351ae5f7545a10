#pragma once
// Records the path the finger draws over the board, for the slash-action player: while enabled,
// each frame it casts a ray from the main camera through the pointer onto `m_BoardLayer` and
// appends the hit point, until the path is `m_MaxLength` long or touches a draw-blocker (engine
// layer 19). Points closer than `m_LineResolution` (plain distance) to the last one are skipped,
// except for the first two. A manager of the per-scene host.
//
// Only a held finger draws: a pointer merely hovering (the desktop mouse) records nothing.
#include "Modules/SDK-Module/IManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class LineRenderer;
}

namespace Tarvix::Tech
{

class DrawingManager : public engine::Component, public IManager
{
public:
    struct Result
    {
        std::vector<glm::vec3> Positions;
        int DrawnObjectLayerIndex = 0;
    };

    static constexpr int DRAW_BLOCKER_LAYER = 19;
    static constexpr float MAX_RAY_DISTANCE = 200.0f;

    // Editor-set.
    engine::Weak<engine::LineRenderer> m_DrawLine;
    engine::LayerMask m_BoardLayer = 0;
    float m_LineResolution = 0.02f;
    float m_MaxLength = 100.0f;

    void OnAwake() override {}
    void Update() override;

    // Either value resets the recording (clears the line) before storing the flag.
    void SetEnableDrawing(bool value);
    bool EnableDrawing() const { return m_IsDrawingEnabled; }
    // Stops recording; the line keeps its points until the next SetEnableDrawing.
    Result EndDrawing();

    const std::vector<glm::vec3>& Points() const { return m_Points; }
    float TotalLineDistance() const { return m_TotalLineDistance; }
    bool HitDrawBlocker() const { return m_HitDrawBlocker; }

private:
    void Draw();

    bool m_IsDrawingEnabled = false;
    std::vector<glm::vec3> m_Points; // the recorded path; the line shows the same points
    glm::vec3 m_LastPoint{0.0f};
    float m_TotalLineDistance = 0.0f;
    bool m_HitDrawBlocker = false;
    int m_LastDrawnObjectLayerIndex = 0;
};

} // namespace Tarvix::Tech
