/*
 * Turns a world's JSON file into an IdleWorldAsset or into a text of reading errors. LoadIdleWorld
 * walks the fields with one reader, and the Read helpers each handle one shape of entry and write
 * straight into the world being filled. Errors are gathered in a shared list instead of stopping
 * the read, so one load can report several, and a non-empty list discards the half-filled world.
 * The kind table serves both directions, from a file's word to the enum and back.
 */
#include "game/idle/IdleWorldAsset.h"

#include "engine/core/DataAsset.h"

#include <map>

namespace game
{
namespace
{
const std::map<std::string, IdleZoneKind>& KindsByName()
{
    static const std::map<std::string, IdleZoneKind> kinds = {{"shelf", IdleZoneKind::Shelf},
                                                              {"supply", IdleZoneKind::Supply},
                                                              {"bag", IdleZoneKind::Bag},
                                                              {"sign", IdleZoneKind::Sign}};
    return kinds;
}

// A field holding [x, y, z] (or [x, z] for a floor point of two numbers).
bool ReadNumbers(engine::AssetReader& reader, std::string_view name, float* out, std::size_t count)
{
    // Values are gathered before out is touched, so a wrong count leaves the caller's default in
    // place. For a point, [1, 2] gives "expected 3 numbers, got 2".
    std::vector<float> values;
    if (!reader.Array(name,
                      [&](engine::AssetReader& element)
                      {
                          float v = 0.0f;
                          element.Value(v);
                          // Pushed whatever Value makes of the element, so the count compared
                          // below is the array's length.
                          values.push_back(v);
                      }))
        return false;
    if (values.size() != count)
    {
        reader.FieldError(name, "expected " + std::to_string(count) + " numbers, got " +
                                    std::to_string(values.size()));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = values[i];
    return true;
}

bool ReadPoint(engine::AssetReader& reader, std::string_view name, glm::vec3& out)
{
    // Passes x as the start of three floats in a row, relying on glm::vec3 keeping x, y and z next
    // to each other.
    return ReadNumbers(reader, name, &out.x, 3);
}

// A list of points, each an object {"at": [x, y, z]}.
void ReadPointList(engine::AssetReader& reader, std::string_view name, std::vector<glm::vec3>& out)
{
    reader.Array(name,
                 [&](engine::AssetReader& element)
                 {
                     glm::vec3 p(0.0f);
                     ReadPoint(element, "at", p);
                     element.RejectUnknownFields();
                     // A point with the wrong count of numbers still joins the list as the origin,
                     // but its error fails the load, so no caller receives it.
                     out.push_back(p);
                 });
}

void ReadZone(engine::AssetReader& entry, IdleWorldAsset& world)
{
    // The entry is added first and filled in place, so this reference must not be used after the
    // next emplace_back on zones. An unknown kind leaves the default Shelf, but its error fails
    // the whole load.
    IdleZoneEntry& zone = world.zones.emplace_back();
    entry.Required("id", zone.id);
    std::string kind;
    if (entry.Required("kind", kind))
    {
        auto found = KindsByName().find(kind);
        if (found == KindsByName().end())
            entry.FieldError("kind", "unknown kind \"" + kind + "\" (shelf, supply, bag, sign)");
        else
            zone.kind = found->second;
    }
    entry.Required("label", zone.label);
    ReadPoint(entry, "position", zone.position);
    entry.Optional("yaw", zone.yawDegrees);
    entry.Required("price", zone.price);
    entry.Optional("defaultState", zone.defaultState);
    entry.RejectUnknownFields();
}

void ReadRule(engine::AssetReader& entry, IdleWorldAsset& world)
{
    IdleChainRule& rule = world.rules.emplace_back();
    entry.Required("source", rule.source);
    entry.Array("destinations",
                [&](engine::AssetReader& element)
                {
                    std::string id;
                    element.Value(id);
                    rule.destinations.push_back(id);
                });
    entry.RejectUnknownFields();
}
} // namespace

const char* NameOf(IdleZoneKind kind)
{
    // Bound by reference so that c_str() points into the static table and stays valid after the
    // return; a copied name would be gone by then. A kind absent from the table gives "?".
    for (const auto& [name, value] : KindsByName())
        if (value == kind)
            return name.c_str();
    return "?";
}

std::optional<IdleZoneKind> ZoneKindNamed(const std::string& name)
{
    const auto found = KindsByName().find(name);
    if (found == KindsByName().end())
        return std::nullopt;
    return found->second;
}

std::filesystem::path IdleWorldPath(const std::filesystem::path& assetDir, int worldNumber)
{
    return assetDir / "idle" / ("World" + std::to_string(worldNumber) + ".json");
}

engine::Result<IdleWorldAsset> LoadIdleWorld(const std::filesystem::path& path)
{
    std::vector<std::string> errors;
    const engine::AssetFile file = engine::LoadAssetFile(path);
    engine::AssetReader root(file, errors);
    IdleWorldAsset world;
    world.file = file.name;
    if (file.Ok())
    {
        root.Object("floor",
                    [&](engine::AssetReader& floor)
                    {
                        // The two numbers are x and z, so floorMin.y and floorMax.y hold z, not a
                        // height.
                        ReadNumbers(floor, "min", &world.floorMin.x, 2);
                        ReadNumbers(floor, "max", &world.floorMax.x, 2);
                        floor.RejectUnknownFields();
                    });
        ReadPoint(root, "playerStart", world.playerStart);
        ReadPoint(root, "supply", world.supply);
        ReadPointList(root, "shelves", world.shelves);
        ReadPoint(root, "till", world.till);
        ReadPointList(root, "customerSpawns", world.customerSpawns);
        ReadPointList(root, "customerExits", world.customerExits);
        root.Optional("customerCap", world.customerCap);
        root.Optional("signCustomers", world.signCustomers);
        root.Optional("billValue", world.billValue);
        root.Optional("itemsPerCustomer", world.itemsPerCustomer);
        root.Optional("stackSize", world.stackSize);
        root.Optional("bagStackSize", world.bagStackSize);
        root.Optional("cameraDistance", world.cameraDistance);
        root.Optional("map", world.map);
        // A tiled world's zones are its map's zone items: it may sell none of its own.
        const auto readZone = [&](engine::AssetReader& entry) { ReadZone(entry, world); };
        // Map must have been read by now, since an empty one makes the zones list required.
        if (world.map.empty())
            root.Array("zones", readZone);
        else
            root.OptionalArray("zones", readZone);
        root.OptionalArray("rules", [&](engine::AssetReader& entry) { ReadRule(entry, world); });
        root.RejectUnknownFields();
    }
    if (!errors.empty())
    {
        std::string text;
        for (const std::string& e : errors)
            text += (text.empty() ? "" : "\n") + e;
        return engine::Result<IdleWorldAsset>::Failure(text);
    }
    return engine::Result<IdleWorldAsset>::Success(std::move(world));
}

} // namespace game
