#pragma once
// Draws a mesh with a material at its object's transform.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine
{

class MeshRenderer : public Component
{
public:
    MeshRef mesh;
    MaterialRef sharedMaterial; // shared: see Material.h; none draws plain white
    bool visible = true;

    // Drawn this frame: visible, enabled on an active object, with a mesh that has triangles.
    bool IsDrawn() const { return visible && IsActiveAndEnabled() && mesh && !mesh->Empty(); }
    glm::vec4 Color() const { return sharedMaterial ? sharedMaterial->Color() : glm::vec4(1.0f); }
};

} // namespace engine
