#include "Modules/SDK-Module/Managers/TimeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <string>

namespace Tarvix::Tech
{

void TimeManager::Init()
{
    m_TimeConfigToDataDict.clear();
    for (const TimeConfigData& data : m_TimeConfigDatas)
        m_TimeConfigToDataDict[data.TimeConfig] = data;
}

void TimeManager::Start()
{
    ApplyTimeScale(1.0f);
}

void TimeManager::SlowTime(Bindings::TimeConfig timeConfig)
{
    if (const TimeConfigData* data = Find(timeConfig, "SlowTime"))
        ApplyTimeScale(data->SlowMotionTimeScale);
}

void TimeManager::ResetTime()
{
    ApplyTimeScale(1.0f);
}

void TimeManager::SlowTimeFor(Bindings::TimeConfig timeConfig, std::function<void()> callback)
{
    // Looked up first: a call that cannot slow down must not cancel the restore already pending.
    const TimeConfigData* data = Find(timeConfig, "SlowTimeFor");
    if (!data)
        return;
    if (resetRoutine)
        StopRoutine(resetRoutine); // the replaced restore's callback never runs
    ApplyTimeScale(data->SlowMotionTimeScale);
    resetRoutine = StartRoutine(ResetRoutine(data->SlowMotionDuration, std::move(callback)));
}

const TimeManager::TimeConfigData* TimeManager::Find(Bindings::TimeConfig timeConfig,
                                                     const char* operation) const
{
    auto it = m_TimeConfigToDataDict.find(timeConfig);
    if (it != m_TimeConfigToDataDict.end())
        return &it->second;
    engine::Log::Error("TimeManager", std::string(operation) + ": no time configuration for \"" +
                                          std::string(NameOf(timeConfig)) +
                                          "\"; add an entry of this kind to m_TimeConfigDatas");
    return nullptr;
}

void TimeManager::ApplyTimeScale(float scale)
{
    engine::Time::SetTimeScale(scale);
    // At scale 0 no physics step runs at all; the engine needs a positive step, so the last one stays.
    const float step = NORMAL_FIXED_DELTA_TIME * engine::Time::TimeScale();
    if (step > 0.0f)
        engine::Time::SetFixedDeltaTime(step);
}

engine::Routine TimeManager::ResetRoutine(float timeToWait, std::function<void()> callback)
{
    co_await engine::WaitForSeconds{timeToWait};
    ApplyTimeScale(1.0f);
    if (callback)
        callback();
}

} // namespace Tarvix::Tech
