/*
 * Answers look-ups into the constant track piece tables and the packed vehicle motion block. Piece
 * look-ups go through record_of(), which turns a bad set, type or block range into null, and each
 * caller maps that null to its own empty answer; track_alternative_piece() alone indexes the
 * records directly. The motion half needs track_data_init_motion() to run first: it checks the
 * block's offsets once and then sets two shared table pointers. The motion look-ups test those
 * pointers and their indexes, and rely on that check for every offset they follow.
 */
#include "game/rides/track_data.h"

#include "engine/EngineLog.h"
#include "game/core/le_fields.h"

namespace {

// ---- Track tables ----

const TrackPieceRecord* record_of(int set, int type) {
    if (set < 0 || set >= TRACK_SET_COUNT || type < 0)
        return nullptr;
    // The two sets hold different numbers of types, so the limit depends on the set, which the
    // line above has already put in range.
    if (type >= (set == TRACK_SET_FLAT_RIDE ? TRACK_FLAT_RIDE_TYPE_COUNT : TRACK_TYPE_COUNT))
        return nullptr;
    const TrackPieceRecord& record = TRACK_PIECE_RECORDS[set][type];
    // The comparison is >= because the end record after the blocks must lie in the pool too. With
    // first block 10 and 3 blocks, the end record is at 13, so a pool of 13 records is refused and
    // one of 14 accepted.
    if (record.m_BlockCount == 0 || record.m_BlockCount > TRACK_BLOCK_MAX ||
        uint32_t(record.m_FirstBlock) + record.m_BlockCount >= TRACK_BLOCK_POOL_SIZE)
        return nullptr;
    return &record;
}

// ---- Motion data ----

constexpr uint32_t HEADER_BYTES = 12;

// Both stay null until the block passes its check, and a null pointer is what makes the look-ups
// answer empty.
const uint8_t* s_KindTable;
const uint8_t* s_AnimationTable;

// A run's point count sits in the two bytes before its first point. At offset 100 with count 5 the
// points take 45 bytes, so the block must hold at least 145. Offset 0 means no run and is
// accepted.
bool run_fits(uint32_t offset) {
    if (offset == 0)
        return true;
    // Keeps `offset - 2` inside the block and stops the subtraction below from wrapping round.
    if (offset < HEADER_BYTES || offset > VEHICLE_MOTION_DATA_BLOCK_SIZE)
        return false;
    uint32_t count = read_le16(VEHICLE_MOTION_DATA_BLOCK + offset - 2);
    return count > 0 && count * uint32_t(VEHICLE_MOTION_POINT_BYTES) <= VEHICLE_MOTION_DATA_BLOCK_SIZE - offset;
}

bool animation_fits(uint32_t offset) {
    if (offset == 0)
        return true;
    if (offset < HEADER_BYTES || offset > VEHICLE_MOTION_DATA_BLOCK_SIZE)
        return false;
    // The length is the single byte before the frames. Unlike a run, an animation of length 0 is
    // accepted.
    return VEHICLE_MOTION_DATA_BLOCK[offset - 1] <= VEHICLE_MOTION_DATA_BLOCK_SIZE - offset;
}

// The block's layout: header {0, kind table, animation table}, 17 piece-table offsets, one
// run offset per (type x 4 + direction) of each kind.
const char* check_block() {
    // Gives null when the block is usable, otherwise the reason for the log. Each table's own
    // bounds are tested before its entries are read.
    const uint8_t* block = VEHICLE_MOTION_DATA_BLOCK;
    uint32_t size = VEHICLE_MOTION_DATA_BLOCK_SIZE;
    if (size < HEADER_BYTES || read_le32(block) != 0)
        return "bad header";
    uint32_t kinds = read_le32(block + 4);
    uint32_t animations = read_le32(block + 8);
    if (kinds < HEADER_BYTES || kinds > size || size - kinds < 4u * VEHICLE_MOTION_KIND_COUNT)
        return "kind table out of the block";
    if (animations < HEADER_BYTES || animations > size || size - animations < 4u * VEHICLE_MOTION_ANIMATION_COUNT)
        return "animation table out of the block";
    for (int kind = 0; kind < VEHICLE_MOTION_KIND_COUNT; kind++) {
        uint32_t table = read_le32(block + kinds + 4 * kind);
        if (table == 0)
            continue;
        uint32_t entries = 4u * VEHICLE_MOTION_KIND_TYPES[kind];
        // Dividing the room left by 4 compares whole entries. Kind 0 covers 256 types, so its
        // table needs 1024 entries, or 4096 bytes.
        if (table < HEADER_BYTES || table > size || (size - table) / 4 < entries)
            return "piece table out of the block";
        for (uint32_t i = 0; i < entries; i++)
            if (!run_fits(read_le32(block + table + 4 * i)))
                return "run out of the block";
    }
    for (int i = 0; i < VEHICLE_MOTION_ANIMATION_COUNT; i++)
        if (!animation_fits(read_le32(block + animations + 4 * i)))
            return "animation out of the block";
    return nullptr;
}

}  // namespace

// ---- Track table look-ups ----

bool track_data_has_piece(int set, int type) { return record_of(set, type) != nullptr; }

const TrackPieceGeometry* track_piece_geometry(int set, int type) {
    const TrackPieceRecord* record = record_of(set, type);
    return record ? &record->m_Geometry : nullptr;
}

const TrackPieceProfile* track_piece_profile(int set, int type) {
    const TrackPieceRecord* record = record_of(set, type);
    return record ? &record->m_Profile : nullptr;
}

// Points into the shared pool, where the blocks of a piece lie next to each other; nothing is
// copied.
const TrackBlock* track_piece_blocks(int set, int type) {
    const TrackPieceRecord* record = record_of(set, type);
    return record ? &TRACK_BLOCK_POOL[record->m_FirstBlock] : nullptr;
}

int track_piece_block_count(int set, int type) {
    const TrackPieceRecord* record = record_of(set, type);
    return record ? record->m_BlockCount : 0;
}

const TrackBlock* track_piece_block(int set, int type, int block) {
    const TrackPieceRecord* record = record_of(set, type);
    if (!record || block < 0 || block >= record->m_BlockCount)
        return nullptr;
    return &TRACK_BLOCK_POOL[record->m_FirstBlock + block];
}

uint16_t track_piece_flags(int set, int type) {
    const TrackPieceRecord* record = record_of(set, type);
    return record ? record->m_Flags : 0;
}

uint8_t track_block_sides(int set, int type, int block) {
    const TrackPieceRecord* record = record_of(set, type);
    // The block is tested against the piece's own count, not the array size: for a piece of 3
    // blocks, index 3 gives 0 although the array has 16 slots.
    if (!record || block < 0 || block >= record->m_BlockCount)
        return 0;
    return record->m_Sides[block];
}

uint8_t track_block_walls(int set, int type, int block) {
    const TrackPieceRecord* record = record_of(set, type);
    if (!record || block < 0 || block >= record->m_BlockCount)
        return 0;
    return record->m_Walls[block];
}

int32_t track_piece_price(int set, int type) {
    const TrackPieceRecord* record = record_of(set, type);
    return record ? record->m_Price : 0;
}

uint32_t track_piece_length(int type) {
    const TrackPieceRecord* record = record_of(TRACK_SET_STANDARD, type);
    return record ? record->m_Length : 0;
}

uint16_t track_special_piece_name(int type) {
    const TrackPieceRecord* record = record_of(TRACK_SET_STANDARD, type);
    return record ? record->m_SpecialName : 0;
}

TrackFollowDefaults track_follow_defaults(int set, int type) {
    const TrackPieceRecord* record = record_of(set, type);
    return record ? record->m_Follow : TrackFollowDefaults{TRACK_FOLLOW_NONE, TRACK_FOLLOW_NONE};
}

int track_alternative_piece(int type) {
    if (type < 0 || type >= TRACK_TYPE_COUNT)
        return -1;
    // Read without record_of(), so a type with no blocks still answers with its stored
    // alternative; only a type out of range gives -1.
    return TRACK_PIECE_RECORDS[TRACK_SET_STANDARD][type].m_Alternative;
}

// The byte is passed on unmasked, so the station and wall bits above the four side bits come with
// it.
uint8_t track_block_path_connections(int set, int type, int block) { return track_block_sides(set, type, block); }

bool track_piece_door_data(int set, int type, TrackDoorData& out) {
    const TrackPieceRecord* record = record_of(set, type);
    if (!record)
        return false;
    // Index 0 is valid here because record_of() refuses a record without blocks.
    out.m_FirstTileFlags = record->m_Sides[0];
    out.m_EntryRotation = record->m_Geometry.m_EntryDirection;
    out.m_ExitRotation = record->m_Geometry.m_ExitDirection;
    out.m_EntryHeight = record->m_Geometry.m_EntryHeight;
    out.m_ExitHeight = record->m_Geometry.m_ExitHeight;
    return true;
}

bool track_block_door_tile(int set, int type, int block, int& height_offset, bool& last) {
    const TrackBlock* b = track_piece_block(set, type, block);
    if (!b)
        return false;
    height_offset = b->m_Z;
    last = block == track_piece_block_count(set, type) - 1;
    return true;
}

void track_piece_rotate(int x, int y, int r, int& out_x, int& out_y) {
    // Only the low two bits of r count. The offset (32, 0) becomes (32, 0), (0, -32), (-32, 0) and
    // (0, 32) for r from 0 to 3.
    switch (r & 3) {
    case 0:
        out_x = x;
        out_y = y;
        break;
    case 1:
        out_x = y;
        out_y = -x;
        break;
    case 2:
        out_x = -x;
        out_y = -y;
        break;
    default:
        out_x = -y;
        out_y = x;
        break;
    }
}

// ---- Vehicle motion data ----

void track_data_init_motion() {
    // Cleared before the check, so a failed call leaves no pointers from an earlier one.
    s_KindTable = nullptr;
    s_AnimationTable = nullptr;
    if (const char* reason = check_block()) {
        engine_log("VehicleMotionData: %s; no motion runs", reason);
        return;
    }
    s_KindTable = VEHICLE_MOTION_DATA_BLOCK + read_le32(VEHICLE_MOTION_DATA_BLOCK + 4);
    s_AnimationTable = VEHICLE_MOTION_DATA_BLOCK + read_le32(VEHICLE_MOTION_DATA_BLOCK + 8);
}

VehicleMotionRun vehicle_motion_data_get(int kind, int type_and_direction) {
    // The index is type x 4 + direction: type 10 at direction 3 is 43. A kind of 52 types accepts
    // 0 to 207. The null test also covers a call made before set-up.
    if (!s_KindTable || kind < 0 || kind >= VEHICLE_MOTION_KIND_COUNT || type_and_direction < 0 ||
        type_and_direction >= 4 * VEHICLE_MOTION_KIND_TYPES[kind])
        return {};
    uint32_t table = read_le32(s_KindTable + 4 * kind);
    if (table == 0)
        return {};
    uint32_t offset = read_le32(VEHICLE_MOTION_DATA_BLOCK + table + 4 * type_and_direction);
    if (offset == 0)
        return {};
    // The start-up check has already shown that the count and all its points lie inside the block,
    // so neither is tested again.
    return {VEHICLE_MOTION_DATA_BLOCK + offset, read_le16(VEHICLE_MOTION_DATA_BLOCK + offset - 2)};
}

VehicleMotionAnimation vehicle_motion_data_length(int animation) {
    // Has its own null test because it reads the animation table, which is set together with the
    // kind table.
    if (!s_AnimationTable || animation < 0 || animation >= VEHICLE_MOTION_ANIMATION_COUNT)
        return {};
    uint32_t offset = read_le32(s_AnimationTable + 4 * animation);
    if (offset == 0)
        return {};
    return {VEHICLE_MOTION_DATA_BLOCK + offset, VEHICLE_MOTION_DATA_BLOCK[offset - 1]};
}
