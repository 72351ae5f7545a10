/*
 * Exercises saving a file in one step, moving a corrupt one aside, and reading files under rules
 * that depend on their kind. A save writes a temporary beside the target, named with .tmp added,
 * and renames it over the target, so the tests look at the result, the target's bytes and what is
 * left at the temporary name. Files live in temporary directories, and tests that change the
 * working directory, the size limit or a signal handler put it back before they check the result.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

#include "support/ReadBack.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <regex>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{
using engine::Status;
using engine::WriteFileAtomic;
using testing::HasSubstr;
using tests::ReadBack;

class AtomicFileTest : public testing::Test
{
protected:
    tests::TempDir m_Dir;
};

// Since 131 is odd, i * 131 modulo 256 runs through all 256 byte values before it repeats (0, 131,
// 6, 137 and so on). Zero bytes and line ends are therefore included, and code that treats the
// data as text or as a C string would not return it intact.
std::string BinaryPayload(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131) % 256);
    return bytes;
}

TEST_F(AtomicFileTest, WrittenBytesReadBackExactlyAndNoTemporaryIsLeft)
{
    // All go to the same path, so the later passes also replace a file. The last payload is 1 MiB.
    const std::string payloads[] = {"", "{\"a\":1}", BinaryPayload(1 << 20)};
    for (const std::string& payload : payloads)
    {
        SCOPED_TRACE(payload.size());
        const auto path = m_Dir / "file.json";
        Status result = WriteFileAtomic(path, payload);
        ASSERT_TRUE(result.Ok()) << result.Error();
        EXPECT_EQ(ReadBack(path), payload);
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "file.json.tmp"));
    }
}

TEST_F(AtomicFileTest, ReplacesAnExistingFileAndALeftoverTemporary)
{
    // The old text is longer on purpose: writing over it in place without truncating would leave
    // its tail behind "new".
    const auto path = m_Dir.WriteFile("file.json", "old content that is longer than the new one");
    m_Dir.WriteFile("file.json.tmp", "left by a crash");
    ASSERT_TRUE(WriteFileAtomic(path, "new").Ok());
    EXPECT_EQ(ReadBack(path), "new");
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "file.json.tmp"));
}

TEST_F(AtomicFileTest, WriteToRelativePathUsesTheCurrentDirectory)
{
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(m_Dir.Path());
    // A bare file name has an empty parent path, which has to be taken as the current directory.
    Status result = WriteFileAtomic("relative.json", "x");
    // Restored before the ASSERT, which returns from the test on failure and would leave the
    // process in a directory about to be deleted.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(ReadBack(m_Dir / "relative.json"), "x");
}

// Failures that happen at different steps and that root cannot bypass (tests may run as root, where
// permissions do not stop writes).
struct FailureCase
{
    const char* name;
    // Prepares the directory and returns the target path.
    std::function<std::filesystem::path(const tests::TempDir&)> prepare;
    // Text the error must contain besides the path: the system's message, the step that failed or
    // the path itself.
    const char* reason;
};

TEST_F(AtomicFileTest, FailureReportsPathAndReasonAndLeavesNoTemporary)
{
    const FailureCase cases[] = {
        {"parent is a regular file",
         [](const tests::TempDir& dir) { return dir.WriteFile("plain", "x") / "file.json"; },
         "Not a directory"},
        {"target is a non-empty directory",
         [](const tests::TempDir& dir)
         {
             // A file cannot be renamed over a directory, so here the temporary is written in full
             // and only the last step fails. That is the case in which a finished temporary has to
             // be cleaned up.
             std::filesystem::create_directories(dir / "file.json" / "inside");
             return dir / "file.json";
         },
         "renaming"},
        {"under /proc", [](const tests::TempDir&) { return std::filesystem::path("/proc/tarvix-test.json"); },
         "/proc/tarvix-test.json"},
    };
    for (const FailureCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        tests::TempDir dir;
        const auto path = c.prepare(dir);
        const auto before = ReadBack(path);
        Status result = WriteFileAtomic(path, "new content");
        EXPECT_FALSE(result.Ok());
        EXPECT_THAT(result.Error(), HasSubstr(path.string()));
        EXPECT_THAT(result.Error(), HasSubstr(c.reason));
        EXPECT_EQ(ReadBack(path), before);
        EXPECT_TRUE(std::filesystem::is_directory(dir / "file.json.tmp") ||
                    !std::filesystem::exists(dir / "file.json.tmp"));
    }
}

// A write that fails half-way (here: the file size limit, which binds root too, standing in for a full disk)
// must leave the old file whole and drop the partial temporary.
TEST_F(AtomicFileTest, FailureMidWriteKeepsOldFile)
{
    const auto path = m_Dir.WriteFile("file.json", "old");
    rlimit previous = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with "File too large", which the code under test can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    // 64 KiB against a limit of 4096 bytes, so the write can begin but not finish.
    Status result = WriteFileAtomic(path, BinaryPayload(64 * 1024));

    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Limit and handler are both back before the checks, so the small limit cannot cut short
    // anything the test framework writes to a file.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(result.Ok());
    EXPECT_THAT(result.Error(), HasSubstr("writing"));
    EXPECT_THAT(result.Error(), HasSubstr("File too large"));
    EXPECT_EQ(ReadBack(path), "old");
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "file.json.tmp"));
}

TEST_F(AtomicFileTest, MoveAsideKeepsEveryBadCopyUnderItsOwnName)
{
    // Eight digits, six digits and, if that name is already taken, one more number.
    const std::regex pattern(R"(save\.json\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::set<std::filesystem::path> asides;
    // Several in a row land in the same second: each must get a new name, not overwrite the previous one.
    for (int i = 0; i < 3; ++i)
    {
        const auto path = m_Dir.WriteFile("save.json", "bad " + std::to_string(i));
        // The move returns the new path, which is the only way for the caller to learn which name
        // was chosen.
        const engine::Result<std::filesystem::path> moved = engine::MoveAsideCorrupt(path);
        ASSERT_TRUE(moved.Ok()) << moved.Error();
        const std::filesystem::path aside = moved.Value();
        EXPECT_TRUE(std::regex_match(aside.filename().string(), pattern)) << aside;
        EXPECT_EQ(aside.parent_path(), m_Dir.Path());
        EXPECT_FALSE(std::filesystem::exists(path));
        // The second member is false when the set already holds the path, that is, when a name was
        // handed out twice.
        EXPECT_TRUE(asides.insert(aside).second) << "reused " << aside;
    }
    for (const auto& aside : asides)
        EXPECT_THAT(ReadBack(aside).value_or(""), testing::StartsWith("bad ")) << aside;
}

TEST_F(AtomicFileTest, MoveAsideOfMissingFileReportsFailure)
{
    const engine::Result<std::filesystem::path> moved = engine::MoveAsideCorrupt(m_Dir / "missing.json");
    EXPECT_FALSE(moved.Ok());
    EXPECT_THAT(moved.Error(), HasSubstr("missing.json"));
}

// What sits at the temporary name (a crash's leftover, a planted link, a folder) neither receives the
// bytes nor blocks the save.
TEST_F(AtomicFileTest, WhateverSitsAtTheTemporaryNameIsNeitherWrittenThroughNorInTheWay)
{
    // Holds what the links point at. It outlives the cases, so the checks after each one can tell
    // whether a save reached through a link.
    tests::TempDir outside;
    const auto victim = outside.WriteFile("victim.txt", "not yours");
    struct Planted
    {
        const char* name;
        std::function<void(const std::filesystem::path& tmp)> plant;
    };
    // Each kind goes wrong differently if it is not removed first: a link to a file would have its
    // target overwritten, a dangling link would have its target created, and a folder cannot be
    // opened for writing at all.
    const Planted cases[] = {
        {"link to a file outside", [&](const auto& tmp) { std::filesystem::create_symlink(victim, tmp); }},
        {"dangling link",
         [&](const auto& tmp) { std::filesystem::create_symlink(outside / "nothing", tmp); }},
        {"link to a folder outside",
         [&](const auto& tmp) { std::filesystem::create_symlink(outside.Path(), tmp); }},
        {"empty folder", [](const auto& tmp) { std::filesystem::create_directory(tmp); }},
        {"folder with a file", [](const auto& tmp) { std::filesystem::create_directories(tmp / "inside"); }},
    };
    for (const Planted& c : cases)
    {
        SCOPED_TRACE(c.name);
        tests::TempDir dir;
        const auto path = dir.WriteFile("settings.json", "old");
        c.plant(dir / "settings.json.tmp");
        for (const char* bytes : {"first", "second"}) // and every later save too
        {
            Status result = WriteFileAtomic(path, bytes);
            ASSERT_TRUE(result.Ok()) << result.Error();
            EXPECT_EQ(ReadBack(path), bytes);
            // symlink_status looks at the entry itself. A check that follows links would also
            // accept a link that was renamed into place.
            EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
        }
        EXPECT_EQ(ReadBack(victim), "not yours");
        EXPECT_FALSE(std::filesystem::exists(outside / "nothing"));
        EXPECT_FALSE(std::filesystem::exists(outside / "settings.json"));
    }
}

TEST_F(AtomicFileTest, ALinkAtTheTargetIsReplacedNotWrittenThroughAndSaidSo)
{
    tests::TempDir outside;
    const auto target = outside.WriteFile("real.json", "the real file");
    const auto path = m_Dir / "gameData.json";
    std::filesystem::create_symlink(target, path);
    // Has to exist before the save in order to catch the warning.
    engine::LogCapture log;
    // Renaming replaces the link itself and not the file it points to, so the real file keeps its
    // content and the save ends up as a regular file at the link's place.
    ASSERT_TRUE(WriteFileAtomic(path, "new").Ok());
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(ReadBack(path), "new");
    EXPECT_EQ(ReadBack(target), "the real file");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "symbolic link"), 1);
}

struct ReadCase
{
    const char* name;
    engine::FileKind kind;
    // Prepares the path to read.
    std::function<std::filesystem::path(const tests::TempDir&)> prepare;
    const char* reason; // empty: the read succeeds
};

TEST_F(AtomicFileTest, ReadsOnlyRegularFilesWithinTheSizeOfTheirKind)
{
    using engine::FileKind;
    // The cap comes from the limit table, but the message expected below spells out 1048576, so a
    // change of the limit needs a change there too.
    const std::size_t settingsCap = engine::LimitFor(FileKind::Settings).maxBytes;
    // The kind decides about links: a save refuses any link, even to a valid file, while an asset
    // follows one. Folders, FIFOs and devices are refused by type, and the error says which type
    // was found.
    const ReadCase cases[] = {
        {"missing", FileKind::Save, [](const auto& d) { return d / "missing.json"; }, "No such file"},
        {"folder", FileKind::Save, [](const auto& d) { return d.Path(); }, "it is a folder"},
        {"folder as a script", FileKind::Script, [](const auto& d) { return d.Path(); }, "it is a folder"},
        {"FIFO", FileKind::Settings,
         [](const auto& d)
         {
             ::mkfifo((d / "fifo").c_str(), 0600);
             // Nothing ever opens this FIFO for writing, so a plain blocking open for reading
             // would hang the test instead of failing it.
             return d / "fifo";
         },
         "it is a FIFO"},
        {"link to /dev/zero as a save", FileKind::Save,
         [](const auto& d)
         {
             // /dev/zero has no end, so a reader that followed the link and read up to end of file
             // would never finish.
             std::filesystem::create_symlink("/dev/zero", d / "gameData.json");
             return d / "gameData.json";
         },
         "symbolic link"},
        {"/dev/zero as a script", FileKind::Script,
         [](const auto&) { return std::filesystem::path("/dev/zero"); }, "it is a character device"},
        {"link to a file as a save", FileKind::Save,
         [](const auto& d)
         {
             // The same set-up as the asset case below with the opposite outcome; only the kind
             // differs.
             std::filesystem::create_symlink(d.WriteFile("real", "{}"), d / "gameData.json");
             return d / "gameData.json";
         },
         "never read through a link"},
        {"link to a file as an asset", FileKind::Asset,
         [](const auto& d)
         {
             std::filesystem::create_symlink(d.WriteFile("real", "{}"), d / "asset.json");
             return d / "asset.json";
         },
         ""},
        {"settings at the cap", FileKind::Settings,
         [&](const auto& d) { return d.WriteFile("settings.json", std::string(settingsCap, ' ')); }, ""},
        {"settings one byte past the cap", FileKind::Settings,
         [&](const auto& d) { return d.WriteFile("settings.json", std::string(settingsCap + 1, ' ')); },
         "larger than the 1048576 bytes a settings file may have"},
    };
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new directory for each case, because several use the same file name and creating a
        // link fails if the name exists.
        tests::TempDir dir;
        const auto path = c.prepare(dir);
        const engine::Result<std::string> text = engine::ReadWholeFile(path, c.kind);
        if (*c.reason == '\0')
        {
            EXPECT_TRUE(text.Ok()) << text.Error();
            continue;
        }
        ASSERT_FALSE(text.Ok());
        EXPECT_THAT(text.Error(), HasSubstr(path.string()));
        EXPECT_THAT(text.Error(), HasSubstr(c.reason));
    }
}

} // namespace
