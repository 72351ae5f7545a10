#pragma once
// A local, simulated leaderboard: 100 generated rivals around the player's stored rank, with the
// player's card ("YOU") among them and a copy of it laid over the list, which climbs when the
// player earns stars. Only the last rank and when it was reached are stored, under
// "LeaderBoardSystem_DB_KEY", committed at once.
//
// Time away is measured on the wall clock (engine::WallClock), so it counts between runs of the
// game; without a stored record there is no time away. Calls that need the overlay card before it
// exists (1 s after the board is built) do nothing.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SeededRandom.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class NameGenerator;
class SceneObject;
class Transform;
} // namespace engine

namespace Tarvix::Tech
{

class CurrencyManager;
class DBManager;
class LeaderBoardItemUI;

class LeaderBoardManager : public engine::Component, public ITarvixManager
{
public:
    static inline const std::string DB_KEY = "LeaderBoardSystem_DB_KEY";
    static inline const std::string YOU = "YOU";

    struct Payload
    {
        int LastEndingRank = 0;
        double LastRankTime = 0.0; // wall-clock seconds (UTC) when the rank was stored
    };

    // Builds one row under `parent`; the overlay card is built by it too.
    using ItemTemplate = std::function<LeaderBoardItemUI*(engine::Transform& parent)>;

    void Init() override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void ShowBoard();
    void HideBoard();
    void MovePlayerToNewRank(int acquiredScore);
    void IncrementScoreBy(int value);
    engine::SceneObject* YourScoreTransform() const;

    // What the board shows, for screens and tests.
    int BoardStartingRank() const { return m_BoardStartingRank; }
    int PlayerStartingRank() const { return m_PlayerStartingRank; }
    int CurrentScore() const { return m_CurrentScore; }
    const Payload& CurrentPayload() const { return m_CurrentPayload; }
    const std::vector<engine::Weak<LeaderBoardItemUI>>& Rows() const { return m_Rows; }
    LeaderBoardItemUI* YouCard() const;
    LeaderBoardItemUI* YouCardDuplicate() const;
    const std::map<int, int>& StartingScoreToItemNumber() const { return m_StartingScoreToItemNumber; }
    bool IsBuilt() const { return m_Built; }
    // The rank the last move stored (never better than 100); 0 before any move.
    int LastMoveTarget() const { return m_LastMoveTarget; }

    // Editor-set.
    bool m_InitOnAwake = true; // a scene's own board initialises itself
    engine::Weak<engine::SceneObject> m_BoardPanel;
    ItemTemplate m_ItemTemplate;
    engine::Weak<engine::SceneObject> m_ContentParent; // the scrolling content
    int m_ItemsToGenerate = 100;
    glm::vec2 m_StartingRankRange{1000.0f, 2000.0f};
    // Content y that puts row 0 in the top slot (screen y grows downwards).
    float m_AnchoredContentYForFirstItem = 0.0f;
    float m_ItemHeight = 100.0f;
    int m_MaxItemsInPanel = 7;
    float m_ScrollTime = 1.0f;
    Bindings::Currency m_CurrencyType = Bindings::Currency::Star;
    std::vector<engine::Weak<engine::NameGenerator>> m_NameGenerators;
    std::uint64_t m_Seed = 0; // 0: from the wall clock
    // Gives the player's cards their own look (the overlay laid over the list).
    std::function<void(LeaderBoardItemUI&)> m_StyleYouCard;

private:
    void BuildBoard();
    engine::Routine MakeOverlayLater();
    std::string NextName();
    int RandomIn(int lo, int hi); // inclusive
    float ContentYFor(int row) const;

    engine::Weak<LeaderBoardItemUI> m_YouCard;
    engine::Weak<LeaderBoardItemUI> m_YouCardDuplicate;
    std::vector<engine::Weak<LeaderBoardItemUI>> m_Rows;
    Payload m_CurrentPayload;
    int m_BoardStartingRank = 200;
    int m_PlayerStartingRank = 200;
    engine::Weak<DBManager> m_DBManager;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    int m_CurrentScore = 0;
    std::map<int, int> m_StartingScoreToItemNumber;
    engine::SeededRandom m_Random;
    bool m_Initialised = false;
    bool m_Built = false;
    int m_LastMoveTarget = 0;
    glm::vec3 m_OverlayScale{1.0f};
};

} // namespace Tarvix::Tech
