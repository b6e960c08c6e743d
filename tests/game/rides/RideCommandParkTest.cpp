/*
 * Runs the ride commands against a small park made by the test builder: opening, closing,
 * demolishing and creating rides. Commands go through the common command entry, and the results
 * are read from the global ride records, the map's tile elements and the sprite lists. Where a
 * command has to give something back, counts taken beforehand are compared afterwards. The
 * language, the user strings and the construction state are also global, so the tests that change
 * them put them back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/shop_item.h"
#include "game/rides/track_check.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/TestParkBuilder.h"
#include "text_ids.h"

namespace {

using RideCommandPark = TestParkTest;

// Takes tile coordinates and multiplies them by 32 for the map lookup. It follows the tile's
// elements to the end and adds 1 for each that matches, so stacked elements of one kind are all
// counted.
int kind_count(int tx, int ty, int kind) {
    int n = 0;
    for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
        n += tile_element_get_kind(e) == kind;
    return n;
}

}  // namespace

TEST_F(RideCommandPark, TheBuilderOpensARideReachedByPathFromTheParkEntrance) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const TestPark& park = builder.Park();
    EXPECT_GE(park.m_CarSlot, 0);
    EXPECT_GE(park.m_StallSlot, 0);
    EXPECT_GE(park.m_ParkEntranceSlot, 0);
    const Ride* r = ride_get_used(park.m_Ride);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_Type, TestParkBuilder::RIDE_TYPE);
    EXPECT_EQ(r->m_Object, park.m_CarSlot);
    EXPECT_EQ(r->m_Status, RIDE_STATUS_OPEN);
    EXPECT_EQ(track_count_ride_pieces(park.m_Ride), 22);
    // Entrances and exits are kept as packed tiles, x in the low byte and y in the high byte,
    // while the park entrance further down is kept in map units of 32 per tile.
    EXPECT_EQ(r->m_Entrances[0], uint16_t(TEST_PARK_ENTRANCE_X | TEST_PARK_SIDE_Y << 8));
    EXPECT_EQ(r->m_Exits[0], uint16_t(TEST_PARK_EXIT_X | TEST_PARK_SIDE_Y << 8));
    EXPECT_TRUE(r->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_NE(r->m_Trains[0], 0xFFFF);
    EXPECT_EQ(g_GameState.m_Park.m_Head.m_Entrances[0].m_X, TEST_PARK_GATE_X * 32);
    // The park gate spans three tiles along x, and each of them must hold exactly one entrance
    // element.
    for (int dx = -1; dx <= 1; ++dx)
        EXPECT_EQ(kind_count(TEST_PARK_GATE_X + dx, TEST_PARK_GATE_Y, TILE_ELEMENT_KIND_ENTRANCE), 1) << dx;
    for (const TestParkPath& path : TEST_PARK_PATHS)
        EXPECT_EQ(kind_count(path.m_X, path.m_Y, TILE_ELEMENT_KIND_PATH), 1) << path.m_X << "," << path.m_Y;
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

namespace {

// Every element of the map that belongs to the ride: track, entrances and exits, queues.
int ride_elements(int ride) {
    int n = 0;
    for (int ty = 0; ty < MAP_TILE_COLUMNS; ++ty)
        for (int tx = 0; tx < MAP_TILE_COLUMNS; ++tx)
            for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e)) {
                const int kind = tile_element_get_kind(e);
                n += kind == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride;
                // Park gates share this element kind, so they are ruled out before the ride number
                // is compared.
                n += kind == TILE_ELEMENT_KIND_ENTRANCE &&
                     entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_PARK_ENTRANCE &&
                     entrance_element_get_ride(e) == ride;
            }
    return n;
}

// Issues the command with the apply flag, so the change is really made. A result of 0 is what the
// tests take as success.
int32_t set_status(int ride, int status) {
    return game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, ride, status);
}

}  // namespace

TEST_F(RideCommandPark, OpenCloseTwiceAndDemolishLeaveNothingOfTheRide) {
    TestParkBuilder builder(m_Resources.Path());
    // The builder's stages run in this order, and the chain ends at the first that fails. Opening
    // is held back so that the counts below are taken before any train exists.
    ASSERT_TRUE(builder.Objects() && builder.SetUpObjects() && builder.Land() && builder.ParkEntrance() &&
                builder.Paths() && builder.Ride());
    const uint8_t index = builder.Park().m_Ride;
    const uint16_t vehicles = sprite_list_count(SPRITE_LIST_VEHICLES);
    const uint16_t spare = sprite_spare_count();
    ASSERT_TRUE(builder.Open());
    Ride& r = g_GameState.m_Park.m_Rides[index];
    EXPECT_TRUE(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_GT(sprite_list_count(SPRITE_LIST_VEHICLES), vehicles);

    // A rider, a guest at the queue's front and one queuing.
    SpriteRecord* rider = guest_create(TEST_PARK_STATION_X * 32 + 16, TEST_PARK_STATION_Y * 32 + 16, 14 * 8);
    SpriteRecord* queuing = guest_create(TEST_PARK_ENTRANCE_X * 32 + 16, (TEST_PARK_SIDE_Y + 1) * 32 + 16, 14 * 8);
    ASSERT_TRUE(rider && queuing);
    Peep& p = *peep_of(rider);
    // The rider is placed by hand, so his state, his ride number and the ride's rider count must
    // be set to agree.
    p.m_State = PEEP_STATE_ON_RIDE;
    p.m_CurrentRide = index;
    p.m_Happiness = 200;
    p.m_HappinessTarget = 150;
    r.m_NumRiders = 1;
    Peep& q = *peep_of(queuing);
    q.m_State = PEEP_STATE_QUEUING;
    q.m_CurrentRide = index;
    q.m_CurrentStation = 0;
    // A queue of one needs three matching entries: the guest has no successor, the station names
    // him as last, and the length is 1.
    q.m_NextInQueue = SPRITE_INDEX_NONE;
    r.m_LastGuestInQueue[0] = q.m_Index;
    r.m_QueueLengths[0] = 1;

    // Closing keeps the trains and the rider; closing again removes both.
    ASSERT_EQ(set_status(index, RIDE_STATUS_CLOSED), 0);
    EXPECT_TRUE(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_EQ(p.m_State, PEEP_STATE_ON_RIDE);
    ASSERT_EQ(set_status(index, RIDE_STATUS_CLOSED), 0);
    EXPECT_FALSE(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_VEHICLES), vehicles);
    // The rider stands on the path side of the exit, which faces the station (-y).
    EXPECT_EQ(p.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(p.m_X, TEST_PARK_EXIT_X * 32 + 16);
    // The exit faces -y, so the path side is +y: 20 units on from the tile's centre.
    EXPECT_EQ(p.m_Y, TEST_PARK_SIDE_Y * 32 + 16 + 20);
    EXPECT_EQ(p.m_Z, r.m_StationHeights[0] * 8 + 2);
    // Happiness and its target both become 75, half of the target of 150; half of the former
    // happiness would have been 100.
    EXPECT_EQ(p.m_Happiness, 75);
    EXPECT_EQ(p.m_HappinessTarget, 75);
    EXPECT_EQ(r.m_NumRiders, 0);
    // Closing does not disturb the queue; it is the demolition below that sends this guest away
    // and unlinks him.
    EXPECT_EQ(q.m_State, PEEP_STATE_QUEUING);

    // Demolishing may return an amount of money, so the result is compared with the failure value
    // and not with 0.
    ASSERT_NE(game_command_issue(GAME_COMMAND_DEMOLISH_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY, index),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride_get_used(index), nullptr);
    EXPECT_EQ(ride_elements(index), 0);
    EXPECT_EQ(q.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(q.m_NextInQueue, SPRITE_INDEX_NONE);
    // Both guests were made after the spare sprites were counted, so they must be removed before
    // the counts can match.
    sprite_remove(rider);
    sprite_remove(queuing);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_VEHICLES), vehicles);
    EXPECT_EQ(sprite_spare_count(), spare);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

// Opening takes a measurement record; removing the trains gives it back but keeps the
// test results; the ride under construction keeps its status.
TEST_F(RideCommandPark, StatusChangesKeepTestResultsAndSkipTheRideUnderConstruction) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const uint8_t index = builder.Park().m_Ride;
    Ride& r = g_GameState.m_Park.m_Rides[index];
    EXPECT_NE(r.m_Measurement, RIDE_MEASUREMENT_NONE);
    r.m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
    // Two closes are needed: the first leaves the trains standing and the second removes them.
    ASSERT_EQ(set_status(index, RIDE_STATUS_CLOSED), 0);
    ASSERT_EQ(set_status(index, RIDE_STATUS_CLOSED), 0);
    EXPECT_FALSE(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    EXPECT_TRUE(r.m_Lifecycle & RIDE_LIFECYCLE_TESTED);
    EXPECT_EQ(r.m_Measurement, RIDE_MEASUREMENT_NONE);

    g_RideConstruction.m_Active = true;
    g_RideConstruction.m_Ride = index;
    // The command reports success yet leaves the ride closed and without trains, so the return
    // value alone does not tell whether the status changed.
    EXPECT_EQ(set_status(index, RIDE_STATUS_OPEN), 0);
    EXPECT_EQ(r.m_Status, RIDE_STATUS_CLOSED);
    EXPECT_FALSE(r.m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT);
    g_RideConstruction.m_Active = false;
    // The construction state is cleared before the retry, which shows that nothing else was
    // holding the ride closed.
    g_RideConstruction.m_Ride = RIDE_CONSTRUCTION_NO_RIDE;
    ASSERT_EQ(set_status(index, RIDE_STATUS_OPEN), 0);
    EXPECT_EQ(r.m_Status, RIDE_STATUS_OPEN);
}

TEST_F(RideCommandPark, AStallAsksItsItemsDefaultPrice) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Objects() && builder.SetUpObjects());
    const uint8_t stall = ride_create(TestParkBuilder::STALL_TYPE, builder.Park().m_StallSlot);
    ASSERT_NE(stall, RIDE_INDEX_NONE);
    EXPECT_EQ(g_GameState.m_Park.m_Rides[stall].m_Price, shop_item_default_price(SHOP_ITEM_DRINK));
    // A default price of zero would let the comparison above pass even if the stall's price had
    // never been set.
    EXPECT_NE(shop_item_default_price(SHOP_ITEM_DRINK), 0);
}

// A ride of an object with a name of its own keeps that name as text, made when the ride
// is: where that text cannot be made (no language, as in the content tools) or cannot be
// kept (the name in use, every user string taken), the ride takes the default name, read
// when it is shown; never a text of the missing string nor no name at all.
TEST_F(RideCommandPark, AnOwnNamedRideAlwaysHasANameThatReads) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Objects() && builder.SetUpObjects());
    const int slot = builder.Park().m_StallSlot;
    auto* object = const_cast<RideObject*>(ride_object_record(slot));
    ASSERT_NE(object, nullptr);
    // The flag is added to the loaded object's own bytes, in little-endian order, so rides created
    // from now on see an object with its own name.
    write_le32(object->m_Bytes + RIDE_OBJECT_FLAGS, object->Flags() | RIDE_OBJECT_FLAG_OWN_DESCRIPTION);
    ASSERT_TRUE(string_id_has_text(object->NameString()));
    std::string texts;
    texts.push_back(char(TEXT_FORMAT_STRINGID));
    texts += " ";
    texts.push_back(char(TEXT_FORMAT_COMMA16));
    // The default name is a string id, a space and a number. Type names start at id 2, so 2 + 28
    // names type 28, in line with the argument checked below.
    const std::string language = make_language_file({{TEXT_RIDE_NAME_DEFAULT, texts}, {2 + 28, "Drinks"}});
    struct Case {
        const char* m_What;
        bool m_Language;
        bool m_StringsFull;
        const char* m_Want;  // the user string's text; null for the default name
    };
    const Case cases[] = {
        {"the texts loaded", true, false, "Test stall 1"},
        {"no language loaded", false, false, nullptr},
        {"every user string taken", true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Each case starts without a language, so the texts loaded for an earlier case cannot help
        // a later one.
        game_text_unload_language();
        if (c.m_Language) {
            ASSERT_TRUE(load_language_file_bytes(language.data(), language.size()));
            // A language load forgets the objects' texts until they load again.
            game_text_set_object_string(object->NameString(), "Test stall");
        }
        user_strings_clear_all();
        if (c.m_StringsFull)
            for (auto& text : g_GameState.m_Park.m_UserStrings)
                std::snprintf(text, sizeof text, "taken");
        const uint8_t index = ride_create(TestParkBuilder::STALL_TYPE, uint8_t(slot));
        ASSERT_NE(index, RIDE_INDEX_NONE);
        const Ride& r = g_GameState.m_Park.m_Rides[index];
        if (c.m_Want != nullptr) {
            // The range is asserted first because the next line turns the id into an array index
            // by keeping its low ten bits.
            ASSERT_TRUE(r.m_Name >= STRING_ID_USER_FIRST && r.m_Name <= STRING_ID_USER_LAST) << r.m_Name;
            EXPECT_STREQ(g_GameState.m_Park.m_UserStrings[r.m_Name & 0x3FF], c.m_Want);
        } else {
            EXPECT_EQ(r.m_Name, TEXT_RIDE_NAME_DEFAULT);
            EXPECT_EQ(r.m_NameArg, uint16_t(r.m_Type + 2));
        }
        // The ride is removed so that the next case creates its own from the same starting point.
        ASSERT_NE(game_command_issue(GAME_COMMAND_DEMOLISH_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY, index, 0, 0, 0, nullptr,
                                     nullptr),
                  GAME_COMMAND_FAILURE);
    }
    game_text_unload_language();
    user_strings_clear_all();
}
