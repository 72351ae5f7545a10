/*
 * Appends boxes and single triangles to the vertex and index lists that a bake reads. The box
 * methods sort their corners and pass each face to AddQuad, which fixes the winding and emits two
 * triangles through AddTriangle. Winding matters because the bake accepts only triangles facing
 * upward as walkable.
 */
#include "engine/nav/NavMeshData.h"

namespace engine
{
namespace
{
// Adds the quad a-b-c-d as two triangles whose normal points along `outward`.
void AddQuad(NavMeshGeometry& geometry, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
             const glm::vec3& outward)
{
    // Swapping b and d reverses the winding. For a unit box's -x face, a (0,0,0), b (0,1,0) and c
    // (0,1,1) give the normal (1,0,0); its dot product with (-1,0,0) is -1, so the order becomes
    // a-d-c-b.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f)
        std::swap(b, d);
    geometry.AddTriangle(a, b, c);
    geometry.AddTriangle(a, c, d);
}
} // namespace

// Vertices are not shared between triangles, so a full box adds 36 vertices and 36 indices.
void NavMeshGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    const int first = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.push_back(first);
    indices.push_back(first + 1);
    indices.push_back(first + 2);
}

void NavMeshGeometry::AddBoxTop(const glm::vec3& min, const glm::vec3& max)
{
    // Sorting per axis lets callers pass any two opposite corners.
    const glm::vec3 lo = glm::min(min, max);
    const glm::vec3 hi = glm::max(min, max);
    AddQuad(*this, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {0, 1, 0});
}

void NavMeshGeometry::AddBox(const glm::vec3& min, const glm::vec3& max)
{
    const glm::vec3 lo = glm::min(min, max);
    const glm::vec3 hi = glm::max(min, max);
    AddBoxTop(lo, hi);
    AddQuad(*this, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
            {0, -1, 0});
    AddQuad(*this, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z},
            {-1, 0, 0});
    AddQuad(*this, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}, {1, 0, 0});
    AddQuad(*this, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
            {0, 0, -1});
    AddQuad(*this, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 0, 1});
}

} // namespace engine
