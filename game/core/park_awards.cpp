// The monthly awards: one type drawn among those not held, its condition checked on
// the park as it is, and the held ones aged.
#include <cstdint>
#include <initializer_list>

#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/park_internal.h"
#include "game/core/window_update.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

using namespace park_detail;

namespace {

constexpr uint16_t STRING_AWARD_NEWS = TEXT_NEWS_AWARD;
// The ageing loop runs in the same call that grants an award, so a new one is stored as 5, drops
// to 4 at once, and ends at the fourth month end after that.
constexpr uint16_t AWARD_MONTHS = 5;
// The draw repeats while it names a type held; with at most four held it ends at once
// in practice, and this bound keeps a degenerate generator from stalling the month.
constexpr int AWARD_DRAWS_MAX = 64;
constexpr int RIDE_TYPE_TOILETS = 36;

// Thought types the conditions look for.
enum : uint8_t {
    THOUGHT_FOOD_PRICE = 16,
    THOUGHT_HUNGRY = 20,
    THOUGHT_TOILET = 22,
    THOUGHT_DRINK_PRICE = 23,
    THOUGHT_BAD_A = 26,
    THOUGHT_BAD_B = 31,
    THOUGHT_BAD_C = 33,
    THOUGHT_VERY_CLEAN = 34,
    THOUGHT_GREAT_VALUE = 35,
};

// What the conditions count, taken once per month.
struct AwardCensus {
    int m_Guests = 0;        // guests in the park as the park counts them
    int m_ListedGuests = 0;  // guests in the park found on the people list
    int m_Fresh[256] = {};   // fresh thoughts by type
    // Fresh thoughts of the three BAD types together; they are counted in m_Fresh as well.
    int m_Bad = 0;
    int m_StaffByType[STAFF_TYPE_COUNT] = {};
    int m_Staff = 0;
    // Everyone on the people list who is not staff, including those outside the park.
    int m_OtherPeople = 0;
    bool m_AnyCrash = false;
    bool m_AnyLongDowntime = false;
    int m_OpenStalls = 0;
    int m_StallItemKinds = 0;
    int m_OpenByClass[5] = {};  // classes 1, 2 and 4 are read
    int m_OpenToilets = 0;
    int m_CoasterDesigns = 0;  // open, designed by hand, exciting rides of the saveable kind
    int m_ColouredSaveable = 0;
    int m_OtherSaveable = 0;
    int m_PopularityMeasured = 0;
    int m_Unpopular = 0;
};

// Only adds to the counters, so it needs a newly constructed census. People are walked first, then
// rides; a return inside either lambda just moves on to the next one.
void take_census(AwardCensus& c) {
    const ParkState& p = park();
    c.m_Guests = p.m_GuestsInPark;
    peep_for_each([&](const SpriteRecord& peep) {
        if (peep_field_u8(peep, PEEP_FIELD_TYPE) == PEEP_TYPE_STAFF) {
            ++c.m_Staff;
            const uint8_t type = peep_field_u8(peep, PEEP_FIELD_STAFF_TYPE);
            // Staff with a type out of range still count in m_Staff, but must not index the array.
            if (type < STAFF_TYPE_COUNT)
                ++c.m_StaffByType[type];
            return;
        }
        ++c.m_OtherPeople;
        if (peep_field_u8(peep, PEEP_FIELD_OUTSIDE_PARK) != 0)
            return;
        ++c.m_ListedGuests;
        const uint8_t thought = peep_field_u8(peep, PEEP_FIELD_THOUGHT_TYPE);
        // Fresh means an age of 5 or less. The thought is a byte, so it cannot run past the 256
        // entries of m_Fresh.
        if (thought == PEEP_THOUGHT_NONE || peep_field_u8(peep, PEEP_FIELD_THOUGHT_AGE) > 5)
            return;
        ++c.m_Fresh[thought];
        if (thought == THOUGHT_BAD_A || thought == THOUGHT_BAD_B || thought == THOUGHT_BAD_C)
            ++c.m_Bad;
    });

    uint32_t items[2] = {0, 0};
    for_each_used_ride([&](const Ride& ride, int) {
        const uint32_t typeFlags = ride_type_flags(ride.m_Type);
        const uint32_t lifecycle = ride.m_Lifecycle;
        const uint8_t object = ride.m_Object;
        if (ride.m_CrashTimer != 0)
            c.m_AnyCrash = true;
        if (ride.m_Downtime > 25)
            c.m_AnyLongDowntime = true;
        if (typeFlags & RIDE_TYPE_FLAG_SAVEABLE) {
            const uint8_t colour = ride.m_TrackMainColours[0];
            // Only the first main colour decides, and closed rides count too.
            if (colour == 5 || colour == 14 || colour == 20 || colour == 30)
                ++c.m_ColouredSaveable;
            else
                ++c.m_OtherSaveable;
        }
        const uint16_t excitement = ride.m_Excitement;
        if (excitement != RIDE_RATING_NONE) {
            const uint8_t popularity = ride.m_Popularity;
            if (popularity != RIDE_POPULARITY_NONE) {
                ++c.m_PopularityMeasured;
                if (popularity < 7)
                    ++c.m_Unpopular;
            }
        }
        // The tallies above include closed rides; those below take open ones only.
        if (!ride_is_open(ride))
            return;
        if (typeFlags & RIDE_TYPE_FLAG_SELLS_FOOD) {
            ++c.m_OpenStalls;
            const uint8_t item = ride_object_shop_item(object);
            // One bit per item over two words, so several stalls selling the same item count as
            // one kind. Item 37 sets bit 5 of items[1]. Items of 64 and up are left out, as they
            // would index past the array.
            if (item < 64)
                items[item >> 5] |= 1u << (item & 31);
        }
        if (ride.m_Type == RIDE_TYPE_TOILETS)
            ++c.m_OpenToilets;
        // An object with several of these categories is counted once in each.
        if ((lifecycle & RIDE_LIFECYCLE_CRASHED) == 0)
            for (int k : {1, 2, 4})
                if (ride_object_has_category(object, uint8_t(k)))
                    ++c.m_OpenByClass[k];
        if ((typeFlags & RIDE_TYPE_FLAG_SAVEABLE) &&
            (lifecycle & (RIDE_LIFECYCLE_FROM_DESIGN | RIDE_LIFECYCLE_CRASHED)) == 0 && excitement >= 550)
            ++c.m_CoasterDesigns;
    });
    c.m_StallItemKinds = __builtin_popcount(items[0]) + __builtin_popcount(items[1]);
}

// Reads only the census, the park and the held mask. The has() tests keep contradictory awards
// apart. Divisions round down, so thresholds shrink to 0 in a small park.
bool condition_met(int type, uint32_t held, const AwardCensus& c) {
    const ParkState& p = park();
    const auto has = [&](int t) { return (held >> t) & 1u; };
    const int guests = c.m_Guests;
    const uint32_t flags = p.m_Head.m_Flags;
    const int fee = p.m_Head.m_EntranceFee;
    const int valueSum = p.m_Values.m_RideValueSum;
    switch (type) {
    // With 800 guests the limit is 50, so 51 bad thoughts are needed; below 16 guests a single one
    // is enough.
    case 0: return !has(1) && !has(4) && !has(7) && c.m_Bad > guests / 16;
    case 1: return !has(0) && !has(11) && c.m_Fresh[THOUGHT_GREAT_VALUE] > guests / 64 && c.m_Bad < 6;
    case 2: return !has(11) && c.m_OpenByClass[2] > 5;
    case 3:
        // A value sum of 100 halves to 50, so the fee may be at most 48.
        return !has(5) && !has(11) && (flags & (PARK_FLAG_NO_MONEY | PARK_FLAG_FREE_PARK_ENTRY)) == 0 &&
               valueSum > 99 && fee + 1 < valueSum / 2;
    case 4: return !has(0) && !has(11) && c.m_Fresh[THOUGHT_VERY_CLEAN] > guests / 128 && c.m_Bad < 16;
    case 5: return !has(3) && !money_disabled() && fee != 0 && valueSum < fee;
    case 6: return c.m_Fresh[THOUGHT_BAD_C] <= 2 && !c.m_AnyCrash;
    case 7:
        for (int s : c.m_StaffByType)
            if (s == 0)
                return false;
        // Staff of 20 is enough for up to 671 other people; beyond that the ratio of one to 32
        // decides.
        return !has(0) && c.m_Staff >= 20 && c.m_Staff >= c.m_OtherPeople / 32 && c.m_Bad <= 10 && !c.m_AnyLongDowntime;
    case 8:
        return !has(9) && c.m_OpenStalls >= 7 && c.m_StallItemKinds >= 4 && c.m_OpenStalls >= guests / 128 &&
               c.m_Fresh[THOUGHT_HUNGRY] <= 12;
    case 9:
        // With 600 guests the quotient is 2, so at most two open stalls may exist.
        return !has(8) && c.m_StallItemKinds <= 2 && guests / 256 >= c.m_OpenStalls && c.m_Fresh[THOUGHT_HUNGRY] > 14;
    case 10: return c.m_OpenToilets >= 4 && c.m_OpenToilets >= guests / 128 && c.m_Fresh[THOUGHT_TOILET] <= 16;
    // Needs a strict majority: 5 of 9 measured rides. With none measured, 0 > 0 fails.
    case 11: return !has(3) && p.m_ParkRating <= 650 && c.m_Unpopular > c.m_PopularityMeasured / 2;
    case 12: return c.m_OpenByClass[4] >= 6;
    case 13: return !has(11) && c.m_CoasterDesigns > 5;
    case 14: return c.m_ColouredSaveable >= 5 && c.m_ColouredSaveable >= c.m_OtherSaveable;
    case 15: {
        const int prices = c.m_Fresh[THOUGHT_FOOD_PRICE] + c.m_Fresh[THOUGHT_DRINK_PRICE];
        // The minimum of 10 thoughts decides up to 703 listed guests; from 704 on, the share of
        // one in 64 asks for more.
        return prices >= c.m_ListedGuests / 64 && prices > 9;
    }
    case 16: return c.m_OpenByClass[1] >= 10;
    default: return false;
    }
}

}  // namespace

// These numbers must stay in step with the cases of condition_met; a new negative type has to be
// added here too.
bool park_award_is_negative(int type) { return type == 0 || type == 5 || type == 9 || type == 11 || type == 15; }

// One type gets one chance per month: if its condition fails, no other is tried. A closed park
// wins nothing, but its awards still age.
void park_update_awards() {
    ParkState& p = park();
    if (p.m_Head.m_Flags & PARK_FLAG_OPEN) {
        uint32_t held = 0;
        // m_Months of 0 marks a free slot, whose type may be left over from an earlier award. The
        // range check keeps the shift within the 32-bit mask.
        for (const ParkAward& award : p.m_Awards)
            if (award.m_Months != 0 && award.m_Type < PARK_AWARD_TYPE_COUNT)
                held |= 1u << award.m_Type;
        int type = -1;
        for (int draws = 0; draws < AWARD_DRAWS_MAX; ++draws) {
            // Scales a byte to a type: 128 gives 8 and 255 gives 16, so the result stays below the
            // type count.
            const int t = int(((game_random() & 0xFF) * PARK_AWARD_TYPE_COUNT) >> 8);
            if ((held & (1u << t)) == 0) {
                type = t;
                break;
            }
        }
        AwardCensus census;
        if (type >= 0) {
            take_census(census);
            if (condition_met(type, held, census)) {
                // Takes the first free slot. When all are in use, nothing is stored and no news
                // appears.
                for (ParkAward& award : p.m_Awards) {
                    if (award.m_Months != 0)
                        continue;
                    award.m_Type = uint16_t(type);
                    award.m_Months = AWARD_MONTHS;
                    game_text_args_clear(g_CommonFormatArgs);
                    news_add_item(NEWS_TYPE_NOTICE_8, uint16_t(STRING_AWARD_NEWS + type), 0);
                    post_window_update(WINDOW_UPDATE_PARK, 0);
                    break;
                }
            }
        }
    }
    for (ParkAward& award : p.m_Awards) {
        // Free slots must be skipped, or the decrement would wrap below zero and revive them.
        if (award.m_Months == 0)
            continue;
        if (--award.m_Months == 0)
            post_window_update(WINDOW_UPDATE_PARK, 0);
    }
}
