#pragma once
// Routes fingers to UI controls. One per world, installed by the first canvas enabled there; the
// world's InputSystem calls it for every finger event before the finger listeners hear of it (see
// InputSystem.h):
//   down    the topmost raycast target under the finger (canvas order, then hierarchy order)
//           decides: its control, if free, is pressed by this finger;
//   update  the pressed control follows the finger (sliders, joysticks) and knows whether the
//           finger is still over it;
//   up      the pressed control is released, "inside" when the finger is over it again: buttons
//           click, toggles flip, drop-downs open.
// Each event also sets the finger's over-UI flags.
#include "engine/core/Handle.h"
#include "engine/input/FingerRouter.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{

class World;
class UIControl;

class UIEventSystem : public FingerRouter
{
public:
    explicit UIEventSystem(World& world) : m_World(world) {}

    // Creates the world's UI event system unless it exists; idempotent.
    static UIEventSystem& Install(World& world);
    // nullptr before the world has enabled a canvas.
    static UIEventSystem* Find(const World& world);

    bool IsOverUI(glm::vec2 point) const override;
    // The control this finger is pressing, or nullptr.
    UIControl* PressedBy(int fingerIndex) const;

    void FingerDown(Finger& finger) override;
    void FingerUpdate(Finger& finger) override;
    void FingerUp(Finger& finger) override;
    // Highlights the control under the pointer.
    void UpdateHover(glm::vec2 pointer) override;

private:
    struct Press
    {
        int finger;
        Weak<UIControl> control;
    };
    // The pressed control while its press by `finger` still stands; drops a stale record.
    UIControl* LivePress(int finger);
    void ForgetPress(int finger);

    World& m_World;
    std::vector<Press> m_Presses;
    Weak<UIControl> m_Hovered;
};

} // namespace engine
