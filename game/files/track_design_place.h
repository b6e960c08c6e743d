#pragma once
// Turning the design in memory into map elements through the ordinary game commands,
// in one of seven modes; mirroring it; command 47 (place a design); and the placement
// tool that moves a ghost of the design over the park.
//
// Every list walk stays inside the design buffer, and a piece's track type is looked up
// only when the ride type's table set has it: a design that names another piece fails.
#include <cstddef>
#include <cstdint>

enum : int {
    TRACK_DESIGN_MODE_FOOTPRINT = 0,
    TRACK_DESIGN_MODE_TEST = 1,
    TRACK_DESIGN_MODE_BUILD = 2,
    TRACK_DESIGN_MODE_HEIGHT = 3,
    TRACK_DESIGN_MODE_GHOST = 4,
    TRACK_DESIGN_MODE_SCRATCH = 5,
    TRACK_DESIGN_MODE_REMOVE_GHOST = 6,
    TRACK_DESIGN_MODE_NO_SCENERY = 0x80,
};

// Result flags of the last placement.
enum : uint8_t {
    TRACK_DESIGN_RESULT_ENTRANCE = 0x01,
    TRACK_DESIGN_RESULT_SCENERY_MISSING = 0x02,
    TRACK_DESIGN_RESULT_HAS_SCENERY = 0x04,
    TRACK_DESIGN_RESULT_SCENERY_SKIPPED = 0x80,
};

struct TrackDesignBounds {
    int32_t m_MinX, m_MinY, m_MinZ;
    int32_t m_MaxX, m_MaxY, m_MaxZ;
};

// x, y, z world units (the tile origin; z a multiple of 8); mode | NO_SCENERY. The cost
// is the sum of the command results or GAME_COMMAND_FAILURE; the lift (mode 3) the
// height the design must be raised by.
void track_design_place(int x, int y, int z, int mode, int ride, int16_t* lift, int32_t* cost);
const TrackDesignBounds& track_design_place_bounds();
uint8_t track_design_place_result_flags();
int16_t track_design_place_lowest_scenery();
// The footprint tiles marked by mode 0 (x | y << 16 in world units), at most 4999.
size_t track_design_footprint_count();
uint32_t track_design_footprint_tile(size_t i);

int track_design_rotation();
void track_design_set_rotation(int rotation);
// Placement leaves the scenery out while set (the preview found some missing).
void track_design_set_place_without_scenery(bool on);
bool track_design_place_without_scenery();

// Height of the ground at a tile for placement: the surface with its raised corners, or
// the water level when higher.
int track_design_ground_height(int x, int y);

void track_design_mirror();

struct Ride;
// The design's colours (entrance style, car colours, track colours by version) and name
// given to a ride.
void track_design_apply_colours(Ride& ride);
void track_design_name_ride(Ride& ride);

// Command 47: x, y, flags, z. The new ride's index goes to res2.
void game_command_place_track_design(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t v2, int32_t v3,
                                     int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// ---- Plan ----

// The design's flat outline for the placement tool's view: background 220, track 218,
// stations and maze entrances 222; a maze tile is a whole diamond.
constexpr uint8_t TRACK_DESIGN_PLAN_BACKGROUND = 220;
constexpr uint8_t TRACK_DESIGN_PLAN_TRACK = 218;
constexpr uint8_t TRACK_DESIGN_PLAN_STATION = 222;
void track_design_plan_draw(uint8_t* bits, int width, int height, int pitch, int view_rotation);

// ---- Tool ----

// The tool's status record, filled by every tool operation.
struct TrackDesignPlaceStatus {
    int32_t m_State;  // 10 ready, -17 error
    uint8_t m_GhostRide;
    uint8_t m_Pad5[3];
    int32_t m_TextId;  // 0 none; -16382: the text is in m_Message
    char m_Message[512];
    uint64_t m_GhostResult;
    int64_t m_Cost;
    int32_t m_X;
    int32_t m_Y;
    int32_t m_Z;
    uint8_t m_PlacedEntrance;
    uint8_t m_PlacedNone;
    uint8_t m_CannotMirror;
    uint8_t m_Pad559;
    uint64_t m_Locator;
    uint8_t m_Zero[32];
    int32_t m_PlanView;
};
static_assert(offsetof(TrackDesignPlaceStatus, m_TextId) == 8);
static_assert(offsetof(TrackDesignPlaceStatus, m_Message) == 12);
static_assert(offsetof(TrackDesignPlaceStatus, m_GhostResult) == 528);
static_assert(offsetof(TrackDesignPlaceStatus, m_Cost) == 536);
static_assert(offsetof(TrackDesignPlaceStatus, m_X) == 544);
static_assert(offsetof(TrackDesignPlaceStatus, m_PlacedEntrance) == 556);
static_assert(offsetof(TrackDesignPlaceStatus, m_CannotMirror) == 558);
static_assert(offsetof(TrackDesignPlaceStatus, m_Locator) == 560);
static_assert(offsetof(TrackDesignPlaceStatus, m_Zero) == 568);
static_assert(offsetof(TrackDesignPlaceStatus, m_PlanView) == 600);

constexpr int32_t TRACK_DESIGN_TOOL_READY = 10;
constexpr int32_t TRACK_DESIGN_TOOL_ERROR = -17;
constexpr int32_t TRACK_DESIGN_TOOL_TEXT_IN_MESSAGE = -16382;
constexpr int TRACK_DESIGN_TOOL_HEIGHTS = 7;

class GameViewList;
// Where the tool takes its plan view from (null: no plan view).
void track_design_tool_set_views(GameViewList* views);
void track_design_tool_begin(int rotation, TrackDesignPlaceStatus* status);
void track_design_tool_hover(int x, int y);
void track_design_tool_remove_ghost();
int track_design_tool_ghost_at(int x, int y);
void track_design_tool_place();
void track_design_tool_rotate_left();
void track_design_tool_rotate_right();
void track_design_tool_mirror();
void track_design_tool_end();
void track_design_tool_tick();
bool track_design_tool_active();
bool track_design_tool_ghost_placed();
