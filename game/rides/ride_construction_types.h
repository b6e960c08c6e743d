#pragma once
// The ride construction's record, which the construction screens read after every request, and
// its codes and limits.
#include <cstdint>
#include "game/core/list_models_types.h"
#include "game/rides/track_selection.h"

// ---- The record the screens read ------------------------------------------------------------------

constexpr int RIDE_CONSTRUCTION_CODES = 62;
constexpr int RIDE_CONSTRUCTION_MESSAGE_BYTES = 512;
constexpr int RIDE_CONSTRUCTION_NAME_BYTES = 64;
constexpr int RIDE_CONSTRUCTION_SPECIAL_MAX = 32;

enum : int32_t {
    RIDE_CONSTRUCTION_RESULT_DONE = 10,
    RIDE_CONSTRUCTION_RESULT_BUILT = 11,
    RIDE_CONSTRUCTION_RESULT_REFUSED = -17,
    RIDE_CONSTRUCTION_RESULT_NOTHING = -18,
    RIDE_CONSTRUCTION_RESULT_UNHANDLED = -19,
};

enum : int16_t {
    RIDE_CONSTRUCTION_MESSAGE_TEXT = -16382,  // message_text applies
    RIDE_CONSTRUCTION_MESSAGE_NONE = -16383,
};

// Request codes of ride_construction_button.
enum : int {
    RIDE_CODE_ROTATE_LEFT = 0,
    RIDE_CODE_ROTATE_RIGHT = 1,
    RIDE_CODE_HEIGHT_UP = 2,
    RIDE_CODE_HEIGHT_DOWN = 3,
    RIDE_CODE_NONE = 4,
    RIDE_CODE_ENTRANCE = 5,
    RIDE_CODE_EXIT = 6,
    RIDE_CODE_PLACE = 7,
    RIDE_CODE_DELETE = 8,
    RIDE_CODE_FORWARD = 9,
    RIDE_CODE_BACKWARD = 10,
    RIDE_CODE_STRAIGHT = 11,
    RIDE_CODE_LEFT_SMALL = 12,
    RIDE_CODE_LEFT = 13,
    RIDE_CODE_LEFT_LARGE = 14,
    RIDE_CODE_LEFT_DIAGONAL = 15,
    RIDE_CODE_RIGHT_SMALL = 16,
    RIDE_CODE_RIGHT = 17,
    RIDE_CODE_RIGHT_LARGE = 18,
    RIDE_CODE_RIGHT_DIAGONAL = 19,
    RIDE_CODE_GENTLE_UP = 20,
    RIDE_CODE_STEEP_UP = 21,
    RIDE_CODE_VERTICAL_UP = 22,
    RIDE_CODE_FLAT = 23,
    RIDE_CODE_GENTLE_DOWN = 24,
    RIDE_CODE_STEEP_DOWN = 25,
    RIDE_CODE_VERTICAL_DOWN = 26,
    RIDE_CODE_LIFT = 27,
    RIDE_CODE_BANK_LEFT = 28,
    RIDE_CODE_NO_BANK = 29,     // also speed up
    RIDE_CODE_BANK_RIGHT = 30,  // also speed down
    RIDE_CODE_NORMAL_TRACK = 31,
    RIDE_CODE_ALTERNATIVE_TRACK = 32,
    RIDE_CODE_SEAT_UP = 33,
    RIDE_CODE_SEAT_DOWN = 34,
    RIDE_CODE_REFRESH = 35,
    RIDE_CODE_MAZE_BUILD = 36,
    RIDE_CODE_MAZE_FILL = 37,
    RIDE_CODE_MAZE_MOVE = 38,
    RIDE_CODE_MAZE_DIRECTION_0 = 39,  // to 42
    RIDE_CODE_MAZE_DIRECTION_3 = 42,
    RIDE_CODE_SPECIAL_CHOSEN = 43,  // a selected byte only
};

struct RideConstructionState {
    int32_t m_Result;
    uint8_t m_Ride;
    int16_t m_MessageId;
    char m_MessageText[RIDE_CONSTRUCTION_MESSAGE_BYTES];
    int64_t m_Cost;
    int64_t m_EffectCost;
    int32_t m_EffectX;
    int32_t m_EffectY;
    int32_t m_EffectZ;
    uint8_t m_LayoutKind;
    uint8_t m_Complete;
    uint8_t m_Placing;
    uint8_t m_PlacingEntrance;
    uint8_t m_PlacingExit;
    uint8_t m_NoPiece;
    uint8_t m_SpecialListUsable;
    uint8_t m_BrakeSpeedButtons;
    uint8_t m_BoosterSpeedButtons;
    uint8_t m_LaunchSpeedButtons;
    uint8_t m_HelixButtons;
    uint8_t m_BothTurnGroups;
    int32_t m_SpeedShown;
    int32_t m_SeatRotationShown;
    int32_t m_PositionX;
    int32_t m_PositionY;
    int32_t m_PositionZ;
    uint8_t m_Shown[RIDE_CONSTRUCTION_CODES];
    uint8_t m_Enabled[RIDE_CONSTRUCTION_CODES];
    uint8_t m_Selected[RIDE_CONSTRUCTION_CODES];
    DropdownList m_SpecialPieces;
    char m_RideName[RIDE_CONSTRUCTION_NAME_BYTES];
    int32_t m_PreviewView;
    int64_t m_AboveCost;
    int32_t m_AboveHeight;
    int64_t m_BelowCost;
    int32_t m_BelowHeight;
};

// ---- The construction state (game globals, not saved) ---------------------------------------------

enum : uint8_t {
    RIDE_CONSTRUCTION_IDLE = 0,
    RIDE_CONSTRUCTION_FORWARDS = 1,
    RIDE_CONSTRUCTION_BACKWARDS = 2,
    RIDE_CONSTRUCTION_SELECTED = 3,
    RIDE_CONSTRUCTION_PLACING = 4,
    RIDE_CONSTRUCTION_ENTRANCE_EXIT = 5,
    RIDE_CONSTRUCTION_MAZE_BUILD = 6,
    RIDE_CONSTRUCTION_MAZE_MOVE = 7,
    RIDE_CONSTRUCTION_MAZE_FILL = 8,
};

enum : uint8_t {
    RIDE_GHOST_BLINK = 0x01,
    RIDE_GHOST_PIECE = 0x02,  // a ghost piece or maze tile is on the map
    RIDE_GHOST_ENTRANCE = 0x04,
};

enum : uint8_t {
    RIDE_SPEED_KIND_NONE = 0,
    RIDE_SPEED_KIND_BRAKE = 1,
    RIDE_SPEED_KIND_BOOSTER = 2,
};

constexpr int64_t RIDE_CONSTRUCTION_COST_NONE = int64_t(0x80000000u) * -1;
constexpr uint8_t RIDE_CONSTRUCTION_NO_RIDE = 255;

struct RideConstructionTap {
    int32_t m_X;
    int32_t m_Y;
    int32_t m_Z;
};

struct RideConstructionGlobals {
    bool m_Active = false;
    uint8_t m_State = RIDE_CONSTRUCTION_IDLE;
    uint8_t m_PreviousState = RIDE_CONSTRUCTION_IDLE;
    uint8_t m_Ride = RIDE_CONSTRUCTION_NO_RIDE;
    int32_t m_X = 0;  // the open end, the selected piece's origin or the placement point
    int32_t m_Y = 0;
    int32_t m_Z = 0;
    int m_Direction = 0;  // 0-3, + 4 diagonal
    int m_SelectedType = 0;
    uint8_t m_GhostFlags = 0;
    int m_BlinkCounter = 0;
    int32_t m_GhostX = 0;
    int32_t m_GhostY = 0;
    int32_t m_GhostZ = 0;
    int m_GhostDirection = 0;
    int m_GhostType = 0;
    int64_t m_GhostCost = RIDE_CONSTRUCTION_COST_NONE;
    int64_t m_BuildCost = RIDE_CONSTRUCTION_COST_NONE;
    TrackSelection m_Selection;
    TrackSelectionResult m_Resolved;
    uint8_t m_SpeedKind = RIDE_SPEED_KIND_NONE;
    RideConstructionTap m_Taps[3] = {};
    int32_t m_BuildHeight = 0;
    // Entrance and exit placement.
    uint8_t m_EntranceRide = RIDE_CONSTRUCTION_NO_RIDE;
    uint8_t m_EntranceStation = 0;
    bool m_EntranceIsExit = false;
    int32_t m_EntranceX = 0;
    int32_t m_EntranceY = 0;
    int32_t m_EntranceZ = 0;
    uint8_t m_EntranceDirection = 255;
    int32_t m_PreviewView = -1;
    bool m_UndergroundMark = false;
    bool m_LeftGroundMark = false;
    int m_ListSelectedType = -1;  // the special piece last chosen, for the list's selection
    RideConstructionState* m_Record = nullptr;
};
// The construction window's title: the ride being built and its name (empty when none).
struct RideConstructionTitle {
    uint8_t m_Ride;
    char m_Name[64];
};

// ---- View options for the tools -------------------------------------------------------------------

// Modes: 0 clears the underground view and the three height-marker options, 1 and 4 switch
// the underground view on, 2 the ride-track and path height markers, 3 and 5 the
// underground view off. Others change nothing.
enum : int {
    RIDE_CONSTRUCTION_VIEW_CLEAR = 0,
    RIDE_CONSTRUCTION_VIEW_UNDERGROUND = 1,
    RIDE_CONSTRUCTION_VIEW_POINTING = 2,
    RIDE_CONSTRUCTION_VIEW_ABOVE_GROUND = 3,
    RIDE_CONSTRUCTION_VIEW_SCENERY_BELOW = 4,
    RIDE_CONSTRUCTION_VIEW_SCENERY_ABOVE = 5,
};

enum : uint16_t {
    VIEW_OPTION_UNDERGROUND = 0x0001,
    VIEW_OPTION_LAND_HEIGHTS = 0x0080,
    VIEW_OPTION_TRACK_HEIGHTS = 0x0100,
    VIEW_OPTION_PATH_HEIGHTS = 0x0200,
};
