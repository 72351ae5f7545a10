/*
 * Checks the nesting limit that guards JSON parsing. ScanJsonDepth tells from the raw text whether
 * it nests too deeply and where, and ParseJsonBounded returns either the parsed value or an error
 * text. The helpers build text of an exact depth, so the tests can stand on both sides of the
 * limit.
 */
#include "engine/core/JsonDepth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using testing::HasSubstr;

// `depth` nested arrays around `inner`: [[[ inner ]]].
std::string Nested(int depth, const std::string& inner = "1", char open = '[', char close = ']')
{
    return std::string(depth, open) + inner + std::string(depth, close);
}

// Objects and arrays mixed: {"a":[{"a":[ ... ]}]}, `depth` levels in all.
std::string MixedNested(int depth)
{
    // Even levels open an object and odd ones an array, so MixedNested(3) gives {"a":[{"a":0}]}.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += i % 2 == 0 ? "{\"a\":" : "[";
    text += "0";
    // Counts down so that the closers come in reverse order, with the same even and odd rule.
    for (int i = depth - 1; i >= 0; --i)
        text += i % 2 == 0 ? "}" : "]";
    return text;
}

struct DepthCase
{
    const char* name;
    std::string text;
    bool accepted;
};

TEST(JsonDepthTest, RefusesOnlyTextNestedPastTheLimit)
{
    // How some depths add up: each sibling reaches 1 + 63 = 64, which is allowed because closing
    // the first gives its levels back. After the escaped backslash the string ends, so the 64
    // arrays that follow count and make 65 with the outer one.
    const DepthCase cases[] = {
        {"64 arrays", Nested(64), true},
        {"65 arrays", Nested(65), false},
        {"64 mixed", MixedNested(64), true},
        {"65 mixed", MixedNested(65), false},
        {"scalar", "\"text\"", true},
        {"siblings do not add up", "[" + Nested(63) + "," + Nested(63) + "]", true},
        {"brackets inside a string do not count", "[\"" + std::string(100, '[') + "\"]", true},
        {"an escaped quote does not end the string", "[\"\\\"" + std::string(100, '{') + "\"]", true},
        {"an escaped backslash does end it", "[\"\\\\\"," + Nested(64) + "]", false},
        {"stray closers do not hide later openers", "]]]]" + Nested(65), false},
        {"100000 levels", Nested(100000), false},
    };
    for (const DepthCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Called without a limit, the scan has to agree with the parse below, which is given
        // JSON_MAX_DEPTH.
        EXPECT_EQ(engine::ScanJsonDepth(c.text).ok, c.accepted);
        auto parsed = engine::ParseJsonBounded(c.text, engine::JSON_MAX_DEPTH);
        EXPECT_EQ(parsed.Ok(), c.accepted) << parsed.Error();
        // Compared with a plain parse, so the guard must not change the value. In the refused
        // cases the depth message has to win even when the text is broken in other ways, as with
        // the stray closers.
        if (c.accepted)
            EXPECT_EQ(parsed.Value().dump(), nlohmann::json::parse(c.text).dump());
        else
            EXPECT_THAT(parsed.Error(), HasSubstr("nested deeper than 64 levels"));
    }
}

TEST(JsonDepthTest, LimitIsAParameter)
{
    // The limit is inclusive: three levels pass a limit of 3, and the fourth fails.
    EXPECT_TRUE(engine::ScanJsonDepth(Nested(3), 3).ok);
    EXPECT_FALSE(engine::ScanJsonDepth(Nested(4), 3).ok);
}

TEST(JsonDepthTest, RefusalPointsAtTheFirstBracketPastTheLimit)
{
    // The object is level 1 and the array after "a" level 2. On the third line, column 5 opens
    // level 3 and column 6 opens level 4, the first past the limit.
    const std::string text = "{\n  \"a\": [\n    [[ 1 ]]\n  ]\n}";
    engine::JsonDepthScan scan = engine::ScanJsonDepth(text, 3);
    ASSERT_FALSE(scan.ok);
    EXPECT_EQ(text[scan.offset], '[');
    EXPECT_EQ(scan.line, 3);
    EXPECT_EQ(scan.column, 6);
    const auto parsed = engine::ParseJsonBounded(text, 3);
    EXPECT_FALSE(parsed.Ok());
    EXPECT_EQ(parsed.Error(), "JSON nested deeper than 3 levels at line 3, column 6");
}

TEST(JsonDepthTest, SyntaxErrorGivesLineAndColumnWithoutLibraryPrefix)
{
    // The stray bracket is the eighth character of the third line; line and column both count from
    // 1.
    auto parsed = engine::ParseJsonBounded("{\n  \"a\": 1,\n  \"b\": ]\n}", engine::JSON_MAX_DEPTH);
    EXPECT_FALSE(parsed.Ok());
    EXPECT_THAT(parsed.Error(), testing::StartsWith("parse error at line 3, column 8:"));
    EXPECT_THAT(parsed.Error(), testing::Not(HasSubstr("json.exception")));
    // Empty text is a parse error too, not an empty value.
    parsed = engine::ParseJsonBounded("", engine::JSON_MAX_DEPTH);
    EXPECT_FALSE(parsed.Ok());
    EXPECT_THAT(parsed.Error(), HasSubstr("parse error"));
}

// Errors past syntax are failures too: a number beyond the double range once escaped as the library's
// out-of-range error and aborted whichever loader read it.
TEST(JsonDepthTest, NumbersPastTheDoubleRangeAreAFailureNotAnAbort)
{
    // A double ends near 1.8e308, so these are valid JSON syntax with values that do not fit: one
    // inside an object, one negative and one with a capital E.
    for (const char* text : {"{\"x\":1e400}", "[-1e400]", "{\"rotationY\": 1E+99999}"})
    {
        SCOPED_TRACE(text);
        const auto parsed = engine::ParseJsonBounded(text, engine::JSON_MAX_DEPTH);
        ASSERT_FALSE(parsed.Ok());
        EXPECT_THAT(parsed.Error(), HasSubstr("number overflow"));
        EXPECT_THAT(parsed.Error(), testing::Not(HasSubstr("json.exception")));
    }
}

} // namespace
