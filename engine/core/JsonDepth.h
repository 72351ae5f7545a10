#pragma once
// A bound on how deeply JSON read from disk may nest, checked before the tree is built.
//
// The JSON library parses deep input fine, but copying or dumping a value recurses once per level, so a
// hostile or damaged file with thousands of nested brackets would overflow the stack later, far from
// the load. Refusing it up front turns that crash into an ordinary "bad file" error.
#include "engine/core/JsonFwd.h"
#include "engine/core/Result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine
{

// Deep enough for any real settings, save or asset file; shallow enough for any stack.
constexpr int JSON_MAX_DEPTH = 64;

struct JsonDepthScan
{
    bool ok = true;
    // Where the first bracket past the limit is (1-based line and column); meaningful when !ok.
    std::size_t offset = 0;
    int line = 0;
    int column = 0;
};

// Counts `[` and `{` outside strings (minding escapes) and stops at the first that opens level
// `maxDepth + 1`. It does not validate the text: that is the parser's job.
JsonDepthScan ScanJsonDepth(std::string_view text, int maxDepth = JSON_MAX_DEPTH);

// The parse every loader uses: refuses text nested deeper than `maxDepth`, then parses. Any error the
// JSON library raises (syntax, a number past the double range, ...) is a failure whose message gives the
// line and column where the library knows them; nothing is thrown.
// Callers include <nlohmann/json.hpp> to use the result; this header stays light.
Result<nlohmann::json> ParseJsonBounded(std::string_view text, int maxDepth);

} // namespace engine
