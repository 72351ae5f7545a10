/*
 * Keeps settings in one in-memory map and converts it to and from a JSON file with a section for
 * each value type. Open fills the map through LoadStoreFile, getters and setters touch only
 * memory, and Save writes the whole map back, so changes not followed by a Save are lost on exit.
 * Game code reaches an instance through Current, which returns the override given to SetCurrent or
 * a default opened on first need. RecoverUnreadableKey differs from the other editing calls in
 * that it saves by itself.
 */
#include "engine/core/StoredSettings.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/DataDir.h"
#include "engine/core/JsonPreview.h"
#include "engine/core/Log.h"
#include "engine/core/SaveHealth.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>

namespace engine
{
namespace
{
constexpr const char* TAG = "StoredSettings";
constexpr const char* INTS = "ints";
constexpr const char* FLOATS = "floats";
constexpr const char* STRINGS = "strings";

// Holds the pointer given to SetCurrent, null when the default instance is in use. It is returned
// by reference so that SetCurrent can assign through it.
StoredSettings*& CurrentOverride()
{
    static StoredSettings* settings = nullptr;
    return settings;
}

// The named section of the file as an object, or nullptr if absent; a failure if present but not an object.
Result<const nlohmann::json*> Section(const nlohmann::json& document, const char* name)
{
    auto it = document.find(name);
    if (it == document.end())
        return Result<const nlohmann::json*>::Success(nullptr);
    if (!it->is_object())
        return Result<const nlohmann::json*>::Failure(
            fmt::format("\"{}\" is of type {}, not an object", name, it->type_name()));
    return Result<const nlohmann::json*>::Success(&*it);
}

bool FitsInt(const nlohmann::json& value)
{
    // Unsigned values go first because is_number_integer is true for them too:
    // 18446744073709551615 read as int64 would become -1 and pass the range check below. With a
    // 32-bit int, 2147483647 fits and 2147483648 is refused.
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
    // Bound before loading, so Save has its target even when the file is missing or refused.
    // Clearing the map here covers the same cases, since the callback fills it only on success.
    m_Path = path;
    m_Values.clear();
    return LoadStoreFile(path, TAG, FileKind::Settings,
                         [this](nlohmann::json& document)
                         {
                             if (!document.is_object())
                                 return Status::Failure(fmt::format(
                                     "the top level is of type {}, not an object", document.type_name()));
                             const Result<const nlohmann::json*> sections[] = {Section(document, INTS),
                                                                               Section(document, FLOATS),
                                                                               Section(document, STRINGS)};
                             for (const auto& section : sections)
                                 if (!section)
                                     return section.As<void>();
                             const nlohmann::json* ints = sections[0].Value();
                             const nlohmann::json* floats = sections[1].Value();
                             const nlohmann::json* strings = sections[2].Value();

                             // Unknown top-level members are ignored, so a newer game's file still opens in
                             // an older one.
                             std::map<std::string, Value, std::less<>> values;
                             // Entries gather in a local map, so a bad one late in the file leaves
                             // m_Values empty rather than half filled. A key present in several
                             // sections ends with the last one read: strings win over floats, and
                             // floats over ints.
                             if (ints)
                                 for (const auto& [key, value] : ints->items())
                                 {
                                     // A value past int's range would wrap: the file was not written by us.
                                     if (!FitsInt(value))
                                         return Status::Failure(BadEntry(INTS, "int", key, value));
                                     values[key] = value.get<int>();
                                 }
                             if (floats)
                                 for (const auto& [key, value] : floats->items())
                                 {
                                     // Any JSON number is taken, so 3 loads as 3.0f. The finite
                                     // check comes after narrowing to float: 1e39 is finite as a
                                     // double but becomes infinity as a float, and is refused.
                                     if (!value.is_number() || !std::isfinite(value.get<float>()))
                                         return Status::Failure(BadEntry(FLOATS, "float", key, value));
                                     values[key] = value.get<float>();
                                 }
                             if (strings)
                                 for (const auto& [key, value] : strings->items())
                                 {
                                     if (!value.is_string())
                                         return Status::Failure(BadEntry(STRINGS, "string", key, value));
                                     values[key] = value.get<std::string>();
                                 }
                             m_Values = std::move(values);
                             return Status::Success();
                         });
}

// Null means either no such key or a value of another type, since get_if does not convert. After
// SetInt("volume", 1), GetFloat("volume", 0.5f) returns 0.5f, although HasKey("volume") is true.
template <class T>
const T* StoredSettings::Find(std::string_view key) const
{
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
}

void StoredSettings::Put(std::string_view key, Value value)
{
    // The map's std::less<> allows a search by string_view, so a std::string key is built only for
    // a new entry. Assigning to an existing entry replaces its type along with its value.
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
    // The JSON writer would turn a non-finite number into null, and the next Open would then
    // refuse the whole file, because null is not a number.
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

// An absent key is ignored. The file keeps a deleted key until the next Save.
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

Status StoredSettings::Save()
{
    // An unbound store returns here, before SaveHealth::Note, so this failure is logged but not
    // counted there.
    if (m_Path.empty())
    {
        Status result = Status::Failure("stored settings have no file: call Open(path) before Save()");
        Log::Error(TAG, result.Error());
        return result;
    }
    // All three sections are written, even when empty. The references below stay valid because no
    // member is added to the top level after they are taken.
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
    Status result =
        WriteFileAtomic(m_Path, document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    SaveHealth::Note(m_Path, result);
    if (!result)
        Log::Error(TAG, fmt::format("settings not saved: {}", result.Error()));
    return result;
}

void StoredSettings::RecoverUnreadableKey(std::string_view key, std::string_view reason)
{
    std::error_code ec;
    // A store with no path, or whose file is missing, skips the move; the log line then says so in
    // place of the new path.
    const bool present = !m_Path.empty() && std::filesystem::symlink_status(m_Path, ec).type() !=
                                                std::filesystem::file_type::not_found;
    Result<std::filesystem::path> aside =
        present ? MoveAsideCorrupt(m_Path) : Result<std::filesystem::path>::Failure("there is no file");
    Log::Error(TAG,
               fmt::format("the setting \"{}\" in {} cannot be used ({}); the file was kept as {} and the "
                           "game goes on from the default for this setting",
                           key, m_Path.string(), reason,
                           aside ? aside.Value().string() : "<not moved: " + aside.Error() + ">"));
    // Dropped only after the move, so the file kept aside still holds the rejected value. The Save
    // below writes what is in memory, including earlier changes that were not yet saved.
    DeleteKey(key);
    // The old file is gone from its place: write the rest back now, or a crash would lose it all.
    if (!m_Path.empty())
        (void)Save();
}

StoredSettings& StoredSettings::Current()
{
    if (StoredSettings* settings = CurrentOverride())
        return *settings;
    // The lambda runs once, on the first call that finds no override. Going back from an override
    // later gives this same object with its in-memory values, not a fresh read of the file. The
    // result of Open is not needed here, since a missing or refused file leaves empty settings,
    // and getters then return their defaults.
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
