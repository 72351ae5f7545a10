/*
 * Decides whether a world can be played: it loads the asset, gets a navigation mesh from the floor
 * or the tiled map, and tests the numbers, positions, zone ids and chain rules.
 * LoadCheckedIdleWorld runs the whole path and returns either the asset with its mesh and map or a
 * text of problems. An asset or map that cannot be read ends the load at once, while the checks
 * run on and collect what they find, so an author sees several problems in one go.
 */
#include "game/idle/IdleWorldCheck.h"

#include "engine/nav/NavMeshData.h"
#include "game/idle/IdleWorldNav.h"

#include <fmt/format.h>

#include <set>

namespace game
{
namespace
{
bool IsDefaultStateName(const std::string& name)
{
    return name == "HIDDEN" || name == "AVAILABLE" || name == "AVAILABLE_FOR_UNLOCK";
}

std::string Point(const glm::vec3& p)
{
    return fmt::format("[{}, {}, {}]", p.x, p.y, p.z);
}

// Collects the problems of one world. It holds references to the world and the mesh handle, so it
// must not outlive the call that made it.
struct Checker
{
    const IdleWorldAsset& world;
    const std::shared_ptr<engine::NavMeshData>& nav;
    std::vector<std::string> problems;

    void Problem(const std::string& field, const std::string& text)
    {
        problems.push_back(fmt::format("{}: field \"{}\": {}", world.file, field, text));
    }

    void OnMesh(const std::string& field, const glm::vec3& p)
    {
        if (!IsOnNavMesh(nav, p, IDLE_MESH_REACH))
            Problem(field, Point(p) + " is outside the navigation mesh");
    }

    void Points(const std::string& field, const std::vector<glm::vec3>& points, bool required)
    {
        if (required && points.empty())
            Problem(field, "empty: at least one point is needed");
        // The index in the message counts from 0, so "shelves[2]" is the third shelf in the file.
        for (std::size_t i = 0; i < points.size(); ++i)
            OnMesh(fmt::format("{}[{}]", field, i), points[i]);
    }

    void Zones(std::set<std::string>& ids)
    {
        if (world.zones.empty() && world.map.empty())
            Problem("zones", "empty: a world sells at least one zone");
        for (std::size_t i = 0; i < world.zones.size(); ++i)
        {
            const IdleZoneEntry& zone = world.zones[i];
            const std::string at = fmt::format("zones[{}]", i);
            // insert().second is false when the id is already in the set, so the later of two
            // equal ids is the one reported. An empty id does not enter the set, so a rule that
            // names "" is reported as well.
            if (zone.id.empty())
                Problem(at + ".id", "\"\": a zone needs an id");
            else if (!ids.insert(zone.id).second)
                Problem(at + ".id", "\"" + zone.id + "\" is used by an earlier zone");
            if (zone.price < 0)
                Problem(at + ".price", fmt::format("{} is below 0", zone.price));
            if (!IsDefaultStateName(zone.defaultState))
                Problem(at + ".defaultState",
                        "\"" + zone.defaultState + "\" is not HIDDEN, AVAILABLE or AVAILABLE_FOR_UNLOCK");
            OnMesh(at + ".position", zone.position);
        }
    }

    // Needs the set that Zones has filled; run before it, each source and destination would be
    // reported as unknown. A rule from "a" to ["a", "b"] reports destinations[0] as chaining to
    // itself and accepts "b" if that is a zone.
    void Rules(const std::set<std::string>& ids)
    {
        for (std::size_t r = 0; r < world.rules.size(); ++r)
        {
            const IdleChainRule& rule = world.rules[r];
            const std::string at = fmt::format("rules[{}]", r);
            if (!ids.count(rule.source))
                Problem(at + ".source", "\"" + rule.source + "\" is not a zone id");
            for (std::size_t d = 0; d < rule.destinations.size(); ++d)
            {
                const std::string& id = rule.destinations[d];
                const std::string field = fmt::format("{}.destinations[{}]", at, d);
                if (!ids.count(id))
                    Problem(field, "\"" + id + "\" is not a zone id");
                else if (id == rule.source)
                    Problem(field, "\"" + id + "\" chains the zone to itself");
            }
        }
    }

    void Numbers()
    {
        // The y of these two-number points is the floor's z. Equal values fail too, since the
        // floor would have no area.
        if (world.floorMax.x <= world.floorMin.x || world.floorMax.y <= world.floorMin.y)
            Problem("floor", "max must lie beyond min on both axes");
        if (world.billValue < 1)
            Problem("billValue", fmt::format("{} is below 1", world.billValue));
        if (world.customerCap < 1)
            Problem("customerCap", fmt::format("{} is below 1", world.customerCap));
        if (world.stackSize < 1)
            Problem("stackSize", fmt::format("{} is below 1", world.stackSize));
        // Equal sizes pass. With a stackSize of 4, a bag size of 3 fails, because buying the bag
        // would shrink what the player carries.
        if (world.bagStackSize < world.stackSize)
            Problem("bagStackSize",
                    fmt::format("{} is below stackSize {}", world.bagStackSize, world.stackSize));
        // Both ends are allowed: 0.5 and 3 pass, 3.1 does not.
        if (world.cameraDistance < 0.5f || world.cameraDistance > 3.0f)
            Problem("cameraDistance", fmt::format("{} is outside 0.5 to 3", world.cameraDistance));
        if (world.itemsPerCustomer < 1)
            Problem("itemsPerCustomer", fmt::format("{} is below 1", world.itemsPerCustomer));
    }
};
} // namespace

std::vector<std::string> CheckIdleWorld(const IdleWorldAsset& world,
                                        const std::shared_ptr<engine::NavMeshData>& nav)
{
    Checker check{world, nav, {}};
    check.Numbers();
    // The bake has to come before the fittings are tested, since those tests ask the mesh. If it
    // fails, one problem for the floor stands in for one per fitting; the zone and rule checks
    // below run either way.
    if (!nav || !nav->Bake())
        check.Problem("floor", "nothing walkable comes out of the floor");
    else
    {
        check.OnMesh("playerStart", world.playerStart);
        check.OnMesh("supply", world.supply);
        check.OnMesh("till", world.till);
        check.Points("shelves", world.shelves, true);
        check.Points("customerSpawns", world.customerSpawns, true);
        check.Points("customerExits", world.customerExits, true);
    }
    std::set<std::string> ids;
    check.Zones(ids);
    check.Rules(ids);
    return check.problems;
}

engine::Result<CheckedIdleWorld> LoadCheckedIdleWorld(const std::filesystem::path& path)
{
    engine::Result<IdleWorldAsset> asset = LoadIdleWorld(path);
    if (!asset)
        return engine::Result<CheckedIdleWorld>::Failure(asset.Error());
    // The asset is moved out of the result here, so the code below reads checked.asset and not
    // asset.
    CheckedIdleWorld checked{std::move(asset.Value()), nullptr, nullptr};
    if (checked.asset.map.empty())
        checked.nav = IdleWorldNavMesh(checked.asset);
    else
    {
        // World<N>.json lies in idle/ under the assets folder the map is named from.
        const std::filesystem::path mapPath = path.parent_path().parent_path() / checked.asset.map;
        engine::Result<Tarvix::Tech::IdleArcade::MapLayout> map =
            Tarvix::Tech::IdleArcade::LoadMapLayout(mapPath);
        if (!map)
            return engine::Result<CheckedIdleWorld>::Failure(checked.asset.file + ": field \"map\": \"" +
                                                             checked.asset.map + "\" cannot be read:\n" +
                                                             map.Error());
        // The layout moves into shared, read-only ownership before the mesh is made from it; map
        // is moved-from after this line.
        checked.map = std::make_shared<const Tarvix::Tech::IdleArcade::MapLayout>(std::move(*map));
        checked.nav = MapStartNavMesh(*checked.map);
    }
    // Both kinds of world go through the same checks. CheckIdleWorld bakes the mesh it is handed,
    // so the one returned in checked.nav has been baked already.
    const std::vector<std::string> problems = CheckIdleWorld(checked.asset, checked.nav);
    if (!problems.empty())
    {
        std::string text;
        for (const std::string& p : problems)
            text += (text.empty() ? "" : "\n") + p;
        return engine::Result<CheckedIdleWorld>::Failure(text);
    }
    return engine::Result<CheckedIdleWorld>::Success(std::move(checked));
}

} // namespace game
