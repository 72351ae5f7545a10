/*
 * Lets a scene be drawn into an offscreen picture and then paints that picture over the window
 * with one full-screen triangle. Init must succeed first; after that the caller runs Begin, draws
 * the scene, and runs End if Begin returned true. Begin remakes the picture when the size changes,
 * and End chooses the grayscale program for a known effect or the plain copy for another name.
 * Once the picture cannot be made, the pass stays off for the object's lifetime.
 */
#include "engine/desktop/ImageEffectPass.h"

#include "engine/core/Log.h"
#include "engine/desktop/Shaders.h"

namespace engine::desktop
{
namespace
{
constexpr const char* EFFECT_TAG = "Render";
constexpr const char* GRAYSCALE = "Grayscale";

// Alpha is forced to 1, so whatever alpha the scene left in the picture does not reach the window.
const char* const COPY_FRAGMENT = R"(
in vec2 v_Uv;
uniform sampler2D u_Picture;
out vec4 o_Color;
void main()
{
    o_Color = vec4(texture(u_Picture, v_Uv).rgb, 1.0);
}
)";
} // namespace

ImageEffectPass::~ImageEffectPass()
{
    if (m_Framebuffer)
        glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Color)
        glDeleteTextures(1, &m_Color);
    if (m_Depth)
        glDeleteRenderbuffers(1, &m_Depth);
    if (m_VertexArray)
        glDeleteVertexArrays(1, &m_VertexArray);
}

Status ImageEffectPass::Init()
{
    if (Status built =
            m_Grayscale.Build("grayscale", shaders::IMAGE_EFFECT_VERTEX, shaders::GRAYSCALE_FRAGMENT);
        !built)
        return built;
    if (Status built = m_Copy.Build("image copy", shaders::IMAGE_EFFECT_VERTEX, COPY_FRAGMENT); !built)
        return built;
    // The full-screen triangle has no attributes, but a vertex array must be bound to draw it.
    glGenVertexArrays(1, &m_VertexArray);
    return Status::Success();
}

bool ImageEffectPass::Knows(const std::string& effect)
{
    return effect == GRAYSCALE;
}

// Makes the colour texture and depth buffer match the size, reusing the same GL names. A second
// call with 540 x 960 returns at once; a change to 600 x 960 allocates new storage and attaches it
// again.
bool ImageEffectPass::Resize(int width, int height)
{
    if (width == m_Width && height == m_Height && m_Framebuffer)
        return true;
    if (!m_Framebuffer)
    {
        glGenFramebuffers(1, &m_Framebuffer);
        glGenTextures(1, &m_Color);
        glGenRenderbuffers(1, &m_Depth);
    }
    glBindTexture(GL_TEXTURE_2D, m_Color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; this texture has just one level and would be
    // incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Unbound even when incomplete, so that after a false result drawing still lands on the
    // window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_Width = width;
    m_Height = height;
    return complete;
}

bool ImageEffectPass::Begin(int width, int height)
{
    if (m_Broken || width <= 0 || height <= 0)
        return false;
    if (!Resize(width, height))
    {
        // Drawn without the effect from now on: the game stays playable on such a driver.
        m_Broken = true;
        Log::Error(EFFECT_TAG, "the image effect's picture cannot be made on this GPU; effects are off");
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // A scissor box left over from the window is in window coordinates and would cut off part of
    // the picture.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    return true;
}

void ImageEffectPass::End(const std::string& effect)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool known = Knows(effect);
    // Just the last unknown name is remembered: the same name each frame is logged once, but two
    // unknown names taking turns are logged at every switch.
    if (!known && m_ReportedUnknown != effect)
    {
        m_ReportedUnknown = effect;
        Log::Error(EFFECT_TAG, "unknown image effect \"" + effect + "\": the picture is drawn as it is");
    }
    const GlProgram& program = known ? m_Grayscale : m_Copy;
    // The triangle must replace each pixel whatever depth, winding or alpha is involved. These
    // states stay off after End, so later drawing has to set what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Color);
    glUniform1i(program.Uniform("u_Picture"), 0);
    glBindVertexArray(m_VertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace engine::desktop
