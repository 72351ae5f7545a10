#pragma once
// Fields of stored payloads read with their range checked. A number the game never writes (a level 0,
// a count below zero, a value past int's range) is not narrowed or wrapped: it makes the payload
// unreadable, and GetPayload then keeps the file aside and goes on from the payload's default.
// Include only from .cpp files: it brings in the JSON library.
#include <nlohmann/json.hpp>

#include <climits>

namespace Tarvix::Tech
{

// `j[field]` as a whole number from `min` to `max`; throws std::out_of_range naming the field and the
// value otherwise (missing, not a whole number, or out of range).
int ReadPayloadInt(const nlohmann::json& j, const char* field, int min, int max = INT_MAX);

} // namespace Tarvix::Tech
