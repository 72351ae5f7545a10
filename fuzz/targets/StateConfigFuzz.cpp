// A state configuration asset: any text is read or refused with messages; what is read writes back
// as JSON that reads again, and copies deeply.
#include "FuzzFile.h"
#include "slash/SlashTypes.h"
#include "states/StateConfigSO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    Tarvix::Tech::RegisterSlashTypes(); // so assets can name the player's states
    const Tarvix::Tech::StateConfigLoad load = Tarvix::Tech::StateConfigSO::LoadFromJson(
        "States.json", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!load.Ok())
        return 0;
    const Tarvix::Tech::StateConfigSO copy = load.asset->Clone();
    const Tarvix::Tech::StateConfigLoad again =
        Tarvix::Tech::StateConfigSO::LoadFromJson("States.json", copy.ToJson());
    fuzz::Require(again.Ok() && again.asset->StatesList.size() == load.asset->StatesList.size());
    return 0;
}
