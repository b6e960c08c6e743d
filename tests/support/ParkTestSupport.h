#pragma once
// Builders for park tests: a cleared park with the pool and ride table reset, rides,
// guests, staff, litter and ducks made from their record fields, and ride objects
// served through the ride-object lookup.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_text.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/map_setup.h"
#include "game/map/misc_sprites.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "tests/support/LanguageFileBuilder.h"

// The fields a test ride may set; the others stay as a fresh ride has them.
struct TestRide {
    uint8_t m_Type = 0;
    uint8_t m_Status = RIDE_STATUS_OPEN;
    uint8_t m_Object = RIDE_OBJECT_NONE;
    uint16_t m_Excitement = RIDE_RATING_NONE;
    uint16_t m_Intensity = 0;
    uint16_t m_Value = RIDE_VALUE_NONE;
    uint16_t m_Price = 0;
    uint8_t m_Downtime = 0;
    uint16_t m_Customers = 0;  // in each of the ten periods
    uint16_t m_RunningCost = RIDE_RUNNING_COST_NONE;
    uint32_t m_Lifecycle = 0;
    uint8_t m_Popularity = RIDE_POPULARITY_NONE;
    uint8_t m_CrashTimer = 0;
    uint8_t m_Colour = 0;
    uint8_t m_Stations = 1;
    uint32_t m_StationLength = 0;
    uint16_t m_Name = 0;
};

inline Ride& park_test_add_ride(int index, const TestRide& wanted) {
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    std::memset(&ride, 0, sizeof(ride));
    ride.m_Type = wanted.m_Type;
    ride.m_Status = wanted.m_Status;
    ride.m_Object = wanted.m_Object;
    ride.m_Excitement = wanted.m_Excitement;
    ride.m_Intensity = wanted.m_Intensity;
    ride.m_Value = wanted.m_Value;
    ride.m_Price = wanted.m_Price;
    ride.m_Downtime = wanted.m_Downtime;
    for (int i = 0; i < RIDE_CUSTOMER_HISTORY_COUNT; ++i)
        ride.m_CustomerHistory[i] = wanted.m_Customers;
    ride.m_RunningCost = wanted.m_RunningCost;
    ride.m_Lifecycle = wanted.m_Lifecycle;
    ride.m_Popularity = wanted.m_Popularity;
    ride.m_CrashTimer = wanted.m_CrashTimer;
    ride.m_TrackMainColours[0] = wanted.m_Colour;
    ride.m_NumStations = wanted.m_Stations;
    for (int s = 0; s < wanted.m_Stations && s < RIDE_STATION_COUNT; ++s)
        ride.m_StationRideLengths[s] = wanted.m_StationLength;
    ride.m_Name = wanted.m_Name;
    return ride;
}

// A guest inside the park (or outside it) with the given happiness.
inline SpriteRecord* park_test_add_guest(uint8_t happiness = 128, bool inPark = true) {
    SpriteRecord* guest = guest_create(64, 64, 0);
    if (!guest)
        return nullptr;
    peep_set_field_u8(*guest, PEEP_FIELD_OUTSIDE_PARK, inPark ? 0 : 1);
    peep_set_field_u8(*guest, PEEP_FIELD_HAPPINESS, happiness);
    return guest;
}

inline SpriteRecord* park_test_add_staff(uint8_t staffType) {
    SpriteRecord* staff = guest_create(64, 64, 0);
    if (!staff)
        return nullptr;
    peep_set_field_u8(*staff, PEEP_FIELD_TYPE, PEEP_TYPE_STAFF);
    peep_set_field_u8(*staff, PEEP_FIELD_STAFF_TYPE, staffType);
    peep_set_field_u8(*staff, PEEP_FIELD_OUTSIDE_PARK, 0);
    return staff;
}

// Litter dropped `age` scenario ticks ago.
inline SpriteRecord* park_test_add_litter(uint32_t age) {
    SpriteRecord* litter = sprite_allocate(0);
    if (!litter)
        return nullptr;
    sprite_move_to_list(litter, SPRITE_LIST_LITTER);
    litter->m_Kind = SPRITE_KIND_LITTER;
    peep_set_field_u32(*litter, LITTER_FIELD_CREATION_TICK, g_GameState.m_Park.m_ScenarioTicks - age);
    sprite_move(litter, 96, 96, 0);
    return litter;
}

inline SpriteRecord* park_test_add_duck() {
    SpriteRecord* duck = sprite_allocate(SPRITE_ALLOCATE_EFFECT);
    if (!duck)
        return nullptr;
    duck->m_Kind = SPRITE_KIND_EFFECT;
    duck->m_Subtype = MISC_SPRITE_DUCK;
    sprite_move(duck, 160, 160, 0);
    return duck;
}

// Ride objects for the test: classes and shop item per slot.
struct TestRideObjects {
    std::array<std::array<uint8_t, RIDE_OBJECT_RECORD_BYTES>, RIDE_OBJECT_SLOT_COUNT> m_Data{};
    std::array<bool, RIDE_OBJECT_SLOT_COUNT> m_Loaded{};

    void Set(int slot, uint8_t class0, uint8_t class1 = 0, uint8_t shopItem = SHOP_ITEM_NONE) {
        m_Loaded[size_t(slot)] = true;
        m_Data[size_t(slot)][RIDE_OBJECT_CATEGORIES] = class0;
        m_Data[size_t(slot)][RIDE_OBJECT_CATEGORIES + 1] = class1;
        m_Data[size_t(slot)][RIDE_OBJECT_SHOP_ITEM] = shopItem;
    }
};

inline TestRideObjects& park_test_ride_objects() {
    static TestRideObjects objects;
    return objects;
}

inline const uint8_t* park_test_ride_object_lookup(int slot) {
    TestRideObjects& objects = park_test_ride_objects();
    return objects.m_Loaded[size_t(slot)] ? objects.m_Data[size_t(slot)].data() : nullptr;
}

// A cleared park: empty pool and ride table, new-park money, play mode, and the test
// ride objects in place of the object manager's.
struct ParkTest : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        map_init();
        game_mode_set_editor_flags(0);
        sprite_pool_reset();
        rides_reset_all();
        finance_reset();
        park_test_ride_objects() = TestRideObjects{};
        m_Objects.emplace(park_test_ride_object_lookup);
    }
    void TearDown() override {
        m_Objects.reset();
        game_text_unload_language();
    }

    std::optional<RideObjectLookupGuard> m_Objects;
};

// A language whose texts name their own ids ("T<id>") for the ids given, so a news
// item or a record text tells which string made it. Unloaded by the caller.
inline void park_test_load_texts(std::initializer_list<int> ids) {
    std::map<int, std::string> texts;
    for (int id : ids)
        texts[id] = "T" + std::to_string(id);
    game_text_unload_language();
    const std::string file = make_language_file(texts);
    load_language_file_bytes(file.data(), file.size());
}

// The text of live news item i.
inline std::string park_test_news_text(int i) { return g_GameState.m_Park.m_News.m_Live[i].m_Text; }
