/*
 * Wraps growing level numbers into the available levels and shortens money amounts to text. Large
 * amounts are cut to one decimal before formatting, and a trailing ".0" is removed in every form.
 */
#include "Modules/SDK-Module/Constants.h"

#include "Modules/SDK-Module/WrapAround.h"
#include <cmath>

#include <fmt/format.h>

namespace Tarvix::Tech
{
namespace
{
// Whether the formatter writes 2 as "2" or "2.0", the result is "2"; 2.4 keeps its decimal.
std::string ShortestDecimal(double value)
{
    std::string text = fmt::format("{}", value);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}
} // namespace

engine::Result<int> Constants::GetLoopingNumber(int currentNumber, int maxNumber, int numberToLoopAfter)
{
    // This check also keeps the period below at 1 or more.
    if (numberToLoopAfter < 1 || numberToLoopAfter > maxNumber)
        return engine::Result<int>::Failure(fmt::format(
            "the loop-from level {} must be between 1 and the level count {}", numberToLoopAfter, maxNumber));
    // With 10 levels looping from 4 the period is 7: level 11 becomes 4, and level 18 loses two
    // periods and becomes 4 as well.
    const long long period = maxNumber - numberToLoopAfter + 1;
    return engine::Result<int>::Success(
        static_cast<int>(currentNumber - detail::PeriodsAbove(currentNumber, maxNumber, period) * period));
}

std::string Constants::GetCointCountAsString(float displayValue)
{
    // Dividing by a tenth of the unit keeps one decimal through the cut: 2450000 gives 24.5, then
    // 24, then "2.4M". Likewise 999999 gives "999.9K" and never rounds up to "1000K".
    if (displayValue >= 1000000.0f)
        return ShortestDecimal(std::trunc(static_cast<double>(displayValue) / 100000.0) / 10.0) + "M";
    if (displayValue >= 1000.0f)
        return ShortestDecimal(std::trunc(static_cast<double>(displayValue) / 100.0) / 10.0) + "K";
    // Below a thousand no decimals are cut: 12.34 stays "12.34", and 999 shows without a decimal
    // part.
    std::string text = fmt::format("{}", displayValue); // shortest form of the float itself
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

} // namespace Tarvix::Tech
