#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{

void AddVertex(Mesh& mesh, const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv)
{
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
}

// One latitude line of a shape of revolution around Y: `segments + 1` vertices, the last a copy
// of the first with u = 1.
struct Latitude
{
    float y;          // height of the line's centre
    float ringRadius; // distance from the Y axis
    float normalY;    // Y part of the unit normal; the rest points away from the axis
    float normalRing; // radial part of the unit normal
    float v;          // texture v
};

void AddLatitude(Mesh& mesh, const Latitude& line, int segments)
{
    const std::size_t first = mesh.positions.size();
    for (int j = 0; j < segments; ++j)
    {
        const float phi =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(segments);
        const glm::vec3 radial(std::cos(phi), 0.0f, std::sin(phi));
        const glm::vec3 position = radial * line.ringRadius + glm::vec3(0.0f, line.y, 0.0f);
        const glm::vec3 normal =
            glm::normalize(radial * line.normalRing + glm::vec3(0.0f, line.normalY, 0.0f));
        AddVertex(mesh, position, normal,
                  glm::vec2(static_cast<float>(j) / static_cast<float>(segments), line.v));
    }
    AddVertex(mesh, mesh.positions[first], mesh.normals[first], glm::vec2(1.0f, line.v));
}

// Joins consecutive latitude lines (top to bottom) with triangles facing away from the axis. The
// first line is a pole when `topPole` is set, the last when `bottomPole` is; their degenerate
// triangles are left out. `skipBand` (-1 for none) leaves one band open, for a zero-height cylinder.
void JoinLatitudes(Mesh& mesh, int lines, int segments, bool topPole, bool bottomPole, int skipBand = -1)
{
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int i = 0; i + 1 < lines; ++i)
    {
        if (i == skipBand)
            continue;
        for (int j = 0; j < segments; ++j)
        {
            const std::uint32_t a = static_cast<std::uint32_t>(i) * stride + static_cast<std::uint32_t>(j);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + stride;
            const std::uint32_t d = c + 1;
            if (!(topPole && i == 0))
                AddTriangle(mesh, a, b, c);
            if (!(bottomPole && i + 2 == lines))
                AddTriangle(mesh, b, d, c);
        }
    }
}
} // namespace

Mesh MakeBox(const glm::vec3& size)
{
    Mesh mesh;
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 faceNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : faceNormals)
    {
        // u, v span the face with cross(u, v) = n, which gives outward winding below.
        const glm::vec3 u = std::abs(n.x) > 0.5f ? glm::vec3(0, 0, n.x) : glm::vec3(1, 0, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 centre = n * half;
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        AddVertex(mesh, centre + (-u - v) * half, n, {0, 0});
        AddVertex(mesh, centre + (u - v) * half, n, {1, 0});
        AddVertex(mesh, centre + (u + v) * half, n, {1, 1});
        AddVertex(mesh, centre + (-u + v) * half, n, {0, 1});
        AddTriangle(mesh, first, first + 1, first + 2);
        AddTriangle(mesh, first, first + 2, first + 3);
    }
    return mesh;
}

Mesh MakeSphere(float radius, int segments, int rings)
{
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Mesh mesh;
    for (int i = 0; i <= rings; ++i)
    {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(rings);
        // The poles are exact, so their repeated vertices share one position.
        const float s = (i == 0 || i == rings) ? 0.0f : std::sin(theta);
        const float c = i == 0 ? 1.0f : (i == rings ? -1.0f : std::cos(theta));
        AddLatitude(
            mesh,
            Latitude{radius * c, radius * s, c, s, 1.0f - static_cast<float>(i) / static_cast<float>(rings)},
            segments);
    }
    JoinLatitudes(mesh, rings + 1, segments, true, true);
    return mesh;
}

Mesh MakeCapsule(float radius, float height, int segments, int capRings)
{
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    const float halfCylinder = std::max(0.0f, height * 0.5f - radius);
    const float total = 2.0f * (halfCylinder + radius);
    Mesh mesh;
    auto addCapLine = [&](float theta, float centreY, bool pole, float poleSign)
    {
        const float s = pole ? 0.0f : std::sin(theta);
        const float c = pole ? poleSign : std::cos(theta);
        const float y = centreY + radius * c;
        AddLatitude(mesh, Latitude{y, radius * s, c, s, total > 0.0f ? (y + total * 0.5f) / total : 0.5f},
                    segments);
    };
    for (int k = 0; k <= capRings; ++k) // top cap: pole down to the equator
        addCapLine(0.5f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(capRings),
                   halfCylinder, k == 0, 1.0f);
    for (int k = 0; k <= capRings; ++k) // bottom cap: equator down to the pole
        addCapLine(0.5f * std::numbers::pi_v<float> + 0.5f * std::numbers::pi_v<float> *
                                                          static_cast<float>(k) /
                                                          static_cast<float>(capRings),
                   -halfCylinder, k == capRings, -1.0f);
    JoinLatitudes(mesh, 2 * capRings + 2, segments, true, true, halfCylinder > 0.0f ? -1 : capRings);
    return mesh;
}

Mesh MakePlane(float width, float depth, int subdivisions)
{
    subdivisions = std::max(subdivisions, 1);
    const float n = static_cast<float>(subdivisions);
    Mesh mesh;
    for (int j = 0; j <= subdivisions; ++j)
        for (int i = 0; i <= subdivisions; ++i)
        {
            const float u = static_cast<float>(i) / n;
            const float v = static_cast<float>(j) / n;
            AddVertex(mesh, glm::vec3((u - 0.5f) * width, 0.0f, (v - 0.5f) * depth), glm::vec3(0, 1, 0),
                      {u, v});
        }
    const auto stride = static_cast<std::uint32_t>(subdivisions + 1);
    for (int j = 0; j < subdivisions; ++j)
        for (int i = 0; i < subdivisions; ++i)
        {
            const std::uint32_t a = static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            const std::uint32_t b = a + 1;      // +X
            const std::uint32_t c = a + stride; // +Z
            const std::uint32_t d = c + 1;
            AddTriangle(mesh, a, c, b); // cross(+Z, +X) = +Y
            AddTriangle(mesh, b, c, d);
        }
    return mesh;
}

} // namespace engine
