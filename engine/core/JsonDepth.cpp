#include "engine/core/JsonDepth.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine
{

JsonDepthScan ScanJsonDepth(std::string_view text, int maxDepth)
{
    JsonDepthScan scan;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            // Inside a string only an unescaped quote matters; `\"` and `\\` do not end it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > maxDepth)
            {
                scan.ok = false;
                scan.offset = i;
                break;
            }
        }
        // Unbalanced closers are the parser's to report; never let them hide later openers.
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    if (!scan.ok)
    {
        // Only a refused text pays for locating the offending bracket.
        scan.line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < scan.offset; ++i)
            if (text[i] == '\n')
            {
                ++scan.line;
                lineStart = i + 1;
            }
        scan.column = static_cast<int>(scan.offset - lineStart) + 1;
    }
    return scan;
}

Result<nlohmann::json> ParseJsonBounded(std::string_view text, int maxDepth)
{
    JsonDepthScan scan = ScanJsonDepth(text, maxDepth);
    if (!scan.ok)
        return Result<nlohmann::json>::Failure(fmt::format(
            "JSON nested deeper than {} levels at line {}, column {}", maxDepth, scan.line, scan.column));
    try
    {
        return Result<nlohmann::json>::Success(nlohmann::json::parse(text));
    }
    // Every error the reader can raise, not only syntax: a number past the double range (1e400) is an
    // out-of-range error, and letting it escape would abort whichever loader met it.
    catch (const nlohmann::json::exception& e)
    {
        // Keep "parse error at line L, column C: ..." and drop the library's "[json.exception...] " prefix.
        std::string_view what = e.what();
        std::size_t prefixEnd = what.find("] ");
        return Result<nlohmann::json>::Failure(
            std::string(prefixEnd == std::string_view::npos ? what : what.substr(prefixEnd + 2)));
    }
    catch (const std::exception& e)
    {
        return Result<nlohmann::json>::Failure(std::string("cannot parse: ") + e.what());
    }
}

} // namespace engine
