#pragma once
// Draws a SceneView's particles as round discs facing the camera, blended over the scene and
// tested against its depth without writing it.
#include "engine/desktop/GlProgram.h"
#include "engine/render/SceneView.h"

namespace engine::desktop
{

class ParticleRenderer
{
public:
    ParticleRenderer() = default;
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    Status Init();
    void Draw(const SceneView& view);

private:
    struct Vertex
    {
        glm::vec3 position;
        glm::vec2 corner;
        glm::vec4 color;
    };

    GlProgram m_Program;
    GLuint m_VertexArray = 0;
    GLuint m_VertexBuffer = 0;
    std::vector<Vertex> m_Vertices;
};

} // namespace engine::desktop
