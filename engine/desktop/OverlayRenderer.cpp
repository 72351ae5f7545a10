/*
 * Copies a batch's triangles into a vertex buffer and draws them with one call, blended in the
 * order they were added. Init has to succeed before SetAtlas or Draw, as it builds the program and
 * creates the buffer, the vertex array and the texture they use. All of it, the destructor
 * included, needs the OpenGL context to be current.
 */
#include "engine/desktop/OverlayRenderer.h"

#include "engine/desktop/Shaders.h"
#include "engine/desktop/TrueTypeFont.h"

#include <cstddef>

namespace engine::desktop
{
namespace
{
void UploadCoverage(GLuint texture, int width, int height, const unsigned char* pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default alignment of 4 would take rows as padded: an atlas 5 pixels wide would be read
    // at 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // rows of single bytes
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter needs mipmaps; none are uploaded, so without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}
} // namespace

OverlayRenderer::~OverlayRenderer()
{
    // An id is still 0 when Init never ran or failed at the shaders.
    if (m_VertexArray)
        glDeleteVertexArrays(1, &m_VertexArray);
    if (m_VertexBuffer)
        glDeleteBuffers(1, &m_VertexBuffer);
    if (m_Atlas)
        glDeleteTextures(1, &m_Atlas);
}

Status OverlayRenderer::Init()
{
    if (Status built = m_Program.Build("overlay", shaders::OVERLAY_VERTEX, shaders::OVERLAY_FRAGMENT); !built)
        return built;
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    const GLsizei stride = sizeof(OverlayVertex);
    glEnableVertexAttribArray(0);
    // The call records the buffer bound at this moment into the vertex array, so both must be
    // bound before it.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
    glBindVertexArray(0);
    glGenTextures(1, &m_Atlas);
    const unsigned char blank = 0;
    // One texel of zero coverage makes the texture complete until SetAtlas replaces it.
    UploadCoverage(m_Atlas, 1, 1, &blank);
    return Status::Success();
}

Status OverlayRenderer::SetAtlas(const FontAtlasImage& atlas)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Checked before the upload, so a refused atlas leaves the earlier one in place.
    if (atlas.width > largest || atlas.height > largest)
        return Status::Failure("the font atlas (" + std::to_string(atlas.width) + "x" +
                               std::to_string(atlas.height) + ") is larger than this GPU's textures (" +
                               std::to_string(largest) + ")");
    UploadCoverage(m_Atlas, atlas.width, atlas.height, atlas.pixels.data());
    return Status::Success();
}

void OverlayRenderer::Draw(const OverlayBatch& batch, int screenWidth, int screenHeight)
{
    if (batch.Empty())
        return;
    // These settings are not put back afterwards; a pass that needs depth testing or no blending
    // sets that itself.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_Program.Use();
    glUniform2f(m_Program.Uniform("u_ScreenSize"), static_cast<float>(screenWidth),
                static_cast<float>(screenHeight));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Atlas);
    glUniform1i(m_Program.Uniform("u_Atlas"), 0);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    const auto& vertices = batch.Vertices();
    // The store is specified anew on each draw, so a batch may have a different size each time.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace engine::desktop
