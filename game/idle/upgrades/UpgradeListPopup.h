#pragma once
// The look of the shop floor's one-list upgrade popups (the till's and the door's): a frame with a
// title, X and a column of items, and the UpgradeItemUI template its panel clones for each line.
#include "flow/GameConfig.h"

#include <string>

namespace engine
{
class Button;
class SceneObject;
class World;
} // namespace engine

namespace game
{

struct UpgradeListFrame
{
    engine::SceneObject* popup = nullptr; // shown and hidden as a whole
    engine::SceneObject* items = nullptr; // where the items go
    engine::Button* close = nullptr;
};

// The popup, hidden, on a canvas of its own above the joystick's. `closeName` names its X.
UpgradeListFrame BuildUpgradeListFrame(engine::World& world, const std::string& name,
                                       const std::string& title, const std::string& closeName);
Tarvix::Tech::ObjectTemplate UpgradeListItemTemplate(engine::World& world);

} // namespace game
