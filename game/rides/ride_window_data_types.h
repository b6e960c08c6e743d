#pragma once
// The ride window's record: its tabs' buttons and every page the ride window shows, filled by
// the game for the screens to read.
#include <cstdint>
#include "game/core/list_models_types.h"

constexpr int RIDE_WINDOW_TAB_COUNT = 10;
constexpr int RIDE_WINDOW_TAB_BUTTON_BYTES = 200;
constexpr int RIDE_WINDOW_LINE_BYTES = 64;
constexpr int RIDE_WINDOW_TEXT_BYTES = 128;
constexpr int RIDE_WINDOW_DESCRIPTION_BYTES = 256;
constexpr int RIDE_WINDOW_ITEM_BYTES = 32;
constexpr uint32_t RIDE_WINDOW_ALL_TABS = 0x3FF;

enum RideWindowTab : int {
    RIDE_TAB_MAIN = 0,
    RIDE_TAB_VEHICLES = 1,
    RIDE_TAB_OPERATING = 2,
    RIDE_TAB_MAINTENANCE = 3,
    RIDE_TAB_COLOURS = 4,
    RIDE_TAB_MUSIC = 5,
    RIDE_TAB_RESULTS = 6,
    RIDE_TAB_GRAPHS = 7,
    RIDE_TAB_INCOME = 8,
    RIDE_TAB_CUSTOMERS = 9,
};

// Which controls of the shown tabs apply.
enum : uint32_t {
    RIDE_OPTION_TRAINS = 1u << 0,
    RIDE_OPTION_CARS = 1u << 1,
    RIDE_OPTION_RATING_FACTORS = 1u << 2,
    RIDE_OPTION_MODE_SETTING = 1u << 3,
    RIDE_OPTION_CIRCUITS = 1u << 4,
    RIDE_OPTION_MODES_34_36 = 1u << 5,
    RIDE_OPTION_LIFT_SPEED = 1u << 6,
    RIDE_OPTION_LOAD = 1u << 7,  // load levels and waiting times
    RIDE_OPTION_EXTRA_DEPARTURE = 1u << 8,
    RIDE_OPTION_PROPERTY_5 = 1u << 9,
    RIDE_OPTION_RESULTS = 1u << 10,
    RIDE_OPTION_RATINGS = 1u << 11,
    RIDE_OPTION_HOLES = 1u << 12,
    RIDE_OPTION_SPEEDS = 1u << 13,
    RIDE_OPTION_G_FORCES = 1u << 14,
    RIDE_OPTION_DROPS = 1u << 15,
    RIDE_OPTION_COLOUR_SCHEMES = 1u << 16,
    RIDE_OPTION_ENTRANCE_STYLES = 1u << 17,
    RIDE_OPTION_MAZE_STYLES = 1u << 18,
    RIDE_OPTION_VEHICLE_SCHEMES = 1u << 19,
    RIDE_OPTION_VEHICLE_SETS = 1u << 20,
    RIDE_OPTION_PRICE = 1u << 21,
    RIDE_OPTION_SECONDARY_PRICE = 1u << 22,
    RIDE_OPTION_SAME_PRICE = 1u << 23,
    RIDE_OPTION_SECONDARY_SAME_PRICE = 1u << 24,
    RIDE_OPTION_PROFIT = 1u << 25,
    RIDE_OPTION_SECONDARY_PROFIT = 1u << 26,
    RIDE_OPTION_INVERSIONS = 1u << 27,
    RIDE_OPTION_TRACK_PREVIEW = 1u << 29,
    RIDE_OPTION_ENTRANCE_PREVIEW = 1u << 30,
    RIDE_OPTION_VEHICLE_PREVIEW = 1u << 31,
};

// View-target values: 0 the whole ride, 256 + station, 512 + train.
constexpr int32_t RIDE_VIEW_STATION = 256;
constexpr int32_t RIDE_VIEW_TRAIN = 512;
constexpr uint8_t RIDE_WINDOW_COLOUR_NONE = 255;
constexpr int64_t RIDE_WINDOW_NO_COUNT = -1;

// A tab icon for the object-button service: category 7, sub-kind the tab.
struct RideTabButton {
    uint8_t m_Category;
    uint8_t m_SubKind;
    uint8_t m_Ride;
    uint8_t m_Spare[RIDE_WINDOW_TAB_BUTTON_BYTES - 3];
};
static_assert(sizeof(RideTabButton) == RIDE_WINDOW_TAB_BUTTON_BYTES);

struct RideWindowData {
    // Set to -1 by the locator registry when every window must refill; the fill clears it.
    int32_t m_Refresh;

    // ---- Header ----
    uint8_t m_Result;  // 0 filled, 1 the slot is free
    uint8_t m_Filled;
    uint16_t m_Error;  // text id of the last refused change; 0 none
    int32_t m_ViewId;  // -1 until the window names its main view
    // What the lists were built from.
    uint16_t m_CachedProposed;  // proposed trains << 8 | cars
    uint8_t m_CachedObject;
    uint8_t m_CachedSchemeSelection;
    uint8_t m_CachedNumTrains;
    uint8_t m_CachedNumStations;
    uint8_t m_CachedMaxTrains;
    uint8_t m_CachedCarRange;
    uint8_t m_CachedMode;
    uint8_t m_SelectedColourSet;
    uint8_t m_PreviewFrames;
    float m_PreviewTime;
    uint8_t m_RideIndex;
    uint8_t m_Stall;
    uint8_t m_EntrancesComplete;
    char m_ErrorText[RIDE_WINDOW_TEXT_BYTES];
    int32_t m_PreviewViewId;
    RideTabButton m_TabButtons[RIDE_WINDOW_TAB_COUNT];
    uint32_t m_TabMask;
    uint32_t m_OptionMask;
    const char* m_Name;  // the ride list's cached name
    uint8_t m_Status;
    uint8_t m_OpenAllowed;
    uint8_t m_Crashed;
    uint8_t m_BrokenDown;

    // ---- Main ----
    DropdownList m_ViewTargets;
    char m_ViewStatus[RIDE_WINDOW_LINE_BYTES];
    uint8_t m_ViewStatusColour;  // 3 for the alarming texts, else 2

    // ---- Vehicles ----
    DropdownList m_VehicleObjects;
    char m_VehicleDescription[RIDE_WINDOW_DESCRIPTION_BYTES];
    char m_VehicleCapacity[RIDE_WINDOW_LINE_BYTES];
    uint8_t m_RatingFactors[3];
    DropdownList m_Trains;
    DropdownList m_Cars;

    // ---- Operating ----
    DropdownList m_Modes;
    uint8_t m_ModeSettingKind;  // 0 to 6
    ValueRange m_ModeSetting;
    ValueRange m_Circuits;
    int32_t m_BlockSections;
    ValueRange m_LiftSpeed;
    DropdownList m_LoadLevels;
    uint8_t m_DepartSwitches[5];  // depart_flags bits 3 to 7
    ValueRange m_MinWaitingTime;
    ValueRange m_MaxWaitingTime;
    uint8_t m_ExtraSwitchVariant;

    // ---- Maintenance ----
    DropdownList m_Inspection;
    uint8_t m_Reliability;
    uint8_t m_Downtime;
    uint8_t m_LastInspection;
    char m_Breakdown[RIDE_WINDOW_LINE_BYTES];
    char m_LastBreakdown[RIDE_WINDOW_LINE_BYTES];
    char m_Mechanic[RIDE_WINDOW_TEXT_BYTES];

    // ---- Colours ----
    DropdownList m_ColourSchemes;
    DropdownList m_EntranceStyles;
    DropdownList m_MazeStyles;
    DropdownList m_VehicleSchemes;
    DropdownList m_VehicleSets;
    uint8_t m_TrackColours[3];    // main, additional, support; RIDE_WINDOW_COLOUR_NONE
    uint8_t m_VehicleColours[3];  // main, additional, third

    // ---- Music ----
    DropdownList m_MusicStyles;
    uint8_t m_MusicOn;

    // ---- Results ----
    uint16_t m_Ratings[3];  // RIDE_RATING_NONE: not rated
    uint8_t m_RatingLevels[3];
    uint8_t m_Holes;
    uint8_t m_LengthCount;
    int32_t m_RideLengths[4];
    uint8_t m_TimeCount;
    int32_t m_RideTimes[4];
    int32_t m_MaxSpeed;
    int32_t m_AverageSpeed;
    int16_t m_PositiveG;
    int16_t m_NegativeG;
    int16_t m_LateralG;
    int32_t m_AirTime;
    uint8_t m_Drops;
    int32_t m_HighestDrop;
    uint8_t m_Inversions;
    uint8_t m_Locked;
    uint8_t m_DesignSave[3];

    // ---- Graphs ----
    uint8_t m_MeasurementAvailable;
    uint8_t m_GraphKinds;  // 15 all four curves, 3 speed and height
    char m_GraphNames[4][RIDE_WINDOW_LINE_BYTES];
    char m_VehicleNoun[RIDE_WINDOW_LINE_BYTES];
    const RideMeasurement* m_Measurement;
    uint8_t m_MeasuredCarPresent;
    int32_t m_MeasuredCarX;  // 0x8000: none
    int32_t m_MeasuredCarY;
    char m_MeasurementText[RIDE_WINDOW_TEXT_BYTES];

    // ---- Income ----
    ValueRange m_Price;  // flag 1: fixed
    ValueRange m_SecondaryPrice;
    char m_PrimaryLabel[RIDE_WINDOW_LINE_BYTES];
    char m_SecondaryLabel[RIDE_WINDOW_LINE_BYTES];
    uint8_t m_SamePrice[2];
    int32_t m_ProfitPerItem[2];
    int32_t m_IncomePerHour;
    int32_t m_RunningCostPerHour;
    int32_t m_ProfitPerHour;
    int32_t m_TotalProfit;  // RIDE_MONEY_NONE: no value

    // ---- Customers ----
    int32_t m_CustomersPerHour;
    int32_t m_Popularity;    // -1: no value
    int32_t m_Satisfaction;  // -1: no value
    int32_t m_QueueTime;
    char m_ItemTexts[2][RIDE_WINDOW_ITEM_BYTES];
    int64_t m_PrimaryItemsSold;  // RIDE_WINDOW_NO_COUNT: sells no such item
    int64_t m_SecondaryItemsSold;
    uint32_t m_TotalCustomers;
    uint16_t m_FavouriteCount;
    int32_t m_AgeYears;
};
