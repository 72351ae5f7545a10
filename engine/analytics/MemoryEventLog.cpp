#include "engine/analytics/MemoryEventLog.h"

namespace engine
{

void MemoryEventLog::Append(const EventEntry& entry) noexcept
{
    try
    {
        EventRow row;
        row.rowId = m_NextRowId;
        row.time = m_Clock ? m_Clock() : WallClock::Now();
        row.sdk = entry.sdk;
        row.kind = entry.kind;
        row.name = entry.name;
        row.value = entry.value;
        row.parameters = entry.parameters;
        m_Rows.push_back(std::move(row));
        ++m_NextRowId;
    }
    catch (...)
    {
        // Out of memory or a failing clock: the entry is lost, the game goes on.
    }
}

std::vector<EventRow> MemoryEventLog::Events(std::int64_t sinceRowId) const
{
    std::vector<EventRow> rows;
    for (const EventRow& row : m_Rows)
        if (row.rowId > sinceRowId)
            rows.push_back(row);
    return rows;
}

} // namespace engine
