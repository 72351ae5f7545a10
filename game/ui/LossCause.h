#pragma once
// The fail screen's one line on what ended the level ("Shot by a gunner", "Fell off"), read from
// the gameplay scene's character (or the drawing mode's ball) each time the screen shows; blank when it
// recorded nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Text;
}

namespace game
{

class LossCause : public engine::Component
{
public:
    void OnEnable() override;

    engine::Weak<engine::Text> m_Text;
};

} // namespace game
