/*
 * Starts a social SDK from Awake and an analytics SDK from Start, on one object kept across scene
 * loads. Awake first rules out a second instance; the one that stays goes through InitSocialSdk,
 * which either activates the app directly or hands the SDK two static callbacks, one to finish the
 * activation and one to stop and resume time. Start-up and activation calls run inside Guarded, so
 * their exceptions end as warnings.
 */
#include "Modules/SDK-Module/Managers/GameSDKInitialize.h"

#include "engine/analytics/AnalyticsSdk.h"
#include "engine/analytics/SocialSdk.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <exception>
#include <string>

namespace Tarvix::Tech
{
namespace
{
constexpr const char* TAG = "GameSDKInitialize";

void Info(const std::string& message)
{
    engine::Log::Info(TAG, GameSDKInitialize::LOG_PREFIX + message);
}

// Outside SDK calls never interrupt the game: whatever they throw is dropped with a warning.
template <class Call>
void Guarded(const char* what, Call call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        engine::Log::Warning(TAG, std::string(GameSDKInitialize::LOG_PREFIX) + what + " failed: " + e.what());
    }
    catch (...)
    {
        // Reached by thrown values that do not derive from std::exception and so offer no message
        // to log.
        engine::Log::Warning(TAG, std::string(GameSDKInitialize::LOG_PREFIX) + what + " failed");
    }
}
} // namespace

void GameSDKInitialize::Awake()
{
    // Copies already marked are skipped, so one on its way out cannot make another remove itself.
    // If A's search finds B, A marks itself; B's later search then passes over A, and one instance
    // stays rather than none.
    for (GameSDKInitialize* other : GetWorld().FindObjectsOfType<GameSDKInitialize>(true))
        if (other != this && !other->m_IsDuplicate && !other->IsDestroyed())
        {
            m_IsDuplicate = true;
            GetWorld().Destroy(&GetSceneObject());
            return;
        }
    InitSocialSdk();
    GetWorld().DontDestroyOnLoad(&GetSceneObject());
}

void GameSDKInitialize::Start()
{
    // Should Start still run on a copy that Awake rejected, it must not initialise analytics
    // again.
    if (m_IsDuplicate)
        return;
    engine::IAnalyticsSdk* analytics = engine::IAnalyticsSdk::Current();
    if (!analytics)
    {
        engine::Log::Warning(TAG, std::string(LOG_PREFIX) + "no analytics SDK installed; analytics is off");
        return;
    }
    Guarded("analytics start-up", [&] { analytics->Initialize(); });
}

void GameSDKInitialize::InitSocialSdk()
{
    Info("starting the SDKs");
    engine::ISocialSdk* social = engine::ISocialSdk::Current();
    if (!social)
    {
        engine::Log::Warning(TAG, std::string(LOG_PREFIX) + "no social SDK installed; skipping its start-up");
        return;
    }
    Guarded("social SDK start-up",
            [&]
            {
                if (social->IsInitialized())
                {
                    Info("the social SDK is already initialised; activating the app");
                    social->ActivateApp();
                    return;
                }
                Info("initialising the social SDK");
                // Static members need no live component, so the SDK can call them whenever it
                // likes, even after this object is gone.
                social->Init(&GameSDKInitialize::OnSocialSdkInitialized,
                             &GameSDKInitialize::OnGameShownChanged);
            });
}

void GameSDKInitialize::OnSocialSdkInitialized()
{
    // Reads the SDK again: the callback may come after the one that was current at start-up is gone.
    engine::ISocialSdk* social = engine::ISocialSdk::Current();
    // Has its own Guarded because the callback may run after the one around Init has returned. A
    // missing SDK and one that did not initialise end in the same warning.
    Guarded("app activation",
            [&]
            {
                if (social && social->IsInitialized())
                {
                    Info("activating the app");
                    social->ActivateApp();
                }
                else
                    engine::Log::Warning(TAG,
                                         std::string(LOG_PREFIX) + "the social SDK failed to initialise");
            });
}

void GameSDKInitialize::OnGameShownChanged(bool isGameShown)
{
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace Tarvix::Tech
