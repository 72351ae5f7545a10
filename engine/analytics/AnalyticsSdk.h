#pragma once
// The analytics SDK as the game sees it: level progression, design events and one custom dimension.
// Implementations never throw into the game and never block it.
#include <optional>
#include <string>

namespace engine
{

enum class ProgressionStatus
{
    Start,
    Complete,
    Fail,
};

const char* ProgressionStatusName(ProgressionStatus status); // "start", "complete", "fail"

class IAnalyticsSdk
{
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // `progression` is an id such as "Level-12".
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void AddDesignEvent(const std::string& eventId) = 0;
    virtual void AddDesignEvent(const std::string& eventId, double value) = 0;
    // The first custom dimension, e.g. the player's A/B treatment.
    virtual void SetCustomDimension01(const std::string& dimension) = 0;

    // The process-wide instance, or nullptr when none is installed (calls are then skipped).
    static IAnalyticsSdk* Current();
    static void SetCurrent(IAnalyticsSdk* sdk); // not owned
};

} // namespace engine
