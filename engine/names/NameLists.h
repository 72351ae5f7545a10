#pragma once
// The word lists random names are drawn from: made-up, easy to read, short enough for a list row.
#include <string_view>
#include <vector>

namespace engine
{

const std::vector<std::string_view>& FirstNames();
const std::vector<std::string_view>& LastNames();

} // namespace engine
