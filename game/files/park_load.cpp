// Loading parks and scenarios, one step per frame, and the fix-ups every load ends with.
//
// Every chunk is read with the exact size its item has (the map: at most the store, a
// whole number of elements); anything else, or a chunk that does not fit its buffer,
// fails the load with 252 and nothing is read after it. A load that fails once it has
// written the game state leaves the empty park, never half of one.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/editor_internal.h"
#include "game/core/finance.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/files/editor_load.h"
#include "game/files/file_chunk.h"
#include "game/files/file_names.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_ratings.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_repair.h"
#include "game/rides/vehicle_validate.h"

namespace {

// object_step answers 0 for "still working" and 1 for "objects loaded", so no code given to it may
// be 0 or 1. The scenario and saved park loaders take only results above 1 as errors (252, 250,
// 249); the dump loader also takes the negative ones.
constexpr int FILE_ERROR_SCENARIO_NOT_OPEN = -2;
constexpr int FILE_ERROR_GAME_NOT_OPEN = -3;
constexpr int FILE_ERROR_QDS_TABLE = -4;
constexpr int FILE_ERROR_QDS_OBJECT = -7;
constexpr int FILE_ERROR_BAD_FILE = 252;
constexpr int FILE_ERROR_SCENARIO_OBJECT = 250;
constexpr int FILE_ERROR_GAME_OBJECT = 249;

const ParkFileProvider EMPTY_PROVIDER{};
// Never null: park_file_provider_set puts EMPTY_PROVIDER back when it is given null. That is why
// the public functions below test only the member they need and not the pointer.
const ParkFileProvider* s_Provider = &EMPTY_PROVIDER;

// finish_load sets this from the session's header, so it has to run before done() clears the
// session. The editor loaders finish without finish_load.
uint32_t s_LoadedVersion;
// Outlives the session: cleared when a game load begins, set once a dump has been opened, and then
// left alone, so it can still be asked after the load has ended.
bool s_LastLoadWasQds;

// The steps of each loader, in order; the object steps may skip the rebuild.
enum class Step : uint8_t {
    // Each loader walks its own selection of these. A scenario goes through Info and Pieces, a
    // saved park through Trails instead, and a dump starts at QdsHead (in the editor at
    // ObjectTable). Finish has no case of its own: the loaders reach it through their default
    // branch.
    Checksum,
    Header,
    Info,
    QdsHead,
    Embedded,
    Rebuild,
    ObjectTable,
    LoadObjects,
    Date,
    Map,
    State,
    Pieces,
    Trails,
    Convert,
    Finish,
};

// Where the running load stands. The session's own m_Step is a plain counter that goes up with
// each advance, while this m_Step names the work of the next call. m_Piece is the index into
// PARK_FILE_SCENARIO_PIECES.
struct LoadState {
    Step m_Step = Step::Checksum;
    int m_Piece = 0;
};
LoadState s_Load;

// The length must be above 4, so a bare ".qds" (4 characters) is no dump while "a.qds" (5) is one.
// The comparison is case-sensitive.
bool is_qds_name(const char* name) {
    const size_t n = std::strlen(name);
    return n > 4 && std::strcmp(name + n - 3, "qds") == 0;
}

// The length test keeps name + n - 3 from pointing before the string. The same ending in another
// location does not count.
bool is_sea_name(const char* name, int location) {
    const size_t n = std::strlen(name);
    return location == FILER_PATH_RESOURCES && n >= 3 && std::strcmp(name + n - 3, "sea") == 0;
}

// A chunk read whole into a buffer of exactly `size` bytes (map: up to `size`).
bool read_exact(void* buffer, uint32_t size) {
    // The count alone is not enough: a chunk longer than the buffer, cut at `size`, would also
    // give n == size. The second test turns that one away.
    const uint32_t n = file_read_chunk(file_current_file(), buffer, size);
    return n == size && !file_chunk_last_read_cut();
}

// Clears both places that hold the handle, the session and the chunk reader's current file. The
// rest of the session stays, because finish_load still needs its header and fail_load its
// m_Touched after the file is closed.
void close_file() {
    ParkFileSession& s = park_file_session();
    filer_close(s.m_File);
    s.m_File = nullptr;
    file_set_current_file(nullptr);
}

// Returns 0 in every case, so a step can return its result directly; the caller tells a failure
// from a working step by *error. The percentage is left as it was.
int fail_load(int* error, int code, const char* what) {
    ParkFileSession& s = park_file_session();
    engine_log("Park load: %s, \"%s\" not loaded (error %d)", what, s.m_FileName, code);
    // Copied before the session is replaced, which would lose it. The park is emptied only when
    // the load had already begun to change it: a bad checksum or header leaves the running park as
    // it is.
    const bool touched = s.m_Touched;
    close_file();
    s = ParkFileSession{};
    if (touched)
        park_file_reset_to_empty_park();
    if (error)
        *error = code;
    return 0;
}

// Opens the file and starts a fresh session for `job`. One park file may be open at a time, so a
// second begin is refused until the first ends. The old session is replaced only after the open
// succeeded; a failed open changes nothing here. Callers that start at another step must set
// s_Load.m_Step after this call, since it goes back to Checksum.
int open_load(ParkFileJob job, const char* name, int location, int steps, int divisor) {
    ParkFileSession& s = park_file_session();
    if (!name || s.m_File) {
        engine_log("Park load: %s, \"%s\" not opened", name ? "a park file is open already" : "no name",
                   name ? name : "");
        return 0;
    }
    FilerHandle* file = filer_open_read(name, location, true);
    if (!file)
        return 0;
    filer_load_to_memory(file);
    // Set before the first step reads anything, so that every read of the load sees the file in
    // the same way.
    if (is_sea_name(name, location))
        filer_set_scrambled(file);
    s = ParkFileSession{};
    s.m_File = file;
    s.m_Job = job;
    s.m_StepCount = steps;
    s.m_ProgressDivisor = divisor;
    std::strncpy(s.m_FileName, name, sizeof(s.m_FileName) - 1);
    file_set_current_file(file);
    s_Load = LoadState{};
    return 1;
}

// The two texts come straight from the file and may fill their fields to the last byte. This has
// to happen before the record is put into park_file_info(), where others read them as strings.
void terminate_info(ParkFileInfo& info) {
    info.m_Name[sizeof(info.m_Name) - 1] = 0;
    info.m_Details[sizeof(info.m_Details) - 1] = 0;
}

// The decoded header goes into the session even when it is then refused; the caller must fail the
// load on false, which clears it. A negative object count is refused here, so the object steps
// deal with zero or more.
bool read_header(uint8_t kind) {
    uint8_t bytes[PARK_FILE_HEADER_BYTES];
    if (!read_exact(bytes, sizeof(bytes)))
        return false;
    ParkFileSession& s = park_file_session();
    s.m_Header = park_file_decode_header(bytes);
    return s.m_Header.m_Kind == kind && s.m_Header.m_ObjectCount >= 0;
}

// The object steps shared by the loaders. Returns 0 while working, 1 when the objects are
// loaded, or an error (the codes given).
int object_step(int table_error, int object_error) {
    ParkFileSession& s = park_file_session();
    // Order of the steps: Embedded, then Rebuild if the object list has to be made again, then
    // ObjectTable, then LoadObjects. Rebuild and LoadObjects stay the current step over as many
    // calls as they need. A dump enters at ObjectTable.
    switch (s_Load.m_Step) {
    case Step::Embedded: {
        s.m_Installed = false;
        // Installing unloads the objects the current park uses.
        if (s.m_Header.m_ObjectCount > 0)
            s.m_Touched = true;
        // A count past the objects the file holds ends at its end: each try unloads every
        // object, and a header may count 32,767.
        for (int i = 0; i < s.m_Header.m_ObjectCount; ++i) {
            // A negative result ends the loop, 1 marks an object newly installed, and other
            // results just go on. With a count of 3 and the results 1, 0, -1, m_Installed ends up
            // true and the list is rebuilt.
            const int installed = plugin_install_embedded();
            if (installed < 0)
                break;
            s.m_Installed = s.m_Installed || installed == 1;
        }
        bool rebuild;
        // With embedded objects the rebuild depends on whether one was newly installed, and the
        // result of loading the cache is not looked at. Without them the cache decides: the list
        // is rebuilt unless it loads with 1.
        if (s.m_Header.m_ObjectCount > 0) {
            rebuild = s.m_Installed;
            if (rebuild)
                plugin_list_load_cache();
        } else {
            rebuild = plugin_list_load_cache() != 1;
        }
        if (rebuild) {
            plugin_list_rebuild_begin();
            s_Load.m_Step = Step::Rebuild;
        } else {
            // The Rebuild step is passed over, so the progress gets 2 here, besides the 1 that
            // object_steps adds for the change of step.
            s.m_ProgressCount += 2;
            s_Load.m_Step = Step::ObjectTable;
        }
        return 0;
    }
    case Step::Rebuild:
        if (plugin_list_rebuild_step() == 1)
            s_Load.m_Step = Step::ObjectTable;
        return 0;
    case Step::ObjectTable: {
        // Set before the table is read, so a failure at this very chunk already empties the park.
        // A file without embedded objects is marked here for the first time.
        s.m_Touched = true;
        const int n = plugin_read_object_list_chunk();
        if (n < 0)
            return table_error;
        s.m_ObjectCount = n;
        // The begin functions pass a divisor 31 above their step count: 18 and 49, 11 and 42, 7
        // and 38, 19 and 50. Taking the 31 off and adding the object steps, n divided by
        // PLUGIN_LOAD_STEP_OBJECTS and rounded up, leaves the step count plus the steps this file
        // really needs. A scenario that needs 4 object steps gets 49 + 4 - 31 = 22.
        s.m_ProgressDivisor += (n + PLUGIN_LOAD_STEP_OBJECTS - 1) / PLUGIN_LOAD_STEP_OBJECTS - 31;
        s_Load.m_Step = Step::LoadObjects;
        return 0;
    }
    case Step::LoadObjects: {
        // Loads at most PLUGIN_LOAD_STEP_OBJECTS per call. Negative is a failure, 0 means nothing
        // is left to load, and any other result keeps this step for the next call.
        const int loaded = plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS);
        if (loaded < 0)
            return object_error;
        if (loaded == 0) {
            s.m_ProgressCount += 2;
            return 1;
        }
        return 0;
    }
    default: return 0;
    }
}

bool read_date() {
    // Read into a local record first, so a chunk of the wrong size never reaches the game's date.
    GameDateRecord date{};
    if (!read_exact(&date, PARK_FILE_DATE_BYTES))
        return false;
    g_GameState.m_Date = date;
    return true;
}

// The map chunk overwrites the front of the store: only what lies behind it is cleared.
// A chunk that fails leaves the store cleared whole (the failed load then empties the
// park anyway).
bool read_map() {
    // The chunk goes into g_GameState.m_Elements, while the later map walks go through
    // g_TileGrid.m_Store. A grid that points elsewhere is dealt with before the read.
    if (g_TileGrid.m_Store != g_GameState.m_Elements)
        map_clear_element_store();
    const uint32_t n = file_read_chunk(file_current_file(), g_GameState.m_Elements, PARK_FILE_MAP_MAX_BYTES);
    // The size varies with the park, so read_exact does not fit here. The chunk must hold at least
    // one element and end on an element's border: a size of three elements and one byte fails,
    // `kept` becomes 0 and the memset clears the whole store.
    const bool ok = n > 0 && n % sizeof(TileElement) == 0 && !file_chunk_last_read_cut();
    const uint32_t kept = ok ? n : 0;
    std::memset(reinterpret_cast<uint8_t*>(g_GameState.m_Elements) + kept, 0, sizeof(g_GameState.m_Elements) - kept);
    // The index describes the elements that were just overwritten. It is built again by
    // map_compact_and_index_after_load at the end of the load, so tiles must not be looked up in
    // between.
    map_store_forget_index();
    return ok;
}

// The sprite (and state) block: its size follows the header's sprite flag.
bool read_state_block(uint32_t park_bytes) {
    // One read fills the state word (4 bytes), the sprite slots (256 bytes each) and the front of
    // the park state. This relies on the three lying one behind the other in g_GameState, so their
    // order and sizes must not change.
    const bool large = (park_file_session().m_Header.m_Flags & PARK_FILE_FLAG_LARGE_SPRITES) != 0;
    const uint32_t slots = large ? SPRITE_SLOT_COUNT : SPRITE_BASE_SLOT_COUNT;
    peep_counters_reset();  // the records read over owe nothing
    if (!read_exact(&g_GameState.m_StateWord, 4 + slots * 256 + park_bytes))
        return false;
    // A short file has fewer slots, so its park bytes land directly behind the base slots, inside
    // the sprite array. They have to be put in their place before anything uses m_Park, which
    // includes clearing the scenario gap and reading the pieces.
    if (!large)
        park_file_short_form_restore();
    return true;
}

// Each piece's records are told of before it is read over them: a load that fails at a
// piece leaves only the records before it to be cleared again.
bool read_trails(uint32_t piece_bytes) {
    // Each piece is a chunk of its own, so `piece_bytes` must match the size the file was written
    // with. The last piece is shorter when the store is not a multiple of it.
    for (uint32_t done = 0; done < GUEST_TRAIL_STORE_BYTES; done += piece_bytes) {
        const uint32_t n = std::min(piece_bytes, GUEST_TRAIL_STORE_BYTES - done);
        const uint32_t first = done / GUEST_TRAIL_RECORD_BYTES;
        // Counts the records from the one holding the first byte to the one holding the last, both
        // included. If a record had 16 bytes, a piece of 40 bytes at offset 40 would cover bytes
        // 40 to 79: first is 2, the last record is 4, and the count is 79 / 16 + 1 - 2 = 3. A
        // record split between two pieces is announced with both.
        guest_trails_will_change(first, (done + n - 1) / GUEST_TRAIL_RECORD_BYTES + 1 - first);
        if (!read_exact(guest_trail_store_announced() + done, n))
            return false;
    }
    return true;
}

// The trail block of a saved park, found through the trailer: absent (fresh trails started)
// when the flag, the trailer, its offset or the marker is not there; false for a damaged
// block. A sound block overwrites the whole store, so the store is started fresh only when
// the block is not read.
bool read_saved_trails(bool flagged) {
    FilerHandle* file = file_current_file();
    const int32_t size = filer_size(file);
    uint8_t tail[PARK_FILE_TRAILER_BYTES];
    ParkFileTrailer trailer{};
    int64_t at = -1;
    // The size test keeps the seek below from going before the start of the file. Each condition
    // that fails leaves `at` at -1, which means "no trail block" and not an error.
    if (flagged && size >= int32_t(PARK_FILE_TAIL_BYTES)) {
        filer_seek(file, size - int32_t(PARK_FILE_TAIL_BYTES));
        if (filer_read(file, sizeof(tail), tail) == int32_t(sizeof(tail)) && park_file_decode_trailer(tail, &trailer))
            at = park_file_trailer_target(trailer.m_TrailOffset, size);
    }
    uint8_t marker[4];
    if (at >= 0)
        filer_seek(file, int32_t(at));
    // The test of `at` comes first, so the marker is looked at only after it was read in full. A
    // match leaves the file just behind the marker, where the first trail chunk starts.
    if (at < 0 || filer_read(file, 4, marker) != 4 || read_le32(marker) != PARK_FILE_TRAIL_MARKER) {
        guest_trails_restart();
        return true;
    }
    if (read_trails(PARK_FILE_TRAIL_PIECE_BYTES)) {
        guest_trails_check_loaded();
        return true;
    }
    guest_trails_restart();
    return false;
}

// Map elements a loaded park could index tables with and that no fix-up repairs.
bool map_validate_after_load(const MapLoadScan* scan = nullptr) {
    // No element the load's walk saw can fail the checks below.
    if (map_load_scan_holds(scan) && !scan->m_WideFields)
        return true;
    // The walk goes on after a bad element, so the log names all of them and not just the first.
    bool ok = true;
    for (uint32_t i = 0; i < g_TileGrid.m_End; ++i) {
        const TileElement* e = &g_TileGrid.m_Store[i];
        const int kind = tile_element_get_kind(e);
        // Stays 0, which passes the check, for elements that have no station. Track that is no
        // station piece is among them.
        int station = 0;
        if (kind == TILE_ELEMENT_KIND_TRACK && track_type_is_station(track_element_get_type(e)))
            station = track_element_get_station(e);
        else if (kind == TILE_ELEMENT_KIND_ENTRANCE)
            station = entrance_element_get_station(e);
        if (station >= RIDE_STATION_COUNT) {
            engine_log("Map element %u: station %d out of range", i, station);
            ok = false;
        }
        // Flat rides index a table of 253 track types.
        if (kind == TILE_ELEMENT_KIND_TRACK && track_element_get_type(e) >= TRACK_FLAT_RIDE_TYPE_COUNT) {
            // The ride number comes from the file too, so it is compared with RIDE_COUNT before it
            // indexes the rides.
            const int ride = track_element_get_ride(e);
            if (ride < RIDE_COUNT &&
                ride_type_has_flags(g_GameState.m_Park.m_Rides[ride].m_Type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK)) {
                engine_log("Map element %u: track type %d on a flat ride", i, track_element_get_type(e));
                ok = false;
            }
        }
    }
    return ok;
}

// Texts of the loaded state end within their fields before anything formats them.
void terminate_state_texts() {
    ParkState& p = g_GameState.m_Park;
    p.m_ScenarioName[sizeof(p.m_ScenarioName) - 1] = 0;
    p.m_ScenarioDetails[sizeof(p.m_ScenarioDetails) - 1] = 0;
    for (char* text : p.m_UserStrings)
        text[USER_STRING_BYTES - 1] = 0;
}

// What the walk of the loaded store found, for the checks and fix-ups after it.
MapLoadScan s_MapScan;

// The last step of every loader: object set-up, map and sprite upkeep, the checks and
// the fix-ups. False when the loaded records cannot be used.
bool finish_load(bool game, bool qds) {
    // The order matters. Texts are ended before any code can format them, and the map walk fills
    // s_MapScan, which map_validate_after_load and the fix-ups then use to save walks of their
    // own. The fix-ups run only on records that passed the checks.
    terminate_state_texts();
    plugin_reinit_all();
    map_compact_and_index_after_load(&s_MapScan);
    ride_construction_state_reset();
    sprite_pool_after_load();
    // The results are kept apart so that all four checks run; calls joined with && would stop at
    // the first failure.
    const bool rides_ok = rides_validate_after_load();
    const bool peeps_ok = peeps_validate_after_load();
    const bool vehicles_ok = vehicles_validate_after_load();
    const bool map_ok = map_validate_after_load(&s_MapScan);
    if (!(rides_ok && peeps_ok && vehicles_ok && map_ok))
        return false;
    file_after_load_fixups(&s_MapScan);
    ride_ratings_after_load();
    // Only ordinary saved parks get these two repairs; a scenario just being started and a dump
    // are left as they were stored.
    if (game && !qds) {
        scenario_fixup_oasis();
        scenario_fixup_castle();
    }
    // Comes after the fix-ups, so that the hash is built from the sprites as the load leaves them.
    sprite_rebuild_spatial_hash();
    file_set_loaded_version(park_file_session().m_Header.m_Version);
    return true;
}

// Builds the name from the string id and two 16-bit arguments, at byte offsets 0 and 2, that the
// park state holds. It can run only after finish_load, when texts and objects are ready. Saved
// parks take the name given for the file instead, and dumps the one in their head.
void set_park_name_from_state() {
    const ParkHead& head = g_GameState.m_Park.m_Head;
    GameTextArgs args{};
    game_text_args_set_u16(args, 0, head.m_NameArg0);
    game_text_args_set_u16(args, 2, head.m_NameArg1);
    char name[256] = {};
    format_string(head.m_NameId, name, sizeof(name), &args);
    name[255] = 0;
    park_file_set_current_park_name(name);
}

// True when no load of this job is open, with the error already set; the caller then returns 0.
// GameLoad also accepts a dump, as game_load_step serves both. After a failed load the session is
// empty, so one call too many ends here and not in a step.
bool step_without_file(ParkFileJob job, int code, int* percent, int* error) {
    const ParkFileSession& s = park_file_session();
    if (s.m_File && (s.m_Job == job || (job == ParkFileJob::GameLoad && s.m_Job == ParkFileJob::QdsLoad)))
        return false;
    if (percent)
        *percent = 0;
    if (error)
        *error = code;
    return true;
}

// Ends a step that succeeded: `next` runs at the following call. Returns 0, "not finished yet",
// with error 0, so that the caller can tell it from a failure.
int advance(Step next, int* percent, int* error) {
    ParkFileSession& s = park_file_session();
    s_Load.m_Step = next;
    ++s.m_Step;
    ++s.m_ProgressCount;
    if (percent)
        *percent = park_file_percent();
    if (error)
        *error = 0;
    return 0;
}

int working(int* percent, int* error) {
    if (percent)
        *percent = park_file_percent();
    if (error)
        *error = 0;
    return 0;
}

// The embedded objects, the rebuild, the object table and the loading, as both loaders
// run them: on to the date once the objects are in.
int object_steps(int object_error, int* percent, int* error) {
    ParkFileSession& s = park_file_session();
    // Rebuild and LoadObjects can take many calls. Comparing the step before and after counts one
    // step when it changes, not one for each call. When the objects are done, advance does the
    // counting.
    const Step before = s_Load.m_Step;
    const int r = object_step(FILE_ERROR_BAD_FILE, object_error);
    if (r > 1)
        return fail_load(error, r, "the objects could not be loaded");
    if (r == 1)
        return advance(Step::Date, percent, error);
    if (s_Load.m_Step != before) {
        ++s.m_Step;
        ++s.m_ProgressCount;
    }
    return working(percent, error);
}

// The date block and the map, read alike by every loader.
int date_step(int* percent, int* error) {
    if (!read_date())
        return fail_load(error, FILE_ERROR_BAD_FILE, "the date block is damaged");
    return advance(Step::Map, percent, error);
}

int map_step(int* percent, int* error) {
    if (!read_map())
        return fail_load(error, FILE_ERROR_BAD_FILE, "the map is damaged");
    return advance(Step::State, percent, error);
}

// Replacing the session drops its file handle without closing it, so close_file must have run
// before. With m_File null again, the next begin is accepted.
int done(int* percent, int* error) {
    park_file_session() = ParkFileSession{};
    if (percent)
        *percent = 100;
    if (error)
        *error = 0;
    return 1;
}

// One step of a dump's blocks after its head (objects, date, map, state, trails), the same
// for a resume and for the editor: false, and nothing done, once they are all read.
bool qds_block_step(int* percent, int* error, int* result) {
    switch (s_Load.m_Step) {
    case Step::ObjectTable:
    case Step::LoadObjects: {
        const int r = object_step(FILE_ERROR_QDS_TABLE, FILE_ERROR_QDS_OBJECT);
        // The dump codes are negative, so both sides are tested here, unlike in object_steps.
        if (r > 1 || r < 0)
            *result = fail_load(error, r, "the dump's objects could not be loaded");
        else
            *result = r == 1 ? advance(Step::Date, percent, error) : working(percent, error);
        return true;
    }
    case Step::Date: *result = date_step(percent, error); return true;
    case Step::Map: *result = map_step(percent, error); return true;
    case Step::State:
        // A dump has one fixed layout with all slots and the whole park state. There is no sprite
        // flag to ask and no short form to restore, so read_state_block is not used.
        peep_counters_reset();  // the records read over owe nothing
        *result = read_exact(&g_GameState.m_StateWord, PARK_FILE_STATE_BYTES)
                      ? advance(Step::Trails, percent, error)
                      : fail_load(error, FILE_ERROR_BAD_FILE, "the sprite and state block is damaged");
        return true;
    case Step::Trails:
        guest_trails_restart();
        if (!read_trails(QDS_TRAIL_PIECE_BYTES)) {
            *result = fail_load(error, FILE_ERROR_BAD_FILE, "the trail block is damaged");
            return true;
        }
        guest_trails_check_loaded();
        *result = advance(Step::Finish, percent, error);
        return true;
    // Reached with Finish, once the trails are in. The caller then closes the file and does its
    // own last step.
    default: return false;
    }
}

int qds_step(int* percent, int* error) {
    // Verifying, reading the head and the first object step all happen in one call: the step is
    // set to ObjectTable and control falls through to qds_block_step. On failure m_Touched is
    // still clear and the running park stays.
    if (s_Load.m_Step == Step::QdsHead) {
        // Nothing of a dump is read before it verifies, whatever gave its name.
        QuickDumpHeader head{};
        if (!qds_verify(file_current_file()) || !qds_read_head(file_current_file(), &head))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the dump does not verify");
        park_file_set_current_park_name(head.m_Name);
        s_Load.m_Step = Step::ObjectTable;
    }
    int result = 0;
    if (qds_block_step(percent, error, &result))
        return result;
    // Only the file is closed; the session stays until done(). If the records turn out unusable,
    // fail_load still finds m_Touched set by the object table and empties the park.
    close_file();
    if (!finish_load(true, true))
        return fail_load(error, FILE_ERROR_BAD_FILE, "the loaded records are out of range");
    return done(percent, error);
}

}  // namespace

// ---- Scenarios -----------------------------------------------------------------------------

int scenario_load_begin(const char* name, int location) {
    // A provider that has this function takes the whole call. The session here is then not
    // started, so the matching step function has to come from the provider as well: the built-in
    // one would report -2.
    if (s_Provider->m_ScenarioLoadBegin)
        return s_Provider->m_ScenarioLoadBegin(name, location);
    if (!open_load(ParkFileJob::ScenarioLoad, name, location, 18, 49))
        return 0;
    file_set_display_name(name);
    return 1;
}

// Does one step per call and returns 1 only when the scenario is loaded. A 0 means either "call
// again" (error 0) or "failed" (error set). Both pointers may be null.
int scenario_load_step(int* percent, int* error) {
    if (s_Provider->m_ScenarioLoadStep)
        return s_Provider->m_ScenarioLoadStep(percent, error);
    if (step_without_file(ParkFileJob::ScenarioLoad, FILE_ERROR_SCENARIO_NOT_OPEN, percent, error))
        return 0;
    ParkFileSession& s = park_file_session();
    GameState& g = g_GameState;
    switch (s_Load.m_Step) {
    case Step::Checksum:
        // Runs before anything from the file is decoded. Up to the object steps a failure costs
        // nothing but the load, because m_Touched is not set yet.
        if (!file_verify_checksum(file_current_file()))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the checksum does not match");
        return advance(Step::Header, percent, error);
    case Step::Header:
        if (!read_header(PARK_FILE_KIND_SCENARIO))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the header is not a scenario's");
        return advance(Step::Info, percent, error);
    case Step::Info: {
        ParkFileInfo info{};
        if (!read_exact(&info, PARK_FILE_INFO_BYTES))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the scenario info is damaged");
        terminate_info(info);
        park_file_info() = info;
        return advance(Step::Embedded, percent, error);
    }
    case Step::Embedded:
    case Step::Rebuild:
    case Step::ObjectTable:
    case Step::LoadObjects: return object_steps(FILE_ERROR_SCENARIO_OBJECT, percent, error);
    case Step::Date: return date_step(percent, error);
    case Step::Map: return map_step(percent, error);
    case Step::State:
        if (!read_state_block(PARK_FILE_SCENARIO_HEAD_BYTES))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the sprite block is damaged");
        // Scenarios do not store these bytes: they start defined.
        std::memset(reinterpret_cast<uint8_t*>(&g.m_Park) + PARK_FILE_SCENARIO_GAP_OFFSET, 0,
                    PARK_FILE_SCENARIO_GAP_BYTES);
        // Set here and not in the Pieces step, which is entered once for each piece and counts on
        // from this value.
        s_Load.m_Piece = 0;
        return advance(Step::Pieces, percent, error);
    case Step::Pieces: {
        // The table gives each piece's place in the park state and its exact size. One piece is
        // read per call, in the order of the table, which is the order of the chunks in the file.
        const ParkFilePiece& piece = PARK_FILE_SCENARIO_PIECES[s_Load.m_Piece];
        if (!read_exact(reinterpret_cast<uint8_t*>(&g.m_Park) + piece.m_Offset, piece.m_Size))
            return fail_load(error, FILE_ERROR_BAD_FILE, "a state piece is damaged");
        // Each piece but the last is counted here and the last by advance, so the pieces count as
        // many steps as the table has entries.
        if (++s_Load.m_Piece < int(std::size(PARK_FILE_SCENARIO_PIECES))) {
            ++s.m_Step;
            ++s.m_ProgressCount;
            return working(percent, error);
        }
        return advance(Step::Finish, percent, error);
    }
    default:
        close_file();
        if (!finish_load(false, false))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the loaded records are out of range");
        // The scenario loader reads no trail block, so the trails of the park played before must
        // not stay with the new guests.
        guest_trails_restart();
        set_park_name_from_state();
        return done(percent, error);
    }
}

// ---- Saved parks and dumps ------------------------------------------------------------------

int game_load_begin(const char* name, int location) {
    if (s_Provider->m_GameLoadBegin)
        return s_Provider->m_GameLoadBegin(name, location);
    s_LastLoadWasQds = false;
    if (!name)
        return 0;
    if (is_qds_name(name)) {
        if (!open_load(ParkFileJob::QdsLoad, name, location, 7, 38))
            return 0;
        s_LastLoadWasQds = true;
        ParkFileSession& s = park_file_session();
        // The dump loader reads no park file header, so one is made up. finish_load takes the
        // loaded version from it, and the count of 0 states that there are no embedded objects.
        s.m_Header = park_file_make_header(PARK_FILE_KIND_SAVED_PARK);
        s.m_Header.m_ObjectCount = 0;
        s_Load.m_Step = Step::QdsHead;
        return 1;
    }
    if (!open_load(ParkFileJob::GameLoad, name, location, 11, 42))
        return 0;
    park_file_set_current_park_name(name);
    return 1;
}

int game_load_step(int* percent, int* error) {
    if (s_Provider->m_GameLoadStep)
        return s_Provider->m_GameLoadStep(percent, error);
    if (step_without_file(ParkFileJob::GameLoad, FILE_ERROR_GAME_NOT_OPEN, percent, error))
        return 0;
    ParkFileSession& s = park_file_session();
    if (s.m_Job == ParkFileJob::QdsLoad)
        return qds_step(percent, error);
    switch (s_Load.m_Step) {
    case Step::Checksum:
        if (!file_verify_checksum(file_current_file()))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the checksum does not match");
        return advance(Step::Header, percent, error);
    case Step::Header:
        if (!read_header(PARK_FILE_KIND_SAVED_PARK))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the header is not a saved park's");
        return advance(Step::Embedded, percent, error);
    case Step::Embedded:
    case Step::Rebuild:
    case Step::ObjectTable:
    case Step::LoadObjects: return object_steps(FILE_ERROR_GAME_OBJECT, percent, error);
    case Step::Date: return date_step(percent, error);
    case Step::Map: return map_step(percent, error);
    case Step::State:
        if (!read_state_block(PARK_FILE_PARK_STATE_BYTES))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the sprite and state block is damaged");
        return advance(Step::Trails, percent, error);
    case Step::Trails:
        if (!read_saved_trails((s.m_Header.m_Flags & PARK_FILE_FLAG_TRAIL) != 0))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the trail block is damaged");
        return advance(Step::Finish, percent, error);
    default:
        close_file();
        if (!finish_load(true, false))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the loaded records are out of range");
        return done(percent, error);
    }
}

void file_abort() {
    if (s_Provider->m_Abort) {
        s_Provider->m_Abort();
        return;
    }
    ParkFileSession& s = park_file_session();
    if (!s.m_File)
        return;
    // An abandoned save must not leave its unfinished file behind as a proper one, so its handle
    // is discarded and not closed. A load just closes its file.
    const bool saving = s.m_Job == ParkFileJob::GameSave || s.m_Job == ParkFileJob::ScenarioSave;
    const bool touched = s.m_Touched;
    if (saving) {
        park_save_abandon();
        filer_discard(s.m_File);
    } else {
        filer_close(s.m_File);
    }
    file_set_current_file(nullptr);
    s = ParkFileSession{};
    // As after a failed load: once objects or state have been changed, the park is no longer whole
    // and is emptied. An abort before that lets the current park go on.
    if (touched)
        park_file_reset_to_empty_park();
}

bool game_load_was_qds() { return s_Provider->m_GameLoadWasQds ? s_Provider->m_GameLoadWasQds() : s_LastLoadWasQds; }

// ---- Editor loads ----------------------------------------------------------------------------

namespace {

// The sprite and state block of any kind: a scenario stores the park state's head only,
// a saved park all of it.
bool read_editor_state_block() {
    const bool scenario = park_file_session().m_Header.m_Kind == PARK_FILE_KIND_SCENARIO;
    return read_state_block(scenario ? PARK_FILE_SCENARIO_HEAD_BYTES : PARK_FILE_PARK_STATE_BYTES);
}

// The records that stay (a workspace keeps its rides) must be usable before the
// conversion walks them.
bool editor_records_valid() {
    // The same preparation and checks as in finish_load, in the same order, but without its
    // fix-ups and without keeping a scan. The map check is left out when one of the others has
    // failed.
    terminate_state_texts();
    plugin_reinit_all();
    map_compact_and_index_after_load();
    ride_construction_state_reset();
    sprite_pool_after_load();
    const bool rides_ok = rides_validate_after_load();
    const bool peeps_ok = peeps_validate_after_load();
    const bool vehicles_ok = vehicles_validate_after_load();
    return rides_ok && peeps_ok && vehicles_ok && map_validate_after_load();
}

void editor_load_done() {
    char name[64];
    park_file_base_name(name, park_file_info().m_Name);
    park_file_set_current_park_name(name);
}

}  // namespace

int editor_load_begin(const char* name, int location) {
    if (s_Provider->m_EditorLoadBegin)
        return s_Provider->m_EditorLoadBegin(name, location);
    if (!name)
        return 0;
    if (is_qds_name(name)) {
        if (!open_load(ParkFileJob::EditorQdsLoad, name, location, 7, 38))
            return 0;
        ParkFileSession& s = park_file_session();
        uint8_t head[QDS_HEAD_BYTES] = {};
        filer_seek(s.m_File, 0);
        // Reading the head also moves the file to the object table, the first chunk the steps
        // read. A dump too short for it is closed and the session cleared; nothing of the park has
        // changed by then.
        if (filer_read(s.m_File, sizeof(head), head) != int32_t(sizeof(head))) {
            close_file();
            s = ParkFileSession{};
            return 0;
        }
        s.m_Header = park_file_make_header(PARK_FILE_KIND_SCENARIO);
        s.m_Header.m_ObjectCount = 0;
        s_Load.m_Step = Step::ObjectTable;
        return 1;
    }
    if (!open_load(ParkFileJob::EditorLoad, name, location, 19, 50))
        return 0;
    // The given name less its last four characters, then cut at its first ".".
    char editor_name[128] = {};
    const size_t n = std::strlen(name);
    // "forest.abc" has 10 characters, so the first 6, "forest", are copied. A name of 4 characters
    // or fewer gives an empty one, and a long one stops at 127, which keeps the last byte of the
    // zeroed buffer as the end.
    std::memcpy(editor_name, name, std::min(n > 4 ? n - 4 : 0, sizeof(editor_name) - 1));
    park_file_set_editor_file_name(editor_name);
    return 1;
}

int editor_load_qds_step(int* percent, int* error) {
    int result = 0;
    if (qds_block_step(percent, error, &result))
        return result;
    close_file();
    if (!editor_records_valid())
        return fail_load(error, FILE_ERROR_BAD_FILE, "the loaded records are out of range");
    // Runs only on records that passed editor_records_valid, and before the kept stage is asked
    // for and entered.
    editor_load_finish_dump();
    editor_set_stage(editor_load_kept_stage());
    // The kept stage is entered as a stage change enters it: an object selection or invention
    // list resumed without its set-up showed empty.
    editor_enter_stage();
    return done(percent, error);
}

int editor_load_step(int* percent, int* error) {
    if (s_Provider->m_EditorLoadStep)
        return s_Provider->m_EditorLoadStep(percent, error);
    ParkFileSession& s = park_file_session();
    if (!s.m_File || (s.m_Job != ParkFileJob::EditorLoad && s.m_Job != ParkFileJob::EditorQdsLoad)) {
        if (percent)
            *percent = 0;
        if (error)
            *error = FILE_ERROR_SCENARIO_NOT_OPEN;
        return 0;
    }
    if (s.m_Job == ParkFileJob::EditorQdsLoad)
        return editor_load_qds_step(percent, error);
    GameState& g = g_GameState;
    switch (s_Load.m_Step) {
    case Step::Checksum:
        if (!file_verify_checksum(file_current_file()))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the checksum does not match");
        return advance(Step::Header, percent, error);
    case Step::Header: {
        uint8_t bytes[PARK_FILE_HEADER_BYTES];
        if (!read_exact(bytes, sizeof(bytes)))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the header is damaged");
        s.m_Header = park_file_decode_header(bytes);
        // The editor opens both kinds, so read_header, which asks for one, does not fit. From here
        // on m_Kind decides which blocks the steps expect.
        if (s.m_Header.m_ObjectCount < 0 ||
            (s.m_Header.m_Kind != PARK_FILE_KIND_SCENARIO && s.m_Header.m_Kind != PARK_FILE_KIND_SAVED_PARK))
            return fail_load(error, FILE_ERROR_BAD_FILE, "the header is of no known kind");
        return advance(Step::Info, percent, error);
    }
    case Step::Info:
        if (s.m_Header.m_Kind == PARK_FILE_KIND_SCENARIO) {
            ParkFileInfo info{};
            if (!read_exact(&info, PARK_FILE_INFO_BYTES))
                return fail_load(error, FILE_ERROR_BAD_FILE, "the scenario info is damaged");
            terminate_info(info);
            park_file_info() = info;
        } else {
            // A saved park is read without an info chunk. Defaults take its place, so the info of
            // a file loaded earlier does not stay.
            editor_load_default_info();
        }
        return advance(Step::Embedded, percent, error);
    case Step::Embedded:
    case Step::Rebuild:
    case Step::ObjectTable:
    case Step::LoadObjects: return object_steps(FILE_ERROR_SCENARIO_OBJECT, percent, error);
    case Step::Date: return date_step(percent, error);
    case Step::Map: return map_step(percent, error);
    case Step::State:
        if (!read_editor_state_block())
            return fail_load(error, FILE_ERROR_BAD_FILE, "the sprite block is damaged");
        // Only for a scenario: a saved park has just read these bytes from its file, and clearing
        // them would lose part of its state.
        if (s.m_Header.m_Kind == PARK_FILE_KIND_SCENARIO)
            std::memset(reinterpret_cast<uint8_t*>(&g.m_Park) + PARK_FILE_SCENARIO_GAP_OFFSET, 0,
                        PARK_FILE_SCENARIO_GAP_BYTES);
        s_Load.m_Piece = 0;
        return advance(Step::Pieces, percent, error);
    case Step::Pieces: {
        // A saved park read its whole state already: these steps only count.
        if (s.m_Header.m_Kind == PARK_FILE_KIND_SCENARIO) {
            const ParkFilePiece& piece = PARK_FILE_SCENARIO_PIECES[s_Load.m_Piece];
            if (!read_exact(reinterpret_cast<uint8_t*>(&g.m_Park) + piece.m_Offset, piece.m_Size))
                return fail_load(error, FILE_ERROR_BAD_FILE, "a state piece is damaged");
        }
        if (++s_Load.m_Piece < int(std::size(PARK_FILE_SCENARIO_PIECES))) {
            ++s.m_Step;
            ++s.m_ProgressCount;
            return working(percent, error);
        }
        return advance(Step::Convert, percent, error);
    }
    case Step::Convert:
        if (!editor_records_valid())
            return fail_load(error, FILE_ERROR_BAD_FILE, "the loaded records are out of range");
        // The conversion follows the checks because it walks the records. The file is still open
        // here and is closed in the last step, or by fail_load.
        editor_load_convert(s.m_Header.m_Kind == PARK_FILE_KIND_SAVED_PARK);
        return advance(Step::Finish, percent, error);
    default:
        close_file();
        sprite_rebuild_spatial_hash();
        editor_set_stage(editor_load_kept_stage());
        editor_load_done();
        return done(percent, error);
    }
}

uint32_t file_loaded_version() { return s_LoadedVersion; }
void file_set_loaded_version(uint32_t version) { s_LoadedVersion = version; }

// ---- Fix-ups ----------------------------------------------------------------------------------

void file_after_load_fixups(const MapLoadScan* scan) {
    // Broken track pieces are removed before the block sections are counted, so the count sees the
    // track that stays. The scan comes from the walk of the store done earlier in the same load.
    finance_fix_after_load();
    peep_pickup_after_load();
    research_fix_after_load();
    track_remove_broken_pieces(scan);
    rides_clamp_cars_per_train_after_load();
    rides_recount_block_sections_after_load();
    map_remove_ghost_elements(scan);
}

// Counts the queues afresh from the guests themselves. All lengths of the rides in use are cleared
// first; three guests queuing for ride 5 at station 1 then make its m_QueueLengths[1] equal to 3.
void rides_recount_queues() {
    ParkState& park = g_GameState.m_Park;
    for (Ride& ride : park.m_Rides)
        if (ride.m_Type != RIDE_TYPE_NONE)
            std::memset(ride.m_QueueLengths, 0, sizeof(ride.m_QueueLengths));
    uint16_t index = sprite_list_head(SPRITE_LIST_PEOPLE);
    // An index at or above SPRITE_SLOT_COUNT ends the list. The guard ends the walk even if
    // damaged links lead back into it, since a sound list cannot be longer than the number of
    // slots.
    for (int guard = 0; index < SPRITE_SLOT_COUNT && guard < SPRITE_SLOT_COUNT; ++guard) {
        const SpriteRecord& sprite = g_GameState.m_Sprites[index];
        const Peep& peep = *reinterpret_cast<const Peep*>(&sprite);
        if ((peep.m_State == PEEP_STATE_QUEUING_FRONT || peep.m_State == PEEP_STATE_QUEUING) &&
            peep.m_CurrentRide < RIDE_COUNT && peep.m_CurrentStation < RIDE_STATION_COUNT) {
            Ride& ride = park.m_Rides[peep.m_CurrentRide];
            if (ride.m_Type != RIDE_TYPE_NONE)
                ++ride.m_QueueLengths[peep.m_CurrentStation];
        }
        index = sprite.m_Next;
    }
}

namespace {
// The first `n` characters of the scenario file name, A to Z lowered, equal `text`.
bool scenario_file_starts_with(const char* text) {
    // `text` has to be in lower case, as only the name is lowered. A shorter name differs at its
    // ending zero, so nothing behind it is read. The texts used end in ".", so "Africa -
    // Oasis.abc" matches and "Africa - Oasis 2.abc" does not.
    const char* name = g_GameState.m_Park.m_ScenarioFileName;
    for (size_t i = 0; text[i]; ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != text[i])
            return false;
    }
    return true;
}
}  // namespace

void scenario_fixup_oasis() {
    if (!scenario_file_starts_with("africa - oasis."))
        return;
    ParkState& park = g_GameState.m_Park;
    const ParkEntrance& entrance = park.m_Head.m_Entrances[0];
    MapSpawnPoint& spawn = park.m_Map.m_SpawnPoints[0];
    // All five values must be the known ones, so a park with another entrance or spawn point is
    // not touched. A repaired park fails the test too, which makes a second run harmless. The new
    // y of 2128 is 16 past the entrance's 2112; x stays 5087.
    if (entrance.m_X != 5024 || entrance.m_Y != 2112 || spawn.m_X != 5087 || spawn.m_Y != 2864 || spawn.m_Z != 4)
        return;
    spawn.m_Y = 2128;
    spawn.m_Z = 7;
    spawn.m_Direction = 2;
}

void scenario_fixup_castle() {
    if (!scenario_file_starts_with("dark age - castle."))
        return;
    const ParkEntrance* e = g_GameState.m_Park.m_Head.m_Entrances;
    const int16_t none = int16_t(PARK_ENTRANCE_NONE);
    // Tests all four entrance slots, with the y values of the two empty ones as well, so the
    // repair applies to this exact layout. Slots 1 and 3 hold the two halves at x 3232.
    if (e[0].m_X != none || e[1].m_X != 3232 || e[2].m_X != none || e[3].m_X != 3232 || e[0].m_Y != 1824 ||
        e[1].m_Y != 1920 || e[2].m_Y != 1920 || e[3].m_Y != 1824)
        return;
    constexpr int OWNED = 0x20;
    TileElement* first = map_get_surface_element_at(2752, 2208);
    if (!first || (surface_element_get_ownership(first) & OWNED))
        return;
    // The bit is added to the ones already there: an ownership of 0x10 becomes 0x30. The second
    // tile is tested by itself, but is reached only if the first was not owned yet.
    surface_element_set_ownership(first, surface_element_get_ownership(first) | OWNED);
    TileElement* second = map_get_surface_element_at(2752, 2240);
    if (second && !(surface_element_get_ownership(second) & OWNED))
        surface_element_set_ownership(second, surface_element_get_ownership(second) | OWNED);
}

int file_entry_list_peak_count() { return 0; }

// Keeps the pointer and does not copy the record, so the provider must live until another one, or
// null, is set. Changing it in the middle of a load would send the next step to other functions
// than those that began it.
void park_file_provider_set(const ParkFileProvider* provider) { s_Provider = provider ? provider : &EMPTY_PROVIDER; }

const ParkFileProvider& park_file_provider() { return *s_Provider; }
