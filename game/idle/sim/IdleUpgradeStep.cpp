/*
 * Runs a scripted player's stop at the upgrade desk by tapping buttons on the screen. Wanted
 * weighs prices, coins and ad readiness, Begin resets the state of one visit, and Shop is then
 * called again and again, making at most one tap per call until Finished. No purchase is made
 * directly: a tap goes to the scripted fingers, and a later call reads the prices and the popup
 * afresh. Begin has to come before Shop, because m_Finished starts true and Shop then returns at
 * once. Taps are spaced through m_NextPress, while m_LastVisit and m_LastAd carry over between
 * visits.
 */
#include "game/idle/sim/IdleUpgradeStep.h"

#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/idle/sim/IdleMapView.h"
#include "game/idle/upgrades/UpgradeDesk.h"
#include "game/idle/upgrades/UpgradePopupTemplates.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/TabButtonUI.h"
#include "upgrades/idlearcade/TabPanelItemUI.h"
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game
{
namespace
{
using Tarvix::Tech::UpgradeManager;
using Tarvix::Tech::IdleArcade::TabButtonUI;
using Tarvix::Tech::IdleArcade::TabPanelItemUI;
using Tarvix::Tech::IdleArcade::UpgradeMultiTabBrain;

constexpr double VISIT_GAP = 30.0; // seconds between two visits for coins
constexpr double AD_GAP = 45.0;    // seconds between two rewarded ads
constexpr double OPEN_WAIT = 3.0;  // seconds on the pad before giving up on the popup
constexpr double PRESS_GAP = 0.4;  // a person's pause between two taps
constexpr double AD_SETTLE = 1.0;  // after tapping AD, before looking again
constexpr int SAVING_SHARE = 6;    // a line may cost at most this share of the zone saved for

Tarvix::Tech::AdsManager* DeskAds()
{
    return Tarvix::Tech::TarvixSDK::FindManager<Tarvix::Tech::AdsManager>();
}

// A null, hidden or disabled button counts as not pressable, so callers may pass an unset handle's
// result straight in.
bool PressableNow(const engine::Button* button)
{
    return button && button->GetSceneObject().ActiveInHierarchy() && button->IsInteractable();
}

// Each line has its own ad placement, built from its name. Without an ads manager, or while an ad
// is on the screen, no line is ready.
bool AdReady(Tarvix::Tech::Upgradable line)
{
    const Tarvix::Tech::AdsManager* ads = DeskAds();
    return ads && !ads->IsAdShowing() &&
           ads->IsRewardedAdReady("RV_Upgrade_" + std::string(Tarvix::Tech::NameOf(line)));
}

// The panel sells for coins only above the price; the zone saved for keeps the larger share.
bool WorthBuying(int price, int coins, std::optional<int> saving)
{
    // With 600 left on the goal, a line at 100 passes (100 * 6 = 600) and one at 101 does not;
    // without a goal only the coins limit it. The test for a negative price is needed because a
    // complete line's -1 would pass both other tests.
    return price >= 0 && price < coins && (!saving || price * SAVING_SHARE <= *saving);
}

// What the bot saves for: the cheapest zone on sale, or a tiled world's cheapest tile group.
std::optional<int> CheapestGoal(engine::World& world, std::optional<int> zone)
{
    // With no zone given, value_or lets the first group set the starting value. A zone at 300 with
    // groups at 500 and 200 gives 200; with neither zone nor group the result stays empty.
    for (const TileGroupOnSale& group : TileGroupsOnSale(world))
        zone = std::min(zone.value_or(group.remaining), group.remaining);
    return zone;
}

struct PricedItem
{
    TabPanelItemUI* item = nullptr;
    int price = -1; // -1: the line is complete
};

// The desk's items (those on screen only, or all), cheapest first.
std::vector<PricedItem> PricedItems(engine::World& world, bool shownOnly)
{
    std::vector<PricedItem> items;
    const UpgradeManager* upgrades = world.FindObjectOfType<UpgradeManager>(true);
    if (!upgrades)
        return items;
    for (TabPanelItemUI* item : world.FindObjectsOfType<TabPanelItemUI>(true))
        if (!shownOnly || item->GetSceneObject().ActiveInHierarchy())
            items.push_back({item, static_cast<int>(upgrades->GetCostOfUpgradeFor(item->ThisUpgradable))});
    // Complete lines carry -1 and so sort to the front, which means callers must reject negative
    // prices themselves. Among the rest, the cheapest line gets the first chance at the coins.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.price < b.price; });
    return items;
}
} // namespace

IdleUpgradeStep::IdleUpgradeStep(engine::World& world, engine::ScriptedFingers& fingers)
    : m_World(world), m_Fingers(fingers)
{
}

// An inactive desk counts as no desk, which also makes Wanted refuse the visit.
std::optional<glm::vec3> IdleUpgradeStep::DeskSpot() const
{
    const UpgradeDesk* desk = m_World.FindObjectOfType<UpgradeDesk>(true);
    if (!desk || !desk->GetSceneObject().ActiveInHierarchy())
        return std::nullopt;
    return desk->GetSceneObject().GetTransform().Position();
}

bool IdleUpgradeStep::Wanted(double now, int coins, std::optional<int> saving) const
{
    if (!DeskSpot())
        return false;
    // Hidden items are included here, since the choice is made before the popup opens and an item
    // may sit on a tab that is not showing.
    const std::vector<PricedItem> items = PricedItems(m_World, false);
    const auto adFor = [&](const PricedItem& i) { return i.price >= 0 && AdReady(i.item->ThisUpgradable); };
    // An ad is a reason on its own: it needs no coins and does not wait for VISIT_GAP. Both clocks
    // start far in the past, so neither gap delays the first visit.
    if (now - m_LastAd >= AD_GAP && std::any_of(items.begin(), items.end(), adFor))
        return true;
    const std::optional<int> goal = CheapestGoal(m_World, saving);
    return now - m_LastVisit >= VISIT_GAP &&
           std::any_of(items.begin(), items.end(),
                       [&](const PricedItem& i) { return WorthBuying(i.price, coins, goal); });
}

void IdleUpgradeStep::Begin(double now, std::optional<int> saving)
{
    // The goal is fixed for the whole visit, so PressItem judges prices against the same figure
    // even if the zones change meanwhile. m_LastAd is left alone, so AD_GAP also holds from one
    // visit to the next.
    m_Saving = CheapestGoal(m_World, saving);
    m_Arrived = -1.0;
    m_LastVisit = now;
    m_TabsSeen = 0;
    m_Finished = false;
}

// Schedules the tap at the button's centre and holds off the next one: a tap at 10.0 blocks Shop
// until 10.4.
void IdleUpgradeStep::Tap(const engine::Button& button, double now)
{
    m_Fingers.Tap(engine::ScriptTime::Next(), engine::ScreenCenter(button));
    m_NextPress = now + PRESS_GAP;
}

// Tries coins on each shown item first, and an ad only when no coin button qualifies. It stops
// after one tap, so the next call works from a rebuilt list with current prices.
bool IdleUpgradeStep::PressItem(double now, int coins)
{
    const std::vector<PricedItem> items = PricedItems(m_World, true);
    for (const PricedItem& i : items)
        if (PressableNow(i.item->CoinButton.Get()) && WorthBuying(i.price, coins, m_Saving))
        {
            Tap(*i.item->CoinButton.Get(), now);
            return true;
        }
    if (now - m_LastAd < AD_GAP)
        return false;
    for (const PricedItem& i : items)
        if (i.price >= 0 && PressableNow(i.item->RVButton.Get()) && AdReady(i.item->ThisUpgradable))
        {
            Tap(*i.item->RVButton.Get(), now);
            m_LastAd = now;
            // Must follow Tap, which has just set the shorter pause. After an AD tap at 10.0 the
            // next look is at 11.0 instead of 10.4, leaving the ad time to appear before Shop
            // checks for it.
            m_NextPress = now + AD_SETTLE;
            return true;
        }
    return false;
}

bool IdleUpgradeStep::PressOtherTab(double now)
{
    const UpgradeMultiTabBrain* brain = m_World.FindObjectOfType<UpgradeMultiTabBrain>(true);
    if (!brain)
        return false;
    const std::vector<TabButtonUI*> tabs = brain->Tabs();
    // m_TabsSeen counts switches made, not the tab the popup opened on. With two tabs the first
    // call passes (1 < 2) and the second stops (2 >= 2). Past this test there are at least two
    // tabs, so the modulo below never divides by zero.
    if (m_TabsSeen + 1 >= static_cast<int>(tabs.size()))
        return false;
    const auto active = std::find(tabs.begin(), tabs.end(), brain->ActiveTab());
    // Steps to the tab after the active one and wraps round: with three tabs, index 2 leads to 0.
    // If the active tab is not in the list, it starts at the first.
    const std::size_t next =
        active == tabs.end() ? 0 : static_cast<std::size_t>(active - tabs.begin() + 1) % tabs.size();
    const engine::Button* button = tabs[next]->m_Button.Get();
    if (!button)
        return false;
    ++m_TabsSeen;
    Tap(*button, now);
    return true;
}

void IdleUpgradeStep::Shop(double now, int coins)
{
    if (m_Finished)
        return;
    // The first call on the pad stamps the arrival, from which OPEN_WAIT is measured, and adds a
    // pause before the first tap.
    if (m_Arrived < 0.0)
    {
        m_Arrived = now;
        m_NextPress = now + PRESS_GAP;
    }
    if (now < m_NextPress)
        return;
    // Comes before the popup test so that a visit cannot be ended while an ad is showing.
    if (const Tarvix::Tech::AdsManager* ads = DeskAds(); ads && ads->IsAdShowing())
    {
        m_NextPress = now + PRESS_GAP; // the ad covers the screen until it closes
        return;
    }
    const UpgradeDesk* desk = m_World.FindObjectOfType<UpgradeDesk>(true);
    if (!desk || !desk->IsPopupShown())
    {
        // The wait runs from the arrival, not from when the popup was last seen. Arriving at 20.0,
        // the bot still waits at 22.5 and gives up at 23.1; a popup that disappears later than
        // that ends the visit at once.
        m_Finished = now - m_Arrived > OPEN_WAIT;
        return;
    }
    // The order matters: the tab changes only once the current one has nothing left to tap, and
    // the popup is closed only when both calls decline.
    if (PressItem(now, coins) || PressOtherTab(now))
        return;
    if (const engine::Button* close = engine::FindButton(m_World, UPGRADE_CLOSE_BUTTON))
        Tap(*close, now);
    // Set even when no close button is found, so the visit still ends.
    m_Finished = true;
}

} // namespace game
