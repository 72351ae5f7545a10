/*
 * Builds the leaderboard's canvas, its frame and the window its rows sit in, then hands the board
 * manager what it needs to fill them. Rows are not made here: the manager gets MakeRow as a
 * template to call for each row and StyleYou to mark the player's card. Row height and the number
 * of rows in sight are shared between the drawing and the manager, so both work with the same
 * spacing.
 */
#include "game/scenes/LeaderBoardPanel.h"

#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/names/NameGenerator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/ui/UIBuilder.h"
#include "leaderboard/LeaderBoardItemUI.h"
#include "leaderboard/LeaderBoardManager.h"

namespace game
{
namespace
{
using Tarvix::Tech::LeaderBoardItemUI;

// The step from one row to the next, not the visible height: MakeRow draws each card 6 shorter,
// which leaves the gap between rows.
constexpr float ROW_HEIGHT = 58.0f;
constexpr int ROWS_IN_SIGHT = 5;
constexpr float ROW_WIDTH = 480.0f;
constexpr glm::vec4 ROW_COLOR{0.16f, 0.19f, 0.30f, 0.95f};
constexpr glm::vec4 YOU_COLOR{0.98f, 0.73f, 0.16f, 1.0f};

// Builds one card under the given parent and links its texts to the item, which writes rank, name
// and score later. The texts set here are only placeholders. The row is placed at the top of its
// parent; moving it to its rank is left to the board.
LeaderBoardItemUI* MakeRow(engine::World& world, engine::Transform& parent)
{
    engine::SceneObject* row = world.CreateObject("Row", &parent.Owner());
    row->AddComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {0, 0}, {ROW_WIDTH, ROW_HEIGHT - 6},
                                               {0.5f, 0.0f});
    row->AddComponent<engine::Image>()->color = ROW_COLOR;
    auto* item = row->AddComponent<LeaderBoardItemUI>();
    engine::Text* rank = ui::MakeLabel(world, row, "Rank", "#0", {{0.0f, 0.5f}, {70, 0}, {130, 44}}, 26);
    engine::Text* name = ui::MakeLabel(world, row, "Name", "", {{0.5f, 0.5f}, {-10, 0}, {220, 44}}, 26);
    engine::Text* score =
        ui::MakeLabel(world, row, "Score", "0", {{1.0f, 0.5f}, {-70, 0}, {90, 44}}, 28, ui::Colors::COIN);
    ui::MakeLabel(world, row, "Star", "*", {{1.0f, 0.5f}, {-20, 0}, {30, 44}}, 30, ui::Colors::COIN);
    item->m_RankTMUI = engine::WeakOf(rank);
    item->m_NameTMUI = engine::WeakOf(name);
    item->m_ScoreTMUI = engine::WeakOf(score);
    item->ScoreTransform = score->GetSceneObject().Handle();
    return item;
}

// Recolours a card made by MakeRow. The texts change along with the background because the light
// label colours would be hard to read on gold. A text that is no longer there is skipped, but the
// card's image is expected to exist.
void StyleYou(LeaderBoardItemUI& card)
{
    card.GetSceneObject().GetComponent<engine::Image>()->color = YOU_COLOR;
    for (const auto& text : {card.m_RankTMUI, card.m_NameTMUI, card.m_ScoreTMUI})
        if (auto* t = text.Get())
            t->color = ui::Colors::BUTTON_TEXT;
}
} // namespace

Tarvix::Tech::LeaderBoardManager* BuildLeaderBoard(engine::World& world)
{
    engine::SceneObject* canvas = ui::MakeCanvas(world, "LeaderBoardCanvas", 20);
    engine::SceneObject* panel = world.CreateObject(LEADERBOARD_PANEL, canvas);
    panel->AddComponent<engine::UIRect>()->StretchToParent();
    panel->SetActive(false); // shown by a won level
    // The window shows whole rows: 58 times 5 is 290, so it runs from 664 to 954, inside the
    // backdrop that runs from 610 to 970.
    const float height = ROW_HEIGHT * ROWS_IN_SIGHT;
    ui::MakePanel(world, panel, "Backdrop", {{0.5f, 0.0f}, {0, 610}, {510, height + 70}, {0.5f, 0.0f}},
                  {0.06f, 0.07f, 0.12f, 0.85f});
    ui::MakeLabel(world, panel, "Title", "LEADERBOARD", {{0.5f, 0.0f}, {0, 616}, {480, 40}, {0.5f, 0.0f}}, 30,
                  ui::Colors::COIN);
    engine::SceneObject* viewport = world.CreateObject("Viewport", panel);
    viewport->AddComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {0, 664}, {ROW_WIDTH, height},
                                                    {0.5f, 0.0f});
    engine::SceneObject* content = world.CreateObject("Content", viewport);
    content->AddComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {0, 0}, {ROW_WIDTH, ROW_HEIGHT},
                                                   {0.5f, 0.0f});

    // On the canvas, not the panel: the board builds itself while the panel is hidden.
    auto* names = canvas->AddComponent<engine::NameGenerator>();
    // Seeded from the clock so the names differ between runs; two boards built within the same
    // second get the same seed.
    names->seed = static_cast<std::uint64_t>(engine::WallClock::NowWholeSeconds());
    names->style = engine::NameStyle::FirstAndInitial;
    auto* board = canvas->AddComponent<Tarvix::Tech::LeaderBoardManager>();
    board->m_BoardPanel = panel->Handle();
    board->m_ContentParent = content->Handle();
    board->m_ItemHeight = ROW_HEIGHT;
    board->m_MaxItemsInPanel = ROWS_IN_SIGHT;
    board->m_NameGenerators = {engine::WeakOf(names)};
    // Holds the world by reference, so the world has to outlive the board and any call to this
    // template.
    board->m_ItemTemplate = [&world](engine::Transform& parent) { return MakeRow(world, parent); };
    board->m_StyleYouCard = StyleYou;
    return board;
}

} // namespace game
