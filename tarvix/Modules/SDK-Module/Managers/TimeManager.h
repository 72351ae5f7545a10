#pragma once
// Slow motion: switches the engine's time scale between 1 and per-configuration values, keeps the
// physics step in proportion (0.02 s times the scale), and can restore normal speed by itself after
// a stretch of scaled game time, then call the caller back.
//
//   SlowTime(kind)             open-ended: stays until ResetTime or a pending restore ends it.
//   SlowTimeFor(kind, done)    timed: a newer call replaces a pending restore (its callback never runs).
//   ResetTime()                normal speed at once; a pending restore still runs later and calls back.
//
// The restore waits in scaled time, so a zero scale set meanwhile holds it. It runs on this
// component's object and dies with it; the time scale itself is global and outlives scene changes.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <vector>

namespace Tarvix::Tech
{

class TimeManager : public engine::Component, public ITarvixManager
{
public:
    static constexpr float NORMAL_FIXED_DELTA_TIME = 0.02f; // 50 physics steps per second at scale 1

    struct TimeConfigData
    {
        Bindings::TimeConfig TimeConfig = Bindings::TimeConfig::DefaultSlowMo;
        float SlowMotionTimeScale = 0.4f;
        float SlowMotionDuration = 0.3f; // seconds of scaled game time before SlowTimeFor restores
    };

    // Editor-set (or from a time configuration asset, TimeConfigAsset.h).
    std::vector<TimeConfigData> m_TimeConfigDatas;

    // Builds the lookup in list order: a later entry of the same kind replaces an earlier one.
    void Init() override;
    void Start() override;

    // A kind without an entry is an authoring error: it is logged and the time scale is left alone.
    void SlowTime(Bindings::TimeConfig timeConfig);
    void ResetTime();
    void SlowTimeFor(Bindings::TimeConfig timeConfig, std::function<void()> callback = {});

    bool HasConfig(Bindings::TimeConfig timeConfig) const
    {
        return m_TimeConfigToDataDict.count(timeConfig) > 0;
    }
    // The restore routine of the last SlowTimeFor; kept after it ends (stopping it then does nothing).
    engine::RoutineHandle ResetRoutineHandle() const { return resetRoutine; }

private:
    const TimeConfigData* Find(Bindings::TimeConfig timeConfig, const char* operation) const;
    static void ApplyTimeScale(float scale);
    engine::Routine ResetRoutine(float timeToWait, std::function<void()> callback);

    std::map<Bindings::TimeConfig, TimeConfigData> m_TimeConfigToDataDict;
    engine::RoutineHandle resetRoutine;
};

} // namespace Tarvix::Tech
