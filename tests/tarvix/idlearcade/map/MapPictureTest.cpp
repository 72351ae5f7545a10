// Reading a map's picture: rows from the bottom, and files that are no map picture refused by name.
#include "idlearcade/map/MapPicture.h"
#include "support/TinyPng.h"

#include <gtest/gtest.h>

namespace
{
using namespace Tarvix::Tech::IdleArcade;

// The picture is encoded from its top row down but read with y = 0 at the bottom, so the first
// pixel given, red, must come back at (0, 1) and the last, blue, at (1, 0).
TEST(MapPicture, RowsCountFromTheBottom)
{
    const tinypng::Rgba red{255, 0, 0, 255};
    const tinypng::Rgba clear{0, 0, 0, 0};
    const tinypng::Rgba blue{0, 0, 255, 128};
    // Top row: red, clear; bottom row: clear, blue.
    engine::Result<MapPicture> picture =
        DecodeMapPicture("two.png", tinypng::Encode(2, 2, {red, clear, clear, blue}));
    ASSERT_TRUE(picture.Ok()) << picture.Error();
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->At(0, 1), (MapColor{255, 0, 0, 255}));
    EXPECT_EQ(picture->At(1, 0), (MapColor{0, 0, 255, 128}));
    // Only the alpha is compared for the clear pixel; its colour is left open.
    EXPECT_EQ(picture->At(0, 0)[3], 0);
}

TEST(MapPicture, RefusesWhatIsNoMapPicture)
{
    // One past the limit, so 129 x 2 is refused for its width alone while the height is well
    // within bounds.
    const int side = MapPicture::MaxSide + 1;
    const std::vector<tinypng::Rgba> many(static_cast<std::size_t>(side * 2), tinypng::Rgba{1, 2, 3, 255});
    const struct
    {
        // The last case keeps 20 bytes: the 8-byte PNG signature is whole, but the header chunk is
        // cut short, so the data passes as a PNG and fails only when decoded.
        std::string bytes;
        const char* message;
    } cases[] = {
        {"{\"colors\": []}", "map.png: not a PNG picture"},
        {tinypng::Encode(side, 2, many), "map.png: 129 x 2 pixels is larger than a map allows (128 x 128)"},
        {tinypng::Encode(1, 1, {tinypng::Rgba{1, 2, 3, 255}}).substr(0, 20), "map.png: cannot read the PNG"},
    };
    for (const auto& c : cases)
    {
        engine::Result<MapPicture> picture = DecodeMapPicture("map.png", c.bytes);
        ASSERT_FALSE(picture.Ok()) << c.message;
        EXPECT_NE(picture.Error().find(c.message), std::string::npos) << picture.Error();
    }
}

} // namespace
