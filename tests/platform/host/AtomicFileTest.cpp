#include "platform/host/AtomicFile.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The writers' temporaries in a folder, in name order.
std::vector<std::string> temporaries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (atomic_file_is_temporary(entry->d_name))
                names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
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
    EXPECT_TRUE(temporaries(dir.Path()).empty());

    // A temporary left by an interrupted run is no writer's own: it is neither written
    // through nor taken for this write (the start-up clean removes it).
    ASSERT_TRUE(dir.Write("file.dat.tmp", "stale bytes"));
    ASSERT_TRUE(write_file_atomic(path, "third", 5));
    EXPECT_EQ(read_file(path), "third");
    EXPECT_EQ(read_file(path + ".tmp"), "stale bytes");
    EXPECT_EQ(temporaries(dir.Path()), std::vector<std::string>{"file.dat.tmp"});
}

// Each write has a temporary of its own beside the file, named by the process and a count;
// a long name is cut so the temporary's name still fits a folder entry, and a name a crashed
// process of the same id left is passed over.
TEST(EngineAtomicFile, EachWriteHasATemporaryOfItsOwn) {
    TempDir dir;
    const std::string path = dir.File("park.sv6");
    const std::string pid = std::to_string(getpid());
    EXPECT_EQ(atomic_file_temporary_name(path, 7), path + "." + pid + "-7.tmp");
    const std::string longName(250, 'n');
    const std::string cut = atomic_file_temporary_name(dir.File(longName), 12);
    EXPECT_EQ(cut.size() - dir.Path().size() - 1, 255u);
    EXPECT_EQ(cut.substr(cut.size() - 4), ".tmp");

    HXAtomicFile a, b;
    ASSERT_TRUE(a.Open(path));
    ASSERT_TRUE(b.Open(path));
    EXPECT_NE(a.GetTemporary(), b.GetTemporary());
    a.Write("a", 1);
    b.Write("b", 1);
    ASSERT_TRUE(b.Commit());
    EXPECT_EQ(read_file(path), "b");
    ASSERT_TRUE(a.Commit());
    EXPECT_EQ(read_file(path), "a");

    atomic_file_set_next_number(40);
    ASSERT_EQ(mkdir(atomic_file_temporary_name(path, 40).c_str(), 0755), 0);
    ASSERT_TRUE(dir.Write(atomic_file_temporary_name(path, 41).substr(dir.Path().size() + 1), "left"));
    ASSERT_TRUE(write_file_atomic(path, "c", 1));
    EXPECT_EQ(read_file(path), "c");
    EXPECT_EQ(read_file(atomic_file_temporary_name(path, 41)), "left");
    EXPECT_EQ(temporaries(dir.Path()).size(), 2u);
}

// A commit replaces a regular file or a link, never a pipe, a socket or a folder; those stay.
TEST(EngineAtomicFile, OnlyAFileOrALinkIsReplaced) {
    struct Case {
        const char* m_What;
        const char* m_Kind;  // "" when the commit goes through
    };
    const Case cases[] = {
        {"fifo", "a FIFO"}, {"socket", "a socket"}, {"folder", "a folder"}, {"link", ""}, {"file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TempDir dir;
        const std::string path = dir.File("out.png");
        const std::string what = c.m_What;
        if (what == "fifo") {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        } else if (what == "socket") {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
            ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            close(fd);
        } else if (what == "folder") {
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
        } else if (what == "link") {
            ASSERT_TRUE(dir.Write("target", "old"));
            ASSERT_EQ(symlink(dir.File("target").c_str(), path.c_str()), 0);
        } else {
            ASSERT_TRUE(dir.Write("out.png", "old"));
        }
        LogCapture log;
        std::string error;
        const bool ok = write_file_atomic(path, "new", 3, &error);
        struct stat st;
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        if (c.m_Kind[0] == '\0') {
            EXPECT_TRUE(ok) << error;
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(read_file(path), "new");
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, "cannot replace " + path + ": it is " + c.m_Kind + ", not a regular file");
            EXPECT_FALSE(S_ISREG(st.st_mode));
        }
        EXPECT_TRUE(temporaries(dir.Path()).empty());
    }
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
    EXPECT_TRUE(temporaries(dir.Path()).empty());
}

// Every way a write can fail keeps the old file whole and removes the temporary.
TEST(EngineAtomicFile, FailuresKeepTheOldFile) {
    enum class How { FolderIsAFile, TargetIsAFolder, Write, Sync, Rename, MarkedFailed, Abandoned };
    struct Case {
        How m_How;
        const char* m_What;
        const char* m_Error;  // the start of the reason the file gives
    };
    const Case cases[] = {
        {How::FolderIsAFile, "the folder is a file", "cannot create "},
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
        EXPECT_TRUE(temporaries(dir.Path()).empty());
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
    atomic_file_set_next_number(3);
    EXPECT_FALSE(write_file_atomic(dir.File("none/a"), "x", 1, &error));
    EXPECT_EQ(error,
              "cannot create " + atomic_file_temporary_name(dir.File("none/a"), 3) + ": No such file or directory");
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
        EXPECT_TRUE(temporaries(dir.Path()).empty());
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
    for (const std::string& name : temporaries(dir.Path()))
        EXPECT_NE(name.rfind("b.bin.", 0), 0u) << "the refused write's temporary is gone";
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

// Past the first sixteen names a kept file takes the number after the highest beside it, so
// a seventeenth damaged file is kept like the first; nothing kept earlier (nor a folder under
// a kept name) is ever replaced, and a name that cannot be numbered leaves the file in place.
TEST(EngineAtomicFile, KeptFilesNeverReplaceOneAnother) {
    TempDir dir;
    const std::string path = dir.File("game.cfg");
    ASSERT_TRUE(dir.Write("game.cfg.old", "kept 1"));
    for (int n = 2; n <= ATOMIC_FILE_KEPT_SLOTS; ++n)
        ASSERT_TRUE(dir.Write("game.cfg.old-" + std::to_string(n), "kept " + std::to_string(n)));
    ASSERT_TRUE(dir.Write("game.cfg.old-40", "kept 40"));
    ASSERT_TRUE(dir.Write("game.cfg.old-41/inside", "a folder"));
    ASSERT_TRUE(dir.Write("game.cfg.old-x99", "not a number"));
    ASSERT_TRUE(dir.Write("game.cfg.older-90", "another name"));
    const char* expected[] = {"game.cfg.old-42", "game.cfg.old-43"};
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(dir.Write("game.cfg", std::string("damaged ") + name));
        std::string kept, error;
        ASSERT_TRUE(atomic_file_keep_aside(path, &kept, &error)) << error;
        EXPECT_EQ(kept, dir.File(name));
        EXPECT_EQ(read_file(kept), std::string("damaged ") + name);
        EXPECT_FALSE(exists(path));
    }
    EXPECT_EQ(read_file(dir.File("game.cfg.old")), "kept 1");
    for (int n = 2; n <= ATOMIC_FILE_KEPT_SLOTS; ++n)
        EXPECT_EQ(read_file(dir.File("game.cfg.old-" + std::to_string(n))), "kept " + std::to_string(n));
    EXPECT_EQ(read_file(dir.File("game.cfg.old-40")), "kept 40");
    EXPECT_EQ(read_file(dir.File("game.cfg.old-41/inside")), "a folder");

    // The highest number that can be counted is taken: the next one is refused, not looped on.
    ASSERT_TRUE(dir.Write("game.cfg.old-999999999999999999", "highest"));
    ASSERT_TRUE(dir.Write("game.cfg", "last"));
    std::string kept, error;
    ASSERT_TRUE(atomic_file_keep_aside(path, &kept, &error)) << error;
    EXPECT_EQ(kept, dir.File("game.cfg.old-1000000000000000000"));
    ASSERT_TRUE(dir.Write("game.cfg", "stays"));
    EXPECT_FALSE(atomic_file_keep_aside(path, &kept, &error));
    EXPECT_NE(error.find("no free name"), std::string::npos) << error;
    EXPECT_EQ(read_file(path), "stays");
    EXPECT_EQ(read_file(dir.File("game.cfg.old-1000000000000000000")), "last");
    EXPECT_EQ(read_file(dir.File("game.cfg.old-999999999999999999")), "highest");
}
