#pragma once
// A screenshot read back as RGB pixels, for the tests that look at what a window showed.
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace tests
{

class Picture
{
public:
    explicit Picture(const std::filesystem::path& file)
    {
        int channels = 0;
        m_Pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 3));
    }

    bool Loaded() const { return m_Pixels != nullptr; }
    const unsigned char* At(int x, int y) const { return m_Pixels.get() + 3 * (y * width + x); }

    // Pixels of the rectangle [x0, x1) x [y0, y1) (x1, y1 below 0: to the edge), on a grid of
    // `step`, for which `test` holds.
    template <class Test>
    int Count(Test test, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1, int step = 4) const
    {
        int n = 0;
        for (int y = y0; y < (y1 < 0 ? height : y1); y += step)
            for (int x = x0; x < (x1 < 0 ? width : x1); x += step)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }

    // Whether the pixel at the fraction (fx, fy) of the picture is within a few steps of (r, g, b).
    bool Near(float fx, float fy, int r, int g, int b) const
    {
        if (!Loaded())
            return false;
        const unsigned char* p = At(static_cast<int>(fx * width), static_cast<int>(fy * height));
        return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8;
    }

    // Distinct colours seen on a coarse grid: a blank picture has one.
    int Colours() const
    {
        std::vector<int> seen;
        for (int y = 0; y < height; y += 8)
            for (int x = 0; x < width; x += 8)
            {
                const unsigned char* p = At(x, y);
                const int c = (p[0] << 16) | (p[1] << 8) | p[2];
                if (std::find(seen.begin(), seen.end(), c) == seen.end())
                    seen.push_back(c);
            }
        return static_cast<int>(seen.size());
    }

    bool SameAs(const Picture& o) const
    {
        return width == o.width && height == o.height &&
               std::equal(m_Pixels.get(), m_Pixels.get() + 3 * width * height, o.m_Pixels.get());
    }

    int width = 0;
    int height = 0;

private:
    std::unique_ptr<unsigned char, void (*)(void*)> m_Pixels{nullptr, stbi_image_free};
};

} // namespace tests
