#pragma once
// Flat-coloured rectangles and text on top of the scene, in engine screen pixels (origin top-left,
// y down), collected as triangles for one draw call. Text uses a small built-in stroke font
// (printable ASCII; other characters show as '?'); `pixelHeight` is the height of a capital.
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine::desktop
{

struct OverlayVertex
{
    glm::vec2 position;
    glm::vec4 color;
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
    void AddRect(const OverlayRect& rect, const glm::vec4& color);
    // Corners top-left, top-right, bottom-right, bottom-left (a rotated or scaled rectangle).
    void AddQuad(const std::array<glm::vec2, 4>& corners, const glm::vec4& color);
    void AddTriangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec4& color);
    void AddDisc(const glm::vec2& centre, float radius, const glm::vec4& color, int segments = 32);
    // Text with the top of its capitals at `y`.
    void AddText(const std::string& text, float x, float y, float pixelHeight, const glm::vec4& color);
    // Text centred in `box` (a button's label).
    void AddTextCentred(const std::string& text, const OverlayRect& box, float pixelHeight,
                        const glm::vec4& color);
    // Text placed in `box` by `align`: (0, 0) top-left, (0.5, 0.5) centred, (1, 1) bottom-right.
    void AddTextInBox(const std::string& text, const OverlayRect& box, float pixelHeight,
                      const glm::vec4& color, const glm::vec2& align);
    // Width and height of the text: capital height, plus a line's height per line break.
    static glm::vec2 MeasureText(const std::string& text, float pixelHeight);

    const std::vector<OverlayVertex>& Vertices() const { return m_Vertices; }
    bool Empty() const { return m_Vertices.empty(); }
    void Clear() { m_Vertices.clear(); }

private:
    std::vector<OverlayVertex> m_Vertices;
};

} // namespace engine::desktop
