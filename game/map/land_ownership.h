#pragma once
// Land ownership: which tiles the park owns or holds construction rights on, buying
// land and rights (command 35), painting ownership over an area in the editors (command
// 56) and the park fence on the unowned side of every owned edge. The ownership byte is
// byte 7 of the tile's surface (docs/map-elements.md). Main thread only.
#include <cstdint>

// Ownership bits of the surface.
enum : uint8_t {
    OWNERSHIP_LAND_FOR_SALE = 0x80,
    OWNERSHIP_RIGHTS_FOR_SALE = 0x40,
    OWNERSHIP_OWNED = 0x20,
    OWNERSHIP_RIGHTS_OWNED = 0x10,
    OWNERSHIP_VALUE_MASK = 0xF0,  // what mode 6 writes
    OWNERSHIP_FENCE_MASK = 0x0F,
};

// Modes of command 35 (values above 5 act as 6).
enum : int {
    OWNERSHIP_MODE_BUY_LAND = 0,
    OWNERSHIP_MODE_REFRESH_FENCES = 1,
    OWNERSHIP_MODE_BUY_RIGHTS = 2,
    OWNERSHIP_MODE_CLEAR_RIGHTS = 3,
    OWNERSHIP_MODE_LAND_FOR_SALE = 4,
    OWNERSHIP_MODE_RIGHTS_FOR_SALE = 5,
    OWNERSHIP_MODE_SET_VALUE = 6,  // the value (0-15) into bits 4-7
};

// Command 35: (x, y) the tile, v1 the mode, v2 mode 6's value. Category 2. Buying prices
// the land or rights in both passes; mode 6 prices the land in the test pass only.
void game_command_set_land_ownership(int32_t x, int32_t y, uint32_t flags, int32_t mode, int32_t value, int32_t v3,
                                     int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 56: mode 6 with value v3 on every tile from (x0, y0) to (v1, v2), applied
// directly; nothing in the test pass; cost 0.
void game_command_set_land_ownership_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t value,
                                          int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// 1 when the tile of (x, y) is on the map and owned; else the error reason TEXT_LAND_NOT_OWNED and 0.
int land_is_owned(int x, int y);
// 1 when the tile is on the map and owned, or has construction rights and z / 8 (z in
// world units) lies below its base or more than 2 above it; else TEXT_LAND_NOT_OWNED and 0.
int land_has_construction_rights(int x, int y, int z);
// Recomputes the fence bits of one tile: an unowned tile without a park entrance gets a
// fence towards each owned neighbour.
void land_update_park_fences(int x, int y);

// Set by each tile that mode 6 changes; command 56 clears it first.
bool land_ownership_changed();

// The buy-land tool's record (the head shared by the tools' result records).
constexpr int LAND_OWNERSHIP_TEXT_BYTES = 512;
constexpr int32_t LAND_OWNERSHIP_STATUS_ERROR = -16382;  // the text holds an error message
struct LandOwnershipResult {
    int32_t m_Code;
    int32_t m_Status;  // 0, or LAND_OWNERSHIP_STATUS_ERROR
    char m_Text[LAND_OWNERSHIP_TEXT_BYTES];
    int32_t m_Result;  // the command's cost or GAME_COMMAND_FAILURE
    int32_t m_X;       // the command's position
    int32_t m_Y;
    int32_t m_Z;
};

// Buys the land (buy_land) or the construction rights of the tile through command 35.
void land_ownership_command_ui(bool buy_land, int x, int y, LandOwnershipResult* result);
