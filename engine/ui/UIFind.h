#pragma once
// Lookups for bots and end-to-end tests that press the real buttons with scripted fingers.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Button;
class Component;
class SceneObject;
class Text;
class World;

// The active, enabled button whose object is named `name` or whose label (the first active Text
// on its object or below it) reads `name`; the topmost one when several match. nullptr: none.
Button* FindButton(const World& world, const std::string& name);
// The screen point at the centre of any UI component's element: where a finger taps it.
glm::vec2 ScreenCenter(const Component& component);
// FindButton, then its centre; nothing when no such button is shown.
std::optional<glm::vec2> FindButtonCenter(const World& world, const std::string& name);

// The buttons shown at one moment, from one walk of the UI, for code that looks for several names
// in a row (a bot's turn): each FindButton walks the whole UI again. Use it at once; a frame can
// destroy what it holds.
class ShownButtons
{
public:
    explicit ShownButtons(const World& world);
    // What FindButton would answer when the snapshot was taken.
    Button* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::optional<glm::vec2> Center(std::string_view name) const;

private:
    struct Shown
    {
        Button* button;
        const SceneObject* object;
        const Text* label; // nullptr: none, or not active and enabled
    };
    std::vector<Shown> m_Shown; // in draw order: later is on top
};

} // namespace engine
