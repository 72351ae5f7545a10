#pragma once
// The pieces the shop floor's upgrade popups are built from, so the tabbed popup and the one-list
// popups look alike: placement from the parent's corner, the item's back, the icon, and the frame
// (canvas, panel, title and X).
#include "game/ui/UIBuilder.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class Button;
class Image;
class SceneObject;
class World;
} // namespace engine

namespace game::UpgradePopupParts
{

inline constexpr glm::vec4 ITEM_BACK{0.18f, 0.21f, 0.32f, 1.0f};

// A rectangle from the parent's top-left corner.
ui::Placement At(float x, float y, float w, float h);
// How many children `parent` has: where a template puts the next line.
float SiblingCount(engine::SceneObject* parent);
// A coin-coloured square with a label in it, for the upgrade's icon text.
engine::Image* MakeIcon(engine::World& world, engine::SceneObject* parent, const ui::Placement& at,
                        float fontSize);

struct Frame
{
    engine::SceneObject* popup = nullptr; // shown and hidden as a whole
    engine::Button* close = nullptr;
};

struct FrameNames
{
    std::string canvas;
    std::string popup;
    std::string title;
    std::string close;
};

// The popup's panel on a canvas of its own above the joystick's, `height` tall, with its title and
// X; active (its builder hides it once its content is in).
Frame BuildFrame(engine::World& world, const FrameNames& names, const std::string& title, float height);

} // namespace game::UpgradePopupParts
