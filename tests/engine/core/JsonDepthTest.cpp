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
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += i % 2 == 0 ? "{\"a\":" : "[";
    text += "0";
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
        EXPECT_EQ(engine::ScanJsonDepth(c.text).ok, c.accepted);
        std::string error;
        auto parsed = engine::ParseJsonBounded(c.text, engine::JSON_MAX_DEPTH, error);
        EXPECT_EQ(parsed.has_value(), c.accepted) << error;
        if (c.accepted)
            EXPECT_EQ(parsed->dump(), nlohmann::json::parse(c.text).dump());
        else
            EXPECT_THAT(error, HasSubstr("nested deeper than 64 levels"));
    }
}

TEST(JsonDepthTest, LimitIsAParameter)
{
    EXPECT_TRUE(engine::ScanJsonDepth(Nested(3), 3).ok);
    EXPECT_FALSE(engine::ScanJsonDepth(Nested(4), 3).ok);
}

TEST(JsonDepthTest, RefusalPointsAtTheFirstBracketPastTheLimit)
{
    const std::string text = "{\n  \"a\": [\n    [[ 1 ]]\n  ]\n}";
    engine::JsonDepthScan scan = engine::ScanJsonDepth(text, 3);
    ASSERT_FALSE(scan.ok);
    EXPECT_EQ(text[scan.offset], '[');
    EXPECT_EQ(scan.line, 3);
    EXPECT_EQ(scan.column, 6);
    std::string error;
    EXPECT_FALSE(engine::ParseJsonBounded(text, 3, error));
    EXPECT_EQ(error, "JSON nested deeper than 3 levels at line 3, column 6");
}

TEST(JsonDepthTest, SyntaxErrorGivesLineAndColumnWithoutLibraryPrefix)
{
    std::string error;
    EXPECT_FALSE(engine::ParseJsonBounded("{\n  \"a\": 1,\n  \"b\": ]\n}", engine::JSON_MAX_DEPTH, error));
    EXPECT_THAT(error, testing::StartsWith("parse error at line 3, column 8:"));
    EXPECT_THAT(error, testing::Not(HasSubstr("json.exception")));
    EXPECT_FALSE(engine::ParseJsonBounded("", engine::JSON_MAX_DEPTH, error));
    EXPECT_THAT(error, HasSubstr("parse error"));
}

} // namespace
