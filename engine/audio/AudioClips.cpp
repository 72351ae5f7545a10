/*
 * Keeps one process-wide table of clip lengths in seconds; a clip without an entry reports
 * DEFAULT_DURATION.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <map>

namespace engine
{

namespace
{
std::map<std::string, float>& Table()
{
    static std::map<std::string, float> table;
    return table;
}
} // namespace

float AudioClips::Duration(const std::string& clip)
{
    const auto it = Table().find(clip);
    return it == Table().end() ? DEFAULT_DURATION : it->second;
}

void AudioClips::SetDuration(const std::string& clip, float seconds)
{
    // A negative length is stored as 0, not treated as unset.
    Table()[clip] = std::max(seconds, 0.0f);
}

void AudioClips::Reset()
{
    Table().clear();
}

} // namespace engine
