#pragma once
// How a local ad network answers the next request: an ad is there (fill), none is (no fill: not
// ready, and a show fails), or one seems ready but fails to show.
#include <optional>
#include <string_view>

namespace engine
{

enum class AdFill
{
    Fill,
    NoFill,
    Fail,
};

const char* AdFillName(AdFill fill); // "fill", "nofill", "fail"
std::optional<AdFill> ParseAdFill(std::string_view name);

} // namespace engine
