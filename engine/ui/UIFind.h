#pragma once
// Lookups for bots and end-to-end tests that press the real buttons with scripted fingers.
#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine
{

class Button;
class Component;
class World;

// The active, enabled button whose object is named `name` or whose label (the first active Text
// on its object or below it) reads `name`; the topmost one when several match. nullptr: none.
Button* FindButton(const World& world, const std::string& name);
// The screen point at the centre of any UI component's element: where a finger taps it.
glm::vec2 ScreenCenter(const Component& component);
// FindButton, then its centre; nothing when no such button is shown.
std::optional<glm::vec2> FindButtonCenter(const World& world, const std::string& name);

} // namespace engine
