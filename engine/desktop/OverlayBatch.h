#pragma once
// Flat-coloured shapes and text on top of the scene, in engine screen pixels (origin top-left,
// y down), collected as triangles for one draw call. Text is drawn with the batch's font: a
// TrueType font when the backend could load one, else the built-in bitmap font.
#include <glm/glm.hpp>

#include <array>
#include <string_view>
#include <vector>

namespace engine::desktop
{

class OverlayFont;
struct TextBlock;

struct OverlayVertex
{
    glm::vec2 position;
    glm::vec4 color;
    glm::vec2 uv{-1.0f}; // a point of the font atlas (0..1) whose coverage scales the alpha; < 0: none
};

struct OverlayRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class OverlayBatch
{
public:
    OverlayBatch();

    void AddRect(const OverlayRect& rect, const glm::vec4& color);
    // Corners top-left, top-right, bottom-right, bottom-left (a rotated or scaled rectangle).
    void AddQuad(const std::array<glm::vec2, 4>& corners, const glm::vec4& color);
    void AddTriangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec4& color);
    void AddDisc(const glm::vec2& centre, float radius, const glm::vec4& color, int segments = 32);
    // A glyph's rectangle, textured from the atlas between `uvLow` and `uvHigh`.
    void AddGlyph(const OverlayRect& rect, const glm::vec2& uvLow, const glm::vec2& uvHigh,
                  const glm::vec4& color);

    // Text of font size `size` fitted into `box` (TextLayout.h) and placed by `align`: (0, 0)
    // top-left, (0.5, 0.5) centred, (1, 1) bottom-right. Light text gets a dark outline
    // (TextOutlineColor), so it reads over the scene.
    void AddText(std::string_view text, const OverlayRect& box, float size, const glm::vec4& color,
                 const glm::vec2& align = glm::vec2(0.5f));
    // A laid-out block, its outline (when it has one) under its letters.
    void AddTextBlock(const TextBlock& block, const glm::vec4& color, const glm::vec4& outlineColor);

    // nullptr: the built-in bitmap font. The font must outlive its use here.
    void SetFont(const OverlayFont* font);
    const OverlayFont& Font() const { return *m_Font; }
    // Window pixels per screen pixel, for fonts that bake glyphs at sizes.
    void SetPixelScale(float scale) { m_PixelScale = scale > 0.0f ? scale : 1.0f; }
    float PixelScale() const { return m_PixelScale; }

    const std::vector<OverlayVertex>& Vertices() const { return m_Vertices; }
    bool Empty() const { return m_Vertices.empty(); }
    void Clear() { m_Vertices.clear(); }

private:
    std::vector<OverlayVertex> m_Vertices;
    const OverlayFont* m_Font;
    float m_PixelScale = 1.0f;
};

// The outline for text of `color`: dark for light text; none (alpha 0) for dark text, which sits
// on light panels.
glm::vec4 TextOutlineColor(const glm::vec4& color);

} // namespace engine::desktop
