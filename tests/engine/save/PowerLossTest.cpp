// Power cuts at every step of a commit. A layer under the store writes through to the disk but keeps a
// journal of what a real disk would hold: written bytes stay volatile until their file is flushed, and a
// rename until its folder is. At each cut, every way the volatile part can end up (dropped, zeroed, torn;
// the rename kept or lost) is laid on disk, and the next start must find the old save or the new one,
// never less; a commit that reported success must be found whole.
#include "engine/core/FileCalls.h"
#include "engine/core/StoredSettings.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SaveStoreTyped.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace
{

// What the disk holds for the file being written, call by call, up to the cut.
class PowerCutDisk : public engine::FileCalls
{
public:
    // Calls after the first `callsBeforeCut` do nothing and fail: the machine is off.
    explicit PowerCutDisk(int callsBeforeCut) : m_Left(callsBeforeCut)
    {
        engine::FileCalls::SetCurrent(this);
    }
    ~PowerCutDisk() override { engine::FileCalls::SetCurrent(nullptr); }

    struct Inode
    {
        std::string path;
        std::string cache;                  // what the program wrote
        std::optional<std::string> durable; // what a flush put on the disk
    };
    std::optional<Inode> tmp; // the one file the commit creates
    bool renamed = false;
    bool renameDurable = false;
    int calls = 0;

    int Open(const char* path, int flags, mode_t mode) override
    {
        if (!Alive())
            return -1;
        const int fd = engine::FileCalls::Open(path, flags, mode);
        if (fd >= 0 && (flags & O_DIRECTORY))
            m_Directories.insert({fd, true});
        else if (fd >= 0)
        {
            tmp = Inode{path, {}, std::nullopt};
            m_TmpFd = fd;
        }
        return fd;
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override
    {
        if (!Alive())
            return -1;
        const ssize_t n = engine::FileCalls::Write(fd, data, size);
        if (n > 0 && fd == m_TmpFd)
            tmp->cache.append(static_cast<const char*>(data), static_cast<std::size_t>(n));
        return n;
    }
    int Fsync(int fd) override
    {
        if (!Alive())
            return -1;
        const int rc = engine::FileCalls::Fsync(fd);
        if (rc == 0 && fd == m_TmpFd)
            tmp->durable = tmp->cache;
        if (rc == 0 && m_Directories.count(fd) && renamed)
            renameDurable = true;
        return rc;
    }
    int Close(int fd) override
    {
        m_Directories.erase(fd);
        if (fd == m_TmpFd)
            m_TmpFd = -1;
        engine::FileCalls::Close(fd); // the descriptor goes either way
        return Alive() ? 0 : -1;
    }
    int Rename(const char* from, const char* to) override
    {
        if (!Alive())
            return -1;
        const int rc = engine::FileCalls::Rename(from, to);
        renamed = renamed || rc == 0;
        return rc;
    }
    int Unlink(const char* path) override { return Alive() ? engine::FileCalls::Unlink(path) : -1; }

private:
    bool Alive()
    {
        ++calls;
        if (m_Left <= 0)
        {
            errno = EIO;
            return false;
        }
        --m_Left;
        return true;
    }
    int m_Left;
    int m_TmpFd = -1;
    std::map<int, bool> m_Directories;
};

// How the bytes not yet flushed come out after the cut.
enum class Unflushed
{
    Dropped, // never reached the disk
    Zeroed,  // the size did, the data did not
    Torn,    // the first half did
};

std::string AfterCut(const PowerCutDisk::Inode& file, Unflushed how)
{
    if (file.durable && *file.durable == file.cache)
        return file.cache;
    switch (how)
    {
    case Unflushed::Dropped:
        return file.durable.value_or("");
    case Unflushed::Zeroed:
        return std::string(file.cache.size(), '\0');
    case Unflushed::Torn:
        return file.cache.substr(0, file.cache.size() / 2);
    }
    return {};
}

void LayDown(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A store as the cut test drives it.
struct PowerStore
{
    const char* name;
    const char* file;
    std::function<engine::Status(const std::filesystem::path&, int value)> commit; // opens, sets, commits
    // What a new start finds: the value, or nothing if the file was not loaded whole.
    std::function<std::optional<int>(const std::filesystem::path&)> load;
};

class PowerLossTest : public testing::TestWithParam<PowerStore>
{
};

TEST_P(PowerLossTest, ACutAtAnyStepOfACommitLeavesTheOldSaveOrTheNewOne)
{
    const PowerStore& store = GetParam();
    int cases = 0;
    int commitCalls = 0;
    for (int cut = 0;; ++cut)
    {
        tests::TempDir dir;
        const std::filesystem::path path = dir / store.file;
        ASSERT_TRUE(store.commit(path, 1).Ok());
        const std::string oldBytes = [&]
        {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();

        std::unique_ptr<PowerCutDisk> disk = std::make_unique<PowerCutDisk>(cut);
        const bool reported = store.commit(path, 2).Ok();
        const PowerCutDisk journal = *disk;
        disk.reset();
        const bool finished = journal.calls <= cut; // no call was refused: the cut came after the commit

        for (const Unflushed how : {Unflushed::Dropped, Unflushed::Zeroed, Unflushed::Torn})
            for (const bool renameSurvives : {false, true})
            {
                if (journal.renameDurable && !renameSurvives)
                    continue; // flushed: it cannot be lost
                if (!journal.renamed && renameSurvives)
                    continue; // never made
                SCOPED_TRACE("cut after " + std::to_string(cut) + " calls, unflushed bytes " +
                             std::to_string(static_cast<int>(how)) + ", rename " +
                             (renameSurvives ? "kept" : "lost"));
                ++cases;
                std::filesystem::remove_all(dir.Path());
                std::filesystem::create_directories(dir.Path());
                const std::string tmpBytes = journal.tmp ? AfterCut(*journal.tmp, how) : std::string();
                LayDown(path, renameSurvives ? tmpBytes : oldBytes);
                if (journal.tmp && !renameSurvives)
                    LayDown(journal.tmp->path, tmpBytes); // a leftover the next commit must cope with

                const std::optional<int> found = store.load(path);
                ASSERT_TRUE(found.has_value()) << "the save was lost";
                EXPECT_TRUE(*found == 1 || *found == 2) << *found;
                if (reported)
                {
                    EXPECT_EQ(*found, 2) << "a commit reported as done did not survive the cut";
                }
                // The game goes on: the next commit goes through and is found.
                ASSERT_TRUE(store.commit(path, 3).Ok());
                EXPECT_EQ(store.load(path), 3);
            }
        if (finished)
        {
            commitCalls = journal.calls;
            break;
        }
    }
    EXPECT_EQ(commitCalls, 8);
    std::cout << "[ power    ] " << store.name << ": cuts at " << commitCalls + 1 << " points, " << cases
              << " power-loss cases, the old or the new save found in every one\n";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PowerLossTest,
    testing::Values(PowerStore{"SaveStore", "gameData.json",
                               [](const std::filesystem::path& path, int value)
                               {
                                   engine::SaveStore store;
                                   (void)store.Open(path);
                                   engine::save::Set(store, "level", value);
                                   return store.Commit();
                               },
                               [](const std::filesystem::path& path) -> std::optional<int>
                               {
                                   engine::SaveStore store;
                                   if (store.Open(path).status != engine::StoreOpenStatus::Loaded)
                                       return std::nullopt;
                                   return engine::save::Get(store, "level", -1);
                               }},
                    PowerStore{"StoredSettings", "settings.json",
                               [](const std::filesystem::path& path, int value)
                               {
                                   engine::StoredSettings settings;
                                   (void)settings.Open(path);
                                   settings.SetInt("coins", value);
                                   return settings.Save();
                               },
                               [](const std::filesystem::path& path) -> std::optional<int>
                               {
                                   engine::StoredSettings settings;
                                   if (settings.Open(path).status != engine::StoreOpenStatus::Loaded)
                                       return std::nullopt;
                                   return settings.GetInt("coins", -1);
                               }}),
    [](const testing::TestParamInfo<PowerStore>& info) { return std::string(info.param.name); });

} // namespace
