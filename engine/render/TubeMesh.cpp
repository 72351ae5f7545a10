#include "engine/render/TubeMesh.h"

#include "engine/core/Log.h"
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
constexpr float MIN_STEP = 1e-5f;

// One cross-section along the tube: a ring, or a cap tip when `radius` is zero.
struct Station
{
    glm::vec3 centre;
    glm::vec3 tangent, normal, binormal; // orthonormal frame; tangent runs along the path
    float radius;
    float tilt; // normals lean this far (radians) towards +tangent; caps lean, the body does not
    float u;    // texture u along the tube
    bool tip;
};

glm::vec3 AnyPerpendicular(const glm::vec3& t)
{
    const glm::vec3 helper = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(helper, t));
}

// Rotates `v` by the rotation that takes unit vector `from` to unit vector `to`.
glm::vec3 Transport(const glm::vec3& v, const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 axis = glm::cross(from, to);
    const float s = glm::length(axis);
    const float c = glm::dot(from, to);
    if (s < 1e-6f)
        return v;
    const glm::vec3 k = axis / s;
    // Rodrigues' rotation formula.
    return v * c + glm::cross(k, v) * s + k * glm::dot(k, v) * (1.0f - c);
}

void AddRing(Mesh& mesh, const Station& st, int sides)
{
    if (st.tip)
    {
        const glm::vec3 n = st.tilt > 0.0f ? st.tangent : -st.tangent;
        mesh.positions.push_back(st.centre);
        mesh.normals.push_back(n);
        mesh.uvs.push_back({st.u, 0.5f});
        return;
    }
    const std::size_t first = mesh.positions.size();
    for (int k = 0; k < sides; ++k)
    {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
        const glm::vec3 dir = st.normal * std::cos(a) + st.binormal * std::sin(a);
        mesh.positions.push_back(st.centre + dir * st.radius);
        mesh.normals.push_back(glm::normalize(dir * std::cos(st.tilt) + st.tangent * std::sin(st.tilt)));
        mesh.uvs.push_back({st.u, static_cast<float>(k) / static_cast<float>(sides)});
    }
    // The seam repeats the first vertex with v = 1.
    mesh.positions.push_back(mesh.positions[first]);
    mesh.normals.push_back(mesh.normals[first]);
    mesh.uvs.push_back({st.u, 1.0f});
}

// Triangles between two consecutive stations, facing away from the path.
void JoinStations(Mesh& mesh, std::uint32_t from, bool fromTip, std::uint32_t to, bool toTip, int sides)
{
    for (int k = 0; k < sides; ++k)
    {
        const auto kk = static_cast<std::uint32_t>(k);
        const std::uint32_t a = fromTip ? from : from + kk;
        const std::uint32_t b = fromTip ? from : from + kk + 1;
        const std::uint32_t c = toTip ? to : to + kk;
        const std::uint32_t d = toTip ? to : to + kk + 1;
        if (!fromTip)
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
        if (!toTip)
            mesh.indices.insert(mesh.indices.end(), {b, d, c});
    }
}
} // namespace

Mesh MakeTube(const std::vector<glm::vec3>& polyline, const TubeSettings& settings)
{
    const int sides = std::max(settings.sides, 3);
    const int capSegments = std::max(settings.capSegments, 1);
    const bool useSizes = !settings.sizes.empty() && settings.sizes.size() == polyline.size();
    if (!settings.sizes.empty() && !useSizes)
        Log::Warning("Mesh", "tube sizes ignored: " + std::to_string(settings.sizes.size()) + " sizes for " +
                                 std::to_string(polyline.size()) + " points; give one size per point");

    // Repeated consecutive points have no direction; drop them (a drawn line may start with two
    // equal points).
    std::vector<glm::vec3> points;
    std::vector<float> radii;
    for (std::size_t i = 0; i < polyline.size(); ++i)
    {
        if (!points.empty() && glm::length(polyline[i] - points.back()) < MIN_STEP)
            continue;
        points.push_back(polyline[i]);
        radii.push_back(settings.radius * (useSizes ? settings.sizes[i] : 1.0f));
    }
    if (points.empty())
        return Mesh{};
    if (points.size() == 1)
    {
        Mesh ball = MakeSphere(radii[0], sides, std::max(2, 2 * capSegments));
        for (glm::vec3& p : ball.positions)
            p += points[0];
        return ball;
    }

    const std::size_t count = points.size();
    std::vector<glm::vec3> tangents(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const glm::vec3 in = i > 0 ? glm::normalize(points[i] - points[i - 1]) : glm::vec3(0.0f);
        const glm::vec3 out = i + 1 < count ? glm::normalize(points[i + 1] - points[i]) : glm::vec3(0.0f);
        const glm::vec3 sum = in + out;
        // A path that doubles back on itself has no average direction there; keep the incoming one.
        tangents[i] = glm::length(sum) > 1e-4f ? glm::normalize(sum) : in;
    }

    std::vector<float> arc(count, 0.0f);
    for (std::size_t i = 1; i < count; ++i)
        arc[i] = arc[i - 1] + glm::length(points[i] - points[i - 1]);
    const float length = arc.back();

    std::vector<Station> stations;
    glm::vec3 normal = AnyPerpendicular(tangents[0]);
    std::vector<Station> body;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (i > 0)
        {
            normal = Transport(normal, tangents[i - 1], tangents[i]);
            normal = glm::normalize(normal - tangents[i] * glm::dot(normal, tangents[i]));
        }
        const glm::vec3 binormal = glm::cross(tangents[i], normal);
        body.push_back(
            Station{points[i], tangents[i], normal, binormal, radii[i], 0.0f, arc[i] / length, false});
    }

    // Start cap: from its tip up to the rim, then the body, then the end cap from rim to tip.
    const Station& head = body.front();
    const Station& tail = body.back();
    for (int m = capSegments; m >= 1; --m)
    {
        const float phi =
            0.5f * std::numbers::pi_v<float> * static_cast<float>(m) / static_cast<float>(capSegments);
        Station s = head;
        s.centre = head.centre - head.tangent * (head.radius * std::sin(phi));
        s.radius = m == capSegments ? 0.0f : head.radius * std::cos(phi);
        s.tilt = -phi;
        s.tip = m == capSegments;
        s.u = 0.0f;
        stations.push_back(s);
    }
    stations.insert(stations.end(), body.begin(), body.end());
    for (int m = 1; m <= capSegments; ++m)
    {
        const float phi =
            0.5f * std::numbers::pi_v<float> * static_cast<float>(m) / static_cast<float>(capSegments);
        Station s = tail;
        s.centre = tail.centre + tail.tangent * (tail.radius * std::sin(phi));
        s.radius = m == capSegments ? 0.0f : tail.radius * std::cos(phi);
        s.tilt = phi;
        s.tip = m == capSegments;
        s.u = 1.0f;
        stations.push_back(s);
    }

    Mesh mesh;
    std::vector<std::uint32_t> firstVertex;
    for (const Station& s : stations)
    {
        firstVertex.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        AddRing(mesh, s, sides);
    }
    for (std::size_t i = 0; i + 1 < stations.size(); ++i)
        JoinStations(mesh, firstVertex[i], stations[i].tip, firstVertex[i + 1], stations[i + 1].tip, sides);
    return mesh;
}

} // namespace engine
