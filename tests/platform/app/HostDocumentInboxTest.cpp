// Files reaching the game on the desktop: the command line, a drop on the window and the
// polled Inbox, whose files go once they are parked.
#include "platform/app/HostDocumentInbox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/AppShell.h"
#include "platform/app/DocumentImport.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class HostInbox : public ::testing::Test {
protected:
    HostInbox() : m_Import(m_Docs.Path()), m_Inbox(m_Import) {
        m_Import.SetImportedNotice([this] { ++m_Notices; });
    }
    std::string InboxFile(const std::string& name) const { return "Inbox/" + name; }

    TempDir m_Docs;
    TempDir m_Outside;
    DocumentImport m_Import;
    HostDocumentInbox m_Inbox;
    int m_Notices = 0;
};

}  // namespace

TEST_F(HostInbox, FilesInTheInboxAreParkedOnThePollWithOneNotice) {
    ASSERT_TRUE(m_Docs.Write(InboxFile("one.sv6"), "1"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("two.td6"), "2"));
    EXPECT_EQ(m_Inbox.Poll(0.5f), 0);
    // The first look sees them; the next, with nothing changed, takes them in.
    EXPECT_EQ(m_Inbox.Poll(0.6f), 0);
    EXPECT_TRUE(std::filesystem::exists(m_Docs.File(InboxFile("one.sv6"))));
    LogCapture log;
    EXPECT_EQ(m_Inbox.Poll(1.0f), 2);
    EXPECT_EQ(read_file(m_Docs.File("one.sv_")), "1");
    EXPECT_EQ(read_file(m_Docs.File("two.td_")), "2");
    EXPECT_EQ(m_Notices, 1);
    EXPECT_TRUE(log.Contains("Deleted 2 temp inbox files"));
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File(InboxFile("one.sv6"))));
    EXPECT_EQ(m_Inbox.PollNow(), 0);
    EXPECT_EQ(m_Notices, 1);
}

TEST_F(HostInbox, FoldersAndLinksInTheInboxAreLeftAlone) {
    ASSERT_TRUE(m_Outside.Write("keep.sv6", "outside"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("sub/inner.sv6"), "inner"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("plain.sv6"), "plain"));
    ASSERT_EQ(symlink(m_Outside.File("keep.sv6").c_str(), m_Docs.File(InboxFile("link.sv6")).c_str()), 0);
    EXPECT_EQ(m_Inbox.PollNow(), 0);
    LogCapture log;
    EXPECT_EQ(m_Inbox.PollNow(), 1);
    EXPECT_TRUE(log.Contains("Deleted 1 temp inbox files"));
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File(InboxFile("plain.sv6"))));
    EXPECT_EQ(read_file(m_Docs.File(InboxFile("sub/inner.sv6"))), "inner");
    EXPECT_TRUE(std::filesystem::is_symlink(m_Docs.File(InboxFile("link.sv6"))));
    EXPECT_EQ(read_file(m_Outside.File("keep.sv6")), "outside");
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File("link.sv_")));
}

TEST_F(HostInbox, CommandLineAndDroppedFilesAreParked) {
    ASSERT_TRUE(m_Outside.Write("a.sv6", "a"));
    ASSERT_TRUE(m_Outside.Write("b.sc6", "b"));
    EXPECT_EQ(m_Inbox.OpenAll({m_Outside.File("a.sv6"), m_Outside.File("none.sv6")}), 1);
    AppShell shell(nullptr);
    HostAppLifecycle lifecycle(shell, [this](const char* path) { m_Inbox.Open(path); });
    lifecycle.OnWindowEvent(host::HostWindowEvent::FileDropped, m_Outside.File("b.sc6").c_str());
    EXPECT_EQ(read_file(m_Docs.File("a.sv_")), "a");
    EXPECT_EQ(read_file(m_Docs.File("b.sc_")), "b");
    EXPECT_EQ(m_Notices, 2);
}

TEST_F(HostInbox, AnOpenLeavesTheFilesWaitingInTheInbox) {
    ASSERT_TRUE(m_Outside.Write("a.sv6", "a"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("waiting.sv6"), "w"));
    EXPECT_EQ(m_Inbox.PollNow(), 0);
    EXPECT_TRUE(m_Inbox.Open(m_Outside.File("a.sv6")));
    EXPECT_EQ(read_file(m_Docs.File("a.sv_")), "a");
    EXPECT_EQ(read_file(m_Outside.File("a.sv6")), "a");
    EXPECT_EQ(read_file(m_Docs.File(InboxFile("waiting.sv6"))), "w");
    EXPECT_EQ(m_Inbox.PollNow(), 1);
    EXPECT_EQ(read_file(m_Docs.File("waiting.sv_")), "w");
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File(InboxFile("waiting.sv6"))));
}

// The phone's hand-over: the file is put into the Inbox and its path given. It is parked at
// once and once, in however many spellings of the Inbox; one notice, no refusal, and it goes
// from the Inbox. What else waits there waits for its poll.
TEST_F(HostInbox, AFileOpenedFromInsideTheInboxIsParkedOnce) {
    const std::string cases[] = {m_Docs.File(InboxFile("handed.sv6")), m_Docs.File(InboxFile("../Inbox/./handed.sv6"))};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        std::filesystem::remove(m_Docs.File("handed.sv_"));
        m_Notices = 0;
        ASSERT_TRUE(m_Docs.Write(InboxFile("handed.sv6"), "h"));
        ASSERT_TRUE(m_Docs.Write(InboxFile("waiting.sv6"), "w"));
        LogCapture log;
        EXPECT_TRUE(m_Inbox.Open(path));
        EXPECT_EQ(read_file(m_Docs.File("handed.sv_")), "h");
        EXPECT_EQ(m_Notices, 1);
        EXPECT_EQ(log.Count("Imported file"), 1);
        EXPECT_EQ(log.Count("Deleted 1 temp inbox files"), 1);
        EXPECT_FALSE(log.Contains("Import refused"));
        EXPECT_FALSE(std::filesystem::exists(m_Docs.File(InboxFile("handed.sv6"))));
        EXPECT_EQ(read_file(m_Docs.File(InboxFile("waiting.sv6"))), "w");
    }
}

// Several given together, an outside file before them: the outside file's open does not clean
// the Inbox files named after it away unparked. A named Inbox file that is not there is refused.
TEST_F(HostInbox, InboxFilesGivenWithOthersAreAllParked) {
    ASSERT_TRUE(m_Outside.Write("a.sv6", "a"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("one.sv6"), "1"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("two.sv6"), "2"));
    LogCapture log;
    EXPECT_EQ(m_Inbox.OpenAll({m_Outside.File("a.sv6"), m_Docs.File(InboxFile("one.sv6")),
                               m_Docs.File(InboxFile("two.sv6")), m_Docs.File(InboxFile("none.sv6"))}),
              3);
    EXPECT_EQ(read_file(m_Docs.File("a.sv_")), "a");
    EXPECT_EQ(read_file(m_Docs.File("one.sv_")), "1");
    EXPECT_EQ(read_file(m_Docs.File("two.sv_")), "2");
    EXPECT_EQ(log.Count("Import refused"), 1);
    EXPECT_TRUE(log.Contains("Inbox/none.sv6 (No such file or directory)"));
    EXPECT_FALSE(m_Inbox.Open(m_Docs.File(InboxFile("none.sv6"))));
    EXPECT_EQ(m_Notices, 2);
}

namespace {

// Polls until the Inbox is settled: as many looks as a stable file needs and one more.
int poll_twice(HostDocumentInbox& inbox) {
    int parked = inbox.PollNow();
    return parked + inbox.PollNow();
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A file the game refuses for what it is is never deleted: it moves to "Inbox/Refused" whole,
// with a reason file beside it, and nothing is parked.
TEST_F(HostInbox, ImportKeepsRefusedFilesWithTheirReason) {
    struct Case {
        std::string m_Name;
        std::string m_Reason;
    };
    const Case cases[] = {
        {"huge.sv6", "larger than 67108864 bytes"},
        {"new\nline.sv6", "a name with control characters"},
        {std::string(129, 'n') + ".sv6", "a name over 128 bytes"},
        {"closed.sv6", geteuid() == 0 ? "" : "Permission denied"},
    };
    for (const Case& c : cases) {
        if (c.m_Reason.empty())
            continue;  // root reads every file
        SCOPED_TRACE(c.m_Name);
        const std::string source = m_Docs.File(InboxFile(c.m_Name));
        ASSERT_TRUE(m_Docs.Write(InboxFile(c.m_Name), "park bytes"));
        if (c.m_Name == "huge.sv6") {
            ASSERT_EQ(truncate(source.c_str(), 65ll << 20), 0);
        }
        if (c.m_Name == "closed.sv6") {
            ASSERT_EQ(chmod(source.c_str(), 0), 0);
        }
        const auto size = std::filesystem::file_size(source);
        LogCapture log;
        EXPECT_EQ(poll_twice(m_Inbox), 0);
        const std::string kept = m_Docs.File(InboxFile("Refused/" + c.m_Name));
        ASSERT_TRUE(std::filesystem::exists(kept));
        EXPECT_EQ(std::filesystem::file_size(kept), size);
        EXPECT_EQ(read_file(kept + ".reason"), "Not imported: " + c.m_Reason + "\n");
        EXPECT_EQ(log.Count("was refused (" + c.m_Reason + ") and is kept as "), 1);
        EXPECT_FALSE(std::filesystem::exists(source));
        // Refused files are not tried again.
        EXPECT_EQ(poll_twice(m_Inbox), 0);
        EXPECT_TRUE(std::filesystem::exists(kept));
    }
    EXPECT_EQ(names_in(m_Docs.Path()), std::vector<std::string>{"Inbox"});
    EXPECT_EQ(m_Notices, 0);
    // A second file of a refused name is kept beside the first.
    ASSERT_TRUE(m_Docs.Write(InboxFile("new\nline.sv6"), "again"));
    poll_twice(m_Inbox);
    EXPECT_EQ(read_file(m_Docs.File(InboxFile("Refused/new\nline.sv6 (2)"))), "again");
    EXPECT_TRUE(std::filesystem::exists(m_Docs.File(InboxFile("Refused/new\nline.sv6 (2).reason"))));
}

// A file that could not be parked for the game's own want (a full disk) stays in the Inbox,
// is told of once and is taken in on a later try; nothing is cut short.
TEST_F(HostInbox, ImportKeepsRefusedAFailedParkStaysForALaterTry) {
    ASSERT_TRUE(m_Docs.Write(InboxFile("park.sv6"), std::string(5000, 'p')));
    EXPECT_EQ(m_Inbox.PollNow(), 0);
    LogCapture log;
    atomic_file_fail_after(1000);
    EXPECT_EQ(m_Inbox.PollNow(), 0);
    atomic_file_fail_after(-1);
    EXPECT_EQ(read_file(m_Docs.File(InboxFile("park.sv6"))), std::string(5000, 'p'));
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File("park.sv_")));
    EXPECT_EQ(log.Count("Import failed: "), 1);
    EXPECT_EQ(log.Count("stays in the Inbox and is tried again later"), 1);
    // It waits its turn, then goes in whole.
    int parked = 0, polls = 0;
    while (parked == 0 && polls < 2 * HostDocumentInbox::RETRY_POLLS)
        parked = m_Inbox.PollNow(), ++polls;
    EXPECT_EQ(parked, 1);
    EXPECT_EQ(polls, HostDocumentInbox::RETRY_POLLS + 1);
    EXPECT_EQ(read_file(m_Docs.File("park.sv_")), std::string(5000, 'p'));
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File(InboxFile("park.sv6"))));
    EXPECT_EQ(log.Count("Import failed: "), 1);
}

// A file still being copied in is waited for: it is parked only once its size and time are
// the same on two looks running, and then whole.
TEST_F(HostInbox, ImportKeepsRefusedAGrowingFileIsWaitedFor) {
    const std::string source = m_Docs.File(InboxFile("big.sv6"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("big.sv6"), std::string(4096, 'a')));
    for (int look = 0; look < 4; ++look) {
        EXPECT_EQ(m_Inbox.PollNow(), 0) << look;
        FILE* f = std::fopen(source.c_str(), "ab");
        ASSERT_NE(f, nullptr);
        std::fputs(std::string(4096, char('b' + look)).c_str(), f);
        std::fclose(f);
    }
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File("big.sv_")));
    EXPECT_EQ(poll_twice(m_Inbox), 1);
    EXPECT_EQ(std::filesystem::file_size(m_Docs.File("big.sv_")), 5u * 4096u);
    EXPECT_FALSE(std::filesystem::exists(source));
}

// Before the run the Inbox is looked at twice a moment apart: what waits there unchanged is in
// before the game starts, with the files the command line gave.
TEST_F(HostInbox, AtStartUpWhatWaitsInTheInboxIsTakenIn) {
    ASSERT_TRUE(m_Outside.Write("a.sv6", "a"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("waiting.sv6"), "w"));
    EXPECT_EQ(m_Inbox.StartUp({m_Outside.File("a.sv6")}), 2);
    EXPECT_EQ(read_file(m_Docs.File("waiting.sv_")), "w");
    EXPECT_EQ(read_file(m_Docs.File("a.sv_")), "a");
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File(InboxFile("waiting.sv6"))));
    EXPECT_EQ(m_Notices, 2);
}

// Only a verified import removes its source: one that changed after it was read stays, and
// a file outside the Inbox is never removed.
TEST_F(HostInbox, ImportKeepsRefusedOnlyAVerifiedImportRemovesItsSource) {
    const std::string source = m_Docs.File(InboxFile("p.sv6"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("p.sv6"), "first"));
    const DocumentImport::Result result = m_Import.Take(source);
    ASSERT_TRUE(result.Parked());
    ASSERT_TRUE(m_Docs.Write(InboxFile("p.sv6"), "second, longer"));
    EXPECT_FALSE(m_Import.RemoveSource(source, result));
    EXPECT_EQ(read_file(source), "second, longer");
    ASSERT_TRUE(m_Outside.Write("o.sv6", "outside"));
    const DocumentImport::Result outside = m_Import.Take(m_Outside.File("o.sv6"));
    ASSERT_TRUE(outside.Parked());
    EXPECT_FALSE(m_Import.RemoveSource(m_Outside.File("o.sv6"), outside));
    EXPECT_EQ(read_file(m_Outside.File("o.sv6")), "outside");
    const DocumentImport::Result again = m_Import.Take(source);
    ASSERT_TRUE(again.Parked());
    EXPECT_TRUE(m_Import.RemoveSource(source, again));
    EXPECT_FALSE(std::filesystem::exists(source));
}
