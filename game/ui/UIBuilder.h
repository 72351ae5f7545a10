#pragma once
// Small helpers that scene builders use to author UI: canvases, panels, labels and buttons laid
// out in screen pixels (540 x 960, y down).
#include <glm/glm.hpp>

#include <string>

namespace engine
{
class Button;
class Canvas;
class Image;
class SceneObject;
class Text;
class World;
} // namespace engine

namespace game::ui
{

namespace Colors
{
inline constexpr glm::vec4 PANEL{0.10f, 0.12f, 0.20f, 0.92f};
inline constexpr glm::vec4 BUTTON{0.98f, 0.73f, 0.16f, 1.0f};
inline constexpr glm::vec4 BUTTON_TEXT{0.12f, 0.10f, 0.08f, 1.0f};
inline constexpr glm::vec4 TEXT{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 SUCCESS{0.20f, 0.70f, 0.35f, 0.95f};
inline constexpr glm::vec4 FAIL{0.78f, 0.22f, 0.25f, 0.95f};
inline constexpr glm::vec4 COIN{1.0f, 0.84f, 0.20f, 1.0f};
} // namespace Colors

struct Placement
{
    glm::vec2 anchor{0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 pivot{0.5f};
};

// The object carrying the new Canvas.
engine::SceneObject* MakeCanvas(engine::World& world, const std::string& name, int sortOrder,
                                engine::SceneObject* parent = nullptr);
// A full-screen object under `parent` (a screen of the UI manager), optionally with a backdrop.
engine::SceneObject* MakeScreen(engine::World& world, engine::SceneObject* parent, const std::string& name);
engine::Image* MakePanel(engine::World& world, engine::SceneObject* parent, const std::string& name,
                         const Placement& placement, const glm::vec4& color);
engine::Text* MakeLabel(engine::World& world, engine::SceneObject* parent, const std::string& name,
                        const std::string& text, const Placement& placement, float fontSize,
                        const glm::vec4& color = Colors::TEXT);
// A button named `name` with a label reading `label`: bots find it by either.
engine::Button* MakeButton(engine::World& world, engine::SceneObject* parent, const std::string& name,
                           const std::string& label, const Placement& placement,
                           const glm::vec4& color = Colors::BUTTON);

} // namespace game::ui
