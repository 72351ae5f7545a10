#include "engine/core/StoredSettings.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/DataDir.h"
#include "engine/core/JsonPreview.h"
#include "engine/core/Log.h"
#include "engine/core/SaveHealth.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine
{
namespace
{
constexpr const char* TAG = "StoredSettings";
constexpr const char* INTS = "ints";
constexpr const char* FLOATS = "floats";
constexpr const char* STRINGS = "strings";

StoredSettings*& CurrentOverride()
{
    static StoredSettings* settings = nullptr;
    return settings;
}

// The named section of the file as an object, or nullptr if absent; false if present but not an object.
bool Section(const nlohmann::json& document, const char* name, const nlohmann::json*& out, std::string& error)
{
    out = nullptr;
    auto it = document.find(name);
    if (it == document.end())
        return true;
    if (!it->is_object())
    {
        error = fmt::format("\"{}\" is of type {}, not an object", name, it->type_name());
        return false;
    }
    out = &*it;
    return true;
}

bool FitsInt(const nlohmann::json& value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (value.is_number_integer())
        return value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
               value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    return false;
}

std::string BadEntry(const char* section, const char* type, const std::string& key,
                     const nlohmann::json& value)
{
    return fmt::format("\"{}\".\"{}\" holds {}, which is not a valid {}", section, key, JsonPreview(value),
                       type);
}
} // namespace

StoreOpenResult StoredSettings::Open(const std::filesystem::path& path)
{
    m_Path = path;
    m_Values.clear();
    return LoadStoreFile(
        path, TAG,
        [this](nlohmann::json& document, std::string& error)
        {
            if (!document.is_object())
            {
                error = fmt::format("the top level is of type {}, not an object", document.type_name());
                return false;
            }
            const nlohmann::json* ints = nullptr;
            const nlohmann::json* floats = nullptr;
            const nlohmann::json* strings = nullptr;
            if (!Section(document, INTS, ints, error) || !Section(document, FLOATS, floats, error) ||
                !Section(document, STRINGS, strings, error))
                return false;

            // Unknown top-level members are ignored, so a newer game's file still opens in an older one.
            std::map<std::string, Value, std::less<>> values;
            if (ints)
                for (const auto& [key, value] : ints->items())
                {
                    // A value past int's range would wrap: the file was not written by us.
                    if (!FitsInt(value))
                    {
                        error = BadEntry(INTS, "int", key, value);
                        return false;
                    }
                    values[key] = value.get<int>();
                }
            if (floats)
                for (const auto& [key, value] : floats->items())
                {
                    if (!value.is_number() || !std::isfinite(value.get<float>()))
                    {
                        error = BadEntry(FLOATS, "float", key, value);
                        return false;
                    }
                    values[key] = value.get<float>();
                }
            if (strings)
                for (const auto& [key, value] : strings->items())
                {
                    if (!value.is_string())
                    {
                        error = BadEntry(STRINGS, "string", key, value);
                        return false;
                    }
                    values[key] = value.get<std::string>();
                }
            m_Values = std::move(values);
            return true;
        });
}

template <class T>
const T* StoredSettings::Find(std::string_view key) const
{
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
}

void StoredSettings::Put(std::string_view key, Value value)
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        m_Values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const
{
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void StoredSettings::SetInt(std::string_view key, int value)
{
    Put(key, value);
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const
{
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void StoredSettings::SetFloat(std::string_view key, float value)
{
    if (!std::isfinite(value))
    {
        Log::Warning(TAG, fmt::format("SetFloat(\"{}\", {}): only finite numbers can be stored; the key is "
                                      "unchanged",
                                      key, value));
        return;
    }
    Put(key, value);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void StoredSettings::SetString(std::string_view key, std::string_view value)
{
    Put(key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) const
{
    return m_Values.find(key) != m_Values.end();
}

void StoredSettings::DeleteKey(std::string_view key)
{
    auto it = m_Values.find(key);
    if (it != m_Values.end())
        m_Values.erase(it);
}

void StoredSettings::DeleteAll()
{
    m_Values.clear();
}

IoResult StoredSettings::Save()
{
    if (m_Path.empty())
    {
        IoResult result = IoResult::Failure("stored settings have no file: call Open(path) before Save()");
        Log::Error(TAG, result.error);
        return result;
    }
    nlohmann::json document = {{INTS, nlohmann::json::object()},
                               {FLOATS, nlohmann::json::object()},
                               {STRINGS, nlohmann::json::object()}};
    nlohmann::json& ints = document[INTS];
    nlohmann::json& floats = document[FLOATS];
    nlohmann::json& strings = document[STRINGS];
    for (const auto& [key, value] : m_Values)
    {
        if (const int* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            floats[key] = *f;
        else
            strings[key] = std::get<std::string>(value);
    }
    // `replace`: a string with broken UTF-8 must not make every later save fail.
    IoResult result =
        WriteFileAtomic(m_Path, document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    SaveHealth::Note(m_Path, result);
    if (!result.ok)
        Log::Error(TAG, fmt::format("settings not saved: {}", result.error));
    return result;
}

StoredSettings& StoredSettings::Current()
{
    if (StoredSettings* settings = CurrentOverride())
        return *settings;
    static StoredSettings fallback = []
    {
        StoredSettings settings;
        settings.Open(DefaultPath());
        return settings;
    }();
    return fallback;
}

void StoredSettings::SetCurrent(StoredSettings* settings)
{
    CurrentOverride() = settings;
}

std::filesystem::path StoredSettings::DefaultPath()
{
    return DataDirectory() / "settings.json";
}

} // namespace engine
