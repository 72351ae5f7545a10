#pragma once
// A local log of outside-SDK calls: one entry per call, stamped with the UTC wall-clock time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

// What a caller hands in; the log adds the time and the row id.
struct EventEntry
{
    std::string sdk;               // "analytics" or "social"
    std::string kind;              // "progression_start", "design", "app_event", ...
    std::string name;              // progression id, design event id, app event name, dimension
    std::optional<double> value;   // a design event's value or an app event's value to sum
    std::string parameters = "{}"; // a JSON object
};

// One stored entry, as read back.
struct EventRow
{
    std::int64_t rowId = 0; // increasing in call order
    double time = 0.0;      // UTC seconds
    std::string sdk;
    std::string kind;
    std::string name;
    std::optional<double> value;
    std::string parameters;
};

class IEventLog
{
public:
    virtual ~IEventLog() = default;
    // Never throws; a log that cannot store drops the entry (and says so once in the engine log).
    virtual void Append(const EventEntry& entry) noexcept = 0;
    // Entries with a row id greater than `sinceRowId`, in call order.
    virtual std::vector<EventRow> Events(std::int64_t sinceRowId = 0) const = 0;
    // The row id of the latest entry (0 when empty): where a reader of only new entries starts.
    virtual std::int64_t LastRowId() const = 0;
};

// Builds and appends one entry; only allocation can fail, and then the call is dropped: outside SDKs
// never interrupt the game.
void AppendEntry(IEventLog& log, const char* sdk, std::string kind, const std::string& name,
                 std::optional<double> value, std::string parameters) noexcept;

} // namespace engine
