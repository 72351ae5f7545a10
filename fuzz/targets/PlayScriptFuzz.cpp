// The play script parser: any text is a script or one message naming the line, never a crash; a
// script's times never go back and its fingers stay inside the window.
#include "FuzzFile.h"
#include "engine/desktop/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::desktop::ScriptLimits limits;
    limits.windowWidth = 540;
    limits.windowHeight = 960;
    const engine::Result<engine::desktop::PlayScript> result =
        engine::desktop::ParsePlayScript(std::string_view(reinterpret_cast<const char*>(data), size), limits);
    if (!result)
    {
        fuzz::Require(!result.Error().empty());
        return 0;
    }
    double last = 0.0;
    for (const engine::desktop::ScriptStep& step : result.Value().steps)
    {
        fuzz::Require(step.time >= last);
        last = step.time;
        fuzz::Require(step.x >= 0.0f && step.x <= 540.0f && step.y >= 0.0f && step.y <= 960.0f);
    }
    return 0;
}
