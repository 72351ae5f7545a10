#pragma once
// One row of the leaderboard: "#rank", a name and a score. The rank can count to a new value.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine
{
class Text;
class Transform;
} // namespace engine

namespace Tarvix::Tech
{

class LeaderBoardItemUI : public engine::Component
{
public:
    static constexpr float RANK_COUNT_SECONDS = 1.0f;

    engine::Weak<engine::Text> m_ScoreTMUI;
    engine::Weak<engine::Text> m_RankTMUI;
    engine::Weak<engine::Text> m_NameTMUI;
    engine::Weak<engine::SceneObject> ScoreTransform; // where the score is shown

    void Init(int rank, int score, const std::string& name);
    void ChangeName(const std::string& name);
    void ApplyScore(int score);
    // After `delay` seconds, counts the shown rank to `newRank` over a second.
    void ChangeRank(int newRank, float delay);
    void OnDestroy() override;

    int Rank() const { return m_Rank; }
    int Score() const { return m_Score; }
    std::string Name() const;

private:
    void WriteRank();

    int m_Rank = 0;
    int m_Score = 0;
    engine::Tween m_RankTween;
};

} // namespace Tarvix::Tech
