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
#include "game/core/news_types.h"
#include "game/core/sprite_types.h"
#include "game/map/map_types.h"
#include "game/rides/ride_types.h"

constexpr int USER_STRING_COUNT = 1024;
constexpr int USER_STRING_BYTES = 32;

// Park flags word (bits used across the game).
enum : uint32_t {
    PARK_FLAG_OPEN = 1u << 0,
    PARK_FLAG_TALL_SCENERY_PROTECTED = 1u << 3,
    PARK_FLAG_SHOW_REAL_NAMES = 1u << 4,
    PARK_FLAG_FORBID_HIGH_CONSTRUCTION = 1u << 5,
    PARK_FLAG_PREF_LESS_INTENSE_RIDES = 1u << 6,
    PARK_FLAG_REFUSE_ALL_EXPENSES = 1u << 8,
    PARK_FLAG_PREF_MORE_INTENSE_RIDES = 1u << 9,
    PARK_FLAG_NO_MONEY = 1u << 11,
    PARK_FLAG_FREE_PARK_ENTRY = 1u << 13,
    PARK_FLAG_NO_MONEY_SCENARIO = 1u << 17,
    PARK_FLAG_CONVERTED = 1u << 18,
    PARK_FLAG_NO_CRASH_NEWS = 1u << 19,
    PARK_FLAG_EXTENDED_SPRITES = 1u << 20,
};

// The first 72 bytes of the park state (a scenario file stores them).
struct ParkHead {
    uint16_t m_NameId;
    uint16_t m_NameArg0;
    uint16_t m_NameArg1;
    uint16_t m_Reserved6;
    uint32_t m_Flags;  // PARK_FLAG_*
    uint8_t m_Raw12[60];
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
    uint8_t m_Raw4[12];
};
static_assert(sizeof(GameModeState) == 16);

// The 488,812-byte park state. Offsets 0 to 4,996 hold the pieces a scenario file
// stores one by one; from 4,996 (the objective outcome) on it stores the rest whole.
struct ParkState {
    ParkHead m_Head;                                           //      0
    uint16_t m_GuestsInPark;                                   //     72
    uint16_t m_GuestsHeadingForPark;                           //     74
    uint8_t m_Piece76[8];                                      //     76
    uint16_t m_ParkRating;                                     //     84
    uint8_t m_Piece86[1082];                                   //     86
    int32_t m_DailyIncome;                                     //  1,168
    int32_t m_WeeklyProfitEstimate;                            //  1,172
    int32_t m_ProfitHistorySum;                                //  1,176
    int32_t m_ProfitHistoryDays;                               //  1,180
    int32_t m_ParkValue;                                       //  1,184
    uint8_t m_Unsaved1188[3808];                               //  1,188  not in scenario files
    int32_t m_ObjectiveOutcome;                                //  4,996  0x80000000 open, 0x80000001 failed
    uint8_t m_ObjectiveType;                                   //  5,000
    uint8_t m_ObjectiveYears;                                  //  5,001
    uint16_t m_ObjectiveGuests;                                //  5,002
    int32_t m_ObjectiveMoney;                                  //  5,004
    uint8_t m_Raw5008[3104];                                   //  5,008
    char m_ScenarioFileName[256];                              //  8,112  the folder marker follows its terminator
    ClimateState m_Climate;                                    //  8,368
    SpritePoolState m_SpritePool;                              //  8,400
    MapState m_Map;                                            //  8,464
    GameModeState m_Mode;                                      //  8,720
    NewsState m_News;                                          //  8,736
    char m_UserStrings[USER_STRING_COUNT][USER_STRING_BYTES];  // 25,084
    uint8_t m_Raw57852[2144];                                  // 57,852
    uint32_t m_ScenarioTicks;                                  // 59,996  +1 per unpaused tick
    Ride m_Rides[RIDE_COUNT];                                  // 60,000
    uint8_t m_Raw215040[261768];                               // 215,040
    MapAnimationState m_TileAnimations;                        // 476,808
};
static_assert(sizeof(ParkState) == 488812);
static_assert(alignof(ParkState) <= 4);
static_assert(offsetof(ParkState, m_GuestsInPark) == 72);
static_assert(offsetof(ParkState, m_ParkRating) == 84);
static_assert(offsetof(ParkState, m_DailyIncome) == 1168);
static_assert(offsetof(ParkState, m_ParkValue) == 1184);
static_assert(offsetof(ParkState, m_ObjectiveOutcome) == 4996);
static_assert(sizeof(ParkState) - offsetof(ParkState, m_ObjectiveOutcome) == 483816);
static_assert(offsetof(ParkState, m_ScenarioFileName) == 8112);
static_assert(offsetof(ParkState, m_Climate) == 8368);
static_assert(offsetof(ParkState, m_News) == 8736);
static_assert(offsetof(ParkState, m_UserStrings) == 25084);
static_assert(offsetof(ParkState, m_ScenarioTicks) + 4 == offsetof(ParkState, m_Rides));
static_assert(offsetof(ParkState, m_Rides) == 60000);
static_assert(offsetof(ParkState, m_Map) == 8464);
static_assert(offsetof(ParkState, m_TileAnimations) == 476808);

struct GameState {
    GameDateRecord m_Date;                            // 0
    TileElement m_Elements[MAP_ELEMENT_STORE_COUNT];  // 16
    uint32_t m_StateWord;                             // 1,572,880
    SpriteRecord m_Sprites[SPRITE_SLOT_COUNT];        // 1,572,884
    ParkState m_Park;                                 // 5,412,884
};
static_assert(sizeof(GameState) == 5901696);
static_assert(offsetof(GameState, m_Elements) == 16);
static_assert(offsetof(GameState, m_StateWord) == 16 + MAP_ELEMENT_STORE_BYTES);
static_assert(offsetof(GameState, m_Sprites) == 16 + MAP_ELEMENT_STORE_BYTES + 4);
static_assert(offsetof(GameState, m_Park) == offsetof(GameState, m_Sprites) + 15000 * 256);

// The guest trail store follows the state as its own block in park files.
constexpr uint32_t GUEST_TRAIL_STORE_BYTES = 7560000;

// The one game state (zero at start; game code resets it through its modules).
extern GameState g_GameState;

// Clears the whole block to zero bytes.
void game_state_clear();
