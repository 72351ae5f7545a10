#include "game/validate/PoolValidate.h"

#include "Modules/SDK-Module/Managers/PoolSetAsset.h"
#include "game/scenes/ShippedPools.h"

#include <fmt/format.h>

namespace game
{

void ValidatePoolFile(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    const Tarvix::Tech::PoolSetLoad set = Tarvix::Tech::LoadPoolSet(file);
    problems.insert(problems.end(), set.errors.begin(), set.errors.end());
    for (const Tarvix::Tech::PoolSetEntry& entry : set.entries)
        if (!ShippedPoolTemplate(entry.templateKey))
            problems.push_back(
                fmt::format("{}: field \"{}.template\": unknown template \"{}\"; the pool \"{}\" "
                            "is not created",
                            set.assetName, entry.fieldPath, entry.templateKey, entry.name));
}

} // namespace game
