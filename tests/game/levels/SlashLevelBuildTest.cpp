// Shipped levels as the game builds them when the gameplay scene loads: the pieces in order where
// the chaining puts them, every enemy registered with its piece's combat area, one level spline
// joined from the pieces' paths and handed to the player, the level's navigation data installed.
#include "support/GameUnderTest.h"

#include "engine/nav/NavMesh.h"
#include "engine/spline/Spline.h"
#include "flow/HCControllerWithNavmesh.h"
#include "flow/HCLevelObject.h"
#include "game/levels/LevelNavMesh.h"
#include "game/levels/SlashLevelList.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/SlashCatalogue.h"
#include "idlearcade/InteractionArea.h"
#include "slash/Enemy.h"
#include "slash/Player.h"
#include "support/ParamName.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace Tarvix::Tech;

class SlashLevelBuildTest : public testing::TestWithParam<int>
{
};

TEST_P(SlashLevelBuildTest, TheLevelStandsAsItsPiecesSay)
{
    const int levelNumber = GetParam();
    std::vector<std::string> errors;
    const game::SlashLevelList list =
        game::LoadSlashLevelList(game::ShippedSlashDir(), *game::MakeSlashCatalogue(), errors);
    ASSERT_TRUE(errors.empty());
    const game::SlashLevel& expected = list.levels[static_cast<std::size_t>(levelNumber - 1)];

    tests::GameUnderTest game;
    ASSERT_TRUE(game.Runner().RunUntil([] { return HCControllerWithNavmesh::HasInstance(); }, 10));
    HCControllerWithNavmesh::Instance()->m_OverrideLevelIndex = levelNumber;
    ASSERT_TRUE(game.RunToLevel());
    engine::World& world = game.World();
    engine::SceneObject* level = world.FindObjectByName("Level");

    // The pieces, in order, where the chaining puts them.
    std::vector<const game::SlashPiece*> pieces;
    for (const auto& piece : expected.pieces)
        pieces.push_back(piece.get());
    const std::vector<game::PiecePose> poses = game::ChainPieces(pieces);
    const std::vector<engine::Transform*>& children = level->GetTransform().Children();
    std::vector<HCLevelObject*> built;
    for (engine::Transform* child : children)
        if (auto* piece = child->Owner().GetComponent<HCLevelObject>())
            built.push_back(piece);
    ASSERT_EQ(built.size(), pieces.size());
    std::size_t splinePoints = 0;
    int enemies = 0;
    for (std::size_t i = 0; i < built.size(); ++i)
    {
        EXPECT_EQ(built[i]->GetSceneObject().Name(), "Piece_" + pieces[i]->name);
        const glm::vec3 at = built[i]->GetTransform().Position();
        EXPECT_NEAR(glm::distance(at, poses[i].position), 0.0f, 0.01f) << pieces[i]->name;
        splinePoints += pieces[i]->splinePoints.size();

        // Every enemy of the piece joined the piece's area.
        const std::vector<Enemy*> placed = built[i]->GetSceneObject().GetComponentsInChildren<Enemy>();
        const int listed = static_cast<int>(
            std::count_if(pieces[i]->objects.begin(), pieces[i]->objects.end(),
                          [](const auto& o) { return game::CatalogueKeys::IsEnemy(o.ObjectKey); }));
        EXPECT_EQ(static_cast<int>(placed.size()), listed) << pieces[i]->name;
        enemies += listed;
        if (placed.empty())
            continue;
        InteractionArea* area = built[i]->InteractionArea.Get();
        ASSERT_NE(area, nullptr) << pieces[i]->name;
        const std::vector<IInteractionItem*> items = area->InteractionItemsReadOnly();
        for (Enemy* enemy : placed)
            EXPECT_NE(std::find(items.begin(), items.end(), enemy), items.end()) << pieces[i]->name;
        EXPECT_EQ(area->Camera, Bindings::Cameras::TopCamera);
        EXPECT_TRUE(area->AreaExitPoint.Get()) << pieces[i]->name;
    }
    EXPECT_EQ(static_cast<int>(world.FindObjectsOfType<Enemy>().size()), enemies);

    // One spline joined from the pieces' paths, followed by the player.
    engine::Spline* spline = level->GetComponent<engine::Spline>();
    ASSERT_NE(spline, nullptr);
    EXPECT_EQ(static_cast<std::size_t>(spline->PointCount()), splinePoints);
    Player* player = world.FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Spline(), spline);

    // The level's navigation data is what is installed.
    EXPECT_EQ(engine::NavMesh::InstalledCount(), 1);
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(player->GetTransform().Position(), hit, 1.0f));
    EXPECT_TRUE(engine::NavMesh::SamplePosition(
        spline->EvaluatePosition(1.0) + glm::vec3(0, game::PATH_DEPTH, 0), hit, 1.0f));
}

// The first level, one with a bend in the middle, and the longest.
INSTANTIATE_TEST_SUITE_P(Levels, SlashLevelBuildTest, testing::Values(1, 3, 10),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Level" + std::to_string(info.param); });

} // namespace
