#pragma once
// App event parameters as the JSON object text the event logs store.
#include "engine/analytics/EventValue.h"

#include <string>

namespace engine
{

// Never throws on odd input: invalid UTF-8 is replaced, non-finite numbers become null.
std::string EventParametersToJson(const EventParameters& parameters);

} // namespace engine
