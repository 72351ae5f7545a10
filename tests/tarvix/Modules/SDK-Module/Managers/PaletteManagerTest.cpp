/*
 * Checks how a palette is chosen and then written to a shared material and the world's render
 * settings. The rig builds a host with two worlds of three palettes, and gives each palette one
 * shade so that a single number tells which was applied. The choice comes either from an explicit
 * level number or from a stored count, which the last test carries across two rigs through one
 * save folder.
 */
#include "Modules/SDK-Module/Managers/PaletteManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "support/ManagerHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Tarvix::Tech;
using World = PaletteManager::PaletteWorld;

namespace
{
std::shared_ptr<Palette> PaletteTinted(const std::string& name, float shade)
{
    // The shade goes into the ground colour, the gloss, the red of the fog and the green of the
    // ambient light, so each target can be checked against the same number.
    auto p = std::make_shared<Palette>();
    p->name = name;
    p->colorConfigs = {{"Ground", {shade, shade, shade, 1.0f}}};
    p->textureConfigs = {{"GroundTexture", name + ".png"}};
    p->floatConfigs = {{"Gloss", shade}};
    p->fogColor = {shade, 0.0f, 0.0f, 1.0f};
    p->ambientLightColor = {0.0f, shade, 0.0f, 1.0f};
    return p;
}

// A host with a palette manager: world SET_1 has three palettes over one shared ground material.
struct PaletteRig
{
    explicit PaletteRig(const std::filesystem::path& saveDir = {})
    {
        // A caller that wants the save to outlive the rig passes its own folder.
        tests::ManagerHost host(world, saveDir.empty() ? dir.Path() : saveDir);
        manager = host.Add<PaletteManager>("PaletteManager");
        auto settings = std::make_shared<PaletteSettings>();
        settings->colorConfig = {{"Ground", ground, "color"}};
        settings->textureConfig = {{"GroundTexture", ground, "mainTexture"}};
        settings->floatConfig = {{"Gloss", ground, "gloss"}};
        manager->m_PaletteSettings = settings;
        PaletteManager::PaletteConfig set1;
        set1.SetKey = World::SET_1;
        set1.PaletteSet = {PaletteTinted("one", 0.1f), PaletteTinted("two", 0.2f),
                           PaletteTinted("three", 0.3f)};
        // Copies the list of pointers, so both worlds share the same three Palette objects and an
        // edit through one is seen through the other.
        PaletteManager::PaletteConfig set2 = set1;
        set2.SetKey = World::SET_2;
        manager->m_PaletteConfigs = {set1, set2};
        host.Finish();
    }
    float GroundShade() const { return ground->Color().r; }

    tests::TempDir dir;
    engine::World world;
    // Starts at 0.9, which no palette uses, so an expected shade can only come from an applied
    // palette.
    engine::MaterialRef ground = engine::MakeMaterial("Ground", glm::vec4(0.9f));
    PaletteManager* manager = nullptr;
};
} // namespace

TEST(PaletteManagerTest, TheLevelNumberChoosesThePaletteAndItRecoloursTheSharedMaterial)
{
    PaletteRig rig;
    // Levels count from 1 and wrap around the three palettes: level 7 gives (7 - 1) % 3 = 0, the
    // first, and level 9 gives 8 % 3 = 2, the third.
    const std::pair<int, float> cases[] = {{1, 0.1f}, {2, 0.2f}, {3, 0.3f}, {4, 0.1f}, {7, 0.1f}, {9, 0.3f}};
    for (const auto& [level, shade] : cases)
    {
        SCOPED_TRACE(level);
        rig.manager->ApplyPaletteBasedOnWorldNumber(World::SET_1, level);
        EXPECT_FLOAT_EQ(rig.GroundShade(), shade);
        EXPECT_FLOAT_EQ(rig.ground->GetFloat("gloss"), shade);
        EXPECT_EQ(rig.ground->MainTexture(), rig.manager->AppliedPalette()->name + ".png");
        const engine::RenderSettings& render = engine::RenderSettings::Of(rig.world);
        EXPECT_FLOAT_EQ(render.fogColor.r, shade);
        EXPECT_FLOAT_EQ(render.ambientLight.g, shade);
    }
}

TEST(PaletteManagerTest, AnUnplayableRequestLogsOneErrorAndLeavesTheLevelAsItIs)
{
    struct Case
    {
        const char* what;
        World world;
        int number;
        bool dropSet2;
        bool unknownLabel;
    };
    const Case cases[] = {
        {"a world without a configuration", World::SET_2, 1, true, false},
        {"level number 0", World::SET_1, 0, false, false},
        {"a negative level number", World::SET_1, -4, false, false},
        {"a label the settings lack", World::SET_1, 2, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PaletteRig rig;
        if (c.dropSet2)
            rig.manager->m_PaletteConfigs.pop_back();
        // The unknown label comes after the valid Ground entry, so applying entries before
        // checking them all would leave the ground at 0.2 instead of 0.3.
        if (c.unknownLabel)
            rig.manager->m_PaletteConfigs[0].PaletteSet[1]->colorConfigs.push_back({"Sky", glm::vec4(0.0f)});
        rig.manager->Init();
        rig.manager->ApplyPaletteBasedOnWorldNumber(World::SET_1, 3); // a known good state first
        // Opened after the good application, so only the bad request is counted.
        engine::LogCapture log;
        rig.manager->ApplyPaletteBasedOnWorldNumber(c.world, c.number);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_FLOAT_EQ(rig.GroundShade(), 0.3f) << "nothing applied, not even the entries before";
        EXPECT_FLOAT_EQ(engine::RenderSettings::Of(rig.world).fogColor.r, 0.3f);
    }
}

TEST(PaletteManagerTest, TheStoredRotationMovesOnAfterLoopEveryApplicationsAndSurvivesARestart)
{
    tests::TempDir dir;
    for (int run = 0; run < 2; ++run)
    {
        PaletteRig rig(dir.Path()); // both runs on one save folder
        rig.manager->ApplyPaletteFor(World::SET_2);
        if (run == 0)
        {
            EXPECT_FLOAT_EQ(rig.GroundShade(), 0.1f) << "no stored record: the first palette";
            for (int i = 0; i < 6; ++i)
                rig.manager->IncrementPaletteFor(World::SET_2);
            // Written out before the rig goes, since the second run learns the count only from the
            // save folder.
            ASSERT_TRUE(TarvixSDK::Instance()->GetManager<DBManager>()->CommitDB());
            continue;
        }
        // Still 6 after this run's own ApplyPaletteFor: applying does not raise the count,
        // IncrementPaletteFor does.
        EXPECT_EQ(rig.manager->StoredPayload().WorldToPayloadConfigDict.at(World::SET_2).AppliedPaletteCount,
                  6);
        EXPECT_FLOAT_EQ(rig.GroundShade(), 0.2f) << "6 > LoopEvery 5: the next palette";
    }
}
