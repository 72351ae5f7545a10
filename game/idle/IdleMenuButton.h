#pragma once
// The shop floor's way back to the start screen (and its mode strip): the shop never ends on its
// own, so a MENU button in the corner brings the start screen back over it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Button;
class World;
} // namespace engine

namespace game
{

inline constexpr const char* IDLE_MENU_BUTTON = "IdleMenu";

class IdleMenuButton : public engine::Component
{
public:
    void OnEnable() override;
    void OnDisable() override;
    // The button shows only over the shop itself: on the start screen it would cover the mode strip.
    void Update() override;

    engine::Weak<engine::Button> m_Button;

private:
    int m_Token = 0;
};

void BuildIdleMenuButton(engine::World& world);

} // namespace game
