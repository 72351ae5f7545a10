#pragma once
// The zoning bar as authored markers: each time it is shown it numbers its markers for the band
// of the game controller's current level (done, current, ahead), then grows its fill line up to
// the current marker and highlights it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine
{
class Image;
}

namespace Tarvix::Tech
{
class IZoningCustomHandler;
class IZoningElement;

class ZoningHandler : public engine::Component
{
public:
    std::vector<engine::Weak<IZoningElement>> m_ZoningElements; // left to right, one per band level
    int m_ZoningBand = 5;
    engine::Weak<engine::Image> m_ProgressionImage; // the fill line
    engine::Weak<IZoningCustomHandler> m_ZoningCustomHandler;
    float m_ProgressBarSpeed = 0.3f; // fill per second

    const std::vector<engine::Weak<IZoningElement>>& ZoningElements() const { return m_ZoningElements; }
    int CurrentLevelNumber() const { return m_CurrentLevelNumber; }
    bool FillDone() const { return m_FillDone; }

    void OnEnable() override;
    void Update() override;

    // Numbers the markers for `level` and starts the fill (what showing the bar does).
    void ShowLevel(int level);

private:
    int m_CurrentLevelNumber = 1;
    float m_FillAmountTarget = 0.0f;
    bool m_FillDone = true;
    engine::Weak<IZoningElement> m_NextZoningElement;
};

} // namespace Tarvix::Tech
