// The time configurations asset: any text is read or refused with messages, never a crash.
#include "FuzzFile.h"
#include "Modules/SDK-Module/Managers/TimeConfigAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    const Tarvix::Tech::TimeConfigLoad load = Tarvix::Tech::ParseTimeConfigs(
        "TimeConfigs.json", std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::Require(load.loaded || !load.errors.empty());
    return 0;
}
