#pragma once
// Triangle mesh data: what a mesh renderer draws. Headless-safe: the desktop backend uploads it.
//
// Conventions shared by every generator: triangles are indexed, three indices each, wound so that
// cross(b - a, c - a) points out of the surface (the side the normal is on); normals are unit
// length; uvs run 0..1. The engine is left-handed (+X right, +Y up, +Z forward).
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Mesh
{
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; // one per position
    std::vector<glm::vec2> uvs;     // one per position
    std::vector<std::uint32_t> indices;

    Mesh() = default;
    Mesh(const Mesh&) = default;
    Mesh(Mesh&&) = default;
    // Assigning new contents counts as a change of this mesh: its own revision moves on (the
    // other mesh's revision could equal the one already uploaded).
    Mesh& operator=(const Mesh& other);
    Mesh& operator=(Mesh&& other) noexcept;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }

    // Editing the arrays of a mesh that is already on screen needs this call, so the renderer
    // uploads it again (it uploads each mesh once and caches it by revision).
    void MarkChanged() { ++m_Revision; }
    std::uint64_t Revision() const { return m_Revision; }

    // True when the arrays agree and every index is in range; otherwise `why` says what is wrong.
    bool IsValid(std::string* why = nullptr) const;

private:
    std::uint64_t m_Revision = 0;
};

using MeshRef = std::shared_ptr<Mesh>;

inline MeshRef ShareMesh(Mesh mesh)
{
    return std::make_shared<Mesh>(std::move(mesh));
}

} // namespace engine
