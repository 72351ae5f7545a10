/*
 * Writes a row's rank, score and name into its text labels, each of which may be missing. Rank and
 * score are also kept as numbers, while the name lives only in its label. A rank change runs as a
 * tween that rewrites m_Rank and the label on the way, so Rank() returns the value reached so far.
 */
#include "leaderboard/LeaderBoardItemUI.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace Tarvix::Tech
{

void LeaderBoardItemUI::Init(int rank, int score, const std::string& name)
{
    m_Rank = rank;
    ChangeName(name);
    ApplyScore(score);
    WriteRank();
}

void LeaderBoardItemUI::ChangeName(const std::string& name)
{
    if (auto* text = m_NameTMUI.Get())
        text->text = name;
}

std::string LeaderBoardItemUI::Name() const
{
    auto* text = m_NameTMUI.Get();
    return text ? text->text : std::string();
}

void LeaderBoardItemUI::ApplyScore(int score)
{
    m_Score = score;
    if (auto* text = m_ScoreTMUI.Get())
        text->text = std::to_string(score);
}

void LeaderBoardItemUI::WriteRank()
{
    if (auto* text = m_RankTMUI.Get())
        text->text = "#" + std::to_string(m_Rank);
}

void LeaderBoardItemUI::ChangeRank(int newRank, float delay)
{
    // Two counts at once would both write m_Rank, so the older one ends first.
    m_RankTween.Kill();
    // The callbacks hold a weak handle and do nothing once the row is gone.
    const engine::Weak<LeaderBoardItemUI> self = engine::WeakOf(this);
    m_RankTween = engine::Tweens(GetWorld())
                      .Value<int>([self] { return self ? self->m_Rank : 0; },
                                  [self](const int& rank)
                                  {
                                      if (!self)
                                          return;
                                      self->m_Rank = rank;
                                      self->WriteRank();
                                  },
                                  newRank, RANK_COUNT_SECONDS)
                      .SetDelay(delay);
}

void LeaderBoardItemUI::OnDestroy()
{
    m_RankTween.Kill();
}

} // namespace Tarvix::Tech
