#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/files/cloud_files.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "tests/support/TempDir.h"

namespace {

class CloudThread : public ::testing::Test {
protected:
    void SetUp() override {
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        file_init();
    }
    void TearDown() override {
        file_init();
        filer_destroy();
    }
    TempDir m_Documents;
};

}  // namespace

// The cloud service's thread copies files into slots while the main thread polls,
// handles and frees them: every file arrives once and no slot is lost.
TEST_F(CloudThread, ReceivingWhileThePollRunsLosesNothing) {
    constexpr int FILES = 40;
    for (int i = 0; i < FILES; ++i) {
        std::string key(RECORDS_KEY_BYTES, '\0');
        const std::string name = "park" + std::to_string(i) + ".sc6";
        key.replace(0, name.size(), name);
        records_clear();
        records_add(key.data());
        records_get(0)->m_Outcome = 100 + i;
        ASSERT_TRUE(records_save(false));
        const std::string index = read_file(m_Documents.File(RECORDS_FILE_NAME));
        const std::vector<uint8_t> blob = cloud_blob_wrap(
            RECORDS_FILE_NAME, reinterpret_cast<const uint8_t*>(index.data()), index.size(), uint64_t(i));
        ASSERT_TRUE(m_Documents.Write("blob" + std::to_string(i) + ".bin", blob.data(), blob.size()));
    }
    records_clear();
    ASSERT_TRUE(records_save(false));
    std::atomic<bool> finished{false};
    std::thread cloud([&] {
        for (int i = 0; i < FILES; ++i) {
            // A full set of slots drops the file: wait for room as the service would retry.
            while ((cloud_slot_mask() & 0xFFFFFFFFu) == 0xFFFFFFFFu)
                std::this_thread::yield();
            cloud_receive_file(m_Documents.File("blob" + std::to_string(i) + ".bin").c_str());
        }
        finished = true;
    });
    while (!finished || (cloud_slot_mask() & 0xFFFFFFFFu))
        cloud_poll_incoming();
    cloud.join();
    EXPECT_EQ(records_count(), FILES);
    for (int i = 0; i < CLOUD_SLOT_COUNT; ++i) {
        char name[16];
        cloud_slot_name(name, i);
        EXPECT_FALSE(filer_exists(name, FILER_PATH_DOCUMENTS)) << name;
    }
}
