// The save file as the game opens it: any bytes either load or are set aside, and a store that
// loaded writes back a file that loads to the same values.
#include "FuzzFile.h"
#include "engine/save/SaveStoreTyped.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    fuzz::ClearScratch();
    const std::filesystem::path path = fuzz::WriteInput("gameData.json", data, size);
    engine::SaveStore store;
    const engine::StoreOpenResult opened = store.Open(path);
    std::string error;
    for (const std::string& key : store.Keys())
    {
        // The typed reads the game's payloads make; each either converts or says why.
        (void)engine::save::Get<int>(store, key, 0, &error);
        (void)engine::save::Get<double>(store, key, 0.0, &error);
        (void)engine::save::Get<bool>(store, key, false, &error);
        (void)engine::save::Get<std::string>(store, key, std::string(), &error);
    }
    if (opened.status != engine::StoreOpenStatus::Loaded)
        return 0;
    fuzz::Require(store.Commit().Ok());
    engine::SaveStore reopened;
    fuzz::Require(reopened.Open(path).status == engine::StoreOpenStatus::Loaded);
    fuzz::Require(reopened.Keys() == store.Keys());
    for (const std::string& key : store.Keys())
        fuzz::Require(*reopened.GetJson(key) == *store.GetJson(key));
    return 0;
}
