/*
 * Drives the filer through its C-style calls against a temporary folder and compares what comes
 * back with the bytes on disk. A handle comes from one of the open calls, is read, written or
 * moved, and goes back through a close, which is also where written bytes replace the old file.
 * Held writes can hand that last step to a worker and be followed by a ticket. Search folders,
 * handles and the running file search are state inside the filer, so the fixtures set the folder
 * before each test and destroy the filer after it. Failures on disk are provoked by arming a step
 * of the atomic file layer beforehand.
 */
#include "game/files/filer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/host/AtomicFile.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Search path 1 is a fresh temporary folder for each test, as gtest builds a new fixture object
// every time. TearDown runs before m_Dir is destroyed, so the filer is shut down while its folder
// still exists.
struct FilerFixture : ::testing::Test {
    TempDir m_Dir;
    void SetUp() override { filer_set_search_path(1, m_Dir.Path().c_str()); }
    void TearDown() override { filer_destroy(); }
};

}  // namespace

TEST_F(FilerFixture, WritesReadsAndListsByExtension) {
    FilerHandle* out = filer_open_write("a.cfg", 1, true);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(filer_write(out, 3, "abc"));
    EXPECT_TRUE(filer_close(out));
    FilerHandle* tmp = filer_open_write("b.cfg.tmp", 1, true);
    EXPECT_TRUE(filer_write(tmp, 1, "x"));
    filer_close(tmp);

    EXPECT_TRUE(filer_exists("a.cfg", 1));
    FilerHandle* in = filer_open_read("a.cfg", 1, true);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(filer_size(in), 3);
    // Zeroed so that the 3 bytes read are followed by a terminator, which the filer does not
    // promise; asking for 8 bytes of a 3-byte file gives 3.
    char buffer[8] = {};
    EXPECT_EQ(filer_read(in, sizeof(buffer), buffer), 3);
    EXPECT_STREQ(buffer, "abc");
    filer_close(in);

    const FilerFileRecord* r = filer_find_first("cfg", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->m_Name, "a.cfg");
    EXPECT_EQ(r->m_Size, 3u);
    EXPECT_EQ(filer_find_next(), nullptr);  // the ".tmp" file never matches
}

TEST_F(FilerFixture, RefusesNamesThatLeaveTheFolder) {
    // A name must be one plain file name: parent steps, subfolders, the empty name and absolute
    // paths are refused both when opening and when asking whether the file exists.
    for (const char* name : {"../x", "a/b", "..", "", "/etc/passwd"}) {
        EXPECT_EQ(filer_open_write(name, 1, true), nullptr) << name;
        EXPECT_FALSE(filer_exists(name, 1)) << name;
    }
    EXPECT_EQ(filer_open_read("a", 7, true), nullptr);
    EXPECT_EQ(filer_open_read("a", -1, true), nullptr);
    // Left unset on purpose to the check below: a zero first byte shows that the refused call
    // emptied the buffer and left no cut-off path in it.
    char small[4];
    EXPECT_FALSE(filer_full_path(small, sizeof(small), "long-name.cfg", 1));
    EXPECT_EQ(small[0], 0);
    // Closing null counts as success, so a caller may close the result of a failed open without
    // testing it first.
    EXPECT_TRUE(filer_close(nullptr));
}

TEST_F(FilerFixture, ReadsOnlyRegularFiles) {
    // Opening a FIFO for reading normally blocks until a writer turns up, so the open runs under a
    // guard that makes a hang a test failure.
    ASSERT_EQ(mkfifo(m_Dir.File("game.cfg").c_str(), 0600), 0);
    // Writing a file below it makes "folder.cfg" a directory, the second kind of entry that has a
    // fitting name but is no regular file.
    ASSERT_TRUE(m_Dir.Write("folder.cfg/x", ""));
    for (const char* name : {"game.cfg", "folder.cfg"}) {
        FilerHandle* in = nullptr;
        ASSERT_TRUE(finishes_on_fifo(m_Dir.File("game.cfg"), [&] { in = filer_open_read(name, 1, true); })) << name;
        EXPECT_EQ(in, nullptr) << name;
        filer_close(in);
        EXPECT_FALSE(filer_exists(name, 1)) << name;
    }
}

TEST_F(FilerFixture, WriteReplacesTheFileOnlyWhenClosedWhole) {
    ASSERT_TRUE(m_Dir.Write("a.cfg", "old"));
    FilerHandle* out = filer_open_write("a.cfg", 1, true);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(filer_write(out, 3, "new"));
    EXPECT_EQ(read_file(m_Dir.File("a.cfg")), "old");  // not before the close
    // Reading from a write handle gives 0 bytes, not the -1 of a null handle, and the null buffer
    // is not touched.
    EXPECT_EQ(filer_read(out, 3, nullptr), 0);
    EXPECT_TRUE(filer_close(out));
    EXPECT_EQ(read_file(m_Dir.File("a.cfg")), "new");

    out = filer_open_write("a.cfg", 1, true);
    ASSERT_NE(out, nullptr);
    // Armed after the open, so the handle is good and its first write is what fails.
    atomic_file_fail_next(AtomicFileStep::Write);
    EXPECT_FALSE(filer_write(out, 5, "newer"));
    // One failed write spoils the handle: later writes give 0 as well and the close reports
    // failure. Otherwise a file with a hole in it could replace the good one.
    EXPECT_FALSE(filer_write(out, 1, "!"));
    EXPECT_FALSE(filer_close(out));
    EXPECT_EQ(read_file(m_Dir.File("a.cfg")), "new");
    // The unfinished copy lies beside the target under the same name plus ".tmp", and a failed
    // close must leave none behind.
    EXPECT_FALSE(filer_exists("a.cfg.tmp", 1));
}

// A held write: written, sought back and patched in memory; the file is replaced only by
// the commit, on the worker or at a close, and a write failing there keeps the old file.
TEST_F(FilerFixture, AHeldWriteReachesTheFileOnlyThroughItsCommit) {
    ASSERT_TRUE(m_Dir.Write("a.sv6", "old"));
    FilerHandle* out = filer_open_write_held("a.sv6", 1);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(filer_write(out, 6, "abcdef"), 6);
    EXPECT_EQ(filer_tell(out), 6);
    // Held bytes are overwritten in place: "abcdef" patched at 2 with "XY" becomes "abXYef". Both
    // seeks below end at 6, so "gh" is appended and the commit writes "abXYefgh".
    EXPECT_EQ(filer_seek(out, 2), 2);
    EXPECT_EQ(filer_write(out, 2, "XY"), 2);
    EXPECT_EQ(filer_seek(out, 100), 6);  // clamped to what is held
    // A position of -1 stands for the end, here too 6.
    EXPECT_EQ(filer_seek(out, -1), 6);
    EXPECT_EQ(filer_write(out, 2, "gh"), 2);
    EXPECT_EQ(read_file(m_Dir.File("a.sv6")), "old");
    const uint32_t ticket = filer_close_in_background(out, nullptr, 0);
    // A ticket of 0 would mean that no commit was started, so there would be no result to ask for.
    ASSERT_NE(ticket, 0u);
    EXPECT_EQ(filer_commit_result(ticket, 10000), FILER_COMMIT_DONE);
    EXPECT_EQ(read_file(m_Dir.File("a.sv6")), "abXYefgh");

    // Again (the buffer of the last one reused), failing on the worker at the write and
    // after some bytes; then closed at once.
    for (const bool after_bytes : {false, true}) {
        SCOPED_TRACE(after_bytes);
        if (after_bytes)
            atomic_file_fail_after(3);
        else
            atomic_file_fail_next(AtomicFileStep::Write);
        out = filer_open_write_held("a.sv6", 1);
        ASSERT_NE(out, nullptr);
        // The reused buffer still has to start empty; a position or length left from the 8 bytes
        // before would spoil the new file.
        EXPECT_EQ(filer_tell(out), 0);
        // Succeeds although a failure is armed, since a held write only fills memory. The error
        // can show up only in the commit, which is why its result must be asked for.
        EXPECT_EQ(filer_write(out, 5, "newer"), 5);
        LogCapture log;
        const uint32_t failing = filer_close_in_background(out, nullptr, 0);
        atomic_file_fail_after(-1);
        EXPECT_EQ(filer_commit_result(failing, 10000), FILER_COMMIT_FAILED);
        atomic_file_fail_next(AtomicFileStep::None);
        EXPECT_TRUE(log.Contains("cannot write"));
        EXPECT_TRUE(log.Contains("the old file is kept"));
        EXPECT_EQ(read_file(m_Dir.File("a.sv6")), "abXYefgh");
        EXPECT_FALSE(filer_exists("a.sv6.tmp", 1));
    }
    out = filer_open_write_held("a.sv6", 1);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(filer_write(out, 3, "now"), 3);
    EXPECT_TRUE(filer_close(out));
    EXPECT_EQ(read_file(m_Dir.File("a.sv6")), "now");
}

// A write opened while a held write's commit is on its way waits for it (the buffer it
// reuses is back from the worker, the result kept for its ticket); so does quitting.
TEST_F(FilerFixture, AWriteOrAQuitWaitsForTheCommitOnItsWay) {
    FilerHandle* first = filer_open_write_held("a.sv6", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(filer_write(first, 5, "first"), 5);
    const uint32_t a = filer_close_in_background(first, nullptr, 0);
    ASSERT_NE(a, 0u);
    FilerHandle* second = filer_open_write_held("b.sv6", 1);
    ASSERT_NE(second, nullptr);
    // Read without asking for the first result: the second open has already waited, so the file
    // must be whole by now.
    EXPECT_EQ(read_file(m_Dir.File("a.sv6")), "first");
    EXPECT_EQ(filer_write(second, 6, "second"), 6);
    const uint32_t b = filer_close_in_background(second, nullptr, 0);
    ASSERT_NE(b, 0u);
    // The first ticket still answers after a second commit was started, and needs no waiting time
    // because its work is long finished.
    EXPECT_EQ(filer_commit_result(a, 0), FILER_COMMIT_DONE);
    // The only wait for the second commit. TearDown destroys the filer once more, so a repeated
    // destroy has to be harmless.
    filer_destroy();
    EXPECT_EQ(read_file(m_Dir.File("b.sv6")), "second");
}

// A stamp changes with the file: a replacement (a new file) or a write of another size.
TEST_F(FilerFixture, AFileStampFollowsReplacementsAndWrites) {
    ASSERT_TRUE(m_Dir.Write("a.sv6", "one"));
    FilerFileStamp first, again, replaced, grown, missing;
    ASSERT_TRUE(filer_file_stamp("a.sv6", 1, &first));
    ASSERT_TRUE(filer_file_stamp("a.sv6", 1, &again));
    EXPECT_TRUE(first == again);
    EXPECT_EQ(first.m_Size, 3);
    // The new content is 3 bytes long like the old, so size alone could not tell the two apart;
    // the stamp must also notice that a new file took the name.
    FilerHandle* out = filer_open_write("a.sv6", 1, true);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(filer_write(out, 3, "two"), 3);
    ASSERT_TRUE(filer_close(out));
    ASSERT_TRUE(filer_file_stamp("a.sv6", 1, &replaced));
    EXPECT_FALSE(replaced == first);
    ASSERT_TRUE(m_Dir.Write("a.sv6", "three"));
    ASSERT_TRUE(filer_file_stamp("a.sv6", 1, &grown));
    EXPECT_FALSE(grown == replaced);
    EXPECT_FALSE(filer_file_stamp("missing.sv6", 1, &missing));
    // A failed call leaves the stamp equal to a default one, so a missing file never carries
    // values that belong to another.
    EXPECT_TRUE(missing == FilerFileStamp{});
    EXPECT_FALSE(filer_file_stamp("a.sv6", FILER_PATH_ENGINE_MANAGED, &missing));
}

// The game's folders: resources apart, the player's files and its three subfolders under
// one player folder.
TEST_F(FilerFixture, TheGamesFoldersAreTheResourcesAndThePlayersFolders) {
    // Only the path strings are built here; none of these folders has to exist.
    filer_set_game_folders("/res", "/player");
    EXPECT_STREQ(filer_search_path(FILER_PATH_RESOURCES), "/res");
    EXPECT_STREQ(filer_search_path(FILER_PATH_DOCUMENTS), "/player");
    EXPECT_STREQ(filer_search_path(FILER_PATH_EXTENDED), "/player/extended");
    EXPECT_STREQ(filer_search_path(FILER_PATH_PHOTOS), "/player/photos");
    EXPECT_STREQ(filer_search_path(FILER_PATH_EXTERNAL), "/player/external");
}

namespace {

struct FilerHandles : FilerFixture {
    // Byte i is 7 * i + 3, cut to 8 bits; byte 10 is 73. As 7 is odd, no value repeats within 256
    // bytes, so a read from a wrong position in that span shows up as a wrong value.
    std::string Bytes(size_t n) const {
        std::string s(n, 0);
        for (size_t i = 0; i < n; ++i)
            s[i] = char(i * 7 + 3);
        return s;
    }
};

}  // namespace

TEST_F(FilerHandles, EightHandlesThenTheNinthIsRefused) {
    ASSERT_TRUE(m_Dir.Write("a.dat", "x"));
    LogCapture log;
    FilerHandle* open[FILER_HANDLE_COUNT];
    for (FilerHandle*& h : open) {
        h = filer_open_read("a.dat", 1, true);
        ASSERT_NE(h, nullptr);
    }
    EXPECT_EQ(filer_open_read("a.dat", 1, true), nullptr);
    EXPECT_TRUE(log.Contains("Failed to assign internal handle"));
    // Freeing one handle from the middle is enough for the next open, and a write draws on the
    // same set of handles as a read.
    filer_close(open[3]);
    open[3] = filer_open_write("b.dat", 1, true);
    EXPECT_NE(open[3], nullptr);
    for (FilerHandle* h : open)
        filer_close(h);
    // A failed open gives its handle back.
    for (int i = 0; i < 2 * FILER_HANDLE_COUNT; ++i)
        EXPECT_EQ(filer_open_read("missing.dat", 1, true), nullptr);
    // The proof for the loop above: if failed opens kept their handles, 16 of them would have used
    // up the set and this open would fail too. The handle is left for TearDown.
    EXPECT_NE(filer_open_read("a.dat", 1, true), nullptr);
}

TEST_F(FilerHandles, LongNamesAreKeptShortButOpenedWhole) {
    // 100 characters in all. The handle keeps the first 63 and a terminator, so m_Name is not fit
    // for opening the file again.
    const std::string name = std::string(96, 'n') + ".dat";
    ASSERT_TRUE(m_Dir.Write(name, "abc"));
    FilerHandle* h = filer_open_read(name.c_str(), 1, true);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::string(h->m_Name), name.substr(0, 63));
    EXPECT_EQ(h->m_Flags, uint32_t(FILER_FLAG_IN_USE | FILER_FLAG_READ | FILER_FLAG_BINARY));
    EXPECT_EQ(h->m_Size, 3);
    filer_close(h);
    FilerHandle* w = filer_open_write("w.dat", 1, false);
    ASSERT_NE(w, nullptr);
    // A text write has neither the read nor the binary flag, just the one for being in use. Its
    // size is -1, as it is not known while writing.
    EXPECT_EQ(w->m_Flags, uint32_t(FILER_FLAG_IN_USE));
    EXPECT_EQ(w->m_Size, -1);
    EXPECT_EQ(filer_size(w), -1);
    filer_close(w);
}

TEST_F(FilerHandles, SizeRewindsAndPositionsMove) {
    ASSERT_TRUE(m_Dir.Write("a.dat", Bytes(100)));
    FilerHandle* h = filer_open_read("a.dat", 1, true);
    ASSERT_NE(h, nullptr);
    char buffer[40];
    EXPECT_EQ(filer_read(h, 30, buffer), 30);
    EXPECT_EQ(filer_tell(h), 30);
    // Asking for the size moves the position back to 0, so code in the middle of a file must note
    // its position first and seek back afterwards.
    EXPECT_EQ(filer_size(h), 100);
    EXPECT_EQ(filer_tell(h), 0);
    // Skips from the 0 that the size call left, so the next byte read is number 10, not number 40.
    EXPECT_EQ(filer_skip(h, 10), 10);
    EXPECT_EQ(filer_read(h, 1, buffer), 1);
    EXPECT_EQ(buffer[0], Bytes(100)[10]);
    EXPECT_EQ(filer_seek(h, -1), 100);
    // At the end of the file a read gives 0, while -1 is kept for a null handle.
    EXPECT_EQ(filer_read(h, 1, buffer), 0);
    EXPECT_EQ(filer_read(nullptr, 1, buffer), -1);
    EXPECT_EQ(filer_write(nullptr, 1, buffer), -1);
    filer_close(h);
}

TEST_F(FilerHandles, MemoryBackedHandlesSeekWithinTheirSize) {
    const std::string bytes = Bytes(50);
    ASSERT_TRUE(m_Dir.Write("a.dat", bytes));
    ASSERT_TRUE(m_Dir.Write("empty.dat", ""));
    FilerHandle* empty = filer_open_read("empty.dat", 1, true);
    // Loading gives 0 when there is nothing to load, as with an empty file, and also for a handle
    // opened for writing.
    EXPECT_EQ(filer_load_to_memory(empty), 0);
    filer_close(empty);
    FilerHandle* w = filer_open_write("w.dat", 1, true);
    EXPECT_EQ(filer_load_to_memory(w), 0);
    filer_close(w);

    FilerHandle* h = filer_open_read("a.dat", 1, true);
    char buffer[64];
    // Moves the position to 5 first, to show that loading takes the whole file and starts again at
    // 0.
    ASSERT_EQ(filer_read(h, 5, buffer), 5);
    ASSERT_EQ(filer_load_to_memory(h), 1);
    EXPECT_TRUE(h->m_Flags & FILER_FLAG_MEMORY);
    EXPECT_EQ(h->m_File, nullptr);
    EXPECT_EQ(filer_tell(h), 0);
    // Clamped to the size, 50. From 45, a read of 10 then gets the last 5 bytes and ends at 50,
    // and skipping by -40 lands on 10.
    EXPECT_EQ(filer_seek(h, 1000), 50);
    EXPECT_EQ(filer_read(h, 10, buffer), 0);
    EXPECT_EQ(filer_seek(h, 45), 45);
    EXPECT_EQ(filer_read(h, 10, buffer), 5);
    EXPECT_EQ(std::string(buffer, 5), bytes.substr(45));
    EXPECT_EQ(filer_skip(h, -40), 10);
    EXPECT_EQ(filer_size(h), 50);
    EXPECT_EQ(filer_tell(h), 0);
    filer_close(h);
}

TEST_F(FilerHandles, UpdatesReplaceTheFileWholeAtClose) {
    ASSERT_TRUE(m_Dir.Write("a.dat", "0123456789"));
    FilerHandle* h = filer_open_update("a.dat", 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->m_Flags, uint32_t(FILER_FLAG_IN_USE | FILER_FLAG_UPDATE | FILER_FLAG_BINARY));
    char buffer[4];
    // Reads and writes share one position: after 2 bytes read, "abc" covers bytes 2 to 4, giving
    // "01abc56789". Seeking to -1 then goes to 10, and "XY" makes the file longer.
    EXPECT_EQ(filer_read(h, 2, buffer), 2);
    EXPECT_EQ(filer_write(h, 3, "abc"), 3);
    EXPECT_EQ(read_file(m_Dir.File("a.dat")), "0123456789");  // not before the close
    EXPECT_EQ(filer_seek(h, -1), 10);
    EXPECT_EQ(filer_write(h, 2, "XY"), 2);
    EXPECT_TRUE(filer_close(h));
    EXPECT_EQ(read_file(m_Dir.File("a.dat")), "01abc56789XY");

    h = filer_open_update("a.dat", 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(filer_write(h, 1, "!"), 1);
    // The rename is the last step that puts the new file in place, so the changed copy is dropped
    // and the close must report it.
    atomic_file_fail_next(AtomicFileStep::Rename);
    EXPECT_FALSE(filer_close(h));
    EXPECT_EQ(read_file(m_Dir.File("a.dat")), "01abc56789XY");
    // An update needs an existing file and does not create one.
    EXPECT_EQ(filer_open_update("missing.dat", 1), nullptr);
}

TEST_F(FilerHandles, ResourcesAreReadOnly) {
    TempDir resources;
    ASSERT_TRUE(resources.Write("r.dat", "abc"));
    filer_set_search_path(0, resources.Path().c_str());
    EXPECT_EQ(filer_open_write("r.dat", 0, true), nullptr);
    EXPECT_EQ(filer_open_update("r.dat", 0), nullptr);
    EXPECT_FALSE(filer_delete("r.dat", 0));
    EXPECT_FALSE(filer_rename("r.dat", "s.dat", 0));
    char path[512];
    // No full path is given out for search path 0, even for a file that exists there; its files
    // are reached by name through a read.
    EXPECT_EQ(filer_full_path(path, sizeof(path), "r.dat", 0), 0);
    EXPECT_EQ(read_file(resources.File("r.dat")), "abc");
    FilerHandle* h = filer_open_read("r.dat", 0, true);
    EXPECT_NE(h, nullptr);
    filer_close(h);
}

TEST_F(FilerHandles, ShortPathBuffersGetNothing) {
    // Filled beforehand, so an empty string afterwards shows that the call cleared it.
    char small[10] = "x";
    EXPECT_EQ(filer_full_path(small, sizeof(small), "a.dat", 1), 0);
    EXPECT_STREQ(small, "");
    char path[512];
    ASSERT_EQ(filer_full_path(path, sizeof(path), "a.dat", 1), 1);
    EXPECT_EQ(std::string(path), m_Dir.File("a.dat"));
}

TEST_F(FilerHandles, AbsolutePathsOnlyInsideTheGamesFolders) {
    ASSERT_TRUE(m_Dir.Write("a.dat", "abc"));
    char path[512];
    ASSERT_EQ(filer_full_path(path, sizeof(path), "a.dat", 1), 1);
    FilerHandle* h = filer_open_read(path, FILER_PATH_ABSOLUTE, true);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(filer_size(h), 3);
    filer_close(h);
    // What is accepted is one of the set folders, a single slash and a plain name. The "/./" and
    // "//" forms lead to the existing a.dat, so it is their spelling that gets them refused, not a
    // missing file.
    const std::string outside[] = {"/etc/passwd",
                                   "a.dat",
                                   m_Dir.Path() + "/../a.dat",
                                   m_Dir.Path() + "/./a.dat",
                                   m_Dir.Path() + "//a.dat",
                                   m_Dir.Path() + "/sub/a.dat",
                                   m_Dir.Path()};
    for (const std::string& name : outside)
        EXPECT_EQ(filer_open_read(name.c_str(), FILER_PATH_ABSOLUTE, true), nullptr) << name;
    // The engine-managed folder is never "/" on its own.
    EXPECT_EQ(filer_open_read("passwd", FILER_PATH_ENGINE_MANAGED, true), nullptr);
    filer_set_search_path(FILER_PATH_ENGINE_MANAGED, m_Dir.Path().c_str());
    h = filer_open_read("a.dat", FILER_PATH_ENGINE_MANAGED, true);
    EXPECT_NE(h, nullptr);
    filer_close(h);
}

TEST_F(FilerHandles, StatQueriesAndDates) {
    ASSERT_TRUE(m_Dir.Write("a.dat", "abcd"));
    struct tm when = {};
    when.tm_year = 2021 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 12;
    // Lets mktime work out daylight saving for that date; a fixed 0 could shift the time by an
    // hour.
    when.tm_isdst = -1;
    const time_t t = mktime(&when);
    struct timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, m_Dir.File("a.dat").c_str(), times, 0), 0);
    EXPECT_EQ(filer_stat_size("a.dat", 1), 4u);
    // A missing file and an empty one both give 0, so the size cannot tell whether a file exists.
    EXPECT_EQ(filer_stat_size("missing.dat", 1), 0u);
    EXPECT_EQ(filer_file_time("a.dat", 1), uint32_t(t));
    // Started at 1 so that the zeros expected for a missing file must have been written by the
    // call.
    uint16_t year = 1;
    uint8_t month = 1, day = 1, hour = 1, minute = 1, second = 1;
    filer_file_date("a.dat", 1, &year, &month, &day, &hour, &minute, &second);
    EXPECT_EQ(year, 2021);
    EXPECT_EQ(month, 2);  // March, counted from 0
    EXPECT_EQ(day, 5);
    filer_file_date("missing.dat", 1, &year, &month, &day, &hour, &minute, &second);
    EXPECT_EQ(year + month + day + hour + minute + second, 0);
    EXPECT_EQ(filer_stat_size("a.dat", FILER_PATH_ENGINE_MANAGED), 0u);
}

TEST_F(FilerHandles, RenameReplacesTheNewName) {
    ASSERT_TRUE(m_Dir.Write("a.dat", "new"));
    ASSERT_TRUE(m_Dir.Write("b.dat", "old"));
    EXPECT_TRUE(filer_rename("a.dat", "b.dat", 1));
    EXPECT_EQ(read_file(m_Dir.File("b.dat")), "new");
    EXPECT_FALSE(filer_exists("a.dat", 1));
    EXPECT_TRUE(filer_delete("b.dat", 1));
    EXPECT_FALSE(filer_exists("b.dat", 1));
}

TEST_F(FilerHandles, ScrambledReadsDoNotDependOnTheirOrder) {
    const std::string bytes = Bytes(9000);
    ASSERT_TRUE(m_Dir.Write("Scenario.sea", bytes));
    std::string whole(bytes.size(), 0), halves(bytes.size(), 0);
    FilerHandle* h = filer_open_read("Scenario.sea", 1, true);
    ASSERT_EQ(filer_set_scrambled(h), 1);
    EXPECT_TRUE(h->m_Flags & FILER_FLAG_SCRAMBLED);
    ASSERT_EQ(filer_read(h, uint32_t(whole.size()), whole.data()), int32_t(whole.size()));
    // Second half first, then the first half, from memory.
    ASSERT_EQ(filer_load_to_memory(h), 1);
    // The scrambling has to depend on the position in the file, not on how many bytes were read
    // before: the half starting at 4500 is read first and must still match the one long read.
    filer_seek(h, 4500);
    ASSERT_EQ(filer_read(h, 4500, halves.data() + 4500), 4500);
    filer_seek(h, 0);
    ASSERT_EQ(filer_read(h, 4500, halves.data()), 4500);
    filer_close(h);
    EXPECT_EQ(whole, halves);
    // Without this, a filer that handed out the stored bytes unchanged would pass the comparison
    // above.
    EXPECT_NE(whole, bytes);

    // Letters past "Y" fold to lower case before hashing, the others do not.
    auto descrambled = [&](const char* name) {
        EXPECT_TRUE(m_Dir.Write(name, bytes));
        FilerHandle* f = filer_open_read(name, 1, true);
        filer_set_scrambled(f);
        std::string out(64, 0);
        filer_read(f, 64, out.data());
        filer_close(f);
        return out;
    };
    EXPECT_EQ(descrambled("Z.sea"), descrambled("z.sea"));
    EXPECT_NE(descrambled("Y.sea"), descrambled("y.sea"));
}

TEST_F(FilerHandles, ScrambledBytesReadBackAsTheyWere) {
    const std::string plain = Bytes(5000);
    // The key follows the base name, so a folder in the name changes nothing.
    for (const char* name : {"Amber Fair.sea", "parks/Amber Fair.sea"}) {
        std::string stored = plain;
        // Scrambles in place what a scrambled read turns back. The file itself is stored under the
        // plain name both times; only the name given here has a folder.
        filer_scramble(name, reinterpret_cast<uint8_t*>(stored.data()), stored.size());
        EXPECT_NE(stored, plain);
        ASSERT_TRUE(m_Dir.Write("Amber Fair.sea", stored));
        FilerHandle* h = filer_open_read("Amber Fair.sea", 1, true);
        ASSERT_EQ(filer_set_scrambled(h), 1);
        std::string back(plain.size(), 0);
        ASSERT_EQ(filer_read(h, uint32_t(back.size()), back.data()), int32_t(back.size()));
        filer_close(h);
        EXPECT_EQ(back, plain) << name;
    }
}

namespace {

struct FilerScan : FilerFixture {
    // The search takes no handle, so one runs at a time and find_next carries on the latest one.
    // Names are copied out before moving on, because the record belongs to the filer.
    std::vector<std::string> Names(const char* mask, int path = 1) {
        std::vector<std::string> names;
        for (const FilerFileRecord* r = filer_find_first(mask, path); r; r = filer_find_next())
            names.push_back(r->m_Name);
        filer_find_close();
        return names;
    }
};

}  // namespace

TEST_F(FilerScan, MasksMatchTheExtensionIgnoringCase) {
    for (const char* name : {"Park.SV6", "a.sv6x", "config.dat", "notes", "a.sc6", "b.sv6.tmp"})
        ASSERT_TRUE(m_Dir.Write(name, "x"));
    using Names = std::vector<std::string>;
    // The mask has to match just the start of the extension, so "sv6" also takes "a.sv6x". The
    // order counts too: upper case sorts before lower case, which puts "Park.SV6" first. The
    // method needs "this->" because the local alias hides its name.
    EXPECT_EQ(Names({"Park.SV6", "a.sv6x"}), this->Names("sv6"));
    EXPECT_EQ(Names({"Park.SV6", "a.sc6", "a.sv6x"}), this->Names("s*"));
    // A bare "*" also takes names without an extension, but "b.sv6.tmp" stays out even here, so
    // unfinished writes are not listed.
    EXPECT_EQ(Names({"Park.SV6", "a.sc6", "a.sv6x", "config.dat", "notes"}), this->Names("*"));
    EXPECT_EQ(this->Names(nullptr), this->Names("*"));
    EXPECT_TRUE(this->Names("dat").empty());  // "config.dat" is taken only by "*"
}

TEST_F(FilerScan, AnInvalidSearchPathIsAFatalCheck) {
    LogCapture log;
    EXPECT_EQ(filer_find_first("pob", 5), nullptr);
    EXPECT_TRUE(log.Contains("INVALID SEARCH PATH 5 in FINDFILE"));
    EXPECT_TRUE(log.Contains("cGame_Utils_Filer"));
    // After a refused start there is no search to go on with, so the next call gives null and no
    // leftovers of an earlier search.
    EXPECT_EQ(filer_find_next(), nullptr);
}

TEST_F(FilerScan, RecordsCarrySizeDateAndPath) {
    ASSERT_TRUE(m_Dir.Write("a.pob", "12345"));
    const FilerFileRecord* r = filer_find_first("pob", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_Size, 5u);
    EXPECT_EQ(r->m_SearchPath, 1);
    // The date in the record is the same value that filer_file_time gives, so the two can be
    // compared directly.
    EXPECT_EQ(r->m_Date, filer_file_time("a.pob", 1));
    EXPECT_EQ(filer_find_next(), nullptr);
}
