/*
 * Reads one whole number from a JSON object at 64 bits and narrows it to int only after the range
 * check, so a large value is refused and never wrapped.
 */
#include "Modules/SDK-Module/PayloadField.h"

#include "engine/core/JsonPreview.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

namespace Tarvix::Tech
{

int ReadPayloadInt(const nlohmann::json& j, const char* field, int min, int max)
{
    // Only builds the exception; each caller throws it.
    auto refuse = [&](const std::string& got)
    {
        return std::out_of_range(
            fmt::format("\"{}\" must be a whole number from {} to {}, got {}", field, min, max, got));
    };
    if (!j.is_object() || !j.contains(field))
        throw refuse("nothing");
    const nlohmann::json& value = j.at(field);
    if (value.is_number_unsigned())
    {
        const std::uint64_t number = value.get<std::uint64_t>();
        // The upper limit is tested first, unsigned: 4294967297 is refused here and not narrowed
        // to 1.
        if (number > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(number) < min)
            throw refuse(engine::JsonPreview(value));
        return static_cast<int>(number);
    }
    // A number stored as floating point is refused even when it is whole, such as 3.0.
    if (!value.is_number_integer())
        throw refuse(engine::JsonPreview(value));
    const std::int64_t number = value.get<std::int64_t>();
    if (number < min || number > max)
        throw refuse(engine::JsonPreview(value));
    return static_cast<int>(number);
}

} // namespace Tarvix::Tech
