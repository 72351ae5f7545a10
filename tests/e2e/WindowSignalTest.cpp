// SIGTERM and SIGINT to the window close the game as its close button does: focus loss first, which
// writes the save file again, then a normal exit.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace
{
bool WindowSignalHasXvfb()
{
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

// Waits up to `seconds` for `done`.
template <class F>
bool WaitFor(F done, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

ino_t Inode(const std::filesystem::path& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::string FirstWord(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::string word;
    in >> word;
    return word;
}
} // namespace

TEST(WindowSignalTest, SigtermAndSigintCloseTheWindowLikeItsCloseButton)
{
    if (!WindowSignalHasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    for (const int signal : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        tests::TempDir save;
        const std::filesystem::path pidFile = save / "pid";
        const std::filesystem::path codeFile = save / "code";
        const std::string command = "xvfb-run -a bash -c '" + std::string(TARVIX_BINARY_DIR) +
                                    "/bin/tarvix play --save-dir " + (save / "data").string() +
                                    " & echo $! > " + pidFile.string() + "; wait $!; echo $? > " +
                                    codeFile.string() + "' > /dev/null 2>&1 &";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::filesystem::path saveFile = save / "data" / "gameData.json";
        ASSERT_TRUE(WaitFor([&] { return Inode(saveFile) != 0 && !FirstWord(pidFile).empty(); }, 30));
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // into the frame loop
        // The store skips a commit of what its file already holds; a file that changed on disk since
        // (an older time on it here) is written again by the next commit, the one focus loss makes.
        // Aged again while one of the game's own commits lands around it.
        ino_t before = 0;
        ASSERT_TRUE(WaitFor(
            [&]
            {
                before = Inode(saveFile);
                std::filesystem::last_write_time(saveFile, std::filesystem::file_time_type::clock::now() -
                                                               std::chrono::hours(1));
                const bool aged = Inode(saveFile) == before; // the file aged is the one seen
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return aged && Inode(saveFile) == before;
            },
            30));
        ASSERT_EQ(::kill(std::stoi(FirstWord(pidFile)), signal), 0);
        ASSERT_TRUE(WaitFor([&] { return !FirstWord(codeFile).empty(); }, 30)) << "the game did not end";
        EXPECT_EQ(FirstWord(codeFile), "0") << "it died of the signal instead of closing";
        EXPECT_NE(Inode(saveFile), before) << "focus loss did not write the save file again";
    }
}
