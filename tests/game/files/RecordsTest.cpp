/*
 * Tests a scenario record index and its transfer through a cloud service, using a temporary
 * documents folder and a fake service. The index half adds records in memory or writes index files
 * chunk by chunk, calls the save, load or merge functions, then checks the records, the files on
 * disk and the log. The cloud half drives a frame poll by hand: a countdown leads to an upload,
 * and a received file waits in a numbered slot until a poll merges or discards it. The index, the
 * countdown, the slots and the search path are state shared between tests, so the fixture resets
 * them on both sides of each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/hud_bridge.h"
#include "game/files/cloud_files.h"
#include "game/files/file_chunk.h"
#include "game/files/file_scheme.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// The cloud service: whether it can sync, how often it was asked, what it was given.
class FakeCloud : public HudBridgeTarget {
public:
    // Construction registers the object as the bridge's target and destruction takes it off again,
    // so the bridge is not left with a pointer to a dead fake.
    FakeCloud() { hud_bridge_set_target(this); }
    ~FakeCloud() override { hud_bridge_set_target(nullptr); }
    // Counts the question even when the answer is no, which lets a test measure how often the poll
    // retries.
    bool CloudCanSync() override {
        ++m_Asked;
        return m_CanSync;
    }
    // Copies the bytes before answering, so m_Saved outlives the call and is filled even when
    // m_Accepts makes the service refuse.
    bool CloudSaveData(const void* data, size_t length) override {
        const auto* bytes = static_cast<const uint8_t*>(data);
        m_Saved.assign(bytes, bytes + length);
        return m_Accepts;
    }
    bool m_CanSync = true;
    bool m_Accepts = true;
    int m_Asked = 0;
    std::vector<uint8_t> m_Saved;
};

// A key text as the park state holds it: the name, its end and the folder marker.
std::string key_text(const std::string& name, int folder) {
    // The buffer starts as zeros, so the byte straight after the name stays its terminator. For
    // "a.sc6" in folder 1 the name fills bytes 0 to 4, byte 5 is zero, byte 6 is 0x81, and the
    // space and 0x16 follow. The name must leave room for these four extra bytes.
    std::string key(RECORDS_KEY_BYTES, '\0');
    key.replace(0, name.size(), name);
    key[name.size() + 1] = char(0x80 | folder);
    key[name.size() + 2] = ' ';
    key[name.size() + 3] = 0x16;
    return key;
}

// A constant time keeps the cloud code's results independent of when the tests run.
int64_t fixed_clock() { return 1700000000; }

class Records : public ::testing::Test {
protected:
    // The search path comes first so that later file access lands in this test's own folder.
    void SetUp() override {
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        records_clear();
        cloud_reset();
        cloud_set_clock(fixed_clock);
    }
    // Runs before the fixture's members are destroyed, so the temporary folder, and in the cloud
    // tests the fake service, still exist during the resets.
    void TearDown() override {
        cloud_set_clock(nullptr);
        cloud_reset();
        records_clear();
        filer_destroy();
    }

    // Relies on records_add appending: the new record is fetched as the last one and then filled
    // in directly. The integrity word is not set here.
    ScenarioRecord* Add(const std::string& name, int folder, int32_t outcome, uint64_t time = 0,
                        const char* winner = "") {
        const std::string key = key_text(name, folder);
        records_add(key.data());
        ScenarioRecord* r = records_get(records_count() - 1);
        r->m_Outcome = outcome;
        r->m_CompletionTime = time;
        std::strncpy(r->m_WinnerName, winner, sizeof(r->m_WinnerName) - 1);
        return r;
    }

    // An index file written chunk by chunk; `fix` gives each record its integrity word.
    void WriteIndex(const char* name, uint32_t version, uint32_t count, std::vector<ScenarioRecord> list, bool fix) {
        FilerHandle* out = filer_open_write(name, FILER_PATH_DOCUMENTS, true);
        ASSERT_NE(out, nullptr);
        // The chunk writer works on a global current file and encoding. Both are saved here and
        // put back before the file is closed, so no later chunk call uses a closed handle.
        const FileChunkState kept = file_chunk_state_save();
        file_set_current_file(out);
        file_set_current_encoding(FILE_CHUNK_ENCODING_LAST);
        RecordsHead head{count, version, {}};
        file_write_chunk(&head, sizeof(head));
        for (ScenarioRecord& r : list) {
            if (fix)
                r.m_Integrity = records_integrity(r);
            file_write_chunk(&r, sizeof(r));
        }
        file_chunk_state_restore(kept);
        ASSERT_TRUE(filer_close(out));
    }

    // Builds a record outside the index, with its key made for folder 1. Its integrity word stays
    // zero until WriteIndex or the test computes it, which has to happen after the last change to
    // the other fields.
    ScenarioRecord Record(const std::string& name, int32_t outcome) {
        ScenarioRecord r{};
        const std::string key = key_text(name, 1);
        records_make_key(key.data(), key.size(), &r.m_NameKey0, &r.m_NameKey1, &r.m_Folder);
        r.m_Outcome = outcome;
        return r;
    }

    TempDir m_Documents;
};

}  // namespace

// ---- The index ----

TEST_F(Records, DuplicatesRankByOutcomeThenTimeThenWinnerName) {
    struct Case {
        int32_t m_OutcomeA;
        uint64_t m_TimeA;
        const char* m_NameA;
        int32_t m_OutcomeB;
        uint64_t m_TimeB;
        const char* m_NameB;
        bool m_BWins;
    };
    const Case cases[] = {
        {500, 9, "", 700, 1, "", true},        // the higher outcome
        {700, 1, "", 500, 9, "", false},       //
        {600, 5, "", 600, 8, "", true},        // equal outcomes: the later time
        {600, 5, "", 600, 5, "Ann", true},     // equal times: the one with a winner name
        {600, 5, "Bo", 600, 5, "Ann", false},  // all equal: the earlier
    };
    // Both records share one key, and the pair goes through a save and a load before the lookup.
    // Neither is removed: the count stays at two, the lookup returns the better one, and the other
    // carries mark 1. Looking up "lake.sc6" for a record added as "Lake.SC6" also shows that
    // letter case does not affect the key.
    for (const Case& c : cases) {
        records_clear();
        Add("Lake.SC6", 1, c.m_OutcomeA, c.m_TimeA, c.m_NameA);
        Add("Lake.SC6", 1, c.m_OutcomeB, c.m_TimeB, c.m_NameB);
        ASSERT_TRUE(records_save(false));
        records_load();
        ASSERT_EQ(records_count(), 2);
        const ScenarioRecord* found = records_find_by_key(key_text("lake.sc6", 1).data());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found == records_get(1), c.m_BWins) << c.m_OutcomeB << " " << c.m_TimeB;
        EXPECT_EQ(records_get(c.m_BWins ? 0 : 1)->m_DuplicateMark, 1);
    }
}

TEST_F(Records, MarksStopAtTwoHundred) {
    // Outcomes rise with the index, so record 202 is the best and gets mark 0. Record 2 has 200
    // better ones (3 to 202) and reaches the last mark; record 0 has 202 better ones and must stop
    // at the same value instead of counting on.
    for (int i = 0; i < 203; ++i)
        Add("Busy.sc6", 1, i);
    records_mark_duplicates();
    EXPECT_EQ(records_get(202)->m_DuplicateMark, 0);
    EXPECT_EQ(records_get(2)->m_DuplicateMark, RECORD_MARK_LAST);
    EXPECT_EQ(records_get(0)->m_DuplicateMark, RECORD_MARK_LAST);
}

TEST_F(Records, AlteredRecordDroppedUnderTheCurrentVersionOnly) {
    ScenarioRecord good = Record("a.sc6", 10);
    good.m_Integrity = records_integrity(good);
    ScenarioRecord altered = Record("b.sc6", 20);
    // Flipping one bit of a correct word guarantees a mismatch. WriteIndex is then called without
    // `fix`, which would otherwise repair it.
    altered.m_Integrity = records_integrity(altered) ^ 1;
    for (const uint32_t version : {RECORDS_VERSION_CURRENT, RECORDS_VERSION_OLDER}) {
        WriteIndex(RECORDS_FILE_NAME, version, 2, {good, altered}, false);
        records_load();
        // Under the current version the mismatched record is dropped and one remains. Under the
        // older version the word does not decide, so both load.
        EXPECT_EQ(records_count(), version == RECORDS_VERSION_CURRENT ? 1 : 2) << std::hex << version;
        EXPECT_EQ(records_get(0)->m_Outcome, 10);
    }
}

TEST_F(Records, UnknownVersionIsKeptAsideAndStartsEmpty) {
    WriteIndex(RECORDS_FILE_NAME, 0x20990101, 1, {Record("a.sc6", 10)}, true);
    // Read before the load, because the load puts a new index under the same name. The kept file
    // must match these bytes exactly.
    const std::string before = read_file(m_Documents.File(RECORDS_FILE_NAME));
    LogCapture log;
    records_load();
    EXPECT_TRUE(log.Contains("Scenario completion data wrong - needs fix"));
    EXPECT_EQ(records_count(), 0);
    EXPECT_EQ(read_file(m_Documents.File(RECORDS_FILE_KEPT_NAME)), before);
    RecordsHead head{};
    std::vector<ScenarioRecord> list;
    // Reads the new file directly rather than through the index, proving that an empty index with
    // the current version was written to disk and not just set up in memory.
    ASSERT_TRUE(records_read_file(RECORDS_FILE_NAME, FILER_PATH_DOCUMENTS, &head, &list));
    EXPECT_EQ(head.m_Version, RECORDS_VERSION_CURRENT);
    EXPECT_TRUE(list.empty());
}

// A damaged record (cut off, or failing its word) keeps the whole file aside before the index
// is written again with the records that were read; each damaged file beside the last.
TEST_F(Records, ADamagedRecordKeepsTheFileAside) {
    struct Case {
        const char* m_What;
        bool m_Cut;  // else the second record's word is altered
        const char* m_Kept;
    };
    const Case cases[] = {
        {"cut in the second record", true, "records.idx.old"},
        {"an altered word", false, "records.idx.old-2"},
    };
    // The order of the cases matters: both use the same folder, so the second finds
    // "records.idx.old" taken and its file must go to "records.idx.old-2".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        ScenarioRecord records[3] = {Record("a.sc6", 10), Record("b.sc6", 20), Record("c.sc6", 30)};
        for (ScenarioRecord& r : records)
            r.m_Integrity = records_integrity(r);
        if (!c.m_Cut)
            records[1].m_Integrity ^= 1;
        WriteIndex(RECORDS_FILE_NAME, RECORDS_VERSION_CURRENT, 3, {records[0], records[1], records[2]}, false);
        std::string bytes = read_file(m_Documents.File(RECORDS_FILE_NAME));
        // Takes 244 bytes off the end. That removes the third record and stops inside the second,
        // so just the first can be read whole. In the other case the file keeps its length and the
        // records on both sides of the altered one survive, which gives two.
        if (c.m_Cut)
            bytes.resize(bytes.size() - 144 - 100);
        ASSERT_TRUE(m_Documents.Write(RECORDS_FILE_NAME, bytes));
        LogCapture log;
        records_load();
        EXPECT_EQ(records_count(), c.m_Cut ? 1 : 2);
        EXPECT_EQ(read_file(m_Documents.File(c.m_Kept)), bytes);
        EXPECT_EQ(log.Count(std::string("Records: the damaged index was kept as \"") + c.m_Kept + "\""), 1);
        // What was read is written whole again and loads without a word.
        log.Clear();
        records_load();
        EXPECT_EQ(records_count(), c.m_Cut ? 1 : 2);
        EXPECT_FALSE(log.Contains("kept as"));
    }
    EXPECT_FALSE(read_file(m_Documents.File("records.idx.old")).empty());
}

// The head claims 0xFFFFFFFF records while one follows, so the load must not size or loop by that
// count alone. The winner name is filled to its last byte without a terminator before the
// integrity word is computed; the record therefore passes its check, and the load itself has to
// end the text at 63 characters.
TEST_F(Records, CountIsBoundedByTheFileSize) {
    ScenarioRecord r = Record("a.sc6", 10);
    std::memset(r.m_WinnerName, 'x', sizeof(r.m_WinnerName));
    WriteIndex(RECORDS_FILE_NAME, RECORDS_VERSION_CURRENT, 0xFFFFFFFFu, {r}, true);
    records_load();
    ASSERT_EQ(records_count(), 1);
    EXPECT_EQ(std::strlen(records_get(0)->m_WinnerName), 63u);
}

TEST_F(Records, MissingFileIsWrittenEmpty) {
    records_load();
    EXPECT_EQ(records_count(), 0);
    // Even with no records the file has a size, because the head is still written.
    EXPECT_GT(filer_stat_size(RECORDS_FILE_NAME, FILER_PATH_DOCUMENTS), 0u);
}

TEST_F(Records, FoldersGiveTwoKeys) {
    uint64_t r0 = 0, r1 = 0, d0 = 0, d1 = 0, p0 = 0, p1 = 0;
    // The folder outputs start at 9, a value neither key uses, so a call that left them unwritten
    // would show.
    uint8_t rf = 9, df = 9, pf = 9;
    const std::string resources = key_text("Forest.SEA", 0);
    const std::string documents = key_text("forest.sea", 1);
    records_make_key(resources.data(), resources.size(), &r0, &r1, &rf);
    records_make_key(documents.data(), documents.size(), &d0, &d1, &df);
    // The length 11 takes in the ten letters and the terminator, leaving no room for a folder
    // marker.
    records_make_key("forest.sea", 11, &p0, &p1, &pf);  // no marker: documents' digit
    EXPECT_NE(r0, d0);
    EXPECT_NE(r1, d1);
    EXPECT_EQ(rf, 0);
    EXPECT_EQ(df, 1);
    EXPECT_EQ(p0, d0);
    EXPECT_EQ(p1, d1);
    // Key 0 folds forwards: "a" then the digit "1".
    records_make_key("a", 2, &p0, &p1, &pf);
    // Each step multiplies by 33 and XORs the next character. Forwards, 97 * 33 = 3201, XOR 49
    // gives 3248. Key 1 folds the same characters from the end: 49 * 33 = 1617, XOR 97 gives 1584.
    EXPECT_EQ(p0, (uint64_t('a') * 33) ^ '1');
    EXPECT_EQ(p1, (uint64_t('1') * 33) ^ 'a');

    Add("Forest.SEA", 0, 100);
    // The same name is found in folder 0 and not in folder 1, since the folder digit is part of
    // both keys.
    EXPECT_NE(records_find_for_entry("forest.sea", 0), nullptr);
    EXPECT_EQ(records_find_for_entry("forest.sea", 1), nullptr);
}

TEST_F(Records, FailedSaveKeepsTheOldFile) {
    Add("a.sc6", 1, 5);
    ASSERT_TRUE(records_save(false));
    const std::string before = read_file(m_Documents.File(RECORDS_FILE_NAME));
    Add("b.sc6", 1, 6);
    LogCapture log;
    // Makes the save fail at its rename step, when the new content has yet to replace the old. The
    // index file must keep its former bytes, and although the save asked for an upload, no
    // countdown may start.
    atomic_file_fail_next(AtomicFileStep::Rename);
    EXPECT_FALSE(records_save(true));
    EXPECT_TRUE(log.Contains("Fail to save records file"));
    EXPECT_EQ(read_file(m_Documents.File(RECORDS_FILE_NAME)), before);
    EXPECT_EQ(cloud_upload_countdown(), 0);
}

TEST_F(Records, IdenticalMergeAddsNothingAndDoesNotSave) {
    Add("a.sc6", 1, 5, 77, "Ann");
    ASSERT_TRUE(records_save(false));
    // Moves the saved index to another name, so the merge source equals what is in memory and no
    // index file is left. If the merge saved anything, the file would reappear and the check below
    // would catch it.
    ASSERT_TRUE(filer_rename(RECORDS_FILE_NAME, "other.idx", FILER_PATH_DOCUMENTS));
    LogCapture log;
    EXPECT_EQ(records_merge_file("other.idx", FILER_PATH_DOCUMENTS), 0);
    EXPECT_TRUE(log.Contains("Merge couldn't allocate memory or no valid entries found"));
    EXPECT_FALSE(filer_exists(RECORDS_FILE_NAME, FILER_PATH_DOCUMENTS));
    // A missing source also returns 0, so only the log tells it apart from a merge that found
    // nothing new.
    EXPECT_EQ(records_merge_file("absent.idx", FILER_PATH_DOCUMENTS), 0);
    EXPECT_TRUE(log.Contains("Merge couldn't load"));
}

// ---- The cloud ----

namespace {

// The fake is a member, so it is registered before SetUp and stays registered until after
// TearDown.
class RecordsCloud : public Records {
protected:
    // Runs the poll for n frames.
    void Poll(int frames) {
        for (int i = 0; i < frames; ++i)
            cloud_poll_incoming();
    }
    FakeCloud m_Cloud;
};

}  // namespace

TEST_F(RecordsCloud, BlobRoundTripThroughTheCloud) {
    Add("Lake.sc6", 1, 900, 55, "Ann");
    ASSERT_TRUE(records_save(true));
    // The save started the countdown at its full delay. One poll short of it nothing may have been
    // sent; the next poll sends the blob.
    Poll(CLOUD_UPLOAD_DELAY_FRAMES - 1);
    EXPECT_TRUE(m_Cloud.m_Saved.empty());
    Poll(1);
    ASSERT_FALSE(m_Cloud.m_Saved.empty());
    EXPECT_EQ(cloud_upload_state(), CLOUD_UPLOAD_RUNNING);
    // Reports the result as the service would. One more poll follows before the state is expected
    // to be idle.
    cloud_upload_done(true);
    Poll(1);
    EXPECT_EQ(cloud_upload_state(), CLOUD_UPLOAD_IDLE);

    // Another device's index: empty, then it receives the blob.
    records_clear();
    // Saves without asking for an upload, so the countdown checked at the end can come only from
    // the merge.
    ASSERT_TRUE(records_save(false));
    ASSERT_TRUE(m_Documents.Write("download.bin", m_Cloud.m_Saved.data(), m_Cloud.m_Saved.size()));
    LogCapture log;
    cloud_receive_file(m_Documents.File("download.bin").c_str());
    EXPECT_TRUE(log.Contains("Copy successful!"));
    // The file took slot 0, so bit 0 is set. The bit stays until a poll has handled the slot, and
    // the slot's file and the unpacked temporary file must be gone by then.
    EXPECT_EQ(cloud_slot_mask(), 1u);
    Poll(1);
    EXPECT_TRUE(log.Contains("Cloud file handled"));
    EXPECT_EQ(cloud_slot_mask(), 0u);
    EXPECT_FALSE(filer_exists("incloud00.bin", FILER_PATH_DOCUMENTS));
    EXPECT_FALSE(filer_exists(CLOUD_TEMP_RECORDS_NAME, FILER_PATH_DOCUMENTS));
    const ScenarioRecord* r = records_find_for_entry("lake.sc6", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->m_WinnerName, "Ann");
    // The merge was saved with an upload (counted down once in the same frame).
    EXPECT_EQ(cloud_upload_countdown(), CLOUD_UPLOAD_DELAY_FRAMES - 1);
    // Loading again replaces what is in memory with the file's content, which proves that the
    // merged record reached the disk.
    records_load();
    EXPECT_EQ(records_count(), 1);
}

TEST_F(RecordsCloud, BadBlobIsDeletedAndItsBitCleared) {
    struct Case {
        const char* m_What;
        size_t m_Flip;  // byte changed in the wrapped blob; 0: the length field
    };
    // The first case damages the wrapped bytes so that the checksum no longer fits. The second
    // gives a matching checksum, so the length needs a check of its own.
    for (const Case& c : {Case{"a byte", 70}, Case{"the length", 0}}) {
        records_clear();
        std::vector<uint8_t> file(40, 7);
        std::vector<uint8_t> blob = cloud_blob_wrap(RECORDS_FILE_NAME, file.data(), file.size(), 1);
        if (c.m_Flip) {
            blob[c.m_Flip] ^= 0x10;
        } else {
            // A length past the blob's end under a checksum that matches it.
            cloud_unscramble(blob.data(), blob.size());
            blob[21] = 0x7F;
            const uint32_t sum = cloud_checksum(blob.data() + 4, blob.size() - 4);
            std::memcpy(blob.data(), &sum, 4);
            cloud_scramble(blob.data(), blob.size());
        }
        ASSERT_TRUE(m_Documents.Write("bad.bin", blob.data(), blob.size()));
        cloud_receive_file(m_Documents.File("bad.bin").c_str());
        ASSERT_EQ(cloud_slot_mask(), 1u) << c.m_What;
        LogCapture log;
        Poll(1);
        EXPECT_TRUE(log.Contains("Cloud file failed verify")) << c.m_What;
        EXPECT_EQ(cloud_slot_mask(), 0u);
        EXPECT_FALSE(filer_exists("incloud00.bin", FILER_PATH_DOCUMENTS));
        EXPECT_FALSE(filer_exists(CLOUD_TEMP_RECORDS_NAME, FILER_PATH_DOCUMENTS));
        EXPECT_EQ(records_count(), 0);
    }
}

TEST_F(RecordsCloud, FullSlotsDropTheFile) {
    ASSERT_TRUE(m_Documents.Write("x.bin", std::string(80, 'x')));
    // The same source file can be received repeatedly because each call fills another slot. With
    // 32 slots taken the mask has all its bits set, and the next file is dropped with a log line.
    for (int i = 0; i < CLOUD_SLOT_COUNT; ++i)
        cloud_receive_file(m_Documents.File("x.bin").c_str());
    EXPECT_EQ(cloud_slot_mask(), 0xFFFFFFFFu);
    LogCapture log;
    cloud_receive_file(m_Documents.File("x.bin").c_str());
    EXPECT_TRUE(log.Contains("Cloud file dropped"));
    char name[16];
    // The slot number is written as two hexadecimal digits, so slot 31 becomes "1f".
    cloud_slot_name(name, 31);
    EXPECT_STREQ(name, "incloud1f.bin");
    // A single poll works through all the waiting slots, not one per frame.
    Poll(1);
    EXPECT_EQ(cloud_slot_mask(), 0u);
}

TEST_F(RecordsCloud, CloudThatCannotSyncIsAskedEverySixtyFrames) {
    m_Cloud.m_CanSync = false;
    cloud_request_sync();
    EXPECT_EQ(cloud_upload_countdown(), CLOUD_UPLOAD_DELAY_FRAMES);
    Poll(CLOUD_UPLOAD_DELAY_FRAMES);
    EXPECT_EQ(m_Cloud.m_Asked, 1);
    // The first question came when the delay ran out. Three more retry periods add three
    // questions, making four, and no upload starts.
    Poll(CLOUD_RETRY_FRAMES * 3);
    EXPECT_EQ(m_Cloud.m_Asked, 4);
    EXPECT_EQ(cloud_upload_state(), CLOUD_UPLOAD_IDLE);
}

TEST_F(RecordsCloud, FailedUploadRetriesAfterSixtyFrames) {
    // Puts an index file on disk for the upload to send. Setting the countdown to 1 then makes the
    // next poll try at once.
    ASSERT_TRUE(records_save(false));
    m_Cloud.m_Accepts = false;
    cloud_set_upload_countdown(1);
    Poll(1);
    EXPECT_EQ(cloud_upload_state(), CLOUD_UPLOAD_IDLE);
    EXPECT_EQ(cloud_upload_countdown(), CLOUD_RETRY_FRAMES);
    // A refused upload finishing later also retries.
    m_Cloud.m_Accepts = true;
    Poll(CLOUD_RETRY_FRAMES);
    EXPECT_EQ(cloud_upload_state(), CLOUD_UPLOAD_RUNNING);
    cloud_upload_done(false);
    Poll(1);
    // The full retry period is expected here: the poll that sets it does not also count it down,
    // unlike the merge in the round trip, which ends its frame one lower.
    EXPECT_EQ(cloud_upload_countdown(), CLOUD_RETRY_FRAMES);
    // A sync request while a countdown runs changes nothing.
    cloud_request_sync();
    EXPECT_EQ(cloud_upload_countdown(), CLOUD_RETRY_FRAMES);
}
