#pragma once
// The shop's templates in the slash mode. An item's bow template is the blade the hero holds (its
// colour and length); its arrow template is the colour of the dash trail.
#include "shop/InventoryAsset.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine
{
class SceneObject;
}

namespace game
{

inline constexpr const char* SHOP_FOLDER = "shop";
inline constexpr const char* INVENTORY_FILE = "Inventory.json";

struct BladeLook
{
    glm::vec4 color{1.0f};
    float length = 1.2f;
};

std::optional<BladeLook> BladeFor(const std::string& bowTemplate);
std::optional<glm::vec4> TrailFor(const std::string& arrowTemplate);
// Every known template name, for the catalogue's checks.
Tarvix::Tech::InventoryTemplates ShopTemplates();

// Puts an item's blade and trail on the hero (its "Katana" visual and its dash trail).
void DressHero(engine::SceneObject& hero, const Tarvix::Tech::InventoryItem& item);

} // namespace game
