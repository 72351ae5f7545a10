#pragma once
// An event log kept in memory: the same entries as the stored log, for tests and headless runs.
#include "engine/analytics/EventLog.h"
#include "engine/core/WallClock.h"

namespace engine
{

class MemoryEventLog final : public IEventLog
{
public:
    // An empty clock reads the process wall clock.
    explicit MemoryEventLog(WallClockSource clock = {}) : m_Clock(std::move(clock)) {}

    void Append(const EventEntry& entry) noexcept override;
    std::vector<EventRow> Events(std::int64_t sinceRowId = 0) const override;
    std::int64_t LastRowId() const override { return m_NextRowId - 1; }

    const std::vector<EventRow>& Rows() const { return m_Rows; }
    void Clear() { m_Rows.clear(); }

private:
    WallClockSource m_Clock;
    std::vector<EventRow> m_Rows;
    std::int64_t m_NextRowId = 1;
};

} // namespace engine
