/*
 * Watches for the moment everything in the world is open and then shows the end panel. Each Update
 * tests completion through cached managers, then chooses between the next-world and the
 * keep-playing form; once Show has run, or there is nothing to show, the later updates return at
 * once. The component sits on the canvas and not on the panel it hides, so hiding the panel does
 * not deactivate its own object.
 */
#include "game/idle/WorldCompletion.h"

#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIBuilder.h"
#include "idlearcade/map/IZoneItem.h"
#include "idlearcade/map/MapManager.h"
#include "idlearcade/map/MapTile.h"
#include "idlearcade/world/IdleArcadeController.h"
#include "idlearcade/zones/ZoneManager.h"

namespace game
{
namespace
{
using Tarvix::Tech::IdleArcade::IdleArcadeController;
using Tarvix::Tech::IdleArcade::UnlockItemState;

// Null when there is no SDK instance or its controller is of another type, so callers must test
// the result.
IdleArcadeController* Controller()
{
    auto* host = Tarvix::Tech::TarvixSDK::HasInstance() ? Tarvix::Tech::TarvixSDK::Instance() : nullptr;
    return host ? dynamic_cast<IdleArcadeController*>(host->Controller()) : nullptr;
}

// Level numbers are compared as counting from 1: with three configs, world 2 has a next one (2 <
// 3) and world 3 has not. Without a controller the world is treated as the last.
bool HasNextWorld()
{
    const IdleArcadeController* controller = Controller();
    return controller &&
           controller->CurrentLevelNumber() < static_cast<int>(controller->LevelConfigList().size());
}

// The panel waits for the shop itself: over the start screen it would hide its title and hint.
bool OnTheStartScreen()
{
    // Without an SDK instance or a UI manager the answer is false, so the panel is not held back.
    auto* host = Tarvix::Tech::TarvixSDK::HasInstance() ? Tarvix::Tech::TarvixSDK::Instance() : nullptr;
    Tarvix::Tech::UIManager* ui = nullptr;
    return host && host->TryGetManager(ui) && ui &&
           ui->CurrentScreenType() == Tarvix::Tech::Bindings::GameCanvasScreenTypes::StartScreen;
}

using Tarvix::Tech::ZoneManager;
using Tarvix::Tech::IdleArcade::MapManager;

// Null entries are skipped, and a manager with no zones counts as open.
bool EveryZoneOpen(const ZoneManager& manager)
{
    for (const auto& zone : manager.AllZones)
        if (zone && zone->CurrentZoneState() != Tarvix::Tech::IZone::States::AVAILABLE)
            return false;
    return true;
}

// A tile's zone items are looked at only once the tile itself is open, and the first closed thing
// ends the search. Null tiles and items are skipped.
bool EveryTileOpen(const MapManager& map)
{
    for (const auto& tile : map.MapTiles)
    {
        if (tile && tile->CurrentState() != UnlockItemState::AVAILABLE)
            return false;
        if (tile)
            for (const auto& zone : tile->ZoneItems)
                if (zone && zone->CurrentState() != UnlockItemState::AVAILABLE)
                    return false;
    }
    return true;
}

// What a walk of the world's active objects would meet.
bool InPlay(const engine::Component* component)
{
    // Cached handles can lead to objects that are marked destroyed or inactive, so both are tested
    // by hand here.
    return component && !component->GetSceneObject().IsDestroyed() &&
           component->GetSceneObject().ActiveInHierarchy();
}
} // namespace

bool WorldCompletion::IsWorldComplete(engine::World& world)
{
    const auto zones = world.FindObjectsAssignableTo<ZoneManager>();
    // No zone manager means not complete, which covers a world still empty. Only the first manager
    // is asked, while the maps below are each checked; a world without maps passes on its zones
    // alone.
    if (zones.empty() || !EveryZoneOpen(*zones.front()))
        return false;
    for (const MapManager* map : world.FindObjectsAssignableTo<MapManager>())
        if (!EveryTileOpen(*map))
            return false;
    return true;
}

void WorldCompletion::FindManagers()
{
    const auto zones = GetWorld().FindObjectsAssignableTo<ZoneManager>();
    m_Zones = engine::WeakOf(zones.empty() ? nullptr : zones.front());
    // Emptied first, so that maps of an earlier level build do not stay in the list or get added
    // twice.
    m_Maps.clear();
    // A level builds its map before its zone manager: with the one, the other is there.
    for (MapManager* map : GetWorld().FindObjectsAssignableTo<MapManager>(true))
        m_Maps.push_back(engine::WeakOf(map));
}

bool WorldCompletion::IsBuiltWorldComplete()
{
    // While the cached zone manager is in play no search is made; once it drops out, the search
    // runs on each call until one is found.
    if (!InPlay(m_Zones.Get()))
        FindManagers(); // none yet, or a new level build
    const ZoneManager* zones = m_Zones.Get();
    // Tested again because the search may have found nothing.
    if (!InPlay(zones) || !EveryZoneOpen(*zones))
        return false;
    for (const auto& handle : m_Maps)
    {
        const MapManager* map = handle.Get();
        // A map out of play is passed over rather than counted as closed.
        if (InPlay(map) && !EveryTileOpen(*map))
            return false;
    }
    return true;
}

void WorldCompletion::Update()
{
    if (m_Shown || m_NothingToShow)
        return;
    const bool complete = IsBuiltWorldComplete();
    // Only the first Update writes m_CompleteAtLoad, which later tells a world that was already
    // complete from one completed during play.
    if (!m_Checked)
    {
        m_Checked = true;
        m_CompleteAtLoad = complete;
    }
    // A last world that was complete from the start has no news to give, so the flag ends the
    // checks for good.
    if (m_CompleteAtLoad && !HasNextWorld())
    {
        m_NothingToShow = true;
        return;
    }
    // Nothing is marked as shown while the start screen is up, so the test repeats and the panel
    // comes once that screen is left.
    if (!complete || OnTheStartScreen())
        return;
    // With three worlds, a complete world 2 offers NEXT WORLD, whether finished now or earlier;
    // world 3 offers KEEP PLAYING only if it was finished during this play.
    if (HasNextWorld())
        Show(true);
    else if (!m_CompleteAtLoad)
        Show(false);
}

void WorldCompletion::Show(bool nextWorld)
{
    // Update returns early from here on, so Update calls Show once and the listeners below are
    // added once.
    m_Shown = true;
    if (engine::SceneObject* panel = m_Panel.Get())
        panel->SetActive(true);
    Tarvix::Tech::SoundManager::TryPlayAudio(Tarvix::Tech::Bindings::Sounds::Win);
    engine::Button* next = m_NextButton.Get();
    engine::Button* keep = m_KeepPlayingButton.Get();
    // Both buttons are built in the same place, so exactly one may be active.
    if (next)
        next->GetSceneObject().SetActive(nextWorld);
    if (keep)
        keep->GetSceneObject().SetActive(!nextWorld);
    // The listener captures nothing and looks the controller up at the click, so it copes with the
    // controller being gone. The token is kept for OnDestroy.
    if (next && nextWorld)
        m_NextToken = next->OnClick.Add(
            []
            {
                if (IdleArcadeController* controller = Controller())
                    controller->GoToNextLevel();
            });
    // This listener captures the component itself, which is why OnDestroy must take it off: a
    // later click would otherwise reach a destroyed object.
    if (keep && !nextWorld)
        m_KeepToken = keep->OnClick.Add(
            [this]
            {
                if (engine::SceneObject* panel = m_Panel.Get())
                    panel->SetActive(false);
            });
}

void WorldCompletion::OnDestroy()
{
    // The buttons are held weakly, so one that went before the component is simply skipped.
    if (engine::Button* button = m_NextButton.Get())
        button->OnClick.Remove(m_NextToken);
    if (engine::Button* button = m_KeepPlayingButton.Get())
        button->OnClick.Remove(m_KeepToken);
}

WorldCompletion* BuildWorldCompletion(engine::SceneObject& parent)
{
    engine::World& world = parent.GetWorld();
    // Over the shop and its HUD, under the popups of the persistent screens.
    engine::SceneObject* canvas = ui::MakeCanvas(world, "WorldCompleteCanvas", 4, &parent);
    engine::SceneObject* panel = world.CreateObject("WorldCompletePanel", canvas);
    ui::MakePanel(world, panel, "Backdrop", {{0.5f, 0.42f}, {0, 0}, {440, 330}}, ui::Colors::SUCCESS);
    ui::MakeLabel(world, panel, "Headline", "WORLD COMPLETE!", {{0.5f, 0.34f}, {0, 0}, {420, 70}}, 46);
    ui::MakeLabel(world, panel, "Detail", "Every part of the shop is open.",
                  {{0.5f, 0.41f}, {0, 0}, {420, 40}}, 26);
    engine::Button* next = ui::MakeButton(world, panel, IDLE_NEXT_WORLD_BUTTON, "NEXT WORLD",
                                          {{0.5f, 0.50f}, {0, 0}, {320, 96}});
    engine::Button* keep = ui::MakeButton(world, panel, IDLE_KEEP_PLAYING_BUTTON, "KEEP PLAYING",
                                          {{0.5f, 0.50f}, {0, 0}, {320, 96}});
    // The panel is hidden until Show activates it; the handles below are how the watcher finds it
    // and its buttons.
    panel->SetActive(false);
    auto* completion = canvas->AddComponent<WorldCompletion>();
    completion->m_Panel = panel->Handle();
    completion->m_NextButton = engine::WeakOf(next);
    completion->m_KeepPlayingButton = engine::WeakOf(keep);
    return completion;
}

} // namespace game
