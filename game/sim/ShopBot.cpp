/*
 * Spends the coins a run earns by pressing the game's own buttons, and keeps a running account of
 * them. RankAfterLevel() runs on the end screen and also starts the bookkeeping; Shop() follows on
 * the next start screen, and Report() then reads what is left. Presses and waits advance the game
 * through the shared runner, so these calls consume frames. The account itself is fed by the
 * currency manager's update event.
 */
#include "game/sim/ShopBot.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/levels/WinStars.h"
#include "game/scenes/ShopScene.h"
#include "game/scenes/UpgradeRow.h"
#include "game/ui/ButtonNames.h"
#include "leaderboard/LeaderBoardManager.h"
#include "shop/Inventory.h"
#include "shop/InventoryBuilder.h"
#include "shop/InventoryController.h"
#include "upgrades/UpgradeSystemManager.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech;

// Never makes the host: asking before the game has built it would leave a stray one behind.
CurrencyManager* Coins()
{
    return TarvixSDK::FindManager<CurrencyManager>();
}
UpgradeSystemManager* Row()
{
    return TarvixSDK::FindManager<UpgradeSystemManager>();
}
} // namespace

ShopBot::ShopBot(engine::World& world, engine::HeadlessRunner& runner) : m_World(world), m_Runner(runner) {}

void ShopBot::Listen()
{
    // A nonzero handle means already subscribed; going on would restart the books and count each
    // change twice.
    if (m_Listener)
        return;
    // If the coins are not ready yet nothing is set, and the next RankAfterLevel() tries again.
    if (CurrencyManager* coins = Coins(); coins && coins->IsInitialised())
    {
        // What the run starts with counts as credited, so the books balance on a continued save.
        m_LastBalance = coins->IsInitialised() ? coins->GetCurrencyCount(Bindings::Currency::Coin) : 0;
        m_Credited = m_LastBalance;
        m_Listener = coins->OnCurrencyUpdated.Add(
            [this](Bindings::Currency currency)
            {
                if (currency == Bindings::Currency::Coin)
                    Track();
            });
    }
}

ShopBot::~ShopBot()
{
    // The handler captures `this`, so it has to go before the bot does. The manager is looked up
    // again rather than kept, since it may no longer exist.
    if (CurrencyManager* coins = Coins(); coins && m_Listener)
        coins->OnCurrencyUpdated.Remove(m_Listener);
}

void ShopBot::Track()
{
    CurrencyManager* coins = Coins();
    if (!coins || !coins->IsInitialised())
        return;
    // Only the net change since the last update is seen. From 100 coins, 130 adds 30 to credited
    // and a following 90 adds 40 to spent, which keeps credited minus spent equal to the last
    // balance: 130 - 40 = 90.
    const int now = coins->GetCurrencyCount(Bindings::Currency::Coin);
    if (now > m_LastBalance)
        m_Credited += now - m_LastBalance;
    else
        m_Spent += m_LastBalance - now;
    m_LastBalance = now;
}

int ShopBot::Held() const
{
    CurrencyManager* coins = Coins();
    return coins && coins->IsInitialised() ? coins->GetCurrencyCount(Bindings::Currency::Coin) : 0;
}

bool ShopBot::Press(const std::string& name)
{
    const std::optional<glm::vec2> at = engine::FindButtonCenter(m_World, name);
    if (!at)
        return false;
    engine::ScriptedFingers fingers(m_World);
    fingers.Tap(engine::ScriptTime::Next(), *at);
    // The frames run while `fingers` is still in scope, so the tap is played before the fingers
    // are destroyed. The returned true says the button was found, not that the press had an
    // effect.
    m_Runner.Run(4);
    return true;
}

bool ShopBot::WaitFor(const std::string& name, int frames)
{
    return m_Runner.RunUntil([&] { return engine::FindButton(m_World, name) != nullptr; }, frames);
}

int ShopBot::RankAfterLevel(bool won)
{
    Listen();
    auto* board = m_World.FindObjectOfType<LeaderBoardManager>();
    if (!board)
        return 0;
    // Only a win waits, for at most 180 frames, and it stops early when there are no stars to wait
    // for. The rank is read even if the wait runs out.
    if (won)
        m_Runner.RunUntil(
            [&]
            {
                auto* stars = m_World.FindObjectOfType<WinStars>();
                return !stars || stars->BoardShown();
            },
            180);
    // A move target of zero or less counts as no move, and the player's starting rank is used.
    return board->LastMoveTarget() > 0 ? board->LastMoveTarget() : board->PlayerStartingRank();
}

void ShopBot::BuyCheapestUpgrade()
{
    UpgradeSystemManager* row = Row();
    if (!row)
        return;
    int cheapest = -1;
    // The strict comparison keeps the lowest index on a tie: affordable costs of 50, 30 and 30
    // pick index 1. With nothing affordable the index stays -1 and no button is pressed.
    for (int i = 0; i < row->UpgradeCount(); ++i)
        if (row->CanBuy(i) && (cheapest < 0 || row->GetUpgradeCostOf(i) < row->GetUpgradeCostOf(cheapest)))
            cheapest = i;
    if (cheapest >= 0)
        Press(UPGRADE_BUTTON_PREFIX + std::to_string(cheapest));
}

void ShopBot::VisitShop()
{
    // The exit button appearing is the sign that the shop is open; without it the visit is given
    // up.
    if (!Press(ShopButtons::OPEN_SHOP) || !WaitFor(ShopButtons::EXIT, 600))
        return;
    m_Runner.Run(4);
    auto* builder = m_World.FindObjectOfType<InventoryBuilder>();
    InventoryController* controller = builder ? builder->Controller() : nullptr;
    if (controller && builder->m_Inventory)
    {
        const int coins = Held();
        const auto& collections = builder->m_Inventory->m_InventoryCollections;
        for (std::size_t c = 0; c < collections.size(); ++c)
        {
            const InventoryItem* pick = nullptr;
            // Takes the first match in list order, not the cheapest: with 500 coins and eligible
            // items at 800, 400 and 100, it picks the one at 400.
            for (const InventoryItem& item : collections[c].InventoryItems)
                if (!item.ByRV && !controller->IsItemBought(item.ItemId) && item.Cost <= coins)
                {
                    pick = &item;
                    break;
                }
            if (!pick)
                continue;
            // The order matters: tab, then item, then buy. Each press runs a few frames, which
            // lets the screen react before the next button is looked up.
            Press("Tab" + std::to_string(c));
            Press(pick->ItemId);
            Press(ShopButtons::BUY); // a purchase equips
            // One purchase per visit, so the balance read above never has to be refreshed.
            break;
        }
    }
    // Leaves even when nothing was bought, then waits for the start button so that the caller is
    // back on the start screen.
    Press(ShopButtons::EXIT);
    WaitFor(ButtonNames::TAP_TO_START, 600);
}

void ShopBot::Shop(int level, bool won)
{
    if (!won)
        return;
    // The upgrade comes first, so on levels 5, 10, 15 and so on the shop visit has only the
    // remaining coins. A lost level 5 skips both.
    BuyCheapestUpgrade();
    if (level % 5 == 0)
        VisitShop();
}

ShopReport ShopBot::Report(int rank) const
{
    ShopReport report;
    // Balance and upgrade levels are read at the time of the call, so purchases show only if
    // Shop() ran before. The rank is passed in because it was read earlier, on the end screen.
    report.balance = Held();
    if (UpgradeSystemManager* row = Row())
        for (int i = 0; i < row->UpgradeCount(); ++i)
            report.upgrades.push_back(row->GetUpgradeLvlOf(i));
    report.rank = rank;
    return report;
}

} // namespace game
