#pragma once
// Typed access to a SaveStore: save::Get<int>(store, "coins", 0, &error), save::Set(store, "coins", 12).
//
// This header brings in the full JSON library (several seconds per file): include it only in the .cpp
// files that read or write typed values, never from a header.
#include "engine/core/JsonPreview.h"
#include "engine/save/SaveStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::save
{
namespace detail
{
// Numbers are checked before conversion: the JSON library would silently truncate 2.5 to 2 or wrap
// 300 into a uint8_t, and a save that reads back different numbers is worse than an error.
template <class T>
bool FitsIntegral(const nlohmann::json& value)
{
    constexpr auto MAX = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= MAX;
    if (!value.is_number_integer())
        return false;
    const std::int64_t number = value.get<std::int64_t>();
    if (number >= 0)
        return static_cast<std::uint64_t>(number) <= MAX;
    return std::is_signed_v<T> && number >= static_cast<std::int64_t>(std::numeric_limits<T>::min());
}

template <class T>
std::string Expected()
{
    if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_integral_v<T>)
        return fmt::format("integer from {} to {}", std::numeric_limits<T>::min(),
                           std::numeric_limits<T>::max());
    else if constexpr (std::is_floating_point_v<T>)
        return "number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return "a value of the requested type";
}

// Whether `value` reads as T without loss; for other types the conversion itself decides (it throws).
template <class T>
bool Readable(const nlohmann::json& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value.is_boolean();
    else if constexpr (std::is_integral_v<T>)
        return FitsIntegral<T>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return value.is_number();
    else if constexpr (std::is_same_v<T, std::string>)
        return value.is_string();
    else
        return true;
}
} // namespace detail

// The value under `key` as T. A missing key gives `defaultValue` silently; a value that cannot be read as
// T gives `defaultValue` and, if `error` is given, a message naming the key, the expected type and the
// stored value.
template <class T>
T Get(const SaveStore& store, std::string_view key, const T& defaultValue, std::string* error = nullptr)
{
    const nlohmann::json* value = store.GetJson(key);
    if (!value)
        return defaultValue;
    std::string reason;
    if (detail::Readable<T>(*value))
    {
        try
        {
            return value->get<T>();
        }
        catch (const nlohmann::json::exception& e)
        {
            reason = fmt::format(" ({})", e.what());
        }
    }
    if (error)
        *error = fmt::format("save key \"{}\": expected {}, got {}{}", key, detail::Expected<T>(),
                             JsonPreview(*value), reason);
    return defaultValue;
}

// Stores `value` under `key` (anything the JSON library can convert; see SaveStore::SetJson for limits).
template <class T>
void Set(SaveStore& store, std::string_view key, const T& value)
{
    store.SetJson(key, nlohmann::json(value));
}

} // namespace engine::save
