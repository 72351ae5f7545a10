#pragma once
// A price board's figure on the screen, held over the board's place in the world: each late step
// it moves its UI element (a child of a full-screen canvas, anchored top-left) to where the main
// camera sees the board, grows and shrinks with the board, and shows only while the board is shown
// and in front of the camera.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine
{
class Camera;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech
{

class ZoneBoardLabel : public engine::Component
{
public:
    void Start() override;
    void LateUpdate() override;

    // ---- Set by the scene builder ----
    engine::Weak<engine::SceneObject> m_Board; // the ZoneUnlockUI's object
    engine::Weak<engine::SceneObject> m_Label; // the text shown (a child of this object)
    engine::Weak<engine::Camera> m_Camera;     // the main camera when empty
    glm::vec3 m_WorldOffset{0.0f, 0.0f, 0.0f}; // from the board to the point the label covers

private:
    void Show(bool shown);

    glm::vec3 m_BoardScale{1.0f}; // the board's own scale, which the label's 1 stands for
};

} // namespace Tarvix::Tech
