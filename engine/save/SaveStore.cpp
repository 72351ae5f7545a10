/*
 * Keeps a JSON object in memory as the working copy of the save and writes it to one file on
 * Commit. Open binds the path and fills the cache through LoadStoreFile; the key methods then work
 * on the cache alone. Beside the cache sits a record of the file's bytes and identity as last read
 * or written, which Commit checks to skip needless writes. Open has to come before the first
 * Commit, since a store without a path refuses to write.
 */
#include "engine/save/SaveStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/FileOnDisk.h"
#include "engine/core/Log.h"
#include "engine/core/SaveHealth.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine
{
namespace
{
constexpr const char* TAG = "SaveStore";

// True if `value` nests deeper than `limit`. Stops descending past the limit, so the recursion itself
// stays shallow whatever the value.
bool DeeperThan(const nlohmann::json& value, int limit)
{
    if (!value.is_structured())
        return false;
    // An array or object reached at limit 0 is one level too many, even when empty. With limit 1,
    // [1] passes and [[1]] does not.
    if (limit == 0)
        return true;
    for (const nlohmann::json& child : value)
        if (DeeperThan(child, limit - 1))
            return true;
    return false;
}
} // namespace

struct SaveStore::Impl
{
    // An object from the start: a default JSON value is null, and a file holding null would fail
    // the object check in Open.
    nlohmann::json cache = nlohmann::json::object();
    std::filesystem::path path;
    FileOnDisk onDisk; // what the file held when last read or committed
};

// Defined here, where Impl is complete, because unique_ptr needs the full type to destroy it.
SaveStore::SaveStore() : m_Impl(std::make_unique<Impl>()) {}
SaveStore::~SaveStore() = default;
SaveStore::SaveStore(SaveStore&&) noexcept = default;
SaveStore& SaveStore::operator=(SaveStore&&) noexcept = default;

StoreOpenResult SaveStore::Open(const std::filesystem::path& path)
{
    Impl& impl = *m_Impl;
    impl.path = path;
    // Cleared before loading, so a load that fails leaves an empty store still bound to the path.
    impl.cache = nlohmann::json::object();
    impl.onDisk.Forget();
    std::string bytes;
    // Taken before the read and compared with the identity after it, so that bytes are remembered
    // only for the file they came from.
    const std::optional<FileIdentity> before = FileIdentityOf(path);
    StoreOpenResult result = LoadStoreFile(
        path, TAG, FileKind::Save,
        [&impl](nlohmann::json& document)
        {
            if (!document.is_object())
                return Status::Failure(fmt::format(
                    "the top level is of type {}, not an object of saved values", document.type_name()));
            impl.cache = std::move(document);
            return Status::Success();
        },
        JSON_MAX_DEPTH, &bytes);
    // Unless the file changed while it was read.
    if (const std::optional<FileIdentity> after = FileIdentityOf(path);
        result.status == StoreOpenStatus::Loaded && before && after && *before == *after)
        impl.onDisk.Remember(*after, std::move(bytes));
    return result;
}

const std::filesystem::path& SaveStore::Path() const
{
    return m_Impl->path;
}

bool SaveStore::HasKey(std::string_view key) const
{
    return m_Impl->cache.contains(key);
}

void SaveStore::DeleteKey(std::string_view key)
{
    nlohmann::json& cache = m_Impl->cache;
    auto it = cache.find(key);
    if (it != cache.end())
        cache.erase(it);
}

void SaveStore::DeleteAll()
{
    m_Impl->cache = nlohmann::json::object();
}

std::vector<std::string> SaveStore::Keys() const
{
    const nlohmann::json& cache = m_Impl->cache;
    std::vector<std::string> keys;
    keys.reserve(cache.size());
    for (auto it = cache.begin(); it != cache.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

void SaveStore::SetJson(std::string_view key, nlohmann::json value)
{
    // Checked before the cache is touched, so a refused value leaves the old one in place.
    if (DeeperThan(value, MAX_VALUE_DEPTH))
    {
        Log::Error(
            TAG, fmt::format("value for key \"{}\" nests deeper than {} levels and was not stored: the save "
                             "file could not be read back. Flatten the value.",
                             key, MAX_VALUE_DEPTH));
        return;
    }
    nlohmann::json& cache = m_Impl->cache;
    // An existing value is assigned over, because emplace does nothing when the key is already
    // there.
    auto it = cache.find(key);
    if (it != cache.end())
        *it = std::move(value);
    else
        cache.emplace(std::string(key), std::move(value));
}

const nlohmann::json* SaveStore::GetJson(std::string_view key) const
{
    const nlohmann::json& cache = m_Impl->cache;
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : &*it;
}

Status SaveStore::Commit()
{
    Impl& impl = *m_Impl;
    if (impl.path.empty())
    {
        Status result = Status::Failure("the save store has no file: call Open(path) before Commit()");
        Log::Error(TAG, result.Error());
        return result;
    }

    // `replace`: a string with broken UTF-8 must not make every later commit fail.
    std::string bytes = impl.cache.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The game commits after every step of its flow, often with nothing changed: those cost no writes
    // and no flushes.
    if (impl.onDisk.Holds(impl.path, bytes))
        return Status::Success();

    std::optional<FileIdentity> written;
    Status result = WriteFileAtomic(impl.path, bytes, &written);
    SaveHealth::Note(impl.path, result);
    // Without a confirmed write the record is dropped, so the next Commit writes again instead of
    // trusting stale bytes.
    if (result && written)
        impl.onDisk.Remember(*written, std::move(bytes));
    else
        impl.onDisk.Forget();
    if (!result)
        Log::Error(TAG, fmt::format("save not committed: {}", result.Error()));
    return result;
}

} // namespace engine
