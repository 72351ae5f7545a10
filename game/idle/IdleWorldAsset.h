#pragma once
// A shop floor as authoring data (game/assets/idle/World<N>.json): the floor and its fixed fittings
// (a supply point, shelves, a till), where customers come in and leave, the zones for sale and the
// chain rules between them. Points are world units on the floor (y is up, 0 is the floor).
// A tiled world names its map (the map maker's level configuration): its tiles are the floor and
// its zone items the zones for sale; "floor" is then the part open from the start, where the fixed
// fittings stand.
#include "engine/core/Result.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game
{

// What a zone adds to the shop once it is bought.
enum class IdleZoneKind
{
    Shelf,  // one more shelf the customers shop from
    Supply, // one more supply point to take goods from
    Bag,    // the player carries more at once
    Sign,   // a sign outside: more customers at a time
};

struct IdleZoneEntry
{
    std::string id;
    IdleZoneKind kind = IdleZoneKind::Shelf;
    std::string label; // the price board's title
    glm::vec3 position{0.0f};
    float yawDegrees = 0.0f;
    int price = 100;
    std::string defaultState = "AVAILABLE_FOR_UNLOCK"; // HIDDEN or AVAILABLE_FOR_UNLOCK or AVAILABLE
};

struct IdleChainRule
{
    std::string source;
    std::vector<std::string> destinations;
};

struct IdleWorldAsset
{
    std::string file;                   // the name messages use
    std::string map;                    // a tiled world's map, relative to the assets folder
    glm::vec2 floorMin{-10.0f, -14.0f}; // x, z
    glm::vec2 floorMax{10.0f, 14.0f};
    glm::vec3 playerStart{0.0f};
    glm::vec3 supply{0.0f};
    std::vector<glm::vec3> shelves;
    glm::vec3 till{0.0f};
    std::vector<glm::vec3> customerSpawns;
    std::vector<glm::vec3> customerExits;
    int customerCap = 3;   // customers in the shop at once, before any sign
    int signCustomers = 2; // more at once for each sign bought
    int billValue = 5;     // coins a bill is worth when picked up
    int itemsPerCustomer = 1;
    int stackSize = 4;           // what the player carries at first
    int bagStackSize = 8;        // with the bag bought
    float cameraDistance = 1.0f; // how far out the camera follows the player (1: the usual)
    std::vector<IdleZoneEntry> zones;
    std::vector<IdleChainRule> rules;
};

// Reads the file; fails with every reading error (file, field, value), one per line.
engine::Result<IdleWorldAsset> LoadIdleWorld(const std::filesystem::path& path);

// The shipped world of a number (1-based): game/assets/idle/World<N>.json.
std::filesystem::path IdleWorldPath(const std::filesystem::path& assetDir, int worldNumber);

const char* NameOf(IdleZoneKind kind);
// The kind of a name ("shelf", "supply", "bag", "sign"), or none.
std::optional<IdleZoneKind> ZoneKindNamed(const std::string& name);

} // namespace game
