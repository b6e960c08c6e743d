#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/game_memory.h"
#include "game/core/le_fields.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/rides/ride.h"
#include "game/rides/track_data.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"

namespace {

int64_t s_Now = 1000;
int64_t test_clock() { return s_Now; }

std::vector<uint8_t> state_bytes() {
    const auto* p = reinterpret_cast<const uint8_t*>(&g_GameState);
    std::vector<uint8_t> bytes(p, p + sizeof(GameState));
    bytes.insert(bytes.end(), guest_trail_store(), guest_trail_store() + GUEST_TRAIL_STORE_BYTES);
    return bytes;
}

std::string first_differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::string out;
    int shown = 0;
    for (size_t i = 0; i < a.size() && i < b.size() && shown < 8; ++i)
        if (a[i] != b[i]) {
            out += std::to_string(i) + " ";
            ++shown;
        }
    return out;
}

uint32_t body_sum(const std::string& bytes) {
    uint32_t sum = 0;
    for (size_t i = QDS_HEAD_BYTES; i + 4 < bytes.size(); ++i)
        sum += uint8_t(bytes[i]);
    return sum;
}

// The word recomputed after an edit of the body.
void fix_word(std::string& bytes) {
    write_le32(reinterpret_cast<uint8_t*>(bytes.data()) + bytes.size() - 4, qds_integrity_word(body_sum(bytes)));
}

struct Chunk {
    size_t m_At;
    size_t m_End;
    uint32_t m_Decoded;
};

// The chunks of a dump after its head: object table, date, map, state, trails.
std::vector<Chunk> walk(const std::string& bytes) {
    std::vector<Chunk> chunks;
    std::vector<uint8_t> buffer(PARK_FILE_STATE_BYTES);
    for (size_t at = QDS_HEAD_BYTES; at + 5 + 4 <= bytes.size();) {
        size_t used = 0;
        const uint32_t n = file_read_chunk_bytes(reinterpret_cast<const uint8_t*>(bytes.data()) + at,
                                                 bytes.size() - 4 - at, &used, buffer.data(), uint32_t(buffer.size()));
        if (used == 0)
            break;
        chunks.push_back({at, at + used, n});
        at += used;
    }
    return chunks;
}

// A dump loaded to its end: the error word.
int Load(const char* name) {
    if (!game_load_begin(name, FILER_PATH_DOCUMENTS))
        return -100;
    int error = 0;
    park_file_fixture_run(game_load_step, &error);
    return error;
}

QuickDumpHeader head_of(const std::string& bytes) {
    QuickDumpHeader head{};
    std::memcpy(&head, bytes.data(), sizeof(head));
    return head;
}

class QuickDump : public ObjectTestFolders {
protected:
    void SetUp() override {
        ObjectTestFolders::SetUp();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        cGame_Utils_Memory::Create();
        game_config_hash("quick dump tests");
        s_Now = 1000;
        qds_set_clock(test_clock);
        NewPark(1);
    }
    void TearDown() override {
        qds_save_finish();
        file_abort();
        qds_set_clock(nullptr);
        cGame_Utils_Memory::Destroy();
        ObjectTestFolders::TearDown();
    }

    void NewPark(int seed) {
        park_file_reset_to_empty_park();
        research_list_set_empty();
        ParkState& p = g_GameState.m_Park;
        p.m_Finance.m_Cash = 10000 * seed;
        finance_rescramble_cash();
        finance_update_cash_check();
        p.m_ParkRating = uint16_t(300 + seed);
        g_GameState.m_Date.m_MonthYear = uint16_t(8 * seed + 3);
        g_GameState.m_Date.m_RandomS0 = uint32_t(seed * 7919);
        for (int i = 0; i < 3 * seed; ++i) {
            SpriteRecord* s = sprite_allocate(0);
            ASSERT_NE(s, nullptr);
            s->m_Kind = SPRITE_KIND_LITTER;
            sprite_move_to_list(s, SPRITE_LIST_LITTER);
            sprite_move(s, 64 + 32 * i, 96, 16);
        }
        std::memset(guest_trail_store() + 504 * seed, seed, 1000);
        park_file_set_current_park_name("Sunny Vale");
    }

    // A whole dump: "auto.qds" (snapshot) or "dezu.qds" at the clock's time.
    bool Dump(bool snapshot, int64_t when) {
        s_Now = when;
        const bool ok = qds_begin_save(snapshot);
        qds_save_finish();
        return ok;
    }
    std::string Bytes(const char* name) const { return read_file(m_Documents.File(name)); }
    bool Exists(const char* name) const { return std::filesystem::exists(m_Documents.File(name)); }
    bool Verifies(const char* name) const {
        FilerHandle* file = filer_open_read(name, FILER_PATH_DOCUMENTS, true);
        const bool ok = file && qds_verify(file);
        if (file) {
            EXPECT_EQ(filer_tell(file), 0);
            filer_close(file);
        }
        return ok;
    }

    TempDir m_Documents;
};

}  // namespace

// ---- Writing ----

TEST_F(QuickDump, ABusyParkFileRefusesTheDumpAndTouchesNoFile) {
    ASSERT_TRUE(game_save_begin("busy.sv6", FILER_PATH_DOCUMENTS));
    LogCapture log;
    for (bool snapshot : {true, false}) {
        EXPECT_FALSE(qds_begin_save(snapshot));
        EXPECT_FALSE(qds_save_active());
    }
    EXPECT_EQ(log.Count("QuickDumpSave failed as LoadSaveFile_Handle in use"), 2);
    EXPECT_EQ(qds_find_latest(), QDS_NONE);
    file_abort();
    EXPECT_FALSE(Exists("temp.qds"));
    EXPECT_FALSE(Exists("auto.qds"));
    EXPECT_FALSE(Exists("dezu.qds"));
}

TEST_F(QuickDump, TheHeadAndTheLayoutFollowTheModeOfTheGame) {
    struct Case {
        uint8_t m_ModeFlags;
        bool m_Written;
        uint8_t m_Kind;
    };
    const Case cases[] = {{0x00, true, QDS_KIND_PARK},
                          {0x02, true, QDS_KIND_SCENARIO_EDITOR},
                          {0x04, true, QDS_KIND_TRACK_DESIGNER},
                          {0x01, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.m_ModeFlags));
        qds_delete_all();
        g_GameState.m_Park.m_Mode.m_GameModeFlags = c.m_ModeFlags;
        ASSERT_TRUE(Dump(false, 5000));
        EXPECT_EQ(Exists("dezu.qds"), c.m_Written);
        EXPECT_FALSE(Exists("temp.qds"));
        if (!c.m_Written) {
            EXPECT_EQ(qds_find_latest(), QDS_NONE);
            continue;
        }
        const std::string bytes = Bytes("dezu.qds");
        const QuickDumpHeader head = head_of(bytes);
        EXPECT_EQ(head.m_Kind, c.m_Kind);
        EXPECT_STREQ(head.m_Name, "Sunny Vale");
        EXPECT_EQ(qds_head_save_time(head), 5000u);
        EXPECT_EQ(qds_head_resume_count(head), 0);
        EXPECT_EQ(std::string(bytes.data() + 1, 35), std::string(35, '\0'));
        const std::vector<Chunk> chunks = walk(bytes);
        ASSERT_EQ(chunks.size(), 4 + 58u);
        EXPECT_EQ(uint8_t(bytes[chunks[0].m_At]), FILE_CHUNK_SCRAMBLED);
        EXPECT_EQ(chunks[0].m_Decoded, PLUGIN_TABLE_CHUNK_BYTES);
        EXPECT_EQ(chunks[1].m_Decoded, PARK_FILE_DATE_BYTES);
        EXPECT_EQ(chunks[2].m_Decoded, g_TileGrid.m_End * 8);
        EXPECT_EQ(chunks[3].m_Decoded, PARK_FILE_STATE_BYTES);
        EXPECT_EQ(chunks[4].m_Decoded, QDS_TRAIL_PIECE_BYTES);
        EXPECT_EQ(chunks.back().m_Decoded, 88896u);
        EXPECT_EQ(chunks.back().m_End + 4, bytes.size());
        EXPECT_EQ(qds_find_latest(), c.m_Kind | QDS_FROM_BACKGROUND_DUMP);
    }
}

TEST_F(QuickDump, ABackgroundDumpWritesOnePieceEveryFewCallsAndEndsWithinItsPeriod) {
    const int64_t pool = g_GameMemory->TotalAllocated();
    ASSERT_TRUE(qds_begin_save(true));
    // The state is copied; the trails, which nothing changes here, are not.
    EXPECT_EQ(g_GameMemory->TotalAllocated(), pool + int64_t(sizeof(GameState)));
    EXPECT_FALSE(Exists("auto.qds"));
    // Object table, date, the map and the state block in pieces of a quarter megabyte,
    // arming the trails, 58 trail chunks, the word: then the file is with the worker.
    const uint32_t map_bytes = g_TileGrid.m_End * uint32_t(sizeof(TileElement));
    const int map_pieces = int((map_bytes + QDS_BLOCK_PIECE_BYTES - 1) / QDS_BLOCK_PIECE_BYTES);
    int calls = 0;
    while (!qds_save_committing()) {
        ASSERT_TRUE(qds_save_step());
        ++calls;
    }
    EXPECT_EQ(calls, QDS_STEP_CALLS * (2 + map_pieces + 17 + 1 + 58 + 1));
    // At 30 frames a second the next periodic dump is due 900 frames on.
    EXPECT_LT(calls, GAME_PERIODIC_DUMP_TICKS * 30 / 40);
    // The state's block is kept, warm, for the next dump.
    EXPECT_EQ(g_GameMemory->TotalAllocated(), pool + int64_t(sizeof(GameState)));
    EXPECT_TRUE(qds_snapshot_warm());
    while (qds_save_step()) {
    }
    EXPECT_TRUE(qds_last_dump_written());
    EXPECT_TRUE(Verifies("auto.qds"));
}

TEST_F(QuickDump, ASecondSnapshotDumpCompletesTheFirst) {
    const int64_t pool = g_GameMemory->TotalAllocated();
    s_Now = 100;
    ASSERT_TRUE(qds_begin_save(true));
    for (int i = 0; i < 5 * QDS_STEP_CALLS; ++i)
        qds_save_step();
    s_Now = 200;
    ASSERT_TRUE(qds_begin_save(true));
    // The first is complete and in place; the second is on its way.
    ASSERT_TRUE(Verifies("auto.qds"));
    EXPECT_EQ(qds_head_save_time(head_of(Bytes("auto.qds"))), 100u);
    EXPECT_TRUE(qds_save_active());
    EXPECT_EQ(g_GameMemory->TotalAllocated(), pool + int64_t(sizeof(GameState)));
    qds_save_finish();
    EXPECT_FALSE(qds_save_active());
    EXPECT_EQ(qds_head_save_time(head_of(Bytes("auto.qds"))), 200u);
    // The second took the first one's block: one in all.
    EXPECT_EQ(g_GameMemory->TotalAllocated(), pool + int64_t(sizeof(GameState)));
}

TEST_F(QuickDump, DeletingTheDumpsAlsoRemovesOneStillBeingWritten) {
    ASSERT_TRUE(qds_begin_save(true));
    for (int i = 0; i < 2 * QDS_STEP_CALLS; ++i)
        qds_save_step();
    ASSERT_TRUE(qds_save_active());
    qds_delete_all();
    EXPECT_FALSE(qds_save_active());
    for (int i = 0; i < 10 * QDS_STEP_CALLS; ++i)
        qds_save_step();
    EXPECT_FALSE(Exists("auto.qds"));
    EXPECT_FALSE(Exists("temp.qds"));
    EXPECT_EQ(qds_find_latest(), QDS_NONE);
}

TEST_F(QuickDump, CallsBetweenDumpsWarmTheSnapshotBlocksAndTheDumpIsUnchanged) {
    ASSERT_TRUE(Dump(true, 100));
    const std::string cold = Bytes("auto.qds");
    // The pool lets go of everything: the kept blocks are forgotten.
    g_GameMemory->FreeAll();
    EXPECT_FALSE(qds_snapshot_warm());
    const int64_t pool = g_GameMemory->TotalAllocated();
    const int64_t blocks = int64_t(sizeof(GameState));
    // The title-screen park writes no dump and warms nothing.
    g_GameState.m_Park.m_Mode.m_GameModeFlags = 0x01;
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(qds_save_step());
    EXPECT_EQ(g_GameMemory->TotalAllocated(), pool);
    // A park: a piece a call, the whole in a few seconds of frames; the elements past the
    // last in use, which a dump does not copy, are skipped (this park uses few).
    g_GameState.m_Park.m_Mode.m_GameModeFlags = 0x00;
    const int pieces = int((blocks + QDS_WARM_PIECE_BYTES - 1) / QDS_WARM_PIECE_BYTES);
    int calls = 0;
    while (!qds_snapshot_warm() && calls < pieces) {
        EXPECT_FALSE(qds_save_step());
        EXPECT_EQ(g_GameMemory->TotalAllocated(), pool + blocks);
        ++calls;
    }
    EXPECT_TRUE(qds_snapshot_warm());
    const uint32_t unused = (MAP_ELEMENT_STORE_COUNT - g_TileGrid.m_End) * uint32_t(sizeof(TileElement));
    ASSERT_GT(unused, QDS_WARM_PIECE_BYTES);
    EXPECT_LT(calls, pieces);
    EXPECT_LT(pieces, GAME_PERIODIC_DUMP_TICKS / 10);
    // The dump takes the warm blocks, nothing more, and writes the same bytes.
    ASSERT_TRUE(qds_begin_save(true));
    EXPECT_EQ(g_GameMemory->TotalAllocated(), pool + blocks);
    EXPECT_FALSE(qds_snapshot_warm());
    qds_save_finish();
    EXPECT_TRUE(qds_last_dump_written());
    EXPECT_TRUE(Bytes("auto.qds") == cold);
    EXPECT_TRUE(qds_snapshot_warm());
}

TEST_F(QuickDump, TrailsChangedWhileTheDumpCopiesThemAreWrittenAsAtItsStart) {
    // A record in the last trail piece and one in the first.
    static SpriteRecord late, early;
    late.m_Index = 14999;
    early.m_Index = 2;
    // How many records the dump may copy: none, those of one small first block, or any.
    enum Copies { NONE, FEW, ANY };
    struct Case {
        const char* m_What;
        int m_Calls;        // made after this many calls
        int m_TrailPieces;  // or, when not negative, after this many trail pieces were written
        void (*m_Change)();
        Copies m_Copies;
    };
    const Case cases[] = {
        {"an event", 0, -1, [] { guest_trail_write_event(late, 2, 9, 10, 11, 2); }, FEW},
        {"an event part way", 4, -1, [] { guest_trail_write_event(late, 2, 9, 10, 11, 2); }, FEW},
        {"an event while trails are written", 0, 3, [] { guest_trail_write_event(late, 2, 9, 10, 11, 2); }, FEW},
        {"an event after its piece", 0, 3, [] { guest_trail_write_event(early, 2, 9, 10, 11, 2); }, NONE},
        {"a record cleared", 0, -1, [] { guest_trail_clear(&late); }, FEW},
        {"a ride forgotten", 0, -1, [] { guest_trails_forget_ride(7); }, FEW},
        {"the store reset", 0, -1, guest_trails_reset, ANY},
        {"the store restarted", 2, -1, guest_trails_restart, ANY},
        {"records checked as loaded", 0, -1, guest_trails_check_loaded, ANY},
        {"records validated", 0, -1, guest_trails_validate, ANY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        NewPark(1);
        guest_trail_write_event(late, 6, 255, 3, 4, 1);
        guest_trail_write_event(late, 2, 7, 3, 4, 1);
        guest_trail_write_event(early, 6, 255, 5, 6, 1);
        std::memset(guest_trail_store() + 504 * 14990, 0xF0, 504);
        // A dump into fresh blocks, then one into the same blocks, changed under it.
        g_GameMemory->FreeAll();
        ASSERT_TRUE(Dump(true, 100));
        const std::string fresh = Bytes("auto.qds");
        const std::vector<uint8_t> before = state_bytes();
        ASSERT_TRUE(qds_begin_save(true));
        const int64_t pool = g_GameMemory->TotalAllocated();
        // The pieces before the trails: object table, date, map, state block, the arming.
        const uint32_t map_bytes = g_TileGrid.m_End * uint32_t(sizeof(TileElement));
        const int map_pieces = int((map_bytes + QDS_BLOCK_PIECE_BYTES - 1) / QDS_BLOCK_PIECE_BYTES);
        const int calls =
            c.m_TrailPieces < 0 ? c.m_Calls : QDS_STEP_CALLS * (2 + map_pieces + 17 + 1 + c.m_TrailPieces);
        for (int i = 0; i < calls; ++i)
            qds_save_step();
        c.m_Change();
        ASSERT_FALSE(state_bytes() == before);
        const int64_t copied = g_GameMemory->TotalAllocated() - pool;
        if (c.m_Copies == NONE) {
            EXPECT_EQ(copied, 0);
        } else if (c.m_Copies == FEW) {
            EXPECT_EQ(copied, 64 * int64_t(GUEST_TRAIL_RECORD_BYTES));
        }
        qds_save_finish();
        ASSERT_TRUE(qds_last_dump_written());
        EXPECT_TRUE(Bytes("auto.qds") == fresh);
        // The copies go back to the pool with the dump.
        EXPECT_EQ(g_GameMemory->TotalAllocated(), pool);
    }
}

TEST_F(QuickDump, ATrailRecordThatCannotBeCopiedFailsTheDumpAndKeepsTheOldOne) {
    static SpriteRecord person;
    person.m_Index = 14999;
    guest_trail_write_event(person, 6, 255, 3, 4, 1);
    ASSERT_TRUE(Dump(true, 100));
    const std::string old = Bytes("auto.qds");
    s_Now = 200;
    ASSERT_TRUE(qds_begin_save(true));
    // Every entry of the pool's table taken: the copy has no block to go to.
    std::vector<void*> taken;
    while (void* block = g_GameMemory->Alloc(1))
        taken.push_back(block);
    guest_trail_write_event(person, 2, 9, 10, 11, 2);
    LogCapture log;
    qds_save_finish();
    EXPECT_TRUE(log.Contains("the trail copy failed"));
    EXPECT_FALSE(qds_last_dump_written());
    EXPECT_TRUE(Bytes("auto.qds") == old);
    EXPECT_FALSE(Exists("temp.qds"));
    for (void* block : taken)
        g_GameMemory->Free(block);
}

TEST_F(QuickDump, WithoutPoolBlocksTheSnapshotDumpIsWrittenAtOnce) {
    // The pool is gone: no copies can be had.
    cGame_Utils_Memory::Destroy();
    ASSERT_TRUE(qds_begin_save(true));
    EXPECT_FALSE(qds_save_active());
    EXPECT_TRUE(Verifies("auto.qds"));
    cGame_Utils_Memory::Create();
}

TEST_F(QuickDump, APoolReleasedUnderTheDumpFailsItAndKeepsTheOldDump) {
    ASSERT_TRUE(Dump(true, 100));
    const std::string old = Bytes("auto.qds");
    ASSERT_TRUE(qds_begin_save(true));
    g_GameMemory->FreeAll();
    LogCapture log;
    qds_save_finish();
    EXPECT_TRUE(log.Contains("not written"));
    EXPECT_TRUE(Bytes("auto.qds") == old);
    EXPECT_FALSE(Exists("temp.qds"));
}

TEST_F(QuickDump, AFailedWriteKeepsThePreviousDump) {
    const AtomicFileStep steps[] = {AtomicFileStep::Write, AtomicFileStep::Sync, AtomicFileStep::Rename};
    ASSERT_TRUE(Dump(false, 100));
    const std::string old = Bytes("dezu.qds");
    for (AtomicFileStep step : steps) {
        SCOPED_TRACE(int(step));
        atomic_file_fail_next(step);
        EXPECT_FALSE(Dump(false, 200));
        atomic_file_fail_next(AtomicFileStep::None);
        EXPECT_TRUE(Bytes("dezu.qds") == old);
        EXPECT_FALSE(Exists("temp.qds"));
        EXPECT_FALSE(Exists("temp.qds.tmp"));
    }
    EXPECT_EQ(qds_find_latest(), QDS_KIND_PARK | QDS_FROM_BACKGROUND_DUMP);
}

TEST_F(QuickDump, AnInterruptedDumpLeavesTheOldOneOfferedAndTempIsNeverOffered) {
    ASSERT_TRUE(Dump(true, 100));
    // A dump under way: only its temporary exists.
    s_Now = 300;
    ASSERT_TRUE(qds_begin_save(true));
    for (int i = 0; i < 20 * QDS_STEP_CALLS; ++i)
        qds_save_step();
    EXPECT_EQ(qds_head_save_time(head_of(Bytes("auto.qds"))), 100u);
    EXPECT_EQ(qds_find_latest(), QDS_KIND_PARK);
    qds_save_finish();
    // A whole, newer dump left as "temp.qds" (cut off before its rename) is not looked at.
    std::string newer = Bytes("auto.qds");
    ASSERT_TRUE(m_Documents.Write("temp.qds", newer));
    std::filesystem::remove(m_Documents.File("auto.qds"));
    EXPECT_EQ(qds_find_latest(), QDS_NONE);
    // The next dump replaces it.
    ASSERT_TRUE(Dump(false, 400));
    EXPECT_FALSE(Exists("temp.qds"));
}

// A new device id (a damaged user defaults store gives one) leaves the dumps unverifiable:
// they are kept aside when the dumps are deleted, not lost; a verified dump is deleted, and
// what is not a file under a dump's name (a folder, a link) is left alone with a line.
TEST_F(QuickDump, UserDefaultsDamageKeepsTheDumpsAside) {
    ASSERT_TRUE(Dump(true, 100));
    ASSERT_TRUE(Dump(false, 200));
    const std::string autosave = Bytes("auto.qds"), dezu = Bytes("dezu.qds");
    game_config_hash("a new device id");
    EXPECT_EQ(qds_find_latest(), QDS_NONE);
    {
        LogCapture log;
        qds_delete_all();
        EXPECT_EQ(log.Count("QuickDump: \"auto.qds\" does not verify"), 1);
        EXPECT_EQ(log.Count("QuickDump: \"dezu.qds\" does not verify"), 1);
    }
    EXPECT_FALSE(Exists("auto.qds"));
    EXPECT_FALSE(Exists("dezu.qds"));
    EXPECT_TRUE(Bytes("auto.qds.old") == autosave);
    EXPECT_TRUE(Bytes("dezu.qds.old") == dezu);
    // The old id back (the store restored): the kept dumps verify again.
    game_config_hash("quick dump tests");
    EXPECT_TRUE(Verifies("auto.qds.old"));

    // A verified dump goes; a folder and a link at the dump names stay.
    ASSERT_TRUE(Dump(true, 300));
    ASSERT_TRUE(m_Documents.Write("dezu.qds/inside", "x"));
    ASSERT_TRUE(m_Documents.Write("elsewhere", "the player's"));
    {
        LogCapture log;
        qds_delete_all();
        EXPECT_EQ(log.Count("is a folder, not a file; it is not deleted"), 1);
    }
    EXPECT_FALSE(Exists("auto.qds"));
    EXPECT_EQ(Bytes("dezu.qds/inside"), "x");
    std::filesystem::remove_all(m_Documents.File("dezu.qds"));
    // A link to a dump that verifies stays (the link is not the game's file); one to a file
    // that does not is kept aside like a dump, and what it points to is never touched.
    ASSERT_TRUE(Dump(true, 400));
    std::filesystem::rename(m_Documents.File("auto.qds"), m_Documents.File("elsewhere.qds"));
    const std::string linked = Bytes("elsewhere.qds");
    std::filesystem::create_symlink(m_Documents.File("elsewhere.qds"), m_Documents.File("auto.qds"));
    std::filesystem::create_symlink(m_Documents.File("elsewhere"), m_Documents.File("dezu.qds"));
    {
        LogCapture log;
        qds_delete_all();
        EXPECT_EQ(log.Count("auto.qds is a link, not a file; it is not deleted"), 1);
        EXPECT_EQ(log.Count("\"dezu.qds\" does not verify"), 1);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(m_Documents.File("auto.qds")));
    EXPECT_TRUE(std::filesystem::is_symlink(m_Documents.File("dezu.qds.old-2")));
    EXPECT_TRUE(Bytes("elsewhere.qds") == linked);
    EXPECT_EQ(Bytes("elsewhere"), "the player's");
}

// A dump that cannot be written is told once, the periodic dump then waits longer each time,
// and the first dump written again is told too.
TEST_F(QuickDump, AFailingDumpIsToldOnceAndTriedLessOften) {
    qds_delete_all();  // a fresh count
    EXPECT_EQ(qds_retry_ticks(1200), 1200u);
    LogCapture log;
    for (int i = 1; i <= QDS_RETRY_DOUBLINGS + 2; ++i) {
        atomic_file_fail_next(i % 2 ? AtomicFileStep::Rename : AtomicFileStep::Write);
        Dump(true, 100 + i);
        atomic_file_fail_next(AtomicFileStep::None);
        EXPECT_FALSE(qds_last_dump_written());
        EXPECT_TRUE(qds_failing());
        EXPECT_EQ(qds_retry_ticks(1200), 1200u << std::min(i, QDS_RETRY_DOUBLINGS));
    }
    EXPECT_EQ(log.Count("QuickDump: \"auto.qds\" cannot be written ("), 1);
    EXPECT_EQ(log.Count("quick resume is not saved until it can be"), 1);
    EXPECT_FALSE(Exists("auto.qds"));
    ASSERT_TRUE(Dump(true, 200));
    EXPECT_TRUE(qds_last_dump_written());
    EXPECT_FALSE(qds_failing());
    EXPECT_EQ(qds_retry_ticks(1200), 1200u);
    EXPECT_EQ(log.Count("QuickDump: \"auto.qds\" is written again"), 1);
}

// ---- Finding and resuming ----

TEST_F(QuickDump, ResumesUseUpADumpByItsKind) {
    struct Case {
        bool m_Dezu;
        int m_Resumes;
        uint8_t m_Offered;
    };
    const Case cases[] = {
        {true, 0, 0x80}, {true, 1, 0x80}, {true, 2, 0x80}, {true, 3, QDS_NONE}, {false, 0, 0x00}, {false, 1, QDS_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Dezu << " " << c.m_Resumes);
        qds_delete_all();
        ASSERT_TRUE(Dump(!c.m_Dezu, 100));
        const char* name = c.m_Dezu ? "dezu.qds" : "auto.qds";
        for (int i = 0; i < c.m_Resumes; ++i) {
            s_Now = 500 + i;
            qds_mark_resumed(name, FILER_PATH_DOCUMENTS);
        }
        EXPECT_EQ(qds_find_latest(), c.m_Offered);
        const QuickDumpHeader head = head_of(Bytes(name));
        EXPECT_EQ(qds_head_resume_count(head), c.m_Resumes);
        for (int i = 0; i < c.m_Resumes; ++i)
            EXPECT_EQ(qds_head_resume_time(head, i), uint64_t(500 + i));
        EXPECT_TRUE(Verifies(name));
    }
}

TEST_F(QuickDump, AFullResumeTableChangesNothing) {
    ASSERT_TRUE(Dump(false, 100));
    for (int i = 0; i < QDS_RESUME_SLOTS; ++i)
        qds_mark_resumed("dezu.qds", FILER_PATH_DOCUMENTS);
    const std::string full = Bytes("dezu.qds");
    s_Now = 9999;
    qds_mark_resumed("dezu.qds", FILER_PATH_DOCUMENTS);
    EXPECT_TRUE(Bytes("dezu.qds") == full);
    qds_mark_resumed("missing.qds", FILER_PATH_DOCUMENTS);
    EXPECT_FALSE(Exists("missing.qds"));
}

TEST_F(QuickDump, TheLaterSaveTimeWinsAndMarksDezu) {
    struct Case {
        int64_t m_Auto;
        int64_t m_Dezu;
        uint8_t m_Offered;
    };
    const Case cases[] = {{200, 100, QDS_KIND_PARK}, {100, 200, 0x80}, {150, 150, 0x80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Auto << " " << c.m_Dezu);
        ASSERT_TRUE(Dump(true, c.m_Auto));
        ASSERT_TRUE(Dump(false, c.m_Dezu));
        EXPECT_EQ(qds_find_latest(), c.m_Offered);
    }
    // A park file open: nothing is offered.
    ASSERT_TRUE(game_load_begin("dezu.qds", FILER_PATH_DOCUMENTS));
    EXPECT_EQ(qds_find_latest(), QDS_NONE);
    file_abort();
    qds_delete_all();
    EXPECT_EQ(qds_find_latest(), QDS_NONE);
}

TEST_F(QuickDump, AnyChangeAfterTheHeadFailsVerificationButTheHeadIsFree) {
    ASSERT_TRUE(Dump(false, 100));
    const std::string good = Bytes("dezu.qds");
    const size_t size = good.size();
    const size_t flips[] = {QDS_HEAD_BYTES, QDS_HEAD_BYTES + 7, size / 3, size / 2, size - 5, size - 4, size - 1};
    for (size_t at : flips) {
        SCOPED_TRACE(at);
        std::string bad = good;
        bad[at] = char(bad[at] ^ 0x10);
        ASSERT_TRUE(m_Documents.Write("dezu.qds", bad));
        EXPECT_FALSE(Verifies("dezu.qds"));
        EXPECT_EQ(qds_find_latest(), QDS_NONE);
    }
    // Cut short, or too short to hold a head and a word.
    for (size_t length : {size - 1, size_t(QDS_HEAD_BYTES + 3), size_t(3)}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(m_Documents.Write("dezu.qds", good.substr(0, length)));
        EXPECT_FALSE(Verifies("dezu.qds"));
    }
    // Name, save time and resume times are outside the word.
    std::string stamped = good;
    for (size_t i = 36; i < QDS_HEAD_BYTES; ++i)
        stamped[i] = char(i);
    ASSERT_TRUE(m_Documents.Write("dezu.qds", stamped));
    EXPECT_TRUE(Verifies("dezu.qds"));
    // Another program version's dump does not verify.
    game_config_hash("another version");
    EXPECT_FALSE(Verifies("dezu.qds"));
}

// ---- Loading ----

TEST_F(QuickDump, ADumpThatDoesNotVerifyIsRefusedWithTheStateUntouched) {
    ASSERT_TRUE(Dump(false, 100));
    std::string bad = Bytes("dezu.qds");
    bad[bad.size() / 2] = char(bad[bad.size() / 2] ^ 1);
    // The loader is not told where the name came from.
    ASSERT_TRUE(m_Documents.Write("other.qds", bad));
    NewPark(2);
    park_file_set_current_park_name("Kept");
    const std::vector<uint8_t> before = state_bytes();
    EXPECT_EQ(Load("other.qds"), 252);
    EXPECT_TRUE(before == state_bytes());
    EXPECT_STREQ(park_file_current_park_name(), "Kept");
}

TEST_F(QuickDump, PiecesOfTheWrongSizeFailTheLoadEvenWithTheWordRight) {
    ASSERT_TRUE(Dump(false, 100));
    const std::string good = Bytes("dezu.qds");
    const std::vector<Chunk> chunks = walk(good);
    ASSERT_EQ(chunks.size(), 62u);
    struct Case {
        size_t m_Chunk;
        uint32_t m_Length;
        int m_Error;
    };
    const Case cases[] = {
        {0, PLUGIN_TABLE_CHUNK_BYTES - 1, -4},
        {1, 17, 252},
        {1, 15, 252},
        {2, 12, 252},
        {2, 0, 252},
        {3, PARK_FILE_STATE_BYTES - 1, 252},
        {4, QDS_TRAIL_PIECE_BYTES + 1, 252},
        {61, 88895, 252},
    };
    const std::vector<uint8_t> zeros(PARK_FILE_STATE_BYTES + 8, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Chunk << " " << c.m_Length);
        std::vector<uint8_t> chunk;
        const uint8_t encoding = c.m_Chunk == 0 ? FILE_CHUNK_SCRAMBLED : FILE_CHUNK_RLE;
        ASSERT_TRUE(file_chunk_encode(encoding, zeros.data(), c.m_Length, uint32_t(chunks[c.m_Chunk].m_At), chunk));
        std::string bad = good;
        bad.replace(chunks[c.m_Chunk].m_At, chunks[c.m_Chunk].m_End - chunks[c.m_Chunk].m_At,
                    reinterpret_cast<const char*>(chunk.data()), chunk.size());
        fix_word(bad);
        ASSERT_TRUE(m_Documents.Write("dezu.qds", bad));
        ASSERT_TRUE(Verifies("dezu.qds"));
        EXPECT_EQ(Load("dezu.qds"), c.m_Error);
    }
}

TEST_F(QuickDump, DumpLoadDumpIsByteIdenticalApartFromTheTimes) {
    NewPark(3);
    ASSERT_TRUE(Dump(false, 100));
    const std::string first = Bytes("dezu.qds");
    const std::vector<uint8_t> dumped = state_bytes();
    NewPark(5);
    park_file_set_current_park_name("Elsewhere");
    ASSERT_EQ(Load("dezu.qds"), 0);
    EXPECT_TRUE(game_load_was_qds());
    EXPECT_STREQ(park_file_current_park_name(), "Sunny Vale");
    const std::vector<uint8_t> loaded = state_bytes();
    EXPECT_TRUE(dumped == loaded) << first_differences(dumped, loaded);
    ASSERT_TRUE(Dump(false, 200));
    const std::string second = Bytes("dezu.qds");
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first.substr(0, 100), second.substr(0, 100));
    EXPECT_TRUE(first.substr(QDS_HEAD_BYTES) == second.substr(QDS_HEAD_BYTES));
}

// ---- A running park ----

class QuickDumpPark : public TestParkTest {
protected:
    void SetUp() override {
        TestParkTest::SetUp();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        cGame_Utils_Memory::Create();
        guest_trails_restart();
        // The after-load checks look the trains' pieces up in the motion data.
        track_data_init_motion();
        qds_set_clock(test_clock);
    }
    void TearDown() override {
        qds_save_finish();
        file_abort();
        qds_set_clock(nullptr);
        cGame_Utils_Memory::Destroy();
        TestParkTest::TearDown();
    }
    static void Tick() {
        ++g_GameState.m_Date.m_TickCounter;
        ++g_GameState.m_Park.m_ScenarioTicks;
        if ((g_GameState.m_Park.m_ScenarioTicks & 31) == 0)
            park_generate_new_guest();
        update_all_guests();
    }

    TempDir m_Documents;
};

TEST_F(QuickDumpPark, ASnapshotDumpTakenWhileTheParkTicksLoadsToTheStateAtItsStart) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    ASSERT_TRUE(builder.Arrivals(20));
    for (int t = 0; t < 400; ++t)
        Tick();
    ASSERT_GT(g_GameState.m_Park.m_GuestsHeadingForPark + g_GameState.m_Park.m_GuestsInPark, 0);
    // Every load ends with the fix-ups (the builder's invention list is not yet in their form).
    file_after_load_fixups();
    ASSERT_TRUE(qds_begin_save(true));
    const std::vector<uint8_t> at_start = state_bytes();
    // The game goes on, one tick a frame, while the dump is written.
    while (qds_save_step())
        Tick();
    const std::vector<uint8_t> went_on = state_bytes();
    ASSERT_FALSE(at_start == went_on);
    ASSERT_EQ(qds_find_latest(), QDS_KIND_PARK);
    ASSERT_EQ(Load("auto.qds"), 0);
    const std::vector<uint8_t> loaded = state_bytes();
    EXPECT_TRUE(at_start == loaded) << first_differences(at_start, loaded);
}
