#pragma once
// A button behaviour that restarts the current scene at once: no loading panel and no
// OnBeforeSwitchScene, so the save store is not committed by it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Button;
}

namespace Tarvix::Tech
{

class OnButtonClickLoadScene : public engine::Component
{
public:
    // Finds the button on its own object and listens to its clicks.
    void Start() override;
    void OnDestroy() override;

    // Loads the active scene again by its build index.
    void OnClick();

private:
    engine::Weak<engine::Button> m_Button;
    int m_ClickToken = 0;
};

} // namespace Tarvix::Tech
