// The shipped game colours each level from the palette its number chooses, at every level load.
#include "support/PlaySupport.h"

#include "Modules/SDK-Module/Managers/PaletteManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/GameSession.h"
#include "game/palettes/PaletteAsset.h"
#include "game/templates/SlashMaterials.h"
#include "game/validate/Validate.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

TEST(PaletteLevelTest, EveryLevelLoadAppliesThePaletteOfItsNumber)
{
    // The expected colours come from the shipped asset itself, so editing a palette needs no
    // change to this test.
    const game::PaletteAssetLoad shipped = game::LoadPalettes(
        game::ShippedAssetDir() / game::PALETTES_FOLDER / game::PALETTES_FILE, game::SlashMaterialsByName());
    ASSERT_TRUE(shipped.Ok());
    const auto& set = shipped.worlds.at(0).PaletteSet;
    for (const int level : {1, 2, 3, 7})
    {
        SCOPED_TRACE(level);
        tests::TempDir dir;
        // The record has to be on disk before the session opens the folder, since it decides which
        // level is loaded first.
        e2e::WriteLevelRecord(dir.Path(), level);
        game::GameSession session(dir.Path());
        engine::HeadlessRunner runner(session.World());
        session.Start(0);
        ASSERT_TRUE(
            runner.RunUntil([&] { return session.World().FindObjectByName("Level") != nullptr; }, 600));
        // Levels count from 1 and the palettes repeat: with a set of three, level 7 gives (7 - 1)
        // % 3 = 0, the first palette again.
        const Palette& expected = *set[static_cast<std::size_t>((level - 1) % static_cast<int>(set.size()))];
        // The check below takes entry 0 as the ground colour, so a reordered palette stops here
        // rather than failing as a wrong colour.
        ASSERT_EQ(expected.colorConfigs.at(0).Label, "Ground");
        // Read only once the level object exists, because the colour is applied during the level
        // load.
        const glm::vec4 ground = game::Materials().ground->Color();
        EXPECT_EQ(ground, expected.colorConfigs[0].Color) << "palette " << expected.name;
        EXPECT_EQ(engine::RenderSettings::Of(session.World()).ambientLight, expected.ambientLightColor);
        auto* palettes = TarvixSDK::Instance()->GetManager<PaletteManager>();
        ASSERT_NE(palettes, nullptr);
        ASSERT_NE(palettes->AppliedPalette(), nullptr);
        EXPECT_EQ(palettes->AppliedPalette()->name, expected.name);
        session.Close();
    }
}
