#pragma once
// Meshes on the graphics card: each mesh is uploaded once and drawn from its buffers afterwards;
// it is uploaded again only when its revision changes (Mesh::MarkChanged). Buffers of meshes
// nobody holds any more are freed by Sweep().
#include "engine/desktop/GlHeaders.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine::desktop
{

class MeshCache
{
public:
    struct GpuMesh
    {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        std::uint64_t revision = 0;
        std::weak_ptr<const Mesh> source; // tells a new mesh at a reused address from the old one
        bool broken = false;              // failed validation at this revision: skipped, logged once
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The buffers for `mesh`, uploading first if needed; nullptr for a mesh that cannot be drawn.
    const GpuMesh* Get(const MeshRef& mesh);
    void Sweep();
    std::size_t Size() const { return m_Meshes.size(); }
    long Uploads() const { return m_Uploads; }

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> m_Meshes;
    long m_Uploads = 0;
};

} // namespace engine::desktop
