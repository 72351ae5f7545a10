#pragma once
// UTF-8 text as code points, for fonts that draw one glyph per character.
#include <string_view>
#include <vector>

namespace engine::desktop
{

// A malformed or cut-off sequence reads as one U+FFFD per bad byte, so a bad name still shows
// as many marks as it is wrong, and never reads past the string.
std::vector<char32_t> DecodeUtf8(std::string_view text);

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

} // namespace engine::desktop
