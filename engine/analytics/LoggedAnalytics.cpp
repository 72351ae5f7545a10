/*
 * Turns each analytics call into one log entry: the public methods choose the kind, name, value
 * and parameters, and the private Append adds the SDK name and hands them to AppendEntry. No call
 * is held back by m_Initialized.
 */
#include "engine/analytics/LoggedAnalytics.h"

namespace engine
{

namespace
{
constexpr const char* SDK = "analytics";
}

const char* ProgressionStatusName(ProgressionStatus status)
{
    switch (status)
    {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    // Reached only by a value outside the enum; it is then logged as a start.
    return "start";
}

void LoggedAnalytics::Append(std::string kind, const std::string& name, std::optional<double> value,
                             std::string parameters) noexcept
{
    AppendEntry(m_Log, SDK, std::move(kind), name, value, std::move(parameters));
}

void LoggedAnalytics::Initialize()
{
    // A second start-up is recorded too: it shows a start-up sequence that runs twice.
    m_Initialized = true;
    Append("initialize", "");
}

void LoggedAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression)
{
    Append(std::string("progression_") + ProgressionStatusName(status), progression);
}

void LoggedAnalytics::AddDesignEvent(const std::string& eventId)
{
    Append("design", eventId);
}

void LoggedAnalytics::AddDesignEvent(const std::string& eventId, double value)
{
    // A value of 0.0 is stored as a value, while the overload without one leaves it empty.
    Append("design", eventId, value);
}

void LoggedAnalytics::SetCustomDimension01(const std::string& dimension)
{
    Append("dimension", dimension, std::nullopt, "{\"index\":1}");
}

} // namespace engine
