// Files reaching the game on the desktop: the command line, a drop on the window and the
// polled Inbox, and the Inbox cleaned after them.
#include "platform/HostDocumentInbox.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/AppShell.h"
#include "platform/DocumentImport.h"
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
    EXPECT_TRUE(std::filesystem::exists(m_Docs.File(InboxFile("one.sv6"))));
    LogCapture log;
    EXPECT_EQ(m_Inbox.Poll(0.6f), 2);
    EXPECT_EQ(read_file(m_Docs.File("one.sv_")), "1");
    EXPECT_EQ(read_file(m_Docs.File("two.td_")), "2");
    EXPECT_EQ(m_Notices, 1);
    EXPECT_TRUE(log.Contains("Deleted 2 temp inbox files"));
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File(InboxFile("one.sv6"))));
    EXPECT_EQ(m_Inbox.PollNow(), 0);
    EXPECT_EQ(m_Notices, 1);
}

TEST_F(HostInbox, TheCleanupLeavesFoldersAndLinks) {
    ASSERT_TRUE(m_Outside.Write("keep.sv6", "outside"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("sub/inner.sv6"), "inner"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("plain.sv6"), "plain"));
    ASSERT_EQ(symlink(m_Outside.File("keep.sv6").c_str(), m_Docs.File(InboxFile("link.sv6")).c_str()), 0);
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

TEST_F(HostInbox, FilesWaitingInTheInboxAreParkedBeforeAnOpenCleansIt) {
    ASSERT_TRUE(m_Outside.Write("a.sv6", "a"));
    ASSERT_TRUE(m_Docs.Write(InboxFile("waiting.sv6"), "w"));
    EXPECT_TRUE(m_Inbox.Open(m_Outside.File("a.sv6")));
    EXPECT_EQ(read_file(m_Docs.File("a.sv_")), "a");
    EXPECT_EQ(read_file(m_Docs.File("waiting.sv_")), "w");
    EXPECT_FALSE(std::filesystem::exists(m_Docs.File(InboxFile("waiting.sv6"))));
}

// The phone's hand-over: the file is put into the Inbox and its path given. It is parked once,
// with whatever else waits there, in however many spellings of the Inbox; one notice, no
// refusal, and the Inbox is empty after.
TEST_F(HostInbox, AFileOpenedFromInsideTheInboxIsParkedOnce) {
    const std::string cases[] = {m_Docs.File(InboxFile("handed.sv6")), m_Docs.File(InboxFile("../Inbox/./handed.sv6"))};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        std::filesystem::remove(m_Docs.File("handed.sv_"));
        std::filesystem::remove(m_Docs.File("waiting.sv_"));
        m_Notices = 0;
        ASSERT_TRUE(m_Docs.Write(InboxFile("handed.sv6"), "h"));
        ASSERT_TRUE(m_Docs.Write(InboxFile("waiting.sv6"), "w"));
        LogCapture log;
        EXPECT_TRUE(m_Inbox.Open(path));
        EXPECT_EQ(read_file(m_Docs.File("handed.sv_")), "h");
        EXPECT_EQ(read_file(m_Docs.File("waiting.sv_")), "w");
        EXPECT_EQ(m_Notices, 1);
        EXPECT_EQ(log.Count("Imported file"), 2);
        EXPECT_FALSE(log.Contains("Import refused"));
        EXPECT_TRUE(std::filesystem::is_empty(m_Docs.File("Inbox")));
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
