#pragma once
// The success screen's NEXT LEVEL: from the ads manager's minimum level on, the paced interstitial
// may show first (at most one a minute; none when no ad fills); the next level loads when it
// closes or fails, or at once when none may show.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Button;
}

namespace game
{

class InterstitialOnNext : public engine::Component
{
public:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClick();

private:
    void LoadNext();

    engine::Weak<engine::Button> m_Button;
    int m_ClickToken = 0;
    bool m_Waiting = false; // an ad is showing: further presses wait for it
};

} // namespace game
