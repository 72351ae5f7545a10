/*
 * Takes StoredSettings through its life on disk: open a path, set values, save, and open the same
 * file in a second instance to see what was really written. Each test works in its own temporary
 * directory. Open reports whether the file was missing, loaded or recovered from, and Save returns
 * a Status, so failures are checked by those results and by the captured log. The error cases also
 * check what stays behind: the old file, the bad file's contents and the values in memory.
 */
#include "engine/core/StoredSettings.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "support/FaultyFileCalls.h"
#include "support/ReadBack.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using engine::LogLevel;
using engine::StoredSettings;
using engine::StoreOpenStatus;
using testing::HasSubstr;

class StoredSettingsTest : public testing::Test
{
protected:
    // A fresh instance opened on the same file, as the next run of the game would see it.
    StoredSettings Reopened()
    {
        StoredSettings settings;
        auto result = settings.Open(m_Path);
        EXPECT_EQ(result.status, StoreOpenStatus::Loaded) << result.error;
        return settings;
    }

    tests::TempDir m_Dir;
    // Built from m_Dir, so it has to be declared after it. The file does not exist until a test
    // saves or writes it.
    std::filesystem::path m_Path = m_Dir / "settings.json";
};

TEST_F(StoredSettingsTest, ValuesSurviveSaveAndReopen)
{
    StoredSettings settings;
    // A missing file is the normal first start and not an error. Open still binds the path, so the
    // Save below creates the file.
    EXPECT_EQ(settings.Open(m_Path).status, StoreOpenStatus::Missing);
    settings.SetInt("level", 12);
    settings.SetInt("lowest", std::numeric_limits<int>::min());
    settings.SetFloat("volume", 0.1f);
    // Holds the characters JSON has to escape (quote, backslash, newline) next to a letter outside
    // ASCII.
    settings.SetString("name", "Zoë \"the\" \\ player\n");
    settings.SetString("empty", "");
    ASSERT_TRUE(settings.Save().Ok());

    StoredSettings loaded = Reopened();
    EXPECT_EQ(loaded.GetInt("level"), 12);
    EXPECT_EQ(loaded.GetInt("lowest"), std::numeric_limits<int>::min());
    // Compared exactly on purpose: the file must carry enough digits for 0.1f to come back as the
    // very same float.
    EXPECT_EQ(loaded.GetFloat("volume"), 0.1f);
    EXPECT_EQ(loaded.GetString("name"), "Zoë \"the\" \\ player\n");
    EXPECT_TRUE(loaded.HasKey("empty"));
    // The key exists, so its empty value is returned and not the default.
    EXPECT_EQ(loaded.GetString("empty", "default"), "");
}

TEST_F(StoredSettingsTest, GetterOfAnotherTypeGivesTheDefault)
{
    StoredSettings settings;
    settings.Open(m_Path);
    settings.SetString("text", "12");
    settings.SetInt("int", 3);
    settings.SetFloat("float", 2.5f);
    ASSERT_TRUE(settings.Save().Ok());
    // Checked in memory and again after a round trip through the file, where 3 and 3.0 look alike.
    StoredSettings loaded = Reopened();
    for (const StoredSettings* s : {&settings, &loaded})
    {
        // Getters do not convert: the text "12" is not parsed as a number, and 2.5 below is not
        // cut down to 2.
        EXPECT_EQ(s->GetInt("text", 7), 7);
        EXPECT_EQ(s->GetInt("float", 7), 7);
        EXPECT_EQ(s->GetFloat("int", 1.5f), 1.5f);
        EXPECT_EQ(s->GetFloat("text", 1.5f), 1.5f);
        EXPECT_EQ(s->GetString("int", "d"), "d");
        EXPECT_EQ(s->GetString("float", "d"), "d");
        EXPECT_EQ(s->GetInt("absent", 9), 9);
    }
}

TEST_F(StoredSettingsTest, SettingAnotherTypeReplacesTheValue)
{
    StoredSettings settings;
    settings.Open(m_Path);
    settings.SetInt("key", 1);
    // A key has one value of one type. If the old int stayed beside the string, GetInt would find
    // 1 after the reopen and not the default -1.
    settings.SetString("key", "now a string");
    ASSERT_TRUE(settings.Save().Ok());
    StoredSettings loaded = Reopened();
    EXPECT_EQ(loaded.GetInt("key", -1), -1);
    EXPECT_EQ(loaded.GetString("key"), "now a string");
}

TEST_F(StoredSettingsTest, DeletionsReachTheFile)
{
    StoredSettings settings;
    settings.Open(m_Path);
    settings.SetInt("a", 1);
    settings.SetInt("b", 2);
    settings.SetString("c", "3");
    ASSERT_TRUE(settings.Save().Ok());

    settings.DeleteKey("a");
    // Deleting a key that does not exist is allowed and does not disturb the save that follows.
    settings.DeleteKey("never set");
    ASSERT_TRUE(settings.Save().Ok());
    StoredSettings afterDelete = Reopened();
    EXPECT_FALSE(afterDelete.HasKey("a"));
    EXPECT_TRUE(afterDelete.HasKey("b"));

    settings.DeleteAll();
    ASSERT_TRUE(settings.Save().Ok());
    StoredSettings afterDeleteAll = Reopened();
    EXPECT_FALSE(afterDeleteAll.HasKey("b"));
    EXPECT_FALSE(afterDeleteAll.HasKey("c"));
}

TEST_F(StoredSettingsTest, BadFileIsMovedAsideLoggedAndDefaultsUsed)
{
    // Each text is either broken JSON or JSON with a wrong shape or range. 3000000000 is above the
    // int maximum of 2147483647; 1e300 fits a double but not a float, which ends near 3.4e38;
    // 1e400 is too large even for a double. The contents are std::string because the binary case
    // has a zero byte, so its length of 3 is given explicitly.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "ints: level = 3"},
        {"truncated", "{\"ints\":{\"level\":3"},
        {"empty file", ""},
        {"binary", std::string("\x00\xff\x13", 3)},
        {"top level not an object", "[1,2]"},
        {"section not an object", "{\"ints\":[1]}"},
        {"string among the ints", "{\"ints\":{\"level\":\"3\"}}"},
        {"int out of range", "{\"ints\":{\"level\":3000000000}}"},
        {"float out of range", "{\"floats\":{\"v\":1e300}}"},
        {"number past the double range", "{\"floats\":{\"x\":1e400},\"ints\":{},\"strings\":{}}"},
        {"too deep",
         "{\"strings\":{\"s\":\"x\"},\"extra\":" + std::string(64, '[') + std::string(64, ']') + "}"},
    };
    for (const auto& [name, content] : cases)
    {
        SCOPED_TRACE(name);
        tests::TempDir dir;
        const auto path = dir.WriteFile("settings.json", content);
        engine::LogCapture log;
        StoredSettings settings;
        // Set before Open to show that opening discards what was in memory, even when the file
        // turns out to be unusable.
        settings.SetInt("stale", 1);

        auto result = settings.Open(path);

        EXPECT_EQ(result.status, StoreOpenStatus::Recovered);
        ASSERT_FALSE(result.asidePath.empty());
        // The bad file is kept byte for byte under its new name, so the player's data can still be
        // looked at.
        EXPECT_EQ(tests::ReadBack(result.asidePath), content);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(settings.HasKey("stale"));
        EXPECT_FALSE(settings.HasKey("level"));
        // The "too deep" case has a good string before the nested part. A file is taken whole or
        // not at all, so that string must not show up.
        EXPECT_FALSE(settings.HasKey("s"));
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Lines()[0].tag, "StoredSettings");
        EXPECT_THAT(log.Lines()[0].message, HasSubstr(path.string()));
        EXPECT_THAT(log.Lines()[0].message, HasSubstr(result.asidePath.string()));
        // The game goes on: the next save writes a good file.
        settings.SetInt("level", 1);
        EXPECT_TRUE(settings.Save().Ok());
        EXPECT_EQ(StoredSettings().Open(path).status, StoreOpenStatus::Loaded);
    }
}

TEST_F(StoredSettingsTest, UnknownTopLevelMembersAreIgnored)
{
    // A file with members this code does not know still loads. Nesting is fine here because it is
    // shallow, unlike the 64 levels refused above.
    m_Dir.WriteFile("settings.json", R"({"ints":{"a":1},"version":7,"future":{"x":[1]}})");
    EXPECT_EQ(Reopened().GetInt("a"), 1);
}

TEST_F(StoredSettingsTest, FailedSaveKeepsOldFileReturnsAndLogsError)
{
    StoredSettings settings;
    settings.Open(m_Path);
    settings.SetInt("level", 1);
    ASSERT_TRUE(settings.Save().Ok());
    const auto before = tests::ReadBack(m_Path);

    // Created after the good save, so only the second save meets the failure.
    tests::FaultyFileCalls calls;
    calls.FailCall(2, ENOSPC); // the disk fills up at the first write
    settings.SetInt("level", 2);
    engine::LogCapture log;
    engine::Status result = settings.Save();

    EXPECT_FALSE(result.Ok());
    EXPECT_THAT(result.Error(), HasSubstr(m_Path.string()));
    // The failed save left the earlier file complete, with level still 1.
    EXPECT_EQ(tests::ReadBack(m_Path), before);
    EXPECT_EQ(log.Count(LogLevel::Error, m_Path.string()), 1);
    // Memory keeps the new value although the disk does not have it, so a later Save can still
    // write it.
    EXPECT_EQ(settings.GetInt("level"), 2);
}

TEST_F(StoredSettingsTest, SaveFailsWithoutAFileOrUnderARegularFile)
{
    engine::LogCapture log;
    // Never opened, so it has no path to save to.
    StoredSettings unbound;
    EXPECT_FALSE(unbound.Save().Ok());

    StoredSettings underFile;
    // WriteFile returns the path of a regular file, so settings.json would have to lie inside
    // something that is not a directory.
    underFile.Open(m_Dir.WriteFile("plain", "x") / "settings.json");
    EXPECT_FALSE(underFile.Save().Ok());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(StoredSettingsTest, ValuesJsonCannotSpellAreHandledWithoutBreakingTheFile)
{
    StoredSettings settings;
    settings.Open(m_Path);
    settings.SetFloat("volume", 0.5f);
    engine::LogCapture log;
    // JSON has no spelling for NaN or infinity. Each is refused with a warning and the key stays
    // as it was: volume keeps 0.5, and gain, which had no value, stays absent.
    settings.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    settings.SetFloat("gain", std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    settings.SetString("name", "bad \xff byte");
    ASSERT_TRUE(settings.Save().Ok());

    StoredSettings loaded = Reopened();
    EXPECT_EQ(loaded.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(loaded.HasKey("gain"));
    // The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, whose three bytes are EF BF
    // BD, and the text around it is kept.
    EXPECT_EQ(loaded.GetString("name"), "bad \xEF\xBF\xBD byte");
}

TEST_F(StoredSettingsTest, CurrentIsTheInstanceSetElseOneAtTheDefaultPath)
{
    // Points the default path into the temporary directory, so the instance that Current makes for
    // itself does not touch real settings.
    engine::SetDataDirectory(m_Dir.Path());
    StoredSettings mine;
    StoredSettings::SetCurrent(&mine);
    EXPECT_EQ(&StoredSettings::Current(), &mine);
    // Null goes back to the default instance. This must also happen before mine is destroyed, or
    // Current would return a dangling reference.
    StoredSettings::SetCurrent(nullptr);
    EXPECT_NE(&StoredSettings::Current(), &mine);
    EXPECT_EQ(StoredSettings::Current().Path(), m_Dir / "settings.json");
    EXPECT_EQ(StoredSettings::DefaultPath(), m_Dir / "settings.json");
    // The data directory is global, so it is reset for the tests that run later in the same
    // process.
    engine::SetDataDirectory({});
}

} // namespace
