#pragma once
// The shipped shop catalogue (game/assets/shop/Inventory.json) and the hero wearing its item.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace Tarvix::Tech
{
struct Inventory;
class InventoryController;
} // namespace Tarvix::Tech

namespace game
{

// A fresh copy of the catalogue, or nullptr when it has a problem (each one logged, the same words
// `tarvix validate` prints): the shop and the hero's looks are then left out.
std::shared_ptr<Tarvix::Tech::Inventory> LoadShippedInventory();

// In the gameplay scene: puts the equipped item on the hero when the scene starts.
class HeroLook : public engine::Component
{
public:
    engine::Weak<Tarvix::Tech::InventoryController> m_Inventory;
    engine::Weak<engine::SceneObject> m_Hero;

    void Start() override;
};

} // namespace game
