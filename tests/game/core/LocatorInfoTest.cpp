/*
 * Turns locators, small records that name a thing in the park, into hover texts, world info, zoom
 * positions, unique ids and train lists, and checks the answers. A test puts elements, rides and
 * sprites into the test park, gets a locator from a pick or packs its id by hand, and passes it to
 * the function under test. In a packed id the kind is the low byte and the index starts at bit 8.
 * Trains are chains: a ride's train slot names the first car's sprite, and each car names the next
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_random.h"
#include "game/core/locator.h"
#include "game/core/locator_info.h"
#include "game/core/locator_registry.h"
#include "game/map/banner.h"
#include "game/paint/paint_session.h"
#include "game/peeps/peep_info.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"
#include "tests/support/ParkTestSupport.h"
#include "text_ids.h"

namespace {

// The banner table, the locator registry and the last view target are not part of the fixture
// object, so they are reset before each test and no test sees what another left there. The loaded
// ids supply the expected strings: text 1335 reads back as "T1335".
struct LocatorInfo : ParkTest {
    void SetUp() override {
        ParkTest::SetUp();
        banner_reset_all();
        locator_registry_clear();
        locator_view_target_reset();
        park_test_load_texts({1165, 1201, 1202, 1203, 1333, 1334, 1335, 1336, 1337, 1338, 1425, 1721, 1722, 1194, 1199,
                              1200, 1431, 767});
    }
};

// A ride type that is no stall, reports its entrances' stations, and is (or is not) of
// the first random camera kind.
uint8_t plain_type(bool tracked) {
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t) {
        const bool is_tracked = (ride_type_flags(t) & LOCATOR_VIEW_TARGET_RIDE_MASK) != 0;
        const RideTypePropertiesEntry* p = ride_type_properties(t);
        // The null test on p has to come before m_Byte7 is read; a type without a properties entry
        // is passed over.
        if (is_tracked == tracked && !ride_type_is_stall_or_facility(t) && p && !(p->m_Byte7 & 0x80))
            return uint8_t(t);
    }
    // ADD_FAILURE marks the test as failed but does not leave it, so the caller goes on with type
    // 0.
    ADD_FAILURE() << "no such ride type";
    return 0;
}

// Gives a ride whose train slots are all empty until add_train fills them. ZoomTargets depends on
// this: it fills only slot 1 and expects slot 0 to name no train.
Ride& add_ride(int index, bool tracked = false) {
    TestRide fields;
    fields.m_Type = plain_type(tracked);
    Ride& ride = park_test_add_ride(index, fields);
    for (uint16_t& t : ride.m_Trains)
        t = SPRITE_INDEX_NONE;
    return ride;
}

// Makes one vehicle sprite that knows its ride but is in none of the ride's train slots; add_train
// links it. A negative x skips the move, so the car keeps the position it had after allocation.
SpriteRecord* add_car(int ride, int x) {
    SpriteRecord* v = sprite_allocate(0);
    sprite_move_to_list(v, SPRITE_LIST_VEHICLES);
    v->m_Kind = SPRITE_KIND_VEHICLE;
    vehicle_set_ride(v, uint8_t(ride));
    // Ends the chain at this car. A walk along the train stops here until another car is linked
    // behind it.
    vehicle_set_next_car(v, SPRITE_INDEX_NONE);
    if (x >= 0)
        sprite_move(v, x, 400, 48);
    return v;
}

// A train of `cars` cars (the first at x 300) as train `train` of the ride.
SpriteRecord* add_train(Ride& ride, int index, int train, int cars) {
    // Three cars stand at x 300, 320 and 340, all at y 400, so a test can tell by x alone which
    // car was found.
    SpriteRecord* first = add_car(index, 300);
    SpriteRecord* prev = first;
    for (int i = 1; i < cars; ++i) {
        SpriteRecord* car = add_car(index, 300 + 20 * i);
        car->m_Subtype = 1;
        vehicle_set_next_car(prev, sprite_index_of(car));
        prev = car;
    }
    ride.m_Trains[train] = sprite_index_of(first);
    // The count only grows. Adding train 1 to a ride without trains gives a count of 2 with slot 0
    // still empty.
    ride.m_NumTrains = uint8_t(std::max<int>(ride.m_NumTrains, train + 1));
    // This number belongs to the whole ride, so the last call wins: trains of 2 and then 3 cars
    // leave it at 3.
    ride.m_NumCarsPerTrain = uint8_t(cars);
    return first;
}

// Sends an element through the same conversion as a real pick. The position is fixed at 320, 320
// (tile 10, 10), so the element has to stand on that tile.
PickResult pick_element(int kind, TileElement* e) {
    InteractionRecord pick{};
    pick.m_Kind = uint8_t(kind);
    pick.m_TileX = 320;
    pick.m_TileY = 320;
    pick.m_Element = e;
    PickResult r{};
    locator_from_pick(&pick, &r, 0);
    return r;
}

// Entrances and exits name their station; an entrance's second line tells the queue.
TEST_F(LocatorInfo, EntranceAndExitTexts) {
    struct Case {
        uint8_t entrance_kind;
        uint8_t stations;
        uint16_t queue;
        const char* first;
        const char* second;
    };
    // One station gives the plain text (1335 or 1337), several give the other one (1336 or 1338).
    // Queues of 0, 1 and 7 give 1201, 1202 and 1203. An exit has no second line even with 7 guests
    // queueing.
    const Case cases[] = {
        {ENTRANCE_KIND_RIDE_ENTRANCE, 1, 0, "T1335", "T1201"}, {ENTRANCE_KIND_RIDE_ENTRANCE, 2, 1, "T1336", "T1202"},
        {ENTRANCE_KIND_RIDE_ENTRANCE, 1, 7, "T1335", "T1203"}, {ENTRANCE_KIND_RIDE_EXIT, 1, 7, "T1337", ""},
        {ENTRANCE_KIND_RIDE_EXIT, 3, 0, "T1338", ""},
    };
    for (const Case& c : cases) {
        Ride& ride = add_ride(2);
        ride.m_NumStations = c.stations;
        // The queue is set for station 1, the station the element names below. Reading the queue
        // of station 0 instead would miss it.
        ride.m_QueueLengths[1] = c.queue;
        TileElement* e = map_test_add(320, 320, TILE_ELEMENT_KIND_ENTRANCE, 20, 24, 0xF);
        entrance_element_set_entrance_kind(e, c.entrance_kind);
        entrance_element_set_ride(e, 2);
        entrance_element_set_station(e, 1);
        CursorInfoRecord info{};
        locator_cursor_info(pick_element(PAINT_KIND_TRACK, e).m_Locator, &info);
        EXPECT_EQ(info.m_Type, LOCATOR_KIND_RIDE);
        EXPECT_EQ(info.m_EntranceFlag, 1);
        EXPECT_EQ(info.m_RideIndex, 2);
        EXPECT_EQ(std::string(info.m_First), c.first);
        EXPECT_EQ(std::string(info.m_Second), c.second);
        // Clears the tile, so the next case's element stands there without this one.
        map_remove_element(e);
    }
}

TEST_F(LocatorInfo, RideParkAndPathTexts) {
    Ride& ride = add_ride(2);
    TileElement* station = map_test_add(320, 320, TILE_ELEMENT_KIND_TRACK, 20, 24, 0xF);
    track_element_set_type(station, 2);
    // Byte 7 of a track element holds the index of its ride.
    station->m_Bytes[7] = 2;
    CursorInfoRecord info{};
    locator_cursor_info(pick_element(PAINT_KIND_TRACK, station).m_Locator, &info);
    EXPECT_EQ(std::string(info.m_First), "T1333");
    EXPECT_EQ(std::string(info.m_Second), "T1200");  // open, no riders
    EXPECT_EQ(info.m_EntranceFlag, 0);

    SpriteRecord* first = add_train(ride, 2, 0, 1);
    // An entity pick carries the sprite in the element field. The same info record is used again,
    // so the text for the train has to replace the station's.
    InteractionRecord pick{PAINT_KIND_ENTITY, 300, 400, first};
    PickResult r{};
    locator_from_pick(&pick, &r, 0);
    locator_cursor_info(r.m_Locator, &info);
    EXPECT_EQ(std::string(info.m_First), "T1165");

    Locator park{};
    // The park needs no index, so the bare kind is the whole id.
    park.m_Id = LOCATOR_KIND_PARK;
    locator_cursor_info(park, &info);
    EXPECT_EQ(std::string(info.m_Second), "T1721");
    // The same locator is asked twice: closed, the park gives text 1721, and with the open flag
    // set it gives 1722.
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_OPEN;
    locator_cursor_info(park, &info);
    EXPECT_EQ(info.m_Type, LOCATOR_KIND_PARK);
    EXPECT_EQ(std::string(info.m_Second), "T1722");

    locator_cursor_info(pick_element(PAINT_KIND_FOOTPATH, map_test_add(320, 320, 1, 30, 32, 0xF)).m_Locator, &info);
    EXPECT_EQ(info.m_Type, LOCATOR_KIND_FOOTPATH);
    EXPECT_EQ(std::string(info.m_First), "T1425");

    LogCapture log;
    Locator reserved{};
    reserved.m_Id = LOCATOR_KIND_RESERVED;
    locator_cursor_info(reserved, &info);
    EXPECT_EQ(info.m_Type, LOCATOR_INFO_NONE);
    EXPECT_TRUE(log.Contains("Unknown infotype requested cursorinfo"));
    WorldInfoRecord world{};
    reserved.m_Id = 12;
    locator_world_info(reserved, &world, -1);
    EXPECT_TRUE(log.Contains("Unknown infotype requested worldinfo"));
}

TEST_F(LocatorInfo, GuestTexts) {
    SpriteRecord* guest = park_test_add_guest(230);
    Locator l{};
    SetLocatorResultFromTypeAndIndex(LOCATOR_INFO_PERSON, sprite_index_of(guest), &l);
    CursorInfoRecord info{};
    locator_cursor_info(l, &info);
    EXPECT_EQ(info.m_Type, LOCATOR_KIND_PERSON);
    EXPECT_EQ(info.m_GuestFlag, 1);
    EXPECT_EQ(info.m_Face, 6);
    EXPECT_EQ(std::string(info.m_First), "T767");
    EXPECT_EQ(std::string(info.m_Second), "T1431");
    WorldInfoRecord world{};
    // The last argument comes back unchanged in the person part of the record; 42 makes that
    // visible, where the other tests pass -1.
    locator_world_info(l, &world, 42);
    EXPECT_EQ(world.m_Type, LOCATOR_KIND_PERSON);
    EXPECT_EQ(world.m_Person.m_Argument, 42);
    EXPECT_EQ(std::string(world.m_Name), "PlugInFromObject-tobedone");
}

TEST_F(LocatorInfo, SignWithAFreedBannerShowsNothing) {
    const uint8_t slot = banner_allocate(BANNER_ALLOCATE_INITIALISE);
    banner_get(slot)->m_Flags = BANNER_FLAG_WALL;
    TileElement* wall = map_test_add(320, 320, TILE_ELEMENT_KIND_WALL, 20, 24, 0);
    wall_element_set_banner_slot(wall, slot);
    Locator l = pick_element(PAINT_KIND_WALL, wall).m_Locator;
    // Keeps the position and element from the pick and replaces only the id, so the locator names
    // a sign with the banner slot as its index.
    l.m_Id = LOCATOR_KIND_SIGN | uint64_t(slot) << 8;
    WorldInfoRecord world{};
    locator_world_info(l, &world, -1);
    EXPECT_EQ(world.m_Type, LOCATOR_KIND_SIGN);
    EXPECT_EQ(world.m_Colours[0], 255);  // the wall object gives no colours

    banner_free(slot);
    // Dirties the name first. The empty name expected below then proves that the failed lookup
    // cleared it, and not that it was empty already.
    world.m_Name[0] = 'x';
    locator_world_info(l, &world, -1);
    EXPECT_EQ(world.m_Type, LOCATOR_INFO_NONE);
    EXPECT_EQ(world.m_Name[0], 0);
    l.m_Id = LOCATOR_KIND_SIGN | uint64_t(BANNER_COUNT + 3) << 8;  // a slot past the table
    locator_world_info(l, &world, -1);
    EXPECT_EQ(world.m_Type, LOCATOR_INFO_NONE);
}

// A locator whose element was replaced finds nothing and says so.
TEST_F(LocatorInfo, ChangedElementResolvesToNothing) {
    TileElement* e = map_test_add(320, 320, TILE_ELEMENT_KIND_SMALL_SCENERY, 20, 24, 0xF);
    // The locator has to be taken while the element still stands. After the removal e is not used
    // again, and the lookup has only what the locator recorded.
    const Locator l = pick_element(PAINT_KIND_SMALL_SCENERY, e).m_Locator;
    map_remove_element(e);
    LogCapture log;
    EXPECT_EQ(map_find_element_from_locator(l), nullptr);
    EXPECT_TRUE(log.Contains("COULD NOT LOCATE LANDDATA FROM LOCATOR!!!!"));
    EXPECT_STREQ(locator_object_name(l), "PlugInFromLand-unknown type");
    EXPECT_STREQ(locator_object_name(pick_element(PAINT_KIND_LAND, map_get_surface_element_at(320, 320)).m_Locator),
                 "Baseland");
}

TEST_F(LocatorInfo, RegistryHoldsThirtyTwoRideRecords) {
    add_ride(1);
    Locator ride{};
    ride.m_Id = LOCATOR_KIND_RIDE | 1u << 8;
    // The registry keeps the addresses of these records, since invalidating it writes into them.
    // Static storage keeps the addresses valid after the test returns, until the next set-up
    // clears the registry.
    static WorldInfoRecord records[LOCATOR_REGISTRY_CAPACITY + 1];
    for (WorldInfoRecord& r : records)
        locator_world_info(ride, &r, -1);
    // Filling a ride's world info registers the record by itself. After 33 calls the count stands
    // at 32, because the last record found no room.
    EXPECT_EQ(locator_registry_count(), LOCATOR_REGISTRY_CAPACITY);
    locator_registry_add(&records[0]);
    EXPECT_EQ(locator_registry_count(), LOCATOR_REGISTRY_CAPACITY);
    locator_registry_invalidate();
    // Invalidating sets m_Refresh to -1 in the registered records. The record that was turned away
    // keeps its 0.
    EXPECT_EQ(records[5].m_Ride.m_Refresh, -1);
    EXPECT_EQ(records[LOCATOR_REGISTRY_CAPACITY].m_Ride.m_Refresh, 0);  // the 33rd
    // Removing one record makes room for the one refused before, so the count goes from 32 to 31
    // and back to 32.
    locator_registry_remove(&records[0]);
    locator_registry_add(&records[LOCATOR_REGISTRY_CAPACITY]);
    EXPECT_EQ(locator_registry_count(), LOCATOR_REGISTRY_CAPACITY);
    // Here there is room, so the refusal comes from the kind: a person's record is not taken, and
    // the count stays at 31.
    WorldInfoRecord guest{};
    guest.m_Type = LOCATOR_KIND_PERSON;
    locator_registry_remove(&records[1]);
    locator_registry_add(&guest);
    EXPECT_EQ(locator_registry_count(), LOCATOR_REGISTRY_CAPACITY - 1);
}

TEST_F(LocatorInfo, RidingGuestFollowsItsCar) {
    Ride& ride = add_ride(6);
    ride.m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
    add_train(ride, 6, 0, 1);
    // The trains differ in length: car 2 exists only in the second train, so looking in the first
    // one could not give the right answer.
    SpriteRecord* second_train = add_train(ride, 6, 1, 3);
    SpriteRecord* guest = park_test_add_guest();
    // The guest itself has no place on the map while it is on the ride, so any valid position has
    // to come from its car.
    sprite_move(guest, SPRITE_LOCATION_NULL, 0, 0);
    peep_set_field_u8(*guest, PEEP_FIELD_STATE, PEEP_STATE_LEAVING_RIDE);
    peep_set_field_u8(*guest, PEEP_FIELD_CURRENT_RIDE, 6);
    peep_set_field_u8(*guest, PEEP_FIELD_CURRENT_TRAIN, 1);
    peep_set_field_u8(*guest, PEEP_FIELD_CURRENT_CAR, 2);
    SpriteRecord* car = sprite_get(vehicle_get_next_car(sprite_get(vehicle_get_next_car(second_train))));

    Locator l{};
    l.m_Id = LOCATOR_KIND_PERSON | uint64_t(sprite_index_of(guest)) << 8;
    const int64_t id = locator_unique_id(l, 0);
    // A unique id is the sprite index times 256 plus a kind byte, 14 for the car. The guest's own
    // id, used below, ends in 8 but still leads to the car's position, x 300 + 2 * 20 = 340.
    EXPECT_EQ(id, int64_t(sprite_index_of(car)) * 256 + 14);
    int32_t x = 0, y = 0, z = 0;
    EXPECT_TRUE(locator_position_of_unique_id(int64_t(sprite_index_of(guest)) * 256 + 8, &x, &y, &z));
    EXPECT_EQ(x, car->m_X);
    EXPECT_TRUE(locator_zoom_target(l, 0, &x, &y, &z));
    EXPECT_EQ(x, car->m_X);

    // A car number past the train's cars finds no car.
    peep_set_field_u8(*guest, PEEP_FIELD_CURRENT_CAR, 200);
    EXPECT_EQ(locator_unique_id(l, 0), -1);
    peep_set_field_u8(*guest, PEEP_FIELD_STATE, 5);
    EXPECT_EQ(locator_unique_id(l, 0), -1);

    Locator r{};
    r.m_Id = LOCATOR_KIND_RIDE | 6u << 8;
    // Secondary numbers from 512 up name trains. 513 is train 1 and gives its first car, 515 is
    // train 3 with an empty slot, and 1 lies below the train numbers and names no sprite.
    EXPECT_EQ(locator_unique_id(r, 513), int64_t(sprite_index_of(second_train)) * 256 + 14);
    EXPECT_EQ(locator_unique_id(r, 515), -1);
    EXPECT_EQ(locator_unique_id(r, 1), -1);
}

TEST_F(LocatorInfo, TrainsAndCars) {
    Ride& ride = add_ride(6);
    add_train(ride, 6, 0, 2);
    SpriteRecord* first = add_train(ride, 6, 1, 3);
    const SpriteRecord* middle = sprite_get(vehicle_get_next_car(first));
    Locator l{};
    l.m_Id = LOCATOR_KIND_RIDE | 6u << 8;
    l.m_Pointer = const_cast<SpriteRecord*>(middle);
    // A value that no car has. Finding it again in the list shows that a car's locator starts as a
    // copy of the one passed in.
    l.m_X = 77;
    // The pointer is the middle car, so the answer 1, the train's number, can only be found by
    // following the chains from the train slots.
    EXPECT_EQ(locator_train_head(l), 1);
    static TrainCarList list;
    locator_train_cars(l, &list);
    ASSERT_EQ(list.m_Count, 3u);
    EXPECT_EQ(list.m_Cars[0].m_Id, LOCATOR_KIND_PERSON | uint64_t(sprite_index_of(first)) << 8);
    EXPECT_EQ(list.m_Cars[2].m_X, 77);
    // A car list that loops ends at the cars a train has.
    vehicle_set_next_car(sprite_get(ride.m_Trains[0] + 0), ride.m_Trains[0]);
    // The first car of train 0 now names itself as the next. The count of 3 is the ride's cars per
    // train, set by the second add_train, although this train was built with 2.
    l.m_Pointer = sprite_get(ride.m_Trains[0]);
    locator_train_cars(l, &list);
    EXPECT_EQ(list.m_Count, 3u);
    // A ride named by its record (as the construction names its ride) is not a sprite: no
    // train, and no fault line from the pool.
    LogCapture log;
    l.m_Pointer = &ride;
    EXPECT_EQ(locator_train_head(l), -1);
    locator_train_cars(l, &list);
    EXPECT_EQ(list.m_Count, 0u);
    EXPECT_EQ(log.Count("Attempted to getobjaddr for index 0xffff - LOCKING!"), 0);
}

TEST_F(LocatorInfo, ZoomTargets) {
    Ride& ride = add_ride(3);
    // A tile is packed with x in the low byte and y in the high byte.
    ride.m_OverallView = 5 | 6 << 8;
    ride.m_StationStarts[0] = RIDE_TILE_NONE;
    ride.m_StationStarts[1] = 8 | 9 << 8;
    ride.m_StationHeights[1] = 30;
    ride.m_StationStarts[2] = RIDE_TILE_NONE;
    ride.m_StationStarts[3] = 10 | 10 << 8;
    ride.m_StationHeights[3] = 40;
    SpriteRecord* train = add_train(ride, 3, 1, 1);
    Locator l{};
    l.m_Id = LOCATOR_KIND_RIDE | 3u << 8;
    struct Case {
        uint32_t secondary;
        bool found;
        int32_t x, y, z;
    };
    // 0 is the overall view: tile 5, 6 gives the centre 5 * 32 + 16 = 176 and 6 * 32 + 16 = 208.
    // From 256 on, only placed stations count, so 256 is station 1 and 257 is station 3. From 512
    // on the number is the train slot itself, so the empty slot 0 is not found.
    const Case cases[] = {
        {0, true, 176, 208, 112},  {256, true, 272, 304, 240}, {257, true, 336, 336, 320}, {258, false, 0, 0, 0},
        {513, true, 300, 400, 48}, {512, false, 0, 0, 0},      {512 + 40, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a failed call still writes its outputs, setting them to 0.
        int32_t x = -1, y = -1, z = -1;
        LogCapture log;
        EXPECT_EQ(locator_zoom_target(l, c.secondary, &x, &y, &z), c.found) << c.secondary;
        EXPECT_EQ(x, c.x) << c.secondary;
        EXPECT_EQ(y, c.y) << c.secondary;
        EXPECT_EQ(z, c.z) << c.secondary;
        EXPECT_EQ(log.Contains("No zoom to possible for this type yet!"), !c.found) << c.secondary;
    }
    (void)train;
    LogCapture log;
    Locator person{};
    // The id claims a person, but the sprite is a vehicle. The sprite's real kind decides, and the
    // call fails.
    person.m_Id = LOCATOR_KIND_PERSON | uint64_t(sprite_index_of(train)) << 8;
    int32_t x, y, z;
    EXPECT_FALSE(locator_zoom_target(person, 0, &x, &y, &z));
    EXPECT_TRUE(log.Contains("NOT MAN!"));
}

TEST_F(LocatorInfo, RandomTargetsFromTheGameSeed) {
    for (int i = 0; i < 5; ++i)
        park_test_add_guest();
    std::vector<uint16_t> order;
    // Collects the guests in the order of the game's own walk, which need not be the order they
    // were created in; the random number indexes this order.
    peep_for_each([&](SpriteRecord& p) { order.push_back(sprite_index_of(&p)); });
    ASSERT_EQ(order.size(), 5u);
    g_GameState.m_Date.m_RandomS0 = 0x12345678;
    g_GameState.m_Date.m_RandomS1 = 0x9ABCDEF0;
    uint32_t s0 = 0x12345678, s1 = 0x9ABCDEF0;
    // Draws from copies of the seed, so the game's seed is still at its start value when the pick
    // below makes the same draw.
    const uint32_t n = game_random_seeded(s0, s1) % 5;
    ViewTargetRecord target{};
    locator_pick_view_target(LOCATOR_VIEW_TARGET_GUEST, &target);
    EXPECT_EQ(target.m_Found, 1);
    EXPECT_EQ(target.m_Locator.m_Id, LOCATOR_KIND_PERSON | uint64_t(order[n]) << 8);
    // The game's own sequence is not used up.
    EXPECT_EQ(g_GameState.m_Date.m_RandomS0, 0x12345678u);
    EXPECT_EQ(target.m_Locator.m_PickKind, LOCATOR_PICK_SPRITE);

    // Rides: only open rides with a travelling train are the second kind.
    for (int i : {2, 7, 9}) {
        Ride& ride = add_ride(i);
        ride.m_OverallView = uint16_t(i | i << 8);
        add_train(ride, i, 0, 1);
    }
    // Of the three rides only 7 has a travelling train, so the result is certain whatever number
    // is drawn.
    vehicle_set_status(sprite_get(g_GameState.m_Park.m_Rides[7].m_Trains[0]), VEHICLE_STATUS_TRAVELLING);
    locator_view_target_reset();
    locator_pick_view_target(LOCATOR_VIEW_TARGET_MOVING_TRAIN, &target);
    EXPECT_EQ(target.m_Found, 1);
    EXPECT_EQ(target.m_Locator.m_Id, LOCATOR_KIND_RIDE | 7u << 8);
    EXPECT_EQ(target.m_Locator.m_X, 7 * 32);
    // 512 is the secondary number of train slot 0, the one that is moving.
    EXPECT_EQ(target.m_Secondary, 512u);
    locator_pick_view_target(LOCATOR_VIEW_TARGET_RIDE, &target);
    EXPECT_EQ(target.m_Found, 0);  // no ride of the first kind
}

TEST_F(LocatorInfo, StationNumbers) {
    add_ride(2);
    TileElement* exit = map_test_add(320, 320, TILE_ELEMENT_KIND_ENTRANCE, 20, 24, 0xF);
    entrance_element_set_entrance_kind(exit, ENTRANCE_KIND_RIDE_EXIT);
    entrance_element_set_ride(exit, 2);
    entrance_element_set_station(exit, 3);
    // An exit counts here as well as an entrance. The track piece below has a station too, but
    // gives -1 because it is neither.
    EXPECT_EQ(locator_station_entrance(pick_element(PAINT_KIND_TRACK, exit).m_Locator), 3);
    TileElement* track = map_test_add(320, 320, TILE_ELEMENT_KIND_TRACK, 30, 34, 0xF);
    track_element_set_type(track, 5);
    track_element_set_station(track, 1);
    track->m_Bytes[7] = 2;
    const Locator piece = pick_element(PAINT_KIND_TRACK, track).m_Locator;
    EXPECT_EQ(locator_station_entrance(piece), -1);
    EXPECT_EQ(locator_ride_entrance_at(piece, 2, 0), 1);
    EXPECT_EQ(locator_ride_entrance_at(piece, 3, 0), 0);
}

}  // namespace
