/*
 * Checks park files from both sides: what a save writes byte by byte, and what a load, the
 * saved-park list and the classifying of received files make of those bytes. The fixture fills the
 * one shared g_GameState from a seed, then drives the begin and step functions of a save or load
 * to their end against a temporary documents folder. Many tests edit the saved bytes, set the
 * checksum again so that only the edit can matter, and load the result. Since the state is global,
 * a test that compares before and after takes a copy first and lays a park from another seed in
 * between.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/file_exchange_types.h"
#include "game/core/finance.h"
#include "game/core/game_config.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/news.h"
#include "game/core/sprite.h"
#include "game/files/file_chunk.h"
#include "game/files/park_file.h"
#include "game/files/park_file_info.h"
#include "game/files/park_load.h"
#include "game/files/received_files.h"
#include "game/files/saved_games.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_type_tables.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/ObjectTestFolders.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TrackDesignFixtures.h"

namespace {

// Where one chunk lies in the file: m_At is the offset of its head, whose first byte is the
// encoding and whose next four are the stored length. m_Decoded counts the bytes after decoding,
// and m_End is the offset just behind the stored bytes, where the next head is looked for.
struct Chunk {
    size_t m_At;
    uint8_t m_Encoding;
    uint32_t m_Decoded;
    size_t m_End;
};

// The chunks of a park file in order (embedded objects aside), up to the state pieces.
std::vector<Chunk> walk_chunks(const std::string& bytes, size_t count) {
    // The buffer takes the long state form, so a short or a long state chunk decodes whole. Each
    // turn adds one entry even if the read uses up no bytes, so count bounds the loop; fewer
    // entries than asked for mean the file ran out, which callers check before they index.
    std::vector<Chunk> chunks;
    std::vector<uint8_t> buffer(PARK_FILE_STATE_BYTES + 16);
    size_t at = 0;
    while (chunks.size() < count && at + 5 <= bytes.size()) {
        size_t used = 0;
        const uint32_t n = file_read_chunk_bytes(reinterpret_cast<const uint8_t*>(bytes.data()) + at, bytes.size() - at,
                                                 &used, buffer.data(), uint32_t(buffer.size()));
        chunks.push_back({at, uint8_t(bytes[at]), n, at + used});
        at += used;
    }
    return chunks;
}

// Decodes the first chunk into a zeroed block, so a header that decodes short reads as zeros
// behind its end and not as stack contents.
ParkFileHeader header_of(const std::string& bytes) {
    uint8_t head[PARK_FILE_HEADER_BYTES] = {};
    file_read_chunk_bytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), nullptr, head, sizeof(head));
    return park_file_decode_header(head);
}

// Copies the raw bytes of the whole state, padding included. A comparison of two copies therefore
// also catches fields no test names, and the copy stays as it was when the park is reset or loaded
// over.
std::vector<uint8_t> state_bytes() {
    const auto* p = reinterpret_cast<const uint8_t*>(&g_GameState);
    return std::vector<uint8_t>(p, p + sizeof(GameState));
}

// Byte offsets of the first few differences (for the failure message).
std::string first_differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Stops after eight offsets and looks only at the length both have. Differences at bytes 3 and
    // 10 give "3 10 ", while a difference in size alone gives an empty text.
    std::string out;
    int shown = 0;
    for (size_t i = 0; i < a.size() && i < b.size() && shown < 8; ++i)
        if (a[i] != b[i]) {
            out += std::to_string(i) + " ";
            ++shown;
        }
    return out;
}

// Each test starts with the park of seed 1 and its own documents folder. Expected numbers such as
// 12 guests, rating 301 and cash 10000 in the tests come from NewPark(1).
class ParkFile : public ObjectTestFolders {
protected:
    // The base class sets up its folders first; the documents path must point at the temporary
    // folder before any test saves or loads by name.
    void SetUp() override {
        ObjectTestFolders::SetUp();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        NewPark(1);
    }
    // A test that stops at a failed assertion may leave a save or load half stepped. It is ended
    // here, before the base class takes its folders away.
    void TearDown() override {
        file_abort();
        ObjectTestFolders::TearDown();
    }

    // A small park whose contents follow the seed.
    void NewPark(int seed) {
        // The reset comes first so that the contents depend on the seed alone and not on the park
        // before. Seed 3, for example, gives cash 30000, 36 guests, rating 303 and nine pieces of
        // litter. An ASSERT that fails in here leaves only NewPark; the calling test goes on.
        park_file_reset_to_empty_park();
        ParkState& p = g_GameState.m_Park;
        p.m_Finance.m_Cash = 10000 * seed;
        p.m_Finance.m_Loan = 5000;
        // Cash and loan were written straight into their fields, so what is derived from them has
        // to be made again afterwards, or it would still belong to the values of the reset.
        finance_rescramble_cash();
        finance_update_cash_check();
        p.m_GuestsInPark = uint16_t(12 * seed);
        p.m_ParkRating = uint16_t(300 + seed);
        // With this outcome the list readers report the park as neither completed nor failed.
        p.m_ObjectiveOutcome = int32_t(0x80000000u);
        std::snprintf(p.m_ScenarioFileName, sizeof(p.m_ScenarioFileName), "Park %d.SC6", seed);
        // The low three bits are the month and the rest the year, so 8 * seed + 3 is month 3 of
        // year number seed, both counted from 0. Seed 1 gives 11. The progress of 0x8000 below is
        // half of the 16-bit range, the middle of the month.
        g_GameState.m_Date.m_MonthYear = uint16_t(8 * seed + 3);
        g_GameState.m_Date.m_MonthProgress = 0x8000;
        g_GameState.m_Date.m_RandomS0 = uint32_t(seed * 7919);
        // The number of sprites and their places follow the seed, so a load that left some of the
        // previous park's sprites behind would show in the state bytes.
        for (int i = 0; i < 3 * seed; ++i) {
            SpriteRecord* s = sprite_allocate(0);
            ASSERT_NE(s, nullptr);
            s->m_Kind = SPRITE_KIND_LITTER;
            sprite_move_to_list(s, SPRITE_LIST_LITTER);
            sprite_move(s, 64 + 32 * i, 96, 16);
        }
        // Another tile for each seed: seed 1 changes tile (6, 7), seed 2 tile (7, 7). The map
        // chunk therefore differs between parks as well.
        TileElement* surface = map_get_surface_element_at(32 * (5 + seed), 32 * 7);
        ASSERT_NE(surface, nullptr);
        surface_element_set_grass(surface, 3);
        // An invention list the after-load check keeps (no objects are loaded).
        research_list_set_empty();
        // Never zero for the seeds in use (0x41 for seed 1), so a scenario load that failed to
        // clear the bytes it does not store would be noticed.
        std::memset(Gap(), 0x40 + seed, PARK_FILE_SCENARIO_GAP_BYTES);
        std::memset(guest_trail_store(), seed, 1000);
    }

    // A save run to its end: the result and the file's bytes.
    bool SaveGame(const char* name, std::string* bytes = nullptr) {
        // A refused begin returns at once and leaves bytes untouched. After the steps the file is
        // read whatever their result, so a caller sees what is on disk even when the save failed.
        if (!game_save_begin(name, FILER_PATH_DOCUMENTS))
            return false;
        int error = 0;
        const bool ok = park_file_fixture_run(game_save_step, &error) == 1;
        if (bytes)
            *bytes = read_file(m_Documents.File(name));
        return ok;
    }
    // The scenario form of SaveGame, with the same treatment of a refused begin and of bytes. The
    // two flags go straight to the begin call.
    bool SaveScenario(const char* name, bool finished, bool workspace, std::string* bytes = nullptr) {
        if (!scenario_save_begin(name, FILER_PATH_DOCUMENTS, finished, workspace))
            return false;
        int error = 0;
        const bool ok = park_file_fixture_run(scenario_save_step, &error) == 1;
        if (bytes)
            *bytes = read_file(m_Documents.File(name));
        return ok;
    }
    // Gives the error the steps left, 0 for a good load. -100 stands for a load that never began,
    // so it can be told from the errors expected of the steps.
    int LoadGame(const char* name, int location = FILER_PATH_DOCUMENTS) {
        if (!game_load_begin(name, location))
            return -100;
        int error = 0;
        park_file_fixture_run(game_load_step, &error);
        return error;
    }
    int LoadScenario(const char* name, int location = FILER_PATH_DOCUMENTS) {
        if (!scenario_load_begin(name, location))
            return -100;
        int error = 0;
        park_file_fixture_run(scenario_load_step, &error);
        return error;
    }
    // The stretch of the park state that a scenario file leaves out, addressed by offset because
    // it cuts across the struct's fields.
    static uint8_t* Gap() { return reinterpret_cast<uint8_t*>(&g_GameState.m_Park) + PARK_FILE_SCENARIO_GAP_OFFSET; }
    // The state as a load of what was just saved gives it back: scenarios do not store the gap.
    static std::vector<uint8_t> SavedState(bool scenario) {
        // This clears the gap in the live park, not just in the copy. Call it after the save and
        // before the next NewPark, or the copy is not the state that was written.
        if (scenario)
            std::memset(Gap(), 0, PARK_FILE_SCENARIO_GAP_BYTES);
        return state_bytes();
    }
    bool Write(const std::string& name, const std::string& bytes) { return m_Documents.Write(name, bytes); }

    TempDir m_Documents;
};

}  // namespace

// In the table, flag 0x04 goes with saved parks, which carry guest trails, and 0x08 with the
// extended sprite pool, which also selects the long state chunk. The checksum is two above the
// plain sum when the pool is extended or a booster is on the map.
TEST_F(ParkFile, HeaderFlagsChunkSizesAndChecksumFollowKindSpritesAndBoosters) {
    struct Case {
        bool m_Scenario;
        bool m_Large;
        bool m_Booster;
        uint8_t m_Flags;
        uint32_t m_StateBytes;
        uint32_t m_Extra;
    };
    const Case cases[] = {
        {false, false, false, 0x07, PARK_FILE_STATE_SHORT_BYTES, 0},
        {false, true, false, 0x0F, PARK_FILE_STATE_BYTES, 2},
        {false, false, true, 0x07, PARK_FILE_STATE_SHORT_BYTES, 2},
        {true, false, false, 0x03, PARK_FILE_SCENARIO_STATE_SHORT_BYTES, 0},
        {true, true, false, 0x0B, PARK_FILE_SCENARIO_STATE_BYTES, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Scenario << c.m_Large << c.m_Booster);
        NewPark(2);
        // Must come before the save, which picks the short or the long state form by whether the
        // pool is extended.
        if (c.m_Large)
            sprite_pool_extend();
        if (c.m_Booster) {
            // Ride type 4 gives boosters a speed: its booster pieces change the checksum.
            Ride& ride = g_GameState.m_Park.m_Rides[3];
            ride.m_Type = 4;
            TileElement* e = map_insert_element(32 * 20, 32 * 20, 14, 0xF);
            ASSERT_NE(e, nullptr);
            tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
            track_element_set_type(e, 100);
            track_element_set_ride(e, 3);
        }
        // True for the booster alone. The extended pool adds its two to the checksum without this
        // function, so the large cases expect false here and still an extra of 2 below.
        EXPECT_EQ(file_checksum_needs_adjust(), c.m_Booster);
        std::string bytes;
        ASSERT_TRUE(c.m_Scenario ? SaveScenario("f.sc6", false, false, &bytes) : SaveGame("f.sv6", &bytes));
        const ParkFileHeader h = header_of(bytes);
        EXPECT_EQ(h.m_Kind, c.m_Scenario ? 1 : 0);
        EXPECT_EQ(h.m_Flags, c.m_Flags);
        EXPECT_EQ(h.m_Magic1, 120002u);
        EXPECT_EQ(h.m_Magic2, 212003u);
        // header, (info), object table, date, map, state
        const std::vector<Chunk> chunks = walk_chunks(bytes, c.m_Scenario ? 6 : 5);
        ASSERT_EQ(chunks.size(), c.m_Scenario ? 6u : 5u);
        // Index of the object table. A scenario has its info chunk at index 1, which moves the
        // table to 2, the date to 3 and the map to 4; in a saved park they are 1, 2 and 3.
        const size_t first = c.m_Scenario ? 2 : 1;
        EXPECT_EQ(chunks[first].m_Decoded, PLUGIN_TABLE_CHUNK_BYTES);
        EXPECT_EQ(chunks[first + 1].m_Decoded, PARK_FILE_DATE_BYTES);
        EXPECT_EQ(chunks[first + 2].m_Decoded % 8, 0u);
        EXPECT_EQ(chunks.back().m_Decoded, c.m_StateBytes);
        // The last four bytes hold the checksum and are not part of the sum.
        EXPECT_EQ(read_le32(reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size() - 4),
                  park_file_fixture_sum(bytes) + c.m_Extra);
        // Done by hand so that an extended pool or the booster piece does not reach the next case.
        // The pairs stay balanced: the SetUp after the last case is answered by the test
        // framework's own TearDown.
        ParkFile::TearDown();
        ParkFile::SetUp();
    }
}

TEST_F(ParkFile, TrailerOffsetsReachThePreviewChunkAndTheTrailMarker) {
    std::string park, scenario;
    ASSERT_TRUE(SaveGame("t.sv6", &park));
    ASSERT_TRUE(SaveScenario("t.sc6", true, false, &scenario));
    for (const std::string* bytes : {&park, &scenario}) {
        ParkFileTrailer t{};
        const size_t size = bytes->size();
        ASSERT_TRUE(park_file_decode_trailer(reinterpret_cast<const uint8_t*>(bytes->data()) + size - 44, &t));
        // The trailer is found from the end of the file: it starts 44 bytes before it, and those
        // 44 include the checksum. Its offsets are negative and count from the end too.
        const int64_t preview = park_file_trailer_target(t.m_PreviewOffset, int64_t(size));
        ASSERT_GE(preview, 0);
        uint8_t block[PARK_FILE_PREVIEW_BYTES];
        EXPECT_EQ(file_read_chunk_bytes(reinterpret_cast<const uint8_t*>(bytes->data()) + preview,
                                        size - size_t(preview), nullptr, block, sizeof(block)),
                  PARK_FILE_PREVIEW_BYTES);
        // The preview block begins with its width, the 512 that the list reader also reports as
        // m_PreviewWidth.
        EXPECT_EQ(read_le16(block), 512);
        EXPECT_GE(park_file_trailer_target(t.m_SummaryOffset, int64_t(size)), 0);
        // A scenario stores no trails. Its offset is 0, which park_file_trailer_target turns into
        // -1, no block.
        if (bytes == &scenario) {
            EXPECT_EQ(t.m_TrailOffset, 0);
            continue;
        }
        const int64_t trail = park_file_trailer_target(t.m_TrailOffset, int64_t(size));
        ASSERT_GE(trail, 0);
        // The marker stands in the file as four plain bytes, so it is read directly and not
        // through the chunk reader.
        EXPECT_EQ(read_le32(reinterpret_cast<const uint8_t*>(bytes->data()) + trail), PARK_FILE_TRAIL_MARKER);
    }
    // Offsets outside the file, at the trailer itself or positive are no block.
    EXPECT_EQ(park_file_trailer_target(-100, 50), -1);
    // 1000 - 44 = 956 is the last place accepted. One byte further, 957, would lie inside the
    // trailer, and -100 in a file of 50 bytes would lie before its start.
    EXPECT_EQ(park_file_trailer_target(-44, 1000), 956);
    EXPECT_EQ(park_file_trailer_target(-43, 1000), -1);
    EXPECT_EQ(park_file_trailer_target(0, 1000), -1);
}

TEST_F(ParkFile, TheShortFormLeavesTheUpperSlotsFreeAndTheParkStateAsItWas) {
    ASSERT_FALSE(sprite_pool_is_extended());
    const uint16_t free_before = sprite_free_count();
    // The save's own normalisation first, so the park state compared is the one written.
    ASSERT_TRUE(SaveGame("s.sv6"));
    const ParkState before = g_GameState.m_Park;
    ASSERT_TRUE(SaveGame("s.sv6"));
    EXPECT_EQ(std::memcmp(&before, &g_GameState.m_Park, sizeof(ParkState)), 0);
    EXPECT_EQ(sprite_free_count(), free_before);
    // The short form stores none of these slots, so they must already be proper members of the
    // free list: free kind, own index, free list number. A wrong one would come back differently
    // after a load.
    for (int i = SPRITE_BASE_SLOT_COUNT; i < SPRITE_SLOT_COUNT; ++i) {
        const SpriteRecord& s = g_GameState.m_Sprites[i];
        ASSERT_EQ(s.m_Kind, SPRITE_KIND_FREE) << i;
        ASSERT_EQ(s.m_Index, i);
        ASSERT_EQ(s.m_List, SPRITE_LIST_FREE);
    }
    // The load has to rebuild the upper slots by itself, and the free count shows that they are
    // neither lost nor counted twice.
    EXPECT_EQ(LoadGame("s.sv6"), 0);
    EXPECT_EQ(sprite_free_count(), free_before);
    EXPECT_EQ(g_GameState.m_Sprites[SPRITE_SLOT_COUNT - 1].m_Kind, SPRITE_KIND_FREE);
}

TEST_F(ParkFile, SaveLoadSaveIsByteIdenticalForEveryKind) {
    struct Case {
        const char* m_Name;
        bool m_Scenario;
        bool m_Finished;
        bool m_Workspace;
    };
    const Case cases[] = {
        {"r.sv6", false, false, false},
        {"r.sc6", true, true, false},
        {"l.sc6", true, false, false},
        {"w.rd6", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        NewPark(3);
        std::string first, second;
        ASSERT_TRUE(c.m_Scenario ? SaveScenario(c.m_Name, c.m_Finished, c.m_Workspace, &first)
                                 : SaveGame(c.m_Name, &first));
        // Taken after the save, because a save may normalise the park as it writes; a copy from
        // before could differ from the file for that reason alone.
        const std::vector<uint8_t> saved = SavedState(c.m_Scenario);
        // A park with other money, guests, sprites, tile and gap bytes, so equality after the load
        // cannot come from what was still in memory.
        NewPark(5);
        ASSERT_EQ(c.m_Scenario ? LoadScenario(c.m_Name) : LoadGame(c.m_Name), 0);
        const std::vector<uint8_t> loaded = state_bytes();
        EXPECT_TRUE(saved == loaded) << first_differences(saved, loaded);
        // Saving what was loaded under the same name must give the same file, which also covers
        // bytes outside the state block, such as the header, trailer and trails.
        ASSERT_TRUE(c.m_Scenario ? SaveScenario(c.m_Name, c.m_Finished, c.m_Workspace, &second)
                                 : SaveGame(c.m_Name, &second));
        EXPECT_TRUE(first == second);
    }
}

TEST_F(ParkFile, TheChecksumMayBeTheSumPlusTwoButNothingElse) {
    std::string bytes;
    ASSERT_TRUE(SaveGame("c.sv6", &bytes));
    // The two accepted forms are the two a save can write. Sums off by 1 or 3 lie right beside
    // them and must fail with 252, so a check with a mere tolerance would not pass.
    const struct {
        uint32_t m_Extra;
        int m_Error;
    } cases[] = {{0, 0}, {2, 0}, {1, 252}, {3, 252}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Extra);
        park_file_fixture_set_checksum(bytes, c.m_Extra);
        ASSERT_TRUE(Write("c.sv6", bytes));
        EXPECT_EQ(LoadGame("c.sv6"), c.m_Error);
    }
}

TEST_F(ParkFile, ASavedParkWithoutItsTrailBlockLoadsWithEmptyTrails) {
    std::string bytes;
    ASSERT_TRUE(SaveGame("n.sv6", &bytes));
    // The header rewritten without the trail flag.
    ParkFileHeader h = header_of(bytes);
    // The flags are set whole, which drops the trail bit and keeps the preview and summary bits.
    // The trail block itself stays in the file; only the header says that there is none.
    h.m_Flags = PARK_FILE_FLAG_PREVIEW | PARK_FILE_FLAG_SUMMARY;
    uint8_t head[PARK_FILE_HEADER_BYTES];
    park_file_encode_header(h, head);
    std::vector<uint8_t> chunk;
    file_chunk_encode(FILE_CHUNK_ROTATED, head, sizeof(head), 0, chunk);
    // Written over the old header chunk, byte for byte. The file keeps its length, so the later
    // chunks and the trailer's offsets from the end still hold.
    bytes.replace(0, chunk.size(), reinterpret_cast<const char*>(chunk.data()), chunk.size());
    park_file_fixture_set_checksum(bytes, 0);
    ASSERT_TRUE(Write("n.sv6", bytes));
    // A filler that is neither 0 nor the saved value, so the 0 expected after the load proves that
    // the store was cleared and not just left alone.
    std::memset(guest_trail_store(), 0x55, 64);
    ASSERT_EQ(LoadGame("n.sv6"), 0);
    EXPECT_EQ(guest_trail_store()[0], 0);
    // With the trail block the store comes back.
    std::memset(guest_trail_store(), 1, 64);
    ASSERT_TRUE(SaveGame("y.sv6"));
    std::memset(guest_trail_store(), 0x55, 64);
    ASSERT_EQ(LoadGame("y.sv6"), 0);
    EXPECT_EQ(guest_trail_store()[0], 1);
}

TEST_F(ParkFile, OnlyANameEndingInLowerCaseQdsIsADump) {
    std::string bytes;
    ASSERT_TRUE(SaveGame("p.sv6", &bytes));
    ASSERT_TRUE(Write("park.QDS", bytes));
    EXPECT_EQ(LoadGame("park.QDS"), 0);
    EXPECT_FALSE(game_load_was_qds());
    ASSERT_TRUE(Write("a.qds", bytes));
    // Only begun, since the kind is decided by the name at that point. The bytes are those of a
    // saved park and not of a dump, so the steps are not run and the load is ended by file_abort.
    ASSERT_TRUE(game_load_begin("a.qds", FILER_PATH_DOCUMENTS));
    EXPECT_TRUE(game_load_was_qds());
    file_abort();
}

TEST_F(ParkFile, TheFixUpsRunTwiceChangeNothing) {
    ASSERT_TRUE(SaveGame("x.sv6"));
    ASSERT_EQ(LoadGame("x.sv6"), 0);
    const std::vector<uint8_t> once = state_bytes();
    // The scenario name is "Park 1.SC6", so the oasis and castle fix-ups must leave this park
    // alone, and the general ones must find nothing left to change after a load.
    file_after_load_fixups();
    scenario_fixup_oasis();
    scenario_fixup_castle();
    EXPECT_TRUE(once == state_bytes());
}

TEST_F(ParkFile, TheOasisFixUpMovesTheSpawnPointOnce) {
    ParkState& p = g_GameState.m_Park;
    std::snprintf(p.m_ScenarioFileName, sizeof(p.m_ScenarioFileName), "AFRICA - Oasis.SC6");
    // The fix-up looks for its park by the file name set above together with these positions, so
    // the test lays them all before the call.
    p.m_Head.m_Entrances[0].m_X = 5024;
    p.m_Head.m_Entrances[0].m_Y = 2112;
    p.m_Map.m_SpawnPoints[0] = {5087, 2864, 4, 0};
    scenario_fixup_oasis();
    EXPECT_EQ(p.m_Map.m_SpawnPoints[0].m_Y, 2128);
    EXPECT_EQ(p.m_Map.m_SpawnPoints[0].m_Z, 7);
    EXPECT_EQ(p.m_Map.m_SpawnPoints[0].m_Direction, 2);
    // The fix-up writes direction 2, so a 9 that survives the second call shows that a spawn point
    // already moved is not touched again.
    p.m_Map.m_SpawnPoints[0].m_Direction = 9;
    scenario_fixup_oasis();
    EXPECT_EQ(p.m_Map.m_SpawnPoints[0].m_Direction, 9);
}

TEST_F(ParkFile, ListReadersGiveTheSummaryAndTheScenarioName) {
    ParkState& p = g_GameState.m_Park;
    p.m_Head.m_Flags &= ~PARK_FLAG_NO_MONEY;
    ASSERT_TRUE(SaveGame("l.sv6"));
    FileExtensionInfo info{};
    // Both start as true, so the false expected below must have been written by the reader.
    bool completed = true, failed = true;
    ASSERT_TRUE(file_read_extension_info("l.sv6", FILER_PATH_DOCUMENTS, &info, &completed, &failed, false));
    EXPECT_EQ(info.m_HasPreview, 1);
    EXPECT_EQ(info.m_HasSummary, 1);
    EXPECT_EQ(info.m_Guests, 12);
    EXPECT_EQ(info.m_Rating, 301);
    EXPECT_EQ(info.m_HasMoney, 1);
    EXPECT_EQ(info.m_Cash, 10000);
    EXPECT_EQ(info.m_Loan, 5000);
    // The saved month count is 11, or 8 * 1 + 3. 11 & 7 is 3, shown as month 5, and 11 >> 3 is 1,
    // shown as year 2.
    EXPECT_EQ(info.m_Month, (11 & 7) + 2);
    EXPECT_EQ(info.m_Year, (11 >> 3) + 1);
    EXPECT_EQ(info.m_Day, 15);  // half of a 30-day month
    EXPECT_FALSE(completed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(info.m_PreviewWidth, 512);
    EXPECT_TRUE(file_read_preview_block("l.sv6", FILER_PATH_DOCUMENTS, info));
    char scenario[256];
    ASSERT_TRUE(saved_game_read_scenario_name("l.sv6", FILER_PATH_DOCUMENTS, scenario));
    EXPECT_STREQ(scenario, "Park 1.SC6");
    // A scenario list expects kind 1.
    EXPECT_FALSE(file_read_extension_info("l.sv6", FILER_PATH_DOCUMENTS, &info, nullptr, nullptr, true));
    // info still held the summary of the good read above; a refused read must clear it, or a list
    // would show the numbers of another file.
    EXPECT_EQ(info.m_HasSummary, 0);

    std::snprintf(p.m_ScenarioName, sizeof(p.m_ScenarioName), "Forest");
    ASSERT_TRUE(SaveScenario("l.sc6", true, false));
    ASSERT_TRUE(scenario_file_read_info("l.sc6", FILER_PATH_DOCUMENTS));
    EXPECT_STREQ(park_file_info().m_Name, "Forest");
    EXPECT_EQ(park_file_info().m_Stage, g_GameState.m_Park.m_Mode.m_EditorStage);
    EXPECT_FALSE(scenario_file_read_info("l.sv6", FILER_PATH_DOCUMENTS));
}

namespace {

// What the saved-park list shows of each file, in its order.
struct ListedPark {
    std::string m_File;
    bool m_Usable, m_Completed, m_Failed;
    FileExtensionInfo m_Info;
    // The summary is compared as raw bytes, padding included, so an entry kept in memory must
    // match a fresh one even in bytes that no field shows.
    bool operator==(const ListedPark& o) const {
        return m_File == o.m_File && m_Usable == o.m_Usable && m_Completed == o.m_Completed && m_Failed == o.m_Failed &&
               std::memcmp(&m_Info, &o.m_Info, sizeof(m_Info)) == 0;
    }
};
// Copies the entries out of the linked list, because a refresh makes the list anew and pointers
// into the old one could not be compared afterwards.
std::vector<ListedPark> listed_parks() {
    std::vector<ListedPark> list;
    for (const SavedGameEntry* e = saved_games_head(); e; e = e->m_Next)
        list.push_back({e->m_FileName, e->m_Usable, e->m_Completed, e->m_Failed, e->m_Info});
    return list;
}
// The list as it stands, and as a scan that reads every file afresh makes it.
void expect_list_as_read_afresh(const char* when) {
    SCOPED_TRACE(when);
    // The copy must be taken before the kept reads are forgotten, since the refresh replaces the
    // list. The list is left freshly read, which is where the calling test goes on from.
    const std::vector<ListedPark> kept = listed_parks();
    park_file_reads_forget();
    saved_games_refresh();
    const std::vector<ListedPark> fresh = listed_parks();
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(kept[i] == fresh[i]) << kept[i].m_File << " against " << fresh[i].m_File;
}
// Guest counts in list order, with -1 for a file that is listed but gave no summary, such as one
// cut short.
std::vector<int> listed_guests() {
    std::vector<int> guests;
    for (const SavedGameEntry* e = saved_games_head(); e; e = e->m_Next)
        guests.push_back(e->m_Info.m_HasSummary ? e->m_Info.m_Guests : -1);
    return guests;
}

}  // namespace

TEST_F(ParkFile, ASavedParkIsListedAsAFreshReadFindsItWithoutBeingReadBack) {
    const struct {
        const char* m_File;
        bool m_NoMoney;
        uint32_t m_Outcome;
        const char* m_Scenario;
    } cases[] = {
        {"money.sv6", false, 0x80000000u, "Park 1.SC6"},
        {"no money.sv6", true, 0x80000000u, "Other.SC6"},
        {"won.sv6", false, 1234u, ""},
        {"lost.sv6", false, 0x80000001u, "Lost.SC6"},
    };
    // Starts from an empty list, so that the four files saved below are all it holds at the end.
    saved_games_list_clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_File);
        ParkState& p = g_GameState.m_Park;
        if (c.m_NoMoney)
            p.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
        else
            p.m_Head.m_Flags &= ~PARK_FLAG_NO_MONEY;
        p.m_ObjectiveOutcome = int32_t(c.m_Outcome);
        std::snprintf(p.m_ScenarioFileName, sizeof(p.m_ScenarioFileName), "%s", c.m_Scenario);
        ASSERT_TRUE(SaveGame(c.m_File));
        // Kept by the save itself: the list it made did not read the file.
        EXPECT_TRUE(saved_game_reads_kept(c.m_File, FILER_PATH_DOCUMENTS));
        char kept[256];
        ASSERT_TRUE(saved_game_read_scenario_name(c.m_File, FILER_PATH_DOCUMENTS, kept));
        FileExtensionInfo info{};
        bool completed = false, failed = false;
        ASSERT_TRUE(file_read_extension_info(c.m_File, FILER_PATH_DOCUMENTS, &info, &completed, &failed, false));
        // Splits the test in two: the answers above come from what the save kept, those below have
        // to come from the file itself.
        park_file_reads_forget();
        EXPECT_FALSE(saved_game_reads_kept(c.m_File, FILER_PATH_DOCUMENTS));
        char fresh[256];
        ASSERT_TRUE(saved_game_read_scenario_name(c.m_File, FILER_PATH_DOCUMENTS, fresh));
        // All 256 bytes are compared, so the bytes behind the end of the name must agree as well.
        EXPECT_EQ(std::memcmp(kept, fresh, sizeof(kept)), 0);
        EXPECT_STREQ(kept, c.m_Scenario);
        FileExtensionInfo read{};
        // These start as true where the first pair started as false. If the reader failed to write
        // them, the two pairs would differ below.
        bool read_completed = true, read_failed = true;
        ASSERT_TRUE(
            file_read_extension_info(c.m_File, FILER_PATH_DOCUMENTS, &read, &read_completed, &read_failed, false));
        EXPECT_EQ(std::memcmp(&info, &read, sizeof(info)), 0);
        EXPECT_EQ(completed, read_completed);
        EXPECT_EQ(failed, read_failed);
        EXPECT_EQ(info.m_HasMoney, c.m_NoMoney ? 0 : 1);
    }
    expect_list_as_read_afresh("after the saves");
    EXPECT_EQ(saved_games_count(), 4);
}

TEST_F(ParkFile, TheSavedParkListFollowsSavesRenamesDeletesAndChangedFiles) {
    saved_games_list_clear();
    ASSERT_TRUE(SaveGame("a.sv6"));
    NewPark(2);
    std::string second;
    ASSERT_TRUE(SaveGame("b.sv6", &second));
    // 12 guests for seed 1 and 24 for seed 2, in the order of the names. A file saved over later
    // keeps its place and changes only its number.
    EXPECT_EQ(listed_guests(), (std::vector<int>{12, 24}));
    expect_list_as_read_afresh("two saves");

    // Saved over: the new file's summary.
    NewPark(3);
    ASSERT_TRUE(SaveGame("a.sv6"));
    EXPECT_EQ(listed_guests(), (std::vector<int>{36, 24}));
    expect_list_as_read_afresh("saved over");

    // Changed by another hand: read again at the next scan, damaged or whole.
    ASSERT_TRUE(Write("b.sv6", second.substr(0, second.size() / 2)));
    saved_games_refresh();
    // The damaged file stays in the list without a summary; it is not dropped.
    EXPECT_EQ(listed_guests(), (std::vector<int>{36, -1}));
    expect_list_as_read_afresh("cut short");
    ASSERT_TRUE(Write("b.sv6", second));
    saved_games_refresh();
    EXPECT_EQ(listed_guests(), (std::vector<int>{36, 24}));

    // Names are given without their ending, and the list is right at once, with no refresh in
    // between.
    ASSERT_EQ(saved_game_rename("b", "c"), 1);
    ASSERT_EQ(listed_parks().size(), 2u);
    EXPECT_EQ(listed_parks()[1].m_File, "c.sv6");
    EXPECT_EQ(listed_guests(), (std::vector<int>{36, 24}));
    expect_list_as_read_afresh("renamed");

    saved_games_remove_entry("a");
    EXPECT_EQ(listed_guests(), (std::vector<int>{24}));
    // A scan of the folder would bring the entry back if only the list had forgotten it, so this
    // shows that the file is gone too.
    saved_games_refresh();
    EXPECT_EQ(listed_guests(), (std::vector<int>{24}));
    expect_list_as_read_afresh("deleted");
}

TEST_F(ParkFile, AListMadeOverStepsReadsOneChangedFileAStep) {
    saved_games_list_clear();
    std::vector<std::string> bytes(3);
    for (int i = 0; i < 3; ++i) {
        NewPark(i + 1);
        ASSERT_TRUE(SaveGame(("p" + std::to_string(i) + ".sv6").c_str(), &bytes[size_t(i)]));
    }
    const std::vector<ListedPark> whole = listed_parks();
    // Two files put in place anew (the same bytes, a new file each): two steps read, one
    // makes the list.
    for (int i : {0, 2}) {
        // Written under a name without the park ending and then moved over the old file. The
        // contents are equal, so only the file's own identity can tell the scan that it has
        // changed.
        ASSERT_TRUE(Write("anew", bytes[size_t(i)]));
        std::filesystem::rename(m_Documents.File("anew"), m_Documents.File("p" + std::to_string(i) + ".sv6"));
    }
    // Clears the list but not the kept reads, so the untouched p1.sv6 needs no step of its own.
    saved_games_list_clear();
    // Counts calls and not failures: two calls read a file and return false, and the third returns
    // true with the list made, which gives 3. The limit of 10 keeps a scan that never finishes
    // from hanging the test.
    int steps = 1;
    for (bool begin = true; !saved_games_list_scan_step(begin); begin = false) {
        ++steps;
        ASSERT_LT(steps, 10);
    }
    EXPECT_EQ(steps, 3);
    const std::vector<ListedPark> stepped = listed_parks();
    ASSERT_EQ(stepped.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i)
        EXPECT_TRUE(stepped[i] == whole[i]) << whole[i].m_File;
}

TEST_F(ParkFile, ReceivedFilesAreClassifiedByTheirContent) {
    ASSERT_TRUE(Write("Castle.sc_", park_file_fixture_minimal(PARK_FILE_KIND_SCENARIO, 0xFF)));
    ASSERT_TRUE(Write("Land.sc_", park_file_fixture_minimal(PARK_FILE_KIND_SCENARIO, 1)));
    ASSERT_TRUE(Write("x.SV_", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    ASSERT_TRUE(Write("Swapped.sv_", park_file_fixture_minimal(PARK_FILE_KIND_SCENARIO, 0xFF)));
    std::string damaged = park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0);
    // One flipped bit with the checksum left as it was, so the sum no longer fits the contents.
    damaged[7] = char(damaged[7] ^ 1);
    ASSERT_TRUE(Write("Damaged.sv_", damaged));
    ASSERT_TRUE(Write("Design.TD_", track_design_fixture_file()));
    // Name and content must agree: a scenario under a saved park's ending is invalid, though its
    // bytes are whole. The last two names are never written, so they stand for a file that is not
    // there and an ending that is not known.
    const struct {
        const char* m_Name;
        int32_t m_Kind;
    } cases[] = {
        {"Castle.sc_", FILE_KIND_SCENARIO}, {"Land.sc_", FILE_KIND_SCENARIO_ALT}, {"x.SV_", FILE_KIND_SAVED_PARK},
        {"Swapped.sv_", FILE_KIND_INVALID}, {"Damaged.sv_", FILE_KIND_INVALID},   {"Design.TD_", FILE_KIND_DESIGN},
        {"Missing.sv_", FILE_KIND_INVALID}, {"Notes.txt", FILE_KIND_INVALID},
    };
    for (const auto& c : cases) {
        ImportStatusRecord record{};
        file_classify_received(&record, c.m_Name);
        EXPECT_EQ(record.m_Kind, c.m_Kind) << c.m_Name;
    }
}

TEST_F(ParkFile, APackagedScenarioLoadsThroughItsScrambledForm) {
    std::string bytes;
    ASSERT_TRUE(SaveScenario("pack.sc6", true, false, &bytes));
    // The true clears the gap, as a scenario does not store it. This has to happen before
    // NewPark(4) replaces the park.
    const std::vector<uint8_t> saved = SavedState(true);
    ASSERT_TRUE(park_file_fixture_write_sea(m_Resources.Path(), "Pack.sea", bytes));
    NewPark(4);
    ASSERT_EQ(LoadScenario("Pack.sea", FILER_PATH_RESOURCES), 0);
    EXPECT_TRUE(saved == state_bytes()) << first_differences(saved, state_bytes());
    // Read plain, the same bytes are no park file.
    EXPECT_EQ(read_file(m_Resources.File("Pack.sea")).size(), bytes.size());
}

TEST_F(ParkFile, AFailedWriteKeepsTheOldFile) {
    std::string old;
    ASSERT_TRUE(SaveGame("k.sv6", &old));
    // Another park than the one on disk, so if the failed save had replaced the file, its bytes
    // would differ from old.
    NewPark(2);
    ASSERT_TRUE(game_save_begin("k.sv6", FILER_PATH_DOCUMENTS));
    atomic_file_fail_next(AtomicFileStep::Write);
    int error = 0;
    EXPECT_EQ(park_file_fixture_run(game_save_step, &error), 0);
    EXPECT_EQ(error, -5);
    EXPECT_EQ(read_file(m_Documents.File("k.sv6")), old);
    // A missing file reads as empty here, so the check is that no temporary file with contents
    // stays behind.
    EXPECT_TRUE(read_file(m_Documents.File("k.sv6.tmp")).empty());
    // The park was not damaged by the failed save: it saves again.
    EXPECT_TRUE(SaveGame("k.sv6"));
    // The last save has finished, so no session is under way. A step without one returns 0 with an
    // error of its own, -3 for a save and -2 for a load, and does no work.
    int percent = 0;
    EXPECT_EQ(game_save_step(&percent, &error), 0);
    EXPECT_EQ(error, -3);
    EXPECT_EQ(scenario_load_step(&percent, &error), 0);
    EXPECT_EQ(error, -2);
}

TEST_F(ParkFile, AScenarioLoadsTheSameAfterAnyPark) {
    ASSERT_TRUE(SaveScenario("same.sc6", false, false));
    NewPark(2);
    ASSERT_EQ(LoadScenario("same.sc6"), 0);
    const std::vector<uint8_t> first = state_bytes();
    // The first load came after a park with 24 guests and 6 pieces of litter, this one comes after
    // 72 and 18. Anything the load does not overwrite or clear would make the two results differ.
    NewPark(6);
    ASSERT_EQ(LoadScenario("same.sc6"), 0);
    EXPECT_TRUE(first == state_bytes()) << first_differences(first, state_bytes());
    // The bytes a scenario does not store are cleared.
    const uint8_t* gap = reinterpret_cast<const uint8_t*>(&g_GameState.m_Park) + PARK_FILE_SCENARIO_GAP_OFFSET;
    EXPECT_EQ(gap[0], 0);
    EXPECT_EQ(gap[PARK_FILE_SCENARIO_GAP_BYTES - 1], 0);
}

TEST_F(ParkFile, ADamagedChunkFailsTheLoadAndLeavesAnEmptyPark) {
    std::string bytes;
    ASSERT_TRUE(SaveGame("d.sv6", &bytes));
    const std::vector<Chunk> chunks = walk_chunks(bytes, 5);
    ASSERT_EQ(chunks.size(), 5u);
    struct Case {
        const char* m_What;
        size_t m_Chunk;
        int m_Error;
    };
    // A stored length one byte long cuts the chunk: the reads after it would be out of step.
    const Case cases[] = {
        {"header", 0, 252}, {"object table", 1, 252}, {"date", 2, 252}, {"map", 3, 252}, {"state", 4, 252}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        std::string cut = bytes;
        // The length field follows the encoding byte, hence the + 1. The file keeps its size, so
        // the offsets found in the whole file hold for each damaged copy.
        write_le32(reinterpret_cast<uint8_t*>(cut.data()) + chunks[c.m_Chunk].m_At + 1, 1);
        // With the sum made right again the load gets past the checksum, and the error must come
        // from the chunk itself.
        park_file_fixture_set_checksum(cut, 0);
        ASSERT_TRUE(Write("d.sv6", cut));
        NewPark(2);
        EXPECT_EQ(LoadGame("d.sv6"), c.m_Error);
        // NewPark(2) left 24 guests, so 0 means the failed load laid the empty park. This is
        // checked for damage from the date chunk onwards.
        if (c.m_Chunk >= 2) {
            EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 0);
        }
    }
}

TEST_F(ParkFile, AFinishedScenarioSaveClearsTheNewsAndALandscapeSaveDoesNot) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        NewPark(1);
        news_add_item(1, 2, 0);
        // A copy and not a reference, since the finished save clears the live item it is compared
        // with.
        const NewsItem item = g_GameState.m_Park.m_News.m_Live[0];
        ASSERT_NE(item.m_Type, 0);
        ASSERT_TRUE(SaveScenario("n.sc6", finished, false));
        EXPECT_EQ(g_GameState.m_Park.m_News.m_Live[0].m_Type, finished ? 0 : item.m_Type);
        // Cash minus loan is kept for the scenario.
        EXPECT_EQ(g_GameState.m_Park.m_Finance.m_CashMinusLoanAtSave, 10000 - 5000);
    }
}

TEST_F(ParkFile, CarriedObjectsAreInstalledAndAMissingObjectFailsTheLoad) {
    ObjectFileWriter custom(OBJECT_TYPE_SMALL_SCENERY, "MYTREE", "My tree", 0);
    const ObjectHeader mine = Resource(custom);
    const std::vector<ObjectFileWriter> set = object_file_standard_set();
    const ObjectHeader shared = Resource(set[OBJECT_TYPE_RIDE]);
    BuildList();
    ASSERT_EQ(plugin_load(mine), 1);
    ASSERT_EQ(plugin_load(shared), 1);
    plugin_reinit_all();
    // A global switch, so it is turned off again after the save and does not reach later ones.
    game_set_export_plugins(true);
    std::string bytes;
    ASSERT_TRUE(SaveGame("o.sv6", &bytes));
    game_set_export_plugins(false);
    // Two objects are loaded but only the custom one is carried; the shared one is expected on the
    // loading side, which the second half of the test relies on.
    EXPECT_EQ(header_of(bytes).m_ObjectCount, 1);

    // The custom object's file is gone: the park brings it along.
    std::filesystem::remove(m_Resources.File(object_file_name(mine)));
    plugin_data_init();
    EXPECT_EQ(LoadGame("o.sv6"), 0);
    int type = 0, slot = 0;
    EXPECT_TRUE(plugin_find_loaded(mine, &type, &slot));
    EXPECT_TRUE(plugin_find_loaded(shared, &type, &slot));

    // A shared object nobody has fails with 249, and the park is left empty.
    std::filesystem::remove(m_Resources.File(object_file_name(shared)));
    // The index goes along with the object file, so that the list made by plugin_data_init cannot
    // come from an index that still names the object.
    std::filesystem::remove(m_Extended.File("plugin.idx"));
    plugin_data_init();
    NewPark(2);
    EXPECT_EQ(LoadGame("o.sv6"), 249);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 0);
}

TEST_F(ParkFile, ObjectiveMarksFollowTheObjectiveType) {
    Ride& ride = g_GameState.m_Park.m_Rides[0];
    ride.m_Type = 4;
    TileElement* e = map_insert_element(32 * 20, 32 * 21, 14, 0xF);
    ASSERT_NE(e, nullptr);
    tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
    track_element_set_ride(e, 0);
    // The order matters: objective 9 sets the marks on the track piece and the ride, and objective
    // 1 then has to take them off again.
    for (const uint8_t objective : {9, 1}) {
        g_GameState.m_Park.m_ObjectiveType = objective;
        track_elements_mark_for_objective();
        EXPECT_EQ(track_element_is_protected(e), objective == 9);
        EXPECT_EQ((ride.m_Lifecycle & 0x8000u) != 0, objective == 9);
    }
}

TEST_F(ParkFile, QueuesAreCountedFromTheQueuingGuests) {
    Ride& ride = g_GameState.m_Park.m_Rides[2];
    ride.m_Type = 4;
    // A stale count that the recount must replace. If it added to it, the result would be 42 and
    // not 2.
    ride.m_QueueLengths[1] = 40;
    const struct {
        uint8_t m_State;
        uint8_t m_Station;
    } guests[] = {{PEEP_STATE_QUEUING, 1},
                  {PEEP_STATE_QUEUING_FRONT, 1},
                  {PEEP_STATE_QUEUING, 0},
                  {0, 1},
                  {PEEP_STATE_QUEUING, 9}};
    for (const auto& g : guests) {
        SpriteRecord* s = sprite_allocate(0);
        ASSERT_NE(s, nullptr);
        s->m_Kind = SPRITE_KIND_PERSON;
        sprite_move_to_list(s, SPRITE_LIST_PEOPLE);
        Peep& peep = *reinterpret_cast<Peep*>(s);
        peep.m_State = g.m_State;
        peep.m_CurrentRide = 2;
        peep.m_CurrentStation = g.m_Station;
    }
    // Station 1 gets 2, one guest queuing and one at the front, and station 0 gets 1. The guest in
    // state 0 is not queuing, and the one at station 9 names a station outside the ride's queues,
    // so neither counts.
    rides_recount_queues();
    EXPECT_EQ(ride.m_QueueLengths[0], 1);
    EXPECT_EQ(ride.m_QueueLengths[1], 2);
}

TEST_F(ParkFile, TheCastleFixUpOwnsTheTwoTilesOnlyForItsPark) {
    ParkState& p = g_GameState.m_Park;
    std::snprintf(p.m_ScenarioFileName, sizeof(p.m_ScenarioFileName), "Dark Age - Castle.SC6");
    const int16_t xs[4] = {PARK_ENTRANCE_NONE, 3232, PARK_ENTRANCE_NONE, 3232};
    const int16_t ys[4] = {1824, 1920, 1920, 1824};
    for (int i = 0; i < 4; ++i) {
        p.m_Head.m_Entrances[i].m_X = xs[i];
        p.m_Head.m_Entrances[i].m_Y = ys[i];
    }
    TileElement* a = map_get_surface_element_at(2752, 2208);
    TileElement* b = map_get_surface_element_at(2752, 2240);
    surface_element_set_ownership(a, 0);
    surface_element_set_ownership(b, 0);
    // One entrance is a single unit off, so the file name alone is not enough for the fix-up; the
    // tile must stay unowned until the position is put right.
    p.m_Head.m_Entrances[3].m_Y = 1825;
    scenario_fixup_castle();
    EXPECT_EQ(surface_element_get_ownership(a), 0);
    p.m_Head.m_Entrances[3].m_Y = 1824;
    scenario_fixup_castle();
    EXPECT_EQ(surface_element_get_ownership(a), 0x20);
    EXPECT_EQ(surface_element_get_ownership(b), 0x20);
}

TEST_F(ParkFile, ProgressNeverDividesByADivisorBelowOne) {
    ParkFileSession& s = park_file_session();
    // 3 of 6 gives 50. A divisor of 0 or below gives 0 without dividing, and 9 of 6 would be 150
    // but is held at 100.
    const struct {
        int m_Count;
        int m_Divisor;
        int m_Percent;
    } cases[] = {{3, 6, 50}, {5, 0, 0}, {5, -4, 0}, {9, 6, 100}};
    for (const auto& c : cases) {
        s.m_ProgressCount = c.m_Count;
        s.m_ProgressDivisor = c.m_Divisor;
        EXPECT_EQ(park_file_percent(), c.m_Percent) << c.m_Divisor;
    }
    // The session is shared by the saves and loads of the whole process, so the made-up numbers
    // are cleared before another test uses it.
    s = ParkFileSession{};
}

TEST_F(ParkFile, ElementsThatWouldIndexPastTheirTablesFailTheLoad) {
    // Takes the first ride type with flat-ride track, because the limit tested for track types 252
    // and 254 belongs to such rides.
    int flat = -1;
    for (int type = 0; type < RIDE_TYPE_COUNT && flat < 0; ++type)
        if (ride_type_has_flags(type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK))
            flat = type;
    ASSERT_GE(flat, 0);
    struct Case {
        const char* m_What;
        int m_Kind;
        int m_Value;
        int m_Error;
    };
    // Pairs of a value that must load and a larger one that must fail with 252. m_Value is a
    // station number for an entrance and a track type for a track piece.
    const Case cases[] = {
        {"entrance station 3", TILE_ELEMENT_KIND_ENTRANCE, 3, 0},
        {"entrance station 5", TILE_ELEMENT_KIND_ENTRANCE, 5, 252},
        {"flat-ride track type 252", TILE_ELEMENT_KIND_TRACK, 252, 0},
        {"flat-ride track type 254", TILE_ELEMENT_KIND_TRACK, 254, 252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        NewPark(1);
        g_GameState.m_Park.m_Rides[1].m_Type = uint8_t(flat);
        TileElement* e = map_insert_element(32 * 30, 32 * 30, 14, 0xF);
        ASSERT_NE(e, nullptr);
        tile_element_set_kind(e, c.m_Kind);
        if (c.m_Kind == TILE_ELEMENT_KIND_ENTRANCE) {
            entrance_element_set_station(e, c.m_Value);
        } else {
            track_element_set_type(e, c.m_Value);
            track_element_set_ride(e, 1);
        }
        // The save writes the bad element without complaint, so it is the load that has to refuse
        // it. Afterwards the park has its 12 guests or, after a refusal, none.
        ASSERT_TRUE(SaveGame("e.sv6"));
        EXPECT_EQ(LoadGame("e.sv6"), c.m_Error);
        EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, c.m_Error ? 0 : 12);
    }
}
