/*
 * Keeps the two current-SDK pointers in function-local statics reached by reference, so each
 * getter and setter share one slot that is already null before static code elsewhere can use it.
 */
#include "engine/analytics/AnalyticsSdk.h"
#include "engine/analytics/SocialSdk.h"

namespace engine
{

namespace
{
IAnalyticsSdk*& AnalyticsSlot()
{
    static IAnalyticsSdk* current = nullptr;
    return current;
}
ISocialSdk*& SocialSlot()
{
    static ISocialSdk* current = nullptr;
    return current;
}
} // namespace

IAnalyticsSdk* IAnalyticsSdk::Current()
{
    return AnalyticsSlot();
}
void IAnalyticsSdk::SetCurrent(IAnalyticsSdk* sdk)
{
    AnalyticsSlot() = sdk;
}
ISocialSdk* ISocialSdk::Current()
{
    return SocialSlot();
}
void ISocialSdk::SetCurrent(ISocialSdk* sdk)
{
    SocialSlot() = sdk;
}

} // namespace engine
