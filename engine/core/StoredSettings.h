#pragma once
// Per-device stored settings: integers, floats and strings under string keys, held in memory and written
// to one small file only when Save is called (an explicit flush, as the game's code expects).
//
// Each key holds one value of one type: setting a key replaces whatever it held, and a getter asked for
// another type than the key holds returns the default. The file is JSON,
// {"ints":{...},"floats":{...},"strings":{...}}, written atomically (see WriteFileAtomic); opening a bad
// file sets it aside and starts from defaults (see StoreFile.h).
#include "engine/core/Result.h"
#include "engine/core/StoreFile.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine
{

class StoredSettings
{
public:
    // Empty and bound to no file: Save fails until Open names one.
    StoredSettings() = default;

    // Replaces the contents with those of `path` and binds Save to it. A missing file gives empty
    // settings; a bad one is moved aside, logged under "StoredSettings", and gives empty settings.
    StoreOpenResult Open(const std::filesystem::path& path);
    const std::filesystem::path& Path() const { return m_Path; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // NaN and infinities cannot be stored (JSON has no spelling for them): the key is left as it was and
    // a warning is logged.
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file. On failure logs an error and returns it; the previous file is intact.
    // Strings that are not valid UTF-8 are saved with the bad bytes replaced by U+FFFD.
    Status Save();

    // A stored value its reader cannot accept (a balance below zero, say): the file is kept aside as
    // it is, an error naming the key and `reason` is logged, the key is dropped and the rest saved at
    // once, so nothing else is lost.
    void RecoverUnreadableKey(std::string_view key, std::string_view reason);

    // The instance the game's code reads through static calls: the one given to SetCurrent, else one
    // opened on first use at DefaultPath().
    static StoredSettings& Current();
    // Makes `settings` current (not owned; it must outlive its use). nullptr returns to the default one.
    static void SetCurrent(StoredSettings* settings);
    // <data folder>/settings.json (see DataDirectory).
    static std::filesystem::path DefaultPath();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> m_Values;
    std::filesystem::path m_Path;
};

} // namespace engine
