/*
 * Sends each action to the TarvixSDK host if there is one, otherwise to the caller's component.
 * The choice is made again in each call, so Cancel relies on the host being present or absent just
 * as it was when After gave out the handle.
 */
#include "slash/SlashDelay.h"

#include "Modules/SDK-Module/Helper.h"
#include "Modules/SDK-Module/TarvixSDK.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Tarvix::Tech::SlashDelay
{
namespace
{
// The flag is static, so the warning appears once per run, however many actions fall back.
void WarnNoHost()
{
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    engine::Log::Warning("Slash", "no TarvixSDK host: delayed actions run on their character instead");
}
} // namespace

engine::RoutineHandle After(engine::Component& fallbackOwner, float seconds, std::function<void()> action)
{
    if (TarvixSDK::HasInstance())
        return Helper::ExecuteAfter(seconds, std::move(action));
    WarnNoHost();
    return fallbackOwner.StartRoutine(Helper::AfterSeconds(seconds, std::move(action)));
}

void NextFrame(engine::Component& fallbackOwner, std::function<void()> action)
{
    if (TarvixSDK::HasInstance())
    {
        Helper::ExecuteNextFrame(std::move(action));
        return;
    }
    WarnNoHost();
    fallbackOwner.StartRoutine(Helper::AfterOneFrame(std::move(action)));
}

void Cancel(engine::Component& fallbackOwner, engine::RoutineHandle handle)
{
    // An empty handle means nothing is pending and is ignored.
    if (!handle)
        return;
    if (TarvixSDK::HasInstance())
        Helper::CancelRoutine(handle);
    else
        fallbackOwner.StopRoutine(handle);
}

} // namespace Tarvix::Tech::SlashDelay
