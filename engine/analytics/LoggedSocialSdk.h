#pragma once
// The social-network SDK that writes each call as one entry of an event log (sdk "social").
// Kinds: "initialize", "activate", "app_event" (name: the event name, value: the value to sum,
// parameters: the parameters as a JSON object). Start-up is local and always succeeds: the
// completion callback runs before Init returns. The game is never covered, so the visibility
// callback only runs when ReportGameShown is called (a backend hiding its window, or a test).
#include "engine/analytics/EventLog.h"
#include "engine/analytics/SocialSdk.h"

namespace engine
{

class LoggedSocialSdk final : public ISocialSdk
{
public:
    explicit LoggedSocialSdk(IEventLog& log) : m_Log(log) {}

    bool IsInitialized() const override { return m_Initialized; }
    void Init(SocialInitialized onInitialized, SocialVisibilityChanged onVisibilityChanged) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const EventParameters& parameters) override;

    // Tells the game whether it is shown, through the callback given to Init.
    void ReportGameShown(bool isGameShown);

private:
    void Append(std::string kind, const std::string& name, std::optional<double> value,
                std::string parameters) noexcept;

    IEventLog& m_Log;
    bool m_Initialized = false;
    SocialVisibilityChanged m_OnVisibilityChanged;
};

} // namespace engine
