#include "platform/host/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace

TEST(EngineAtomicFile, WritesReplacesAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir.File("file.dat");
    ASSERT_TRUE(write_file_atomic(path, "first", 5));
    EXPECT_EQ(read_file(path), "first");
    ASSERT_TRUE(write_file_atomic(path, "second!", 7));
    EXPECT_EQ(read_file(path), "second!");
    ASSERT_TRUE(write_file_atomic(path, nullptr, 0));
    EXPECT_TRUE(exists(path));
    EXPECT_EQ(read_file(path), "");
    EXPECT_FALSE(exists(path + ".tmp"));

    // A temporary left by an interrupted run is replaced, not appended to.
    ASSERT_TRUE(dir.Write("file.dat.tmp", "stale bytes"));
    ASSERT_TRUE(write_file_atomic(path, "third", 5));
    EXPECT_EQ(read_file(path), "third");
    EXPECT_FALSE(exists(path + ".tmp"));
}

TEST(EngineAtomicFile, StreamAndPiecesMakeOneFile) {
    TempDir dir;
    const std::string path = dir.File("out.txt");
    HXAtomicFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_FALSE(file.Open(path));  // one write at a time
    EXPECT_TRUE(file.Write("ab", 2));
    ASSERT_NE(file.Stream(), nullptr);
    fprintf(file.Stream(), "%d", 42);
    EXPECT_TRUE(file.Write("c", 1));
    EXPECT_FALSE(exists(path));  // nothing shows before the commit
    ASSERT_TRUE(file.Commit());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(read_file(path), "ab42c");
    EXPECT_FALSE(exists(path + ".tmp"));
}

// Every way a write can fail keeps the old file whole and removes the temporary.
TEST(EngineAtomicFile, FailuresKeepTheOldFile) {
    enum class How { FolderIsAFile, TemporaryIsAFolder, TargetIsAFolder, Write, Sync, Rename, MarkedFailed, Abandoned };
    struct Case {
        How m_How;
        const char* m_What;
        const char* m_Error;  // the start of the reason the file gives
    };
    const Case cases[] = {
        {How::FolderIsAFile, "the folder is a file", "cannot create "},
        {How::TemporaryIsAFolder, "the temporary name is taken by a folder", "cannot create "},
        {How::TargetIsAFolder, "the file name is taken by a folder", "cannot replace "},
        {How::Write, "a write fails", "cannot write "},
        {How::Sync, "the sync fails", "cannot sync "},
        {How::Rename, "the rename fails", "cannot replace "},
        {How::MarkedFailed, "the stream writer failed", "writing "},
        {How::Abandoned, "the write is dropped", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TempDir dir;
        std::string path = dir.File("file.dat");
        ASSERT_TRUE(dir.Write("file.dat", "old"));
        switch (c.m_How) {
        case How::FolderIsAFile: path = dir.File("file.dat/inner.dat"); break;
        case How::TemporaryIsAFolder: ASSERT_TRUE(dir.Write("file.dat.tmp/x", "")); break;
        case How::TargetIsAFolder:
            path = dir.File("folder");
            ASSERT_TRUE(dir.Write("folder/x", "old"));
            break;
        case How::Write: atomic_file_fail_next(AtomicFileStep::Write); break;
        case How::Sync: atomic_file_fail_next(AtomicFileStep::Sync); break;
        case How::Rename: atomic_file_fail_next(AtomicFileStep::Rename); break;
        default: break;
        }
        LogCapture log;
        bool committed = false;
        std::string error;
        {
            HXAtomicFile file;
            if (file.Open(path)) {
                file.Write("new", 3);
                if (c.m_How == How::MarkedFailed)
                    file.MarkFailed();
                if (c.m_How != How::Abandoned)
                    committed = file.Commit();
            }
            error = file.GetError();
        }
        // The reason names the file and, for a system call, what the system said.
        EXPECT_EQ(error.rfind(c.m_Error, 0), 0u) << error;
        if (c.m_How != How::Abandoned && c.m_How != How::MarkedFailed) {
            EXPECT_NE(error.find(path), std::string::npos) << error;
            EXPECT_NE(error.find(": "), std::string::npos) << error;
        }
        atomic_file_fail_next(AtomicFileStep::None);
        EXPECT_FALSE(committed);
        EXPECT_EQ(read_file(dir.File("file.dat")), "old");
        EXPECT_EQ(read_file(dir.File("folder/x")), c.m_How == How::TargetIsAFolder ? "old" : "");
        if (c.m_How != How::TemporaryIsAFolder) {
            EXPECT_FALSE(exists(path + ".tmp"));
        }
        if (c.m_How != How::Abandoned) {
            EXPECT_TRUE(log.Contains("AtomicFile: ")) << "the failure is logged";
        }
    }
}

TEST(EngineAtomicFile, OneShotRefusesMissingBytes) {
    TempDir dir;
    LogCapture log;
    EXPECT_FALSE(write_file_atomic(dir.File("a"), nullptr, 3));
    EXPECT_FALSE(write_file_atomic("", "x", 1));
    EXPECT_FALSE(write_file_atomic(dir.Path() + "/", "x", 1));
    EXPECT_FALSE(exists(dir.File("a")));
    EXPECT_EQ(log.Count("AtomicFile: "), 3);
    std::string error;
    EXPECT_FALSE(write_file_atomic(dir.File("none/a"), "x", 1, &error));
    EXPECT_EQ(error, "cannot create " + dir.File("none/a.tmp") + ": No such file or directory");
}

// A commit on the worker: the file replaced whole, or (a sync, a rename or the second
// rename failing) the old file kept and the result false; a second start waits its turn.
TEST(EngineAtomicFile, BackgroundCommitsReplaceOrKeepTheOldFile) {
    struct Case {
        const char* m_What;
        AtomicFileStep m_Fault;
        bool m_Second;  // renamed on to a second name
        bool m_Ok;
    };
    const Case cases[] = {
        {"committed", AtomicFileStep::None, false, true},
        {"committed and renamed on", AtomicFileStep::None, true, true},
        {"sync fails", AtomicFileStep::Sync, false, false},
        {"rename fails", AtomicFileStep::Rename, false, false},
        {"sync fails before the second rename", AtomicFileStep::Sync, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TempDir dir;
        const std::string temp = dir.File("temp.bin");
        const std::string target = dir.File("target.bin");
        const std::string written = c.m_Second ? target : temp;
        ASSERT_TRUE(write_file_atomic(written, "old", 3));
        HXAtomicFile file;
        ASSERT_TRUE(file.Open(temp));
        ASSERT_TRUE(file.Write("new bytes", 9));
        HXBackgroundCommit commit;
        LogCapture log;
        atomic_file_fail_next(c.m_Fault);
        ASSERT_TRUE(commit.Start(std::move(file), c.m_Second ? target : std::string()));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_TRUE(commit.Pending());
        EXPECT_EQ(commit.Collect(), c.m_Ok);
        atomic_file_fail_next(AtomicFileStep::None);
        EXPECT_FALSE(commit.Pending());
        EXPECT_EQ(read_file(written), c.m_Ok ? "new bytes" : "old");
        EXPECT_FALSE(exists(temp + ".tmp"));
        if (c.m_Second) {
            EXPECT_FALSE(exists(temp));
        }
        EXPECT_EQ(log.Lines().empty(), c.m_Ok);
    }
}

TEST(EngineAtomicFile, ABackgroundCommitTakesOneWriteAtATime) {
    TempDir dir;
    HXBackgroundCommit commit;
    HXAtomicFile first;
    ASSERT_TRUE(first.Open(dir.File("a.bin")));
    ASSERT_TRUE(first.Write("a", 1));
    ASSERT_TRUE(commit.Start(std::move(first)));
    // Not collected yet: a second write is refused and dropped.
    HXAtomicFile second;
    ASSERT_TRUE(second.Open(dir.File("b.bin")));
    LogCapture log;
    EXPECT_FALSE(commit.Start(std::move(second)));
    EXPECT_FALSE(exists(dir.File("b.bin.tmp")));
    EXPECT_TRUE(commit.WaitFor(10000));
    EXPECT_TRUE(commit.Finished());
    EXPECT_TRUE(commit.Collect());
    EXPECT_FALSE(commit.Collect());  // the result is given once
    EXPECT_EQ(read_file(dir.File("a.bin")), "a");
    // A write that is not open starts nothing.
    HXAtomicFile closed;
    EXPECT_FALSE(commit.Start(std::move(closed)));
    EXPECT_FALSE(commit.Pending());
}
