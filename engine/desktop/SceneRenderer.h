#pragma once
// Draws a SceneView with OpenGL: the clear colour, opaque meshes, lines, then translucent meshes,
// lit by the view's light and ambient colour and fogged by distance.
#include "engine/desktop/GlProgram.h"
#include "engine/desktop/MeshCache.h"
#include "engine/render/SceneView.h"

namespace engine::desktop
{

class SceneRenderer
{
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    Status Init();
    // The viewport must already cover the screen's rectangle in the window.
    void Draw(const SceneView& view);
    MeshCache& Meshes() { return m_Meshes; }

private:
    void SetSceneUniforms(const SceneView& view);
    void DrawMesh(const MeshDraw& draw);
    void DrawLines(const SceneView& view);

    GlProgram m_Program;
    MeshCache m_Meshes;
    GLuint m_LineArray = 0;
    GLuint m_LineBuffer = 0;
};

} // namespace engine::desktop
