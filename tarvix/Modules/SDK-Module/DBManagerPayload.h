#pragma once
// Typed payload access: GetPayload<T>(db, key, default) / SetPayload<T>(db, key, value).
// A payload is anything the JSON library can convert (records with to_json/from_json, integers).
// Include only from .cpp files: it brings in the JSON library.
#include "Modules/SDK-Module/DBManager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Tarvix::Tech
{

// The payload under `key`, or `defaultVal` when absent. A payload that cannot be read as T returns
// `defaultVal` after the recovery described on DBManager::RecoverUnreadablePayload.
template <class T>
T GetPayload(DBManager& db, const std::string& key, const T& defaultVal)
{
    const nlohmann::json* stored = db.GetPayloadJson(key);
    if (!stored)
        return defaultVal;
    try
    {
        return stored->get<T>();
    }
    // The library's own errors and the range checks of PayloadField.h alike.
    catch (const std::exception& e)
    {
        db.RecoverUnreadablePayload(key, e.what());
        return defaultVal;
    }
}

template <class T>
void SetPayload(DBManager& db, const std::string& key, const T& payload)
{
    db.SetPayloadJson(key, nlohmann::json(payload));
}

} // namespace Tarvix::Tech
