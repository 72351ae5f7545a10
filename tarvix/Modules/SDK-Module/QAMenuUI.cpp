/*
 * Carries out the tester's actions of the developer menu. Most actions look up the manager they
 * need when pressed, say so and stop if it is missing, and otherwise act and report through Say().
 * RefreshLabels() reads the ad and treatment labels from their live sources, so this component
 * keeps only the jump target and the offline flag. Going offline spans time: GoOffline() replaces
 * the reachability answer and BackOnlineAfter() takes the replacement away.
 */
#include "Modules/SDK-Module/QAMenuUI.h"

#include "Modules/SDK-Module/CheatMenuSystem.h"
#include "Modules/SDK-Module/CheatMenuUI.h"
#include "Modules/SDK-Module/Managers/ABTestManager.h"
#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/InterstitialTreatments.h"
#include "Modules/SDK-Module/Managers/NetworkManager.h"
#include "currency/CurrencyManager.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/core/Reachability.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "flow/HCController.h"
#include "flow/ScreenManager.h"

#include <algorithm>

namespace Tarvix::Tech
{
namespace
{
const char* FillLabel(engine::AdFill fill)
{
    switch (fill)
    {
    case engine::AdFill::Fill:
        return "FILL";
    case engine::AdFill::NoFill:
        return "NO FILL";
    case engine::AdFill::Fail:
        return "FAIL";
    }
    return "FILL";
}

// Null both when no network is current and when the current one is of another type; callers treat
// the two alike.
engine::LocalAdNetwork* LocalNetwork()
{
    return dynamic_cast<engine::LocalAdNetwork*>(engine::IAdNetwork::Current());
}
} // namespace

void QAMenuUI::Start()
{
    // The target starts at the level being played, but not below 1. Without a host or controller
    // it stays at 1.
    if (const IGameController* controller =
            TarvixSDK::HasInstance() ? TarvixSDK::Instance()->Controller() : nullptr)
        m_JumpTarget = std::max(1, controller->CurrentLevelNumber());
    RefreshLabels();
}

void QAMenuUI::LateUpdate()
{
    if (const CheatMenuSystem* system = m_MenuSystem.Get(); system && system->IsOpen())
        RefreshLabels();
}

// Does nothing once the menu is gone, so actions and late callbacks can call it without a check of
// their own.
void QAMenuUI::Say(const std::string& message)
{
    if (CheatMenuUI* menu = m_Menu.Get())
        menu->Say(message);
}

void QAMenuUI::RefreshLabels()
{
    if (engine::Text* jump = m_JumpLabel.Get())
        jump->text = "LEVEL " + std::to_string(m_JumpTarget);
    if (engine::Text* ad = m_NextAdLabel.Get())
    {
        const engine::LocalAdNetwork* network = LocalNetwork();
        ad->text = std::string("NEXT AD: ") + (network ? FillLabel(network->NextOutcome()) : "NONE");
    }
    if (engine::Text* treatment = m_TreatmentLabel.Get())
    {
        const ABTestManager* ab = FindHostManager<ABTestManager>();
        treatment->text = "A/B: " + std::string(ab ? ABTestManager::TreatmentName(ab->SomeABTest()) : "?");
    }
}

void QAMenuUI::JumpBy(int levels)
{
    // Held at 1 from below only: from level 3, a step of -10 gives 1.
    m_JumpTarget = std::max(1, m_JumpTarget + levels);
    RefreshLabels();
}

void QAMenuUI::JumpToLevel()
{
    auto* controller =
        TarvixSDK::HasInstance() ? TarvixSDK::Instance()->GetGameController<HCController>() : nullptr;
    engine::Scene* scene = GetWorld().ActiveScene();
    // -1 stands for no active scene. The check below also refuses build index 0, so a jump works
    // only from a scene with index 1 or higher.
    const int index = scene ? GetWorld().BuildIndexOf(scene->Name()) : -1;
    ScreenManager* screens = FindHostManager<ScreenManager>();
    if (!controller || !screens || index < 1)
    {
        Say("No level to jump from here");
        return;
    }
    // Must come before the scene switch, which commits the store. The index is that of the active
    // scene, so the same scene is loaded again with the new level number.
    controller->StoreCurrentLevelNumber(m_JumpTarget);
    Say("Jumping to level " + std::to_string(m_JumpTarget));
    if (CheatMenuSystem* system = m_MenuSystem.Get())
        system->CloseCheatMenu();
    screens->SwitchScene(index); // commits the store before the switch
}

void QAMenuUI::GrantCoins()
{
    CurrencyManager* currency = FindHostManager<CurrencyManager>();
    if (!currency)
    {
        Say("No currency manager to grant coins");
        return;
    }
    // The total in the message is read back after the grant, so it shows what the manager really
    // holds.
    currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, m_CoinGrant);
    Say("Granted " + std::to_string(m_CoinGrant) +
        " coins: " + std::to_string(currency->GetCurrencyCount(Bindings::Currency::Coin)) + " now");
}

void QAMenuUI::CycleNextAdOutcome()
{
    engine::LocalAdNetwork* network = LocalNetwork();
    if (!network)
    {
        Say("No local ad network to script");
        return;
    }
    // Steps Fill, NoFill, Fail and back to Fill, starting from the network's present outcome and
    // not from a remembered one. If the network has moved on by itself, the next press continues
    // from there.
    const engine::AdFill next = network->NextOutcome() == engine::AdFill::Fill     ? engine::AdFill::NoFill
                                : network->NextOutcome() == engine::AdFill::NoFill ? engine::AdFill::Fail
                                                                                   : engine::AdFill::Fill;
    network->ForceNextOutcome(next);
    RefreshLabels();
    Say(std::string("The next ad: ") + FillLabel(next));
}

void QAMenuUI::ShowTestAd()
{
    AdsManager* ads = FindHostManager<AdsManager>();
    if (!ads)
    {
        Say("No ads manager");
        return;
    }
    if (!ads->IsRewardedAdReady("QA_TestAd"))
    {
        Say("No rewarded ad is ready");
        RefreshLabels();
        return;
    }
    // The ad can outlast this component, so the callbacks hold a weak handle instead of this and
    // do nothing once the component is gone.
    engine::Weak<QAMenuUI> self = engine::WeakOf(this);
    auto say = [self](const char* message)
    {
        if (QAMenuUI* menu = self.Get())
        {
            menu->Say(message);
            menu->RefreshLabels();
        }
    };
    // Said before the ad is requested: a callback that runs during the call then writes its
    // message after this one and is not overwritten.
    Say("Showing a rewarded test ad");
    ads->ShowRewardedAdIfAvailable([say] { say("Test ad: reward granted"); },
                                   [say] { say("Test ad: closed"); }, "QA_TestAd");
    RefreshLabels();
}

void QAMenuUI::CycleABTreatment()
{
    ABTestManager* ab = FindHostManager<ABTestManager>();
    if (!ab)
    {
        Say("No A/B test manager");
        return;
    }
    // Wraps after the sixth treatment: (5 + 1) % 6 is 0. The table needs at least six rows in the
    // order of the enum values, because the treatment is taken from the row; rows in another order
    // would make the cycle skip or repeat.
    const int next = (static_cast<int>(ab->SomeABTest()) + 1) % 6;
    const InterstitialTreatment& values = INTERSTITIAL_TREATMENTS[next];
    ab->SetSomeABTest(values.treatment);
    // Passes the new interval and minimum level on at once. Without an ads manager the treatment
    // itself still changes.
    if (AdsManager* ads = FindHostManager<AdsManager>())
        ads->RegisterInterstitialABValue(values.treatment, values.coolDownInterval, values.minLevel);
    RefreshLabels();
    Say("A/B treatment " + std::string(ABTestManager::TreatmentName(values.treatment)) +
        ": an interstitial every " + std::to_string(values.coolDownInterval) + " s from level " +
        std::to_string(values.minLevel));
}

void QAMenuUI::GoOffline()
{
    NetworkManager* network = FindHostManager<NetworkManager>();
    // A second press while offline is refused, since it would start a second routine. With 10 s
    // set, a press at 0 s and another at 6 s would let the first routine end the second stretch
    // after 4 s.
    if (!network || m_Offline)
    {
        Say(m_Offline ? "Already offline" : "No network manager");
        return;
    }
    m_Offline = true;
    // Applies to the whole program, not just this menu, until BackOnlineAfter() clears it.
    engine::Reachability::SetProvider([] { return engine::NetworkReachability::NotReachable; });
    if (CheatMenuSystem* system = m_MenuSystem.Get())
        system->CloseCheatMenu(); // the popup sits under the menu
    network->ShowNoNetworkPopup();
    StartRoutine(BackOnlineAfter(m_OfflineSeconds));
}

engine::Routine QAMenuUI::BackOnlineAfter(float seconds)
{
    // Real time: the popup stops game time, and the menu cannot be held open meanwhile.
    co_await engine::WaitForSecondsRealtime{seconds};
    // The empty provider removes the forced answer. The flag is cleared with it, so GoOffline()
    // can be used again.
    engine::Reachability::SetProvider({});
    m_Offline = false;
    Say("Back online");
}

} // namespace Tarvix::Tech
