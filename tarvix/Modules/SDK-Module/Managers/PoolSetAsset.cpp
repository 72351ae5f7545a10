/*
 * Reads a pool set from JSON and, as a separate step, registers its pools. ReadPoolSet serves both
 * loading functions and collects mistakes in the load itself. RegisterPools adds to a list the
 * caller passes, because template keys can be checked only once a resolver is at hand. The asset
 * name and each entry's field path are kept with the data so that those later messages can still
 * name the place.
 */
#include "Modules/SDK-Module/Managers/PoolSetAsset.h"

#include "engine/core/DataAsset.h"
#include "engine/pool/PoolSet.h"

#include <fmt/format.h>

#include <map>

namespace Tarvix::Tech
{
namespace
{

PoolSetLoad ReadPoolSet(const engine::AssetFile& file)
{
    PoolSetLoad result;
    result.assetName = file.name;
    engine::AssetReader root(file, result.errors);
    if (!file.Ok())
        return result;
    result.loaded = true;
    std::map<std::string, std::string> firstPath;
    root.Array("pools",
               [&](engine::AssetReader& entry)
               {
                   PoolSetEntry read;
                   read.fieldPath = entry.Path();
                   const bool named = entry.Required("name", read.name);
                   entry.Optional("template", read.templateKey);
                   entry.Optional("initialSize", read.initialSize);
                   entry.RejectUnknownFields();
                   // Both ends are allowed: 0 and 1000 pass, while -1 and 1001 are reported and
                   // replaced by 0, which keeps the entry usable. This runs before the name
                   // checks, so a nameless entry still has its size reported.
                   if (read.initialSize < 0 || read.initialSize > MAX_INITIAL_SIZE)
                   {
                       entry.FieldError("initialSize",
                                        fmt::format("{} is outside 0..{}: the objects are made "
                                                    "up front, at start",
                                                    read.initialSize, MAX_INITIAL_SIZE));
                       read.initialSize = 0;
                   }
                   if (!named)
                       return;
                   if (read.name.empty())
                   {
                       entry.FieldError("name", "is empty; pools are found by name");
                       return;
                   }
                   // An empty "template" counts as an absent one: a pool named "MoneyBill" then
                   // asks for the template "MoneyBill".
                   if (read.templateKey.empty())
                       read.templateKey = read.name;
                   // A repeated name is reported but the entry is still added. firstPath keeps the
                   // earliest path, so a third listing also points to the first.
                   const auto [first, isNew] = firstPath.emplace(read.name, read.fieldPath);
                   if (!isNew)
                       entry.FieldError("name", fmt::format("\"{}\" is listed again (first at {}); the later "
                                                            "pool would answer for the name",
                                                            read.name, first->second));
                   result.entries.push_back(std::move(read));
               });
    root.RejectUnknownFields();
    return result;
}

} // namespace

PoolSetLoad LoadPoolSet(const std::filesystem::path& path)
{
    return ReadPoolSet(engine::LoadAssetFile(path));
}

PoolSetLoad ParsePoolSet(std::string assetName, std::string_view text)
{
    return ReadPoolSet(engine::ParseAssetText(std::move(assetName), text));
}

int RegisterPools(engine::PoolSet& pools, const PoolSetLoad& set, const PoolTemplateResolver& resolve,
                  std::vector<std::string>& errors)
{
    int registered = 0;
    for (const PoolSetEntry& entry : set.entries)
    {
        // An empty resolver is treated as one that knows no key; calling an empty std::function
        // would throw.
        engine::PoolFactory factory = resolve ? resolve(entry.templateKey) : engine::PoolFactory{};
        if (!factory)
        {
            // The asset reader no longer exists at this stage, so the location is put together by
            // hand: the path "pools[1]" gives the field "pools[1].template".
            errors.push_back(
                fmt::format("{}: field \"{}.template\": unknown template \"{}\"; the pool \"{}\" "
                            "is not created",
                            set.assetName, entry.fieldPath, entry.templateKey, entry.name));
            continue;
        }
        pools.Register(entry.name, std::move(factory), entry.initialSize);
        ++registered;
    }
    return registered;
}

} // namespace Tarvix::Tech
