#pragma once
// Draws an OverlayBatch over the whole logical screen, after the scene: no depth, alpha blended.
// Glyphs sample the font atlas given to SetAtlas; before one is given, a blank one stands in.
#include "engine/core/Result.h"
#include "engine/desktop/GlProgram.h"
#include "engine/desktop/OverlayBatch.h"

namespace engine::desktop
{

struct FontAtlasImage;

class OverlayRenderer
{
public:
    OverlayRenderer() = default;
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    Status Init();
    // Uploads the atlas the batch's glyph coordinates point into.
    Status SetAtlas(const FontAtlasImage& atlas);
    // The viewport must already cover the screen's rectangle in the window.
    void Draw(const OverlayBatch& batch, int screenWidth, int screenHeight);

private:
    GlProgram m_Program;
    GLuint m_VertexArray = 0;
    GLuint m_VertexBuffer = 0;
    GLuint m_Atlas = 0;
};

} // namespace engine::desktop
