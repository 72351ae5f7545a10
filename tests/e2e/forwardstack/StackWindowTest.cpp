// The forward-stack mode's first level played in a real window under a virtual X server, through
// a script of timed finger lines (tests/e2e/scripts/forwardstack.play): the start screen, the tap
// to start, a finger that steers the chain round the walls to the finish, the success screen, NO
// THANKS and the coins credited. The level's outcome comes out on stdout as one JSON line.
#include "e2e/PlaySupport.h"
#include "game/forwardstack/StackController.h"
#include "game/forwardstack/StackRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct StackPicture
{
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    explicit StackPicture(const std::filesystem::path& file)
    {
        int channels = 0;
        pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 3));
    }
    bool Loaded() const { return pixels != nullptr; }
    const unsigned char* At(int x, int y) const { return pixels.get() + 3 * (y * width + x); }
    // Pixels of the nodes' yellow below the HUD (the coin icons and the title are above it).
    int NodePixels() const
    {
        int count = 0;
        for (int y = height / 4; y < height; y += 2)
            for (int x = 0; x < width; x += 2)
            {
                const unsigned char* p = At(x, y);
                count += p[0] > 180 && p[1] > 130 && p[1] < 230 && p[2] < 90;
            }
        return count;
    }
};

bool StackHasXvfb()
{
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}
} // namespace

TEST(StackWindowTest, TheFirstLevelSteeredRoundTheWallsIsWonAndPaidByTheNodesCarried)
{
    if (!StackHasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const std::string command = std::string("xvfb-run -a ") + TARVIX_BINARY_DIR +
                                "/bin/tarvix play --scene ForwardStackScene --script " + TARVIX_SOURCE_DIR +
                                "/tests/e2e/scripts/forwardstack.play --screenshot-dir " +
                                shots.Path().string() + " --save-dir " + save.Path().string() + " > " +
                                (shots.Path() / "outcomes.txt").string() + " 2> /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream outcomes(shots.Path() / "outcomes.txt");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(outcomes, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["outcome"], "won");
    // Every node of the level gathered and none lost: the reward pays for all of them.
    EXPECT_EQ(lines[0]["reward"], game::StackRun::CoinsFor(12));
    EXPECT_EQ(lines[0]["coins"], game::StackRun::CoinsFor(12));

    const StackPicture start(shots.Path() / "start.png");
    const StackPicture game(shots.Path() / "game.png");
    const StackPicture chain(shots.Path() / "chain.png");
    const StackPicture won(shots.Path() / "won.png");
    ASSERT_TRUE(start.Loaded() && game.Loaded() && chain.Loaded() && won.Loaded());
    EXPECT_EQ(start.width, 540);
    EXPECT_EQ(start.height, 960);
    // The chain grows: more of the nodes' yellow near the runner once two rows are gathered than
    // after the first (the start screen is no measure: its buttons and coin icon are yellow too).
    const auto nearRunner = [](const StackPicture& p)
    {
        int count = 0;
        for (int y = 560; y < 820; y += 2)
            for (int x = 0; x < p.width; x += 2)
            {
                const unsigned char* c = p.At(x, y);
                count += c[0] > 180 && c[1] > 130 && c[1] < 230 && c[2] < 90;
            }
        return count;
    };
    EXPECT_GT(nearRunner(chain), nearRunner(game));
    EXPECT_GT(chain.NodePixels(), 0);
    // The success screen's green fills the middle of the picture.
    const unsigned char* middle = won.At(60, 450);
    EXPECT_LT(middle[0], 120);
    EXPECT_GT(middle[1], 140);

    const nlohmann::json saved = e2e::ReadSave(save.Path());
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved[game::StackController::PAYLOAD_KEY]["CurrentLevelNumber"], 2);
}
