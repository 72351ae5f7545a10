/*
 * Builds one JSON object from the parameter map, picking the accessor by kind.
 */
#include "engine/analytics/EventJson.h"

#include <nlohmann/json.hpp>

namespace engine
{

std::string EventParametersToJson(const EventParameters& parameters)
{
    // Starts as an object so an empty map gives {} and not null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : parameters)
    {
        switch (value.GetKind())
        {
        case EventValue::Kind::Integer:
            object[name] = value.Integer();
            break;
        case EventValue::Kind::Number:
            object[name] = value.Number();
            break;
        case EventValue::Kind::Text:
            object[name] = value.Text();
            break;
        }
    }
    // Indent -1 keeps the text on one line.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
