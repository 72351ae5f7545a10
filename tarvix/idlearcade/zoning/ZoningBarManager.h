#pragma once
// The zoning bar built by the host at start-up: one marker per level of the current band from a
// template, the done/current/ahead looks, and the band's two end icons (cycling through the
// authored icons band by band). Without an override the level is the game controller's.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "idlearcade/zoning/ZoningBarAsset.h"

#include <functional>
#include <vector>

namespace engine
{
class Image;
class Text;
class Transform;
} // namespace engine

namespace Tarvix::Tech
{
class IZoningElement;

class ZoningBarManager : public engine::Component, public ITarvixManager
{
public:
    // Builds one marker under `parent`.
    using ElementTemplate = std::function<IZoningElement*(engine::Transform& parent)>;

    ElementTemplate ZoningElementTemplate;
    engine::Weak<engine::SceneObject> m_ZoningElementParent;
    int m_ZoningBandCount = 5;
    std::vector<ZoningIcon> m_IconSprites;
    engine::Weak<engine::Image> m_FromZoningIconUI;
    engine::Weak<engine::Image> m_ToZoningIconUI;
    std::vector<engine::Weak<IZoningElement>> m_ZoningElements;
    int m_OverrideCurrentLevelNumber = -1;
    int m_CurrentLevelNumber = 0;

    void Init() override;
    void BuildZoningBand();
    // The end icons for `level`'s band; also when the bar moves on to another band.
    void SetZoningSprites(int level);
    void SetZoningSprites() { SetZoningSprites(m_CurrentLevelNumber); }
};

} // namespace Tarvix::Tech
