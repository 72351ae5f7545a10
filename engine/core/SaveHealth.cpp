/*
 * Keeps one process-wide record of save results, which Note updates and the other methods read or
 * reset. A success clears only that file's unsaved entry; the failure count and last error stay
 * until Reset.
 */
#include "engine/core/SaveHealth.h"

#include <map>

namespace engine
{
namespace
{
struct Record
{
    int failures = 0;
    std::string lastError;
    std::map<std::string, std::string> unsaved; // file -> its latest write's error
    std::string unsavedLatest;                  // the file whose failure came last
};

Record& Current()
{
    static Record record;
    return record;
}
} // namespace

void SaveHealth::Note(const std::filesystem::path& file, const Status& result)
{
    Record& record = Current();
    const std::string key = file.string();
    if (result)
    {
        record.unsaved.erase(key);
        return;
    }
    ++record.failures;
    record.lastError = result.Error();
    record.unsaved[key] = result.Error();
    record.unsavedLatest = key;
}

int SaveHealth::Failures()
{
    return Current().failures;
}

const std::string& SaveHealth::LastError()
{
    return Current().lastError;
}

std::string SaveHealth::Unsaved()
{
    const Record& record = Current();
    if (record.unsaved.empty())
        return {};
    auto latest = record.unsaved.find(record.unsavedLatest);
    // If a.json fails, then b.json fails and later succeeds, unsavedLatest still names b.json but
    // its entry is gone, so the error of the first file left in key order, a.json, is returned.
    return latest != record.unsaved.end() ? latest->second : record.unsaved.begin()->second;
}

void SaveHealth::Reset()
{
    Current() = Record{};
}

std::string SaveHealth::ShortReason(const std::string& error)
{
    const std::size_t colon = error.rfind(": ");
    // "save.json: write: disk full" becomes "disk full".
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

} // namespace engine
