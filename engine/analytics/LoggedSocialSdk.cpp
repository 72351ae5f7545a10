/*
 * Records social SDK calls through the same AppendEntry path as analytics and runs the game's
 * callbacks behind a guard. Init keeps the visibility callback for later ReportGameShown calls,
 * but runs the completion callback once and does not keep it.
 */
#include "engine/analytics/LoggedSocialSdk.h"

#include "engine/analytics/EventJson.h"
#include "engine/core/Log.h"

#include <exception>

namespace engine
{

namespace
{
constexpr const char* SOCIAL_SDK = "social";
constexpr const char* TAG = "SocialSdk";

// The game's callbacks run inside SDK calls; one that throws must not unwind into the caller.
template <class Callback, class... Args>
void RunCallback(const char* what, const Callback& callback, Args... args)
{
    // An empty std::function would throw when called, so a missing callback is skipped without a
    // warning.
    if (!callback)
        return;
    try
    {
        callback(args...);
    }
    catch (const std::exception& e)
    {
        Log::Warning(TAG, std::string("the ") + what + " callback failed: " + e.what());
    }
    catch (...)
    {
        Log::Warning(TAG, std::string("the ") + what + " callback failed");
    }
}
} // namespace

void LoggedSocialSdk::Append(std::string kind, const std::string& name, std::optional<double> value,
                             std::string parameters) noexcept
{
    AppendEntry(m_Log, SOCIAL_SDK, std::move(kind), name, value, std::move(parameters));
}

void LoggedSocialSdk::Init(SocialInitialized onInitialized, SocialVisibilityChanged onVisibilityChanged)
{
    m_OnVisibilityChanged = std::move(onVisibilityChanged);
    m_Initialized = true;
    Append("initialize", "", std::nullopt, "{}");
    // Runs last, so a callback that calls ActivateApp already sees IsInitialized true and its
    // entry follows "initialize".
    RunCallback("initialised", onInitialized);
}

void LoggedSocialSdk::ActivateApp()
{
    Append("activate", "", std::nullopt, "{}");
}

void LoggedSocialSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                  const EventParameters& parameters)
{
    std::string json;
    try
    {
        json = EventParametersToJson(parameters);
    }
    catch (...)
    {
        json = "{}"; // the event itself is still worth keeping
    }
    Append("app_event", name, valueToSum, std::move(json));
}

void LoggedSocialSdk::ReportGameShown(bool isGameShown)
{
    // Before Init the stored callback is empty, so this does nothing; the report itself is not
    // logged.
    RunCallback("visibility", m_OnVisibilityChanged, isGameShown);
}

} // namespace engine
