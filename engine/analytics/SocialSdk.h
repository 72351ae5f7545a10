#pragma once
// The social-network SDK as the game sees it: start-up, app activation and app events.
// Callbacks arrive on the main thread. Implementations never throw into the game.
#include "engine/analytics/EventValue.h"

#include <functional>
#include <optional>
#include <string>

namespace engine
{

using SocialInitialized = std::function<void()>;
// `isGameShown` is false while the SDK covers the game (the game should stop its time then).
using SocialVisibilityChanged = std::function<void(bool isGameShown)>;

class ISocialSdk
{
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onInitialized` runs once start-up has ended, successfully or not: ask IsInitialized() in it.
    virtual void Init(SocialInitialized onInitialized, SocialVisibilityChanged onVisibilityChanged) = 0;
    // Records an app launch.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const EventParameters& parameters) = 0;

    // The process-wide instance, or nullptr when none is installed (calls are then skipped).
    static ISocialSdk* Current();
    static void SetCurrent(ISocialSdk* sdk); // not owned
};

} // namespace engine
