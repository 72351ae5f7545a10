/*
 * Turns the TimeConfigDatas array of an asset into TimeConfigData entries and a list of messages.
 * Both public functions hand their asset file to Read, which does the checking through an
 * AssetReader that shares result.errors. A mistake does not end the walk, so one load can report
 * several. An entry of a known kind is kept even when it has errors, so callers should ask Ok()
 * and not whether datas is filled.
 */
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
    // Set before the entries are checked: a file that parses but holds bad values is loaded and
    // still not Ok().
    result.loaded = true;
    std::map<Bindings::TimeConfig, int> firstIndex;
    int index = 0;
    root.Array(
        "TimeConfigDatas",
        [&](engine::AssetReader& entry)
        {
            // Counted before the early return below, so entries of an unknown kind also take a
            // number and the duplicate message gives the true array position.
            const int at = index++;
            TimeManager::TimeConfigData data;
            std::string kindName;
            const bool named = entry.Required("TimeConfig", kindName);
            entry.Optional("SlowMotionTimeScale", data.SlowMotionTimeScale);
            entry.Optional("SlowMotionDuration", data.SlowMotionDuration);
            entry.RejectUnknownFields();
            if (data.SlowMotionDuration < 0.0f || data.SlowMotionDuration > MAX_SLOW_MOTION_SECONDS)
            {
                entry.FieldError("SlowMotionDuration",
                                 fmt::format("{} is outside 0..{}: give the seconds of game time to wait",
                                             data.SlowMotionDuration, MAX_SLOW_MOTION_SECONDS));
                // Falls back to 0.3 before the real-time check further down, which then divides a
                // valid duration. A duration of 12 is reported once, as out of range.
                data.SlowMotionDuration = TimeManager::TimeConfigData{}.SlowMotionDuration;
            }
            const auto kind = named ? BindingFromName<Bindings::TimeConfig>(kindName) : std::nullopt;
            if (named && !kind)
                entry.FieldError("TimeConfig",
                                 fmt::format("unknown time configuration \"{}\"; known: "
                                             "{}",
                                             kindName, fmt::join(Bindings::TimeConfigNames, ", ")));
            // Only the pause may stop time: the game waits out every other slow motion in game
            // time (the death's slow motion among them), and at 0 that wait never ends.
            const bool pause = kind == Bindings::TimeConfig::Pause;
            // A missing or unknown kind is not the pause either, so its scale gets the stricter
            // limit of 0.05.
            const float lowest = pause ? 0.0f : MIN_SLOW_MOTION_SCALE;
            // Two values that are each in range can still last too long together: 2 s at scale 0.1
            // is 20 s of real time, over the limit of 10. That check sits in the else branch,
            // where a scale other than the pause's is at least 0.05, so it never divides by zero.
            // It reports the pair and changes neither value.
            if (data.SlowMotionTimeScale < lowest || data.SlowMotionTimeScale > 1.0f)
            {
                entry.FieldError(
                    "SlowMotionTimeScale",
                    pause ? fmt::format("{} is outside 0..1 (0 stops time)", data.SlowMotionTimeScale)
                          : fmt::format("{} is outside {}..1: time must go on in slow motion, "
                                        "or the level can never finish",
                                        data.SlowMotionTimeScale, MIN_SLOW_MOTION_SCALE));
                data.SlowMotionTimeScale = TimeManager::TimeConfigData{}.SlowMotionTimeScale;
            }
            else if (!pause && data.SlowMotionDuration / data.SlowMotionTimeScale > MAX_SLOW_MOTION_SECONDS)
                entry.FieldError(
                    "SlowMotionDuration",
                    fmt::format("{} s of game time at scale {} lasts {:.1f} s: keep a timed slow "
                                "motion under {} s",
                                data.SlowMotionDuration, data.SlowMotionTimeScale,
                                data.SlowMotionDuration / data.SlowMotionTimeScale, MAX_SLOW_MOTION_SECONDS));
            // Entries without a usable kind are dropped only here, after their other fields have
            // been checked and reported.
            if (!kind)
                return;
            // emplace leaves an existing index alone, so a third listing also points back to the
            // first one. The repeated entry is still added to datas.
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
