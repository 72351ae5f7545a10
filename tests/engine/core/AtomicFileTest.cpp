#include "engine/core/AtomicFile.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <regex>
#include <set>
#include <sys/resource.h>

namespace
{
using engine::IoResult;
using engine::ReadWholeFile;
using engine::WriteFileAtomic;
using testing::HasSubstr;

class AtomicFileTest : public testing::Test
{
protected:
    tests::TempDir m_Dir;
};

std::string BinaryPayload(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131) % 256);
    return bytes;
}

TEST_F(AtomicFileTest, WrittenBytesReadBackExactlyAndNoTemporaryIsLeft)
{
    const std::string payloads[] = {"", "{\"a\":1}", BinaryPayload(1 << 20)};
    for (const std::string& payload : payloads)
    {
        SCOPED_TRACE(payload.size());
        const auto path = m_Dir / "file.json";
        IoResult result = WriteFileAtomic(path, payload);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(ReadWholeFile(path), payload);
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "file.json.tmp"));
    }
}

TEST_F(AtomicFileTest, ReplacesAnExistingFileAndALeftoverTemporary)
{
    const auto path = m_Dir.WriteFile("file.json", "old content that is longer than the new one");
    m_Dir.WriteFile("file.json.tmp", "left by a crash");
    ASSERT_TRUE(WriteFileAtomic(path, "new").ok);
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "file.json.tmp"));
}

TEST_F(AtomicFileTest, WriteToRelativePathUsesTheCurrentDirectory)
{
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(m_Dir.Path());
    IoResult result = WriteFileAtomic("relative.json", "x");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadWholeFile(m_Dir / "relative.json"), "x");
}

// Failures that happen at different steps and that root cannot bypass (tests may run as root, where
// permissions do not stop writes).
struct FailureCase
{
    const char* name;
    // Prepares the directory and returns the target path.
    std::function<std::filesystem::path(const tests::TempDir&)> prepare;
    const char* reason;
};

TEST_F(AtomicFileTest, FailureReportsPathAndReasonAndLeavesNoTemporary)
{
    const FailureCase cases[] = {
        {"parent is a regular file",
         [](const tests::TempDir& dir) { return dir.WriteFile("plain", "x") / "file.json"; },
         "Not a directory"},
        {"temporary name taken by a directory",
         [](const tests::TempDir& dir)
         {
             std::filesystem::create_directory(dir / "file.json.tmp");
             return dir.WriteFile("file.json", "old");
         },
         "Is a directory"},
        {"target is a non-empty directory",
         [](const tests::TempDir& dir)
         {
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
        const auto before = ReadWholeFile(path);
        IoResult result = WriteFileAtomic(path, "new content");
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.error, HasSubstr(path.string()));
        EXPECT_THAT(result.error, HasSubstr(c.reason));
        EXPECT_EQ(ReadWholeFile(path), before);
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
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    IoResult result = WriteFileAtomic(path, BinaryPayload(64 * 1024));

    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, HasSubstr("writing"));
    EXPECT_THAT(result.error, HasSubstr("File too large"));
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "file.json.tmp"));
}

TEST_F(AtomicFileTest, ReadOfMissingOrDirectoryGivesNothingWithReason)
{
    std::string error;
    EXPECT_EQ(ReadWholeFile(m_Dir / "missing.json", &error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("missing.json"));
    EXPECT_THAT(error, HasSubstr("No such file"));
    EXPECT_EQ(ReadWholeFile(m_Dir.Path(), &error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("Is a directory"));
}

TEST_F(AtomicFileTest, MoveAsideKeepsEveryBadCopyUnderItsOwnName)
{
    const std::regex pattern(R"(save\.json\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::set<std::filesystem::path> asides;
    // Several in a row land in the same second: each must get a new name, not overwrite the previous one.
    for (int i = 0; i < 3; ++i)
    {
        const auto path = m_Dir.WriteFile("save.json", "bad " + std::to_string(i));
        const auto aside = engine::MoveAsideCorrupt(path);
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(std::regex_match(aside.filename().string(), pattern)) << aside;
        EXPECT_EQ(aside.parent_path(), m_Dir.Path());
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(asides.insert(aside).second) << "reused " << aside;
    }
    for (const auto& aside : asides)
        EXPECT_THAT(ReadWholeFile(aside).value_or(""), testing::StartsWith("bad ")) << aside;
}

TEST_F(AtomicFileTest, MoveAsideOfMissingFileReportsFailure)
{
    std::string error;
    EXPECT_TRUE(engine::MoveAsideCorrupt(m_Dir / "missing.json", &error).empty());
    EXPECT_THAT(error, HasSubstr("missing.json"));
}

} // namespace
