#include "engine/analytics/LocalSdks.h"

#include "engine/analytics/MemoryEventLog.h"
#include "engine/analytics/SqliteEventLog.h"

namespace engine
{

namespace
{
// Without a log the calls are still taken, kept in memory for the session.
std::unique_ptr<IEventLog> OrMemory(std::unique_ptr<IEventLog> log)
{
    return log ? std::move(log) : std::make_unique<MemoryEventLog>();
}
} // namespace

LocalSdks::LocalSdks(std::unique_ptr<IEventLog> log)
    : m_Log(OrMemory(std::move(log))), m_Analytics(*m_Log), m_Social(*m_Log),
      m_PreviousAnalytics(IAnalyticsSdk::Current()), m_PreviousSocial(ISocialSdk::Current())
{
    IAnalyticsSdk::SetCurrent(&m_Analytics);
    ISocialSdk::SetCurrent(&m_Social);
}

LocalSdks::~LocalSdks()
{
    // Only undo what this instance did: a later installation stays in place.
    if (IAnalyticsSdk::Current() == &m_Analytics)
        IAnalyticsSdk::SetCurrent(m_PreviousAnalytics);
    if (ISocialSdk::Current() == &m_Social)
        ISocialSdk::SetCurrent(m_PreviousSocial);
}

std::unique_ptr<IEventLog> LocalSdks::OpenFile(const std::filesystem::path& path)
{
    return std::make_unique<SqliteEventLog>(path);
}

} // namespace engine
