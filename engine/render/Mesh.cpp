/*
 * Assigns mesh contents and checks that the arrays fit together. Assignment copies or moves the
 * four arrays but not the revision, which is advanced instead so that a cached upload is seen as
 * stale. The check stops at the first mismatch it meets.
 */
#include "engine/render/Mesh.h"

namespace engine
{

Mesh& Mesh::operator=(const Mesh& other)
{
    // Assigning a mesh to itself changes nothing, so the revision stays put.
    if (this != &other)
    {
        positions = other.positions;
        normals = other.normals;
        uvs = other.uvs;
        indices = other.indices;
        MarkChanged();
    }
    return *this;
}

Mesh& Mesh::operator=(Mesh&& other) noexcept
{
    if (this != &other)
    {
        positions = std::move(other.positions);
        normals = std::move(other.normals);
        uvs = std::move(other.uvs);
        indices = std::move(other.indices);
        MarkChanged();
    }
    return *this;
}

bool Mesh::IsValid(std::string* why) const
{
    // Returns false so that each check can report and leave in one statement; the reason is
    // dropped when the caller passed no string.
    auto fail = [&](std::string reason)
    {
        if (why)
            *why = std::move(reason);
        return false;
    };
    if (normals.size() != positions.size())
        return fail("has " + std::to_string(normals.size()) + " normals for " +
                    std::to_string(positions.size()) + " positions");
    if (uvs.size() != positions.size())
        return fail("has " + std::to_string(uvs.size()) + " uvs for " + std::to_string(positions.size()) +
                    " positions");
    if (indices.size() % 3 != 0)
        return fail("has " + std::to_string(indices.size()) + " indices, not a multiple of 3");
    // With 4 positions the highest valid index is 3. A mesh with no data at all passes.
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= positions.size())
            return fail("index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                        " but there are " + std::to_string(positions.size()) + " positions");
    return true;
}

} // namespace engine
