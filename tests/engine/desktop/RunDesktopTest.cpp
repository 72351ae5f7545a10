// RunDesktop's refusals, which happen before any window opens and so need no display.
#include "engine/desktop/RunDesktop.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;
using namespace engine::desktop;

namespace
{
// Unsets the display variables for one test and puts them back afterwards.
class NoDisplayEnvironment
{
public:
    // Saves one entry per name, in the order of NAMES, because the destructor pairs the two lists
    // by index.
    NoDisplayEnvironment()
    {
        for (const char* name : NAMES)
        {
            const char* value = std::getenv(name);
            // Copied into a string before unsetenv, which may invalidate the pointer from getenv.
            // nullopt keeps "was not set" apart from "was set to nothing".
            m_Saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    // Puts back the variables that had a value. Those that were unset at the start are left alone.
    ~NoDisplayEnvironment()
    {
        for (std::size_t i = 0; i < m_Saved.size(); ++i)
            if (m_Saved[i])
                setenv(NAMES[i], m_Saved[i]->c_str(), 1);
    }
    // A copy would restore the environment a second time, possibly in the middle of a later test.
    NoDisplayEnvironment(const NoDisplayEnvironment&) = delete;
    NoDisplayEnvironment& operator=(const NoDisplayEnvironment&) = delete;

private:
    // SDL_VIDEODRIVER is cleared as well, since it could select a driver that needs neither of the
    // two displays.
    static constexpr const char* NAMES[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::optional<std::string>> m_Saved;
};

class RunDesktopTest : public ::testing::Test
{
protected:
    // Declared first, so the display variables are gone before the other members are built and
    // come back after those are destroyed.
    NoDisplayEnvironment environment;
    tests::TempDir dir;
    World world;
    DesktopOptions options;
    LogCapture log;
};

TEST_F(RunDesktopTest, WithoutADisplayItSaysSoInOneLine)
{
    EXPECT_EQ(RunDesktop(world, options), DESKTOP_EXIT_NO_DISPLAY);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Lines()[0].tag, "Desktop");
    EXPECT_EQ(log.Lines()[0].message.rfind("no display", 0), 0u) << log.Lines()[0].message;
    // The refusal came before the world had run a single frame.
    EXPECT_EQ(world.GetTime().frameCount, 0);
}

TEST_F(RunDesktopTest, ABadScriptIsRefusedBeforeAnythingElse)
{
    struct Case
    {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"at 0.5 shot a\n\nat 0.2 quit\n", "play.txt: line 3: time 0.2 is before"},
        {"at 0 down 540 10\n", "line 1: point 540 10 is outside the window (540x960)"},
        {"at 0 key Spcae\n", "line 1: unknown key \"Spcae\""},
    };
    for (const Case& c : cases)
    {
        // All the cases share one capture, so without this the count of exactly one error would
        // fail from the second case on.
        log.Clear();
        options.scriptPath = dir.WriteFile("play.txt", c.script).string();
        // No display either: the script's own fault is what the player needs to hear about.
        EXPECT_EQ(RunDesktop(world, options), DESKTOP_EXIT_BAD_SCRIPT) << c.script;
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.script;
        // Searched for anywhere in the message, because the script's file name comes before the
        // line number.
        EXPECT_NE(log.Lines()[0].message.find(c.message), std::string::npos) << log.Lines()[0].message;
    }
    // A script that cannot be read ends with the same exit code as one that cannot be parsed.
    options.scriptPath = (dir / "missing.txt").string();
    EXPECT_EQ(RunDesktop(world, options), DESKTOP_EXIT_BAD_SCRIPT);
    EXPECT_EQ(world.GetTime().frameCount, 0);
}

TEST_F(RunDesktopTest, AGoodScriptStillNeedsADisplay)
{
    // Uses real key names, one of them with an underscore, so the script passes its checks and the
    // run goes on to the display check.
    options.scriptPath =
        dir.WriteFile("play.txt", "at 0 key Left_Shift\nat 0 key Escape\nat 1 quit\n").string();
    EXPECT_EQ(RunDesktop(world, options), DESKTOP_EXIT_NO_DISPLAY);
}

TEST(KeyNames, AreTheWindowSystemsWithUnderscoresForSpaces)
{
    const std::vector<std::string>& names = KnownKeyNames();
    for (const char* name : {"Escape", "Space", "A", "C", "0", "F12", "Left_Shift", "Keypad_Enter"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // A space inside a name would split it into two words in a script line, and the key action
    // takes just one.
    for (const std::string& name : names)
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
    // SDL returns an empty name for codes it has no name for, and those must not reach the list.
    EXPECT_EQ(std::find(names.begin(), names.end(), ""), names.end());
}

TEST_F(RunDesktopTest, AnUnknownKeyIsRefusedWithTheKnownOnes)
{
    options.scriptPath = dir.WriteFile("play.txt", "at 0 key Escape\nat 1 key Spcae\n").string();
    EXPECT_EQ(RunDesktop(world, options), DESKTOP_EXIT_BAD_SCRIPT);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& message = log.Lines()[0].message;
    EXPECT_NE(message.find("line 2: unknown key \"Spcae\" (did you mean Space?)"), std::string::npos)
        << message;
    EXPECT_NE(message.find("A to Z"), std::string::npos) << message;
    EXPECT_NE(message.find("Left_Shift"), std::string::npos) << message;
}
} // namespace
