#include "engine/core/AssetDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
// Clears the asset variable and the override for one test and puts the old value back.
class AssetDirTest : public testing::Test
{
protected:
    AssetDirTest()
    {
        if (const char* value = std::getenv("TARVIX_ASSET_DIR"))
            m_Saved = value;
        ::unsetenv("TARVIX_ASSET_DIR");
    }
    ~AssetDirTest() override
    {
        if (m_Saved)
            ::setenv("TARVIX_ASSET_DIR", m_Saved->c_str(), 1);
        else
            ::unsetenv("TARVIX_ASSET_DIR");
        engine::SetAssetDirectory({});
    }

    std::optional<std::string> m_Saved;
};

TEST_F(AssetDirTest, OverrideThenVariableThenBesideTheProgram)
{
    // The default is found from the running program: the build tree's link to the shipped assets.
    const std::filesystem::path beside = engine::AssetDirectory();
    EXPECT_TRUE(std::filesystem::equivalent(beside, std::filesystem::path(TARVIX_BINARY_DIR) / "share" /
                                                        "tarvix" / "assets"))
        << beside;
    EXPECT_TRUE(std::filesystem::is_regular_file(beside / "slash" / "SlashLevels.json")) << beside;

    ::setenv("TARVIX_ASSET_DIR", "/from/the/variable", 1);
    EXPECT_EQ(engine::AssetDirectory(), "/from/the/variable");
    ::setenv("TARVIX_ASSET_DIR", "", 1);
    EXPECT_EQ(engine::AssetDirectory(), beside) << "an empty variable counts as unset";

    ::setenv("TARVIX_ASSET_DIR", "/from/the/variable", 1);
    engine::SetAssetDirectory("/from/the/option");
    EXPECT_EQ(engine::AssetDirectory(), "/from/the/option");
    engine::SetAssetDirectory({});
    EXPECT_EQ(engine::AssetDirectory(), "/from/the/variable");
}
} // namespace
