// Saving parks and scenarios, one step per frame. A save writes "<name>.tmp" (the file
// layer's held write handle: the bytes are kept in memory and written on its worker) and
// replaces the file only when every byte and the checksum are written; a failed write
// ends the save with -5 and the old file stays.
// After the fixed first steps each step writes one piece: the map and the sprite and
// state block a quarter of a megabyte of input at a time (one chunk each, coded across
// its steps), then the scenario's state pieces, the preview, the summary, the trail store
// a piece at a time, and the trailer. The file is then synced and renamed into place on
// the file layer's worker; the steps after that wait for it, and only its success ends
// the save as saved.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/le_fields.h"
#include "game/core/news.h"
#include "game/core/sprite.h"
#include "game/files/file_chunk.h"
#include "game/files/file_names.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_file_info.h"
#include "game/files/park_load.h"
#include "game/files/saved_games.h"
#include "game/files/scenario_list.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_pickup.h"
#include "game/rides/ride.h"
#include "game/rides/ride_type_tables.h"

namespace {

constexpr int FILE_ERROR_NOT_OPEN = -3;
constexpr int FILE_ERROR_WRITE_FAILED = -5;
// The fixed steps before the piece steps: prepare, header, [info,] objects, date.
constexpr int GAME_SAVE_STEPS = 4;
constexpr int SCENARIO_SAVE_STEPS = 5;
// Input a piece step codes at most, and how long a step waits for the commit.
constexpr uint32_t SAVE_PIECE_BYTES = 262144;
constexpr int COMMIT_WAIT_MS = 2;

// Where a save is after its fixed steps.
enum class SaveStage : uint8_t {
    Map,
    StateBlock,
    StatePieces,  // scenarios: the seven pieces of the park state
    Preview,
    Summary,
    TrailStart,  // saved parks: the marker, the store validated
    Trails,
    Trailer,
    Commit,
    // After the commit, each alone: the saved-park list scanned again (saved parks), the
    // loaded objects set up again, the scenario list scanned again (scenarios).
    SavedList,
    Objects,
    ScenarioList,
};

struct SaveTail {
    SaveStage m_Stage = SaveStage::Map;
    FileChunkWriter m_Chunk;
    bool m_ChunkOpen = false;
    bool m_ShortForm = false;  // the short sprite form is made and must be undone
    uint32_t m_Piece = 0;      // the state piece, or the trail store's next byte
    int32_t m_PreviewAt = -1;
    int32_t m_SummaryAt = -1;
    int32_t m_TrailAt = 0;
    uint32_t m_Commit = 0;  // the file layer's ticket once the file is handed over
    int m_Location = 0;
    bool m_NameTaken = false;
    bool m_ListBegun = false;
    // What the saved-park list would read back of the file, kept as it is written.
    ParkFileWritten m_Written{};
};
SaveTail s_Tail;

std::vector<uint8_t> s_Preview;
uint8_t s_Summary[PARK_FILE_SUMMARY_BYTES];

bool write_raw(const void* bytes, uint32_t length) {
    const int32_t n = filer_write(file_current_file(), length, bytes);
    file_checksum_add(bytes, length);
    return n == int32_t(length);
}

bool write_chunk(uint8_t encoding, const void* data, uint32_t length) {
    file_set_current_encoding(encoding);
    return file_write_chunk(data, length) > 0 || length == 0;
}

int32_t position() { return filer_tell(file_current_file()); }

// Puts back what a save had changed for its pieces.
void drop_tail() {
    if (s_Tail.m_ShortForm)
        park_file_short_form_undo();
    s_Tail = SaveTail{};
}

// Ends a save that failed: the temporary goes, the old file stays.
int fail_save(int* error, const char* what) {
    ParkFileSession& s = park_file_session();
    engine_log("Park save: %s failed, \"%s\" not written", what, s.m_FileName);
    filer_discard(s.m_File);
    file_set_current_file(nullptr);
    drop_tail();
    s = ParkFileSession{};
    if (error)
        *error = FILE_ERROR_WRITE_FAILED;
    return 0;
}

void stamp_format_word() {
    uint8_t* words = g_GameState.m_Park.m_Raw176;
    write_le32(words, PARK_FILE_FORMAT_WORD);
    write_le32(words + 4, 0);
}

// Step 0 of both savers, after the saver's own work.
void prepare_state() {
    peep_counters_settle_all();
    peep_pickup_cancel_for_save();
    map_defragment_elements();
    sprite_rebuild_spatial_hash();
    sprite_reset_free_slots();
    stamp_format_word();
}

bool write_header(uint8_t kind) {
    ParkFileSession& s = park_file_session();
    s.m_Header = park_file_make_header(kind);
    uint8_t* bytes = s_Tail.m_Written.m_Header;
    park_file_encode_header(s.m_Header, bytes);
    return write_chunk(FILE_CHUNK_ROTATED, bytes, PARK_FILE_HEADER_BYTES);
}

bool write_objects() {
    const ParkFileSession& s = park_file_session();
    if (s.m_Header.m_ObjectCount > 0)
        plugin_write_embedded_objects();
    file_set_current_encoding(FILE_CHUNK_ROTATED);
    return plugin_write_object_list_chunk() > 0;
}

bool write_date() { return write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, &g_GameState.m_Date, PARK_FILE_DATE_BYTES); }

// One chunk over as many steps as it takes, SAVE_PIECE_BYTES of input a step: 1 when this
// step ended it, 0 while more is to come, -1 on failure.
int chunk_piece(uint8_t encoding, const void* data, uint32_t length) {
    if (!s_Tail.m_ChunkOpen) {
        file_set_current_encoding(encoding);
        if (!s_Tail.m_Chunk.Begin(data, length))
            return -1;
        s_Tail.m_ChunkOpen = true;
    }
    if (!s_Tail.m_Chunk.Continue(s_Tail.m_Chunk.Position() + SAVE_PIECE_BYTES))
        return -1;
    if (!s_Tail.m_Chunk.Done())
        return 0;
    s_Tail.m_ChunkOpen = false;
    return s_Tail.m_Chunk.End() > 0 || length == 0 ? 1 : -1;
}

// The state word, the sprite slots and `park_bytes` of the park state; without the large
// table the short form, made at the first piece and moved back after the last.
int state_block_piece(uint32_t park_bytes) {
    const bool large = (park_file_session().m_Header.m_Flags & PARK_FILE_FLAG_LARGE_SPRITES) != 0;
    const uint32_t slots = large ? SPRITE_SLOT_COUNT : SPRITE_BASE_SLOT_COUNT;
    const uint32_t length = 4 + slots * 256 + park_bytes;
    if (!large && !s_Tail.m_ShortForm && !s_Tail.m_ChunkOpen) {
        park_file_short_form_make();
        s_Tail.m_ShortForm = true;
    }
    const auto* block = reinterpret_cast<const uint8_t*>(&g_GameState.m_StateWord);
    const int r = chunk_piece(FILE_CHUNK_RLE_BACK_REFERENCES, block, length);
    if (r == 1 && park_bytes >= offsetof(ParkState, m_ScenarioFileName) + 256) {
        std::memcpy(s_Tail.m_Written.m_ScenarioName, block + 4 + slots * 256 + offsetof(ParkState, m_ScenarioFileName),
                    256);
        s_Tail.m_NameTaken = true;
    }
    if (r != 0 && s_Tail.m_ShortForm) {
        park_file_short_form_undo();
        s_Tail.m_ShortForm = false;
    }
    return r;
}

bool write_preview() {
    s_Preview.assign(PARK_FILE_PREVIEW_BYTES, 0);
    park_file_fill_preview(s_Preview.data());
    s_Tail.m_PreviewAt = position();
    return write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, s_Preview.data(), PARK_FILE_PREVIEW_BYTES);
}

bool write_summary() {
    park_file_fill_summary(s_Summary);
    s_Tail.m_SummaryAt = position();
    return write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, s_Summary, sizeof(s_Summary));
}

bool write_trail_start() {
    s_Tail.m_TrailAt = position();
    uint8_t marker[4];
    write_le32(marker, PARK_FILE_TRAIL_MARKER);
    if (!write_raw(marker, sizeof(marker)))
        return false;
    s_Tail.m_Piece = 0;
    return true;
}

// One trail piece's chunk, a step at a time: 1 when the store is written.
int trail_piece() {
    const uint32_t done = s_Tail.m_Piece;
    const uint32_t n = std::min(PARK_FILE_TRAIL_PIECE_BYTES, GUEST_TRAIL_STORE_BYTES - done);
    // Empty records are validated a piece at a time, just before the piece is coded (the
    // store does not change during a save, so the bytes are those of validating it whole).
    if (!s_Tail.m_ChunkOpen)
        guest_trails_validate_bytes(done, n);
    const int r = chunk_piece(FILE_CHUNK_RLE_BACK_REFERENCES, guest_trail_store() + done, n);
    if (r != 1)
        return r;
    s_Tail.m_Piece += n;
    return s_Tail.m_Piece >= GUEST_TRAIL_STORE_BYTES ? 1 : 0;
}

// The trailer and the checksum word; the offsets are block starts minus the file size.
bool write_trailer(int32_t preview_at, int32_t summary_at, int32_t trail_at) {
    const int32_t at = position();
    if (at < 0 || preview_at < 0 || summary_at < 0 || trail_at < 0)
        return false;
    const int32_t size = at + int32_t(PARK_FILE_TAIL_BYTES);
    ParkFileTrailer t{};
    t.m_PreviewOffset = preview_at - size;
    t.m_SummaryOffset = summary_at - size;
    t.m_TrailOffset = trail_at ? trail_at - size : 0;
    uint8_t* bytes = s_Tail.m_Written.m_Trailer;
    park_file_encode_trailer(t, bytes);
    if (!write_raw(bytes, PARK_FILE_TRAILER_BYTES))
        return false;
    s_Tail.m_Written.m_Size = size;
    uint32_t sum = file_checksum();
    if (file_checksum_needs_adjust() || (park_file_session().m_Header.m_Flags & PARK_FILE_FLAG_LARGE_SPRITES))
        sum += 2;
    uint8_t word[4];
    write_le32(word, sum);
    return filer_write(file_current_file(), 4, word) == 4;
}

// The file goes to the file layer's worker to be synced and renamed into place.
bool hand_over_file() {
    ParkFileSession& s = park_file_session();
    s_Tail.m_Commit = filer_close_in_background(s.m_File, nullptr, 0);
    s.m_File = nullptr;
    file_set_current_file(nullptr);
    return s_Tail.m_Commit != 0;
}

// The stage after `stage`: a scenario has state pieces and no trail block, a saved park
// the other way round.
SaveStage next_stage(SaveStage stage, bool scenario) {
    SaveStage next = SaveStage(int(stage) + 1);
    if (!scenario && next == SaveStage::StatePieces)
        next = SaveStage::Preview;
    if (scenario && next == SaveStage::TrailStart)
        next = SaveStage::Trailer;
    if (scenario && next == SaveStage::SavedList)
        next = SaveStage::Objects;
    if (!scenario && next == SaveStage::ScenarioList)
        next = SaveStage(int(SaveStage::ScenarioList) + 1);
    return next;
}

// The steps after the fixed ones, one piece each: 1 once the file is in place, 0 while
// more is to come, -1 on failure with `*what` naming the part.
int tail_step(bool scenario, const char** what) {
    int r = -1;
    switch (s_Tail.m_Stage) {
    case SaveStage::Map:
        *what = "the map";
        r = chunk_piece(FILE_CHUNK_RLE_BACK_REFERENCES, g_GameState.m_Elements,
                        g_TileGrid.m_End * uint32_t(sizeof(TileElement)));
        break;
    case SaveStage::StateBlock:
        *what = scenario ? "the sprite block" : "the sprite and state block";
        r = state_block_piece(scenario ? PARK_FILE_SCENARIO_HEAD_BYTES : PARK_FILE_PARK_STATE_BYTES);
        break;
    case SaveStage::StatePieces: {
        *what = "a state piece";
        const ParkFilePiece& piece = PARK_FILE_SCENARIO_PIECES[s_Tail.m_Piece];
        const auto* park = reinterpret_cast<const uint8_t*>(&g_GameState.m_Park);
        r = write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, park + piece.m_Offset, piece.m_Size) ? 1 : -1;
        if (r == 1 && ++s_Tail.m_Piece < std::size(PARK_FILE_SCENARIO_PIECES))
            r = 0;
        break;
    }
    case SaveStage::Preview:
        *what = "the preview";
        r = write_preview() ? 1 : -1;
        break;
    case SaveStage::Summary:
        *what = "the summary";
        r = write_summary() ? 1 : -1;
        break;
    case SaveStage::TrailStart:
        *what = "the trail block";
        r = write_trail_start() ? 1 : -1;
        break;
    case SaveStage::Trails:
        *what = "the trail block";
        r = trail_piece();
        break;
    case SaveStage::Trailer:
        *what = "the preview, summary or trail block";
        r = write_trailer(s_Tail.m_PreviewAt, s_Tail.m_SummaryAt, scenario ? 0 : s_Tail.m_TrailAt) && hand_over_file()
                ? 1
                : -1;
        break;
    case SaveStage::Commit: {
        *what = "the file's replacement";
        const int result = filer_commit_result(s_Tail.m_Commit, COMMIT_WAIT_MS);
        if (result == FILER_COMMIT_PENDING)
            return 0;
        r = result == FILER_COMMIT_DONE ? 1 : -1;
        if (r == 1 && scenario)
            g_GameState.m_Park.m_Mode.m_EditorStage &= uint8_t(~0x80u);
        if (r == 1 && !scenario && s_Tail.m_NameTaken) {
            // The list made next finds this file as the save wrote it, without reading it.
            s_Tail.m_Written.m_Preview = s_Preview.data();
            s_Tail.m_Written.m_Summary = s_Summary;
            saved_game_keep_written(park_file_session().m_FileName, s_Tail.m_Location, s_Tail.m_Written);
        }
        break;
    }
    case SaveStage::SavedList:
        // Made again over as many steps as there are changed files to read, one a step.
        r = saved_games_list_scan_step(!s_Tail.m_ListBegun) ? 1 : 0;
        s_Tail.m_ListBegun = true;
        break;
    case SaveStage::Objects:
        plugin_reinit_all();
        r = 1;
        break;
    case SaveStage::ScenarioList:
        scenario_list_scan();
        r = 1;
        break;
    }
    if (r != 1)
        return r;
    const SaveStage next = next_stage(s_Tail.m_Stage, scenario);
    if (next > SaveStage::ScenarioList) {
        s_Tail = SaveTail{};
        return 1;
    }
    s_Tail.m_Stage = next;
    return 0;
}

int begin_save(ParkFileJob job, const char* name, int location, int steps) {
    ParkFileSession& s = park_file_session();
    if (s.m_File) {
        engine_log("Park save: a park file is open already, \"%s\" not saved", name ? name : "");
        return 0;
    }
    drop_tail();
    FilerHandle* file = filer_open_write_held(name, location);
    if (!file)
        return 0;
    s_Tail.m_Location = location;
    s = ParkFileSession{};
    s.m_File = file;
    s.m_Job = job;
    s.m_StepCount = steps;
    s.m_ProgressDivisor = steps;
    std::strncpy(s.m_FileName, name, sizeof(s.m_FileName) - 1);
    file_set_current_file(file);
    file_checksum_clear();
    return 1;
}

bool step_without_file(ParkFileJob job, int* percent, int* error) {
    const ParkFileSession& s = park_file_session();
    // While its file is being committed a save has no file open, but is still on its way.
    if ((s.m_File || s_Tail.m_Commit != 0) && s.m_Job == job)
        return false;
    if (percent)
        *percent = 0;
    if (error)
        *error = FILE_ERROR_NOT_OPEN;
    return true;
}

void report(int* percent, int* error) {
    if (percent)
        *percent = park_file_percent();
    if (error)
        *error = 0;
}

// The steps a save will take, once the state is prepared: the fixed ones, the pieces of
// the map, the state block and the trail store, the single ones and one for the commit.
void plan_steps(bool scenario) {
    ParkFileSession& s = park_file_session();
    const auto pieces = [](uint32_t bytes) { return int(bytes / SAVE_PIECE_BYTES) + 1; };
    int steps = scenario ? SCENARIO_SAVE_STEPS : GAME_SAVE_STEPS;
    steps += pieces(g_TileGrid.m_End * uint32_t(sizeof(TileElement)));
    steps += pieces(4 + SPRITE_SLOT_COUNT * 256 + PARK_FILE_PARK_STATE_BYTES);
    if (scenario)
        steps += int(std::size(PARK_FILE_SCENARIO_PIECES));
    else
        steps += 1 + int(GUEST_TRAIL_STORE_BYTES / SAVE_PIECE_BYTES) + 1;
    steps += 2 + 1 + 1 + 2;  // preview, summary, trailer, commit, the lists and objects after
    s.m_StepCount = steps;
    s.m_ProgressDivisor = steps;
}

// A step of either saver after its fixed ones: 1 once saved, 0 with the progress while
// more is to come, 0 with error -5 on failure.
int piece_step(bool scenario, int* percent, int* error) {
    ParkFileSession& s = park_file_session();
    const char* what = "the save";
    const int r = tail_step(scenario, &what);
    if (r < 0)
        return fail_save(error, what);
    ++s.m_ProgressCount;
    report(percent, error);
    return r;
}

}  // namespace

void park_save_abandon() { drop_tail(); }

// ---- Saved parks ---------------------------------------------------------------------------

int game_save_begin(const char* name, int location) {
    if (park_file_provider().m_GameSaveBegin)
        return park_file_provider().m_GameSaveBegin(name, location);
    if (!begin_save(ParkFileJob::GameSave, name, location, GAME_SAVE_STEPS))
        return 0;
    park_file_set_current_park_name(name);
    return 1;
}

int game_save_step(int* percent, int* error) {
    if (park_file_provider().m_GameSaveStep)
        return park_file_provider().m_GameSaveStep(percent, error);
    if (step_without_file(ParkFileJob::GameSave, percent, error))
        return 0;
    peep_counters_settle_all();  // the steps write the live records
    ParkFileSession& s = park_file_session();
    switch (s.m_Step) {
    case 0:
        file_checksum_clear();
        if (plugin_selection_active())
            plugin_selection_apply();
        prepare_state();
        plan_steps(false);
        break;
    case 1:
        park_file_store_view();
        if (!write_header(PARK_FILE_KIND_SAVED_PARK))
            return fail_save(error, "the header");
        break;
    case 2:
        if (!write_objects())
            return fail_save(error, "the object table");
        break;
    case 3:
        if (!write_date())
            return fail_save(error, "the date");
        break;
    default: {
        if (piece_step(false, percent, error) != 1)
            return 0;
        s = ParkFileSession{};
        return 1;
    }
    }
    ++s.m_Step;
    ++s.m_ProgressCount;
    report(percent, error);
    return 0;
}

// ---- Scenarios, landscapes, workspaces ---------------------------------------------------

int scenario_save_begin(const char* name, int location, bool finished, bool workspace) {
    if (park_file_provider().m_ScenarioSaveBegin)
        return park_file_provider().m_ScenarioSaveBegin(name, location, finished, workspace);
    if (!begin_save(ParkFileJob::ScenarioSave, name, location, SCENARIO_SAVE_STEPS))
        return 0;
    ParkFileSession& s = park_file_session();
    s.m_Finished = finished;
    s.m_Workspace = workspace;
    if (workspace)
        park_file_set_editor_file_name(name);
    else
        file_set_display_name(name);
    return 1;
}

int scenario_save_step(int* percent, int* error) {
    if (park_file_provider().m_ScenarioSaveStep)
        return park_file_provider().m_ScenarioSaveStep(percent, error);
    if (step_without_file(ParkFileJob::ScenarioSave, percent, error))
        return 0;
    peep_counters_settle_all();  // the steps write the live records
    ParkFileSession& s = park_file_session();
    ParkState& park = g_GameState.m_Park;
    switch (s.m_Step) {
    case 0:
        file_checksum_clear();
        park.m_ProfitHistorySum = 0;
        park.m_ProfitHistoryDays = 0;
        park.m_Finance.m_CashMinusLoanAtSave = int32_t(int64_t(park.m_Finance.m_Cash) - park.m_Finance.m_Loan);
        finance_update_cash_check();
        if (s.m_Finished) {
            research_reset(false);
            news_clear();
            if (plugin_selection_active())
                plugin_selection_apply();
        }
        prepare_state();
        plan_steps(true);
        break;
    case 1:
        park_file_store_view();
        if (!write_header(PARK_FILE_KIND_SCENARIO))
            return fail_save(error, "the header");
        break;
    case 2:
        park_file_info_from_state();
        if (!write_chunk(FILE_CHUNK_ROTATED, &park_file_info(), PARK_FILE_INFO_BYTES))
            return fail_save(error, "the scenario info");
        break;
    case 3:
        if (!write_objects())
            return fail_save(error, "the object table");
        break;
    case 4:
        if (!write_date())
            return fail_save(error, "the date");
        break;
    default: {
        if (piece_step(true, percent, error) != 1)
            return 0;
        s = ParkFileSession{};
        return 1;
    }
    }
    ++s.m_Step;
    ++s.m_ProgressCount;
    report(percent, error);
    return 0;
}

// ---- Objective marking --------------------------------------------------------------------

void track_elements_mark_for_objective() {
    ParkState& park = g_GameState.m_Park;
    const bool mark = park.m_ObjectiveType == 9;
    for (int y = 0; y < MAP_TILE_COLUMNS; ++y)
        for (int x = 0; x < MAP_TILE_COLUMNS; ++x)
            for (TileElement* e = map_get_first_element_at(x * MAP_TILE_SIZE, y * MAP_TILE_SIZE); e;
                 e = map_next_element(e))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
                    track_element_set_protected(e, mark);
    for (Ride& ride : park.m_Rides) {
        if (ride.m_Type == RIDE_TYPE_NONE || ride_type_is_stall_or_facility(ride.m_Type))
            continue;
        if (mark)
            ride.m_Lifecycle |= 0x8000u;
        else
            ride.m_Lifecycle &= ~0x8000u;
    }
}
