/*
 * Turns each particle into a square of two triangles facing the camera and draws them all with one
 * call. The squares are built on the CPU on every Draw, from the camera axes found in the view
 * matrix, then uploaded whole. Init has to succeed first, and both it and the destructor need the
 * current OpenGL context.
 */
#include "engine/desktop/ParticleRenderer.h"

#include "engine/desktop/Shaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace engine::desktop
{

ParticleRenderer::~ParticleRenderer()
{
    if (m_VertexArray)
        glDeleteVertexArrays(1, &m_VertexArray);
    if (m_VertexBuffer)
        glDeleteBuffers(1, &m_VertexBuffer);
}

Status ParticleRenderer::Init()
{
    if (Status built = m_Program.Build("particles", shaders::PARTICLE_VERTEX, shaders::PARTICLE_FRAGMENT);
        !built)
        return built;
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return Status::Success();
}

void ParticleRenderer::Draw(const SceneView& view)
{
    if (!view.hasCamera || view.particles.empty())
        return;
    // The camera's right and up axes in world space are the first two rows of its view matrix.
    const glm::vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    // glm indexes the column first, so a fixed second index of 1 walks along the second row.
    const glm::vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    // Clearing keeps the memory, so later frames can reuse it.
    m_Vertices.clear();
    m_Vertices.reserve(view.particles.size() * 6);
    for (const ParticleDraw& p : view.particles)
    {
        // Corners run from -1 to 1, two units across, so half the size gives a square exactly
        // `size` wide.
        const float half = p.size * 0.5f;
        auto corner = [&](float x, float y) {
            // The corner is also passed on unscaled, giving the shader the place within the square
            // whatever the particle's size.
            return Vertex{p.position + (right * x + up * y) * half, glm::vec2(x, y), p.color};
        };
        const Vertex a = corner(-1, -1), b = corner(1, -1), c = corner(1, 1), d = corner(-1, 1);
        m_Vertices.insert(m_Vertices.end(), {a, b, c, a, c, d});
    }

    const RenderSettings& s = view.settings;
    const glm::mat4 viewProjection = view.projection * view.view;
    m_Program.Use();
    glUniformMatrix4fv(m_Program.Uniform("u_ViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(m_Program.Uniform("u_CameraPosition"), 1, glm::value_ptr(view.cameraPosition));
    glUniform1i(m_Program.Uniform("u_Fog"), s.fog ? 1 : 0);
    // The temporary vec3 lives until the end of this statement, long enough for OpenGL to copy it.
    glUniform3fv(m_Program.Uniform("u_FogColor"), 1, glm::value_ptr(glm::vec3(s.fogColor)));
    glUniform2f(m_Program.Uniform("u_FogRange"), s.fogStartDistance, s.fogEndDistance);

    glEnable(GL_DEPTH_TEST);
    // Solid geometry still hides particles, but a particle does not block those drawn after it.
    // They blend in the order of the list; nothing is sorted here.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
    glBindVertexArray(0);
    // The mask also governs glClear: left off, the next clearing of the depth buffer would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace engine::desktop
