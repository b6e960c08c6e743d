#pragma once
// Records of the park kept in the park state (saved with the park). Each sits at its
// planned offset (docs/game-state.md); GameState.h checks every offset.
#include <cstddef>
#include <cstdint>

constexpr int PARK_ENTRANCE_COUNT = 4;
constexpr int16_t PARK_ENTRANCE_NONE = int16_t(-0x8000);  // x of a free slot

// One park entrance slot: the middle tile of the entrance.
struct ParkEntrance {
    int16_t m_X;  // world units; PARK_ENTRANCE_NONE: free
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_Direction;
    uint8_t m_Spare;
};
static_assert(sizeof(ParkEntrance) == 8);

// Park values without a fixed place of their own (park offset 88).
struct ParkValues {
    uint16_t m_LastQuarterGuests;   // guests in the park at the last history push
    uint16_t m_GuestProbability;    // chance of a new guest per tick, of 65536
    uint16_t m_RideValueSum;        // the rides' suggested value, set against the entrance fee
    uint16_t m_Attractiveness;      // of the open rides
    uint16_t m_RatingWarningCount;  // days in a row below the rating an objective needs
    uint16_t m_OwnedLandTiles;
    uint8_t m_GuestTrend;  // 0 steady, 1 falling, 2 rising
    uint8_t m_WindowRefreshFlags;
    uint8_t m_StaffColours[3];  // uniforms of staff types 0 to 2
    uint8_t m_Spare[3];
};
static_assert(sizeof(ParkValues) == 20);

constexpr int PARK_HISTORY_LENGTH = 32;
constexpr uint8_t PARK_HISTORY_BYTE_NONE = 255;
constexpr int32_t PARK_HISTORY_VALUE_NONE = int32_t(0x80000000u);

// Quarter-monthly histories, newest first.
struct ParkHistories {
    uint8_t m_Rating[PARK_HISTORY_LENGTH];  // rating / 4
    uint8_t m_Guests[PARK_HISTORY_LENGTH];  // min(guests, 5000) / 20
    int32_t m_CashMinusLoan[PARK_HISTORY_LENGTH];
    int32_t m_WeeklyProfit[PARK_HISTORY_LENGTH];
    int32_t m_ParkValue[PARK_HISTORY_LENGTH];
};
static_assert(sizeof(ParkHistories) == 448);

constexpr int PARK_AWARD_SLOTS = 4;
constexpr int PARK_AWARD_TYPE_COUNT = 17;

struct ParkAward {
    uint16_t m_Months;  // months left; 0: the slot is free
    uint16_t m_Type;
};
static_assert(sizeof(ParkAward) == 4);

// The main view as the park was saved (park offset 164).
struct ParkSavedView {
    int16_t m_X;  // screen point of the view centre
    int16_t m_Y;
    uint8_t m_OldZoom;   // the zoom of files before version 211000
    uint8_t m_Rotation;  // low two bits
    uint8_t m_ViewClass;
    uint8_t m_DetailLevel;
    uint8_t m_ZoomLevel;  // files from version 211000 on
    uint8_t m_ZoomStep;
    uint8_t m_Spare[2];
};
static_assert(sizeof(ParkSavedView) == 12);

// Park income kept for the editor's conversion (park offset 76).
struct ParkAdmissions {
    uint32_t m_Income;
    uint32_t m_EnteredTotal;
};
static_assert(sizeof(ParkAdmissions) == 8);

constexpr int PARK_SCENARIO_NAME_BYTES = 64;
constexpr int PARK_SCENARIO_DETAILS_BYTES = 256;
