#pragma once
// The time configurations of a scene as a data asset (game/assets/time/TimeConfigs.json):
//
//     {
//       "TimeConfigDatas": [
//         { "TimeConfig": "DefaultSlowMo", "SlowMotionTimeScale": 0.4, "SlowMotionDuration": 0.3 },
//         { "TimeConfig": "Pause", "SlowMotionTimeScale": 0.0 }
//       ]
//     }
//
// A field left out keeps its default (0.4 and 0.3). Every mistake is reported naming file, field and
// value: an unknown kind, a kind listed twice, a scale outside 0..1 for "Pause" (which may stop time)
// or outside MIN_SLOW_MOTION_SCALE..1 for any other kind (whose slow motion is waited out in game time),
// a duration outside 0..MAX_SLOW_MOTION_SECONDS or lasting longer than that in real time. A value out of
// range is reported and replaced by its default, so a game that loads the file anyway can finish.
#include "Modules/SDK-Module/Managers/TimeManager.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvix::Tech
{

inline constexpr float MIN_SLOW_MOTION_SCALE = 0.05f;
inline constexpr float MAX_SLOW_MOTION_SECONDS = 10.0f;

struct TimeConfigLoad
{
    // Every entry that names a known kind, in file order (a repeated kind: the later one wins in Init).
    std::vector<TimeManager::TimeConfigData> datas;
    std::vector<std::string> errors;
    bool loaded = false; // the file was read and parsed

    bool Ok() const { return loaded && errors.empty(); }
};

TimeConfigLoad LoadTimeConfigs(const std::filesystem::path& path);
// The same from text in memory; `assetName` is what messages call the file.
TimeConfigLoad ParseTimeConfigs(std::string assetName, std::string_view text);

} // namespace Tarvix::Tech
