/*
 * Draws a scene with one shader program shared by meshes and lines. Init builds the program and
 * the line vertex array; it has to succeed before Draw, and both need a current OpenGL context.
 * Draw clears, uploads the uniforms that hold for the whole frame, then lets DrawMesh and
 * DrawLines set the model, colour and lighting of each item. The helpers rely on the depth, cull
 * and blend state Draw sets up, and put back what they change of it.
 */
#include "engine/desktop/SceneRenderer.h"

#include "engine/desktop/Shaders.h"
#include "engine/render/LineBand.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace engine::desktop
{

SceneRenderer::~SceneRenderer()
{
    // The names stay zero when Init never ran or its program build failed, so nothing is deleted
    // then.
    if (m_LineArray)
        glDeleteVertexArrays(1, &m_LineArray);
    if (m_LineBuffer)
        glDeleteBuffers(1, &m_LineBuffer);
}

Status SceneRenderer::Init()
{
    if (Status built = m_Program.Build("scene", shaders::SCENE_VERTEX, shaders::SCENE_FRAGMENT); !built)
        return built;
    glGenVertexArrays(1, &m_LineArray);
    glGenBuffers(1, &m_LineBuffer);
    glBindVertexArray(m_LineArray);
    // Bound before glVertexAttribPointer, which records the current array buffer in the vertex
    // array.
    glBindBuffer(GL_ARRAY_BUFFER, m_LineBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glDisableVertexAttribArray(1); // lines are unlit; the normal is a constant
    glBindVertexArray(0);
    return Status::Success();
}

void SceneRenderer::Draw(const SceneView& view)
{
    const glm::vec4& clear = view.settings.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear obeys the depth mask: with writes off, the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A view without a camera leaves just the clear colour; the mesh cache's Sweep is skipped too.
    if (!view.hasCamera)
        return;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Meshes are wound so that cross(b - a, c - a) points out; through a left-handed camera that
    // reads clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    m_Program.Use();
    SetSceneUniforms(view);

    // Relies on view.meshes holding the opaque entries first and the translucent ones after them,
    // farthest first. With alphas 1, 1, 0.5 the first loop stops at i = 2 and the last loop
    // carries on from there; an opaque mesh behind a translucent one would be drawn without depth
    // writes.
    std::size_t i = 0;
    for (; i < view.meshes.size() && view.meshes[i].color.a >= 1.0f; ++i)
        DrawMesh(view.meshes[i]);
    DrawLines(view);
    // Translucent meshes last, farthest first, without writing depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (; i < view.meshes.size(); ++i)
        DrawMesh(view.meshes[i]);
    glDepthMask(GL_TRUE);
    m_Meshes.Sweep();
}

void SceneRenderer::SetSceneUniforms(const SceneView& view)
{
    const glm::mat4 viewProjection = view.projection * view.view;
    const RenderSettings& s = view.settings;
    glUniformMatrix4fv(m_Program.Uniform("u_ViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(m_Program.Uniform("u_Ambient"), 1, glm::value_ptr(glm::vec3(s.ambientLight)));
    glUniform3fv(m_Program.Uniform("u_LightDirection"), 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(m_Program.Uniform("u_LightColor"), 1, glm::value_ptr(view.lightColor));
    glUniform3fv(m_Program.Uniform("u_CameraPosition"), 1, glm::value_ptr(view.cameraPosition));
    glUniform1i(m_Program.Uniform("u_Fog"), s.fog ? 1 : 0);
    glUniform3fv(m_Program.Uniform("u_FogColor"), 1, glm::value_ptr(glm::vec3(s.fogColor)));
    glUniform2f(m_Program.Uniform("u_FogRange"), s.fogStartDistance, s.fogEndDistance);
}

void SceneRenderer::DrawMesh(const MeshDraw& draw)
{
    const MeshCache::GpuMesh* gpu = m_Meshes.Get(draw.mesh);
    if (!gpu)
        return;
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // multiplies normals by (0.5, 1, 1). The shader normalises the length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
    glUniformMatrix4fv(m_Program.Uniform("u_Model"), 1, GL_FALSE, glm::value_ptr(draw.model));
    glUniformMatrix3fv(m_Program.Uniform("u_NormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(m_Program.Uniform("u_Color"), 1, glm::value_ptr(draw.color));
    glUniform1i(m_Program.Uniform("u_Lit"), 1);
    // A mirrored transform (negative scale) turns the winding around.
    glFrontFace(glm::determinant(glm::mat3(draw.model)) < 0.0f ? GL_CCW : GL_CW);
    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

void SceneRenderer::DrawLines(const SceneView& view)
{
    if (view.lines.empty())
        return;
    glDisable(GL_CULL_FACE); // a band has no outside
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(m_Program.Uniform("u_Model"), 1, GL_FALSE, glm::value_ptr(identity));
    glUniform1i(m_Program.Uniform("u_Lit"), 0);
    glBindVertexArray(m_LineArray);
    // The vertex array does not remember this binding, and glBufferData below writes to whatever
    // is bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_LineBuffer);
    // Attribute 1 has no array, so each vertex reads this constant, which is context state and is
    // set again on each call.
    glVertexAttrib3f(1, 0.0f, 0.0f, 1.0f);
    for (const LineDraw& line : view.lines)
    {
        // Built from the camera position, so it is made anew each frame; its points are already in
        // world space, hence the identity model matrix.
        const std::vector<glm::vec3> band = BuildLineBand(line.points, line.width, view.cameraPosition);
        if (band.empty())
            continue;
        glUniform4fv(m_Program.Uniform("u_Color"), 1, glm::value_ptr(line.color));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(band.size() * sizeof(glm::vec3)), band.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(band.size()));
    }
    // Back to the state Draw set for opaque meshes; the translucent pass needs culling on.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

} // namespace engine::desktop
