/*
 * Builds a whole PNG in one string: the signature, then the header, image data and end chunks,
 * each framed with its length and checksum. Pixel rows are first gathered into one raw buffer,
 * which is wrapped as a zlib stream before it becomes a chunk. The helpers append to the caller's
 * string and share no state, so call order alone decides the file layout.
 */
#pragma once
// A few pixels as PNG bytes, for tests of code that reads pictures: RGBA, top row first, the image
// data in stored (uncompressed) deflate blocks, which every PNG reader accepts.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tinypng
{

using Rgba = std::array<std::uint8_t, 4>;

inline std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes)
    {
        crc ^= c;
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

inline void PutU32(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

inline void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data, but not the length.
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutU32(out, Crc32(typed));
}

inline std::string Zlib(const std::string& raw)
{
    std::string out = "\x78\x01";
    std::size_t at = 0;
    // The body runs at least once, so empty input still gets a final block.
    do
    {
        // A block's length field has 16 bits: 70000 bytes become blocks of 65535 and 4465.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        out.push_back(static_cast<char>(last ? 1 : 0));
        out.push_back(static_cast<char>(n & 0xFF));
        out.push_back(static_cast<char>(n >> 8));
        out.push_back(static_cast<char>(~n & 0xFF));
        out.push_back(static_cast<char>((~n >> 8) & 0xFF));
        out.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw)
    {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half.
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    PutU32(out, (b << 16) | a);
    return out;
}

// `pixels` holds width * height colours, top row first.
inline std::string Encode(int width, int height, const std::vector<Rgba>& pixels)
{
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    // The explicit 5 keeps the zero bytes, where the literal would otherwise end.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);
    std::string raw;
    for (int y = 0; y < height; ++y)
    {
        // Each row starts with its filter type, so a 2x2 picture gives 2 * (1 + 8) = 18 raw bytes.
        raw.push_back('\0');
        for (int x = 0; x < width; ++x)
            for (std::uint8_t c : pixels[static_cast<std::size_t>(y * width + x)])
                raw.push_back(static_cast<char>(c));
    }
    PutChunk(out, "IDAT", Zlib(raw));
    PutChunk(out, "IEND", "");
    return out;
}

} // namespace tinypng
