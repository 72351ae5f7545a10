#pragma once
// Level progress and design events for the analytics SDK, level results for the social SDK.
// Nothing here ever interrupts the game: a missing or failing SDK is skipped.
#include <string>

namespace Tarvix::Tech
{

class StatsPublisher
{
public:
    // "Level-12" for (12, "Level").
    static std::string ProgressionId(int levelNumber, const std::string& levelText);

    static void LevelStart(int levelNumber, const std::string& levelText);
    static void LevelSuccess(int levelNumber, const std::string& levelText);
    static void LevelFail(int levelNumber, const std::string& levelText);
    static void TrackDesignEvent(const std::string& eventId);
};

} // namespace Tarvix::Tech
