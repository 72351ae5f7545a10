// The first gameplay scene played in a real window under a virtual X server, through a script of
// timed finger lines: start screen, tap to start, the game screen, then the character waits in a
// gun's combat area without a stroke drawn until a bullet gets it, and the fail screen shows; the
// level's outcome comes out on stdout as one JSON line.
#include "e2e/PlaySupport.h"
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
    // Distinct colours seen on a coarse grid: a blank picture has one.
    int Colours() const
    {
        std::vector<int> seen;
        for (int y = 0; y < height; y += 8)
            for (int x = 0; x < width; x += 8)
            {
                const unsigned char* p = At(x, y);
                const int c = (p[0] << 16) | (p[1] << 8) | p[2];
                if (std::find(seen.begin(), seen.end(), c) == seen.end())
                    seen.push_back(c);
            }
        return static_cast<int>(seen.size());
    }
    bool SameAs(const Picture& o) const
    {
        return width == o.width && height == o.height &&
               std::equal(pixels.get(), pixels.get() + 3 * width * height, o.pixels.get());
    }
};

bool HasXvfb()
{
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}
} // namespace

TEST(WindowPlayTest, FirstSceneFromStartToTheEndScreen)
{
    if (!HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    const int gunLevel = e2e::FirstGunLevel();
    ASSERT_GT(gunLevel, 0) << "no shipped level has a gun aimed at the character";
    e2e::WriteLevelRecord(save.Path(), gunLevel);
    const std::string command =
        std::string("xvfb-run -a ") + TARVIX_BINARY_DIR + "/bin/tarvix play --script " + TARVIX_SOURCE_DIR +
        "/tests/e2e/scripts/first_scene.play --screenshot-dir " + shots.Path().string() + " --save-dir " +
        save.Path().string() + " > " + (shots.Path() / "outcomes.txt").string() + " 2> /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // The level's outcome line on stdout, as `tarvix sim` prints it.
    std::ifstream outcomes(shots.Path() / "outcomes.txt");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(outcomes, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], gunLevel);
    EXPECT_EQ(lines[0]["outcome"], "lost");
    EXPECT_EQ(lines[0]["events"][0], "progression_start:Level-" + std::to_string(gunLevel));

    const Picture start(shots.Path() / "start.png");
    const Picture game(shots.Path() / "game.png");
    const Picture end(shots.Path() / "end.png");
    ASSERT_TRUE(start.Loaded() && game.Loaded() && end.Loaded());
    EXPECT_EQ(start.width, 540);
    EXPECT_EQ(start.height, 960);
    for (const Picture* p : {&start, &game, &end})
        EXPECT_GT(p->Colours(), 3) << "a blank picture";
    EXPECT_FALSE(start.SameAs(game));
    EXPECT_FALSE(game.SameAs(end));
    EXPECT_FALSE(start.SameAs(end));

    // The fail screen's red backdrop fills the middle of the end picture.
    const unsigned char* middle = end.At(270, 300);
    EXPECT_GT(middle[0], 150);
    EXPECT_LT(middle[1], 100);
    EXPECT_LT(middle[2], 110);

    // Closing the window sent the game to the background first: the store was written, and the
    // lost level is still the one to play.
    const auto saved = e2e::ReadSave(save.Path());
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved[e2e::LEVEL_RECORD_KEY]["CurrentLevelNumber"], gunLevel);
}
