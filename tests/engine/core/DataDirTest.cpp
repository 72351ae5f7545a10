/*
 * Checks which folder engine::DataDirectory picks from an explicit override and three environment
 * variables, and that the folder exists afterwards. Both the override and the environment belong
 * to the whole process, so the fixture saves the variables before each test, then puts them back
 * and clears the override. Each test sets its sources first and asks for the folder afterwards.
 */
#include "engine/core/DataDir.h"

#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace
{
// Sets the variables the data folder depends on for one test and puts the old values back.
class DataDirTest : public testing::Test
{
protected:
    // A variable that a test here changes has to be in this list, or its new value leaks into
    // later tests.
    static constexpr const char* VARIABLES[] = {"TARVIX_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    DataDirTest()
    {
        for (const char* name : VARIABLES)
        {
            const char* value = std::getenv(name);
            // Copies the text, because a later setenv may invalidate the pointer from getenv.
            // nullopt keeps "not set" apart from "set to empty".
            m_Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~DataDirTest() override
    {
        for (const auto& [name, value] : m_Saved)
            Set(name, value);
        engine::SetDataDirectory({});
    }

    static void Set(const std::string& name, const std::optional<std::string>& value)
    {
        // An empty string is really set as empty, and only nullopt removes the variable. The
        // "empty counts as unset" case needs that difference.
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    tests::TempDir m_Dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

struct SourceCase
{
    const char* name;
    const char* override;                                        // relative to the temp dir; nullptr: none
    std::optional<std::string> tarvixDataDir, xdgDataHome, home; // "@" stands for the temp dir
    const char* expected;                                        // relative to the temp dir
};

TEST_F(DataDirTest, FirstConfiguredSourceWinsAndIsCreated)
{
    const SourceCase cases[] = {
        {"override first", "override", "@/env", "@/xdg", "@/home", "override"},
        {"then TARVIX_DATA_DIR", nullptr, "@/env", "@/xdg", "@/home", "env"},
        {"then XDG_DATA_HOME", nullptr, std::nullopt, "@/xdg", "@/home", "xdg/tarvix"},
        {"then HOME", nullptr, std::nullopt, std::nullopt, "@/home", "home/.local/share/tarvix"},
        {"empty counts as unset", nullptr, "", "", "@/home", "home/.local/share/tarvix"},
        {"relative XDG_DATA_HOME is ignored", nullptr, std::nullopt, "relative", "@/home",
         "home/.local/share/tarvix"},
    };
    const std::string root = m_Dir.Path().string();
    auto expand = [&](const std::optional<std::string>& value) -> std::optional<std::string>
    {
        // True only when "@" is the first character: "@/env" becomes the temp folder plus "/env",
        // while "relative" and "" pass through unchanged.
        if (value && value->rfind("@", 0) == 0)
            return root + value->substr(1);
        return value;
    };
    for (const SourceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::SetDataDirectory(c.override ? m_Dir / c.override : std::filesystem::path());
        Set("TARVIX_DATA_DIR", expand(c.tarvixDataDir));
        Set("XDG_DATA_HOME", expand(c.xdgDataHome));
        Set("HOME", expand(c.home));
        const auto dir = engine::DataDirectory();
        EXPECT_EQ(dir, m_Dir / c.expected);
        // Nothing in the test makes this folder, so it can only come from the call above.
        EXPECT_TRUE(std::filesystem::is_directory(dir));
    }
}

TEST_F(DataDirTest, UncreatableFolderIsLoggedAndStillReturned)
{
    // "plain" is a regular file, so no folder can be created beneath it.
    const auto blocked = m_Dir.WriteFile("plain", "x") / "data";
    ::setenv("TARVIX_DATA_DIR", blocked.c_str(), 1);
    engine::LogCapture log;
    EXPECT_EQ(engine::DataDirectory(), blocked);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, blocked.string()), 1);
}

} // namespace
