#pragma once
// The shipped pair of SDKs over one event log, installed as the current SDKs for its lifetime:
//
//   engine::LocalSdks sdks(engine::LocalSdks::OpenFile(dataDir / "events.db"));
//
// On destruction the previously installed SDKs come back.
#include "engine/analytics/LoggedAnalytics.h"
#include "engine/analytics/LoggedSocialSdk.h"

#include <filesystem>
#include <memory>

namespace engine
{

class LocalSdks
{
public:
    explicit LocalSdks(std::unique_ptr<IEventLog> log);
    ~LocalSdks();
    LocalSdks(const LocalSdks&) = delete;
    LocalSdks& operator=(const LocalSdks&) = delete;

    // The stored log at `path` (a SqliteEventLog; an unopenable file drops events with one warning).
    static std::unique_ptr<IEventLog> OpenFile(const std::filesystem::path& path);

    IEventLog& Log() { return *m_Log; }
    LoggedAnalytics& Analytics() { return m_Analytics; }
    LoggedSocialSdk& Social() { return m_Social; }

private:
    std::unique_ptr<IEventLog> m_Log;
    LoggedAnalytics m_Analytics;
    LoggedSocialSdk m_Social;
    IAnalyticsSdk* m_PreviousAnalytics;
    ISocialSdk* m_PreviousSocial;
};

} // namespace engine
