#include "engine/desktop/OverlayRenderer.h"

#include "engine/desktop/Shaders.h"

#include <cstddef>

namespace engine::desktop
{

OverlayRenderer::~OverlayRenderer()
{
    if (m_VertexArray)
        glDeleteVertexArrays(1, &m_VertexArray);
    if (m_VertexBuffer)
        glDeleteBuffers(1, &m_VertexBuffer);
}

bool OverlayRenderer::Init(std::string& error)
{
    if (!m_Program.Build("overlay", shaders::OVERLAY_VERTEX, shaders::OVERLAY_FRAGMENT, error))
        return false;
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    const GLsizei stride = sizeof(OverlayVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
    return true;
}

void OverlayRenderer::Draw(const OverlayBatch& batch, int screenWidth, int screenHeight)
{
    if (batch.Empty())
        return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_Program.Use();
    glUniform2f(m_Program.Uniform("u_ScreenSize"), static_cast<float>(screenWidth),
                static_cast<float>(screenHeight));
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    const auto& vertices = batch.Vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

} // namespace engine::desktop
