#pragma once
// Starts the outside SDKs with the first scene and lives for the whole run: the social-network SDK
// when created (then activates the app), the analytics SDK when it starts. While the social SDK
// covers the game, game time stops (time scale 0) and comes back at 1; the physics step is left alone.
//
// A missing SDK is skipped and a failing one logged; neither ever interrupts the game. A second
// copy (the first scene loaded again) removes itself, so the app is activated once per run.
#include "engine/core/Component.h"

namespace Tarvix::Tech
{

class GameSDKInitialize : public engine::Component
{
public:
    static constexpr const char* LOG_PREFIX = "Tarvix: ";

    void Awake() override;
    void Start() override;

private:
    static void InitSocialSdk();
    static void OnSocialSdkInitialized();
    static void OnGameShownChanged(bool isGameShown);

    bool m_IsDuplicate = false;
};

} // namespace Tarvix::Tech
