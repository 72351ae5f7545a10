/*
 * Checks geometry and settings, sizes the voxel grid and hands both to BakeTile, either at once
 * through Build or on first use. BuildOnFirstUse parks the input in m_Later; Bake takes it out,
 * runs Build on it and keeps either the resulting Impl or the error text. PolygonCount and the
 * bounds go through GetImpl, which triggers that bake when it is still due. The members involved
 * are mutable because this happens inside const methods. A null m_Later means that no bake is
 * outstanding.
 */
#include "engine/nav/NavMeshData.h"

#include "engine/nav/NavMeshBake.h"
#include "engine/nav/NavMeshDataImpl.h"

#include <Recast.h>
#include <fmt/format.h>

#include <cmath>
#include <string_view>

namespace engine
{
namespace
{
// Larger grids cost hundreds of megabytes in the heightfield; levels here are far smaller.
constexpr int MAX_CELLS_PER_SIDE = 2048;

bool Finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// `lowestAllowed` decides whether the limit itself passes: an agentRadius of 0 is accepted, a
// cellSize of 0 is refused as not "above 0". NaN and infinity fail the finite test.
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
    // Stops at the first bad setting. These checks run before the ratio tests below, which divide
    // by cellHeight and cellSize and rely on both being above zero.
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
    // Once this loop passes with at least one index, there is also at least one vertex, which
    // Build and BakeTile rely on when they read the first one.
    for (std::size_t i = 0; i < g.indices.size(); ++i)
        if (g.indices[i] < 0 || static_cast<std::size_t>(g.indices[i]) >= g.vertices.size())
            return Status::Failure(fmt::format("NavMeshGeometry.indices[{}] is {}: there are {} vertices", i,
                                               g.indices[i], g.vertices.size()));
    // Vertices that no triangle uses are checked as well, because the grid's bounds are taken over
    // all of them.
    for (std::size_t i = 0; i < g.vertices.size(); ++i)
        if (!Finite(g.vertices[i]))
            return Status::Failure(
                fmt::format("NavMeshGeometry.vertices[{}] is ({}, {}, {}): coordinates must be finite", i,
                            g.vertices[i].x, g.vertices[i].y, g.vertices[i].z));
    return Status::Success();
}

} // namespace

// The input of a postponed bake, owned here so the caller's geometry need not outlive the call.
struct NavMeshData::Later
{
    NavMeshGeometry geometry;
    NavMeshBuildSettings settings;
};

// m_Impl is never null, even before a bake, so GetImpl can dereference it without a check.
NavMeshData::NavMeshData() : m_Impl(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr members needs the full definitions of Impl and
// Later.
NavMeshData::~NavMeshData() = default;

std::shared_ptr<NavMeshData> NavMeshData::BuildOnFirstUse(NavMeshGeometry geometry,
                                                          NavMeshBuildSettings settings)
{
    // The constructor is private, so make_shared cannot reach it. The input is not validated here;
    // CheckInput does that without baking.
    std::shared_ptr<NavMeshData> data(new NavMeshData());
    data->m_Later = std::make_unique<Later>(Later{std::move(geometry), settings});
    return data;
}

// Runs the postponed bake at most once. Later calls find m_Later empty and return the stored
// outcome, so a failure is reported again without repeating the work.
Status NavMeshData::Bake() const
{
    if (m_Later)
    {
        // Taking ownership empties m_Later before the bake starts, and the geometry is freed when
        // this block ends.
        const std::unique_ptr<Later> later = std::move(m_Later);
        Result<std::shared_ptr<NavMeshData>> baked = Build(later->geometry, later->settings);
        // Build returns a separate object; only its Impl is taken over, and the rest of it is
        // dropped.
        if (baked)
            m_Impl = std::move(baked.Value()->m_Impl);
        else
            m_BakeError = baked.Error();
    }
    return m_BakeError.empty() ? Status::Success() : Status::Failure(m_BakeError);
}

Status NavMeshData::CheckInput() const
{
    // With nothing postponed, the answer is the outcome of the bake that already ran.
    if (!m_Later)
        return m_BakeError.empty() ? Status::Success() : Status::Failure(m_BakeError);
    if (Status valid = ValidateSettings(m_Later->settings); !valid)
        return valid;
    return ValidateGeometry(m_Later->geometry);
}

// The reference stays valid as long as this object does: m_Impl is replaced only while a bake is
// outstanding, and that is settled before returning.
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

    // The grid: the geometry's bounds with room above the highest floor, in whole cells.
    detail::BakeGrid grid;
    // Starting from a real vertex keeps the origin out of the bounds unless the geometry reaches
    // it.
    grid.min = grid.max = geometry.vertices.front();
    for (const glm::vec3& v : geometry.vertices)
    {
        grid.min = glm::min(grid.min, v);
        grid.max = glm::max(grid.max, v);
    }
    // This headroom also counts toward the height limit checked below.
    grid.max.y += settings.agentHeight;
    const float cs = settings.cellSize;
    // Rounds to the nearest whole cell: 10 units at a cellSize of 0.3 is 33.3 and gives 33, while
    // 0.1 units is 0.33 and gives 0, which is refused below.
    grid.width = static_cast<int>((grid.max.x - grid.min.x) / cs + 0.5f);
    grid.height = static_cast<int>((grid.max.z - grid.min.z) / cs + 0.5f);
    // Geometry made only of an upright wall along an axis ends here, since one of its horizontal
    // extents is zero.
    if (grid.width < 1 || grid.height < 1)
        return Built::Failure(detail::NothingWalkable(settings) +
                              "; the geometry has no area seen from above");
    if (grid.width > MAX_CELLS_PER_SIDE || grid.height > MAX_CELLS_PER_SIDE)
        return Built::Failure(
            fmt::format("the geometry spans {} x {} cells of NavMeshBuildSettings.cellSize {}: at most {} "
                        "per side; raise cellSize",
                        grid.width, grid.height, cs, MAX_CELLS_PER_SIDE));
    const float ch = settings.cellHeight;
    // Recast stores span heights in a limited number of bits, so a taller grid could not be
    // represented.
    if ((grid.max.y - grid.min.y) / ch > static_cast<float>(RC_SPAN_MAX_HEIGHT))
        return Built::Failure(
            fmt::format("the geometry is {} high, over {} cells of NavMeshBuildSettings.cellHeight {}; "
                        "raise cellHeight",
                        grid.max.y - grid.min.y, RC_SPAN_MAX_HEIGHT, ch));

    Result<Impl> baked = detail::BakeTile(geometry, settings, grid);
    if (!baked)
        return baked.As<std::shared_ptr<NavMeshData>>();
    // m_Later stays null in this object, so it counts as baked from the start.
    std::shared_ptr<NavMeshData> data(new NavMeshData());
    *data->m_Impl = std::move(baked).Value();
    return Built::Success(std::move(data));
}

} // namespace engine
