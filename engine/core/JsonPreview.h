#pragma once
// A short text for a JSON value inside an error message ("expected string, got 12").
#include "engine/core/JsonFwd.h"

#include <cstddef>
#include <string>

namespace engine
{

// The compact JSON text of `value`, cut to about `maxLength` characters with "..." so that a large
// array does not flood the log. Bytes that are not UTF-8 are shown as U+FFFD instead of throwing.
std::string JsonPreview(const nlohmann::json& value, std::size_t maxLength = 40);

} // namespace engine
