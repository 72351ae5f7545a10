#pragma once
// The analytics SDK that writes each call as one entry of an event log (sdk "analytics").
// Kinds: "initialize", "progression_start" / "progression_complete" / "progression_fail" (name: the
// progression id), "design" (name: the event id, value when given), "dimension" (name: the value,
// parameters {"index": 1}). Calls made before Initialize are kept as well: they are real events
// of the session and a local log loses nothing by taking them.
#include "engine/analytics/AnalyticsSdk.h"
#include "engine/analytics/EventLog.h"

namespace engine
{

class LoggedAnalytics final : public IAnalyticsSdk
{
public:
    explicit LoggedAnalytics(IEventLog& log) : m_Log(log) {}

    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void AddDesignEvent(const std::string& eventId) override;
    void AddDesignEvent(const std::string& eventId, double value) override;
    void SetCustomDimension01(const std::string& dimension) override;

private:
    void Append(std::string kind, const std::string& name, std::optional<double> value = std::nullopt,
                std::string parameters = "{}") noexcept;

    IEventLog& m_Log;
    bool m_Initialized = false;
};

} // namespace engine
