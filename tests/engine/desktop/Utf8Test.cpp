/*
 * Checks DecodeUtf8 against a table of well-formed and malformed byte strings, comparing whole
 * code point sequences.
 */
#include "engine/desktop/Utf8.h"

#include <gtest/gtest.h>

using namespace engine::desktop;

namespace
{
TEST(Utf8, DecodesCharactersAndMarksEachBadByte)
{
    constexpr char32_t BAD = REPLACEMENT_CHARACTER;
    // After a bad byte, decoding resumes at the very next one. The surrogate's three bytes
    // therefore give three replacements, not one.
    const struct
    {
        const char* text;
        std::vector<char32_t> expected;
    } cases[] = {
        {"Ab", {'A', 'b'}},
        {"caf\xc3\xa9", {'c', 'a', 'f', 0xE9}},
        {"\xe2\x82\xac", {0x20AC}},
        {"\xf0\x9f\x98\x80!", {0x1F600, '!'}},
        {"x\xc3", {'x', BAD}},             // cut off at the end
        {"\xc0\xaf", {BAD, BAD}},          // an overlong '/'
        {"\xed\xa0\x80", {BAD, BAD, BAD}}, // a surrogate
        {"\xa9z", {BAD, 'z'}},             // a continuation byte alone
        {"\xf8\x88\x80\x80\x80", {BAD, BAD, BAD, BAD, BAD}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}
} // namespace
