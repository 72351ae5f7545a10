// The particle set asset: any text is read or refused with messages; what is read makes templates.
#include "FuzzFile.h"
#include "Modules/SDK-Module/Managers/ParticleSetAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    const Tarvix::Tech::ParticleSetLoad load = Tarvix::Tech::ParseParticleSet(
        "ParticleSet.json", std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::Require(load.loaded || !load.errors.empty());
    if (load.Ok())
        (void)load.Configs();
    return 0;
}
