#pragma once
// Flat-coloured rectangles and text on top of the scene, in engine screen pixels (origin top-left,
// y down), collected as triangles for one draw call. Text uses a small built-in stroke font
// (printable ASCII; other characters show as '?'); `pixelHeight` is the height of a capital.
#include <glm/glm.hpp>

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
    // Text with the top of its capitals at `y`.
    void AddText(const std::string& text, float x, float y, float pixelHeight, const glm::vec4& color);
    // Text centred in `box` (a button's label).
    void AddTextCentred(const std::string& text, const OverlayRect& box, float pixelHeight,
                        const glm::vec4& color);
    // Width and capital height of one line of text.
    static glm::vec2 MeasureText(const std::string& text, float pixelHeight);

    const std::vector<OverlayVertex>& Vertices() const { return m_Vertices; }
    bool Empty() const { return m_Vertices.empty(); }
    void Clear() { m_Vertices.clear(); }

private:
    std::vector<OverlayVertex> m_Vertices;
};

} // namespace engine::desktop
