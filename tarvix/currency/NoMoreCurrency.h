#pragma once
// "Not enough coins": the text fades in while it floats up m_Rise units over 1 s, fades out, and
// the message hides itself. Each showing starts from where the text stood when it was shown.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine
{
class Text;
}

namespace Tarvix::Tech
{

class NoMoreCurrency : public engine::Component
{
public:
    void OnEnable() override;
    // Shows the message, replaying it from the start if it is already up.
    void Show();
    void OnDisable() override;

    // Editor-set.
    engine::Weak<engine::Text> m_Text;
    float m_Rise = 5.0f; // world units (a UI text's units are pixels, y down)

private:
    float m_InitialYPos = 0.0f;
    engine::Sequence m_Sequence;
};

} // namespace Tarvix::Tech
