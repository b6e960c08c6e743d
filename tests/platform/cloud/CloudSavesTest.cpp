// Saved parks through a shared cloud folder between two player folders: a park saved in one
// appears in the other and loads there; a damaged one never replaces the park it would have.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_file_info.h"
#include "game/files/park_load.h"
#include "game/map/research.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/HostCloudContainer.h"
#include "platform/host/HostFrameQueue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"

namespace {

void no_events(CloudCallbackArgs*) {}

// One player's side: the folder the game keeps its parks in and its cloud manager over the
// shared folder.
struct Player {
    explicit Player(const std::string& cloud) : m_Container(cloud) {
        m_Manager = std::make_unique<CloudManageriOS>(&no_events, nullptr, m_Container, m_Folder.Path());
        m_Manager->SetSaveCheck(
            [](const std::string& path, std::string* why) { return saved_game_file_check(path.c_str(), why); });
    }
    ~Player() { m_Manager.reset(); }
    // The file layer works in this player's folder.
    void Use() const { filer_set_search_path(FILER_PATH_DOCUMENTS, m_Folder.Path().c_str()); }

    TempDir m_Folder;
    host::HostCloudFolder m_Container;
    std::unique_ptr<CloudManageriOS> m_Manager;
};

class CloudSaves : public ObjectTestFolders {
protected:
    CloudSaves() : m_Home(m_Cloud.Path() + "/container"), m_Away(m_Cloud.Path() + "/container") {
        host::FrameQueue::Shared().Clear();
    }
    ~CloudSaves() override { host::FrameQueue::Shared().Clear(); }
    void TearDown() override {
        file_abort();
        ObjectTestFolders::TearDown();
    }

    // A small park saved by the game into the player's folder.
    void SavePark(const Player& player, const char* name, int32_t cash) {
        player.Use();
        park_file_reset_to_empty_park();
        research_list_set_empty();
        g_GameState.m_Park.m_Finance.m_Cash = cash;
        finance_rescramble_cash();
        finance_update_cash_check();
        ASSERT_TRUE(game_save_begin(name, FILER_PATH_DOCUMENTS));
        int error = 0;
        ASSERT_EQ(park_file_fixture_run(game_save_step, &error), 1) << error;
    }
    // Loads the player's park: the load's error word (0 when it loaded).
    int LoadPark(const Player& player, const char* name) {
        player.Use();
        park_file_reset_to_empty_park();
        if (!game_load_begin(name, FILER_PATH_DOCUMENTS))
            return -100;
        int error = 0;
        park_file_fixture_run(game_load_step, &error);
        return error;
    }

    TempDir m_Cloud;
    Player m_Home;
    Player m_Away;
};

}  // namespace

TEST_F(CloudSaves, AParkSavedInOneFolderAppearsInTheOtherAndLoads) {
    SavePark(m_Home, "Play Test.sv6", 123456);
    const std::string saved = read_file(m_Home.m_Folder.File("Play Test.sv6"));
    LogCapture log;
    m_Home.m_Manager->UploadFile("Play Test.sv6");
    EXPECT_FALSE(log.Contains("Local file not found"));
    EXPECT_TRUE(log.Contains("File successfully uploaded to iCloud: "));

    m_Away.Use();
    m_Away.m_Manager->CheckAllSaves();
    EXPECT_TRUE(m_Away.m_Manager->GetNewChangesAvailable());
    m_Away.m_Manager->DownloadAllSaves();
    EXPECT_TRUE(log.Contains("Successfully copied Play Test.sv6 to local storage."));
    EXPECT_TRUE(read_file(m_Away.m_Folder.File("Play Test.sv6")) == saved);
    EXPECT_EQ(LoadPark(m_Away, "Play Test.sv6"), 0);
    EXPECT_EQ(finance_get_cash(), 123456);
    // Nothing is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(m_Away.m_Folder.Path()))
        EXPECT_EQ(entry.path().filename(), "Play Test.sv6");
}

// A cloud copy that is damaged, or no park at all, is refused: the player's park stays as it
// was and the download is kept aside with a line saying why.
TEST_F(CloudSaves, ADamagedParkIsRefusedAndKeptAside) {
    SavePark(m_Home, "Play Test.sv6", 5000);
    m_Home.m_Manager->UploadFile("Play Test.sv6");
    m_Away.Use();
    m_Away.m_Manager->DownloadAllSaves();
    const std::string good = read_file(m_Away.m_Folder.File("Play Test.sv6"));
    ASSERT_FALSE(good.empty());
    const std::string cloudPark = m_Cloud.Path() + "/container/Documents/Play Test.sv6";
    struct Case {
        const char* m_What;
        std::string m_Bytes;
        const char* m_Why;
    };
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x55;
    std::string scenario = park_file_fixture_minimal(PARK_FILE_KIND_SCENARIO, 0);
    const Case cases[] = {
        {"a byte flipped", flipped, "its checksum does not match"},
        {"cut short", good.substr(0, good.size() / 3), "its checksum does not match"},
        {"a scenario under the name", scenario, "it is not a saved park"},
    };
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        {
            FILE* f = std::fopen(cloudPark.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.m_Bytes.data(), 1, c.m_Bytes.size(), f);
            std::fclose(f);
        }
        // Newer than the player's copy, so the download would replace it.
        struct stat st;
        ASSERT_EQ(stat(m_Away.m_Folder.File("Play Test.sv6").c_str(), &st), 0);
        const utimbuf times{st.st_mtime + 60 * (kept + 1), st.st_mtime + 60 * (kept + 1)};
        ASSERT_EQ(utime(cloudPark.c_str(), &times), 0);
        LogCapture log;
        m_Away.m_Manager->DownloadAllSaves();
        EXPECT_EQ(log.Count(std::string("Cloud file Play Test.sv6 refused (") + c.m_Why + ")"), 1);
        EXPECT_TRUE(read_file(m_Away.m_Folder.File("Play Test.sv6")) == good);
        const std::string aside = m_Away.m_Folder.File(kept == 0 ? "Play Test.sv6.refused"
                                                                 : "Play Test.sv6.refused-" + std::to_string(kept + 1));
        EXPECT_TRUE(read_file(aside) == c.m_Bytes);
        ++kept;
    }
    // Each sync brings the refused file down again: the copy kept already stands for it.
    for (int again = 1; again <= 3; ++again) {
        const utimbuf times{time(nullptr) + 60 * again, time(nullptr) + 60 * again};
        ASSERT_EQ(utime(cloudPark.c_str(), &times), 0);
        LogCapture log;
        m_Away.m_Manager->DownloadAllSaves();
        EXPECT_EQ(log.Count("the download was kept before as " + m_Away.m_Folder.File("Play Test.sv6.refused-3")), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(m_Away.m_Folder.File("Play Test.sv6.refused-4")));
    EXPECT_EQ(LoadPark(m_Away, "Play Test.sv6"), 0);
    EXPECT_EQ(finance_get_cash(), 5000);
    // No download left a temporary in either folder.
    for (const std::string& folder : {m_Away.m_Folder.Path(), m_Cloud.Path() + "/container/Documents"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_FALSE(atomic_file_is_temporary(entry.path().filename())) << entry.path();
}

// Copies an earlier run left unfinished in the shared folder (a kill in the copy) are gone
// once the cloud starts again; those of a write that may still be going, and files of other
// names, stay.
TEST_F(CloudSaves, UnfinishedCopiesAreRemovedFromTheCloudFolder) {
    const std::string documents = m_Cloud.Path() + "/container/Documents";
    struct Case {
        const char* m_Name;
        double m_Age;  // seconds
        bool m_Removed;
    };
    const Case cases[] = {
        {"Play Test.sv6.4711-3.tmp", 3600, true},
        {"records.dat.12-1.tmp", 700, true},
        {"Play Test.sv6.4712-1.tmp", 30, false},  // a copy that may still be going
        {"notes.tmp", 3600, false},               // not a writer's temporary
        {".4711-3.tmp", 3600, false},
        {"Play Test.sv6", 3600, false},
    };
    const double now = double(time(nullptr));
    for (const Case& c : cases) {
        ASSERT_TRUE(m_Cloud.Write(std::string("container/Documents/") + c.m_Name, "part of a copy"));
        const timespec when[2] = {{time_t(now - c.m_Age), 0}, {time_t(now - c.m_Age), 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (documents + "/" + c.m_Name).c_str(), when, 0), 0);
    }
    ASSERT_TRUE(m_Cloud.Write("container/Documents/old.sv6.1-1.tmp/inside", "a folder"));
    LogCapture log;
    Player starting(m_Cloud.Path() + "/container");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        EXPECT_EQ(std::filesystem::exists(documents + "/" + c.m_Name), !c.m_Removed);
        EXPECT_EQ(log.Count(std::string("Cloud: removed ") + documents + "/" + c.m_Name + ", left by"),
                  c.m_Removed ? 1 : 0);
    }
    EXPECT_TRUE(std::filesystem::exists(documents + "/old.sv6.1-1.tmp/inside"));
}
