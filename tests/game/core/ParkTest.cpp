/*
 * Tests the park's economy and scenario rules by planting values in the global game state, calling
 * the park functions and reading the same state back. Table-driven tests hold a setup and an
 * expected result per case, and most of them run the fixture's SetUp and TearDown by hand around
 * each case so that cases do not affect one another. Where a result depends on chance, two helpers
 * search for a generator state whose next draws come out as wanted and store it just before the
 * call under test. News items, logged messages, window updates and HUD calls are checked as side
 * effects.
 */
#include "game/core/park.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/news.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkTestSupport.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

ParkState& park() { return g_GameState.m_Park; }

// A rated ride of type 0 whose averages cost the rating nothing (46 and 65 after / 8).
TestRide balanced_ride() {
    TestRide r;
    // 368 / 8 = 46 and 520 / 8 = 65. The two averages still earn (46 + 65) / 10 = 11 points, which
    // is the 11 in the sums of the rating table, so changing either number shifts several expected
    // ratings.
    r.m_Excitement = 368;
    r.m_Intensity = 520;
    return r;
}

// Guests inside the park, counted by the park as well.
void add_guests(int count, uint8_t happiness) {
    for (int i = 0; i < count; ++i)
        park_test_add_guest(happiness);
    // The park's counter is kept apart from the guest sprites, so both have to be raised. It grows
    // by count rather than being set, which lets a test call this more than once. The cast narrows
    // the int sum back to the 16-bit field.
    park().m_GuestsInPark = uint16_t(park().m_GuestsInPark + count);
}

void give_thought(SpriteRecord* guest, uint8_t type) {
    peep_set_field_u8(*guest, PEEP_FIELD_THOUGHT_TYPE, type);
    // The age is written with the type so that an age left from an earlier thought cannot stay
    // with the new one.
    peep_set_field_u8(*guest, PEEP_FIELD_THOUGHT_AGE, 0);
}

// The award type a draw names.
int award_of(uint32_t r) { return int(((r & 0xFF) * 17) >> 8); }

// A generator state whose first draws name the award types given.
void seed_award_draws(const std::vector<int>& types) {
    // Both words vary: with one fixed, consecutive draws are tied to each other.
    for (uint32_t s0 = 1; s0 < (1u << 24); ++s0) {
        // The unsigned product wraps modulo 2^32, which is well defined. The factor is odd, so
        // different values of s0 give different values of s1.
        const uint32_t s1 = s0 * 0x9E3779B9u;
        // game_random_seeded advances the two words it is given. The draws therefore run on
        // copies, and s0 and s1 still hold the starting state when a match has to be stored.
        uint32_t a = s0;
        uint32_t b = s1;
        bool match = true;
        // award_of scales the low byte of a draw to 0..16: byte 255 gives 255 * 17 >> 8 = 16. Type
        // 6 comes from bytes 91 to 105, since 91 * 17 = 1547 and 1547 >> 8 = 6, while 106 * 17 =
        // 1802 gives 7. A sequence matches only if each draw falls in the band of its type.
        for (int t : types)
            if (award_of(game_random_seeded(a, b)) != t) {
                match = false;
                break;
            }
        if (match) {
            // What is stored is the state before the first matching draw, so the next draw taken
            // from the game state is the first one on the list. Any draw taken between this call
            // and the code under test would shift the sequence, so seeding belongs at the end of a
            // setup.
            g_GameState.m_Date.m_RandomS0 = s0;
            g_GameState.m_Date.m_RandomS1 = s1;
            return;
        }
    }
    // ADD_FAILURE does not stop the test. The generator state stays as it was, and the checks that
    // follow may then fail as well; this message is the one to look at first.
    ADD_FAILURE() << "no generator state draws these awards";
}

// A generator state whose draws pass `accept`, one predicate per draw.
void seed_draws(const std::vector<std::function<bool(uint32_t)>>& accept) {
    // The same search as seed_award_draws, with a free test per draw instead of an award type. A
    // predicate that returns true for everything still uses up a draw, so it can stand for a draw
    // whose value does not matter but whose place in the sequence does.
    for (uint32_t s0 = 1; s0 < (1u << 24); ++s0) {
        const uint32_t s1 = s0 * 0x9E3779B9u;
        uint32_t a = s0;
        uint32_t b = s1;
        bool match = true;
        for (const auto& ok : accept)
            if (!ok(game_random_seeded(a, b))) {
                match = false;
                break;
            }
        if (match) {
            g_GameState.m_Date.m_RandomS0 = s0;
            g_GameState.m_Date.m_RandomS1 = s1;
            return;
        }
    }
    ADD_FAILURE() << "no generator state makes these draws";
}

using ParkRating = ParkTest;
using ParkValue = ParkTest;
using ParkGuestProbability = ParkTest;
using ParkGuests = ParkTest;
using ParkAwards = ParkTest;
using ParkRatingWarning = ParkTest;
using ScenarioObjective = ParkTest;
using ParkControl = ParkTest;
using ParkName = ParkTest;
using ParkHistory = ParkTest;
using ParkEntranceFee = ParkTest;
using ParkLand = ParkTest;
using ParkStaff = ParkTest;

}  // namespace

// ParkRating is only another name for the ParkTest fixture, which gives these tests a suite name
// of their own. Each case starts from a fresh park, applies its setup and compares the whole
// rating, so a change to one step of the calculation shows up in every case whose sum contains it.
TEST_F(ParkRating, TheEightStepsAsATable) {
    struct Case {
        const char* m_What;
        std::function<void()> m_Setup;
        int m_Rating;
    };
    const Case cases[] = {
        // 1150 - 650 - 200 - 800 + 600 - 100.
        {"an empty park", [] {}, 0},
        // 2 + 500 + 500 - 200 - 800 + 600 - 100.
        {"26 happy guests", [] { add_guests(26, 200); }, 502},
        {"26 happy guests, harder rating",
         [] {
             add_guests(26, 200);
             // The flag costs 100 points with the same guests: 502 becomes 402.
             park().m_Head.m_Flags |= PARK_FLAG_DIFFICULT_PARK_RATING;
         },
         402},
        // 500 - 200 + 200 + 11 - 800 + 600.
        {"one balanced ride", [] { park_test_add_ride(0, balanced_ride()); }, 311},
        {"one balanced ride with 10% downtime",
         [] {
             TestRide r = balanced_ride();
             // Ten percent downtime takes 20 points off the balanced ride: 311 - 20 = 291.
             r.m_Downtime = 10;
             park_test_add_ride(0, r);
         },
         291},
        // 30 unhappy guests leaving: 502 - 235 + 200 + 11 - 800 + 600.
        {"30 guests leaving",
         [] {
             park_test_add_ride(0, balanced_ride());
             for (int i = 0; i < 30; ++i) {
                 SpriteRecord* g = park_test_add_guest(0);
                 peep_set_field_u32(*g, PEEP_FIELD_FLAGS, PEEP_FLAG_LEAVING_PARK);
                 peep_set_field_u8(*g, PEEP_FIELD_TARGET_TIMER, 89);
             }
             // Set by hand to agree with the thirty guests made above, because the rating reads
             // the counter as well as the sprites.
             park().m_GuestsInPark = 30;
         },
         278},
        {"old and new litter",
         [] {
             park_test_add_ride(0, balanced_ride());
             // The clock is moved on before any litter is made, so that ages of thousands of ticks
             // fit into the time that has passed. The ten items at 7680 cost 4 points each, 311 -
             // 40 = 271. The five at 7679 fall just short of counting, which pins the limit to the
             // tick.
             park().m_ScenarioTicks = 100000;
             for (int i = 0; i < 10; ++i)
                 park_test_add_litter(7680);
             for (int i = 0; i < 5; ++i)
                 park_test_add_litter(7679);
         },
         271},
        {"a rating penalty",
         [] {
             park_test_add_ride(0, balanced_ride());
             // The penalty is taken off point for point: 311 - 100 = 211.
             park().m_RatingPenalty = 100;
         },
         211},
        {"averages away from 46 and 65",
         [] {
             // The expected sum takes out the balanced ride's 11, adds (146 + 85) / 10 = 23 in
             // integer division and subtracts 50 + 10 for the two distances: 311 - 11 + 23 - 60 =
             // 263.
             TestRide r = balanced_ride();
             r.m_Excitement = 8 * 146;  // |146 - 46| / 2 = 50
             r.m_Intensity = 8 * 85;    // |85 - 65| / 2 = 10
             park_test_add_ride(0, r);
         },
         311 - 11 + (146 + 85) / 10 - 60},
        {"unrated rides", [] { park_test_add_ride(0, TestRide{}); }, 200 + 0},
        {"above 999",
         [] {
             // Enough guests and rides to push the sum past the top of the scale, so the case
             // checks the upper limit of 999 rather than any single step.
             add_guests(2000, 255);
             for (int i = 0; i < 22; ++i)
                 park_test_add_ride(i, balanced_ride());
         },
         999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // GoogleTest has already run SetUp once before the body and will run TearDown once after
        // it. The fixture must therefore accept a second SetUp with no TearDown in between, and a
        // second TearDown at the end.
        SetUp();
        c.m_Setup();
        EXPECT_EQ(park_calculate_rating(), c.m_Rating);
        TearDown();
    }
}

TEST_F(ParkValue, RideWorthAndGuestsWithin32Bits) {
    TestRide r;
    r.m_Value = 100;
    r.m_Customers = 10;
    park_test_add_ride(0, r);  // type 0 attracts 85: (100 + 340) x 100 x 10
    park().m_GuestsInPark = 10;
    // The ten guests add 70 each, 700 in all, on top of the ride's 440000.
    EXPECT_EQ(park_calculate_value(), 440000 + 700);

    // This ride keeps the default value of TestRide. It is expected to add nothing at all, not
    // even for the guests its type attracts, so the total stays the same.
    TestRide unvalued;
    park_test_add_ride(1, unvalued);
    EXPECT_EQ(park_calculate_value(), 440000 + 700);

    // 65534 x 65535 is already 4294770690, about twice INT32_MAX. The sum has to be held at the
    // limit; wrapping in 32 bits would give a wrong, possibly negative, park value.
    r.m_Value = 65534;
    r.m_Customers = 65535;
    park_test_add_ride(2, r);
    EXPECT_EQ(park_calculate_value(), INT32_MAX);

    park().m_ParkValue = INT32_MAX;
    // A negative payment is income, so cash and park value are now both huge and their sum passes
    // the upper limit. The company value is park value plus cash minus loan, and it must stop at
    // INT32_MAX.
    finance_payment(-INT32_MAX);
    park().m_Finance.m_Loan = 0;
    EXPECT_EQ(park_company_value(), INT32_MAX);
    park().m_ParkValue = 0;
    park().m_Finance.m_Loan = INT32_MAX;
    g_GameCommandExpenditureCategory = 0;
    // The first payment only takes back the income from above; the second drives the cash far
    // below zero. Subtracting a loan of INT32_MAX from that goes under the lower limit, so the
    // result must stop at INT32_MIN.
    finance_payment(INT32_MAX);
    finance_payment(INT32_MAX);
    EXPECT_EQ(park_company_value(), INT32_MIN);
}

TEST_F(ParkGuestProbability, FeeCrowdingAndAwards) {
    struct Case {
        const char* m_What;
        std::function<void()> m_Setup;
        int m_Probability;
    };
    // With this ride the worth is 300, so the fees used below fall into three bands: 100 is under
    // it, 400 is over it, and 700 is over twice it (600). Cases that leave the ride out have a
    // worth of 0, where a fee of 100 is already over both limits.
    const auto ride_worth_300 = [] {
        TestRide r;
        r.m_Value = 200;
        r.m_Price = 50;
        park_test_add_ride(0, r);  // 2 x (200 - 50); attraction 85
    };
    const auto award = [](int slot, int type) { park().m_Awards[slot] = {3, uint16_t(type)}; };
    const Case cases[] = {
        {"rating 700 alone", [] {}, 550},
        {"a fee above what the rides are worth, twice over", [] { park().m_Head.m_EntranceFee = 100; }, 550 >> 4},
        {"a fee below the ride worth",
         [&] {
             ride_worth_300();
             park().m_Head.m_EntranceFee = 100;
         },
         550},
        {"a fee above the worth, half not",
         [&] {
             ride_worth_300();
             park().m_Head.m_EntranceFee = 400;
         },
         550 >> 2},
        {"a fee above twice the worth",
         [&] {
             ride_worth_300();
             park().m_Head.m_EntranceFee = 700;
         },
         550 >> 4},
        {"money disabled ignores the fee",
         [] {
             park().m_Head.m_EntranceFee = 700;
             // Without this flag a fee of 700 against no rides would give 550 >> 4 = 34. With it
             // the full 550 is kept.
             park().m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
         },
         550},
        {"a positive award", [&] { award(0, 1); }, 550 + 137},
        {"a negative award", [&] { award(0, 0); }, 550 - 137},
        {"two positive awards",
         [&] {
             award(0, 1);
             // Slot 1 stays empty between the two, so the awards must be looked up in every slot
             // and not just up to the first free one. The bonuses build on each other: 550 + 550 /
             // 4 = 687, then 687 + 687 / 4 = 858.
             award(2, 2);
         },
         687 + 171},
        {"an award type a park file made up counts for nothing", [&] { award(0, 40); }, 550},
        {"more guests than the rides attract", [] { park().m_GuestsHeadingForPark = 1; }, 550 >> 2},
        {"the same with limited guest generation",
         [] {
             park().m_GuestsHeadingForPark = 1;
             // With no rides nobody is attracted, so one guest on the way is already too many and
             // quarters 550 to 137. The flag quarters it again, to 34.
             park().m_Head.m_Flags |= PARK_FLAG_DIFFICULT_GUEST_GENERATION;
         },
         550 >> 4},
        {"over 10000 guests",
         [&] {
             ride_worth_300();
             // The ride attracts 85, so 10001 guests are too many for it and also over the fixed
             // limit. Each of the two divides by 4: 550 to 137 to 34.
             park().m_GuestsInPark = 10001;
         },
         550 >> 4},
        {"a rating of 100", [] { park().m_ParkRating = 100; }, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        SetUp();
        // Set between SetUp and the case's own setup, so that a case can still replace it, as the
        // last one does. At 700 the result is 150 below the rating; the same at 100 would be
        // negative, so the expected 50 is a lower bound.
        park().m_ParkRating = 700;
        c.m_Setup();
        EXPECT_EQ(park_guest_generation_probability(), c.m_Probability);
        TearDown();
    }
}

TEST_F(ParkGuestProbability, StoresTheRideWorthAndAttractivenessWithinTheirWidth) {
    TestRide r;
    r.m_Value = 60000;
    for (int i = 0; i < 3; ++i)
        park_test_add_ride(i, r);
    // The broken ride must add no attraction: 3 x 85 = 255 is expected, where four working rides
    // would give 340. The worth cannot show this, as it is at its limit without the fourth ride.
    TestRide broken = r;
    broken.m_Lifecycle = RIDE_LIFECYCLE_BROKEN_DOWN;
    park_test_add_ride(3, broken);
    // Called for the two values it stores on the way; the probability it returns does not matter
    // here. Three rides are worth 3 x 2 x 60000 = 360000, which a plain 16-bit store would cut
    // down to 32320.
    park_guest_generation_probability();
    EXPECT_EQ(park().m_Values.m_RideValueSum, 0xFFFF);  // 360000 does not fit
    EXPECT_EQ(park().m_Values.m_Attractiveness, 3 * 85);
}

TEST_F(ParkGuests, ASpawnPointBringsAGuestWalkingIn) {
    // The highest value the field can hold, so the test gets its guest without seeding the
    // generator. On a recompute tick the update would replace this planted value, hence the tick
    // counter below.
    park().m_Values.m_GuestProbability = 0xFFFF;
    g_GameState.m_Date.m_TickCounter = 1;  // not a recompute tick
    map_set_spawn_point(0, 1000, 2000, 2, 1);
    park_periodic_update();
    ASSERT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 1);
    SpriteRecord* guest = sprite_get(sprite_list_head(SPRITE_LIST_PEOPLE));
    EXPECT_EQ(guest->m_X, 1000);
    EXPECT_EQ(guest->m_Y, 2000);
    // The spawn point gives its height in steps of 16, so 2 becomes 32. The guest faces the other
    // way from the stored direction, 1 becoming 3, and first walks to the middle of its own tile:
    // 1000 rounds down to 992, plus 16 is 1008.
    EXPECT_EQ(guest->m_Z, 32);
    EXPECT_EQ(peep_field_u8(*guest, PEEP_FIELD_STATE), PEEP_STATE_ENTERING_PARK);
    EXPECT_EQ(peep_field_u8(*guest, PEEP_FIELD_DIRECTION), 3);
    EXPECT_EQ(peep_field_u16(*guest, PEEP_FIELD_DEST_X), 992 + 16);
    EXPECT_EQ(peep_field_u16(*guest, PEEP_FIELD_DEST_Y), 1984 + 16);
    EXPECT_EQ(peep_field_u8(*guest, PEEP_FIELD_DEST_TOLERANCE), 5);
    EXPECT_EQ(park().m_GuestsHeadingForPark, 1);

    // Without a spawn point nobody comes.
    map_clear_spawn_point(0);
    park_periodic_update();
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 1);
    // Nothing at all in the editors.
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    // The spawn point is put back so that the editor mode alone can be what keeps guests away. The
    // count of 1 is still the guest from the first update.
    map_set_spawn_point(0, 1000, 2000, 2, 1);
    park_periodic_update();
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 1);
}

TEST_F(ParkGuests, ProbabilityZeroBringsNobodyButCampaignsStillDo) {
    struct Case {
        int m_Campaign;
        uint8_t m_Target;
        int m_Voucher;   // -1 none
        int m_HeadsFor;  // -1 none
    };
    // Each row gives the campaign type, its target, the voucher the guest must carry and the ride
    // it must head for. Types 0 to 3 hand out the voucher of the same number, 4 gives neither a
    // voucher nor a ride, and 5 only sends the guest to the ride. Type 1 does both.
    const Case cases[] = {{0, 0, 0, -1}, {1, 7, 1, 7}, {2, 0, 2, -1}, {3, 21, 3, -1}, {4, 0, -1, -1}, {5, 7, -1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Campaign);
        SetUp();
        TestRide target;
        target.m_Price = 100;
        // The ride sits at index 7 because the cases aimed at a ride name 7. A campaign for an
        // index without a ride brings nobody, as the next test shows.
        park_test_add_ride(7, target);
        park().m_Head.m_EntranceFee = 100;
        // At zero the park's own draw cannot bring a guest, so the one found afterwards must come
        // from the single campaign set below.
        park().m_Values.m_GuestProbability = 0;
        g_GameState.m_Date.m_TickCounter = 1;
        map_set_spawn_point(0, 1000, 2000, 2, 0);
        park().m_Campaigns[c.m_Campaign] = {2, c.m_Target};
        // The park's own draw, then the campaign's within its chance, then the spawn draw.
        seed_draws({[](uint32_t) { return true; }, [](uint32_t r) { return (r & 0xFFFF) <= 200; },
                    [](uint32_t) { return true; }});
        park_periodic_update();
        // A failed ASSERT leaves the test body at once and skips the TearDown at the end of the
        // loop; GoogleTest still runs its own. It has to come first, since the next line looks up
        // the head of the list and needs a guest there.
        ASSERT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 1);
        const SpriteRecord& guest = *sprite_get(sprite_list_head(SPRITE_LIST_PEOPLE));
        const bool voucher = peep_field_u32(guest, PEEP_FIELD_ITEMS_LOW) & PEEP_ITEM_VOUCHER;
        EXPECT_EQ(voucher, c.m_Voucher >= 0);
        if (c.m_Voucher >= 0) {
            EXPECT_EQ(peep_field_u8(guest, PEEP_FIELD_VOUCHER_TYPE), c.m_Voucher);
            // Voucher types 0 and 2 have no target, so the field must be 0 whatever the campaign
            // held. Types 1 and 3 pass the campaign's target on.
            EXPECT_EQ(peep_field_u8(guest, PEEP_FIELD_VOUCHER_TARGET),
                      c.m_Voucher == 0 || c.m_Voucher == 2 ? 0 : c.m_Target);
        }
        if (c.m_HeadsFor >= 0) {
            EXPECT_EQ(peep_field_u8(guest, PEEP_FIELD_TARGET_RIDE), c.m_HeadsFor);
            EXPECT_EQ(peep_field_u8(guest, PEEP_FIELD_TARGET_TIMER), 240);
        } else {
            // 255 means that the guest has no target ride.
            EXPECT_EQ(peep_field_u8(guest, PEEP_FIELD_TARGET_RIDE), 255);
        }
        TearDown();
    }
}

TEST_F(ParkGuests, ACampaignForARideAParkFileDoesNotHaveBringsNobody) {
    park().m_Values.m_GuestProbability = 0;
    g_GameState.m_Date.m_TickCounter = 1;
    map_set_spawn_point(0, 1000, 2000, 2, 0);
    park().m_Campaigns[1] = {2, 200};  // ride 200 is free
    // These are the draws that bring a guest in the test above, so the missing ride is the only
    // thing left that can stop this one.
    seed_draws(
        {[](uint32_t) { return true; }, [](uint32_t r) { return (r & 0xFFFF) <= 200; }, [](uint32_t) { return true; }});
    park_periodic_update();
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 0);
}

TEST_F(ParkAwards, FromFixedGeneratorStates) {
    struct Case {
        const char* m_What;
        std::vector<int> m_Held;  // slots 0.. with 3 months each
        bool m_BadThoughts;
        bool m_Open;
        // The draws the update is expected to take, in order. The list also sets how far the
        // generator must have moved afterwards, so a case fails if the update draws once too often
        // or too rarely.
        std::vector<int> m_Draws;
        int m_Given;  // -1: none
    };
    const Case cases[] = {
        {"a met condition is given", {}, false, true, {6}, 6},
        {"a held type is drawn again", {6}, true, true, {6, 0}, 0},
        {"an excluded type is not given", {1}, true, true, {0}, -1},
        {"an unmet condition gives nothing", {}, false, true, {12}, -1},
        {"four full slots take nothing", {1, 2, 3, 4}, false, true, {6}, -1},
        {"a closed park draws nothing", {}, false, false, {6}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        SetUp();
        // The news text of an award is 2831 plus its type, and only the types these cases hand
        // out, 0 and 6, are loaded.
        park_test_load_texts({2831 + 0, 2831 + 6});
        if (c.m_Open)
            park().m_Head.m_Flags |= PARK_FLAG_OPEN;
        for (size_t i = 0; i < c.m_Held.size(); ++i)
            park().m_Awards[i] = {3, uint16_t(c.m_Held[i])};
        // These guests fulfil the condition of type 0. The case with type 1 already held has them
        // too, so there the held award is the only reason for type 0 to be refused.
        if (c.m_BadThoughts) {
            for (int i = 0; i < 16; ++i)
                give_thought(park_test_add_guest(), 26);
            park().m_GuestsInPark = 16;
        }
        seed_award_draws(c.m_Draws);
        // The expected number of draws is replayed on copies of the seeded state, to compare with
        // the real state after the update. An open park with four full slots must still have taken
        // its draw; a closed park must leave the state untouched.
        uint32_t s0 = g_GameState.m_Date.m_RandomS0;
        uint32_t s1 = g_GameState.m_Date.m_RandomS1;
        if (c.m_Open)
            for (size_t i = 0; i < c.m_Draws.size(); ++i)
                game_random_seeded(s0, s1);

        park_update_awards();

        EXPECT_EQ(g_GameState.m_Date.m_RandomS0, s0) << "draws taken";
        EXPECT_EQ(g_GameState.m_Date.m_RandomS1, s1);
        for (size_t i = 0; i < c.m_Held.size(); ++i)
            EXPECT_EQ(park().m_Awards[i].m_Months, 2);  // aged
        // The held awards fill the slots from 0 up, so a new one belongs in the next slot. With
        // four held that index is past the end, which is why both branches check it before reading
        // the slot.
        const size_t next = c.m_Held.size();
        if (c.m_Given >= 0) {
            ASSERT_LT(next, size_t(PARK_AWARD_SLOTS));
            EXPECT_EQ(park().m_Awards[next].m_Type, c.m_Given);
            EXPECT_EQ(park().m_Awards[next].m_Months, 4);  // 5, aged with the others
            ASSERT_EQ(news_live_count(), 1);
            EXPECT_EQ(park_test_news_text(0), "T" + std::to_string(2831 + c.m_Given));
        } else {
            if (next < size_t(PARK_AWARD_SLOTS)) {
                EXPECT_EQ(park().m_Awards[next].m_Months, 0);
            }
            EXPECT_EQ(news_live_count(), 0);
        }
        TearDown();
    }
}

TEST_F(ParkAwards, TheLastMonthFreesTheSlot) {
    park().m_Awards[2] = {1, 5};
    // The draws name types 0 to 16 only, so 40 is outside the known range. Ageing must work on the
    // month count alone and not look anything up by type.
    park().m_Awards[3] = {2, 40};  // a type a park file made up still ages
    park_update_awards();
    EXPECT_EQ(park().m_Awards[2].m_Months, 0);
    EXPECT_EQ(park().m_Awards[3].m_Months, 1);
}

TEST_F(ParkRatingWarning, TwentyNineDaysBelow700FailTheObjective) {
    park_test_load_texts({3075, 3076, 3077, 3078, 3079});
    RecordingHudTarget hud;
    park().m_ObjectiveType = 6;
    park().m_ObjectiveOutcome = OBJECTIVE_IN_PROGRESS;
    park().m_Head.m_Flags |= PARK_FLAG_OPEN;
    park().m_ParkRating = 699;
    // An ordinary day takes 7 off the penalty: 100 becomes 93. The 29 days that follow would take
    // 203 more, so the 0 checked at the end shows that it stops there and does not go below.
    park().m_RatingPenalty = 100;

    // The first month never warns.
    park_rating_warning_tick();
    EXPECT_EQ(park().m_Values.m_RatingWarningCount, 0);
    EXPECT_EQ(park().m_RatingPenalty, 93);

    g_GameState.m_Date.m_MonthYear = 1;
    std::vector<std::pair<int, std::string>> warnings;
    for (int day = 1; day <= 29; ++day) {
        const int before = news_live_count();
        park_rating_warning_tick();
        // A new item is noticed by the growing count and read from the end of the live list.
        // Collecting the day with the text and comparing the whole list catches a missing warning,
        // an extra one and one on the wrong day.
        if (news_live_count() > before)
            warnings.push_back({day, park_test_news_text(news_live_count() - 1)});
        if (day < 29) {
            // Day 29 is left out because that is the day the objective must fail. Up to day 28 it
            // has to stay open, warnings or not.
            ASSERT_EQ(park().m_ObjectiveOutcome, OBJECTIVE_IN_PROGRESS) << day;
        }
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "T3075"}, {8, "T3076"}, {15, "T3077"}, {22, "T3078"}, {29, "T3079"}};
    EXPECT_EQ(warnings, expected);
    EXPECT_EQ(park().m_ObjectiveOutcome, OBJECTIVE_FAILED);
    EXPECT_EQ(park().m_Head.m_Flags & PARK_FLAG_OPEN, 0u);
    EXPECT_EQ(park().m_GuestValues.m_NewGuestHappiness, NEW_GUEST_HAPPINESS_AFTER_FAILURE);
    EXPECT_EQ(int(hud.CallsNamed("ResetGameSpeed").size()), 1);
    EXPECT_EQ(park().m_RatingPenalty, 0);
    // A failed park stays failed: no more warnings and no reset of the count.
    park().m_ParkRating = 800;
    park_rating_warning_tick();
    EXPECT_EQ(park().m_Values.m_RatingWarningCount, 29);
}

TEST_F(ParkRatingWarning, ADayAt700StartsTheCountAgain) {
    park().m_ObjectiveType = 6;
    park().m_ObjectiveOutcome = OBJECTIVE_IN_PROGRESS;
    g_GameState.m_Date.m_MonthYear = 3;
    park().m_ParkRating = 600;
    for (int i = 0; i < 20; ++i)
        park_rating_warning_tick();
    // Twenty bad days are well into the count but short of the 29 that fail the objective. Exactly
    // 700 counts as good enough and clears them all.
    park().m_ParkRating = 700;
    park_rating_warning_tick();
    EXPECT_EQ(park().m_Values.m_RatingWarningCount, 0);
    // A completed scenario keeps its outcome whatever the rating does afterwards.
    park().m_ObjectiveOutcome = 12345;
    park().m_ParkRating = 100;
    // Forty bad days are more than the 29 that would fail a scenario still in progress.
    for (int i = 0; i < 40; ++i)
        park_rating_warning_tick();
    EXPECT_EQ(park().m_ObjectiveOutcome, 12345);
    // Money disabled: the penalty falls by 40 a day.
    park().m_RatingPenalty = 100;
    park().m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    park_rating_warning_tick();
    EXPECT_EQ(park().m_RatingPenalty, 60);
}

TEST_F(ScenarioObjective, EachTypeMetAndNot) {
    enum Outcome { IN_PROGRESS, MET, FAILED };
    const auto coasters = [](int count, uint16_t excitement, uint32_t length) {
        for (int i = 0; i < count; ++i) {
            // Odd rides carry the 2 in the first class byte and even rides in the second, so ten
            // rides only reach the goal if both bytes are checked.
            park_test_ride_objects().Set(i, i % 2 ? 2 : 0, i % 2 ? 0 : 2);  // either class byte
            TestRide r;
            r.m_Object = uint8_t(i);
            r.m_Excitement = excitement;
            r.m_Stations = 2;
            r.m_StationLength = length;
            park_test_add_ride(i, r);
        }
    };
    const auto first_rides = [](int open, uint16_t excitement) {
        for (int i = 0; i < 5; ++i) {
            TestRide r;
            r.m_Excitement = excitement;
            // The first `open` of the five rides are open and the rest closed. With 4, the last
            // ride is exciting enough but must not count.
            r.m_Status = i < open ? RIDE_STATUS_OPEN : RIDE_STATUS_CLOSED;
            park_test_add_ride(i, r);
        }
    };
    struct Case {
        const char* m_What;
        uint8_t m_Type;
        std::function<void()> m_Setup;
        Outcome m_Outcome;
    };
    const Case cases[] = {
        {"1 at the end with rating and guests", 1, [] { park().m_ParkRating = 600; }, MET},
        {"1 at the end without the rating", 1, [] { park().m_ParkRating = 599; }, FAILED},
        {"1 at the end without the guests", 1,
         [] {
             park().m_ParkRating = 600;
             park().m_GuestsInPark = 999;
         },
         FAILED},
        {"1 before the end", 1, [] { g_GameState.m_Date.m_MonthYear = 7; }, IN_PROGRESS},
        {"2 at the end with the value", 2, [] { park().m_ParkValue = 5000; }, MET},
        {"2 at the end without it", 2, [] { park().m_ParkValue = 4999; }, FAILED},
        {"5 with ten coasters", 5, [&] { coasters(10, 600, 0); }, MET},
        {"5 with nine", 5, [&] { coasters(9, 600, 0); }, IN_PROGRESS},
        {"5 with ten too tame", 5, [&] { coasters(10, 599, 0); }, IN_PROGRESS},
        {"6 with rating and guests", 6, [] { park().m_ParkRating = 700; }, MET},
        {"6 below the rating", 6, [] { park().m_ParkRating = 699; }, IN_PROGRESS},
        {"7 last month's sales", 7, [] { park().m_Expenditure[1][5] = 5000; }, MET},
        {"7 short of them", 7, [] { park().m_Expenditure[1][5] = 4999; }, IN_PROGRESS},
        // Length: two stations of 1 << 16 each, against the guest field 2.
        {"8 with ten long coasters", 8,
         [&] {
             // The goal is held in units of 1 << 16: 2 << 16 = 131072, which two stations of 65536
             // just reach.
             coasters(10, 700, 1u << 16);
             park().m_ObjectiveGuests = 2;
         },
         MET},
        {"8 too short", 8,
         [&] {
             // Two stations of 65535 make 131070, two short of the goal.
             coasters(10, 700, 0xFFFF);
             park().m_ObjectiveGuests = 2;
         },
         IN_PROGRESS},
        {"9 five exciting rides", 9, [&] { first_rides(5, 5000); }, MET},
        {"9 one closed", 9, [&] { first_rides(4, 5000); }, IN_PROGRESS},
        {"12 as 9", 12, [&] { first_rides(5, 5000); }, MET},
        {"10 no loan and the value", 10,
         [] {
             // The fixture leaves a loan in place, so the case has to clear it; the case after
             // this one keeps it and stays in progress with the same park value.
             park().m_Finance.m_Loan = 0;
             park().m_ParkValue = 5000;
         },
         MET},
        {"10 with a loan", 10, [] { park().m_ParkValue = 5000; }, IN_PROGRESS},
        {"11 last month's profit", 11,
         [] {
             // The profit is summed over the columns of last month's row: 2000 + 3000 just reaches
             // the goal of 5000.
             park().m_Expenditure[1][6] = 2000;
             park().m_Expenditure[1][9] = 3000;
         },
         MET},
        {"11 short of it", 11, [] { park().m_Expenditure[1][8] = 4999; }, IN_PROGRESS},
        {"3 checks nothing", 3, [] { park().m_ParkRating = 999; }, IN_PROGRESS},
        {"4 checks nothing", 4, [] { park().m_ParkRating = 999; }, IN_PROGRESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        SetUp();
        park().m_ObjectiveType = c.m_Type;
        park().m_ObjectiveYears = 1;
        park().m_ObjectiveGuests = 1000;
        park().m_ObjectiveMoney = 5000;
        park().m_ObjectiveOutcome = OBJECTIVE_IN_PROGRESS;
        park().m_GuestsInPark = 1000;
        // One objective year ends at month 8, so by default each case is checked at the deadline.
        // The case before the end sets 7. These defaults come before the case's setup, which may
        // overwrite any of them.
        g_GameState.m_Date.m_MonthYear = 8;
        c.m_Setup();
        scenario_check_objective();
        const int32_t outcome = park().m_ObjectiveOutcome;
        switch (c.m_Outcome) {
        case IN_PROGRESS: EXPECT_EQ(outcome, OBJECTIVE_IN_PROGRESS); break;
        case FAILED: EXPECT_EQ(outcome, OBJECTIVE_FAILED); break;
        // A met objective stores the company value as its outcome, while the other two states are
        // fixed marker values.
        case MET: EXPECT_EQ(outcome, park_company_value()); break;
        }
        TearDown();
    }
}

TEST_F(ScenarioObjective, CompletionRecordsTheCompanyValueAndSaysSo) {
    park_test_load_texts({2788});
    RecordingHudTarget hud;
    park().m_ParkValue = 250000;
    // The first entrance slot is unused, so the news item must take its position from the second.
    // Its subject packs x into the low 16 bits and y into the high ones: 320 | 640 << 16.
    park().m_Head.m_Entrances[0].m_X = PARK_ENTRANCE_NONE;
    park().m_Head.m_Entrances[1] = {320, 640, 16, 0, 0};
    news_add_item(NEWS_TYPE_PLAIN, 0, 0);
    scenario_complete();
    EXPECT_EQ(park().m_ObjectiveOutcome, FINANCE_DEFAULT_CASH + 250000 - FINANCE_DEFAULT_LOAN);
    ASSERT_EQ(news_live_count(), 1);  // the older item went to the archive
    EXPECT_EQ(news_archive_count(), 1);
    const NewsItem& item = park().m_News.m_Live[0];
    EXPECT_EQ(item.m_Type, NEWS_TYPE_POSITION);
    EXPECT_EQ(news_item_subject(item), 320u | 640u << 16);
    EXPECT_EQ(park_test_news_text(0), std::string(1, char(NEWS_HIGHLIGHT_COLOUR_CODE)) + "T2788");
    EXPECT_EQ(int(hud.CallsNamed("ResetGameSpeed").size()), 1);
    // No records index yet: nobody is asked for a winner's name.
    EXPECT_EQ(park().m_Head.m_Flags & PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT, 0u);
    // A second check changes nothing once completed.
    park().m_ObjectiveType = 6;
    park().m_ParkRating = 900;
    // A second completion would store a much lower company value, so the unchanged outcome shows
    // that none took place. It can be written as plain 250000 because the default cash and the
    // default loan cancel out.
    park().m_ParkValue = 0;
    scenario_check_objective();
    EXPECT_EQ(park().m_ObjectiveOutcome, 250000);
}

TEST_F(ParkControl, CommandThirtyFour) {
    // The counter is global, so it is cleared here; the check after the loop then covers only the
    // commands of this test.
    game_command_reset_pass_mismatches();
    struct Case {
        const char* m_What;
        uint32_t m_Flags;  // park flags before
        uint32_t m_CommandFlags;
        int32_t m_Mode;
        int32_t m_Word;
        uint32_t m_FlagsAfter;
        uint32_t m_SameLow, m_SameHigh;
        int m_Updates;
    };
    const Case cases[] = {
        // Every applied command also books its cost of 0 (the finance update).
        {"close an open park", PARK_FLAG_OPEN, GAME_COMMAND_FLAG_APPLY, 0, 0, 0, 0, 0, 2},
        {"close a closed park", 0, GAME_COMMAND_FLAG_APPLY, 0, 0, 0, 0, 0, 1},
        {"open a closed park", 0, GAME_COMMAND_FLAG_APPLY, 1, 0, PARK_FLAG_OPEN, 0, 0, 2},
        {"the test pass changes nothing", 0, 0, 1, 0, 0, 0, 0, 0},
        {"price items 0-31", 0, GAME_COMMAND_FLAG_APPLY, 2, 0x1234, 0, 0x1234, 0, 3},
        {"price items 32-63", 0, GAME_COMMAND_FLAG_APPLY, 3, -1, 0, 0, 0xFFFFFFFF, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        SetUp();
        // Two rides are there to be refreshed by the price commands: one finance update plus one
        // for each ride gives the 3 expected there.
        park_test_add_ride(3, TestRide{});
        park_test_add_ride(9, TestRide{});
        park().m_Head.m_Flags = c.m_Flags;
        // Inside a batch the window updates are queued instead of carried out, which lets them be
        // counted. The count has to be read before the flush below.
        begin_window_update_batch();
        // The command takes a pointer to the word, so it gets a copy and the const case stays as
        // it is.
        int32_t word = c.m_Word;
        const int32_t cost =
            execute_game_command(GAME_COMMAND_PARK_CONTROL, 0, 0, c.m_CommandFlags, 0, c.m_Mode, 0, 0, &word, nullptr);
        EXPECT_EQ(cost, 0);
        EXPECT_EQ(park().m_Head.m_Flags, c.m_FlagsAfter);
        EXPECT_EQ(park().m_Head.m_SamePriceItems[0], c.m_SameLow);
        EXPECT_EQ(park().m_Head.m_SamePriceItems[1], c.m_SameHigh);
        EXPECT_EQ(window_updates_queued(), c.m_Updates);
        flush_window_updates();
        EXPECT_EQ(g_GameCommandExpenditureCategory, EXPENDITURE_PARK_ENTRANCE_TICKETS);
        TearDown();
    }
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(ParkControl, TheParkWindowSwitchIsRefusedWithoutMoney) {
    LogCapture log;
    park().m_Head.m_Flags = PARK_FLAG_NO_MONEY;
    park_window_adjust_bool(2, true);
    EXPECT_EQ(park().m_Head.m_Flags & PARK_FLAG_OPEN, 0u);
    EXPECT_TRUE(log.Contains("GUI shouldn't have allowed the call"));
    park().m_Head.m_Flags = 0;
    // The same call as above; with the money flag gone it must now open the park, so the flag was
    // the reason for the refusal.
    park_window_adjust_bool(2, true);
    EXPECT_EQ(park().m_Head.m_Flags & PARK_FLAG_OPEN, PARK_FLAG_OPEN);
    EXPECT_EQ(park_window_adjust_bool(7, true), STRING_PARK_NAME_REFUSED);
    EXPECT_TRUE(log.Contains("PARKWINDOWADJUST_BOOLU8 no handler for id 7"));
}

TEST_F(ParkName, SetName) {
    park_reset_defaults();
    const uint16_t other = user_string_find_slot("Taken", 0);
    ASSERT_NE(other, STRING_ID_NONE);
    char unterminated[40];
    // All 40 bytes are filled and no terminator is written. The name must be refused within its
    // first 32 bytes, because a plain search for the end would run past the array.
    std::memset(unterminated, 'a', sizeof(unterminated));

    struct Case {
        const char* m_What;
        const char* m_Name;
        int m_Result;
        bool m_Renamed;
    };
    const Case cases[] = {
        {"a new name", "Lakeside", 1, true},
        {"the name it has", "Lakeside", 1, false},
        {"no text", nullptr, 0, false},
        {"an empty name", "", 0, false},
        {"no end within 32 bytes", unterminated, 0, false},
        {"a text stored already", "Taken", 0, false},
    };
    uint16_t id = park().m_Head.m_NameId;
    // These cases build on each other and there is no SetUp between them: the second needs the
    // park to be called Lakeside already. `id` follows the last accepted name, so each refusal is
    // compared with the name in force at that point.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        EXPECT_EQ(park_set_name(c.m_Name), c.m_Result);
        if (c.m_Renamed) {
            EXPECT_NE(park().m_Head.m_NameId, id);
            id = park().m_Head.m_NameId;
        } else {
            EXPECT_EQ(park().m_Head.m_NameId, id);
        }
    }
    char name[64];
    GameTextArgs args{};
    format_string(park().m_Head.m_NameId, name, sizeof(name), &args);
    EXPECT_STREQ(name, "Lakeside");

    // A rename frees the old user string; with every slot taken the name stays.
    for (int i = 0; user_string_find_slot(("fill " + std::to_string(i)).c_str(), 0) != STRING_ID_NONE; ++i) {
    }
    // The slot of the old name does not help here, as it is still in use when the new text needs a
    // place. The refusal must leave the old id in force, or the park would point at a freed
    // string.
    EXPECT_EQ(park_set_name("Hilltop"), 0);
    EXPECT_EQ(park().m_Head.m_NameId, id);
}

TEST_F(ParkName, TheParkWindowReportsRefusals) {
    park_reset_defaults();
    user_string_find_slot("Taken", 0);
    struct Case {
        const char* m_Typed;
        uint16_t m_Result;
    };
    const Case cases[] = {{"", STRING_PARK_NAME_EMPTY},
                          {"\x01\x02", STRING_PARK_NAME_EMPTY},  // control codes are not typed text
                          {"Taken", STRING_PARK_NAME_REFUSED},
                          {"New {Name}", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Typed);
        // Typed text is filtered before it is checked, so input made only of control codes ends up
        // empty. The last case loses its braces, which could otherwise be read as format codes,
        // and is accepted as "New Name".
        EXPECT_EQ(park_window_adjust_string(1, c.m_Typed), c.m_Result);
    }
    char name[64];
    format_string(park().m_Head.m_NameId, name, sizeof(name), nullptr);
    EXPECT_STREQ(name, "New Name");
    EXPECT_EQ(park_window_adjust_string(4, "x"), STRING_PARK_NAME_REFUSED);
}

TEST_F(ParkHistory, TrendAndTheQuarterlyPushes) {
    struct Case {
        uint16_t m_Last, m_Now;
        uint8_t m_Trend;
    };
    // The trend changes only when the difference is more than 20: 121 against 100 is rising (2),
    // 79 is falling (1), and 120 and 80 are still level (0).
    const Case cases[] = {{100, 121, 2}, {100, 120, 0}, {100, 79, 1}, {100, 80, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Now);
        park().m_Values.m_LastQuarterGuests = c.m_Last;
        park().m_GuestsInPark = c.m_Now;
        park_update_histories();
        EXPECT_EQ(park().m_Values.m_GuestTrend, c.m_Trend);
        EXPECT_EQ(park().m_Values.m_LastQuarterGuests, c.m_Now);
    }
    // The four updates above have each pushed an entry, so the histories are cleared before the
    // checks that expect empty places from index 2 on.
    park_reset_history();
    // The history stores guests divided by 20 in one byte: 5000 / 20 = 250 fits, but 6000 / 20 =
    // 300 would not, hence the limit.
    park().m_GuestsInPark = 6000;  // counted as 5000
    park().m_ParkValue = 777;
    // Three days are averaged, 90 / 3 = 30. The newest entry goes in at index 0, so this one has
    // moved to index 1 when the checks read it.
    park().m_ProfitHistorySum = 90;
    park().m_ProfitHistoryDays = 3;
    park_update_histories();
    park().m_ProfitHistorySum = 40;
    park().m_ProfitHistoryDays = 1;  // fewer than two days: the sum itself
    park_update_histories();
    const ParkHistories& h = park().m_Histories;
    EXPECT_EQ(h.m_Guests[0], 250);
    EXPECT_EQ(h.m_Guests[1], 250);
    EXPECT_EQ(h.m_Guests[2], PARK_HISTORY_BYTE_NONE);
    EXPECT_EQ(h.m_WeeklyProfit[0], 40);
    EXPECT_EQ(h.m_WeeklyProfit[1], 30);
    EXPECT_EQ(h.m_ParkValue[1], 777);
    EXPECT_EQ(h.m_CashMinusLoan[0], FINANCE_DEFAULT_CASH - FINANCE_DEFAULT_LOAN);
    EXPECT_EQ(h.m_ParkValue[2], PARK_HISTORY_VALUE_NONE);
    EXPECT_EQ(park().m_ProfitHistoryDays, 0);
    EXPECT_EQ(park().m_ProfitHistorySum, 0);
}

TEST_F(ParkEntranceFee, WarnsWhenTheFeeIsFarAboveTheRideWorth) {
    struct Case {
        bool m_Open;
        uint16_t m_Fee;
        uint16_t m_Worth;
        bool m_Warns;
    };
    // The warning starts above one and a half times the ride worth: for 100 the limit is 150, so
    // 151 warns and 150 does not. A closed park does not warn at any fee, and a free park has
    // nothing to warn about.
    const Case cases[] = {{true, 151, 100, true}, {true, 150, 100, false}, {false, 500, 0, false}, {true, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Fee);
        SetUp();
        park_test_load_texts({2813});
        park().m_Head.m_Flags = c.m_Open ? uint32_t(PARK_FLAG_OPEN) : 0u;
        park().m_Head.m_EntranceFee = c.m_Fee;
        park().m_Values.m_RideValueSum = c.m_Worth;
        for (ParkEntrance& e : park().m_Head.m_Entrances)
            e.m_X = PARK_ENTRANCE_NONE;
        park_entrance_fee_warning();
        ASSERT_EQ(news_live_count(), c.m_Warns ? 1 : 0);
        if (c.m_Warns) {
            EXPECT_EQ(park_test_news_text(0), "T2813");
            EXPECT_EQ(news_item_subject(park().m_News.m_Live[0]), 0xFFFFFFFFu);  // no entrance: no jump
        }
        TearDown();
    }
}

TEST_F(ParkLand, OwnedTilesAreCountedByEitherOwnershipBit) {
    const int before = park_count_owned_land();
    const struct {
        int m_X, m_Y;
        uint8_t m_Ownership;
    } tiles[] = {{40, 40, 0x20}, {41, 40, 0x10}, {42, 40, 0x80}, {43, 40, 0x40}};
    int added = 0;
    for (const auto& t : tiles) {
        TileElement* surface = map_get_surface_element_at(t.m_X * 32, t.m_Y * 32);
        ASSERT_NE(surface, nullptr);
        // What the tile counted for before is taken off first and its new state added below, so
        // `added` is the net change even if the fixture's map already has owned tiles here. The
        // mask 0x30 covers the bits 0x20 and 0x10; 0x40 and 0x80 do not count.
        added -= (surface_element_get_ownership(surface) & 0x30) != 0;
        surface_element_set_ownership(surface, t.m_Ownership);
        added += (t.m_Ownership & 0x30) != 0;
    }
    EXPECT_EQ(park_count_owned_land(), before + added);
    EXPECT_EQ(park().m_Values.m_OwnedLandTiles, before + added);
}

TEST_F(ParkStaff, AUniformColourRecoloursItsTypeOnly) {
    SpriteRecord* handyman = park_test_add_staff(0);
    SpriteRecord* mechanic = park_test_add_staff(1);
    // Read before the colour change, so the mechanic can be compared with its own earlier shirt
    // and not with an assumed default.
    const uint8_t mechanic_shirt = peep_field_u8(*mechanic, PEEP_FIELD_SHIRT_COLOUR);
    park_set_staff_colour(0, 12);
    EXPECT_EQ(park().m_Values.m_StaffColours[0], 12);
    EXPECT_EQ(peep_field_u8(*handyman, PEEP_FIELD_SHIRT_COLOUR), 12);
    EXPECT_EQ(peep_field_u8(*handyman, PEEP_FIELD_TROUSERS_COLOUR), 12);
    EXPECT_EQ(peep_field_u8(*mechanic, PEEP_FIELD_SHIRT_COLOUR), mechanic_shirt);
    park_set_staff_colour(3, 9);  // no uniform of its own
    // Colour 9 for type 3 must not end up in the last of the three uniform types either, so that
    // entry still has to be 0.
    EXPECT_EQ(park().m_Values.m_StaffColours[2], 0);
}
