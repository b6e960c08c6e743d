#pragma once
// The ride record, the ride table's limits and the two ride records that live beside
// the table in the park state: the measurement records and the ratings cycle state.
// Park files carry all of them byte for byte, so every offset is fixed here. The host
// is little-endian, as the rest of the game state assumes.
#include <cstddef>
#include <cstdint>

#include "game/core/le_fields.h"

constexpr int RIDE_COUNT = 255;
constexpr uint8_t RIDE_INDEX_NONE = 255;
constexpr uint8_t RIDE_TYPE_NONE = 255;
constexpr int RIDE_STATION_COUNT = 4;
constexpr int RIDE_TRAIN_COUNT = 32;
constexpr int RIDE_COLOUR_SET_COUNT = 32;
constexpr int RIDE_CUSTOMER_HISTORY_COUNT = 10;
constexpr int RIDE_DOWNTIME_HISTORY_COUNT = 8;
constexpr int RIDE_TRACK_COLOUR_SCHEMES = 4;
// Operating modes are numbered 0 to 36.
constexpr int RIDE_MODE_COUNT = 37;

constexpr uint16_t RIDE_TILE_NONE = 0xFFFF;
constexpr uint16_t RIDE_SPRITE_NONE = 0xFFFF;
constexpr uint8_t RIDE_TRAIN_NONE = 255;
constexpr uint8_t RIDE_STATION_NONE = 255;
constexpr uint8_t RIDE_OBJECT_NONE = 255;
constexpr uint8_t RIDE_MEASUREMENT_NONE = 255;
constexpr uint16_t RIDE_RATING_NONE = 0xFFFF;
constexpr uint16_t RIDE_VALUE_NONE = 0xFFFF;
constexpr uint16_t RIDE_RUNNING_COST_NONE = 0xFFFF;
constexpr uint8_t RIDE_POPULARITY_NONE = 255;
constexpr uint8_t RIDE_SATISFACTION_NONE = 255;
constexpr uint8_t RIDE_MUSIC_TUNE_NONE = 255;
constexpr int32_t RIDE_MONEY_NONE = int32_t(0x80000000u);  // income and profit per hour
constexpr uint16_t RIDE_QUEUE_FULL = 1000;

// `status`. Only the ride status command and a crash change it.
enum RideStatus : uint8_t {
    RIDE_STATUS_CLOSED = 0,
    RIDE_STATUS_OPEN = 1,
    RIDE_STATUS_TESTING = 2,
};

// `lifecycle`.
enum RideLifecycleFlags : uint32_t {
    RIDE_LIFECYCLE_TRAINS_BUILT = 1u << 0,  // the trains are built and on the track
    RIDE_LIFECYCLE_TESTED = 1u << 1,        // test results and ratings are valid
    RIDE_LIFECYCLE_TEST_RUNNING = 1u << 2,
    RIDE_LIFECYCLE_RATED_WITHOUT_TEST = 1u << 3,  // the window shows no test results
    RIDE_LIFECYCLE_RACE_RUNNING = 1u << 4,
    RIDE_LIFECYCLE_PHOTO_SECTION = 1u << 5,  // the secondary price is the photo price
    RIDE_LIFECYCLE_BREAKDOWN_PENDING = 1u << 6,
    RIDE_LIFECYCLE_BROKEN_DOWN = 1u << 7,
    RIDE_LIFECYCLE_INSPECTION_DUE = 1u << 8,
    RIDE_LIFECYCLE_QUEUE_FULL = 1u << 9,  // the last queue test a guest made was refused
    RIDE_LIFECYCLE_CRASHED = 1u << 10,
    RIDE_LIFECYCLE_OPENED_ONCE = 1u << 12,
    RIDE_LIFECYCLE_MUSIC_ON = 1u << 13,
    RIDE_LIFECYCLE_NO_DEMOLISH = 1u << 14,  // demolishing gives TEXT_RIDE_CANT_BE_DEMOLISHED
    RIDE_LIFECYCLE_TRACK_FIXED = 1u << 15,  // demolish: TEXT_RIDE_TRACK_FIXED; new station: TEXT_RIDE_STATIONS_FIXED
    RIDE_LIFECYCLE_CABLE_LIFT_HILL = 1u << 16,
    RIDE_LIFECYCLE_CABLE_LIFT_BUILT = 1u << 17,
    RIDE_LIFECYCLE_FROM_DESIGN = 1u << 18,       // track placed from a stored design
    RIDE_LIFECYCLE_OPERATION_LOCKED = 1u << 19,  // mode, option, lift speed and circuits
};

// The bit number in the breakdown masks. Kinds 1 to 4 hit one car, 5 the first car of
// the first train, 0, 6 and 7 stop the ride at once. Display text: TEXT_BREAKDOWN + kind.
enum BreakdownKind : uint8_t {
    BREAKDOWN_SAFETY_STOP = 0,
    BREAKDOWN_RESTRAINTS_STUCK_SHUT = 1,
    BREAKDOWN_RESTRAINTS_STUCK_OPEN = 2,
    BREAKDOWN_DOORS_STUCK_SHUT = 3,
    BREAKDOWN_DOORS_STUCK_OPEN = 4,
    BREAKDOWN_VEHICLE_FAULT = 5,
    BREAKDOWN_BRAKES_FAILED = 6,
    BREAKDOWN_CONTROL_FAULT = 7,
    BREAKDOWN_KIND_COUNT = 8,
    BREAKDOWN_NONE = 255,
};

// `window_refresh` topics: a writer ORs one in; the list models ask for the ride
// window's refresh while the byte is not 0 and clear it.
enum : uint8_t {
    RIDE_REFRESH_FAVOURITE = 0x01,
    RIDE_REFRESH_PROFIT = 0x02,
    RIDE_REFRESH_INCOME = 0x03,
    RIDE_REFRESH_STATUS = 0x0C,  // status and guests on the ride
    RIDE_REFRESH_BLOCK_SECTIONS = 0x10,
    RIDE_REFRESH_MAINTENANCE = 0x20,  // reliability, downtime and mechanic
    RIDE_REFRESH_BREAKDOWN = 0x2C,    // breakdown, inspection and repair
};

// `mechanic_status`.
enum : uint8_t {
    RIDE_MECHANIC_NONE = 0,
    RIDE_MECHANIC_CALLING = 1,
    RIDE_MECHANIC_HEADING = 2,
    RIDE_MECHANIC_FIXING = 3,
    RIDE_MECHANIC_FIXED = 4,
};

// `depart_flags`: bits 0-2 the load level, then the departure switches.
enum : uint8_t {
    RIDE_DEPART_LOAD_MASK = 0x07,
    RIDE_DEPART_WAIT_FOR_LOAD = 0x08,
    RIDE_DEPART_LEAVE_ON_ARRIVAL = 0x10,  // leave when another train arrives
    RIDE_DEPART_SYNC_ADJACENT = 0x20,     // synchronise with adjacent stations
    RIDE_DEPART_MIN_WAIT = 0x40,
    RIDE_DEPART_MAX_WAIT = 0x80,
};

// ---- Ride record ----------------------------------------------------------------------------------

// One ride, stall or facility: 608 bytes, little-endian. A slot whose type is 255 is
// free and its other bytes mean nothing. Tiles pack x | y << 8 in tiles (0xFFFF none),
// heights are in steps of 8, money in tenths of the display unit. The m_Raw ranges are
// read by no ride code; files carry them unchanged and new rides hold zero there.
struct Ride {
    uint8_t m_Type;    // RideType 0 to 90; RIDE_TYPE_NONE: free
    uint8_t m_Object;  // ride-object slot; RIDE_OBJECT_NONE
    uint8_t m_Raw2[2];
    uint8_t m_Mode;
    uint8_t m_VehicleColourScheme;                       // bits 0-1: one set for all, per train, per car
    uint8_t m_VehicleColours[RIDE_COLOUR_SET_COUNT][2];  // main, additional
    uint8_t m_Raw70[3];
    uint8_t m_Status;  // RideStatus
    uint16_t m_Name;
    uint16_t m_NameArg;
    uint16_t m_NameNumber;
    uint16_t m_OverallView;  // tile; RIDE_TILE_NONE until track is placed
    uint16_t m_StationStarts[RIDE_STATION_COUNT];
    uint8_t m_StationHeights[RIDE_STATION_COUNT];
    uint8_t m_StationLengths[RIDE_STATION_COUNT];  // pieces, low 4 bits
    uint8_t m_StationDepart[RIDE_STATION_COUNT];   // bit 7 the signal, bits 0-6 a countdown
    uint8_t m_TrainAtStation[RIDE_STATION_COUNT];  // RIDE_TRAIN_NONE
    uint16_t m_Entrances[RIDE_STATION_COUNT];
    uint16_t m_Exits[RIDE_STATION_COUNT];
    uint16_t m_LastGuestInQueue[RIDE_STATION_COUNT];  // sprite index
    uint8_t m_Raw130[4];
    uint16_t m_Trains[RIDE_TRAIN_COUNT];  // first car of each train
    uint8_t m_DepartFlags;
    uint8_t m_NumStations;
    uint8_t m_NumTrains;
    uint8_t m_NumCarsPerTrain;
    uint8_t m_ProposedNumTrains;
    uint8_t m_ProposedNumCarsPerTrain;
    uint8_t m_MaxTrains;
    uint8_t m_MinMaxCarsPerTrain;  // fewest << 4 | most
    uint8_t m_MinWaitingTime;      // units of 32 ticks
    uint8_t m_MaxWaitingTime;
    uint8_t m_OperationOption;
    uint8_t m_BoatReturnDirection;
    uint16_t m_BoatReturnPosition;
    uint8_t m_Measurement;  // RIDE_MEASUREMENT_NONE
    uint8_t m_TestFeatures;
    uint8_t m_Raw214[2];
    uint32_t m_MaxSpeed;
    uint32_t m_AverageSpeed;
    uint8_t m_TestSegment;
    uint8_t m_TestTick;
    uint8_t m_Raw226[2];
    uint32_t m_StationRideLengths[RIDE_STATION_COUNT];
    uint16_t m_StationRideTimes[RIDE_STATION_COUNT];
    int16_t m_MaxPositiveG;
    int16_t m_MaxNegativeG;
    int16_t m_MaxLateralG;
    int16_t m_TestPrevVerticalG;
    int16_t m_TestPrevLateralG;
    uint8_t m_Raw262[2];
    uint32_t m_TestState;
    uint16_t m_TestLastTile;
    uint16_t m_UnbankedTurns;
    uint16_t m_BankedTurns;
    uint16_t m_SlopedTurns;
    uint8_t m_Inversions;  // bits 0-4 (holes for mini golf); bits 5-7 the ratings'
    uint8_t m_Drops;       // bits 0-5 drops, bits 6-7 lift sections
    uint8_t m_TestDropStartHeight;
    uint8_t m_HighestDropHeight;
    uint32_t m_ShelteredLength;
    uint8_t m_TestCleared284[2];  // cleared when a test starts
    uint8_t m_ShelteredSections;
    uint8_t m_TestLastHeight;
    uint16_t m_PeriodCustomers;
    uint16_t m_PeriodTicks;                                   // 0 to 959
    uint16_t m_CustomerHistory[RIDE_CUSTOMER_HISTORY_COUNT];  // newest first
    uint16_t m_Price;
    uint16_t m_EndTiles[2];
    uint8_t m_EndHeights[2];
    uint16_t m_Excitement;  // RIDE_RATING_NONE
    uint16_t m_Intensity;
    uint16_t m_Nausea;
    uint16_t m_Value;  // RIDE_VALUE_NONE
    uint16_t m_EndWheelRotation;
    uint8_t m_Satisfaction;  // RIDE_SATISFACTION_NONE
    uint8_t m_SatisfactionTimeout;
    uint8_t m_SatisfactionNext;
    uint8_t m_WindowRefresh;  // RIDE_REFRESH_*
    uint8_t m_Raw334[2];
    uint32_t m_TotalCustomers;
    int32_t m_TotalProfit;
    uint8_t m_Popularity;  // RIDE_POPULARITY_NONE
    uint8_t m_PopularityTimeout;
    uint8_t m_PopularityNext;
    uint8_t m_NumRiders;
    uint8_t m_MusicTune;  // RIDE_MUSIC_TUNE_NONE
    uint8_t m_SlideInUse;
    uint16_t m_SlideGuest;  // also the maze's tile count
    uint8_t m_Raw352[14];
    uint8_t m_SlideShirtColour;  // the rider's shirt colour when the run started
    uint8_t m_Raw367[7];
    uint8_t m_SlideProgress;
    uint8_t m_Raw375[9];
    uint16_t m_BuildDate;    // month counter when built
    uint16_t m_RunningCost;  // per half month; RIDE_RUNNING_COST_NONE
    uint16_t m_RaceWinner;   // sprite index
    uint8_t m_Raw390[2];
    uint32_t m_MusicPosition;
    uint8_t m_BreakdownPending;  // BreakdownKind
    uint8_t m_MechanicStatus;
    uint16_t m_Mechanic;  // sprite index
    uint8_t m_InspectionStation;
    uint8_t m_BrokenTrain;
    uint8_t m_BrokenCar;
    uint8_t m_BreakdownReason;  // BreakdownKind, for display
    uint16_t m_SecondaryPrice;
    uint16_t m_Reliability;  // high byte percent, low byte fraction
    uint8_t m_Unreliability;
    uint8_t m_Downtime;            // percent
    uint8_t m_InspectionInterval;  // 0 to 6 (6 never)
    uint8_t m_LastInspection;      // 2048-tick units, stops at 255
    uint8_t m_DowntimeHistory[RIDE_DOWNTIME_HISTORY_COUNT];
    uint32_t m_PrimaryItemsSold;
    uint32_t m_SecondaryItemsSold;
    uint8_t m_BreakdownSound;
    uint8_t m_NotFixedTimer;
    uint8_t m_CrashTimer;
    uint8_t m_PathCheckCountdown;
    int32_t m_IncomePerHour;  // RIDE_MONEY_NONE
    int32_t m_ProfitPerHour;
    uint8_t m_QueueTimes[RIDE_STATION_COUNT];
    uint8_t m_TrackMainColours[RIDE_TRACK_COLOUR_SCHEMES];
    uint8_t m_TrackAdditionalColours[RIDE_TRACK_COLOUR_SCHEMES];
    uint8_t m_TrackSupportColours[RIDE_TRACK_COLOUR_SCHEMES];
    uint8_t m_MusicStyle;
    uint8_t m_EntranceStyle;
    uint16_t m_VehicleChangeTimer;
    uint8_t m_NumBlockSections;
    uint8_t m_LiftSpeed;
    uint16_t m_FavouriteCount;
    uint32_t m_Lifecycle;  // RideLifecycleFlags
    uint8_t m_VehicleThirdColours[RIDE_COLOUR_SET_COUNT];
    uint16_t m_AirTime;
    uint8_t m_TestStation;
    uint8_t m_NumCircuits;  // 1 to 7
    uint16_t m_CableLiftX;
    uint16_t m_CableLiftY;
    uint8_t m_CableLiftZ;
    uint8_t m_Raw509;
    uint16_t m_CableLiftVehicle;                  // sprite index
    uint16_t m_QueueLengths[RIDE_STATION_COUNT];  // RIDE_QUEUE_FULL
    uint8_t m_Raw520[88];
};
static_assert(sizeof(Ride) == 608);
static_assert(alignof(Ride) <= 4);
static_assert(offsetof(Ride, m_Type) == 0);
static_assert(offsetof(Ride, m_Object) == 1);
static_assert(offsetof(Ride, m_Raw2) == 2);
static_assert(offsetof(Ride, m_Mode) == 4);
static_assert(offsetof(Ride, m_VehicleColourScheme) == 5);
static_assert(offsetof(Ride, m_VehicleColours) == 6);
static_assert(offsetof(Ride, m_Raw70) == 70);
static_assert(offsetof(Ride, m_Status) == 73);
static_assert(offsetof(Ride, m_Name) == 74);
static_assert(offsetof(Ride, m_NameArg) == 76);
static_assert(offsetof(Ride, m_NameNumber) == 78);
static_assert(offsetof(Ride, m_OverallView) == 80);
static_assert(offsetof(Ride, m_StationStarts) == 82);
static_assert(offsetof(Ride, m_StationHeights) == 90);
static_assert(offsetof(Ride, m_StationLengths) == 94);
static_assert(offsetof(Ride, m_StationDepart) == 98);
static_assert(offsetof(Ride, m_TrainAtStation) == 102);
static_assert(offsetof(Ride, m_Entrances) == 106);
static_assert(offsetof(Ride, m_Exits) == 114);
static_assert(offsetof(Ride, m_LastGuestInQueue) == 122);
static_assert(offsetof(Ride, m_Raw130) == 130);
static_assert(offsetof(Ride, m_Trains) == 134);
static_assert(offsetof(Ride, m_DepartFlags) == 198);
static_assert(offsetof(Ride, m_NumStations) == 199);
static_assert(offsetof(Ride, m_NumTrains) == 200);
static_assert(offsetof(Ride, m_NumCarsPerTrain) == 201);
static_assert(offsetof(Ride, m_ProposedNumTrains) == 202);
static_assert(offsetof(Ride, m_ProposedNumCarsPerTrain) == 203);
static_assert(offsetof(Ride, m_MaxTrains) == 204);
static_assert(offsetof(Ride, m_MinMaxCarsPerTrain) == 205);
static_assert(offsetof(Ride, m_MinWaitingTime) == 206);
static_assert(offsetof(Ride, m_MaxWaitingTime) == 207);
static_assert(offsetof(Ride, m_OperationOption) == 208);
static_assert(offsetof(Ride, m_BoatReturnDirection) == 209);
static_assert(offsetof(Ride, m_BoatReturnPosition) == 210);
static_assert(offsetof(Ride, m_Measurement) == 212);
static_assert(offsetof(Ride, m_TestFeatures) == 213);
static_assert(offsetof(Ride, m_Raw214) == 214);
static_assert(offsetof(Ride, m_MaxSpeed) == 216);
static_assert(offsetof(Ride, m_AverageSpeed) == 220);
static_assert(offsetof(Ride, m_TestSegment) == 224);
static_assert(offsetof(Ride, m_TestTick) == 225);
static_assert(offsetof(Ride, m_Raw226) == 226);
static_assert(offsetof(Ride, m_StationRideLengths) == 228);
static_assert(offsetof(Ride, m_StationRideTimes) == 244);
static_assert(offsetof(Ride, m_MaxPositiveG) == 252);
static_assert(offsetof(Ride, m_MaxNegativeG) == 254);
static_assert(offsetof(Ride, m_MaxLateralG) == 256);
static_assert(offsetof(Ride, m_TestPrevVerticalG) == 258);
static_assert(offsetof(Ride, m_TestPrevLateralG) == 260);
static_assert(offsetof(Ride, m_Raw262) == 262);
static_assert(offsetof(Ride, m_TestState) == 264);
static_assert(offsetof(Ride, m_TestLastTile) == 268);
static_assert(offsetof(Ride, m_UnbankedTurns) == 270);
static_assert(offsetof(Ride, m_BankedTurns) == 272);
static_assert(offsetof(Ride, m_SlopedTurns) == 274);
static_assert(offsetof(Ride, m_Inversions) == 276);
static_assert(offsetof(Ride, m_Drops) == 277);
static_assert(offsetof(Ride, m_TestDropStartHeight) == 278);
static_assert(offsetof(Ride, m_HighestDropHeight) == 279);
static_assert(offsetof(Ride, m_ShelteredLength) == 280);
static_assert(offsetof(Ride, m_TestCleared284) == 284);
static_assert(offsetof(Ride, m_ShelteredSections) == 286);
static_assert(offsetof(Ride, m_TestLastHeight) == 287);
static_assert(offsetof(Ride, m_PeriodCustomers) == 288);
static_assert(offsetof(Ride, m_PeriodTicks) == 290);
static_assert(offsetof(Ride, m_CustomerHistory) == 292);
static_assert(offsetof(Ride, m_Price) == 312);
static_assert(offsetof(Ride, m_EndTiles) == 314);
static_assert(offsetof(Ride, m_EndHeights) == 318);
static_assert(offsetof(Ride, m_Excitement) == 320);
static_assert(offsetof(Ride, m_Intensity) == 322);
static_assert(offsetof(Ride, m_Nausea) == 324);
static_assert(offsetof(Ride, m_Value) == 326);
static_assert(offsetof(Ride, m_EndWheelRotation) == 328);
static_assert(offsetof(Ride, m_Satisfaction) == 330);
static_assert(offsetof(Ride, m_SatisfactionTimeout) == 331);
static_assert(offsetof(Ride, m_SatisfactionNext) == 332);
static_assert(offsetof(Ride, m_WindowRefresh) == 333);
static_assert(offsetof(Ride, m_Raw334) == 334);
static_assert(offsetof(Ride, m_TotalCustomers) == 336);
static_assert(offsetof(Ride, m_TotalProfit) == 340);
static_assert(offsetof(Ride, m_Popularity) == 344);
static_assert(offsetof(Ride, m_PopularityTimeout) == 345);
static_assert(offsetof(Ride, m_PopularityNext) == 346);
static_assert(offsetof(Ride, m_NumRiders) == 347);
static_assert(offsetof(Ride, m_MusicTune) == 348);
static_assert(offsetof(Ride, m_SlideInUse) == 349);
static_assert(offsetof(Ride, m_SlideGuest) == 350);
static_assert(offsetof(Ride, m_Raw352) == 352);
static_assert(offsetof(Ride, m_SlideShirtColour) == 366);
static_assert(offsetof(Ride, m_Raw367) == 367);
static_assert(offsetof(Ride, m_SlideProgress) == 374);
static_assert(offsetof(Ride, m_Raw375) == 375);
static_assert(offsetof(Ride, m_BuildDate) == 384);
static_assert(offsetof(Ride, m_RunningCost) == 386);
static_assert(offsetof(Ride, m_RaceWinner) == 388);
static_assert(offsetof(Ride, m_Raw390) == 390);
static_assert(offsetof(Ride, m_MusicPosition) == 392);
static_assert(offsetof(Ride, m_BreakdownPending) == 396);
static_assert(offsetof(Ride, m_MechanicStatus) == 397);
static_assert(offsetof(Ride, m_Mechanic) == 398);
static_assert(offsetof(Ride, m_InspectionStation) == 400);
static_assert(offsetof(Ride, m_BrokenTrain) == 401);
static_assert(offsetof(Ride, m_BrokenCar) == 402);
static_assert(offsetof(Ride, m_BreakdownReason) == 403);
static_assert(offsetof(Ride, m_SecondaryPrice) == 404);
static_assert(offsetof(Ride, m_Reliability) == 406);
static_assert(offsetof(Ride, m_Unreliability) == 408);
static_assert(offsetof(Ride, m_Downtime) == 409);
static_assert(offsetof(Ride, m_InspectionInterval) == 410);
static_assert(offsetof(Ride, m_LastInspection) == 411);
static_assert(offsetof(Ride, m_DowntimeHistory) == 412);
static_assert(offsetof(Ride, m_PrimaryItemsSold) == 420);
static_assert(offsetof(Ride, m_SecondaryItemsSold) == 424);
static_assert(offsetof(Ride, m_BreakdownSound) == 428);
static_assert(offsetof(Ride, m_NotFixedTimer) == 429);
static_assert(offsetof(Ride, m_CrashTimer) == 430);
static_assert(offsetof(Ride, m_PathCheckCountdown) == 431);
static_assert(offsetof(Ride, m_IncomePerHour) == 432);
static_assert(offsetof(Ride, m_ProfitPerHour) == 436);
static_assert(offsetof(Ride, m_QueueTimes) == 440);
static_assert(offsetof(Ride, m_TrackMainColours) == 444);
static_assert(offsetof(Ride, m_TrackAdditionalColours) == 448);
static_assert(offsetof(Ride, m_TrackSupportColours) == 452);
static_assert(offsetof(Ride, m_MusicStyle) == 456);
static_assert(offsetof(Ride, m_EntranceStyle) == 457);
static_assert(offsetof(Ride, m_VehicleChangeTimer) == 458);
static_assert(offsetof(Ride, m_NumBlockSections) == 460);
static_assert(offsetof(Ride, m_LiftSpeed) == 461);
static_assert(offsetof(Ride, m_FavouriteCount) == 462);
static_assert(offsetof(Ride, m_Lifecycle) == 464);
static_assert(offsetof(Ride, m_VehicleThirdColours) == 468);
static_assert(offsetof(Ride, m_AirTime) == 500);
static_assert(offsetof(Ride, m_TestStation) == 502);
static_assert(offsetof(Ride, m_NumCircuits) == 503);
static_assert(offsetof(Ride, m_CableLiftX) == 504);
static_assert(offsetof(Ride, m_CableLiftY) == 506);
static_assert(offsetof(Ride, m_CableLiftZ) == 508);
static_assert(offsetof(Ride, m_Raw509) == 509);
static_assert(offsetof(Ride, m_CableLiftVehicle) == 510);
static_assert(offsetof(Ride, m_QueueLengths) == 512);
static_assert(offsetof(Ride, m_Raw520) == 520);

// ---- Measurement records --------------------------------------------------------------------------

constexpr int RIDE_MEASUREMENT_COUNT = 8;
constexpr int RIDE_MEASUREMENT_MAX_SAMPLES = 4800;

// `flags` of a measurement record.
enum : uint8_t {
    RIDE_MEASUREMENT_FLAG_RUNNING = 0x01,  // a train is chosen and measured
    RIDE_MEASUREMENT_FLAG_UNLOADING = 0x02,
    RIDE_MEASUREMENT_FLAG_G_FORCES = 0x04,
};

// The sample curves of one measured train, 19,212 bytes. Its `last_use` word lies at
// byte 2, so the record is a byte image; the multi-byte fields go through the
// accessors below.
struct RideMeasurement {
    uint8_t m_Ride;  // owning ride; RIDE_INDEX_NONE: free
    uint8_t m_Flags;
    uint8_t m_LastUse[4];        // u32 game tick counter
    uint8_t m_NumSamples[2];     // u16
    uint8_t m_CurrentSample[2];  // u16
    uint8_t m_Train;
    uint8_t m_StartStation;
    int8_t m_VerticalG[RIDE_MEASUREMENT_MAX_SAMPLES];
    int8_t m_LateralG[RIDE_MEASUREMENT_MAX_SAMPLES];
    uint8_t m_Speed[RIDE_MEASUREMENT_MAX_SAMPLES];
    uint8_t m_Height[RIDE_MEASUREMENT_MAX_SAMPLES];
};
static_assert(sizeof(RideMeasurement) == 19212);
static_assert(alignof(RideMeasurement) == 1);
static_assert(offsetof(RideMeasurement, m_LastUse) == 2);
static_assert(offsetof(RideMeasurement, m_NumSamples) == 6);
static_assert(offsetof(RideMeasurement, m_CurrentSample) == 8);
static_assert(offsetof(RideMeasurement, m_Train) == 10);
static_assert(offsetof(RideMeasurement, m_StartStation) == 11);
static_assert(offsetof(RideMeasurement, m_VerticalG) == 12);
static_assert(offsetof(RideMeasurement, m_LateralG) == 4812);
static_assert(offsetof(RideMeasurement, m_Speed) == 9612);
static_assert(offsetof(RideMeasurement, m_Height) == 14412);

inline uint32_t ride_measurement_get_last_use(const RideMeasurement& m) { return read_le32(m.m_LastUse); }
inline void ride_measurement_set_last_use(RideMeasurement& m, uint32_t tick) { write_le32(m.m_LastUse, tick); }
inline uint16_t ride_measurement_get_num_samples(const RideMeasurement& m) { return read_le16(m.m_NumSamples); }
inline void ride_measurement_set_num_samples(RideMeasurement& m, uint16_t n) { write_le16(m.m_NumSamples, n); }
inline uint16_t ride_measurement_get_current_sample(const RideMeasurement& m) { return read_le16(m.m_CurrentSample); }
inline void ride_measurement_set_current_sample(RideMeasurement& m, uint16_t i) { write_le16(m.m_CurrentSample, i); }

// ---- Ratings cycle state --------------------------------------------------------------------------

constexpr int RIDE_RATINGS_PROXIMITY_COUNT = 26;

// Where the background ratings cycle stands, 76 bytes; a loaded park resumes it.
struct RideRatingsState {
    uint16_t m_X;  // world position of the piece being scored
    uint16_t m_Y;
    uint16_t m_Z;
    uint16_t m_StartX;  // the walk's start piece
    uint16_t m_StartY;
    uint16_t m_StartZ;
    uint8_t m_CurrentRide;
    uint8_t m_State;      // 0 to 5
    uint8_t m_TrackType;  // 255: any piece of the ride
    uint8_t m_SurfaceHeight;
    uint16_t m_PiecesScored;
    uint16_t m_Proximity[RIDE_RATINGS_PROXIMITY_COUNT];
    uint16_t m_BrakeCount;
    uint16_t m_ReverserCount;
    uint16_t m_StationFlags;  // bit 0: the station passed has no entrance
};
static_assert(sizeof(RideRatingsState) == 76);
static_assert(offsetof(RideRatingsState, m_StartX) == 6);
static_assert(offsetof(RideRatingsState, m_CurrentRide) == 12);
static_assert(offsetof(RideRatingsState, m_State) == 13);
static_assert(offsetof(RideRatingsState, m_TrackType) == 14);
static_assert(offsetof(RideRatingsState, m_SurfaceHeight) == 15);
static_assert(offsetof(RideRatingsState, m_PiecesScored) == 16);
static_assert(offsetof(RideRatingsState, m_Proximity) == 18);
static_assert(offsetof(RideRatingsState, m_BrakeCount) == 70);
static_assert(offsetof(RideRatingsState, m_ReverserCount) == 72);
static_assert(offsetof(RideRatingsState, m_StationFlags) == 74);
