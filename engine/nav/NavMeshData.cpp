#include "engine/nav/NavMeshData.h"

#include "engine/nav/NavMeshDataImpl.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <string_view>

namespace engine
{
namespace
{
// Larger grids cost hundreds of megabytes in the heightfield; levels here are far smaller.
constexpr int MAX_CELLS_PER_SIDE = 2048;
constexpr int MAX_VERTS_PER_POLY = 6;
constexpr float MAX_SIMPLIFICATION_ERROR = 1.3f;
constexpr int MIN_REGION_CELLS = 4; // smaller islands are noise
constexpr int MERGE_REGION_CELLS = 400;
constexpr unsigned short WALKABLE_FLAG = 1; // the default query filter skips polygons without flags
// Recast's slope test is strict, so 0 degrees would reject flat ground too.
constexpr float MIN_SLOPE_DEGREES = 0.1f;

// Keeps Recast's own reason for a failed step, so the error can say it.
class BakeContext : public rcContext
{
public:
    BakeContext() : rcContext(true) {}
    std::string lastMessage;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override
    {
        if (category != RC_LOG_PROGRESS)
            lastMessage.assign(msg, static_cast<std::size_t>(len));
    }
};

struct RecastFree
{
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

bool Finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Status CheckSetting(std::string_view field, float value, float lowest, bool lowestAllowed)
{
    if (std::isfinite(value) && (value > lowest || (lowestAllowed && value == lowest)))
        return Status::Success();
    return Status::Failure(fmt::format("NavMeshBuildSettings.{} is {}: it must be {} {}", field, value,
                                       lowestAllowed ? "at least" : "above", lowest));
}

Status ValidateSettings(const NavMeshBuildSettings& s)
{
    const struct
    {
        std::string_view field;
        float value;
        bool zeroAllowed;
    } positive[] = {
        {"cellSize", s.cellSize, false},          {"cellHeight", s.cellHeight, false},
        {"agentHeight", s.agentHeight, false},    {"agentRadius", s.agentRadius, true},
        {"agentMaxClimb", s.agentMaxClimb, true}, {"agentMaxSlope", s.agentMaxSlope, true},
    };
    for (const auto& setting : positive)
        if (Status checked = CheckSetting(setting.field, setting.value, 0.0f, setting.zeroAllowed); !checked)
            return checked;
    if (s.agentMaxSlope >= 90.0f)
        return Status::Failure(fmt::format(
            "NavMeshBuildSettings.agentMaxSlope is {}: it must be below 90 degrees", s.agentMaxSlope));
    // Recast needs an agent at least three cells tall to tell floors from ceilings.
    if (std::ceil(s.agentHeight / s.cellHeight) < 3.0f)
        return Status::Failure(
            fmt::format("NavMeshBuildSettings.agentHeight is {}: it must be at least three times "
                        "cellHeight ({}); lower cellHeight",
                        s.agentHeight, s.cellHeight));
    if (std::ceil(s.agentRadius / s.cellSize) >= 255.0f)
        return Status::Failure(
            fmt::format("NavMeshBuildSettings.agentRadius is {}: it must be under 255 times cellSize ({}); "
                        "raise cellSize",
                        s.agentRadius, s.cellSize));
    return Status::Success();
}

Status ValidateGeometry(const NavMeshGeometry& g)
{
    if (g.indices.empty())
        return Status::Failure("NavMeshGeometry has no triangles: add walkable surfaces before baking");
    if (g.indices.size() % 3 != 0)
        return Status::Failure(fmt::format(
            "NavMeshGeometry.indices has {} entries: it must hold three per triangle", g.indices.size()));
    for (std::size_t i = 0; i < g.indices.size(); ++i)
        if (g.indices[i] < 0 || static_cast<std::size_t>(g.indices[i]) >= g.vertices.size())
            return Status::Failure(fmt::format("NavMeshGeometry.indices[{}] is {}: there are {} vertices", i,
                                               g.indices[i], g.vertices.size()));
    for (std::size_t i = 0; i < g.vertices.size(); ++i)
        if (!Finite(g.vertices[i]))
            return Status::Failure(
                fmt::format("NavMeshGeometry.vertices[{}] is ({}, {}, {}): coordinates must be finite", i,
                            g.vertices[i].x, g.vertices[i].y, g.vertices[i].z));
    return Status::Success();
}

std::string NothingWalkable(const NavMeshBuildSettings& s)
{
    return fmt::format("nothing walkable: no surface is flat enough (agentMaxSlope {}), wide enough "
                       "(agentRadius {}) and free enough overhead (agentHeight {})",
                       s.agentMaxSlope, s.agentRadius, s.agentHeight);
}

std::string StepFailed(std::string_view step, const BakeContext& ctx)
{
    return fmt::format("navigation bake failed while {}: {}", step,
                       ctx.lastMessage.empty() ? "no reason given" : ctx.lastMessage);
}
} // namespace

struct NavMeshData::Later
{
    NavMeshGeometry geometry;
    NavMeshBuildSettings settings;
};

NavMeshData::NavMeshData() : m_Impl(std::make_unique<Impl>()) {}
NavMeshData::~NavMeshData() = default;

std::shared_ptr<NavMeshData> NavMeshData::BuildOnFirstUse(NavMeshGeometry geometry,
                                                          NavMeshBuildSettings settings)
{
    std::shared_ptr<NavMeshData> data(new NavMeshData());
    data->m_Later = std::make_unique<Later>(Later{std::move(geometry), settings});
    return data;
}

Status NavMeshData::Bake() const
{
    if (m_Later)
    {
        const std::unique_ptr<Later> later = std::move(m_Later);
        Result<std::shared_ptr<NavMeshData>> baked = Build(later->geometry, later->settings);
        if (baked)
            m_Impl = std::move(baked.Value()->m_Impl);
        else
            m_BakeError = baked.Error();
    }
    return m_BakeError.empty() ? Status::Success() : Status::Failure(m_BakeError);
}

const NavMeshData::Impl& NavMeshData::GetImpl() const
{
    if (m_Later)
        (void)Bake(); // a failed bake leaves the data empty; installing it reports why
    return *m_Impl;
}

int NavMeshData::PolygonCount() const
{
    return GetImpl().polygonCount;
}
glm::vec3 NavMeshData::BoundsMin() const
{
    return GetImpl().boundsMin;
}
glm::vec3 NavMeshData::BoundsMax() const
{
    return GetImpl().boundsMax;
}

Result<std::shared_ptr<NavMeshData>> NavMeshData::Build(const NavMeshGeometry& geometry,
                                                        const NavMeshBuildSettings& settings)
{
    using Built = Result<std::shared_ptr<NavMeshData>>;
    if (Status valid = ValidateSettings(settings); !valid)
        return valid.As<std::shared_ptr<NavMeshData>>();
    if (Status valid = ValidateGeometry(geometry); !valid)
        return valid.As<std::shared_ptr<NavMeshData>>();

    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));

    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    const float* verts = &geometry.vertices[0].x;
    const int* tris = geometry.indices.data();

    float bmin[3], bmax[3];
    rcCalcBounds(verts, vertexCount, bmin, bmax);
    bmax[1] += settings.agentHeight; // room above the highest floor
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    if (width < 1 || height < 1)
        return Built::Failure(NothingWalkable(settings) + "; the geometry has no area seen from above");
    if (width > MAX_CELLS_PER_SIDE || height > MAX_CELLS_PER_SIDE)
        return Built::Failure(
            fmt::format("the geometry spans {} x {} cells of NavMeshBuildSettings.cellSize {}: at most {} "
                        "per side; raise cellSize",
                        width, height, cs, MAX_CELLS_PER_SIDE));
    if ((bmax[1] - bmin[1]) / ch > static_cast<float>(RC_SPAN_MAX_HEIGHT))
        return Built::Failure(
            fmt::format("the geometry is {} high, over {} cells of NavMeshBuildSettings.cellHeight {}; "
                        "raise cellHeight",
                        bmax[1] - bmin[1], RC_SPAN_MAX_HEIGHT, ch));

    BakeContext ctx;
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, std::max(settings.agentMaxSlope, MIN_SLOPE_DEGREES), verts, vertexCount,
                            tris, triangleCount, areas.data());

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, cs, ch))
        return Built::Failure(StepFailed("creating the heightfield", ctx));
    if (!rcRasterizeTriangles(&ctx, verts, vertexCount, tris, areas.data(), triangleCount, *solid,
                              walkableClimb))
        return Built::Failure(StepFailed("rasterising the triangles", ctx));
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *compact))
        return Built::Failure(StepFailed("compacting the heightfield", ctx));
    solid.reset();
    // The later steps fail on empty input instead of returning an empty mesh.
    if (compact->spanCount == 0)
        return Built::Failure(NothingWalkable(settings));
    if (walkableRadius > 0 && !rcErodeWalkableArea(&ctx, walkableRadius, *compact))
        return Built::Failure(StepFailed("eroding by the agent radius", ctx));
    if (!rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, MIN_REGION_CELLS, MERGE_REGION_CELLS))
        return Built::Failure(StepFailed("building regions", ctx));

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *compact, MAX_SIMPLIFICATION_ERROR, static_cast<int>(12.0f / cs), *contours))
        return Built::Failure(StepFailed("tracing contours", ctx));
    if (contours->nconts == 0)
        return Built::Failure(NothingWalkable(settings));

    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, MAX_VERTS_PER_POLY, *polys))
        return Built::Failure(StepFailed("building polygons", ctx));
    if (polys->npolys == 0)
        return Built::Failure(NothingWalkable(settings));
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cs * 6.0f, ch, *detail))
        return Built::Failure(StepFailed("building the height detail", ctx));
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    unsigned char* tileData = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData, &tileSize))
        return Built::Failure(
            fmt::format("navigation bake failed while packing {} polygons and {} vertices for Detour; "
                        "raise NavMeshBuildSettings.cellSize",
                        polys->npolys, polys->nverts));

    std::shared_ptr<NavMeshData> data(new NavMeshData());
    Impl& impl = *data->m_Impl;
    impl.tile.assign(tileData, tileData + tileSize);
    dtFree(tileData);
    impl.settings = settings;
    impl.polygonCount = polys->npolys;
    // Polygon corners in world units, as Detour places them (heights up to a cell above the geometry).
    for (int i = 0; i < polys->nverts; ++i)
    {
        const unsigned short* v = &polys->verts[i * 3];
        const glm::vec3 corner(polys->bmin[0] + v[0] * cs, polys->bmin[1] + v[1] * ch,
                               polys->bmin[2] + v[2] * cs);
        impl.boundsMin = i == 0 ? corner : glm::min(impl.boundsMin, corner);
        impl.boundsMax = i == 0 ? corner : glm::max(impl.boundsMax, corner);
    }
    return Built::Success(std::move(data));
}

} // namespace engine
