// Two machines sharing one cloud folder: the records saved on machine A (its own player folder)
// travel through the cloud data file to machine B (another player folder), whose scenario
// picker then shows A's completion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/game_config.h"
#include "game/files/cloud_files.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "gui/GUIText.h"
#include "hud/HudCloudManager.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/host/HostCloudContainer.h"
#include "platform/host/HostFrameQueue.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScenarioBuilderFixtures.h"
#include "tests/support/TempDir.h"

namespace {

class HudCloudManagerRoundTrip : public FrontEndHarness {
protected:
    static void SetUpTestSuite() { ASSERT_FALSE(ScenarioFixtureFolder::Path().empty()); }
    HudCloudManagerRoundTrip() { UseRegisteredScreen(LAYOUT_LOAD_SCENARIO_PROGRESSION); }

    void SetUp() override {
        FrontEndHarness::SetUp();
        host::FrameQueue::Shared().Clear();
        cloud_reset();
        records_clear();
        game_config_load_bytes(nullptr, 0);
        filer_set_search_path(FILER_PATH_RESOURCES, m_Resources.Path().c_str());
        ASSERT_TRUE(ScenarioFixtureFolder::CopyInto(m_Resources.Path(),
                                                    {"Amber Fair.sea", "Birch Heights.sea", "Cobalt Square.sea"}));
        // The front end starts the cloud handler by the option, off here: no cloud folder yet.
        m_Session->SetCloudSave(false);
        StartFrontEnd(false);
        m_Session->SetCloudSave(true);
        scenario_list_scan();
    }
    void TearDown() override {
        Recording()->UseCloudManager(nullptr);
        m_Manager.reset();
        host::FrameQueue::Shared().Clear();
        cloud_reset();
        records_clear();
        filer_set_cloud_folder("");
        FrontEndHarness::TearDown();
    }

    // The machine whose player folder holds `documents`: its own cloud manager over the shared
    // cloud folder, and the file layer's documents there.
    void BeMachine(const std::string& documents) {
        Recording()->UseCloudManager(nullptr);
        m_Manager.reset();
        filer_set_search_path(FILER_PATH_DOCUMENTS, documents.c_str());
        Recording()->m_DocumentsPath = documents;
        m_Manager = std::make_unique<CloudManageriOS>(&HelixEngine::OnCloudEvent, Engine(), m_Container, documents);
        Recording()->UseCloudManager(m_Manager.get());
    }
    void CloudFrames(int count) {
        for (int i = 0; i < count; ++i) {
            host::FrameQueue::Shared().Drain();
            Frames(1);
            cloud_poll_incoming();
        }
    }
    std::string Text(LoLoadScenarioProgression* picker, int slot) const {
        GUIText* text = GUIText::FromObject(picker->GetWidget(slot));
        return text != nullptr ? text->GetText() : "?";
    }

    TempDir m_Resources;
    TempDir m_MachineA;
    TempDir m_Cloud;
    host::HostCloudFolder m_Container{m_Cloud.Path() + "/Cloud"};
    std::unique_ptr<CloudManageriOS> m_Manager;
};

}  // namespace

TEST_F(HudCloudManagerRoundTrip, RecordsSavedOnOneMachineShowInTheOthersPicker) {
    // Machine A finishes Birch Heights; its records upload goes to the cloud data file.
    BeMachine(m_MachineA.Path());
    ScenarioFixtureFolder::AddRecord("Birch Heights.sea", FILER_PATH_RESOURCES, 123450, 1700000000, "Robin");
    ASSERT_TRUE(records_save(false));
    LogCapture log;
    ASSERT_TRUE(cloud_upload_records());
    CloudFrames(3);
    EXPECT_TRUE(log.Contains("Cloud Event Received! CloudEvent_DidSaveToCloud"));
    EXPECT_EQ(read_file(m_Cloud.Path() + "/Cloud/Documents/" + ::HudCloudManager::DATA_FILE_NAME),
              read_file(m_MachineA.File(::HudCloudManager::DATA_FILE_NAME)));

    // Machine B has no records of its own until it loads the cloud's.
    BeMachine(m_Dir.Path());
    records_clear();
    scenario_list_link_records(false);
    EXPECT_EQ(records_count(), 0);
    Hud()->GetCloudManager()->SetCloudEnabled(true);
    CloudFrames(4);
    ASSERT_EQ(records_count(), 1);

    Front()->OpenScenarioPicker(0);
    Frames(2);
    auto* picker = static_cast<LoLoadScenarioProgression*>(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 0);
    ASSERT_TRUE(Tap("ScenarioView1_0"));
    EXPECT_STREQ(picker->GetSelectedFile(), "Birch Heights.sea");
    EXPECT_EQ(Text(picker, LoLoadScenarioProgression::COMPLETED_BY), "HUD_LOADSAVE_COMPLETED_BY Robin!");
    EXPECT_NE(Text(picker, LoLoadScenarioProgression::COMPANY_VALUE).find("12,345"), std::string::npos);
}
