#pragma once
// What a bot sees of the shop floor, read from the open scene: where the player stands and what it
// carries, the coins, the fittings, and the zones for sale with their prices left.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

class IdleShop;

struct ZoneOnSale
{
    std::string id;
    glm::vec3 position{0.0f};
    int remaining = 0;
};

class IdleShopView
{
public:
    explicit IdleShopView(engine::World& world) : m_World(world) {}

    bool Ready() const; // the world is built and the player is there
    glm::vec3 PlayerPosition() const;
    int Carried() const;
    int CarryLimit() const;
    int Coins() const;
    int ZonesUnlocked() const;
    int ZonesTotal() const;
    std::vector<ZoneOnSale> ZonesOnSale() const;
    // Where the player stands to use each fitting.
    std::vector<glm::vec3> SupplySpots() const;
    std::vector<glm::vec3> ShelfSpots() const;
    std::optional<glm::vec3> TillSpot() const;
    IdleShop* Shop() const;
    engine::World& World() const { return m_World; }
    // What the shop has done so far: goods put on shelves, customers who paid, bills picked up.
    int ItemsStocked() const;
    int CustomersServed() const;
    int BillsCollected() const;
    // Upgrade levels bought, over every line.
    int UpgradesBought() const;

private:
    engine::SceneObject* Player() const;
    engine::World& m_World;
};

} // namespace game
