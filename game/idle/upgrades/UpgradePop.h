#pragma once
// A short word over the thing an upgrade changed ("+SPEED" over the player, "FASTER TILL" over the
// till): it rises and fades for a moment. It draws above the upgrade popups, which cover the player
// while they are open.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class SceneObject;
class Text;
class World;
} // namespace engine

namespace game
{

class UpgradePop : public engine::Component
{
public:
    static constexpr float SHOW_SECONDS = 1.4f;
    static constexpr float RISE = 0.8f;         // world units over the whole pop
    static constexpr float OVER_HEAD = 2.4f;    // above the player
    static constexpr float OVER_FITTING = 1.2f; // above a counter

    void Show(const std::string& text, engine::SceneObject& over, float height = OVER_HEAD);
    void Update() override;

    engine::Weak<engine::Text> m_Label;

private:
    float m_Left = 0.0f;
    float m_Height = OVER_HEAD;
};

// The pop's canvas and label, hidden until a purchase.
UpgradePop* BuildUpgradePop(engine::World& world);

} // namespace game
