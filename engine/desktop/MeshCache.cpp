/*
 * Keeps the GL buffers of meshes in a map keyed by mesh address. Get finds or makes the entry and
 * calls Upload when it is new or the mesh's revision has moved on; Upload validates the mesh
 * before it fills the buffers. Entries hold weak references, so the cache does not keep a mesh
 * alive, and Sweep frees the entries whose mesh is gone. Calls that touch buffers need the OpenGL
 * context current.
 */
#include "engine/desktop/MeshCache.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <vector>

namespace engine::desktop
{

MeshCache::~MeshCache()
{
    for (auto& [mesh, gpu] : m_Meshes)
        Free(gpu);
}

void MeshCache::Free(GpuMesh& gpu)
{
    if (gpu.vertexArray)
        glDeleteVertexArrays(1, &gpu.vertexArray);
    if (gpu.vertexBuffer)
        glDeleteBuffers(1, &gpu.vertexBuffer);
    if (gpu.indexBuffer)
        glDeleteBuffers(1, &gpu.indexBuffer);
    // Zeroed names make a second Free of the same entry do nothing.
    gpu = GpuMesh{};
}

const MeshCache::GpuMesh* MeshCache::Get(const MeshRef& mesh)
{
    if (!mesh)
        return nullptr;
    auto it = m_Meshes.find(mesh.get());
    if (it != m_Meshes.end() && (it->second.source.expired() || it->second.source.lock() != mesh))
    {
        Free(it->second); // the old mesh is gone and a new one took its address
        m_Meshes.erase(it);
        it = m_Meshes.end();
    }
    if (it == m_Meshes.end())
    {
        it = m_Meshes.emplace(mesh.get(), GpuMesh{}).first;
        it->second.source = mesh;
        Upload(*mesh, it->second);
    }
    else if (it->second.revision != mesh->Revision())
        Upload(*mesh, it->second);
    // The pointer leads into the map. Adding other meshes does not move it, but it dies when Sweep
    // or a reused address removes the entry.
    return it->second.broken ? nullptr : &it->second;
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu)
{
    // Recorded before validation, so a broken mesh is checked and logged once per revision, not at
    // each Get.
    gpu.revision = mesh.Revision();
    std::string why;
    gpu.broken = !mesh.IsValid(&why);
    if (gpu.broken)
    {
        Log::Error("Render", "mesh not drawn: it " + why);
        return;
    }
    // Interleaved position and normal; uvs wait for textured drawing.
    std::vector<float> vertices;
    vertices.reserve(mesh.VertexCount() * 6);
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i)
    {
        const glm::vec3& p = mesh.positions[i];
        const glm::vec3& n = mesh.normals[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    // A changed mesh refills the buffers it already has; names are generated just for the first
    // valid upload.
    if (!gpu.vertexArray)
    {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers the index buffer bound while it is bound, so drawing later needs
    // the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // Six floats make 24 bytes per vertex, with the normal starting at byte 12.
    const GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    ++m_Uploads;
}

void MeshCache::Sweep()
{
    for (auto it = m_Meshes.begin(); it != m_Meshes.end();)
    {
        if (it->second.source.expired())
        {
            Free(it->second);
            it = m_Meshes.erase(it);
        }
        else
            ++it;
    }
}

} // namespace engine::desktop
