#include "game/files/quick_dump.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/game_memory.h"
#include "game/core/game_utils.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/file_chunk.h"
#include "game/files/file_codec.h"
#include "game/files/file_scheme.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_pickup.h"

namespace {

constexpr uint8_t MODE_TITLE_PARK = 0x01;
constexpr uint8_t MODE_SCENARIO_EDITOR = 0x02;
constexpr uint8_t MODE_TRACK_DESIGNER = 0x04;
constexpr uint32_t STATE_COPY_BYTES = sizeof(GameState);
constexpr uint32_t HEAD_NAME_BYTES = sizeof(QuickDumpHeader::m_Name);
// A trail record during a snapshot dump: as at the start (read from the live store when its
// piece is written), written, or copied before it changed (its copy's slot + 1).
constexpr uint16_t TRAIL_AS_AT_START = 0;
constexpr uint16_t TRAIL_WRITTEN = 0xFFFF;
static_assert(GUEST_TRAIL_RECORD_COUNT < TRAIL_WRITTEN);
// The copies' block starts at this many records and doubles when full.
constexpr uint32_t TRAIL_COPIES_FIRST = 64;

// The dump being written. Its chunk state (file, encoding, running sum) is kept apart from
// the park files' and swapped in around every piece.
struct DumpWriter {
    FilerHandle* m_File = nullptr;
    FileChunkState m_Chunk{};
    int m_Piece = 0;
    int m_Counter = 0;
    int m_Target = QDS_FIXED_AUTO;
    // The state's snapshot block from the memory pool, or null while writing from the live state.
    uint8_t* m_StateCopy = nullptr;
    // Where the pieces come from: a whole GameState image and, for a dump written at once,
    // the trail store; null once the snapshot blocks were released under the dump.
    const uint8_t* m_State = nullptr;
    const uint8_t* m_Trails = nullptr;
    uint32_t m_ElementCount = 0;
    uint32_t m_TrailAt = 0;
    uint32_t m_TrailLeft = 0;
    // A snapshot dump's trails are no second store: a record is read from the live store
    // when its piece is written, unless it was about to change before then, when it was
    // copied first (the trail module tells of each record before it changes). Only those
    // copies are held, in a pool block that grows as they come.
    bool m_TrailSnapshot = false;
    bool m_TrailsReleased = false;  // the pool let go of the copies under the dump
    bool m_CopyFailed = false;      // a record could not be copied: the dump cannot be right
    uint16_t m_TrailState[GUEST_TRAIL_RECORD_COUNT] = {};
    uint32_t m_TrailsAsAtStart = 0;  // records neither written nor copied: the watch stops at 0
    uint8_t* m_TrailCopies = nullptr;
    uint32_t m_CopyCount = 0;
    uint32_t m_CopyCapacity = 0;
    // The map's or the state block's chunk while it is written in pieces.
    FileChunkWriter m_Block;
    bool m_BlockOpen = false;
    // The file layer's ticket of the commit on its way, 0 none.
    uint32_t m_Commit = 0;
};
DumpWriter s_Dump;

// Dumps that failed in a row (a full disk, a folder that cannot be written): the first is
// told once, and the periodic dump then waits longer each time (QDS_RETRY_DOUBLINGS).
int s_FailedInARow = 0;

// The state's snapshot block between dumps, taken from the pool once and kept, so that no
// dump's start pays for fresh pages; `m_Touched` counts the bytes warmed so far. The pool's
// release of every block forgets it. `m_Refused`: the pool had no room for it; tried again
// after the next dump.
struct SnapshotReserve {
    uint8_t* m_State = nullptr;
    uint32_t m_Touched = 0;
    bool m_Refused = false;
};
SnapshotReserve s_Reserve;
constexpr uint32_t RESERVE_BYTES = STATE_COPY_BYTES;

int64_t (*s_Clock)() = nullptr;
bool s_HookAdded = false;
// Whether the last dump ended with its target replaced.
bool s_LastDumpWritten = false;

// Verification reads the file through this piece by piece.
uint8_t s_Piece[1 << 16];
// A snapshot dump's trail piece is put together here from the live store and the copies.
uint8_t s_TrailPiece[QDS_TRAIL_PIECE_BYTES];

int64_t now() { return s_Clock ? s_Clock() : get_time_now(); }

uint64_t read_le64(const uint8_t* p) { return uint64_t(read_le32(p)) | uint64_t(read_le32(p + 4)) << 32; }
void write_le64(uint8_t* p, uint64_t value) {
    write_le32(p, uint32_t(value));
    write_le32(p + 4, uint32_t(value >> 32));
}

const char* target_name() { return file_get_fixed_name(s_Dump.m_Target); }

void stop_trail_copy() {
    s_Dump.m_TrailsAsAtStart = 0;
    guest_trail_set_change_watch(nullptr);
}

// Room for one more copy; false (the dump marked failed) when the pool has none.
bool make_copy_room() {
    DumpWriter& d = s_Dump;
    if (d.m_CopyCount < d.m_CopyCapacity)
        return true;
    const uint32_t capacity = std::min(GUEST_TRAIL_RECORD_COUNT, std::max(TRAIL_COPIES_FIRST, 2 * d.m_CopyCapacity));
    const auto bytes = int32_t(capacity * GUEST_TRAIL_RECORD_BYTES);
    void* block = nullptr;
    if (g_GameMemory)
        block = d.m_TrailCopies ? g_GameMemory->Realloc(d.m_TrailCopies, bytes) : g_GameMemory->Alloc(bytes);
    if (!block) {
        engine_log("QuickDumpSave: no memory to copy a trail record that changes under the dump");
        d.m_CopyFailed = true;
        return false;
    }
    d.m_TrailCopies = static_cast<uint8_t*>(block);
    d.m_CopyCapacity = capacity;
    return true;
}

// The watch: each record of [first, first + count) still as at the start is copied before
// it changes.
void copy_trail_records(uint32_t first, uint32_t count) {
    DumpWriter& d = s_Dump;
    if (d.m_TrailsAsAtStart == 0 || d.m_CopyFailed || first >= GUEST_TRAIL_RECORD_COUNT)
        return;
    const uint32_t end = first + std::min(count, GUEST_TRAIL_RECORD_COUNT - first);
    const uint8_t* live = guest_trail_store();
    for (uint32_t i = first; i < end; ++i) {
        if (d.m_TrailState[i] != TRAIL_AS_AT_START)
            continue;
        if (!make_copy_room()) {
            stop_trail_copy();
            return;
        }
        std::memcpy(d.m_TrailCopies + size_t(d.m_CopyCount) * GUEST_TRAIL_RECORD_BYTES,
                    live + size_t(i) * GUEST_TRAIL_RECORD_BYTES, GUEST_TRAIL_RECORD_BYTES);
        d.m_TrailState[i] = uint16_t(++d.m_CopyCount);
        if (--d.m_TrailsAsAtStart == 0)
            stop_trail_copy();
    }
}

// The trail bytes [at, at + n) as at the dump's start, put together in s_TrailPiece; the
// records wholly written with them need no copy from now on.
const uint8_t* assemble_trail_piece(uint32_t at, uint32_t n) {
    DumpWriter& d = s_Dump;
    const uint8_t* live = guest_trail_store();
    const uint32_t end = at + n;
    for (uint32_t pos = at; pos < end;) {
        const uint32_t record = pos / GUEST_TRAIL_RECORD_BYTES;
        const uint32_t record_at = record * GUEST_TRAIL_RECORD_BYTES;
        const uint32_t record_end = record_at + GUEST_TRAIL_RECORD_BYTES;
        const uint32_t stop = std::min(end, record_end);
        const uint16_t state = d.m_TrailState[record];
        const uint8_t* source = state != TRAIL_AS_AT_START && state != TRAIL_WRITTEN
                                    ? d.m_TrailCopies + size_t(state - 1) * GUEST_TRAIL_RECORD_BYTES
                                    : live + record_at;
        std::memcpy(s_TrailPiece + (pos - at), source + (pos - record_at), stop - pos);
        if (stop == record_end) {
            if (state == TRAIL_AS_AT_START && d.m_TrailsAsAtStart > 0 && --d.m_TrailsAsAtStart == 0)
                stop_trail_copy();
            d.m_TrailState[record] = TRAIL_WRITTEN;
        }
        pos = stop;
    }
    return s_TrailPiece;
}

// The state's block goes back to the reserve for the next dump, warm as the copy left it;
// the trail copies go back to the pool.
void release_blocks() {
    stop_trail_copy();
    if (g_GameMemory && s_Dump.m_TrailCopies)
        g_GameMemory->Free(s_Dump.m_TrailCopies);
    s_Dump.m_TrailCopies = nullptr;
    s_Dump.m_CopyCount = s_Dump.m_CopyCapacity = 0;
    if (s_Dump.m_StateCopy) {
        s_Reserve.m_State = s_Dump.m_StateCopy;
        s_Reserve.m_Touched = RESERVE_BYTES;
    }
    s_Reserve.m_Refused = false;
    s_Dump.m_StateCopy = nullptr;
}

// The pool let go of every block at once: the reserve and the copies are gone, and a dump
// on its way fails at its next piece instead of reading them.
void forget_blocks() {
    s_Reserve = SnapshotReserve{};
    stop_trail_copy();
    s_Dump.m_TrailCopies = nullptr;
    s_Dump.m_CopyCount = s_Dump.m_CopyCapacity = 0;
    if (!s_Dump.m_StateCopy && !s_Dump.m_TrailSnapshot)
        return;
    s_Dump.m_StateCopy = nullptr;
    s_Dump.m_State = nullptr;
    s_Dump.m_Trails = nullptr;
    s_Dump.m_TrailsReleased = true;
}

bool add_release_hook() {
    if (!s_HookAdded)
        s_HookAdded = game_memory_add_release_hook(forget_blocks);
    return s_HookAdded;
}

// Takes the reserve's block from the pool when it has none; false when it cannot be had.
bool reserve_blocks() {
    if (s_Reserve.m_State)
        return true;
    if (s_Reserve.m_Refused || !g_GameMemory || !add_release_hook())
        return false;
    uint8_t* state = static_cast<uint8_t*>(g_GameMemory->Alloc(int32_t(STATE_COPY_BYTES)));
    if (!state) {
        s_Reserve.m_Refused = true;
        return false;
    }
    s_Reserve.m_State = state;
    s_Reserve.m_Touched = 0;
    return true;
}

// Touches the next piece of the reserve, so that its pages are there before a dump needs them.
// The elements past the last one in use, which no dump's start copies, are left cold.
void warm_reserve() {
    if (!reserve_blocks() || s_Reserve.m_Touched >= RESERVE_BYTES)
        return;
    const auto cold_from = uint32_t(offsetof(GameState, m_Elements) + size_t(g_TileGrid.m_End) * sizeof(TileElement));
    constexpr auto cold_to = uint32_t(offsetof(GameState, m_StateWord));
    uint32_t at = s_Reserve.m_Touched;
    if (at >= cold_from && at < cold_to)
        at = cold_to;
    const uint32_t end =
        std::min({RESERVE_BYTES, at + QDS_WARM_PIECE_BYTES, at < cold_from ? cold_from : RESERVE_BYTES});
    std::memset(s_Reserve.m_State + at, 0, end - at);
    s_Reserve.m_Touched = end == cold_from ? cold_to : end;
}

// A dump's outcome, for the one notice of a failing streak and its end.
void note_dump(bool written, const char* why) {
    if (written) {
        if (s_FailedInARow > 0)
            engine_warn("QuickDump: \"%s\" is written again", target_name());
        s_FailedInARow = 0;
        return;
    }
    if (s_FailedInARow++ == 0)
        engine_warn(
            "QuickDump: \"%s\" cannot be written (%s); quick resume is not saved until it can be, and is "
            "tried again less and less often",
            target_name(), why && why[0] ? why : "the file could not be replaced");
}

// Ends a dump that could not be written: its temporary goes, the previous dump stays.
void fail_dump(const char* what) {
    engine_log("QuickDumpSave: %s failed, \"%s\" not written (the previous one stays)", what, target_name());
    note_dump(false, filer_write_error());
    filer_discard(s_Dump.m_File);
    file_set_current_file(nullptr);
    release_blocks();
    s_Dump = DumpWriter{};
    s_LastDumpWritten = false;
}

bool write_chunk(uint8_t encoding, const void* data, uint32_t length) {
    file_set_current_encoding(encoding);
    return file_write_chunk(data, length) > 0;
}

// The integrity word, then the file handed to the file layer's worker, which syncs it and
// puts it in place of the target; the snapshot goes back to the pool at once.
void complete_dump() {
    uint8_t word[4];
    write_le32(word, qds_integrity_word(file_checksum()));
    if (filer_write(s_Dump.m_File, sizeof(word), word) != int32_t(sizeof(word)))
        return fail_dump("the integrity word");
    FilerHandle* file = s_Dump.m_File;
    s_Dump.m_File = nullptr;
    file_set_current_file(nullptr);
    release_blocks();
    const int target = s_Dump.m_Target;
    s_Dump = DumpWriter{};
    s_Dump.m_Target = target;
    s_Dump.m_Commit = filer_close_in_background(file, target_name(), FILER_PATH_DOCUMENTS);
    if (s_Dump.m_Commit == 0) {
        engine_log("QuickDumpSave: \"%s\" could not be written, not replaced", target_name());
        note_dump(false, filer_write_error());
    }
}

// The commit's end, once it has come: the target replaced, or the old one kept.
bool commit_running() {
    if (s_Dump.m_Commit == 0)
        return false;
    const int result = filer_commit_result(s_Dump.m_Commit);
    if (result == FILER_COMMIT_PENDING)
        return true;
    s_LastDumpWritten = result == FILER_COMMIT_DONE;
    if (!s_LastDumpWritten)
        engine_log("QuickDumpSave: \"%s\" could not be written or could not be replaced", target_name());
    note_dump(s_LastDumpWritten, filer_write_error());
    s_Dump = DumpWriter{};
    return false;
}

// A block of the state written as one chunk over as many pieces as it takes; true when
// this piece ended it.
bool write_block_piece(const uint8_t* data, uint32_t length, bool* failed) {
    DumpWriter& d = s_Dump;
    if (!d.m_BlockOpen) {
        file_set_current_encoding(FILE_CHUNK_RLE);
        if (!d.m_Block.Begin(data, length))
            return *failed = true;
        d.m_BlockOpen = true;
    }
    if (!d.m_Block.Continue(d.m_Block.Position() + QDS_BLOCK_PIECE_BYTES))
        return *failed = true;
    if (!d.m_Block.Done())
        return false;
    d.m_BlockOpen = false;
    if (d.m_Block.End() == 0)
        *failed = true;
    return true;
}

// Writes the next piece, with the dump's chunk state swapped in.
void write_piece() {
    DumpWriter& d = s_Dump;
    if ((d.m_Piece >= 1 && d.m_Piece <= 3 && !d.m_State) ||
        (d.m_Piece == 5 && (d.m_TrailSnapshot ? d.m_TrailsReleased : !d.m_Trails)))
        return fail_dump("the snapshot was released; the dump");
    if (d.m_CopyFailed)
        return fail_dump("the trail copy");
    switch (d.m_Piece) {
    case 0:
        file_set_current_encoding(FILE_CHUNK_SCRAMBLED);
        if (plugin_write_object_list_chunk() == 0)
            return fail_dump("the object table");
        break;
    case 1:
        if (!write_chunk(FILE_CHUNK_RLE, d.m_State + offsetof(GameState, m_Date), PARK_FILE_DATE_BYTES))
            return fail_dump("the date");
        break;
    case 2:
    case 3: {
        const bool map = d.m_Piece == 2;
        const uint8_t* data = d.m_State + (map ? offsetof(GameState, m_Elements) : offsetof(GameState, m_StateWord));
        const uint32_t length = map ? d.m_ElementCount * uint32_t(sizeof(TileElement)) : PARK_FILE_STATE_BYTES;
        bool failed = false;
        const bool ended = write_block_piece(data, length, &failed);
        if (failed)
            return fail_dump(map ? "the map" : "the sprite and state block");
        if (!ended)
            return;
        break;
    }
    case 4:
        d.m_TrailAt = 0;
        d.m_TrailLeft = GUEST_TRAIL_STORE_BYTES;
        break;
    case 5: {
        const uint32_t n = std::min(QDS_TRAIL_PIECE_BYTES, d.m_TrailLeft);
        const uint8_t* piece = d.m_TrailSnapshot ? assemble_trail_piece(d.m_TrailAt, n) : d.m_Trails + d.m_TrailAt;
        if (!write_chunk(FILE_CHUNK_RLE, piece, n))
            return fail_dump("a trail chunk");
        d.m_TrailAt += n;
        d.m_TrailLeft -= n;
        if (d.m_TrailLeft > 0)
            return;
        break;
    }
    default: return complete_dump();
    }
    ++d.m_Piece;
}

// One call's worth of the dump: the counter, and a piece when it comes round.
void step_dump() {
    const FileChunkState park = file_chunk_state_save();
    file_chunk_state_restore(s_Dump.m_Chunk);
    if (++s_Dump.m_Counter >= QDS_STEP_CALLS) {
        s_Dump.m_Counter = 0;
        write_piece();
    }
    if (s_Dump.m_File)
        s_Dump.m_Chunk = file_chunk_state_save();
    file_chunk_state_restore(park);
}

void finish_dump() {
    while (s_Dump.m_File)
        step_dump();
    if (s_Dump.m_Commit) {
        filer_wait_for_commits();
        commit_running();
    }
}

// What a save does to the state before writing it; with a snapshot block the sprite
// slots are copied into it in the same pass.
void prepare_state(uint8_t* copy) {
    peep_counters_settle_all();
    map_defragment_elements();
    if (copy) {
        sprite_save_upkeep_into(reinterpret_cast<SpriteRecord*>(copy + offsetof(GameState, m_Sprites)));
    } else {
        sprite_rebuild_spatial_hash();
        sprite_reset_free_slots();
    }
    write_le32(g_GameState.m_Park.m_Raw176, PARK_FILE_FORMAT_WORD);
    write_le32(g_GameState.m_Park.m_Raw176 + 4, 0);
}

// The head's kind for the game's mode; false for a mode that writes no dump.
bool dump_kind(uint8_t* kind) {
    switch (g_GameState.m_Park.m_Mode.m_GameModeFlags &
            (MODE_TITLE_PARK | MODE_SCENARIO_EDITOR | MODE_TRACK_DESIGNER)) {
    case 0: *kind = QDS_KIND_PARK; return true;
    case MODE_SCENARIO_EDITOR: *kind = QDS_KIND_SCENARIO_EDITOR; return true;
    case MODE_TRACK_DESIGNER: *kind = QDS_KIND_TRACK_DESIGNER; return true;
    default: return false;
    }
}

// The state's snapshot block for the dump from the reserve; false (nothing taken) when it
// cannot be had.
bool take_blocks() {
    s_Reserve.m_Refused = false;
    if (!reserve_blocks())
        return false;
    s_Dump.m_StateCopy = s_Reserve.m_State;
    s_Reserve = SnapshotReserve{};
    return true;
}

// The rest of the state copied beside the sprite slots: only what the pieces read (the
// date, the elements in use, the state word and the park state). The trails are watched
// from here on.
void take_snapshot() {
    DumpWriter& d = s_Dump;
    const auto* state = reinterpret_cast<const uint8_t*>(&g_GameState);
    constexpr size_t elements = offsetof(GameState, m_Elements);
    constexpr size_t sprites = offsetof(GameState, m_Sprites);
    constexpr size_t park = offsetof(GameState, m_Park);
    std::memcpy(d.m_StateCopy, state, std::min(sprites, elements + size_t(d.m_ElementCount) * sizeof(TileElement)));
    std::memcpy(d.m_StateCopy + offsetof(GameState, m_StateWord), &g_GameState.m_StateWord, 4);
    std::memcpy(d.m_StateCopy + park, state + park, STATE_COPY_BYTES - park);
    std::fill(std::begin(d.m_TrailState), std::end(d.m_TrailState), TRAIL_AS_AT_START);
    d.m_TrailsAsAtStart = GUEST_TRAIL_RECORD_COUNT;
    d.m_TrailSnapshot = true;
    guest_trail_set_change_watch(copy_trail_records);
    d.m_State = d.m_StateCopy;
    d.m_Trails = nullptr;
}

// The current dump file's head, read and checked for a resume: its kind and save time
// when it exists, has fewer than `limit` resumes and verifies.
bool examine(int fixed, int limit, QuickDumpHeader* head) {
    const char* name = file_get_fixed_name(fixed);
    if (!filer_exists(name, FILER_PATH_DOCUMENTS))
        return false;
    FilerHandle* file = filer_open_read(name, FILER_PATH_DOCUMENTS, true);
    if (!file)
        return false;
    bool ok = qds_read_head(file, head) && qds_head_resume_count(*head) < limit;
    if (ok && !qds_verify(file)) {
        engine_log("QuickDump: \"%s\" does not verify and is not offered", name);
        ok = false;
    }
    filer_close(file);
    return ok;
}

}  // namespace

// ---- Head ----

uint64_t qds_head_save_time(const QuickDumpHeader& head) { return read_le64(head.m_SaveTime); }

uint64_t qds_head_resume_time(const QuickDumpHeader& head, int slot) {
    return slot >= 0 && slot < QDS_RESUME_SLOTS ? read_le64(head.m_ResumeTimes[slot]) : 0;
}

int qds_head_resume_count(const QuickDumpHeader& head) {
    int n = 0;
    for (int i = 0; i < QDS_RESUME_SLOTS; ++i)
        n += qds_head_resume_time(head, i) != 0 ? 1 : 0;
    return n;
}

bool qds_read_head(FilerHandle* handle, QuickDumpHeader* head) {
    QuickDumpHeader h{};
    if (filer_seek(handle, 0) != 0 || filer_read(handle, sizeof(h), &h) != int32_t(sizeof(h)))
        return false;
    h.m_Name[HEAD_NAME_BYTES - 1] = 0;
    *head = h;
    return true;
}

uint32_t qds_integrity_word(uint32_t sum) {
    return (sum + QDS_INTEGRITY_ADD) ^ QDS_INTEGRITY_XOR ^ game_config_hash_value();
}

// ---- Writing ----

bool qds_begin_save(bool snapshot) {
    if (park_file_provider().m_QdsBeginSave)
        return park_file_provider().m_QdsBeginSave(snapshot);
    qds_save_finish();
    if (park_file_session().m_File) {
        engine_log("QuickDumpSave failed as LoadSaveFile_Handle in use");
        return false;
    }
    QuickDumpHeader head{};
    if (!dump_kind(&head.m_Kind))
        return true;  // the title-screen park is never resumed
    std::strncpy(head.m_Name, park_file_current_park_name(), HEAD_NAME_BYTES - 1);
    write_le64(head.m_SaveTime, uint64_t(now()));

    s_Dump = DumpWriter{};
    s_Dump.m_Target = snapshot ? QDS_FIXED_AUTO : QDS_FIXED_DEZU;
    const char* temp = file_get_fixed_name(QDS_FIXED_TEMP);
    filer_delete(temp, FILER_PATH_DOCUMENTS);
    const FileChunkState park = file_chunk_state_save();
    FilerHandle* file = filer_open_write(temp, FILER_PATH_DOCUMENTS, true);
    if (!file) {
        file_chunk_state_restore(park);
        engine_log("QuickDumpSave: \"%s\" cannot be created, \"%s\" not written", temp, target_name());
        note_dump(false, filer_write_error());
        return false;
    }
    s_Dump.m_File = file;
    file_set_current_file(file);
    file_checksum_clear();
    park_file_store_view();
    if (filer_write(file, sizeof(head), &head) != int32_t(sizeof(head))) {
        fail_dump("the head");
        file_chunk_state_restore(park);
        return false;
    }
    // The dump holds a held person where it was lifted; the game keeps holding it.
    const bool put_back = peep_pickup_put_back_for_dump();
    const bool copies = snapshot && take_blocks();
    prepare_state(s_Dump.m_StateCopy);
    s_Dump.m_ElementCount = g_TileGrid.m_End;
    s_Dump.m_Chunk = file_chunk_state_save();
    file_chunk_state_restore(park);
    if (copies) {
        take_snapshot();
        peep_pickup_lift_after_dump(put_back);
        return true;
    }
    // At once from the live state, also when the snapshot blocks are not to be had.
    s_Dump.m_State = reinterpret_cast<const uint8_t*>(&g_GameState);
    s_Dump.m_Trails = guest_trail_store();
    s_LastDumpWritten = false;
    finish_dump();
    peep_pickup_lift_after_dump(put_back);
    return s_LastDumpWritten;
}

bool qds_save_step() {
    if (park_file_provider().m_QdsSaveStep) {
        park_file_provider().m_QdsSaveStep();
        return false;
    }
    if (!s_Dump.m_File) {
        if (commit_running())
            return true;
        uint8_t kind = 0;
        if (dump_kind(&kind))
            warm_reserve();
        return false;
    }
    step_dump();
    return s_Dump.m_File != nullptr || s_Dump.m_Commit != 0;
}

void qds_save_finish() {
    if (park_file_provider().m_QdsSaveFinish) {
        park_file_provider().m_QdsSaveFinish();
        return;
    }
    finish_dump();
}

bool qds_snapshot_warm() { return s_Reserve.m_State && s_Reserve.m_Touched >= RESERVE_BYTES; }

bool qds_save_active() { return s_Dump.m_File != nullptr || s_Dump.m_Commit != 0; }

bool qds_save_committing() { return !s_Dump.m_File && s_Dump.m_Commit != 0; }

bool qds_last_dump_written() { return s_LastDumpWritten; }

// ---- Finding, verifying, resuming ----

uint8_t qds_find_latest() {
    if (park_file_provider().m_QdsFindLatest)
        return park_file_provider().m_QdsFindLatest();
    if (park_file_session().m_File)
        return QDS_NONE;
    QuickDumpHeader dezu{}, autosave{};
    const bool dezu_ok = examine(QDS_FIXED_DEZU, QDS_DEZU_RESUME_LIMIT, &dezu);
    const bool auto_ok = examine(QDS_FIXED_AUTO, QDS_AUTO_RESUME_LIMIT, &autosave);
    if (dezu_ok && (!auto_ok || qds_head_save_time(dezu) >= qds_head_save_time(autosave)))
        return uint8_t(dezu.m_Kind | QDS_FROM_BACKGROUND_DUMP);
    return auto_ok ? autosave.m_Kind : QDS_NONE;
}

bool qds_verify(FilerHandle* handle) {
    const int32_t size = filer_size(handle);
    // A dump is at least its head and its word.
    if (size < int32_t(QDS_HEAD_BYTES + 4)) {
        filer_seek(handle, 0);
        return false;
    }
    if (uint32_t(size) > QDS_FILE_CAP) {
        engine_log("QuickDump: \"%s\" is larger than %u bytes, refused unread", handle->m_Name, QDS_FILE_CAP);
        filer_seek(handle, 0);
        return false;
    }
    uint32_t sum = 0;
    bool ok = filer_seek(handle, int32_t(QDS_HEAD_BYTES)) == int32_t(QDS_HEAD_BYTES);
    for (uint32_t left = uint32_t(size) - QDS_HEAD_BYTES - 4; ok && left > 0;) {
        const uint32_t n = std::min<uint32_t>(left, sizeof(s_Piece));
        ok = filer_read(handle, n, s_Piece) == int32_t(n);
        if (ok)
            sum += file_byte_sum(s_Piece, n);
        left -= n;
    }
    uint8_t word[4];
    ok = ok && filer_read(handle, sizeof(word), word) == int32_t(sizeof(word));
    filer_seek(handle, 0);
    return ok && read_le32(word) == qds_integrity_word(sum);
}

void qds_mark_resumed(const char* name, int location) {
    if (park_file_provider().m_QdsMarkResumed)
        return park_file_provider().m_QdsMarkResumed(name, location);
    FilerHandle* file = filer_open_update(name, location);
    if (!file) {
        engine_log("QuickDump: \"%s\" cannot be opened to record a resume", name ? name : "");
        return;
    }
    // The head as it lies in the file; only the new time changes.
    uint8_t bytes[QDS_HEAD_BYTES];
    if (filer_read(file, sizeof(bytes), bytes) != int32_t(sizeof(bytes))) {
        engine_log("QuickDump: \"%s\" has no head, no resume recorded", name);
        filer_close(file);
        return;
    }
    QuickDumpHeader head;
    std::memcpy(&head, bytes, sizeof(head));
    int slot = 0;
    while (slot < QDS_RESUME_SLOTS && qds_head_resume_time(head, slot) != 0)
        ++slot;
    if (slot == QDS_RESUME_SLOTS) {
        filer_close(file);
        return;
    }
    write_le64(bytes + offsetof(QuickDumpHeader, m_ResumeTimes) + 8 * size_t(slot), uint64_t(now()));
    filer_seek(file, 0);
    const bool written = filer_write(file, sizeof(bytes), bytes) == int32_t(sizeof(bytes));
    if (!filer_close(file) || !written)
        engine_log("QuickDump: the resume of \"%s\" could not be recorded", name);
}

void qds_delete_all() {
    // A dump still on its way would be put in place after the deletion and offer a park that
    // was left: it is finished first, then deleted with the rest.
    qds_save_finish();
    // A park left or started afresh: a failing folder is told of again at its next failure.
    s_FailedInARow = 0;
    for (const int fixed : {QDS_FIXED_DEZU, QDS_FIXED_AUTO}) {
        const char* name = file_get_fixed_name(fixed);
        // Only a dump this game can resume is its to delete. One that does not verify (a
        // damaged one, or one of another device id or version) is kept aside, and whatever
        // is not a file under the name is left alone (the file layer says so).
        FilerHandle* file = filer_open_read(name, FILER_PATH_DOCUMENTS, true);
        if (!file) {
            filer_delete(name, FILER_PATH_DOCUMENTS);
            continue;
        }
        const bool verified = qds_verify(file);
        filer_close(file);
        std::string kept;
        if (verified)
            filer_delete(name, FILER_PATH_DOCUMENTS);
        else if (filer_keep_aside(name, FILER_PATH_DOCUMENTS, &kept))
            engine_warn(
                "QuickDump: \"%s\" does not verify (damaged, or of another device or version); it is kept "
                "as \"%s\"",
                name, kept.c_str());
    }
}

uint32_t qds_retry_ticks(uint32_t interval) {
    // Dumps that stand in for these keep no streak here.
    if (park_file_provider().m_QdsBeginSave)
        return interval;
    return interval << std::min(s_FailedInARow, QDS_RETRY_DOUBLINGS);
}

bool qds_failing() { return s_FailedInARow > 0; }

void qds_set_clock(int64_t (*clock)()) { s_Clock = clock; }
