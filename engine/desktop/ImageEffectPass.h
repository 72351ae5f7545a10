#pragma once
// A camera's image effect: the scene is drawn into a picture of the screen's size, which is then
// drawn to the window through the effect's program, before the UI (which the effect never
// touches). Effects are chosen by their material's name; an unknown one draws the picture as it is
// after one logged error.
#include "engine/core/Result.h"
#include "engine/desktop/GlProgram.h"

#include <string>

namespace engine::desktop
{

class ImageEffectPass
{
public:
    ImageEffectPass() = default;
    ~ImageEffectPass();
    ImageEffectPass(const ImageEffectPass&) = delete;
    ImageEffectPass& operator=(const ImageEffectPass&) = delete;

    Status Init();
    // The effect names this pass can draw.
    static bool Knows(const std::string& effect);

    // Redirects drawing into the picture, `width` x `height` pixels, cleared. Returns false (and
    // drawing stays on the window) when the picture cannot be made.
    bool Begin(int width, int height);
    // Back to the window, whose viewport and scissor the caller has set again: draws the picture
    // through `effect`.
    void End(const std::string& effect);

private:
    bool Resize(int width, int height);

    GlProgram m_Grayscale;
    GlProgram m_Copy;
    GLuint m_VertexArray = 0;
    GLuint m_Framebuffer = 0;
    GLuint m_Color = 0;
    GLuint m_Depth = 0;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Broken = false;
    std::string m_ReportedUnknown;
};

} // namespace engine::desktop
