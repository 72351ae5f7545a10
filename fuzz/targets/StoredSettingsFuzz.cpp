// The stored settings as the game opens them: any bytes either load or are set aside, and settings
// that loaded save to a file that loads and saves to the same bytes.
#include "FuzzFile.h"
#include "engine/core/FileRead.h"
#include "engine/core/StoredSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    fuzz::ClearScratch();
    const std::filesystem::path path = fuzz::WriteInput("settings.json", data, size);
    engine::StoredSettings settings;
    const engine::StoreOpenResult opened = settings.Open(path);
    // The keys the game reads: coins, purchases, the palette and the level override.
    for (const char* key : {"Coins", "Coin", "PaletteIndex", "DevLevel", "Sound", "Vibration"})
    {
        (void)settings.GetInt(key, 7);
        (void)settings.GetFloat(key, 0.5f);
        (void)settings.GetString(key, "x");
    }
    if (opened.status != engine::StoreOpenStatus::Loaded)
        return 0;
    fuzz::Require(settings.Save().Ok());
    const engine::Result<std::string> first = engine::ReadWholeFile(path, engine::FileKind::Settings);
    engine::StoredSettings reopened;
    fuzz::Require(reopened.Open(path).status == engine::StoreOpenStatus::Loaded);
    fuzz::Require(reopened.Save().Ok());
    const engine::Result<std::string> second = engine::ReadWholeFile(path, engine::FileKind::Settings);
    fuzz::Require(first && second && first.Value() == second.Value());
    return 0;
}
