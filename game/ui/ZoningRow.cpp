/*
 * Assembles the level band under the start panel and joins the objects that run it. AddZoningRow
 * loads the bar's settings, lays out track, fill line and end icons, then puts a ZoningHandler on
 * the row and a ZoningBarManager on a node under the host. The two share the markers: the manager
 * has the row as their parent and a template that makes one marker per call, and the template also
 * lists that marker with the handler. ZoningBandEnds passes the level number it is given back to
 * the manager.
 */
#include "game/ui/ZoningRow.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/ui/UIBuilder.h"
#include "game/validate/Validate.h"
#include "idlearcade/zoning/IZoningCustomHandler.h"
#include "idlearcade/zoning/ZoningBarManager.h"
#include "idlearcade/zoning/ZoningElement.h"
#include "idlearcade/zoning/ZoningHandler.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech;

constexpr float ROW_Y = 292.0f; // between the title and the hint
constexpr float MARKER = 40.0f;
constexpr float SPACING = 56.0f;
constexpr float ICON = 46.0f;
constexpr glm::vec4 AHEAD{0.20f, 0.22f, 0.30f, 0.95f};
constexpr glm::vec4 DONE{0.20f, 0.70f, 0.35f, 1.0f};
constexpr glm::vec4 RING{1.0f, 0.84f, 0.20f, 1.0f};

// Keeps the band's end icons on the band being shown.
class ZoningBandEnds : public IZoningCustomHandler
{
public:
    engine::Weak<ZoningBarManager> m_Bar;
    void Init(int currentLevelNumber, IZoningElement*) override
    {
        if (ZoningBarManager* bar = m_Bar.Get())
            bar->SetZoningSprites(currentLevelNumber);
    }
};

// Makes one marker as a stack of ring, inactive disc, active disc and number. The order of
// creation matters, as later children lie over earlier ones.
IZoningElement* MakeMarker(engine::World& world, engine::Transform& parent, int index, int count)
{
    // Centres the markers on the row: with 5 of them, index 0 is at (0 - 2) * 56 = -112, index 2
    // at 0 and index 4 at 112.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * SPACING;
    engine::SceneObject* object = world.CreateObject("Zone" + std::to_string(index + 1), &parent.Owner());
    object->AddComponent<engine::UIRect>()->Place({0.5f, 0.5f}, {x, 0}, {MARKER, MARKER});
    auto* marker = object->AddComponent<ZoningElement>();
    // Behind the others, a little larger: a ring around the current level.
    marker->m_Highlight =
        ui::MakePanel(world, object, "Highlight", {{0.5f, 0.5f}, {0, 0}, {MARKER + 10, MARKER + 10}}, RING)
            ->GetSceneObject()
            .Handle();
    marker->m_Inactive =
        ui::MakePanel(world, object, "Inactive", {{0.5f, 0.5f}, {0, 0}, {MARKER, MARKER}}, AHEAD)
            ->GetSceneObject()
            .Handle();
    marker->m_Active = ui::MakePanel(world, object, "Active", {{0.5f, 0.5f}, {0, 0}, {MARKER, MARKER}}, DONE)
                           ->GetSceneObject()
                           .Handle();
    marker->m_LevelNumber = engine::WeakOf(
        ui::MakeLabel(world, object, "Number", "", {{0.5f, 0.5f}, {0, 0}, {MARKER, MARKER}}, 22));
    // Markers only show progress, so none of their images should catch a tap.
    for (auto* image : object->GetComponentsInChildren<engine::Image>(true))
        image->raycastTarget = false;
    return marker;
}

engine::Image* MakeEndIcon(engine::World& world, engine::SceneObject* row, const char* name, float x)
{
    engine::Image* icon = ui::MakePanel(world, row, name, {{0.5f, 0.5f}, {x, 0}, {ICON + 14, ICON}}, AHEAD);
    icon->raycastTarget = false;
    ui::MakeLabel(world, &icon->GetSceneObject(), "Label", "", {{0.5f, 0.5f}, {0, 0}, {ICON + 14, ICON}}, 18,
                  ui::Colors::BUTTON_TEXT);
    return icon;
}
} // namespace

void AddZoningRow(engine::World& world, TarvixSDK& host, engine::SceneObject& startPanel)
{
    const ZoningBarLoad load = LoadZoningBar(ShippedAssetDir() / "zoning" / "ZoningBar.json");
    for (const std::string& p : load.errors)
        engine::Log::Error("Zoning", p);
    // Leaves before anything is created, so a bar that cannot be used gives a start screen without
    // a row, not half of one.
    if (!load.Ok())
        return;
    const int band = load.bar.bandSize;
    engine::SceneObject* row = world.CreateObject("ZoningRow", &startPanel);
    row->AddComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {0, ROW_Y}, {540, ICON});

    // Distance between the centres of the first and last marker: 224 for a band of 5. Track and
    // fill share it, so the line starts and ends under those centres.
    const float span = SPACING * static_cast<float>(band - 1);
    engine::Image* track =
        ui::MakePanel(world, row, "Track", {{0.5f, 0.5f}, {0, 0}, {span, 8}}, {0.1f, 0.1f, 0.15f, 0.8f});
    engine::Image* fill = ui::MakePanel(world, row, "Fill", {{0.5f, 0.5f}, {0, 0}, {span, 8}}, DONE);
    fill->fillMethod = engine::FillMethod::Horizontal;
    for (engine::Image* image : {track, fill})
        image->raycastTarget = false;

    auto* handler = row->AddComponent<ZoningHandler>();
    handler->m_ZoningBand = band;
    handler->m_ProgressionImage = engine::WeakOf(fill);

    // The manager hangs under the host while the markers go into the row, which is why it is told
    // their parent separately.
    engine::SceneObject* node = world.CreateObject("ZoningBarManager", &host.GetSceneObject());
    auto* bar = node->AddComponent<ZoningBarManager>();
    bar->m_ZoningBandCount = band;
    bar->m_IconSprites = load.bar.icons;
    bar->m_ZoningElementParent = row->Handle();
    // From the centre to an end icon's centre: half the line, half a marker, a gap of 16, then
    // half the icon's width of ICON + 14. For a band of 5 that is 112 + 20 + 16 + 23 + 7 = 178.
    const float ends = span / 2 + MARKER / 2 + 16 + ICON / 2 + 7;
    bar->m_FromZoningIconUI = engine::WeakOf(MakeEndIcon(world, row, "FromIcon", -ends));
    bar->m_ToZoningIconUI = engine::WeakOf(MakeEndIcon(world, row, "ToIcon", ends));
    // The markers the manager builds are the ones the handler renumbers.
    bar->ZoningElementTemplate = [&world, handler = engine::WeakOf(handler), band](engine::Transform& parent)
    {
        ZoningHandler* h = handler.Get();
        // The number of markers already listed is the next one's index, so the push below must
        // follow for each marker or the next would land on the same spot. The world is captured by
        // reference and must outlive the template.
        const int index = h ? static_cast<int>(h->m_ZoningElements.size()) : 0;
        IZoningElement* marker = MakeMarker(world, parent, index, band);
        if (h)
            h->m_ZoningElements.push_back(engine::WeakOf(marker));
        return marker;
    };
    host.m_ManagerTransforms.push_back(node->Handle());
    // Completes the loop from handler to manager; without it the end icons would not be told of a
    // new level through this row.
    auto* ends_ = row->AddComponent<ZoningBandEnds>();
    ends_->m_Bar = engine::WeakOf(bar);
    handler->m_ZoningCustomHandler = engine::WeakOf<IZoningCustomHandler>(ends_);
}

} // namespace game
