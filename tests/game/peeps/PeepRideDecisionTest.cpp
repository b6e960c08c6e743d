/*
 * Checks how a guest decides on a ride and how the visit is scored when the guest gets on and off.
 * Each test puts one ride in a fixed slot, makes a guest with known cash and tastes, and calls
 * peep_decide_ride or peep_ride_visit_update directly. The outcome is read from the guest's
 * thoughts, happiness target and previous ride, and from the ride's own counters. Tests that loop
 * over cases fill the ride slot again for each case and remove the guest before the next, so
 * nothing about the guest carries over.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/peeps/peep_ride_decision.h"
#include "game/peeps/peep_ride_visit.h"
#include "game/peeps/peep_thought.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr int RIDE = 3;
constexpr uint8_t RIDE_TYPE_PLAIN = 0;
constexpr uint8_t RIDE_TYPE_TOILET = 36;

struct PeepDecide : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        // The flag table is global and outlives a test, so it is zeroed on both sides: here
        // against flags left by earlier tests, and in TearDown so that the transport flag set
        // below does not reach other fixtures.
        for (uint32_t& f : g_RideTypeGuestFlags)
            f = 0;
    }
    void TearDown() override {
        for (uint32_t& f : g_RideTypeGuestFlags)
            f = 0;
        PeepTest::TearDown();
    }
    // The default ride has no value, and RIDE_VALUE_NONE takes the comparison of price with value
    // out of play. A test about cash or intensity can then fail for its own reason alone; tests
    // about value set m_Value on the returned ride.
    static Ride& AddRide(uint8_t type, uint16_t price, uint16_t excitement = 500, uint16_t intensity = 500) {
        TestRide t;
        t.m_Type = type;
        t.m_Price = price;
        t.m_Excitement = excitement;
        t.m_Intensity = intensity;
        t.m_Value = RIDE_VALUE_NONE;
        Ride& r = park_test_add_ride(RIDE, t);
        // A plain zero would read as the index of a queuing guest, so each station's queue is
        // marked empty.
        for (uint16_t& q : r.m_LastGuestInQueue)
            q = SPRITE_INDEX_NONE;
        r.m_Nausea = 100;
        return r;
    }
    // Cash is the one thing callers choose here; the other fields are neutral, and a test
    // overwrites what it is about before it calls the code under test.
    static Peep& Guest(uint32_t cash) {
        Peep& p = AddGuest(5, 5);
        p.m_Cash = cash;
        // The low nibble is the lower bound and the top nibble the upper one, both in hundreds, so
        // 0x53 means 300 to 500.
        p.m_IntensityPref = 0xA0;  // 0 to 1000
        p.m_NauseaTolerance = 3;
        // A guest with this ride as its target would pass over its own intensity preference, so
        // the default is no target.
        p.m_TargetRide = RIDE_INDEX_NONE;
        return p;
    }
};

// Cash equal to the price is enough: 50 buys a ride at 50, 49 brings thought 0 and an empty purse
// thought 1. For the toilet type the need must match the price: at 6 the limit lies at 240, which
// is 40 for each unit of price. At 7 the same rate would ask for 280, more than the byte can hold,
// so even 255 is refused.
TEST_F(PeepDecide, PriceAndCashDecideWithTheirOwnThoughts) {
    struct Case {
        uint8_t m_Type;
        uint16_t m_Price;
        uint32_t m_Cash;
        uint8_t m_Toilet;
        int m_Go;
        uint8_t m_Thought;
    };
    const Case cases[] = {
        {RIDE_TYPE_PLAIN, 50, 50, 0, 1, PEEP_THOUGHT_NONE},
        {RIDE_TYPE_PLAIN, 50, 0, 0, 0, 1},
        {RIDE_TYPE_PLAIN, 50, 49, 0, 0, 0},
        {RIDE_TYPE_TOILET, 7, 1000, 255, 0, 24},
        {RIDE_TYPE_TOILET, 6, 1000, 240, 1, PEEP_THOUGHT_NONE},
        {RIDE_TYPE_TOILET, 6, 1000, 239, 0, 24},
        {RIDE_TYPE_TOILET, 0, 1000, 69, 0, PEEP_THOUGHT_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_Type) << " price " << c.m_Price << " cash " << c.m_Cash);
        AddRide(c.m_Type, c.m_Price);
        Peep& p = Guest(c.m_Cash);
        p.m_Toilet = c.m_Toilet;
        EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), c.m_Go);
        EXPECT_EQ(p.m_Thoughts[0].m_Type, c.m_Thought);
        if (c.m_Thought == 1) {
            // This thought carries 255 as its argument, not the index of the ride that was
            // refused.
            EXPECT_EQ(p.m_Thoughts[0].m_Argument, 255);
        }
        // A refusal is remembered as the previous ride when it comes with a thought. The last row,
        // a free toilet for a guest with a need of 69, is refused silently and leaves the field at
        // 255.
        EXPECT_EQ(p.m_PreviousRide, c.m_Go || c.m_Thought == PEEP_THOUGHT_NONE ? 255 : RIDE);
        peep_remove(p);
    }
}

// The limit is twice the value, and a guest who paid at the gate counts a quarter of the value.
// Without an entry fee 20 passes against 10 and fails against 9, whose double is 18. With it, 40
// becomes 10 and just passes, while a quarter of 39 doubled stays below 20. A free ride passes
// even at value 0, because 0 is not above 0.
TEST_F(PeepDecide, APriceAboveTwiceTheValueIsRefusedAQuarterOfItAfterPayingAtTheGate) {
    struct Case {
        uint16_t m_Price;
        uint16_t m_Value;
        bool m_PaidEntry;
        int m_Go;
    };
    const Case cases[] = {
        {20, 10, false, 1}, {20, 9, false, 0},
        {20, 40, true, 1},  {20, 39, true, 0},
        {20, 32, true, 0},  // a mild new ride, one of three of its kind
        {0, 0, true, 1},    {20, RIDE_VALUE_NONE, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "price " << c.m_Price << " value " << c.m_Value << " paid "
                                        << c.m_PaidEntry);
        Ride& r = AddRide(RIDE_TYPE_PLAIN, c.m_Price);
        r.m_Value = c.m_Value;
        Peep& p = Guest(100);
        if (c.m_PaidEntry)
            p.m_PeepFlags |= PEEP_FLAG_HAS_PAID_FOR_PARK_ENTRY;
        // Starting well above zero lets the whole deduction for a refusal show.
        p.m_HappinessTarget = 100;
        EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), c.m_Go);
        EXPECT_EQ(p.m_Thoughts[0].m_Type, c.m_Go ? PEEP_THOUGHT_NONE : 8);
        // Thought 8 costs 16 points of the happiness target, 100 - 16 = 84; accepting leaves it
        // alone.
        EXPECT_EQ(p.m_HappinessTarget, c.m_Go ? 100 : 84);
        EXPECT_EQ(p.m_PreviousRide, c.m_Go ? 255 : RIDE);
        peep_remove(p);
    }
}

// The first row meets all the conditions and each other row breaks one: a price of 1, no value, or
// a type without the transport flag. A missing value counts against the ride here, although a
// guest who is not leaving accepts an unvalued ride.
TEST_F(PeepDecide, LeavingGuestsTakeOnlyFreeTransport) {
    struct Case {
        uint32_t m_Flags;
        uint16_t m_Price;
        uint16_t m_Value;
        int m_Go;
    };
    const Case cases[] = {
        {RIDE_TYPE_GUEST_TRANSPORT, 0, 10, 1},
        {RIDE_TYPE_GUEST_TRANSPORT, 1, 10, 0},
        {RIDE_TYPE_GUEST_TRANSPORT, 0, RIDE_VALUE_NONE, 0},
        {0, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Flags << " " << c.m_Price << " " << c.m_Value);
        // The flag belongs to the ride type, not to the ride, so it stays set after the loop until
        // TearDown clears it.
        g_RideTypeGuestFlags[RIDE_TYPE_PLAIN] = c.m_Flags;
        Ride& r = AddRide(RIDE_TYPE_PLAIN, c.m_Price);
        r.m_Value = c.m_Value;
        Peep& p = Guest(100);
        p.m_PeepFlags |= PEEP_FLAG_LEAVING_PARK;
        EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), c.m_Go);
        peep_remove(p);
    }
}

// With the preference at exactly 300 and happiness 0 there is no widening, so both 0 and 1000 lie
// outside what the guest likes. Taking the ride at those intensities can come from the target
// alone.
TEST_F(PeepDecide, TargetRideIsTakenAtAnyIntensityUpTo1000) {
    for (const uint16_t intensity : {uint16_t(0), uint16_t(1000), uint16_t(1001)}) {
        SCOPED_TRACE(intensity);
        AddRide(RIDE_TYPE_PLAIN, 0, 500, intensity);
        Peep& p = Guest(100);
        p.m_IntensityPref = 0x33;  // 300 to 300
        p.m_Happiness = 0;
        p.m_TargetRide = RIDE;
        const int go = intensity <= 1000 ? 1 : 0;
        EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), go);
        // The target is dropped whichever way the decision goes, so it counts for a single
        // decision.
        EXPECT_EQ(p.m_TargetRide, RIDE_INDEX_NONE);
        EXPECT_EQ(p.m_Thoughts[0].m_Type, go ? PEEP_THOUGHT_NONE : 5);
        peep_remove(p);
    }
}

// All rows are accepted and differ in the thought alone. It takes both one of the two ride types
// and bit 27: type 42 with bit 23 brings nothing, and neither does the plain type with bit 27.
TEST_F(PeepDecide, AcceptingSomeRidesWithTheJoyRideFlagBringsThought172) {
    struct Case {
        uint8_t m_Type;
        uint32_t m_Flags;
        uint8_t m_Thought;
    };
    const Case cases[] = {
        {42, 1u << 27, 172},
        {68, 1u << 27, 172},
        {42, 1u << 23, PEEP_THOUGHT_NONE},
        {RIDE_TYPE_PLAIN, 1u << 27, PEEP_THOUGHT_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_Type) << " " << c.m_Flags);
        AddRide(c.m_Type, 0);
        Peep& p = Guest(100);
        p.m_PeepFlags |= c.m_Flags;
        p.m_TargetRide = RIDE;
        EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), 1);
        EXPECT_EQ(p.m_Thoughts[0].m_Type, c.m_Thought);
        peep_remove(p);
    }
}

TEST_F(PeepDecide, PreferencesAgainstIntensityWithTheTopNibbleCapped) {
    struct Case {
        uint8_t m_Pref;
        uint16_t m_Intensity;
        int m_Go;
        uint8_t m_Thought;
    };
    // Happiness 100 widens each bound by 100; a top nibble above 10 counts as 10 here.
    const Case cases[] = {
        {0x53, 200, 1, PEEP_THOUGHT_NONE},  {0x53, 199, 0, 4},  {0x53, 600, 1, PEEP_THOUGHT_NONE}, {0x53, 601, 0, 5},
        {0xF0, 1100, 1, PEEP_THOUGHT_NONE}, {0xF0, 1101, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_Pref) << " " << c.m_Intensity);
        AddRide(RIDE_TYPE_PLAIN, 0, 500, c.m_Intensity);
        Peep& p = Guest(100);
        p.m_IntensityPref = c.m_Pref;
        // For 0x53 this gives 200 to 600, both ends included: 199 is too tame and brings thought
        // 4, 601 is too intense and brings thought 5. For 0xF0 the upper end is 1000 + 100 = 1100.
        p.m_Happiness = 100;
        EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), c.m_Go);
        EXPECT_EQ(p.m_Thoughts[0].m_Type, c.m_Thought);
        peep_remove(p);
    }
}

TEST_F(PeepDecide, ThinkingOnlyClearsTheQueueFullBit) {
    Ride& r = AddRide(RIDE_TYPE_PLAIN, 50);
    r.m_Lifecycle |= RIDE_LIFECYCLE_QUEUE_FULL;
    Peep& p = Guest(100);
    // The choosing flag marks a guest who is weighing up rides and has not come to the entrance to
    // queue.
    EXPECT_EQ(peep_decide_ride(p, RIDE, 0, PEEP_DECIDE_CHOOSING), 1);
    EXPECT_EQ(r.m_Lifecycle & RIDE_LIFECYCLE_QUEUE_FULL, 0u);
    // A decision without the choosing flag would have been counted here, as the test of the
    // twenty-fifth decision shows.
    EXPECT_EQ(r.m_PopularityTimeout, 0);
    EXPECT_EQ(r.m_PopularityNext, 0);
    // A refusal while thinking leaves the guest as it was.
    p.m_Cash = 0;
    // The same refusal without the choosing flag would leave thought 1 and set the previous ride,
    // as in the second row of the price table.
    EXPECT_EQ(peep_decide_ride(p, RIDE, 0, PEEP_DECIDE_CHOOSING), 0);
    EXPECT_EQ(p.m_Thoughts[0].m_Type, PEEP_THOUGHT_NONE);
    EXPECT_EQ(p.m_PreviousRide, 255);
    EXPECT_EQ(r.m_PopularityTimeout, 0);
}

// Popularity is worked out from samples of 25 decisions. Until a sample is complete the old figure
// stands and the two counters grow.
TEST_F(PeepDecide, TheTwentyFifthDecisionMovesPopularity) {
    Ride& r = AddRide(RIDE_TYPE_PLAIN, 0);
    r.m_Popularity = RIDE_POPULARITY_NONE;
    Peep& p = Guest(100);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), 1);
        // Reset so that no decision meets this ride as the guest's previous one.
        p.m_PreviousRide = 255;
    }
    EXPECT_EQ(r.m_Popularity, RIDE_POPULARITY_NONE);
    EXPECT_EQ(r.m_PopularityNext, 24);
    EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), 1);
    // All 25 decisions of the sample were acceptances, so the figure is 25, and both counters
    // start again from zero.
    EXPECT_EQ(r.m_Popularity, 25);
    EXPECT_EQ(r.m_PopularityNext, 0);
    EXPECT_EQ(r.m_PopularityTimeout, 0);
}

TEST_F(PeepDecide, AFullQueueIsRefusedAndMarked) {
    Ride& r = AddRide(RIDE_TYPE_PLAIN, 0);
    r.m_QueueLengths[0] = RIDE_QUEUE_FULL;
    Peep& p = Guest(100);
    EXPECT_EQ(peep_decide_ride(p, RIDE, 0, 0), 0);
    // A guest who really decides sets the bit that a guest who is choosing clears in the test
    // above.
    EXPECT_NE(r.m_Lifecycle & RIDE_LIFECYCLE_QUEUE_FULL, 0u);
    EXPECT_EQ(p.m_PreviousRide, RIDE);
}

TEST_F(PeepDecide, BoardingInsideThePreferencesScores110) {
    // Rated, inside both ranges, price within value: +40 + 70; a middling queue and a
    // first ride add nothing.
    Ride& r = AddRide(RIDE_TYPE_PLAIN, 10, 0, 500);
    r.m_Value = 20;
    r.m_Nausea = 500;
    Peep& p = Guest(100);
    p.m_CurrentRide = RIDE;
    p.m_HappinessTarget = 100;
    // 1000 is neither short enough to add points nor long enough to cost any; a later boarding
    // uses 0 to earn the bonus for a short queue.
    p.m_TimeInQueue = 1000;
    // The last argument tells the two ends of a visit apart: 0 for getting on, 1 for getting off.
    peep_ride_visit_update(p, RIDE, 0);
    EXPECT_EQ(p.m_HappinessTarget, 210);
    EXPECT_EQ(p.m_RidesRidden, 1);
    EXPECT_EQ(r.m_SatisfactionNext, 3);
    // Again: the ride and its type were ridden before, +20; and a short queue +10.
    p.m_HappinessTarget = 0;
    p.m_TimeInQueue = 0;
    peep_ride_visit_update(p, RIDE, 0);
    // Counted from zero: 40 for the price, 70 for the tastes, 20 for the repeat and 10 for the
    // queue.
    EXPECT_EQ(p.m_HappinessTarget, 140);
}

TEST_F(PeepDecide, BoardingJudgesTheFullTopNibble) {
    // Top nibble 15: 1500 when boarding, though choosing caps it at 1000 + happiness.
    Ride& r = AddRide(RIDE_TYPE_PLAIN, 0, 0, 1400);
    // Nausea 500 is within the tolerance, so whether the 70 is earned depends on the intensity
    // alone.
    r.m_Nausea = 500;
    Peep& p = Guest(100);
    p.m_IntensityPref = 0xF0;
    p.m_Happiness = 0;
    EXPECT_EQ(peep_decide_ride(p, RIDE, 0, PEEP_DECIDE_CHOOSING), 0);
    p.m_CurrentRide = RIDE;
    p.m_HappinessTarget = 0;
    p.m_TimeInQueue = 1000;
    peep_ride_visit_update(p, RIDE, 0);
    EXPECT_EQ(p.m_HappinessTarget, 15 + 70);
}

// The guest is both first and last in the queue. Taking it out must pass its own m_NextInQueue,
// here none, to the station as the new last guest, as well as lower the length.
TEST_F(PeepDecide, LeavingTheOnlyQueuingGuestEmptiesTheQueue) {
    Ride& r = AddRide(RIDE_TYPE_PLAIN, 0);
    Peep& p = Guest(100);
    p.m_CurrentRide = RIDE;
    p.m_CurrentStation = 0;
    p.m_NextInQueue = SPRITE_INDEX_NONE;
    r.m_LastGuestInQueue[0] = p.m_Index;
    r.m_QueueLengths[0] = 1;
    peep_remove_from_queue(p);
    EXPECT_EQ(r.m_LastGuestInQueue[0], SPRITE_INDEX_NONE);
    EXPECT_EQ(r.m_QueueLengths[0], 0);
}

// The bands of the boarding score for a guest of happiness 100 who likes intensity 500
// (300 to 600 and 100 to 700 in the wider bands) and tolerates nausea 400 to 1000 (200 to
// 1100, 0 to 1200); an unvalued ride adds 15 for its price.
TEST_F(PeepDecide, BoardingScoresEachBandOfIntensityAndNausea) {
    struct Case {
        uint16_t m_Intensity;
        uint16_t m_Nausea;
        int m_Score;
    };
    // A rating outside every band costs 60 even when the other rating has earned points: the fifth
    // row gives 15 + 15 + 10 - 60 = -20.
    const Case cases[] = {
        {500, 500, 15 + 70},            // inside both preferences
        {550, 500, 15 + 15 + 35},       // one inside, both in the first wider band
        {650, 500, 15 + 15 + 10 + 10},  // one inside, one in the first wider band, both in the second
        {650, 1150, 15 + 10},           // both in the second wider band only
        {800, 500, 15 + 15 + 10 - 60},  // the intensity outside every band
        {650, 1250, 15 - 60},           // the nausea outside every band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Intensity << " " << c.m_Nausea);
        Ride& r = AddRide(RIDE_TYPE_PLAIN, 0, 0, c.m_Intensity);
        r.m_Nausea = c.m_Nausea;
        Peep& p = Guest(100);
        p.m_IntensityPref = 0x55;
        p.m_Happiness = 100;
        p.m_CurrentRide = RIDE;
        // Starting at 100 keeps all results between 55 and 185, so neither a loss nor a gain is
        // cut off at an end of the range.
        p.m_HappinessTarget = 100;
        p.m_TimeInQueue = 1000;
        peep_ride_visit_update(p, RIDE, 0);
        EXPECT_EQ(p.m_HappinessTarget, 100 + c.m_Score);
        peep_remove(p);
    }
}

// Leaving a ride, a happy guest may come to like more intense rides: by 16 up to 255,
// when the preference is no more than the draw's low byte and the park allows it.
TEST_F(PeepDecide, LeavingHappyRaisesTheIntensityPreference) {
    // Looks for a pair of seeds whose first draw ends in the wanted byte. The draw runs on the
    // copies s0 and s1, and the pair from before the draw is stored, so the game's next draw
    // repeats it. This holds as long as the draw for the preference is the first one made while
    // leaving.
    const auto seed_low_byte = [](uint32_t low) {
        for (uint32_t seed = 1;; ++seed) {
            uint32_t s0 = seed, s1 = seed * 7919u;
            if ((game_random_seeded(s0, s1) & 0xFF) == low) {
                g_GameState.m_Date.m_RandomS0 = seed;
                g_GameState.m_Date.m_RandomS1 = seed * 7919u;
                return;
            }
        }
    };
    struct Case {
        uint8_t m_Happiness;
        uint8_t m_Pref;
        uint32_t m_Low;
        bool m_LessIntense;
        uint8_t m_After;
    };
    // Each limit is tried from both sides. Happiness 200 is enough and 199 is not; 239 + 16
    // reaches 255 exactly while 240 would pass it; a preference of 100 against a draw of 100 rises
    // to 116, while 101 stays.
    const Case cases[] = {
        {200, 239, 255, false, 255}, {199, 239, 255, false, 239}, {200, 240, 255, false, 240},
        {200, 239, 255, true, 239},  {200, 100, 100, false, 116}, {200, 101, 100, false, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_Happiness) << " " << int(c.m_Pref) << " " << c.m_Low);
        AddRide(RIDE_TYPE_PLAIN, 0);
        Peep& p = Guest(100);
        p.m_CurrentRide = RIDE;
        // Leaving takes the target over as the guest's happiness, so the limit of 200 is tested
        // through the target.
        p.m_HappinessTarget = c.m_Happiness;
        p.m_IntensityPref = c.m_Pref;
        // The park's flags outlast a row, so the bit is set or cleared explicitly each time.
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        flags =
            c.m_LessIntense ? flags | PARK_FLAG_PREF_LESS_INTENSE_RIDES : flags & ~PARK_FLAG_PREF_LESS_INTENSE_RIDES;
        // Seeded last, directly before the call, since any draw made in between would use up the
        // chosen one.
        seed_low_byte(c.m_Low);
        peep_ride_visit_update(p, RIDE, 1);
        EXPECT_EQ(p.m_IntensityPref, c.m_After);
        peep_remove(p);
    }
}

// On leaving, happiness and nausea jump to their targets in one step. The favourite mark is a
// request made during the ride: it is carried out here and its flag cleared, so that the next ride
// does not inherit it.
TEST_F(PeepDecide, LeavingCountsACustomerAndTakesTheTargets) {
    Ride& r = AddRide(RIDE_TYPE_PLAIN, 0);
    Peep& p = Guest(100);
    p.m_CurrentRide = RIDE;
    p.m_HappinessTarget = 77;
    p.m_NauseaTarget = 33;
    p.m_PeepFlags |= PEEP_FLAG_RIDE_SHOULD_BE_MARKED_AS_FAVOURITE;
    peep_ride_visit_update(p, RIDE, 1);
    EXPECT_EQ(p.m_Happiness, 77);
    EXPECT_EQ(p.m_Nausea, 33);
    EXPECT_EQ(p.m_FavouriteRide, RIDE);
    EXPECT_EQ(p.m_PeepFlags & PEEP_FLAG_RIDE_SHOULD_BE_MARKED_AS_FAVOURITE, 0u);
    EXPECT_EQ(r.m_TotalCustomers, 1u);
}

}  // namespace
