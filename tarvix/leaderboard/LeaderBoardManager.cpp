/*
 * Builds a list of generated rows around the player's rank and scrolls it when the player moves.
 * Init has to come first: it seeds the random source and works out ranks and score from the stored
 * payload and the currency. Start then builds the rows and the score-to-row map, and a second
 * later a routine lays the overlay card over the player's row. MovePlayerToNewRank picks its
 * target row from that map, animates list and overlay, and stores a rank for the next Init, while
 * LateUpdate hides rows outside the panel.
 */
#include "leaderboard/LeaderBoardManager.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "engine/names/NameGenerator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIRect.h"
#include "leaderboard/LeaderBoardItemUI.h"
#include "leaderboard/LeaderBoardRank.h"

#include <cmath>

namespace Tarvix::Tech
{

void to_json(nlohmann::json& j, const LeaderBoardManager::Payload& p)
{
    j = nlohmann::json{{"LastEndingRank", p.LastEndingRank}, {"LastRankTime", p.LastRankTime}};
}

void from_json(const nlohmann::json& j, LeaderBoardManager::Payload& p)
{
    p.LastEndingRank = ReadPayloadInt(j, "LastEndingRank", 1);
    // A record without a numeric time is refused, since a time of 0 would look like a very long
    // absence.
    if (!j.contains("LastRankTime") || !j.at("LastRankTime").is_number())
        throw std::out_of_range("field \"LastRankTime\" is not a number");
    p.LastRankTime = j.at("LastRankTime").get<double>();
}

void LeaderBoardManager::Awake()
{
    if (m_InitOnAwake && !m_Initialised)
        Init();
}

int LeaderBoardManager::RandomIn(int lo, int hi)
{
    // For 15 and 24 the draw is below 10, giving 15 to 24. hi must not be less than lo.
    return lo + static_cast<int>(m_Random.NextBelow(static_cast<std::uint32_t>(hi - lo + 1)));
}

void LeaderBoardManager::Init()
{
    m_Initialised = true;
    // A non-zero m_Seed makes this class's own draws repeatable; otherwise the clock in
    // milliseconds seeds them.
    m_Random.Seed(m_Seed ? m_Seed : static_cast<std::uint64_t>(engine::WallClock::Now() * 1000.0));
    m_DBManager = engine::WeakOf(TarvixSDK::FindManager<DBManager>());
    m_CurrencyManager = engine::WeakOf(TarvixSDK::FindManager<CurrencyManager>());
    const double now = engine::WallClock::Now();
    // Without a record there is no time away: the first start begins where the range says.
    const float lo = m_StartingRankRange.x, hi = m_StartingRankRange.y;
    // The draw happens even when a record exists, so later draws do not depend on that. For 1000
    // to 2000, a draw of 0.25 gives rank 1250.
    Payload fallback{static_cast<int>(std::trunc(lo + (hi - lo) * m_Random.Next01())), now};
    m_CurrentPayload = m_DBManager ? GetPayload(*m_DBManager, DB_KEY, fallback) : fallback;
    m_StartingScoreToItemNumber.clear();

    const int r =
        LeaderBoardRank::StartingRank(m_CurrentPayload.LastEndingRank, now - m_CurrentPayload.LastRankTime);
    // With seven slots and r = 1000 this is 1000 + 3 - 99 = 904, so 100 rows cover ranks 904 to
    // 1003 and the player sits in row 96 with three rows below.
    m_BoardStartingRank = r + m_MaxItemsInPanel / 2 - 99;
    m_PlayerStartingRank = r;
    m_CurrentScore = m_CurrencyManager && m_CurrencyManager->IsInitialised()
                         ? m_CurrencyManager->GetCurrencyCount(m_CurrencyType)
                         : 0;
}

void LeaderBoardManager::Start()
{
    if (!m_Initialised)
        Init();
    BuildBoard();
}

std::string LeaderBoardManager::NextName()
{
    std::vector<engine::NameGenerator*> live;
    for (const auto& g : m_NameGenerators)
        if (auto* generator = g.Get())
            live.push_back(generator);
    TARVIX_ASSERT(!live.empty(), "the leaderboard needs a name generator");
    return live[m_Random.NextBelow(static_cast<std::uint32_t>(live.size()))]->NextName();
}

// With the default layout, row 96 gives -100 * (96 - 3) = -9300; the row itself lies 9600 down the
// content, so it appears at 300, the fourth of seven slots.
float LeaderBoardManager::ContentYFor(int row) const
{
    // Row `row` in the middle slot.
    return m_AnchoredContentYForFirstItem - m_ItemHeight * static_cast<float>(row - m_MaxItemsInPanel / 2);
}

void LeaderBoardManager::BuildBoard()
{
    engine::SceneObject* content = m_ContentParent.Get();
    if (!content || !m_ItemTemplate || m_Built)
        return;
    int score = m_CurrentScore + 4;
    int step = RandomIn(15, 24);
    int counter = 0;
    for (int i = 0; i < m_ItemsToGenerate; ++i)
    {
        LeaderBoardItemUI* row = m_ItemTemplate(content->GetTransform());
        TARVIX_ASSERT(row, "the row template builds a row");
        if (auto* rect = row->GetSceneObject().GetComponent<engine::UIRect>())
            rect->SetOffset({0.0f, m_ItemHeight * static_cast<float>(i)});
        std::string name = NextName();
        if (m_BoardStartingRank + i == m_PlayerStartingRank)
        {
            m_YouCard = engine::WeakOf(row);
            name = YOU;
        }
        // Scores start four above the player's and stop falling once they reach it. With steps of
        // 15, then 20, they drop at rows 15 and 36, because a drop leaves the counter at 0 for the
        // next row. Even the longest steps, 24 and then 23 three times, put the fourth drop at row
        // 96, the player's row by default.
        if (counter != 0 && counter % step == 0)
        {
            step = RandomIn(20, 23);
            --score;
            // Records the first row of each lowered score; the top score, which starts at row 0,
            // gets no entry.
            m_StartingScoreToItemNumber[score] = i;
            counter = 0;
        }
        else if (score != m_CurrentScore)
            ++counter;
        row->Init(m_BoardStartingRank + i, score, name);
        m_Rows.push_back(engine::WeakOf(row));
    }
    // The player's own score is always on the board, at the latest on the player's row.
    if (!m_StartingScoreToItemNumber.count(m_CurrentScore) && m_YouCard)
        m_StartingScoreToItemNumber[m_CurrentScore] = m_PlayerStartingRank - m_BoardStartingRank;
    if (auto* rect = content->GetComponent<engine::UIRect>())
        rect->SetOffset({rect->Offset().x, ContentYFor(m_PlayerStartingRank - m_BoardStartingRank)});
    m_Built = true;
    StartRoutine(MakeOverlayLater());
}

engine::Routine LeaderBoardManager::MakeOverlayLater()
{
    co_await engine::WaitForSeconds{1.0};
    engine::SceneObject* content = m_ContentParent.Get();
    LeaderBoardItemUI* you = m_YouCard.Get();
    engine::SceneObject* viewportObject = content ? content->Parent() : nullptr;
    if (!you || !viewportObject)
        co_return;
    LeaderBoardItemUI* overlay = m_ItemTemplate(viewportObject->GetTransform());
    // The overlay hangs beside the content, not in it, so it stays put while the list scrolls.
    // Adding both offsets turns the row's place into the parent's coordinates: by default -9300 +
    // 9600 = 300.
    const glm::vec2 contentOffset = content->GetComponent<engine::UIRect>()->Offset();
    const glm::vec2 youOffset = you->GetSceneObject().GetComponent<engine::UIRect>()->Offset();
    overlay->GetSceneObject().GetComponent<engine::UIRect>()->SetOffset(contentOffset + youOffset);
    overlay->GetSceneObject().SetName("YouCardOverlay");
    overlay->Init(you->Rank(), you->Score(), YOU);
    // Kept as the base for later moves, so that repeated growth by 1.2 does not build up.
    m_OverlayScale = overlay->GetTransform().LocalScale();
    m_YouCardDuplicate = engine::WeakOf(overlay);
    if (m_StyleYouCard)
        m_StyleYouCard(*overlay);
}

void LeaderBoardManager::LateUpdate()
{
    // The list has no mask: rows outside the panel's slots are hidden.
    engine::SceneObject* content = m_ContentParent.Get();
    auto* rect = content ? content->GetComponent<engine::UIRect>() : nullptr;
    if (!rect)
        return;
    const float y = rect->Offset().y;
    for (std::size_t i = 0; i < m_Rows.size(); ++i)
        if (LeaderBoardItemUI* row = m_Rows[i].Get())
        {
            const float top = y + m_ItemHeight * static_cast<float>(i);
            // With height 100 and seven slots, a row shows while its top lies between -50 and 650.
            // At rest that is the tops 0 to 600, and during a scroll a row switches when it is
            // half out of the panel.
            const bool inside = top > -m_ItemHeight * 0.5f && top < m_ItemHeight * (m_MaxItemsInPanel - 0.5f);
            if (row->GetSceneObject().ActiveSelf() != inside)
                row->GetSceneObject().SetActive(inside);
        }
}

LeaderBoardItemUI* LeaderBoardManager::YouCard() const
{
    return m_YouCard.Get();
}

LeaderBoardItemUI* LeaderBoardManager::YouCardDuplicate() const
{
    return m_YouCardDuplicate.Get();
}

void LeaderBoardManager::ShowBoard()
{
    if (auto* panel = m_BoardPanel.Get())
        panel->SetActive(true);
}

void LeaderBoardManager::HideBoard()
{
    if (auto* panel = m_BoardPanel.Get())
        panel->SetActive(false);
}

void LeaderBoardManager::MovePlayerToNewRank(int acquiredScore)
{
    LeaderBoardItemUI* overlay = m_YouCardDuplicate.Get();
    engine::SceneObject* content = m_ContentParent.Get();
    if (!overlay || !content)
        return; // the overlay card comes a second after the board; before it there is nothing to move
    engine::TweenManager& tweens = engine::Tweens(GetWorld());
    engine::Transform& card = overlay->GetTransform();
    tweens.Scale(card, m_OverlayScale * 1.2f, 0.3f);
    const int a = LeaderBoardRank::RowForScore(m_StartingScoreToItemNumber, m_CurrentScore, acquiredScore);
    const int newRank = m_BoardStartingRank + a;
    overlay->ChangeRank(newRank, 0.2f);
    // The overlay now stands for the player, so the row left behind takes a rival's name.
    if (LeaderBoardItemUI* you = m_YouCard.Get())
        you->ChangeName(NextName());
    auto* rect = content->GetComponent<engine::UIRect>();
    const engine::Weak<engine::UIRect> scrolled = engine::WeakOf(rect);
    const engine::Weak<LeaderBoardItemUI> weakOverlay = engine::WeakOf(overlay);
    const glm::vec3 back = m_OverlayScale;
    // Shares its 0.2 s delay with the rank count and, at the default m_ScrollTime, its length too.
    // The target row ends in the middle slot.
    tweens
        .Value<float>([scrolled] { return scrolled ? scrolled->Offset().y : 0.0f; },
                      [scrolled](const float& y)
                      {
                          if (scrolled)
                              scrolled->SetOffset({scrolled->Offset().x, y});
                      },
                      ContentYFor(a), m_ScrollTime)
        .SetDelay(0.2f)
        .OnComplete(
            [weakOverlay, back]
            {
                if (weakOverlay)
                    engine::Tweens(weakOverlay->GetWorld()).Scale(weakOverlay->GetTransform(), back, 0.3f);
            });

    int stored = newRank;
    // A rank of 40 draws 60 to 99 and is stored as 100 to 139, though the card still shows 40.
    if (newRank <= 99)
        stored += RandomIn(100 - newRank, 99);
    m_LastMoveTarget = stored;
    m_CurrentPayload.LastEndingRank = stored;
    m_CurrentPayload.LastRankTime = engine::WallClock::Now();
    if (m_DBManager)
    {
        SetPayload(*m_DBManager, DB_KEY, m_CurrentPayload);
        (void)m_DBManager->CommitDB();
    }
}

void LeaderBoardManager::IncrementScoreBy(int value)
{
    // Changes only the score on the overlay; m_CurrentScore and the payload stay as they are.
    if (LeaderBoardItemUI* overlay = m_YouCardDuplicate.Get())
        overlay->ApplyScore(overlay->Score() + value);
}

engine::SceneObject* LeaderBoardManager::YourScoreTransform() const
{
    LeaderBoardItemUI* overlay = m_YouCardDuplicate.Get();
    return overlay ? overlay->ScoreTransform.Get() : nullptr;
}

} // namespace Tarvix::Tech
