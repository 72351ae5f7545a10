// The shipped slash-action levels: they load clean, and they are the ladder the game promises — an
// easy first level, a gun early on, more and harder enemies later.
#include "game/levels/SlashLevelList.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/SlashCatalogue.h"
#include "game/validate/Validate.h"

#include "engine/nav/NavMeshData.h"

#include <gtest/gtest.h>

namespace
{
using Tarvix::Tech::GunEnemy;

// Each level is boiled down to a few counts, and the checks compare those counts instead of naming
// particular pieces. The fixture reloads the shipped list before each of its tests and keeps the
// loader's messages, so a test first asserts that there are none and only then indexes the levels.
// The asset folder check stands apart and needs no fixture.
struct Census
{
    int melee = 0;
    int guns = 0;
    // A subset of guns, so adding the two would count the same enemy twice.
    int aimingGuns = 0;
    int attackers = 0;
    int obstacles = 0;
};

Census Count(const game::SlashLevel& level)
{
    Census c;
    for (const auto& piece : level.pieces)
        for (const auto& o : piece->objects)
        {
            c.melee += game::CatalogueKeys::IsMeleeEnemy(o.ObjectKey) ? 1 : 0;
            // The whole && is the condition of the ?:, so a melee enemy that does not attack adds
            // 1 to melee and 0 here.
            c.attackers += game::CatalogueKeys::IsMeleeEnemy(o.ObjectKey) && o.ShouldAttackPlayer ? 1 : 0;
            c.guns += game::CatalogueKeys::IsGunEnemy(o.ObjectKey) ? 1 : 0;
            c.aimingGuns += game::CatalogueKeys::IsGunEnemy(o.ObjectKey) &&
                                    o.ShootDirection == GunEnemy::ShootDirection::Player
                                ? 1
                                : 0;
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            c.obstacles += o.ObjectKey.rfind("Obstacle_", 0) == 0 ? 1 : 0;
        }
    return c;
}

class ShippedSlashLevelsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        list = game::LoadSlashLevelList(game::ShippedSlashDir(), *game::MakeSlashCatalogue(), errors);
    }

    std::vector<std::string> errors;
    game::SlashLevelList list;
};

TEST(ShippedAssetsTest, TarvixValidateFindsNothingInTheShippedAssets)
{
    const std::vector<std::string> problems = game::ValidateAssets(game::ShippedAssetDir());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShippedSlashLevelsTest, EveryLevelLoadsWithItsPiecesAndBakedNavigation)
{
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_GE(list.levels.size(), 10u);
    // With ten levels, 2 to 10 pass, while 1 and 11 fail.
    EXPECT_GE(list.levelsToLoopFrom, 2);
    EXPECT_LE(list.levelsToLoopFrom, static_cast<int>(list.levels.size()));
    for (const game::SlashLevel& level : list.levels)
    {
        EXPECT_GE(level.pieces.size(), 2u) << level.name;
        EXPECT_LE(level.pieces.size(), 6u) << level.name;
        // Fatal, because the next checks dereference the config.
        ASSERT_NE(level.config, nullptr) << level.name;
        EXPECT_EQ(level.config->LevelObjectConfigurations.size(), level.pieces.size()) << level.name;
        ASSERT_NE(level.config->NavMeshData, nullptr) << level.name;
        EXPECT_GT(level.config->NavMeshData->PolygonCount(), 0) << level.name;
        const Census c = Count(level);
        EXPECT_GT(c.melee + c.guns, 0) << level.name;
    }
}

TEST_F(ShippedSlashLevelsTest, TheFirstLevelIsEasyAndAGunComesEarly)
{
    ASSERT_TRUE(errors.empty()) << errors.front();
    const Census first = Count(list.levels[0]);
    EXPECT_EQ(first.guns, 0);
    // Melee enemies may still stand here, as long as ShouldAttackPlayer is off.
    EXPECT_EQ(first.attackers, 0);
    // One barrel beside the way: a careless stroke can still lose the first level.
    EXPECT_EQ(first.obstacles, 1);
    // Standing still on level 2 gets the player shot: a gun aims at the player there.
    EXPECT_GE(Count(list.levels[1]).aimingGuns, 1);
}

TEST_F(ShippedSlashLevelsTest, LaterLevelsAskForMore)
{
    ASSERT_TRUE(errors.empty()) << errors.front();
    const Census first = Count(list.levels.front());
    const Census last = Count(list.levels.back());
    // Attackers and aiming guns are already inside these sums.
    EXPECT_GT(last.melee + last.guns, first.melee + first.guns);
    EXPECT_GT(last.aimingGuns, 1);
    EXPECT_GT(last.attackers, 1);
    EXPECT_GT(last.obstacles, 1);
}

} // namespace
