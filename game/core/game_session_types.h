#pragma once
// The records the game session hands to the screens: the per-frame status the game
// interface writes, the quick-resume answer and the head of the tool results, with the
// status kinds, the error codes and the HUD text keys they are shown by. In memory only.
#include <cstdint>

#include "game/core/locator_types.h"
#include "game/map/land.h"

// Status kinds.
enum : uint8_t {
    GAME_STATUS_NOTHING = 0,
    GAME_STATUS_STARTING = 1,  // progress value: the start-up step of 13
    GAME_STATUS_IDLE = 2,
    GAME_STATUS_PLAYING_FIRST = 3,  // 3 to 8: game mode kind - 1 is being played
    GAME_STATUS_PLAYING_LAST = 8,
    GAME_STATUS_FRONT_END_REQUESTED = 9,
    GAME_STATUS_LOADING = 10,  // the front-end park or a scenario
    GAME_STATUS_LOADING_SAVED_GAME = 11,
    GAME_STATUS_LOADING_INTO_EDITOR = 13,
    GAME_STATUS_SWITCHING_TO_EDITOR = 14,
    GAME_STATUS_SAVING_SCENARIO = 15,
    GAME_STATUS_SAVING_GAME = 16,
    GAME_STATUS_LOAD_DONE = 18,
    GAME_STATUS_SAVE_DONE = 19,
    GAME_STATUS_LOAD_FAILED = 20,  // front-end park, scenario or editor load
    GAME_STATUS_SAVED_GAME_LOAD_FAILED = 21,
    GAME_STATUS_DUMP_LOAD_FAILED = 23,
};

// Load and save error codes.
enum : int32_t {
    GAME_ERROR_NONE = 0,
    GAME_ERROR_INIT_FAILURE = -1,
    GAME_ERROR_CANNOT_OPEN_SCENARIO = -2,
    GAME_ERROR_CANNOT_OPEN_GAME = -3,
    GAME_ERROR_INVALID_SCENARIO_DATA = -4,
    GAME_ERROR_CANNOT_OPEN_FOR_SAVE = -5,
    GAME_ERROR_SCENARIO_OBJECT_MISSING = -6,
    GAME_ERROR_SAVED_GAME_OBJECT_MISSING = -7,
};

constexpr int GAME_STATUS_OBJECT_NAME_BYTES = 33;

// Written by GameInterface::Update every frame. The park fields (game flags to weather
// shown) change only while the title park or a park is played.
struct GameStatusRecord {
    uint8_t m_Kind;
    int32_t m_ProgressMin;
    int32_t m_ProgressMax;  // 13 during start-up, 100 for loads and saves
    int32_t m_ProgressValue;
    int32_t m_ErrorCode;  // 0 or GAME_ERROR_*; no load or save step runs while it is set
    int32_t m_InitFailureStep;
    char m_FailedObjectName[GAME_STATUS_OBJECT_NAME_BYTES];
    uint8_t m_ObjectScanActive;
    uint32_t m_ObjectFilesTotal;
    uint32_t m_ObjectFilesDone;
    uint32_t m_InternalFileErrorCount;
    uint8_t m_GameFlags;  // bit 0 paused
    uint8_t m_NoMoney;
    int64_t m_Cash;
    int64_t m_Profit;
    uint64_t m_ParkValue;
    int32_t m_ParkRating;
    uint32_t m_GuestsInPark;
    uint8_t m_GuestTrend;  // 0 steady, 1 falling, 2 rising
    int32_t m_Day;         // from 0
    int32_t m_Month;       // 2 to 9
    int32_t m_Year;        // from 1
    int32_t m_Temperature;
    int32_t m_Weather;
    int32_t m_WeatherShown;  // the coming weather when a change is near
};

// Resume kinds: from "auto.qds" 3 park, 5 scenario editor, 7 track designer; one more
// for the same from "dezu.qds".
enum : int32_t {
    QUICK_RESUME_NONE = 0,
    QUICK_RESUME_PARK = 3,
    QUICK_RESUME_SCENARIO_EDITOR = 5,
    QUICK_RESUME_TRACK_DESIGNER = 7,
};

constexpr int QUICK_RESUME_NAME_BYTES = 256;

struct QuickResumeRecord {
    int32_t m_Kind;
    char m_Name[QUICK_RESUME_NAME_BYTES];
    uint8_t m_Found;
};

constexpr int TOOL_RESULT_TEXT_BYTES = 512;

// Tool success kinds and the error codes the session sets.
enum : int32_t {
    TOOL_RESULT_DONE = 4,  // terraform or clear-scenery done
    TOOL_RESULT_REMOVED = 7,
    TOOL_RESULT_GHOST_PLACED = 8,
    TOOL_RESULT_PLACED = 9,
    TOOL_RESULT_RIDE_CREATED = 10,
    TOOL_ERROR_IDLE = -2,
    TOOL_ERROR_TERRAFORM_FAILED = -4,
    TOOL_ERROR_REMOVAL_FAILED = -15,
    TOOL_ERROR_PLACEMENT_FAILED = -16,
    TOOL_ERROR_RIDE_REFUSED = -18,
    TOOL_ERROR_NONSPECIFIC = -16383,
    TOOL_ERROR_GAME_TEXT = -16382,  // the game's own message text is shown
};

// The head of every tool result record.
struct ToolResult {
    int32_t m_Code;
    int32_t m_MessageId;
    char m_Message[TOOL_RESULT_TEXT_BYTES];
    int64_t m_Cost;  // 0 after a failure
};

// The clear-scenery tool's record: the head's cost is the cost of the last clearing.
struct ClearSceneryRecord {
    ToolResult m_Head;
    uint8_t m_CostValid;
    int32_t m_TestCost;
    int32_t m_CentreLand[3];  // land height, slope and flag at the selection centre
};

// The terraform tool's record: the head's cost is the cost of the last change.
struct TerraformRecord {
    ToolResult m_Head;
    uint8_t m_RaiseCostValid;
    uint8_t m_LowerCostValid;
    uint8_t m_Applying;
    uint8_t m_LandMode;  // 1 land, 0 water
    int32_t m_RaiseCost;
    int32_t m_LowerCost;
    int32_t m_CentreLand[3];  // land height, slope and flag at the selection centre
    uint16_t m_TileCentreX;   // world units
    uint16_t m_TileCentreY;
    uint16_t m_TileCornerX;
    uint16_t m_TileCornerY;
    int32_t m_LandDetails[2];  // low and high height at the centre, for the HUD
    LandSurfaceList m_Surfaces;
    int32_t m_SurfaceStyle;
    int32_t m_EdgeStyle;
    uint8_t m_SurfaceEnabled;
    uint8_t m_EdgeEnabled;
    uint8_t m_StyleResult;
    int32_t m_StyleCost;
};

// The scenery tool's placement record: the head's cost is the last placement's.
struct SceneryPlacementRecord {
    ToolResult m_Head;
    uint8_t m_GhostPlaced;
    int64_t m_GhostCost;
    int32_t m_HeightUp;  // the two values the placement reports
    int32_t m_HeightDown;
    const PickResult* m_Sign;  // a sign just placed, for its text editor; else null
    int32_t m_LastX;
    int32_t m_LastY;
    int32_t m_LastZ;
};

// ---- HUD text keys -------------------------------------------------------------------

// How the HUD shows an error: the text of the key, "%s: %s" with the failed object's
// name, "%s %d" with the code, or (no key) the game's own message text.
enum GameErrorFormat : uint8_t {
    GAME_ERROR_FORMAT_KEY,
    GAME_ERROR_FORMAT_KEY_OBJECT,
    GAME_ERROR_FORMAT_KEY_CODE,
    GAME_ERROR_FORMAT_GAME_TEXT,
};

struct GameErrorKey {
    int32_t m_Code;
    const char* m_Key;  // null for GAME_ERROR_FORMAT_GAME_TEXT
    GameErrorFormat m_Format;
};

// The row of a load or save error code; any other code gives the unknown-error row
// ("HUD_ERROR_LOADSAVE_UNKNOWNERROR", "%s %d").
const GameErrorKey& game_load_error_key(int32_t code);
// The row of a tool error code or message id; any other gives "HUD_ERROR_UNKNOWNERROR"
// with "%s %d". -16382 has no key: "ERROR Error: ErrorString == NULL" stands for a
// missing message.
const GameErrorKey& game_tool_error_key(int32_t code);
constexpr const char* GAME_TOOL_ERROR_NO_TEXT = "ERROR Error: ErrorString == NULL";
