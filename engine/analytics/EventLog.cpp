/*
 * Builds and appends an entry inside a catch-all, because an exception leaving a noexcept function
 * would end the process.
 */
#include "engine/analytics/EventLog.h"

namespace engine
{

void AppendEntry(IEventLog& log, const char* sdk, std::string kind, const std::string& name,
                 std::optional<double> value, std::string parameters) noexcept
{
    try
    {
        EventEntry entry;
        entry.sdk = sdk;
        entry.kind = std::move(kind);
        entry.name = name;
        entry.value = value;
        entry.parameters = std::move(parameters);
        log.Append(entry);
    }
    catch (...)
    {
    }
}

} // namespace engine
