/*
 * Lays out the game state as nested plain structs inside one global block: the date, the map
 * elements, the sprite slots, then the park state with its rides, banners, strings and weather.
 * Code can reach a value straight through g_GameState, so modules share these fields and a change
 * made by one is seen by the others at once. The rest is checked while compiling: static_asserts
 * pin sizes and offsets, and a table of planned regions is tested for order, alignment and
 * overlap. Resizing a checked record in an included type header therefore stops the build here
 * instead of silently shifting what lies behind it.
 */
#pragma once
// The one block of game state. Park files and the front-end snapshot carry it as a
// byte image, so every size and every offset a file relies on is fixed here.
// Layout and the owner of each region: docs/game-state.md.
//
// Every record inside is a plain struct of at most 4-byte alignment (no pointers, no
// 64-bit fields): the sprite table starts at an offset that is not a multiple of 8.
#include <cstddef>
#include <cstdint>

#include "game/core/date_types.h"
#include "game/core/finance_types.h"
#include "game/core/news_types.h"
#include "game/core/park_types.h"
#include "game/core/sprite_types.h"
#include "game/map/banner_types.h"
#include "game/map/map_types.h"
#include "game/map/research_types.h"
#include "game/peeps/peep_types.h"
#include "game/peeps/staff_types.h"
#include "game/rides/ride_types.h"

// Together these make a table of 1,024 x 32 = 32,768 bytes. From its start at 25,084 it ends at
// 57,852, where the banners begin, so neither number can change without moving the records behind
// it.
constexpr int USER_STRING_COUNT = 1024;
constexpr int USER_STRING_BYTES = 32;

// Park flags word (bits used across the game).
enum : uint32_t {
    // Bits 10, 15 and 16 have no name here. The word is stored with the park, so a flag has to
    // keep its bit: a new position would change what existing files mean.
    PARK_FLAG_OPEN = 1u << 0,
    PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT = 1u << 1,  // completed; the winner is not named yet
    PARK_FLAG_FORBID_LANDSCAPE_CHANGES = 1u << 2,
    PARK_FLAG_TALL_SCENERY_PROTECTED = 1u << 3,
    PARK_FLAG_SHOW_REAL_NAMES = 1u << 4,
    PARK_FLAG_FORBID_HIGH_CONSTRUCTION = 1u << 5,
    PARK_FLAG_PREF_LESS_INTENSE_RIDES = 1u << 6,
    PARK_FLAG_FORBID_MARKETING_CAMPAIGN = 1u << 7,
    PARK_FLAG_REFUSE_ALL_EXPENSES = 1u << 8,
    PARK_FLAG_PREF_MORE_INTENSE_RIDES = 1u << 9,
    PARK_FLAG_NO_MONEY = 1u << 11,
    PARK_FLAG_DIFFICULT_GUEST_GENERATION = 1u << 12,  // guests limited by the rides' attractiveness
    PARK_FLAG_FREE_PARK_ENTRY = 1u << 13,
    PARK_FLAG_DIFFICULT_PARK_RATING = 1u << 14,
    PARK_FLAG_NO_MONEY_SCENARIO = 1u << 17,
    PARK_FLAG_CONVERTED = 1u << 18,  // set when a park starts
    PARK_FLAG_NO_CRASH_NEWS = 1u << 19,
    PARK_FLAG_EXTENDED_SPRITES = 1u << 20,
};

// The first 72 bytes of the park state (a scenario file stores them).
struct ParkHead {
    // Four 16-bit words put the flags at offset 8 and the entrances at 12, so the compiler has no
    // reason to pad.
    uint16_t m_NameId;
    uint16_t m_NameArg0;
    uint16_t m_NameArg1;
    uint16_t m_Reserved6;
    uint32_t m_Flags;                               // PARK_FLAG_*
    ParkEntrance m_Entrances[PARK_ENTRANCE_COUNT];  // 12
    uint16_t m_EntranceFee;                         // 44
    uint16_t m_LandPrice;                           // 46
    uint16_t m_ConstructionRightsPrice;             // 48
    uint8_t m_LastEntranceStyle;                    // 50
    // Fills the odd byte, so that the 32-bit words behind it start at 52 by declaration and not
    // through hidden padding.
    uint8_t m_Spare51;
    // Item i is bit i % 32 of word i / 32: item 40, for example, is bit 8 of the second word.
    uint32_t m_SamePriceItems[2];  // 52: a bit per shop item, items 0-31 and 32-63
    uint8_t m_Free60[12];
};
static_assert(sizeof(ParkHead) == 72);

// Bits of the view-restriction byte.
enum : uint8_t {
    VIEW_RESTRICTION_DESIGN_SCENERY = 0x01,    // only one ride's entrances are painted
    VIEW_RESTRICTION_AUDIO_SUPPRESSED = 0x02,  // front-end screens cover the park: no sounds, no entrances
};

// Mode and pause bytes.
struct GameModeState {
    uint8_t m_GameModeFlags;    // bit 0 title-screen park, bit 1 scenario editor, bit 2 track designer
    uint8_t m_PauseFlags;       // non-zero: paused; bit 0 the player's pause, bit 2 while design scenery is selected
    uint8_t m_ViewRestriction;  // VIEW_RESTRICTION_*
    uint8_t m_EditorStage;
    // The four named bytes and these twelve make the 16 that put the news, the next record, at
    // 8,720 + 16 = 8,736.
    uint8_t m_Raw4[12];
};
static_assert(sizeof(GameModeState) == 16);

// The 488,812-byte park state. Offsets 0 to 4,996 hold the pieces a scenario file
// stores one by one; from 4,996 (the objective outcome) on it stores the rest whole.
struct ParkState {
    // The fields stand in offset order and the gaps are spelt out as arrays. To place a new record
    // in a gap, take its bytes out of that array so that everything behind it stays put. For
    // example, a 4-byte field at 184 would leave m_Free184 with 980 bytes, starting at 188.
    ParkHead m_Head;                                             //      0
    uint16_t m_GuestsInPark;                                     //     72
    uint16_t m_GuestsHeadingForPark;                             //     74
    ParkAdmissions m_Admissions;                                 //     76
    uint16_t m_ParkRating;                                       //     84
    uint8_t m_Free86[2];                                         //     86
    ParkValues m_Values;                                         //     88
    GuestValues m_GuestValues;                                   //    108
    FinanceState m_Finance;                                      //    132
    ParkSavedView m_SavedView;                                   //    164
    uint8_t m_Raw176[8];                                         //    176  park files' format words
    uint8_t m_Free184[984];                                      //    184
    int32_t m_DailyIncome;                                       //  1,168  today's takings
    int32_t m_WeeklyProfitEstimate;                              //  1,172
    int32_t m_ProfitHistorySum;                                  //  1,176
    int32_t m_ProfitHistoryDays;                                 //  1,180
    int32_t m_ParkValue;                                         //  1,184
    // The table takes 16 x 14 x 4 = 896 bytes, which brings the campaigns to 1,188 + 896 = 2,084.
    ExpenditureTable m_Expenditure;                              //  1,188  not in scenario files from here
    MarketingCampaign m_Campaigns[MARKETING_CAMPAIGN_COUNT];     //  2,084
    ParkHistories m_Histories;                                   //  2,096
    ParkAward m_Awards[PARK_AWARD_SLOTS];                        //  2,544
    uint16_t m_RatingPenalty;                                    //  2,560
    uint8_t m_Spare2562[2];                                      //  2,562
    // This filler is what holds the objective outcome at 4,996 (2,564 + 2,432). If a record in
    // front of it grows, it has to shrink by the same number of bytes.
    uint8_t m_Free2564[2432];                                    //  2,564  to here
    // The field is signed, so the two marker patterns read as its two lowest values,
    // -2,147,483,648 and -2,147,483,647. Ordered comparisons have to take that into account.
    int32_t m_ObjectiveOutcome;                                  //  4,996  0x80000000 open, 0x80000001 failed
    uint8_t m_ObjectiveType;                                     //  5,000
    uint8_t m_ObjectiveYears;                                    //  5,001
    uint16_t m_ObjectiveGuests;                                  //  5,002
    int32_t m_ObjectiveMoney;                                    //  5,004
    char m_ScenarioName[PARK_SCENARIO_NAME_BYTES];               //  5,008
    char m_ScenarioDetails[PARK_SCENARIO_DETAILS_BYTES];         //  5,072
    ResearchState m_Research;                                    //  5,328
    InventionList m_Inventions;                                  //  5,344
    uint8_t m_Free7844[268];                                     //  7,844
    // Because of that marker the bytes behind the terminator matter too: a copy that stops at the
    // end of the string loses it, so move the whole array.
    char m_ScenarioFileName[256];                                //  8,112  the folder marker follows its terminator
    ClimateState m_Climate;                                      //  8,368
    SpritePoolState m_SpritePool;                                //  8,400
    MapState m_Map;                                              //  8,464
    GameModeState m_Mode;                                        //  8,720
    NewsState m_News;                                            //  8,736
    char m_UserStrings[USER_STRING_COUNT][USER_STRING_BYTES];    // 25,084
    Banner m_Banners[BANNER_COUNT];                              // 57,852
    uint8_t m_Free59852[144];                                    // 59,852
    uint32_t m_ScenarioTicks;                                    // 59,996  +1 per unpaused tick
    Ride m_Rides[RIDE_COUNT];                                    // 60,000
    RideMeasurement m_RideMeasurements[RIDE_MEASUREMENT_COUNT];  // 215,040
    RideRatingsState m_RideRatings;                              // 368,736
    StaffSlotTable m_StaffSlots;                                 // 368,812
    // Only the first 1,312 bytes have a planned use (PARK_SIZE_RESEARCH_AVAILABILITY below). The
    // full 5,392 are needed to bring the tile animations to 476,808.
    uint8_t m_Raw471416[5392];                                   // 471,416
    MapAnimationState m_TileAnimations;                          // 476,808
};
static_assert(sizeof(ParkState) == 488812);
// GameState puts this struct at 5,412,884, a multiple of 4 but not of 8. A member with 8-byte
// alignment would make the compiler insert padding in front of it and shift the whole image.
static_assert(alignof(ParkState) <= 4);
static_assert(offsetof(ParkState, m_GuestsInPark) == 72);
static_assert(offsetof(ParkState, m_ParkRating) == 84);
static_assert(offsetof(ParkState, m_DailyIncome) == 1168);
static_assert(offsetof(ParkState, m_ParkValue) == 1184);
static_assert(offsetof(ParkState, m_ObjectiveOutcome) == 4996);
// This is the length of the tail that a scenario file stores whole: 488,812 - 4,996. A change to
// it changes the file format, even if the offsets above still hold.
static_assert(sizeof(ParkState) - offsetof(ParkState, m_ObjectiveOutcome) == 483816);
static_assert(offsetof(ParkState, m_ScenarioFileName) == 8112);
static_assert(offsetof(ParkState, m_Climate) == 8368);
static_assert(offsetof(ParkState, m_News) == 8736);
static_assert(offsetof(ParkState, m_UserStrings) == 25084);
static_assert(offsetof(ParkState, m_ScenarioTicks) + 4 == offsetof(ParkState, m_Rides));
static_assert(offsetof(ParkState, m_Rides) == 60000);
static_assert(offsetof(ParkState, m_Map) == 8464);
static_assert(offsetof(ParkState, m_TileAnimations) == 476808);

// Planned room of the park records (docs/game-state.md); the records placed so far are
// checked against it below.
constexpr uint32_t PARK_OFFSET_ENTRANCES = 12;
// The sizes are written as count times record size, in plain numbers and not with sizeof. That
// keeps the plan independent of the structs, so the comparison further down can catch a struct
// that has changed.
constexpr uint32_t PARK_SIZE_ENTRANCES = 4 * 8;
constexpr uint32_t PARK_OFFSET_PRICES = 44;
// Covers the three 16-bit prices, the last entrance style and the spare byte: 6 + 1 + 1.
constexpr uint32_t PARK_SIZE_PRICES = 8;
constexpr uint32_t PARK_OFFSET_SAME_PRICE_ITEMS = 52;
constexpr uint32_t PARK_SIZE_SAME_PRICE_ITEMS = 2 * 4;
constexpr uint32_t PARK_OFFSET_ADMISSIONS = 76;
constexpr uint32_t PARK_SIZE_ADMISSIONS = 2 * 4;
constexpr uint32_t PARK_OFFSET_PARK_VALUES = 88;
constexpr uint32_t PARK_SIZE_PARK_VALUES = 20;
constexpr uint32_t PARK_OFFSET_GUEST_VALUES = 108;
constexpr uint32_t PARK_SIZE_GUEST_VALUES = 24;
constexpr uint32_t PARK_OFFSET_FINANCE = 132;
constexpr uint32_t PARK_SIZE_FINANCE = 32;
constexpr uint32_t PARK_OFFSET_SAVED_VIEW = 164;
constexpr uint32_t PARK_SIZE_SAVED_VIEW = 12;
constexpr uint32_t PARK_OFFSET_FILE_WORDS = 176;
constexpr uint32_t PARK_SIZE_FILE_WORDS = 2 * 4;
constexpr uint32_t PARK_OFFSET_EXPENDITURE = 1188;
constexpr uint32_t PARK_SIZE_EXPENDITURE = 16 * 14 * 4;
constexpr uint32_t PARK_OFFSET_MARKETING = 2084;
constexpr uint32_t PARK_SIZE_MARKETING = 6 * 2;
constexpr uint32_t PARK_OFFSET_HISTORIES = 2096;
// Two histories of 32 bytes and three of 32 four-byte values: 64 + 384 = 448, which ends at 2,544,
// where the awards start.
constexpr uint32_t PARK_SIZE_HISTORIES = 2 * 32 + 3 * 32 * 4;
constexpr uint32_t PARK_OFFSET_AWARDS = 2544;
constexpr uint32_t PARK_SIZE_AWARDS = 4 * 4;
constexpr uint32_t PARK_OFFSET_RATING_PENALTY = 2560;
// Counts the 2-byte penalty together with the two spare bytes behind it, as park_plan_fits wants
// each region to start on a multiple of 4.
constexpr uint32_t PARK_SIZE_RATING_PENALTY = 4;
constexpr uint32_t PARK_OFFSET_SCENARIO_NAME = 5008;
constexpr uint32_t PARK_SIZE_SCENARIO_NAME = 64;
constexpr uint32_t PARK_OFFSET_SCENARIO_DETAILS = 5072;
constexpr uint32_t PARK_SIZE_SCENARIO_DETAILS = 256;
constexpr uint32_t PARK_OFFSET_RESEARCH = 5328;
constexpr uint32_t PARK_SIZE_RESEARCH = 16;
constexpr uint32_t PARK_OFFSET_INVENTIONS = 5344;
// 2,500 bytes from 5,344 end at 7,844, the start of the free bytes named after that offset.
constexpr uint32_t PARK_SIZE_INVENTIONS = 500 * 5;
constexpr uint32_t PARK_OFFSET_BANNERS = 57852;
constexpr uint32_t PARK_SIZE_BANNERS = 250 * 8;
constexpr uint32_t PARK_OFFSET_RIDE_MEASUREMENTS = 215040;
constexpr uint32_t PARK_SIZE_RIDE_MEASUREMENTS = 8 * 19212;
constexpr uint32_t PARK_OFFSET_RIDE_RATINGS = 368736;
constexpr uint32_t PARK_SIZE_RIDE_RATINGS = 76;
constexpr uint32_t PARK_OFFSET_STAFF_SLOTS = 368812;
// 200 + 102,400 + 4 = 102,604 bytes, ending at 471,416, exactly where the research availability
// room starts.
constexpr uint32_t PARK_SIZE_STAFF_SLOTS = 200 + 200 * 512 + 4;
constexpr uint32_t PARK_OFFSET_RESEARCH_AVAILABILITY = 471416;
constexpr uint32_t PARK_SIZE_RESEARCH_AVAILABILITY = 32 + 32 + 224 + 128 * 8;

// A byte range counted from the start of ParkState. The end, offset plus size, is the first byte
// that no longer belongs to it.
struct ParkRegion {
    uint32_t m_Offset;
    uint32_t m_Size;
};

// Keep the entries in ascending offset order: park_plan_fits walks them once and refuses one that
// starts before its predecessor ends. A new planned region needs an entry here, or it is not
// checked at all.
constexpr ParkRegion PARK_PLANNED_REGIONS[] = {
    {PARK_OFFSET_ENTRANCES, PARK_SIZE_ENTRANCES},
    {PARK_OFFSET_PRICES, PARK_SIZE_PRICES},
    {PARK_OFFSET_SAME_PRICE_ITEMS, PARK_SIZE_SAME_PRICE_ITEMS},
    {PARK_OFFSET_ADMISSIONS, PARK_SIZE_ADMISSIONS},
    {PARK_OFFSET_PARK_VALUES, PARK_SIZE_PARK_VALUES},
    {PARK_OFFSET_GUEST_VALUES, PARK_SIZE_GUEST_VALUES},
    {PARK_OFFSET_FINANCE, PARK_SIZE_FINANCE},
    {PARK_OFFSET_SAVED_VIEW, PARK_SIZE_SAVED_VIEW},
    {PARK_OFFSET_FILE_WORDS, PARK_SIZE_FILE_WORDS},
    {PARK_OFFSET_EXPENDITURE, PARK_SIZE_EXPENDITURE},
    {PARK_OFFSET_MARKETING, PARK_SIZE_MARKETING},
    {PARK_OFFSET_HISTORIES, PARK_SIZE_HISTORIES},
    {PARK_OFFSET_AWARDS, PARK_SIZE_AWARDS},
    {PARK_OFFSET_RATING_PENALTY, PARK_SIZE_RATING_PENALTY},
    {PARK_OFFSET_SCENARIO_NAME, PARK_SIZE_SCENARIO_NAME},
    {PARK_OFFSET_SCENARIO_DETAILS, PARK_SIZE_SCENARIO_DETAILS},
    {PARK_OFFSET_RESEARCH, PARK_SIZE_RESEARCH},
    {PARK_OFFSET_INVENTIONS, PARK_SIZE_INVENTIONS},
    {PARK_OFFSET_BANNERS, PARK_SIZE_BANNERS},
    {PARK_OFFSET_RIDE_MEASUREMENTS, PARK_SIZE_RIDE_MEASUREMENTS},
    {PARK_OFFSET_RIDE_RATINGS, PARK_SIZE_RIDE_RATINGS},
    {PARK_OFFSET_STAFF_SLOTS, PARK_SIZE_STAFF_SLOTS},
    {PARK_OFFSET_RESEARCH_AVAILABILITY, PARK_SIZE_RESEARCH_AVAILABILITY},
};

// Room that the plan may not touch. Neighbouring records are merged into one range, such as
// everything from the scenario file name at 8,112 to the end of the user strings at 57,852. Order
// is free here, since each planned region is compared with the whole list.
constexpr ParkRegion PARK_FIXED_REGIONS[] = {
    {0, offsetof(ParkState, m_Head.m_Flags) + 4},
    {offsetof(ParkState, m_GuestsInPark), 4},
    {offsetof(ParkState, m_ParkRating), 2},
    {offsetof(ParkState, m_DailyIncome), offsetof(ParkState, m_ParkValue) + 4 - offsetof(ParkState, m_DailyIncome)},
    {offsetof(ParkState, m_ObjectiveOutcome),
     offsetof(ParkState, m_ObjectiveMoney) + 4 - offsetof(ParkState, m_ObjectiveOutcome)},
    {offsetof(ParkState, m_ScenarioFileName),
     offsetof(ParkState, m_UserStrings) + sizeof(ParkState::m_UserStrings) - offsetof(ParkState, m_ScenarioFileName)},
    {offsetof(ParkState, m_ScenarioTicks),
     offsetof(ParkState, m_Rides) + sizeof(ParkState::m_Rides) - offsetof(ParkState, m_ScenarioTicks)},
    {offsetof(ParkState, m_TileAnimations), sizeof(ParkState) - offsetof(ParkState, m_TileAnimations)},
};

// Ranges that only touch do not overlap. The fixed {0, 12} and the entrances {12, 32} give 0 < 44
// but not 12 < 12, so the result is false.
constexpr bool park_regions_overlap(const ParkRegion& a, const ParkRegion& b) {
    return a.m_Offset < b.m_Offset + b.m_Size && b.m_Offset < a.m_Offset + a.m_Size;
}

// Runs while compiling, through the static_assert below. The result is a bare yes or no, so after
// a failure compare the last edited region with its neighbours by hand.
constexpr bool park_plan_fits() {
    uint32_t end = 0;
    for (const ParkRegion& r : PARK_PLANNED_REGIONS) {
        // One comparison with the previous end catches both a wrong order and an overlap. The
        // prices at 44 pass because the entrances end at 12 + 32 = 44; an entrance region one
        // record longer would end at 52 and be refused.
        if (r.m_Size == 0 || r.m_Offset % 4 != 0 || r.m_Offset < end || r.m_Offset + r.m_Size > sizeof(ParkState))
            return false;
        // The order test above sees planned regions only, so the fixed ranges need this pass of
        // their own.
        for (const ParkRegion& f : PARK_FIXED_REGIONS)
            if (park_regions_overlap(r, f))
                return false;
        end = r.m_Offset + r.m_Size;
    }
    return true;
}
static_assert(park_plan_fits());
static_assert(PARK_OFFSET_EXPENDITURE >= offsetof(ParkState, m_ParkValue) + 4);
// The ledgers from the expenditure table to the rating penalty are not in scenario files. They
// have to end before the objective outcome, because from there on the file takes every byte.
static_assert(PARK_OFFSET_RATING_PENALTY + PARK_SIZE_RATING_PENALTY <= offsetof(ParkState, m_ObjectiveOutcome));

// Every record placed so far sits at its planned offset and fills its planned room.
static_assert(offsetof(ParkState, m_Head.m_Entrances) == PARK_OFFSET_ENTRANCES);
// Offsets alone would miss a record that grew while the filler behind it was cut to match.
// Comparing sizes as well catches that, so a new record should get both checks.
static_assert(sizeof(ParkHead::m_Entrances) == PARK_SIZE_ENTRANCES);
// No single struct fills the price room, so only its start is tested. Its end is held by the next
// check, which puts the same-price words at 52.
static_assert(offsetof(ParkState, m_Head.m_EntranceFee) == PARK_OFFSET_PRICES);
static_assert(offsetof(ParkState, m_Head.m_SamePriceItems) == PARK_OFFSET_SAME_PRICE_ITEMS);
static_assert(sizeof(ParkHead::m_SamePriceItems) == PARK_SIZE_SAME_PRICE_ITEMS);
static_assert(offsetof(ParkState, m_Admissions) == PARK_OFFSET_ADMISSIONS);
static_assert(sizeof(ParkAdmissions) == PARK_SIZE_ADMISSIONS);
static_assert(offsetof(ParkState, m_Values) == PARK_OFFSET_PARK_VALUES);
static_assert(sizeof(ParkValues) == PARK_SIZE_PARK_VALUES);
static_assert(offsetof(ParkState, m_GuestValues) == PARK_OFFSET_GUEST_VALUES);
static_assert(sizeof(GuestValues) == PARK_SIZE_GUEST_VALUES);
static_assert(offsetof(ParkState, m_Finance) == PARK_OFFSET_FINANCE);
static_assert(sizeof(FinanceState) == PARK_SIZE_FINANCE);
static_assert(offsetof(ParkState, m_SavedView) == PARK_OFFSET_SAVED_VIEW);
static_assert(sizeof(ParkSavedView) == PARK_SIZE_SAVED_VIEW);
// Raw bytes have no record type to measure, so their offset is the only thing compared with the
// plan.
static_assert(offsetof(ParkState, m_Raw176) == PARK_OFFSET_FILE_WORDS);
static_assert(offsetof(ParkState, m_Expenditure) == PARK_OFFSET_EXPENDITURE);
static_assert(sizeof(ExpenditureTable) == PARK_SIZE_EXPENDITURE);
static_assert(offsetof(ParkState, m_Campaigns) == PARK_OFFSET_MARKETING);
static_assert(sizeof(ParkState::m_Campaigns) == PARK_SIZE_MARKETING);
static_assert(offsetof(ParkState, m_Histories) == PARK_OFFSET_HISTORIES);
static_assert(sizeof(ParkHistories) == PARK_SIZE_HISTORIES);
static_assert(offsetof(ParkState, m_Awards) == PARK_OFFSET_AWARDS);
static_assert(sizeof(ParkState::m_Awards) == PARK_SIZE_AWARDS);
static_assert(offsetof(ParkState, m_RatingPenalty) == PARK_OFFSET_RATING_PENALTY);
static_assert(offsetof(ParkState, m_ScenarioName) == PARK_OFFSET_SCENARIO_NAME);
static_assert(sizeof(ParkState::m_ScenarioName) == PARK_SIZE_SCENARIO_NAME);
static_assert(offsetof(ParkState, m_ScenarioDetails) == PARK_OFFSET_SCENARIO_DETAILS);
static_assert(sizeof(ParkState::m_ScenarioDetails) == PARK_SIZE_SCENARIO_DETAILS);
static_assert(offsetof(ParkState, m_Research) == PARK_OFFSET_RESEARCH);
static_assert(sizeof(ResearchState) == PARK_SIZE_RESEARCH);
static_assert(offsetof(ParkState, m_Inventions) == PARK_OFFSET_INVENTIONS);
static_assert(sizeof(InventionList) == PARK_SIZE_INVENTIONS);
static_assert(offsetof(ParkState, m_RideMeasurements) == PARK_OFFSET_RIDE_MEASUREMENTS);
static_assert(sizeof(ParkState::m_RideMeasurements) == PARK_SIZE_RIDE_MEASUREMENTS);
static_assert(offsetof(ParkState, m_RideRatings) == PARK_OFFSET_RIDE_RATINGS);
static_assert(sizeof(RideRatingsState) == PARK_SIZE_RIDE_RATINGS);
static_assert(offsetof(ParkState, m_StaffSlots) == PARK_OFFSET_STAFF_SLOTS);
static_assert(sizeof(ParkState::m_StaffSlots) == PARK_SIZE_STAFF_SLOTS);
static_assert(offsetof(ParkState, m_Banners) == PARK_OFFSET_BANNERS);
static_assert(sizeof(ParkState::m_Banners) == PARK_SIZE_BANNERS);
// The array is larger than the planned room (5,392 bytes against 1,312), so a size check like the
// ones above would not hold here.
static_assert(offsetof(ParkState, m_Raw471416) == PARK_OFFSET_RESEARCH_AVAILABILITY);

struct GameState {
    GameDateRecord m_Date;                            // 0
    TileElement m_Elements[MAP_ELEMENT_STORE_COUNT];  // 16
    uint32_t m_StateWord;                             // 1,572,880
    SpriteRecord m_Sprites[SPRITE_SLOT_COUNT];        // 1,572,884
    ParkState m_Park;                                 // 5,412,884
};
// The same number stands in the assembler text of GameState.cpp as the size of the symbol, so the
// two have to change together.
static_assert(sizeof(GameState) == 5901696);
static_assert(offsetof(GameState, m_Elements) == 16);
static_assert(offsetof(GameState, m_StateWord) == 16 + MAP_ELEMENT_STORE_BYTES);
static_assert(offsetof(GameState, m_Sprites) == 16 + MAP_ELEMENT_STORE_BYTES + 4);
// 15,000 slots of 256 bytes are 3,840,000 bytes, so the park starts at 1,572,884 + 3,840,000 =
// 5,412,884.
static_assert(offsetof(GameState, m_Park) == offsetof(GameState, m_Sprites) + 15000 * 256);

// The guest trail store follows the state as its own block in park files.
constexpr uint32_t GUEST_TRAIL_STORE_BYTES = 7560000;

// The one game state (zero at start; game code resets it through its modules).
extern GameState g_GameState;

// Clears the whole block to zero bytes.
void game_state_clear();
