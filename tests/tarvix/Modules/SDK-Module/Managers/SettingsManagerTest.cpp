/*
 * Checks how the vibration and sound switches are kept: their defaults, the record they are stored
 * in, and what a later start makes of that record. A GameRun stands for one start of the game, and
 * building a second one on the same folder plays a restart. Data reaches the next run only through
 * that folder, so a test has to make the store write back before the first run ends. The audio
 * mute is shared by the whole process and is reset between runs.
 */
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "support/ManagerHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tarvix::Tech;

namespace
{
// One run of the game on a save folder: a host with the payload store and the settings manager.
struct GameRun
{
    explicit GameRun(const std::filesystem::path& dir)
    {
        // The world already exists here, since member initialisers run before this body. The
        // builder is just a local; the managers it makes belong to the world and go with it.
        tests::ManagerHost builder(*world, dir);
        settings = builder.Add<SettingsManager>("SettingsManager");
        builder.Finish();
        db = builder.Host()->GetManager<DBManager>();
    }
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    SettingsManager* settings = nullptr;
    DBManager* db = nullptr;
};

nlohmann::json Stored(DBManager& db)
{
    const nlohmann::json* stored = db.GetPayloadJson(SettingsManager::GAME_SETTING_PAYLOAD_KEY);
    return stored ? *stored : nlohmann::json();
}

class SettingsManagerTest : public ::testing::Test
{
protected:
    tests::TempDir dir;
};
} // namespace

TEST_F(SettingsManagerTest, AFreshInstallationHasBothSwitchesOnAndStoresNothing)
{
    GameRun run(dir.Path());
    EXPECT_TRUE(run.settings->CanPlayHaptik());
    EXPECT_TRUE(run.settings->CanPlaySound());
    // Reading the switches must not create a record; only a setter does.
    EXPECT_FALSE(run.db->HasKey(SettingsManager::GAME_SETTING_PAYLOAD_KEY));
}

TEST_F(SettingsManagerTest, EachSwitchIsStoredWholeAndAloneAndSurvivesARestart)
{
    struct Case
    {
        bool haptic, sound;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}})
    {
        SCOPED_TRACE(testing::Message() << "haptic " << c.haptic << " sound " << c.sound);
        // A folder for each case, so that no case starts from the record of another.
        tests::TempDir save;
        {
            GameRun run(save.Path());
            run.settings->SetCanPlayHaptik(c.haptic);
            // The first setter already writes both fields, the untouched one with its default.
            // Case {false, false} stores false/true here and false/false after the second setter.
            EXPECT_EQ(Stored(*run.db), (nlohmann::json{{"PlayHaptic", c.haptic}, {"PlaySound", true}}));
            run.settings->SetCanPlaySound(c.sound);
            EXPECT_EQ(Stored(*run.db), (nlohmann::json{{"PlayHaptic", c.haptic}, {"PlaySound", c.sound}}));
            run.world->SetApplicationFocus(false); // the store writes back on focus loss
        }
        // Clears the mute left by the first run, so that the check below can only pass for a muted
        // case if the new run applied the stored switch.
        engine::Audio::Reset();
        GameRun next(save.Path());
        EXPECT_EQ(next.settings->CanPlayHaptik(), c.haptic);
        EXPECT_EQ(next.settings->CanPlaySound(), c.sound);
        EXPECT_EQ(engine::Audio::Muted(), !c.sound) << "a stored sound switch mutes the game from the start";
    }
    engine::Audio::Reset();
}

TEST_F(SettingsManagerTest, AnOlderRecordKeepsDefaultsForMissingFieldsAndABadOneStartsFromDefaults)
{
    {
        GameRun run(dir.Path());
        // Writes the record past the settings manager, with the PlayHaptic field left out; the
        // commit puts it on disk for the next run.
        SetPayload(*run.db, SettingsManager::GAME_SETTING_PAYLOAD_KEY, nlohmann::json{{"PlaySound", false}});
        ASSERT_TRUE(run.db->CommitDB().Ok());
    }
    {
        GameRun run(dir.Path());
        EXPECT_TRUE(run.settings->CanPlayHaptik());
        EXPECT_FALSE(run.settings->CanPlaySound());
        // A string where a boolean belongs makes the record bad, and the next run falls back to on
        // for both switches.
        SetPayload(*run.db, SettingsManager::GAME_SETTING_PAYLOAD_KEY, nlohmann::json{{"PlayHaptic", "yes"}});
        ASSERT_TRUE(run.db->CommitDB().Ok());
    }
    // Must come before the run, because the error is logged while the manager starts.
    engine::LogCapture log;
    GameRun run(dir.Path());
    EXPECT_TRUE(run.settings->CanPlayHaptik());
    EXPECT_TRUE(run.settings->CanPlaySound());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, SettingsManager::GAME_SETTING_PAYLOAD_KEY), 1);
}

TEST_F(SettingsManagerTest, ThePopupIsShownAndHidden)
{
    GameRun run(dir.Path());
    engine::SceneObject* popup = run.world->CreateObject("SettingsPopup");
    // Hidden first, so that ShowPopup has a change to make.
    popup->SetActive(false);
    run.settings->m_Popup = popup->Handle();
    run.settings->ShowPopup();
    EXPECT_TRUE(popup->ActiveSelf());
    run.settings->HidePopup();
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(SettingsManagerTest, WithoutAPayloadStoreTheSwitchesStillWorkForThisRun)
{
    engine::World world;
    engine::LogCapture log;
    // Built without a host, so there is no payload store to find and Init has to be called by
    // hand. The missing store costs one logged error; the switches then live in memory alone.
    auto* settings = world.CreateObject("SettingsManager")->AddComponent<SettingsManager>();
    settings->Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no DBManager"), 1);
    settings->SetCanPlaySound(false);
    EXPECT_FALSE(settings->CanPlaySound());
    EXPECT_TRUE(settings->CanPlayHaptik());
}
