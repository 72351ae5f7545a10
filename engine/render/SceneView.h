#pragma once
// What the renderer draws this frame, gathered from a World: the main camera's matrices, the
// render settings, the light, and every mesh, line and particle that is drawn. Colours are read from the
// shared materials at gathering time, so a change made during the frame shows in that frame.
// Headless-safe: the desktop backend turns it into draw calls, tests inspect it.
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine
{

class World;
class MeshRenderer;

struct MeshDraw
{
    const MeshRenderer* renderer = nullptr;
    MeshRef mesh;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    std::string texture; // the material's main texture, "" for none
};

struct LineDraw
{
    std::vector<glm::vec3> points; // world space
    float width = 0.1f;
    glm::vec4 color{1.0f};
};

// One live particle, drawn as a round camera-facing disc `size` across.
struct ParticleDraw
{
    glm::vec3 position{0.0f}; // world space
    float size = 1.0f;
    glm::vec4 color{1.0f};
};

struct SceneView
{
    bool hasCamera = false; // without a main camera only the clear colour is drawn
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    std::string imageEffect; // the main camera's image effect by name, "" for none
    RenderSettings settings;
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f}; // the way the light travels, unit length
    glm::vec3 lightColor{1.0f};                  // colour times intensity
    // Opaque meshes first, in scene order; then translucent ones (alpha < 1), farthest first.
    std::vector<MeshDraw> meshes;
    std::vector<LineDraw> lines;
    // Particles of every playing system, farthest first (they blend over each other).
    std::vector<ParticleDraw> particles;
};

SceneView CollectSceneView(World& world);

} // namespace engine
