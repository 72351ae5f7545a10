#pragma once
// The ad network of the desktop window: no network access, a made-up full-screen ad over the game.
// A filled ad covers the screen on the topmost canvas (fingers reach nothing below it) and counts
// down AD_SECONDS of real time; then its close button appears. A rewarded ad grants its reward only
// when the countdown has run to the end; until then a skip button closes it without one. The banner
// is a strip at the foot of the screen.
//
// Fill, no fill and forced outcomes are those of LocalAdNetwork; in the window it fills by default.
#include "engine/ads/LocalAdNetwork.h"
#include "engine/core/Handle.h"

namespace engine
{
class SceneObject;
}

namespace engine::desktop
{

class PlaceholderAdNetwork : public LocalAdNetwork
{
public:
    static constexpr double AD_SECONDS = 5.0;
    static constexpr int AD_SORT_ORDER = 30000; // above every canvas of the game
    // Object names, for scripts and tests.
    static constexpr const char* AD_OBJECT = "PlaceholderAd";
    static constexpr const char* CLOSE_BUTTON = "AdClose";
    static constexpr const char* SKIP_BUTTON = "AdSkip";

    explicit PlaceholderAdNetwork(World& world, AdFill fill = AdFill::Fill);
    ~PlaceholderAdNetwork() override;

    // Called by the ad's screen.
    void OnCountdownDone();
    void OnClosedByPlayer(bool early);

protected:
    void Present(const Shown& ad) override;
    void OnBannerChanged() override;

private:
    Weak<SceneObject> m_Screen;
    Weak<SceneObject> m_BannerStrip;
};

} // namespace engine::desktop
