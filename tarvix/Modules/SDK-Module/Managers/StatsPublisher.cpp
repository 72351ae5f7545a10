/*
 * Reports level progress and design events to an analytics SDK and a social SDK. Each SDK call
 * runs inside Guarded, so an exception thrown there becomes a warning and does not reach the game.
 * The current SDK is looked up for each event, and without one the event is silently skipped. A
 * level start goes to analytics only; success and failure go to both under the same id.
 */
#include "Modules/SDK-Module/Managers/StatsPublisher.h"

#include "engine/analytics/AnalyticsSdk.h"
#include "engine/analytics/SocialSdk.h"
#include "engine/core/Log.h"

#include <exception>

namespace Tarvix::Tech
{
namespace
{
const char* const LEVEL_ACHIEVED = "fb_mobile_level_achieved";

// Runs the call at once, before returning, which is why the lambdas passed in may capture by
// reference. A call that throws is logged and not retried.
template <class Call>
void Guarded(const char* what, Call call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        engine::Log::Warning("StatsPublisher", std::string(what) + " dropped: " + e.what());
    }
    catch (...)
    {
        engine::Log::Warning("StatsPublisher", std::string(what) + " dropped");
    }
}

void Progression(engine::ProgressionStatus status, const std::string& id)
{
    Guarded("progression event",
            [&]
            {
                if (engine::IAnalyticsSdk* sdk = engine::IAnalyticsSdk::Current())
                    sdk->AddProgressionEvent(status, id);
            });
}

void LevelAchieved(const std::string& id, int success)
{
    Guarded("app event",
            [&]
            {
                // The lookup is inside the guard as well, so an exception from Current() is also
                // caught.
                if (engine::ISocialSdk* sdk = engine::ISocialSdk::Current())
                    sdk->LogAppEvent(LEVEL_ACHIEVED, std::nullopt, {{"Level", id}, {"Success", success}});
            });
}
} // namespace

std::string StatsPublisher::ProgressionId(int levelNumber, const std::string& levelText)
{
    // The text comes first: level number 3 with the text "Level" gives "Level-3".
    return levelText + "-" + std::to_string(levelNumber);
}

void StatsPublisher::LevelStart(int levelNumber, const std::string& levelText)
{
    Progression(engine::ProgressionStatus::Start, ProgressionId(levelNumber, levelText));
}

void StatsPublisher::LevelSuccess(int levelNumber, const std::string& levelText)
{
    const std::string id = ProgressionId(levelNumber, levelText);
    // The two reports are guarded separately, so a throwing analytics SDK does not stop the app
    // event that follows.
    Progression(engine::ProgressionStatus::Complete, id);
    LevelAchieved(id, 1);
}

void StatsPublisher::LevelFail(int levelNumber, const std::string& levelText)
{
    const std::string id = ProgressionId(levelNumber, levelText);
    Progression(engine::ProgressionStatus::Fail, id);
    LevelAchieved(id, 0);
}

void StatsPublisher::TrackDesignEvent(const std::string& eventId)
{
    Guarded("design event",
            [&]
            {
                if (engine::IAnalyticsSdk* sdk = engine::IAnalyticsSdk::Current())
                    sdk->AddDesignEvent(eventId);
            });
}

} // namespace Tarvix::Tech
