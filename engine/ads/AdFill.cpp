/*
 * Turns ad outcomes into names and back; parsing compares against the printed names, so the two
 * directions cannot drift apart.
 */
#include "engine/ads/AdFill.h"

namespace engine
{

const char* AdFillName(AdFill fill)
{
    switch (fill)
    {
    case AdFill::Fill:
        return "fill";
    case AdFill::NoFill:
        return "nofill";
    case AdFill::Fail:
        return "fail";
    }
    return "fill";
}

std::optional<AdFill> ParseAdFill(std::string_view name)
{
    for (AdFill fill : {AdFill::Fill, AdFill::NoFill, AdFill::Fail})
        if (name == AdFillName(fill))
            return fill;
    // Matching is exact: "Fill" with a capital ends here.
    return std::nullopt;
}

} // namespace engine
