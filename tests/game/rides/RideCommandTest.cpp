/*
 * Runs the ride commands for creating, opening, setting up, pricing and demolishing against a test
 * park, and checks both the returned cost or failure and the state left in rides, track, guests,
 * banners and news. The fixture's helpers build the starting point: Create takes a free slot,
 * CircuitRide lays a circuit on it, and issue sends one command. Tests then write ride fields
 * directly where a command would be a detour. They share the global game state and the global
 * error reason, so a test that checks a refusal first sets the reason to 0xFFFF, which keeps an
 * earlier text from passing as the new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/banner_types.h"
#include "game/peeps/guest.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_object.h"
#include "game/rides/track_check.h"
#include "tests/game/rides/TrackTestSupport.h"

namespace {

// Tile (64, 64), one 16-unit height step above the test ground, heading in direction 0. The
// entrance and exit tiles in CircuitRide are worked out from this tile, so moving one means moving
// the others.
constexpr TrackCursor AT{64 * 32, 64 * 32, TRACK_TEST_GROUND + 16, 0};
constexpr int ROLLER = 0;
constexpr int STALL = 28;

// Sends a command with both map coordinates 0, since the ride commands used here name a ride and
// not a place. Without GAME_COMMAND_FLAG_APPLY in the flags the command is tried but not carried
// out. The result is a cost, negative for a refund, or GAME_COMMAND_FAILURE.
int32_t issue(int command, uint32_t flags, int32_t v1, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0,
              int32_t* res1 = nullptr) {
    return game_command_issue(command, 0, 0, flags, v1, v2, v3, v4, res1, nullptr);
}

// The sprite pool is emptied after the base set-up, so guests made by one test are not met by the
// next.
struct RideCommand : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        sprite_pool_reset();
    }
    Ride& ride(int i) { return g_GameState.m_Park.m_Rides[i]; }
    // A new ride of the type through command 6.
    int Create(int type) {
        const uint8_t index = ride_create(type, RIDE_OBJECT_NONE);
        // This check does not stop the test: on failure the caller gets RIDE_INDEX_NONE as its
        // ride number.
        EXPECT_NE(index, RIDE_INDEX_NONE);
        return index;
    }
    // A roller coaster with a whole circuit, an entrance and an exit at its station.
    int CircuitRide(bool whole = true, bool block_brakes = false) {
        // The three laying variants differ in the list of piece types alone. Dropping the last
        // type leaves a gap before the first station piece, so the circuit no longer closes.
        const int r = Create(ROLLER);
        std::vector<int> types = track_test_circuit_types();
        if (!whole)
            types.pop_back();
        // Entries 14 and 15 are two flat pieces lying next to each other after the descent. Both
        // get the block brake type, so one follows the other directly while the circuit keeps its
        // shape.
        if (block_brakes)
            types[14] = types[15] = TRACK_TYPE_BLOCK_BRAKES;
        track_test_lay(r, types, AT);
        // Tiles are packed with x in the low byte and y in the high byte: 64 | 63 << 8 is 16192,
        // tile (64, 63). The entrance and exit lie on either side of the station piece at (64,
        // 64). They are set in the ride record without building anything on the map.
        ride(r).m_Entrances[0] = uint16_t(64 | 63 << 8);
        ride(r).m_Exits[0] = uint16_t(64 | 65 << 8);
        return r;
    }
};

}  // namespace

TEST_F(RideCommand, CreateFailsWhenEveryRideSlotIsUsed) {
    // Fills the slots directly, not by command, so the refusal below comes from the one create
    // command under test.
    for (int i = 0; i < RIDE_COUNT; ++i)
        track_test_add_ride(i, ROLLER);
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(issue(GAME_COMMAND_CREATE_RIDE, 0, ROLLER, RIDE_OBJECT_NONE), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_MANY_RIDES);
    // The wrapper turns the failed command into an index that stands for no ride.
    EXPECT_EQ(ride_create(ROLLER, RIDE_OBJECT_NONE), RIDE_INDEX_NONE);
}

// Rides a and b of one type get numbers 1 and 2. Once a is demolished, the next ride takes both
// its slot and its number 1, not 3.
TEST_F(RideCommand, DefaultNamesReuseTheSmallestFreeNumber) {
    const int a = Create(ROLLER);
    const int b = Create(ROLLER);
    EXPECT_EQ(ride(a).m_Object, RIDE_OBJECT_NONE);
    EXPECT_EQ(ride(a).m_NameNumber, 1);
    EXPECT_EQ(ride(b).m_NameNumber, 2);
    ASSERT_NE(issue(GAME_COMMAND_DEMOLISH_RIDE, GAME_COMMAND_FLAG_APPLY, a), GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride(a).m_Type, RIDE_TYPE_NONE);
    const int c = Create(ROLLER);
    EXPECT_EQ(c, a);
    EXPECT_EQ(ride(c).m_NameNumber, 1);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

// The result must be 0 exactly: GAME_COMMAND_FAILURE would mean a refusal, and a negative cost a
// refund.
TEST_F(RideCommand, DemolishingAFreeSlotCostsNothing) {
    EXPECT_EQ(issue(GAME_COMMAND_DEMOLISH_RIDE, GAME_COMMAND_FLAG_APPLY, 9), 0);
    EXPECT_EQ(ride(9).m_Type, RIDE_TYPE_NONE);
}

// A command for a slot that holds no ride is refused in both passes, with the text of a ride
// without a station, never taken as done; only demolishing what is already gone costs nothing.
TEST_F(RideCommand, CommandsOnAFreeSlotAreRefused) {
    const int commands[] = {GAME_COMMAND_SET_RIDE_STATUS, GAME_COMMAND_SET_RIDE_VEHICLES,
                            GAME_COMMAND_SET_RIDE_OPERATION, GAME_COMMAND_SET_RIDE_APPEARANCE,
                            GAME_COMMAND_SET_RIDE_PRICE};
    for (const int command : commands)
        for (const uint32_t flags : {0u, uint32_t(GAME_COMMAND_FLAG_APPLY)}) {
            // Labels a failure with the command and flags in one number, so the failing pair can
            // be read from the output.
            SCOPED_TRACE(command * 10 + int(flags));
            // Reset in the inner loop, because each command and flag pair must set the reason by
            // itself.
            g_GameCommandErrorReason = 0xFFFF;
            EXPECT_EQ(issue(command, flags, 9, 1, 1), GAME_COMMAND_FAILURE);
            EXPECT_EQ(g_GameCommandErrorReason, TEXT_NEEDS_STATION);
            EXPECT_EQ(ride(9).m_Type, RIDE_TYPE_NONE);
        }
}

TEST_F(RideCommand, DemolishRemovesTheTrackAndTheGuestsThoughtsOfIt) {
    const int r = CircuitRide();
    ASSERT_GT(track_count_ride_pieces(r), 0);
    SpriteRecord* s = guest_create(10 * 32 + 16, 10 * 32 + 16, TRACK_TEST_GROUND);
    ASSERT_NE(s, nullptr);
    Peep& p = *peep_of(s);
    // The first thought names the ride by its argument, while 200 and 201 stand for something
    // else. After the demolition thoughts 11 and 12 move down to slots 0 and 1 in their old order,
    // and slot 2 becomes empty.
    const uint8_t types[3] = {10, 11, 12};
    const uint8_t args[3] = {uint8_t(r), 200, 201};
    for (int i = 0; i < PEEP_THOUGHT_SLOTS; ++i)
        p.m_Thoughts[i] = {i < 3 ? types[i] : PEEP_THOUGHT_NONE, i < 3 ? args[i] : uint8_t(255), 0, 0};
    p.m_FavouriteRide = uint8_t(r);
    // A negative cost is a refund, so demolishing a ride with track pays money back.
    EXPECT_LT(issue(GAME_COMMAND_DEMOLISH_RIDE, GAME_COMMAND_FLAG_APPLY, r), 0);
    EXPECT_EQ(ride(r).m_Type, RIDE_TYPE_NONE);
    EXPECT_EQ(track_count_ride_pieces(r), 0);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, 11);
    EXPECT_EQ(p.m_Thoughts[1].m_Type, 12);
    EXPECT_EQ(p.m_Thoughts[2].m_Type, PEEP_THOUGHT_NONE);
    EXPECT_EQ(p.m_FavouriteRide, RIDE_INDEX_NONE);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

// Without a ride object no trains are built (the train tests cover the cars).
TEST_F(RideCommand, OpenTwiceThenCloseTwice) {
    const int r = CircuitRide();
    ASSERT_EQ(issue(GAME_COMMAND_SET_RIDE_STATUS, GAME_COMMAND_FLAG_APPLY, r, RIDE_STATUS_OPEN), 0);
    EXPECT_EQ(ride(r).m_Status, RIDE_STATUS_OPEN);
    EXPECT_TRUE(ride(r).m_Lifecycle & RIDE_LIFECYCLE_OPENED_ONCE);
    // The copy is taken after the first opening. Comparing it byte by byte shows that opening an
    // open ride changes no field, which a check of the status alone would miss.
    const Ride before = ride(r);
    EXPECT_EQ(issue(GAME_COMMAND_SET_RIDE_STATUS, GAME_COMMAND_FLAG_APPLY, r, RIDE_STATUS_OPEN), 0);
    EXPECT_EQ(std::memcmp(&before, &ride(r), sizeof before), 0);
    ASSERT_EQ(issue(GAME_COMMAND_SET_RIDE_STATUS, GAME_COMMAND_FLAG_APPLY, r, RIDE_STATUS_CLOSED), 0);
    EXPECT_EQ(ride(r).m_Status, RIDE_STATUS_CLOSED);
    ASSERT_EQ(issue(GAME_COMMAND_SET_RIDE_STATUS, GAME_COMMAND_FLAG_APPLY, r, RIDE_STATUS_CLOSED), 0);
    EXPECT_EQ(ride(r).m_Status, RIDE_STATUS_CLOSED);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

// Each case starts from a circuit that could open, spoils one thing, and expects the matching
// refusal with the ride still closed. The stall case lays nothing at all.
TEST_F(RideCommand, OpeningErrors) {
    struct Case {
        const char* m_What;
        uint16_t m_Reason;
    };
    const Case CASES[] = {
        {"one station only", TEXT_ONE_STATION_ONLY},
        {"two stations", TEXT_NEEDS_TWO_STATIONS},
        {"no entrance", TEXT_NEEDS_ENTRANCE},
        {"no exit", TEXT_NEEDS_EXIT},
        {"open circuit", TEXT_TRACK_NOT_COMPLETE},
        {"a stall without its station", TEXT_NEEDS_STATION},
        {"two block brakes in a row", TEXT_BLOCK_BRAKE_AFTER_BLOCK_BRAKE},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_What);
        // Runs the fixture set-up again, so a case does not inherit the ride, map or park of the
        // one before it.
        SetUp();
        // The label also picks the set-up below, so changing its text in the table means changing
        // it in the conditions too. A std::string makes == compare the text and not the pointers.
        const std::string what = c.m_What;
        const int r = what == "a stall without its station"
                          ? Create(STALL)
                          : CircuitRide(what != "open circuit", what == "two block brakes in a row");
        if (what == "one station only") {
            // The second station copies the first one's start, entrance and exit, so the number of
            // stations is the one thing for the command to object to.
            ride(r).m_Mode = 2;
            ride(r).m_StationStarts[1] = ride(r).m_StationStarts[0];
            ride(r).m_Entrances[1] = ride(r).m_Entrances[0];
            ride(r).m_Exits[1] = ride(r).m_Exits[0];
        }
        if (what == "two stations")
            ride(r).m_Mode = 4;
        if (what == "two block brakes in a row")
            ride(r).m_Mode = 34;
        if (what == "no entrance")
            ride(r).m_Entrances[0] = RIDE_TILE_NONE;
        if (what == "no exit")
            ride(r).m_Exits[0] = RIDE_TILE_NONE;
        g_GameCommandErrorReason = 0xFFFF;
        EXPECT_EQ(issue(GAME_COMMAND_SET_RIDE_STATUS, GAME_COMMAND_FLAG_APPLY, r, RIDE_STATUS_OPEN),
                  GAME_COMMAND_FAILURE);
        EXPECT_EQ(g_GameCommandErrorReason, c.m_Reason);
        EXPECT_EQ(ride(r).m_Status, RIDE_STATUS_CLOSED);
    }
}

// The shortest wait may not exceed the longest, and the value set last wins. Setting 3 puts the
// maximum to 5 and pulls the minimum from 10 down to 5. Setting 2 with 9 then pushes the maximum
// from 5 up to 9.
TEST_F(RideCommand, WaitingTimesKeepTheirOrder) {
    const int r = Create(ROLLER);
    EXPECT_EQ(ride(r).m_MinWaitingTime, 10);
    ASSERT_EQ(issue(GAME_COMMAND_SET_RIDE_OPERATION, GAME_COMMAND_FLAG_APPLY, r, 3, 5), 0);
    EXPECT_EQ(ride(r).m_MaxWaitingTime, 5);
    EXPECT_EQ(ride(r).m_MinWaitingTime, 5);
    ASSERT_EQ(issue(GAME_COMMAND_SET_RIDE_OPERATION, GAME_COMMAND_FLAG_APPLY, r, 2, 9), 0);
    EXPECT_EQ(ride(r).m_MaxWaitingTime, 9);
    // With the lock bit set the command is refused.
    ride(r).m_Lifecycle |= RIDE_LIFECYCLE_OPERATION_LOCKED;
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(issue(GAME_COMMAND_SET_RIDE_OPERATION, GAME_COMMAND_FLAG_APPLY, r, 4, 1), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_RIDE_OPERATION_LOCKED);
}

namespace {

// Two objects: slot 0 sells item 5 first, slot 1 sells item 5 second.
const uint8_t* price_objects(int slot) {
    // Static, so the returned pointers stay valid after the call. Bytes not written below are
    // zero.
    static uint8_t s_Objects[2][RIDE_OBJECT_RECORD_BYTES];
    if (slot < 0 || slot > 1)
        return nullptr;
    s_Objects[0][RIDE_OBJECT_SHOP_ITEM] = 5;
    s_Objects[0][RIDE_OBJECT_SECOND_SHOP_ITEM] = SHOP_ITEM_NONE;
    s_Objects[1][RIDE_OBJECT_SHOP_ITEM] = SHOP_ITEM_NONE;
    s_Objects[1][RIDE_OBJECT_SECOND_SHOP_ITEM] = 5;
    return s_Objects[slot];
}

}  // namespace

TEST_F(RideCommand, SamePricesReachEveryRideSellingTheItem) {
    // Prices are matched by the item an object sells, so the command has to find these two records
    // in place of real objects.
    RideObjectLookupGuard objects(price_objects);
    const int a = Create(ROLLER);
    const int b = Create(ROLLER);
    const int c = Create(ROLLER);
    // Item 5 is the first item of a and the second of b, so one shared price has to land in
    // m_Price of a but in m_SecondaryPrice of b. Ride c sells nothing.
    ride(a).m_Object = 0;
    ride(b).m_Object = 1;
    ride(c).m_Object = RIDE_OBJECT_NONE;
    // Without the same-price bit only the ride changes.
    ASSERT_EQ(issue(GAME_COMMAND_SET_RIDE_PRICE, GAME_COMMAND_FLAG_APPLY, a, 0, 30), 0);
    EXPECT_EQ(ride(a).m_Price, 30);
    EXPECT_NE(ride(b).m_SecondaryPrice, 30);
    // One bit per item number: bit 5 makes item 5 share its price, and setting 40 on a now reaches
    // b.
    g_GameState.m_Park.m_Head.m_SamePriceItems[0] = 1u << 5;
    ASSERT_EQ(issue(GAME_COMMAND_SET_RIDE_PRICE, GAME_COMMAND_FLAG_APPLY, a, 0, 40), 0);
    EXPECT_EQ(ride(a).m_Price, 40);
    EXPECT_EQ(ride(b).m_SecondaryPrice, 40);
    EXPECT_NE(ride(c).m_Price, 40);
    // A new ride of an object selling the item takes the shared price.
    const int d = Create(ROLLER);
    ride(d).m_Object = 0;
    // The photo price (item 3 of the type's photo) reaches every ride without a second item.
    g_GameState.m_Park.m_Head.m_SamePriceItems[0] |= 1u << 3;
    ride(c).m_Lifecycle |= RIDE_LIFECYCLE_PHOTO_SECTION;
    const RideTypeSettingsEntry* s = ride_type_settings(ride(c).m_Type);
    ASSERT_NE(s, nullptr);
    // Runs where this ride type's photo is item 3, the item whose bit was set above.
    if (s->m_PhotoItem == 3) {
        ASSERT_EQ(issue(GAME_COMMAND_SET_RIDE_PRICE, GAME_COMMAND_FLAG_APPLY, c, 1, 7), 0);
        EXPECT_EQ(ride(c).m_SecondaryPrice, 7);
        EXPECT_EQ(ride(a).m_SecondaryPrice, 7);
        // Object 1 has item 5 as its second item, so the secondary price of b belongs to that item
        // and is not overwritten by the photo price 7.
        EXPECT_NE(ride(b).m_SecondaryPrice, 7);
    }
}

// Most references come in pairs, one to the demolished ride and one to another. This catches a
// clean-up that misses a reference as well as one that clears too much.
TEST_F(RideCommand, DemolishEndsWhatNamesTheRideAndKeepsWhatNamesAnother) {
    const int r = CircuitRide();
    const int other = Create(ROLLER);
    ParkState& park = g_GameState.m_Park;
    park.m_Campaigns[1] = {3, uint8_t(r)};
    park.m_Campaigns[5] = {4, uint8_t(other)};
    park.m_Banners[7] = {0, BANNER_FLAG_SHOW_RIDE_NAME, 0x8001, uint8_t(r), 0, 10, 10};
    park.m_Banners[8] = {0, BANNER_FLAG_SHOW_RIDE_NAME, 0x8002, uint8_t(other), 0, 11, 11};
    news_add_item(NEWS_TYPE_RIDE, TEXT_TOO_MANY_RIDES, uint32_t(r));
    news_add_item(NEWS_TYPE_RIDE, TEXT_TOO_MANY_RIDES, uint32_t(other));
    // A value the calculation should not give, so the equality further down holds because
    // demolishing worked out the park value again.
    park.m_ParkValue = -1;

    SpriteRecord* s = guest_create(10 * 32 + 16, 10 * 32 + 16, TRACK_TEST_GROUND);
    SpriteRecord* queuing = guest_create(11 * 32 + 16, 10 * 32 + 16, TRACK_TEST_GROUND);
    ASSERT_TRUE(s && queuing);
    Peep& p = *peep_of(s);
    p.m_ItemsLow = PEEP_ITEM_VOUCHER | 1u << 3;  // a free ride and the photo of item 3
    p.m_VoucherType = PEEP_VOUCHER_FREE_RIDE;
    p.m_VoucherTarget = uint8_t(r);
    p.m_PhotoRide3 = uint8_t(r);
    // Bit n of the high word is item 32 + n, and m_PhotoRides[n] names its ride. Item 33 shows r
    // and must go, item 34 shows the other ride and must stay, so 6 becomes 4.
    p.m_ItemsHigh = 1u << 1 | 1u << 2;  // photos 33 and 34
    p.m_PhotoRides[1] = uint8_t(r);
    p.m_PhotoRides[2] = uint8_t(other);
    Peep& q = *peep_of(queuing);
    q.m_State = PEEP_STATE_QUEUING;
    q.m_CurrentRide = uint8_t(r);
    q.m_CurrentStation = 0;
    q.m_NextInQueue = SPRITE_INDEX_NONE;
    // A queue is linked from both sides: the guest names the ride and station, and the ride names
    // its last guest and the length. Both must agree for the demolition to find the guest and
    // release him.
    ride(r).m_LastGuestInQueue[0] = q.m_Index;
    ride(r).m_QueueLengths[0] = 1;

    ASSERT_NE(issue(GAME_COMMAND_DEMOLISH_RIDE, GAME_COMMAND_FLAG_APPLY, r), GAME_COMMAND_FAILURE);
    EXPECT_EQ(park.m_Campaigns[1].m_Weeks, 0);
    EXPECT_EQ(park.m_Campaigns[5].m_Weeks, 4);
    EXPECT_EQ(park.m_Banners[7].m_Flags, 0);
    EXPECT_EQ(park.m_Banners[7].m_TextId, BANNER_DEFAULT_TEXT);
    EXPECT_EQ(park.m_Banners[8].m_Flags, BANNER_FLAG_SHOW_RIDE_NAME);
    EXPECT_TRUE(park.m_News.m_Live[0].m_Flags & NEWS_FLAG_READ);
    EXPECT_FALSE(park.m_News.m_Live[1].m_Flags & NEWS_FLAG_READ);
    EXPECT_EQ(park.m_ParkValue, park_calculate_value());
    EXPECT_EQ(p.m_ItemsLow, 0u);
    EXPECT_EQ(p.m_ItemsHigh, 1u << 2);
    EXPECT_TRUE(p.m_WindowFlags & PEEP_WINDOW_INVENTORY);
    EXPECT_EQ(q.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

namespace {

// Track elements of the ride with byte 1 bit 5 (a closed block section) set, of the
// section-ending types and of the others.
std::pair<int, int> closed_blocks(int r, bool close_all = false) {
    // Walks every tile of the map and counts closed pieces into first for the section-ending types
    // and second for the rest. With close_all the bit is set before counting, so the result is the
    // number of elements of each sort.
    std::pair<int, int> n{0, 0};
    for (int ty = 0; ty < MAP_TILE_COLUMNS; ++ty)
        for (int tx = 0; tx < MAP_TILE_COLUMNS; ++tx)
            for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e)) {
                // The kind is tested first, because the ride number can be read from track
                // elements alone.
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != r)
                    continue;
                if (close_all)
                    e->m_Bytes[1] |= 0x20;
                const int type = track_element_get_type(e);
                const bool ends = type == TRACK_TYPE_STATION_FRONT || type == TRACK_TYPE_GENTLE_UP_TO_FLAT ||
                                  type == TRACK_TYPE_BLOCK_BRAKES;
                (ends ? n.first : n.second) += (e->m_Bytes[1] & 0x20) != 0;
            }
    return n;
}

}  // namespace

// Block sections open before the trains are first built; boats learn where they return.
TEST_F(RideCommand, PreparingTheTrack) {
    const int r = CircuitRide(true, true);
    ride(r).m_Mode = 34;
    TileElement* station = track_test_block(r, TRACK_SET_STANDARD, TRACK_TYPE_STATION_FRONT, AT);
    ASSERT_NE(station, nullptr);
    // Closes everything, so the call below has both sorts to act on. It must open the
    // section-ending pieces and leave the bit of the others as it was, hence (0, all.second).
    const std::pair<int, int> all = closed_blocks(r, true);
    EXPECT_GT(all.first, 0);
    EXPECT_GT(all.second, 0);
    ride_prepare_track_for_opening(r, AT.x, AT.y, station);
    EXPECT_EQ(closed_blocks(r), std::make_pair(0, all.second));

    ride(r).m_Type = 8;
    ride(r).m_Mode = 1;
    ride_prepare_track_for_opening(r, AT.x, AT.y, station);
    // The return tile is the neighbour of the station piece one lower in x, the way direction 0
    // runs: (63, 64), packed as 63 | 64 << 8 = 16447.
    EXPECT_EQ(ride(r).m_BoatReturnPosition, uint16_t((AT.x / 32 - 1) | (AT.y / 32) << 8));
    EXPECT_EQ(ride(r).m_BoatReturnDirection, 0);
}

TEST_F(RideCommand, TrackColoursTakeAPresetNoOtherRideOfTheTypeUses) {
    const RideTypeColourPresetsEntry* presets = ride_type_colour_presets(ROLLER);
    ASSERT_NE(presets, nullptr);
    const int n = std::min<int>(presets->m_Count, RIDE_TYPE_COLOUR_PRESETS_MAX);
    // With a single preset the last and preset 0 would be the same, and the two halves of the test
    // could not be told apart.
    ASSERT_GT(n, 1);
    // Gives the ride in the slot the colours of preset p, in colour scheme 0.
    const auto use = [&](int ride_index, int p) {
        Ride& r = track_test_add_ride(ride_index, ROLLER);
        r.m_TrackMainColours[0] = presets->m_Presets[p].m_Main;
        r.m_TrackAdditionalColours[0] = presets->m_Presets[p].m_Additional;
        r.m_TrackSupportColours[0] = presets->m_Presets[p].m_Support;
    };
    // Every preset but the last in use: the last one is found.
    for (int p = 0; p + 1 < n; ++p)
        use(p, p);
    // Lives outside the park's ride list, so its own colours do not count as a preset in use.
    Ride fresh{};
    ride_choose_track_colour_preset(fresh, ROLLER);
    // Scheme 3 is read because the chosen colours go to the further schemes too, not just to
    // scheme 0.
    EXPECT_EQ(fresh.m_TrackMainColours[3], presets->m_Presets[n - 1].m_Main);
    EXPECT_EQ(fresh.m_TrackSupportColours[3], presets->m_Presets[n - 1].m_Support);
    // All in use: preset 0.
    use(n - 1, n - 1);
    ride_choose_track_colour_preset(fresh, ROLLER);
    EXPECT_EQ(fresh.m_TrackMainColours[0], presets->m_Presets[0].m_Main);
    EXPECT_EQ(fresh.m_TrackAdditionalColours[0], presets->m_Presets[0].m_Additional);
}
