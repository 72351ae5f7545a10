#pragma once
// Keeps a UI element over a point of the world (a price board's count above its pad): each late
// frame its rectangle moves to where the main camera sees the point. Hidden while the point is
// behind the camera.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class SceneObject;
class Text;
} // namespace engine

namespace game
{

class WorldAnchoredUI : public engine::Component
{
public:
    void LateUpdate() override;

    engine::Weak<engine::SceneObject> m_Target; // the world object followed
    glm::vec3 m_Offset{0.0f};                   // above it, in world units
};

// A label over a world point, on a board's own canvas so it shows and hides with the board.
engine::Text* AddAnchoredLabel(engine::SceneObject& canvas, engine::SceneObject& target, const char* name,
                               const std::string& text, float height, float fontSize, const glm::vec4& color);

} // namespace game
