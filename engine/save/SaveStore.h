#pragma once
// The save library under the game's key-value store: JSON values under string keys, cached in memory,
// persisted to one JSON file (an object, key -> value) by an explicit Commit.
//
// Reads and writes touch only the cache; Commit writes the whole cache atomically (see WriteFileAtomic),
// so after a crash the file holds either the previous commit or the new one. Opening a bad file sets it
// aside and starts empty (see StoreFile.h).
//
// This header names JSON values without the JSON library's full header; callers that build or read
// values include <nlohmann/json.hpp>, or SaveStoreTyped.h for typed access.
#include "engine/core/JsonFwd.h"
#include "engine/core/Result.h"
#include "engine/core/StoreFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class SaveStore
{
public:
    SaveStore();
    ~SaveStore();
    // A moved-from store may only be assigned to or destroyed.
    SaveStore(SaveStore&&) noexcept;
    SaveStore& operator=(SaveStore&&) noexcept;

    // Replaces the cache with the contents of `path` and binds Commit to it. A missing file gives an empty
    // store; a bad one (unreadable, not JSON, too deep, not an object) is moved aside, logged under
    // "SaveStore", and gives an empty store.
    StoreOpenResult Open(const std::filesystem::path& path);
    const std::filesystem::path& Path() const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Empties the cache; the file follows at the next Commit.
    void DeleteAll();
    // Every key, in sorted order.
    std::vector<std::string> Keys() const;

    // Stores `value` under `key`. A value nested deeper than MAX_VALUE_DEPTH is refused with an error
    // logged (the key is unchanged): the file it would produce could not be opened again.
    void SetJson(std::string_view key, nlohmann::json value);
    // The value under `key`, or nullptr. Valid until the key is next set or deleted.
    const nlohmann::json* GetJson(std::string_view key) const;

    // Writes the cache to the file. On failure logs an error naming the file and returns it; the previous
    // file is intact and the cache keeps every change, so a later Commit can retry. When the file still
    // holds exactly these bytes from this store's last read or commit, nothing is written.
    Status Commit();

    // The file is one object holding the values, so a value may use one level less than the file may.
    static constexpr int MAX_VALUE_DEPTH = JSON_MAX_DEPTH - 1;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace engine
