/*
 * Handles a win in two steps: the event handler counts and credits the stars at once, and Update
 * shows them on the leaderboard later. m_Pending links the two, holding the stars the board has
 * yet to show. The delay is needed because the board and the success screen may not be ready when
 * the event fires.
 */
#include "game/levels/WinStars.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "currency/CurrencyManager.h"
#include "engine/core/World.h"
#include "game/levels/SlashCensus.h"
#include "leaderboard/LeaderBoardManager.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech;

template <class T>
T* HostManager()
{
    return TarvixSDK::FindManager<T>();
}
} // namespace

void WinStars::OnEnable()
{
    if (EventManager* bus = HostManager<EventManager>())
    {
        bus->StartListening(Bindings::Events::OnPlayerWon, TarvixEvent::Of(this, &WinStars::OnPlayerWon));
        m_Listening = true;
    }
}

void WinStars::OnDisable()
{
    if (!m_Listening)
        return;
    if (EventManager* bus = HostManager<EventManager>())
        bus->StopListening(Bindings::Events::OnPlayerWon, TarvixEvent::Of(this, &WinStars::OnPlayerWon));
    m_Listening = false;
}

void WinStars::OnPlayerWon(const std::any&)
{
    const SlashCensus census = CountSlashLevel(GetWorld());
    // Killing 4 of 4 enemies gives 2 stars and 3 of 4 gives 1; a level with no enemies gives 2.
    m_LastStars = StarsFor(census.enemies, census.killed);
    if (CurrencyManager* currency = HostManager<CurrencyManager>())
        currency->IncrementCurrencyCountBy(Bindings::Currency::Star, m_LastStars);
    m_Pending = m_LastStars;
}

void WinStars::Update()
{
    if (m_Pending == 0)
        return;
    UIManager* ui = HostManager<UIManager>();
    LeaderBoardManager* board = m_Board.Get();
    // Tried again each frame until the success screen is current and the board has its player
    // card; m_Pending survives until then.
    if (!board || !ui || ui->CurrentScreenType() != Bindings::GameCanvasScreenTypes::GameOverSuccessScreen ||
        !board->YouCardDuplicate())
        return;
    board->ShowBoard();
    board->MovePlayerToNewRank(m_Pending);
    board->IncrementScoreBy(m_Pending);
    // Cleared so that the next frame doesn't move the board again for the same win.
    m_Pending = 0;
    m_Shown = true;
}

} // namespace game
