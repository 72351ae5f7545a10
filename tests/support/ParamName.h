#pragma once
// Test names for parameterised cases, built from what the case is about ("at 1 down -1 10" becomes
// "at_1_down_minus1_10", 45.5 becomes "45p5"), so a failing case names itself instead of its bytes.
#include <sstream>
#include <string>
#include <string_view>

namespace tests
{

inline std::string ParamName(std::string_view text)
{
    std::string name;
    for (const char c : text)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            name += c;
        else if (c == '-')
            name += "minus";
        else if (c == '.')
            name += 'p';
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

// A number as a name part: 0.2 -> "0p2", -1 -> "minus1".
template <typename Number>
std::string ParamName(std::string_view label, Number value)
{
    std::ostringstream text;
    text << value;
    return std::string(label) + ParamName(text.str());
}

} // namespace tests
