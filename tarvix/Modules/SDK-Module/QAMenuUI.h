#pragma once
// The tester's half of the developer menu: jump to a level, grant coins, force the next ad's
// outcome on the local ad network, switch the A/B treatment, and go offline for a while (the
// no-network popup comes up, and closes by itself when the connection is back). Every action
// writes what it did to the menu's message line.
#include "engine/ads/AdFill.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine
{
class Text;
}

namespace Tarvix::Tech
{

class CheatMenuSystem;
class CheatMenuUI;

class QAMenuUI : public engine::Component
{
public:
    // Editor-set.
    engine::Weak<CheatMenuUI> m_Menu;
    engine::Weak<CheatMenuSystem> m_MenuSystem;
    engine::Weak<engine::Text> m_JumpLabel;
    engine::Weak<engine::Text> m_NextAdLabel;
    engine::Weak<engine::Text> m_TreatmentLabel;
    int m_CoinGrant = 1000;
    float m_OfflineSeconds = 10.0f; // real time

    void Start() override;
    // While the menu is open its labels follow what they show (the ad network moves on by itself).
    void LateUpdate() override;

    void JumpBy(int levels);
    // Stores the chosen level number and reloads the gameplay scene.
    void JumpToLevel();
    void GrantCoins();
    void CycleNextAdOutcome();
    void ShowTestAd();
    void CycleABTreatment();
    void GoOffline();

    int JumpTarget() const { return m_JumpTarget; }
    bool IsOffline() const { return m_Offline; }

private:
    void Say(const std::string& message);
    void RefreshLabels();
    engine::Routine BackOnlineAfter(float seconds);

    int m_JumpTarget = 1;
    bool m_Offline = false;
};

} // namespace Tarvix::Tech
