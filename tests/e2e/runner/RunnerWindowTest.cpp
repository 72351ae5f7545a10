// The runner mode in a real window under a virtual X server, through a script of timed finger lines:
// the start screen, tap to start, the run, a finger held on the track (the hazards slow and turn
// blue), and the end screen; the level's outcome comes out on stdout as one JSON line.
#include "game/runner/RunnerController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace runnerwindow
{
struct Picture
{
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    explicit Picture(const std::filesystem::path& file)
    {
        int channels = 0;
        pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 3));
    }
    bool Loaded() const { return pixels != nullptr; }
    const unsigned char* At(int x, int y) const { return pixels.get() + 3 * (y * width + x); }
    // Pixels on a coarse grid for which `test` holds.
    template <class Test>
    int Count(Test test) const
    {
        int n = 0;
        for (int y = 0; y < height; y += 4)
            for (int x = 0; x < width; x += 4)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    bool SameAs(const Picture& o) const
    {
        return width == o.width && height == o.height &&
               std::equal(pixels.get(), pixels.get() + 3 * width * height, o.pixels.get());
    }
};

// The hazards' two colours as lit in the window: red, and a light blue while held back (the runner's
// own blue is deeper).
bool HazardRed(const unsigned char* p)
{
    return p[0] > 180 && p[1] < 90 && p[2] < 90;
}
bool HazardBlue(const unsigned char* p)
{
    return p[2] > 180 && p[0] > 80 && p[0] < 150 && p[1] > 140 && p[1] < 210;
}
} // namespace runnerwindow

TEST(RunnerWindowTest, ARunWithAHeldFingerFromTheStartToTheEndScreen)
{
    using runnerwindow::Picture;
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const std::string command = std::string("xvfb-run -a ") + TARVIX_BINARY_DIR +
                                "/bin/tarvix play --scene RunnerScene --script " + TARVIX_SOURCE_DIR +
                                "/tests/e2e/scripts/runner_hold.play --screenshot-dir " +
                                shots.Path().string() + " --save-dir " + save.Path().string() + " > " +
                                (shots.Path() / "outcomes.txt").string() + " 2> /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream outcomes(shots.Path() / "outcomes.txt");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(outcomes, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 1u) << "the level did not end within the script";
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["events"][0], "progression_start:RunnerLevel-1");
    const bool won = lines[0]["outcome"] == "won";

    const Picture start(shots.Path() / "start.png");
    const Picture running(shots.Path() / "running.png");
    const Picture held(shots.Path() / "held.png");
    const Picture end(shots.Path() / "end.png");
    ASSERT_TRUE(start.Loaded() && running.Loaded() && held.Loaded() && end.Loaded());
    EXPECT_EQ(start.width, 540);
    EXPECT_EQ(start.height, 960);
    EXPECT_FALSE(start.SameAs(running));
    EXPECT_FALSE(running.SameAs(held));
    EXPECT_FALSE(held.SameAs(end));
    // Running free the block ahead is red; held, it is blue and there is no red hazard in sight.
    EXPECT_GT(running.Count(runnerwindow::HazardRed), 10);
    EXPECT_EQ(running.Count(runnerwindow::HazardBlue), 0);
    EXPECT_GT(held.Count(runnerwindow::HazardBlue), 10);
    EXPECT_EQ(held.Count(runnerwindow::HazardRed), 0);
    if (!won)
    {
        // The fail screen's red backdrop fills the middle of the end picture.
        const unsigned char* middle = end.At(270, 300);
        EXPECT_GT(middle[0], 150);
        EXPECT_LT(middle[1], 100);
    }

    std::ifstream in(save.Path() / "gameData.json");
    ASSERT_TRUE(in);
    const nlohmann::json saved = nlohmann::json::parse(in);
    // A won level is stored at once; a lost one leaves the record as it was (none yet: level 1).
    if (won)
        EXPECT_EQ(saved[game::RunnerController::PAYLOAD_KEY]["CurrentLevelNumber"], 2);
    else
        EXPECT_FALSE(saved.contains(game::RunnerController::PAYLOAD_KEY));
}
