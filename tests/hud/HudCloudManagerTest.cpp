// The HUD's cloud handler in the HUD harness, over a cloud manager on a scripted cloud folder:
// the connection error, the data file save, the events it acts on, conflicts merged into the
// records, and the records travelling between two player folders that share a cloud folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/game_config.h"
#include "game/core/game_init.h"
#include "game/core/game_session.h"
#include "game/files/cloud_files.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "hud/HudCloudManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "platform/CloudManager.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/cloud/iCloudHandler.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/HostCloudContainer.h"
#include "platform/host/HostFrameQueue.h"
#include "tests/support/HudHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

// The suite carries the handler's name; the handler itself is ::HudCloudManager here.
namespace cloud_handler_test {

class HudCloudManager : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        host::FrameQueue::Shared().Clear();
        cloud_reset();
        records_clear();
        Stub(LAYOUT_OPTIONS);
        // The game counts as initialised once its options are in (the records code's condition).
        game_config_load_bytes(nullptr, 0);
        m_Container = std::make_unique<host::HostCloudScripted>(m_Cloud.Path());
    }
    void TearDown() override {
        Recording()->UseCloudManager(nullptr);
        m_Manager.reset();
        host::FrameQueue::Shared().Clear();
        cloud_reset();
        records_clear();
        filer_set_cloud_folder("");
        HudHarness::TearDown();
    }

    // This machine's cloud manager over the shared folder, its local folder the documents.
    void Connect(const std::string& documents) {
        Recording()->UseCloudManager(nullptr);
        m_Manager.reset();
        Recording()->m_DocumentsPath = documents;
        m_Manager = std::make_unique<CloudManageriOS>(&HelixEngine::OnCloudEvent, Engine(), *m_Container, documents);
        Recording()->UseCloudManager(m_Manager.get());
    }
    ::HudCloudManager* Cloud() const { return Hud()->GetCloudManager(); }
    int Dialogs() const { return CountLayoutsOfType(LAYOUT_DIALOG); }
    // Frames with the frame queue drained first, as the platform engine does, and the game's
    // poll of the received slots (the harness's game never finishes its own start-up steps).
    // Files another machine changes are seen by frames iCloudHandler::SCAN_SECONDS apart.
    void CloudFrames(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i) {
            host::FrameQueue::Shared().Drain();
            Frames(1, dt);
            cloud_poll_incoming();
        }
    }
    std::string CloudFile(const std::string& name) const { return m_Cloud.Path() + "/Documents/" + name; }
    // A records blob holding one completed scenario.
    std::string Blob(const std::string& scenario, int32_t outcome) {
        records_clear();
        std::string key(RECORDS_KEY_BYTES, '\0');
        key.replace(0, scenario.size(), scenario);
        records_add(key.data());
        records_get(0)->m_Outcome = outcome;
        EXPECT_TRUE(records_save(false));
        const std::string file = read_file(m_Dir.File(RECORDS_FILE_NAME));
        std::vector<uint8_t> blob =
            cloud_blob_wrap(RECORDS_FILE_NAME, reinterpret_cast<const uint8_t*>(file.data()), file.size(), 7);
        records_clear();
        EXPECT_TRUE(records_save(false));
        return std::string(blob.begin(), blob.end());
    }

    TempDir m_Cloud;
    std::unique_ptr<host::HostCloudScripted> m_Container;
    std::unique_ptr<CloudManageriOS> m_Manager;
};

// Without cloud storage, each switch on shows the connection error once and refreshes an open
// options screen; switching off shows nothing.
TEST_F(HudCloudManager, SwitchingOnWithoutSupportShowsTheErrorOncePerSwitch) {
    ASSERT_NE(Cloud(), nullptr);
    EXPECT_EQ(Engine()->GetExternalCloudHandler(), Cloud());
    auto* options = static_cast<StubLayout*>(Layouts()->OpenLayout(LAYOUT_OPTIONS, false));
    ASSERT_NE(options, nullptr);
    Cloud()->SetCloudEnabled(false);
    Frames(1);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(options->m_OptionRefreshes, 0);
    Cloud()->SetCloudEnabled(true);
    Frames(1);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(options->m_OptionRefreshes, 1);
    Cloud()->SetCloudEnabled(false);
    Frames(1);
    EXPECT_EQ(options->m_OptionRefreshes, 1);

    // With a cloud folder, switching on asks for the data file instead.
    Connect(m_Dir.Path());
    LogCapture log;
    m_Session->SetCloudSave(true);
    Cloud()->SetCloudEnabled(true);
    Frames(1);
    EXPECT_TRUE(Cloud()->IsCloudSupported());
    EXPECT_TRUE(log.Contains("HudCloudManager: Starting Loading Documents from Cloud"));
    EXPECT_EQ(options->m_OptionRefreshes, 1);
}

// The start with the cloud-save option on: a run without cloud storage (no cloud manager, as
// --no-cloud makes) asks the cloud nothing and a cloud that cannot be reached is logged; neither
// shows the connection error, which had come at every start. A reachable cloud loads at once.
TEST_F(HudCloudManager, TheStartWithTheOptionOnShowsNoConnectionError) {
    const struct {
        const char* m_Case;
        bool m_Manager;
        bool m_Supported;
        const char* m_Line;
    } cases[] = {
        {"no cloud in the run", false, false, "HudCloudManager: no cloud storage in this run"},
        {"cannot be reached", true, false, "HudCloudManager: cloud storage cannot be reached"},
        {"reached", true, true, "HudCloudManager: Starting Loading Documents from Cloud"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Case);
        // A new run: the start runs once per HUD.
        Recording()->UseCloudManager(nullptr);
        m_Manager.reset();
        Restart(m_Options);
        game_config_load_bytes(nullptr, 0);
        m_Session->SetCloudSave(true);
        m_Container->SetSupported(c.m_Supported);
        if (c.m_Manager)
            Connect(m_Dir.Path());
        ASSERT_NE(Cloud(), nullptr);
        LogCapture log;
        Hud()->StartCloudOnce();
        Frames(1);
        EXPECT_EQ(Dialogs(), 0);
        EXPECT_TRUE(log.Contains(c.m_Line));
        EXPECT_EQ(Engine()->CloudIsEnabled(), c.m_Manager);
    }
    // The player's own switch still says it, once.
    m_Container->SetSupported(false);
    Cloud()->SetCloudEnabled(true);
    Frames(1);
    EXPECT_EQ(Dialogs(), 1);
}

// Events the handler does not act on change nothing.
TEST_F(HudCloudManager, AllSavedAndConflictsResolvedEventsAreIgnored) {
    for (int type : {int(CloudEvent_DidSaveAllToCloud), int(CloudEvent_ConflictsResolved), 99}) {
        CloudEventRecord event;
        event.m_Type = type;
        std::snprintf(event.m_Path, sizeof event.m_Path, "%s", m_Dir.File("x.bin").c_str());
        Cloud()->OnCloudEvent(&event);
    }
    EXPECT_EQ(cloud_upload_state(), CLOUD_UPLOAD_IDLE);
    EXPECT_EQ(cloud_slot_mask(), 0u);
    // A saving error and a save are the upload's outcome.
    CloudEventRecord event;
    event.m_Type = CloudEvent_Error;
    event.m_Code = CloudError_SavingToCloud;
    Cloud()->OnCloudEvent(&event);
    EXPECT_EQ(cloud_upload_state(), CLOUD_UPLOAD_FAILED);
    event.m_Type = 14;
    Cloud()->OnCloudEvent(&event);
    EXPECT_EQ(cloud_upload_state(), CLOUD_UPLOAD_FINISHED);
}

// With the cloud-save option off nothing is written; a write that stops short keeps the old
// data file and uploads nothing.
TEST_F(HudCloudManager, TheDataFileIsSavedWholeOrNotAtAll) {
    Connect(m_Dir.Path());
    const std::string data = m_Dir.File(::HudCloudManager::DATA_FILE_NAME);
    m_Session->SetCloudSave(false);
    const std::string block(4000, 'b');
    EXPECT_FALSE(Cloud()->CanSync());
    EXPECT_FALSE(Cloud()->SaveData(block.data(), block.size()));
    EXPECT_EQ(read_file(data), "");

    m_Session->SetCloudSave(true);
    ASSERT_TRUE(Cloud()->CanSync());
    ASSERT_TRUE(m_Dir.Write(::HudCloudManager::DATA_FILE_NAME, "previous"));
    LogCapture log;
    atomic_file_fail_after(1000);
    EXPECT_FALSE(Cloud()->SaveData(block.data(), block.size()));
    atomic_file_fail_after(-1);
    EXPECT_TRUE(log.Contains("HudCloudManager::SaveDocumentsToCloud cannot write local file"));
    EXPECT_EQ(read_file(data), "previous");
    CloudFrames(3);
    EXPECT_FALSE(host::HostCloudFolder(m_Cloud.Path()).Exists(CloudFile(::HudCloudManager::DATA_FILE_NAME)));

    EXPECT_TRUE(Cloud()->SaveData(block.data(), block.size()));
    EXPECT_EQ(read_file(data), block);
    CloudFrames(3);
    EXPECT_EQ(read_file(CloudFile(::HudCloudManager::DATA_FILE_NAME)), block);
    EXPECT_TRUE(log.Contains("Cloud Event Received! CloudEvent_DidSaveToCloud"));
}

// Three versions of the data file in conflict reach the session in order, the document is
// resolved once, and every version's records are merged.
TEST_F(HudCloudManager, ConflictingVersionsAreMergedAndResolvedOnce) {
    Connect(m_Dir.Path());
    m_Session->SetCloudSave(true);
    const std::string name = ::HudCloudManager::DATA_FILE_NAME;
    ASSERT_TRUE(m_Cloud.Write("Documents/" + name, Blob("one.sc6", 1)));
    Cloud()->LoadDocumentsFromCloud();
    CloudFrames(4);
    ASSERT_EQ(records_count(), 1);
    ASSERT_TRUE(m_Cloud.Write("Documents/" + name + ".conflict-1", Blob("two.sc6", 2)));
    ASSERT_TRUE(m_Cloud.Write("Documents/" + name + ".conflict-2", Blob("three.sc6", 3)));
    struct timespec t1[2] = {{1000, 0}, {1000, 0}};
    struct timespec t2[2] = {{2000, 0}, {2000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, CloudFile(name + ".conflict-1").c_str(), t1, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, CloudFile(name + ".conflict-2").c_str(), t2, 0), 0);
    LogCapture log;
    CloudFrames(4, iCloudHandler::SCAN_SECONDS);
    const std::vector<std::string> lines = log.Lines();
    std::vector<std::string> received;
    for (const std::string& line : lines)
        if (line.rfind("New cloud file received: ", 0) == 0)
            received.push_back(line.substr(25));
    EXPECT_EQ(received, (std::vector<std::string>{CloudFile(name), CloudFile(name + ".conflict-1"),
                                                  CloudFile(name + ".conflict-2")}));
    EXPECT_EQ(m_Container->m_Resolves, 1);
    EXPECT_FALSE(host::HostCloudFolder(m_Cloud.Path()).Exists(CloudFile(name + ".conflict-1")));
    EXPECT_FALSE(host::HostCloudFolder(m_Cloud.Path()).Exists(CloudFile(name + ".conflict-2")));
    EXPECT_EQ(records_count(), 3);
}

// A bad version is dropped by the records merge and merges nothing.
TEST_F(HudCloudManager, ABadReceivedFileMergesNothing) {
    Connect(m_Dir.Path());
    m_Session->SetCloudSave(true);
    ASSERT_TRUE(m_Cloud.Write(std::string("Documents/") + ::HudCloudManager::DATA_FILE_NAME, std::string(300, 'x')));
    LogCapture log;
    Cloud()->LoadDocumentsFromCloud();
    CloudFrames(4);
    EXPECT_TRUE(log.Contains("Cloud file failed verify"));
    EXPECT_EQ(records_count(), 0);
    EXPECT_EQ(cloud_slot_mask(), 0u);
}

}  // namespace cloud_handler_test
