/*
 * Checks how DBManager keeps keyed payloads in memory and when they reach gameData.json. Each
 * GameStart has its own world and manager, so two of them on one folder share nothing but the
 * file; a second one therefore shows what was really saved. The tests set or delete payloads,
 * cause a write-back, then read the file text or start again. Damaged files, payloads of the wrong
 * type and a folder that cannot be written are covered too, with the log captured to see what was
 * reported.
 */
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/ReadBack.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Tarvix::Tech;

namespace
{
struct LevelPayload
{
    // Starts at 1 rather than 0, so a result of 1 in the tests shows that the default was handed
    // back.
    int levelNumber = 1;
    int attemptNumber = 0;
    std::vector<std::string> unlocked;
};
// The member names become the JSON keys, and reading throws if one of them is absent or has the
// wrong type. Renaming a member therefore changes the stored form.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelPayload, levelNumber, attemptNumber, unlocked)

std::string FileText(const std::filesystem::path& p)
{
    // An unreadable file gives this text instead of an empty optional, so the tests can search or
    // compare the result without checking first.
    return tests::ReadBack(p).value_or("<missing>");
}

// One game start: a world with a DBManager on the given folder, initialised as the host would.
struct GameStart
{
    explicit GameStart(const std::filesystem::path& dir)
    {
        // The folder has to be set before Init, which reads the saved file from it or creates one
        // there.
        db = world.CreateObject("DBManager")->AddComponent<DBManager>();
        db->m_SaveDirectory = dir;
        db->Init();
    }
    engine::World world;
    DBManager* db = nullptr;
};

class DBManagerTest : public ::testing::Test
{
protected:
    tests::TempDir dir;
    std::filesystem::path File() const { return dir.Path() / "gameData.json"; }
};
} // namespace

TEST_F(DBManagerTest, FreshInstallGivesDefaultsAndAFileHoldingOnlyTheDummy)
{
    GameStart start(dir.Path());
    EXPECT_EQ(GetPayload(*start.db, "GameLevelManager_DB_Key", LevelPayload{}).levelNumber, 1);
    EXPECT_EQ(GetPayload(*start.db, "upgrades0", 7), 7);
    EXPECT_FALSE(start.db->HasKey("upgrades0")); // the default is not written back
    EXPECT_EQ(nlohmann::json::parse(FileText(File())), nlohmann::json({{"Dummy", "Dummy"}}));
}

TEST_F(DBManagerTest, WriteBackHappensOnFocusLossAndCommitOnly)
{
    {
        GameStart start(dir.Path());
        // The values differ from the defaults of LevelPayload, so a level of 4 can only come from
        // this payload.
        SetPayload(*start.db, "GameLevelManager_DB_Key", LevelPayload{4, 2, {"a"}});
        EXPECT_EQ(GetPayload(*start.db, "GameLevelManager_DB_Key", LevelPayload{}).levelNumber, 4);
        EXPECT_EQ(FileText(File()).find("GameLevelManager_DB_Key"), std::string::npos); // set never writes
        start.world.SetApplicationFocus(false);
        EXPECT_NE(FileText(File()).find("GameLevelManager_DB_Key"), std::string::npos);
        SetPayload(*start.db, "upgrades0", 3);
        start.world.SetApplicationFocus(true); // regaining focus writes nothing
        start.world.Quit();                    // nor does quitting
        EXPECT_EQ(FileText(File()).find("upgrades0"), std::string::npos);
    }
    // The first world has been destroyed by now, so the missing upgrades0 below also shows that
    // tearing a world down writes nothing.
    GameStart next(dir.Path()); // the change made after the last write-back is lost, as designed
    const LevelPayload level = GetPayload(*next.db, "GameLevelManager_DB_Key", LevelPayload{});
    EXPECT_EQ(level.levelNumber, 4);
    EXPECT_EQ(level.unlocked, std::vector<std::string>{"a"});
    EXPECT_FALSE(next.db->HasKey("upgrades0"));
    next.db->OnBeforeSwitchScene();
    // Set after the scene-switch hook, so finding this key in the file is the work of CommitDB
    // alone.
    SetPayload(*next.db, "upgrades1", 1);
    EXPECT_TRUE(next.db->CommitDB().Ok());
    EXPECT_NE(FileText(File()).find("upgrades1"), std::string::npos);
}

TEST_F(DBManagerTest, DeleteAndDumpActOnTheInMemoryCopy)
{
    GameStart start(dir.Path());
    // Removes the Dummy entry as well, since the dump that follows reports an empty DB.
    start.db->DeleteDB();
    {
        // Kept in its own block so that the count of one line covers this dump and not the later
        // one.
        engine::LogCapture log;
        start.db->DumpDB();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].message, "DB is empty");
    }
    SetPayload(*start.db, "upgrades0", 5);
    engine::LogCapture log;
    start.db->DumpDB();
    EXPECT_TRUE(log.Contains("Key:upgrades0, Value:5"));
    start.db->DeletePayload("upgrades0");
    ASSERT_TRUE(start.db->CommitDB().Ok());
    GameStart next(dir.Path());
    EXPECT_FALSE(next.db->HasKey("upgrades0"));
}

TEST_F(DBManagerTest, BadFilesAreKeptAsideAndTheGameGoesOn)
{
    struct Case
    {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"torn", "{\"Dummy\": \"Dum"},
        {"empty", ""},
        {"not an object", "[1,2,3]"},
        {"too deep", std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const Case& c : cases)
    {
        tests::TempDir caseDir;
        const auto file = caseDir.Path() / "gameData.json";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before GameStart reads it.
        std::ofstream(file) << c.content;
        // Opened before GameStart, because the bad file is met and reported while its constructor
        // runs.
        engine::LogCapture log;
        GameStart start(caseDir.Path());
        EXPECT_EQ(GetPayload(*start.db, "upgrades0", 9), 9) << c.name;
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << c.name;
        int aside = 0;
        // A result of 0 means the name starts with the prefix, so each matching file adds one and
        // gameData.json itself adds nothing.
        for (const auto& entry : std::filesystem::directory_iterator(caseDir.Path()))
            aside += entry.path().filename().string().find("gameData.json.corrupt-") == 0;
        EXPECT_EQ(aside, 1) << c.name;
        EXPECT_TRUE(start.db->HasKey("Dummy")) << c.name;
    }
}

TEST_F(DBManagerTest, APayloadOfTheWrongTypeIsDroppedWithoutLosingTheRest)
{
    {
        GameStart start(dir.Path());
        // A plain string is valid JSON and is stored without complaint; the mismatch shows only
        // when it is read as a LevelPayload.
        SetPayload(*start.db, "GameLevelManager_DB_Key", std::string("not a record"));
        SetPayload(*start.db, "upgrades0", 3);
        ASSERT_TRUE(start.db->CommitDB().Ok());
    }
    GameStart next(dir.Path());
    engine::LogCapture log;
    EXPECT_EQ(GetPayload(*next.db, "GameLevelManager_DB_Key", LevelPayload{}).levelNumber, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameLevelManager_DB_Key"), 1);
    EXPECT_EQ(GetPayload(*next.db, "upgrades0", 0), 3);
    // Nothing has called CommitDB on next, so what this start reads was written by the failed
    // GetPayload.
    GameStart third(dir.Path()); // the recovery was written back at once
    EXPECT_EQ(GetPayload(*third.db, "upgrades0", 0), 3);
    EXPECT_FALSE(third.db->HasKey("GameLevelManager_DB_Key"));
}

TEST_F(DBManagerTest, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    GameStart start(dir.Path());
    // The first start has already created this file, which is what makes it usable as a blocking
    // parent below.
    const std::string before = FileText(File());
    // A save folder whose parent is a regular file: every write there fails.
    GameStart broken(File() / "sub");
    engine::LogCapture log;
    SetPayload(*broken.db, "upgrades0", 3);
    EXPECT_FALSE(broken.db->CommitDB().Ok());
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(FileText(File()), before);
}
