#pragma once
// The constant per-track-type tables (geometry, blocks, profile, flags, block sides and
// walls, price, length, follow defaults, special names, alternatives) of the two table
// sets, and the vehicle track-motion data. Both are generated in the build by
// tools/track_data from one shape model per piece (docs/track-data.md). A type the model
// does not build yet is absent: every look-up below answers "absent" for it, as it does for
// a set, type, block, kind or index out of range.
//
// Sections: constants; records; track table look-ups; vehicle motion data; generated
// tables (only this module and its tests read them).
#include <cstdint>

#include "game/core/le_fields.h"
#include "game/rides/track_types.h"

// ---- Constants ----

constexpr int TRACK_FLAT_RIDE_TYPE_COUNT = 253;  // the flat-ride set holds types 0 to 252
constexpr int TRACK_BLOCK_MAX = 16;
constexpr uint8_t TRACK_BLOCK_END = 255;  // index of the record that ends a block list

enum : uint8_t {
    TRACK_SET_STANDARD = 0,
    TRACK_SET_FLAT_RIDE = 1,
    TRACK_SET_COUNT = 2,
};

// Geometry directions: 0 to 3 the tile sides, bit 2 a diagonal.
constexpr uint8_t TRACK_DIRECTION_DIAGONAL = 4;

// Slope codes of TrackPieceProfile.
enum : uint8_t {
    TRACK_SLOPE_FLAT = 0,
    TRACK_SLOPE_GENTLE_UP = 2,
    TRACK_SLOPE_STEEP_UP = 4,
    TRACK_SLOPE_GENTLE_DOWN = 6,
    TRACK_SLOPE_STEEP_DOWN = 8,
    TRACK_SLOPE_VERTICAL_UP = 10,
    TRACK_SLOPE_VERTICAL_DOWN = 18,
};

// Bank codes of TrackPieceProfile.
enum : uint8_t {
    TRACK_BANK_NONE = 0,
    TRACK_BANK_LEFT = 2,
    TRACK_BANK_RIGHT = 4,
    TRACK_BANK_UPSIDE_DOWN = 15,
};

// TrackPieceFlags bits.
enum : uint16_t {
    TRACK_FLAG_WATER = 0x0001,
    TRACK_FLAG_TURN_LEFT = 0x0002,
    TRACK_FLAG_TURN_RIGHT = 0x0004,
    TRACK_FLAG_BANKED_TURN = 0x0008,
    TRACK_FLAG_SLOPED_TURN = 0x0010,
    TRACK_FLAG_DESCENDS = 0x0020,
    TRACK_FLAG_ASCENDS = 0x0040,
    TRACK_FLAG_LARGE_SPECIAL = 0x0080,
    TRACK_FLAG_HALF_STEP = 0x0100,  // origin height 8 modulo 16
    TRACK_FLAG_NOT_BELOW_GROUND = 0x0200,
    TRACK_FLAG_STEEP = 0x0400,
    TRACK_FLAG_HELIX = 0x0800,
    TRACK_FLAG_LIFT_ALLOWED = 0x1000,
    TRACK_FLAG_CURVED_LIFT = 0x2000,
    TRACK_FLAG_INVERSION = 0x4000,
    TRACK_FLAG_BANKED = 0x8000,
};

// TrackBlockSides bits above the four side bits.
enum : uint8_t {
    TRACK_SIDES_STATION = 0x10,
    TRACK_SIDES_REMOVE_WALLS = 0x20,
    TRACK_SIDES_NO_ENTRY_WALL = 0x40,
};

// TrackFollowDefaults values besides the curve kinds 0 to 8.
constexpr uint16_t TRACK_FOLLOW_SPECIAL = 0x100;  // + the track type
constexpr uint16_t TRACK_FOLLOW_NONE = 255;

// ---- Records ----

// Entry and exit of a piece in its own frame (direction 0 travels towards -x).
struct TrackPieceGeometry {
    uint8_t m_EntryDirection;
    uint8_t m_ExitDirection;
    int16_t m_EntryHeight;
    int16_t m_ExitHeight;
    int16_t m_ExitX;  // the exit tile's offset from the origin tile
    int16_t m_ExitY;
};

// One tile of a piece; a list ends with a record whose index is TRACK_BLOCK_END.
struct TrackBlock {
    uint8_t m_Index;
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;          // base relative to the piece origin
    uint8_t m_Clearance;  // height in world units
    uint8_t m_Quadrants;  // low nibble quadrants occupied, high nibble land corners not tested
    uint8_t m_Flags;
};

struct TrackPieceProfile {
    uint8_t m_Group;  // 0 ordinary, 1-63 special piece group, 128 + t special of ride type t
    uint8_t m_ExitSlope;
    uint8_t m_EntrySlope;
    uint8_t m_ExitBank;
    uint8_t m_EntryBank;
    int8_t m_PreviewHeightOffset;
    uint8_t m_Zero[2];
};

struct TrackFollowDefaults {
    uint16_t m_Forward;
    uint16_t m_Backward;
};

// ---- Track table look-ups ----

// True when `set` holds data for `type`.
bool track_data_has_piece(int set, int type);
// Null when absent.
const TrackPieceGeometry* track_piece_geometry(int set, int type);
const TrackPieceProfile* track_piece_profile(int set, int type);
// The block list ended by its TRACK_BLOCK_END record; null when absent.
const TrackBlock* track_piece_blocks(int set, int type);
// 0 when absent.
int track_piece_block_count(int set, int type);
// Null when absent or `block` is not one of the piece's blocks.
const TrackBlock* track_piece_block(int set, int type, int block);
// 0 when absent.
uint16_t track_piece_flags(int set, int type);
uint8_t track_block_sides(int set, int type, int block);
uint8_t track_block_walls(int set, int type, int block);
int32_t track_piece_price(int set, int type);
// Standard set only (one table per track type); 0 when absent.
uint32_t track_piece_length(int type);
uint16_t track_special_piece_name(int type);
// {TRACK_FOLLOW_NONE, TRACK_FOLLOW_NONE} when absent.
TrackFollowDefaults track_follow_defaults(int set, int type);
// The piece the alternative-track option places instead of `type`; -1 out of range.
int track_alternative_piece(int type);

// What footpaths and walls read of a piece. The footpath connections of a block are its
// TrackBlockSides byte (bits 0-3 the sides relative to the piece direction); the edges open
// for walls are TrackBlockWalls of the ride's set.
uint8_t track_block_path_connections(int set, int type, int block);

// What door walls read of a piece: its first tile's flags (TrackBlockSides bit 6: no door
// across its start), entry and exit rotation (geometry directions, bit 2 a diagonal, which
// has no plain connection) and heights. False when absent.
struct TrackDoorData {
    uint8_t m_FirstTileFlags;
    uint8_t m_EntryRotation;
    uint8_t m_ExitRotation;
    int16_t m_EntryHeight;
    int16_t m_ExitHeight;
};
bool track_piece_door_data(int set, int type, TrackDoorData& out);
// Per tile: its height offset from the origin and whether it is the piece's last tile.
bool track_block_door_tile(int set, int type, int block, int& height_offset, bool& last);

// Turns an offset in a piece's frame into world axes for piece direction r (0 to 3).
void track_piece_rotate(int x, int y, int r, int& out_x, int& out_y);

// ---- Vehicle motion data ----

constexpr int VEHICLE_MOTION_KIND_COUNT = 17;
constexpr int VEHICLE_MOTION_ANIMATION_COUNT = 9;
constexpr int VEHICLE_MOTION_POINT_BYTES = 9;
// Track types each motion kind covers (its piece table has 4 entries per type).
inline constexpr uint16_t VEHICLE_MOTION_KIND_TYPES[VEHICLE_MOTION_KIND_COUNT] = {
    256, 173, 173, 101, 101, 52, 52, 52, 52, 206, 206, 206, 206, 206, 206, 217, 217,
};

// A point of a run: offsets from the piece origin, heading 0-31, pitch and bank codes.
struct VehicleMotionPoint {
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_Direction;
    uint8_t m_Pitch;
    uint8_t m_Bank;
};

// A run inside the block: m_Count points of 9 bytes from m_Points; no run has m_Count 0
// and m_Points null.
struct VehicleMotionRun {
    const uint8_t* m_Points = nullptr;
    uint16_t m_Count = 0;
};

// A mini golf player animation: m_Length frames.
struct VehicleMotionAnimation {
    const uint8_t* m_Frames = nullptr;
    uint8_t m_Length = 0;
};

// Start-up: checks the block and sets its kind and animation tables. A block that fails
// the check is logged and leaves every run absent.
void track_data_init_motion();
// The run of (kind, track type x 4 + direction); empty when absent or not yet set up.
VehicleMotionRun vehicle_motion_data_get(int kind, int type_and_direction);
// Point `index` of `run`; false when out of range. Inline: the car walk reads one a step.
inline bool vehicle_motion_point(const VehicleMotionRun& run, int index, VehicleMotionPoint& out) {
    if (!run.m_Points || index < 0 || index >= run.m_Count)
        return false;
    const uint8_t* p = run.m_Points + VEHICLE_MOTION_POINT_BYTES * index;
    out.m_X = int16_t(read_le16(p));
    out.m_Y = int16_t(read_le16(p + 2));
    out.m_Z = int16_t(read_le16(p + 4));
    out.m_Direction = p[6];
    out.m_Pitch = p[7];
    out.m_Bank = p[8];
    return true;
}
// A mini golf player animation; empty when absent.
VehicleMotionAnimation vehicle_motion_data_length(int animation);

// ---- Generated tables ----

// One (set, track type) of the tables; m_BlockCount 0 means absent.
struct TrackPieceRecord {
    TrackPieceGeometry m_Geometry;
    TrackPieceProfile m_Profile;
    uint16_t m_Flags;
    int32_t m_Price;
    uint32_t m_Length;
    TrackFollowDefaults m_Follow;
    uint16_t m_SpecialName;
    uint8_t m_Alternative;
    uint8_t m_BlockCount;
    uint16_t m_FirstBlock;  // into TRACK_BLOCK_POOL: the blocks then the end record
    uint8_t m_Sides[TRACK_BLOCK_MAX];
    uint8_t m_Walls[TRACK_BLOCK_MAX];
};

extern const TrackPieceRecord TRACK_PIECE_RECORDS[TRACK_SET_COUNT][TRACK_TYPE_COUNT];
extern const TrackBlock TRACK_BLOCK_POOL[];
extern const uint32_t TRACK_BLOCK_POOL_SIZE;
extern const uint8_t VEHICLE_MOTION_DATA_BLOCK[];
extern const uint32_t VEHICLE_MOTION_DATA_BLOCK_SIZE;
