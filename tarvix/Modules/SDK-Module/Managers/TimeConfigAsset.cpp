#include "Modules/SDK-Module/Managers/TimeConfigAsset.h"

#include "engine/core/DataAsset.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

namespace Tarvix::Tech
{
namespace
{

TimeConfigLoad Read(const engine::AssetFile& file)
{
    TimeConfigLoad result;
    engine::AssetReader root(file, result.errors);
    if (!file.Ok())
        return result;
    result.loaded = true;
    std::map<Bindings::TimeConfig, int> firstIndex;
    int index = 0;
    root.Array("TimeConfigDatas",
               [&](engine::AssetReader& entry)
               {
                   const int at = index++;
                   TimeManager::TimeConfigData data;
                   std::string kindName;
                   const bool named = entry.Required("TimeConfig", kindName);
                   entry.Optional("SlowMotionTimeScale", data.SlowMotionTimeScale);
                   entry.Optional("SlowMotionDuration", data.SlowMotionDuration);
                   entry.RejectUnknownFields();
                   if (data.SlowMotionTimeScale < 0.0f)
                       entry.FieldError("SlowMotionTimeScale",
                                        fmt::format("{} is negative; a time scale is 0 (stopped) or more",
                                                    data.SlowMotionTimeScale));
                   if (data.SlowMotionDuration < 0.0f)
                       entry.FieldError("SlowMotionDuration",
                                        fmt::format("{} is negative; give the seconds of game time to wait",
                                                    data.SlowMotionDuration));
                   if (!named)
                       return;
                   const auto kind = BindingFromName<Bindings::TimeConfig>(kindName);
                   if (!kind)
                   {
                       entry.FieldError("TimeConfig",
                                        fmt::format("unknown time configuration \"{}\"; known: "
                                                    "{}",
                                                    kindName, fmt::join(Bindings::TimeConfigNames, ", ")));
                       return;
                   }
                   const auto [first, isNew] = firstIndex.emplace(*kind, at);
                   if (!isNew)
                       entry.FieldError("TimeConfig",
                                        fmt::format("\"{}\" is listed again (first at TimeConfigDatas[{}])",
                                                    kindName, first->second));
                   data.TimeConfig = *kind;
                   result.datas.push_back(data);
               });
    root.RejectUnknownFields();
    return result;
}

} // namespace

TimeConfigLoad LoadTimeConfigs(const std::filesystem::path& path)
{
    return Read(engine::LoadAssetFile(path));
}

TimeConfigLoad ParseTimeConfigs(std::string assetName, std::string_view text)
{
    return Read(engine::ParseAssetText(std::move(assetName), text));
}

} // namespace Tarvix::Tech
