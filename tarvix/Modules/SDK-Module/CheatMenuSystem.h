#pragma once
// Opens the developer menu: a finger held on an interface element for more than m_HoldTime
// seconds of game time shows m_CheatCanvas (so a pause, time scale 0, holds the count still).
// Lifting any finger restarts the count. A finger that goes down on the game world, or on a
// joystick (steering is held for minutes), never counts.
//
// The control under the holding finger loses its press when the menu opens, so letting go does
// not also click it (a hold on "TAP TO START" opens the menu and does not start the level).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class SceneObject;
struct Finger;
} // namespace engine

namespace Tarvix::Tech
{

class CheatMenuSystem : public engine::Component
{
public:
    // Editor-set.
    engine::Weak<engine::SceneObject> m_CheatCanvas;
    int m_SceneIndex = 2; // not used
    float m_HoldTime = 5.0f;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void CloseCheatMenu();
    bool IsOpen() const;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void ShowCheatMenu();

    bool m_InTouch = false;
    float m_TouchStartTime = 0.0f;
    int m_TouchFinger = -1;
    int m_DownToken = 0;
    int m_UpToken = 0;
};

} // namespace Tarvix::Tech
