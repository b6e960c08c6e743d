// Received cloud files handed over from the cloud service's threads while the frame thread
// polls: each claims a slot of its own, and each is merged exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/files/cloud_files.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class CloudDocumentStoreThreads : public ::testing::Test {
protected:
    void SetUp() override {
        // The search path is set before file_init so that the records file is written in this
        // test's own temporary folder.
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        file_init();
        cloud_reset();
    }
    void TearDown() override {
        cloud_reset();
        file_init();
        filer_destroy();
    }
    TempDir m_Documents;
};

}  // namespace

TEST_F(CloudDocumentStoreThreads, FilesFromTwoThreadsEachLandOnceWhileThePollRuns) {
    constexpr int FILES = 32;
    for (int i = 0; i < FILES; ++i) {
        // Overwriting the start of a zero-filled string keeps the key at RECORDS_KEY_BYTES. Each
        // name differs, so no two files carry the same record.
        std::string key(RECORDS_KEY_BYTES, '\0');
        const std::string name = "park" + std::to_string(i) + ".sc6";
        key.replace(0, name.size(), name);
        // Clearing first leaves one record per blob: v5.bin holds only park5.sc6 with outcome
        // 1005.
        records_clear();
        records_add(key.data());
        records_get(0)->m_Outcome = 1000 + i;
        ASSERT_TRUE(records_save(false));
        const std::string index = read_file(m_Documents.File(RECORDS_FILE_NAME));
        const std::vector<uint8_t> blob = cloud_blob_wrap(
            RECORDS_FILE_NAME, reinterpret_cast<const uint8_t*>(index.data()), index.size(), uint64_t(i));
        ASSERT_TRUE(m_Documents.Write("v" + std::to_string(i) + ".bin", blob.data(), blob.size()));
    }
    // Saving an empty table replaces the index left by the last round, so the records counted
    // below come from the received files.
    records_clear();
    ASSERT_TRUE(records_save(false));
    LogCapture log;
    std::atomic<int> finished{0};
    auto receive = [&](int first) {
        for (int i = first; i < FILES; i += 2)
            cloud_receive_file(m_Documents.File("v" + std::to_string(i) + ".bin").c_str());
        // Counted only after this thread's last hand-over. The poll loop tests it before the slot
        // mask, so once it reads 2 no new slot can be claimed and an empty mask is final.
        ++finished;
    };
    std::thread even(receive, 0);
    std::thread odd(receive, 1);
    while (finished < 2 || cloud_slot_mask() != 0)
        cloud_poll_incoming();
    even.join();
    odd.join();
    cloud_poll_incoming();

    EXPECT_EQ(log.Count("Copy successful!"), FILES);
    EXPECT_EQ(log.Count("Cloud file handled"), FILES);
    EXPECT_EQ(log.Count("Cloud file dropped"), 0);
    ASSERT_EQ(records_count(), FILES);
    std::vector<int> outcomes;
    for (int i = 0; i < records_count(); ++i)
        outcomes.push_back(records_get(i)->m_Outcome);
    // The threads interleave freely, so arrival order is not fixed. Sorted, the outcomes must run
    // 1000 to 1031, and a lost or doubled file would break the run.
    std::sort(outcomes.begin(), outcomes.end());
    for (int i = 0; i < FILES; ++i)
        EXPECT_EQ(outcomes[size_t(i)], 1000 + i);
}
