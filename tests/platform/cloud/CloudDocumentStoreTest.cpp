// The document store over a scripted cloud folder: the query's predicate and restarts, loads
// by change date, saves that create or overwrite, conflict copies and their resolution.
#include <gtest/gtest.h>

#include "platform/host/AtomicFile.h"
#include "tests/platform/cloud/CloudFixture.h"

namespace {

class CloudDocumentStore : public CloudFixture {};

}  // namespace

TEST_F(CloudDocumentStore, TheQueryIsOneNameTestOrAnOrOfThem) {
    const struct {
        std::vector<std::string> m_Names;
        bool m_Compound;
        const char* m_Text;
    } cases[] = {
        {{"a.bin"}, false, "FSName == 'a.bin'"},
        {{"a.bin", "b.bin"}, true, "(FSName == 'a.bin') OR (FSName == 'b.bin')"},
    };
    for (const auto& c : cases) {
        Load(c.m_Names);
        Frame();
        EXPECT_EQ(Handler().predicate().IsCompound(), c.m_Compound);
        EXPECT_EQ(Handler().predicate().Text(), c.m_Text);
        ASSERT_NE(Handler().query(), nullptr);
        EXPECT_EQ(Handler().query()->GetNames(), c.m_Names);
    }
}

// A second request stops the running query and starts the new one in the same update; the
// conflict list is emptied and the old query's notice never arrives.
TEST_F(CloudDocumentStore, ASecondLoadRestartsTheQueryAndEmptiesTheConflicts) {
    ASSERT_TRUE(WriteCloud("a.bin", "A"));
    ASSERT_TRUE(WriteCloud("b.bin", "B"));
    Load({"a.bin"});
    m_Manager->Update(0.0f);
    CloudDocEntry entry;
    entry.m_ModificationTime = 3.0;
    ASSERT_TRUE(m_Manager->OnDocumentStateChanged("x.bin", entry));
    Load({"b.bin"});
    m_Manager->Update(0.0f);
    EXPECT_TRUE(m_Manager->GetDocumentList().empty());
    EXPECT_EQ(Handler().predicate().Text(), "FSName == 'b.bin'");
    EXPECT_TRUE(Handler().query()->IsStarted());
    EXPECT_FALSE(Handler().query()->IsStopped());
    Frame(3);
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_DidLoadFromCloud});
    EXPECT_EQ(m_Events[0].m_Name, "b.bin");
    EXPECT_EQ(m_Events[0].m_Path, CloudFile("b.bin"));
}

TEST_F(CloudDocumentStore, AQueryThatFindsNothingSaysSo) {
    Load({"vlkcclouddata.bin"});
    Frame(3);
    EXPECT_EQ(Types(), std::vector<int>{CloudEvent_NoFilesFound});
}

// A known document whose change date did not move is not loaded again but counts; a changed
// one loads; once every item is current and uploaded, the all-loaded and all-saved events.
TEST_F(CloudDocumentStore, AnUnchangedDocumentIsCountedButNotReloaded) {
    ASSERT_TRUE(WriteCloud("a.bin", "A", 1000));
    ASSERT_TRUE(WriteCloud("b.bin", "B", 1000));
    Load({"a.bin", "b.bin"});
    Frame(4);
    ASSERT_EQ(Types(), (std::vector<int>{CloudEvent_DidLoadFromCloud, CloudEvent_DidLoadFromCloud}));
    EXPECT_EQ(Handler().getLoadCount(), 2);
    EXPECT_EQ(Handler().getLoadCountMax(), 2);
    EXPECT_FALSE(Handler().isProcessingQueries());
    m_Events.clear();
    ASSERT_TRUE(WriteCloud("b.bin", "B2", 2000));
    Frame(3, iCloudHandler::SCAN_SECONDS);
    ASSERT_EQ(Types(), (std::vector<int>{CloudEvent_DidLoadFromCloud, CloudEvent_DidLoadAllFromCloud,
                                         CloudEvent_DidSaveAllToCloud}));
    EXPECT_EQ(m_Events[0].m_Name, "b.bin");
    EXPECT_EQ(Handler().getLoadCount(), 4);
    ASSERT_NE(Handler().FindDocInDocArray("b.bin"), nullptr);
    const std::vector<uint8_t>& data = Handler().FindDocInDocArray("b.bin")->dataContent();
    EXPECT_EQ(std::string(data.begin(), data.end()), "B2");
}

// A pending item is asked for once; when it is current the load follows.
TEST_F(CloudDocumentStore, APendingItemIsDownloadedOnceThenLoaded) {
    ASSERT_TRUE(WriteCloud("a.bin", "A"));
    m_Container.MarkPending("a.bin");
    Load({"a.bin"});
    Frame(2);
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(m_Container.m_Downloads, 1);
    EXPECT_TRUE(Handler().isDownloadingData());
    Frame(3);
    EXPECT_EQ(m_Container.m_Downloads, 1);
    // The new document opens after the update that found every item current.
    ASSERT_EQ(Types(), (std::vector<int>{CloudEvent_DidLoadAllFromCloud, CloudEvent_DidSaveAllToCloud,
                                         CloudEvent_DidLoadFromCloud}));
    EXPECT_FALSE(Handler().isDownloadingData());
}

// A new document: an empty cloud file is made, saved, reopened, then the save event; a known
// one is overwritten and the event follows the save at once.
TEST_F(CloudDocumentStore, SavingCreatesThenOverwrites) {
    ASSERT_TRUE(WriteLocal("vlkcclouddata.bin", "first"));
    Save({"vlkcclouddata.bin"});
    EXPECT_TRUE(Exists(CloudFile("vlkcclouddata.bin")));
    EXPECT_TRUE(m_Events.empty());
    Frame();
    EXPECT_TRUE(m_Events.empty());  // saved; reopening
    Frame();
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_DidSaveToCloud});
    EXPECT_EQ(m_Events[0].m_Name, "vlkcclouddata.bin");
    EXPECT_EQ(m_Events[0].m_Path, CloudFile("vlkcclouddata.bin"));
    EXPECT_EQ(read_file(CloudFile("vlkcclouddata.bin")), "first");

    m_Events.clear();
    ASSERT_TRUE(WriteLocal("vlkcclouddata.bin", "second"));
    Save({"vlkcclouddata.bin"});
    Frame();
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_DidSaveToCloud});
    EXPECT_EQ(read_file(CloudFile("vlkcclouddata.bin")), "second");
    EXPECT_EQ(Handler().docArray().size(), 1u);
}

// A save that cannot go ahead keeps the cloud file and reports the saving error, so that the
// records upload tries again instead of waiting for an event that never comes.
TEST_F(CloudDocumentStore, AFailedSaveKeepsTheCloudFileAndReportsIt) {
    ASSERT_TRUE(WriteCloud("vlkcclouddata.bin", "cloud copy"));
    ASSERT_TRUE(WriteLocal("vlkcclouddata.bin", "local copy"));
    m_Container.Fail(host::HostCloudScripted::Step::Write);
    Save({"vlkcclouddata.bin"});
    Frame(2);
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_Error});
    EXPECT_EQ(m_Events[0].m_Code, CloudError_SavingToCloud);
    EXPECT_EQ(read_file(CloudFile("vlkcclouddata.bin")), "cloud copy");

    // An unreadable local file saves nothing over the cloud's.
    m_Events.clear();
    Save({"missing.bin"});
    Frame(2);
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_Error});
    EXPECT_FALSE(Exists(CloudFile("missing.bin")));
}

TEST_F(CloudDocumentStore, WithoutSupportNothingHappens) {
    m_Container.SetSupported(false);
    ASSERT_TRUE(WriteLocal("a.bin", "A"));
    Load({"a.bin"});
    Save({"a.bin"});
    Frame(3);
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(Handler().query(), nullptr);
    EXPECT_FALSE(m_Manager->CanSupport());
    EXPECT_STREQ(m_Manager->GetCloudPathForFileName("a.bin"), "");
}

// A conflict copy appearing beside a loaded document is a conflict notice; a later one brings
// only itself; resolving deletes the copies and keeps the document.
TEST_F(CloudDocumentStore, ConflictCopiesAreNoticedOnceAndResolvedAway) {
    ASSERT_TRUE(WriteCloud("a.bin", "current", 1000));
    Load({"a.bin"});
    Frame(3);
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_DidLoadFromCloud});
    m_Events.clear();
    ASSERT_TRUE(WriteCloud("a.bin.conflict-1", "other", 900));
    Frame(2, iCloudHandler::SCAN_SECONDS);
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_DidAddConflict});
    EXPECT_EQ(m_Events[0].m_Versions, (std::vector<std::string>{CloudFile("a.bin"), CloudFile("a.bin.conflict-1")}));
    m_Events.clear();
    ASSERT_TRUE(WriteCloud("a (conflicted copy 2026-12-29).bin", "third", 950));
    Frame(2, iCloudHandler::SCAN_SECONDS);
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_DidAddConflict});
    EXPECT_EQ(m_Events[0].m_Versions, std::vector<std::string>{CloudFile("a (conflicted copy 2026-12-29).bin")});
    ASSERT_EQ(m_Manager->GetDocumentList().size(), 1u);
    EXPECT_EQ(m_Manager->GetDocumentList()[0].m_Versions.size(), 3u);

    m_Events.clear();
    m_Manager->ResolveConflictByIndex(0);
    Frame(3);
    EXPECT_EQ(m_Container.m_Resolves, 1);
    EXPECT_FALSE(Exists(CloudFile("a.bin.conflict-1")));
    EXPECT_FALSE(Exists(CloudFile("a (conflicted copy 2026-12-29).bin")));
    EXPECT_EQ(read_file(CloudFile("a.bin")), "current");
    EXPECT_EQ(Types(), std::vector<int>{CloudEvent_ConflictsResolved});
}

// Updates without a change leave the folder alone for a second; a change made through the
// container is looked at in the very next update; one made by others once the second is over.
TEST_F(CloudDocumentStore, TheFolderIsLookedAtOnceASecondOrAtOnceAfterItsOwnChange) {
    ASSERT_TRUE(WriteCloud("a.bin", "current", 1000));
    Load({"a.bin"});
    Frame(3);
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_DidLoadFromCloud});
    m_Events.clear();
    const int scans = m_Container.m_Scans;
    Frame(30);
    EXPECT_EQ(m_Container.m_Scans, scans);

    std::string error;
    ASSERT_TRUE(m_Container.WriteFile(CloudFile("a.bin.conflict-1"), {'o'}, &error)) << error;
    Frame();
    EXPECT_EQ(m_Container.m_Scans, scans + 1);
    Frame();
    EXPECT_EQ(Types(), std::vector<int>{CloudEvent_DidAddConflict});

    m_Events.clear();
    ASSERT_TRUE(WriteCloud("a.bin.conflict-2", "other", 900));
    Frame(57);  // 58 updates since the last look
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(m_Container.m_Scans, scans + 1);
    Frame(4);
    EXPECT_EQ(m_Container.m_Scans, scans + 2);
    ASSERT_EQ(Types(), std::vector<int>{CloudEvent_DidAddConflict});
    EXPECT_EQ(m_Events[0].m_Versions, std::vector<std::string>{CloudFile("a.bin.conflict-2")});
}

// A copy goes through a temporary: a copy that fails half-way leaves the destination whole.
TEST_F(CloudDocumentStore, ACopyNeverRemovesTheDestinationFirst) {
    ASSERT_TRUE(WriteLocal("from.bin", std::string(4096, 'n')));
    ASSERT_TRUE(WriteLocal("to.bin", "old contents"));
    atomic_file_fail_after(100);
    EXPECT_FALSE(m_Manager->CopyFile(m_Local.File("to.bin").c_str(), m_Local.File("from.bin").c_str()));
    atomic_file_fail_after(-1);
    EXPECT_EQ(read_file(m_Local.File("to.bin")), "old contents");
    EXPECT_TRUE(m_Manager->CopyFile(m_Local.File("to.bin").c_str(), m_Local.File("from.bin").c_str()));
    EXPECT_EQ(read_file(m_Local.File("to.bin")), std::string(4096, 'n'));
}
