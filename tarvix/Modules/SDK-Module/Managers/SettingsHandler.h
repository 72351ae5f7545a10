#pragma once
// The settings panel opener. The panel's direct children are its content: hidden when it is
// created, shown and hidden by OnClick (the settings button). While the panel is open, a finger
// that goes down outside every UI element (a tap on the game world) closes it; a finger on the UI
// (one of the panel's buttons, the settings button itself) leaves it to that element.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine
{
class SceneObject;
struct Finger;
} // namespace engine

namespace Tarvix::Tech
{

class SettingsHandler : public engine::Component
{
public:
    bool isSettingsOpen = false;
    std::vector<engine::Weak<engine::SceneObject>> childList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClick();

private:
    void OnFingerDown(const engine::Finger& finger);
    void SetChildrenActive(bool active);

    int m_FingerDownToken = 0;
};

} // namespace Tarvix::Tech
