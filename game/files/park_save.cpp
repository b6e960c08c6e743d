// Saving parks and scenarios, one step per frame. A save writes "<name>.tmp" (the file
// layer's write handle) and replaces the file only when the last step has written every
// byte and the checksum; a failed write ends the save with -5 and the old file stays.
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
#include "game/files/park_load.h"
#include "game/files/scenario_list.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_pickup.h"
#include "game/rides/ride.h"
#include "game/rides/ride_type_tables.h"

namespace {

constexpr int FILE_ERROR_NOT_OPEN = -3;
constexpr int FILE_ERROR_WRITE_FAILED = -5;
constexpr int GAME_SAVE_STEPS = 6;
constexpr int SCENARIO_SAVE_STEPS = 7;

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

// Ends a save that failed: the temporary goes, the old file stays.
int fail_save(int* error, const char* what) {
    ParkFileSession& s = park_file_session();
    engine_log("Park save: %s failed, \"%s\" not written", what, s.m_FileName);
    filer_discard(s.m_File);
    file_set_current_file(nullptr);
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
    peep_pickup_cancel_for_save();
    map_defragment_elements();
    sprite_rebuild_spatial_hash();
    sprite_reset_free_slots();
    stamp_format_word();
}

bool write_header(uint8_t kind) {
    ParkFileSession& s = park_file_session();
    s.m_Header = park_file_make_header(kind);
    uint8_t bytes[PARK_FILE_HEADER_BYTES];
    park_file_encode_header(s.m_Header, bytes);
    return write_chunk(FILE_CHUNK_ROTATED, bytes, sizeof(bytes));
}

bool write_objects() {
    const ParkFileSession& s = park_file_session();
    if (s.m_Header.m_ObjectCount > 0)
        plugin_write_embedded_objects();
    file_set_current_encoding(FILE_CHUNK_ROTATED);
    return plugin_write_object_list_chunk() > 0;
}

bool write_date() { return write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, &g_GameState.m_Date, PARK_FILE_DATE_BYTES); }

bool write_map() {
    return write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, g_GameState.m_Elements,
                       g_TileGrid.m_End * uint32_t(sizeof(TileElement)));
}

// The state word, the sprite slots and `park_bytes` of the park state; without the large
// table the short form, moved back before this returns.
bool write_state_block(uint32_t park_bytes) {
    const bool large = (park_file_session().m_Header.m_Flags & PARK_FILE_FLAG_LARGE_SPRITES) != 0;
    const uint32_t slots = large ? SPRITE_SLOT_COUNT : SPRITE_BASE_SLOT_COUNT;
    const uint32_t length = 4 + slots * 256 + park_bytes;
    if (large)
        return write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, &g_GameState.m_StateWord, length);
    park_file_short_form_make();
    const bool ok = write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, &g_GameState.m_StateWord, length);
    park_file_short_form_undo();
    return ok;
}

bool write_preview_and_summary(int32_t* preview_at, int32_t* summary_at) {
    s_Preview.assign(PARK_FILE_PREVIEW_BYTES, 0);
    park_file_fill_preview(s_Preview.data());
    *preview_at = position();
    if (!write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, s_Preview.data(), PARK_FILE_PREVIEW_BYTES))
        return false;
    park_file_fill_summary(s_Summary);
    *summary_at = position();
    return write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, s_Summary, sizeof(s_Summary));
}

bool write_trail_block(int32_t* trail_at) {
    *trail_at = position();
    uint8_t marker[4];
    write_le32(marker, PARK_FILE_TRAIL_MARKER);
    if (!write_raw(marker, sizeof(marker)))
        return false;
    guest_trails_validate();
    const uint8_t* store = guest_trail_store();
    for (uint32_t done = 0; done < GUEST_TRAIL_STORE_BYTES; done += PARK_FILE_TRAIL_PIECE_BYTES) {
        const uint32_t n = std::min(PARK_FILE_TRAIL_PIECE_BYTES, GUEST_TRAIL_STORE_BYTES - done);
        if (!write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, store + done, n))
            return false;
    }
    return true;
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
    uint8_t bytes[PARK_FILE_TRAILER_BYTES];
    park_file_encode_trailer(t, bytes);
    if (!write_raw(bytes, sizeof(bytes)))
        return false;
    uint32_t sum = file_checksum();
    if (file_checksum_needs_adjust() || (park_file_session().m_Header.m_Flags & PARK_FILE_FLAG_LARGE_SPRITES))
        sum += 2;
    uint8_t word[4];
    write_le32(word, sum);
    return filer_write(file_current_file(), 4, word) == 4;
}

bool close_file() {
    ParkFileSession& s = park_file_session();
    const bool ok = filer_close(s.m_File);
    s.m_File = nullptr;
    file_set_current_file(nullptr);
    return ok;
}

int begin_save(ParkFileJob job, const char* name, int location, int steps) {
    ParkFileSession& s = park_file_session();
    if (s.m_File) {
        engine_log("Park save: a park file is open already, \"%s\" not saved", name ? name : "");
        return 0;
    }
    FilerHandle* file = filer_open_write(name, location, true);
    if (!file)
        return 0;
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
    if (s.m_File && s.m_Job == job)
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

}  // namespace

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
    ParkFileSession& s = park_file_session();
    switch (s.m_Step) {
    case 0:
        file_checksum_clear();
        if (plugin_selection_active())
            plugin_selection_apply();
        prepare_state();
        break;
    case 1:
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
    case 4:
        if (!write_map())
            return fail_save(error, "the map");
        break;
    default: {
        if (!write_state_block(PARK_FILE_PARK_STATE_BYTES))
            return fail_save(error, "the sprite and state block");
        int32_t preview_at = -1, summary_at = -1, trail_at = -1;
        if (!write_preview_and_summary(&preview_at, &summary_at) || !write_trail_block(&trail_at) ||
            !write_trailer(preview_at, summary_at, trail_at))
            return fail_save(error, "the preview, summary or trail block");
        if (!close_file())
            return fail_save(error, "the file's replacement");
        ++s.m_ProgressCount;
        report(percent, error);
        s = ParkFileSession{};
        saved_games_list_clear();
        saved_games_list_scan();
        plugin_reinit_all();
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
        break;
    case 1:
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
    case 5:
        if (!write_map())
            return fail_save(error, "the map");
        break;
    default: {
        if (!write_state_block(PARK_FILE_SCENARIO_HEAD_BYTES))
            return fail_save(error, "the sprite block");
        const auto* bytes = reinterpret_cast<const uint8_t*>(&park);
        for (const ParkFilePiece& piece : PARK_FILE_SCENARIO_PIECES)
            if (!write_chunk(FILE_CHUNK_RLE_BACK_REFERENCES, bytes + piece.m_Offset, piece.m_Size))
                return fail_save(error, "a state piece");
        int32_t preview_at = -1, summary_at = -1;
        if (!write_preview_and_summary(&preview_at, &summary_at) || !write_trailer(preview_at, summary_at, 0))
            return fail_save(error, "the preview or summary");
        if (!close_file())
            return fail_save(error, "the file's replacement");
        ++s.m_ProgressCount;
        report(percent, error);
        park.m_Mode.m_EditorStage &= uint8_t(~0x80u);
        s = ParkFileSession{};
        plugin_reinit_all();
        scenario_list_scan();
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
