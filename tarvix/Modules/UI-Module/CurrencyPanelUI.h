#pragma once
// The coin panel: shows the coin balance in the short money form ("1.5K") and punches its text
// once per change. Changes that arrive during a punch add no second punch.
//
// The punch is created paused when the panel is enabled: a scale punch of half the text's scale,
// 0.15 s, 2 vibrations, endless loops that pause themselves at each loop's end and put the scale
// back. It runs in real time, so the panel reacts while the game is paused.
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace Tarvix::Tech
{

class CurrencyManager;

class CurrencyPanelUI : public engine::Component
{
public:
    static constexpr float PUNCH_DURATION = 0.15f;
    static constexpr float PUNCH_STRENGTH = 0.5f; // of the text's own scale
    static constexpr int PUNCH_VIBRATO = 2;

    void OnEnable() override;
    void OnDisable() override;

    bool IsPunching() const { return m_PunchTween.IsPlaying(); }

    // Editor-set.
    engine::Weak<engine::Image> CurrencyImage; // the coin icon: flying coins head for it
    engine::Weak<engine::Text> CurrencyText;

private:
    void OnCurrencyUpdated(Bindings::Currency currency);
    void WriteText();

    engine::Weak<CurrencyManager> m_CurrencyManager;
    int m_SubscriptionToken = 0;
    engine::Tween m_PunchTween;
    glm::vec3 m_TextScale{1.0f};
};

} // namespace Tarvix::Tech
