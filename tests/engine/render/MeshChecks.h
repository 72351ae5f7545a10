#pragma once
// Geometry checks shared by the mesh generator tests.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tests
{

// Index of the first vertex at (almost) the same position, for every vertex: seams and poles
// repeat positions, and a closed surface is closed once they are merged.
inline std::vector<std::uint32_t> WeldedIds(const engine::Mesh& mesh, float tolerance = 1e-5f)
{
    std::vector<std::uint32_t> ids(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
    {
        ids[i] = static_cast<std::uint32_t>(i);
        for (std::size_t j = 0; j < i; ++j)
            if (glm::length(mesh.positions[i] - mesh.positions[j]) < tolerance)
            {
                ids[i] = ids[j];
                break;
            }
    }
    return ids;
}

// "" when every edge (after welding) is used once in each direction by two triangles: the
// surface is closed and consistently wound. Otherwise the first offending edge.
inline std::string ClosedSurfaceProblem(const engine::Mesh& mesh)
{
    const std::vector<std::uint32_t> ids = WeldedIds(mesh);
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k)
        {
            const std::uint32_t a = ids[mesh.indices[t + static_cast<std::size_t>(k)]];
            const std::uint32_t b = ids[mesh.indices[t + static_cast<std::size_t>((k + 1) % 3)]];
            if (a == b)
                return "triangle " + std::to_string(t / 3) + " is degenerate";
            directed[{a, b}] += 1;
        }
    for (const auto& [edge, count] : directed)
    {
        const auto back = directed.find({edge.second, edge.first});
        const int reverse = back == directed.end() ? 0 : back->second;
        if (count != 1 || reverse != 1)
            return "edge " + std::to_string(edge.first) + "->" + std::to_string(edge.second) + " used " +
                   std::to_string(count) + " times, reverse " + std::to_string(reverse) + " times";
    }
    return "";
}

// Number of triangles whose winding (cross(b - a, c - a)) points against their vertex normals.
inline int TrianglesAgainstNormals(const engine::Mesh& mesh)
{
    int wrong = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const glm::vec3 face =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        if (glm::dot(face, normal) <= 0.0f)
            ++wrong;
    }
    return wrong;
}

inline int NormalsNotUnit(const engine::Mesh& mesh)
{
    int wrong = 0;
    for (const glm::vec3& n : mesh.normals)
        if (std::abs(glm::length(n) - 1.0f) > 1e-4f)
            ++wrong;
    return wrong;
}

} // namespace tests
