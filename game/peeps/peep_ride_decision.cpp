// A guest's decision at a ride, a stall or a facility, and the books of a ride visit.
#include "game/peeps/peep_ride_decision.h"
#include "game/peeps/peep_counters.h"

#include <algorithm>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_random.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_tick_bits.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"

// While a type's row is 0, its rides do not count as free transport, and an unrated ride of that
// type goes straight to the value test without the g limits.
uint32_t g_RideTypeGuestFlags[RIDE_TYPE_COUNT] = {};

namespace {

enum : uint8_t {
    THOUGHT_CANT_AFFORD = 0,
    THOUGHT_NO_CASH = 1,
    THOUGHT_NOT_INTENSE = 4,
    THOUGHT_TOO_INTENSE = 5,
    THOUGHT_TOO_NAUSEATING = 7,
    THOUGHT_BAD_VALUE = 8,
    THOUGHT_GOOD_VALUE = 10,
    THOUGHT_RIDE_AGAIN_WOW = 17,
    THOUGHT_NOT_PAYING = 24,
    THOUGHT_RAINING = 25,
    THOUGHT_CRASHED = 30,
    THOUGHT_NICE_RIDE = 171,
    THOUGHT_JOY_RIDE = 172,
};

constexpr uint16_t WINDOW_UPDATE_PERSON_TARGET = 2967;
constexpr uint8_t WINDOW_FLAG_MOOD = 1u << 1;
constexpr uint8_t WINDOW_FLAG_STATS = 1u << 4;
constexpr uint8_t SUB_STATE_TO_EXIT = 9;
constexpr int RIDE_TYPE_CASH_MACHINE = 45;
constexpr int RIDE_TYPE_FIRST_AID = 48;
constexpr int SOUND_CHEER_FIRST = 41;
constexpr uint8_t ITEM_NONE = 255;
constexpr int VOUCHER_FREE_RIDE = 1;

// {low, high} preferred nausea by nausea_tolerance.
constexpr int16_t NAUSEA_TOLERANCE[4][2] = {{0, 300}, {0, 600}, {200, 800}, {400, 1000}};

// A type outside the table has no bits, so the callers need no range check of their own.
uint32_t guest_type_flags(int type) { return ride_type_is_valid(type) ? g_RideTypeGuestFlags[type] : 0; }

// A ride that passes this is accepted before the previous-ride, price, crash and rating tests, and
// it stays open to guests who are leaving the park.
bool ride_is_transport_free(const Ride& ride) {
    return (guest_type_flags(ride.m_Type) & RIDE_TYPE_GUEST_TRANSPORT) && ride.m_Value != RIDE_VALUE_NONE &&
           ride.m_Price == 0;
}

// The item bit alone is not enough: the voucher must be of the free-ride type and name this very
// ride. It then bypasses both PriceCheck and the price comparison in value_test.
bool has_free_ride_voucher(const Peep& guest, int ride) {
    return (guest.m_ItemsLow & PEEP_ITEM_VOUCHER) && guest.m_VoucherType == VOUCHER_FREE_RIDE &&
           guest.m_VoucherTarget == ride;
}

// Popularity counts accepted decisions out of every 25.
void count_decision(Ride& ride, bool accepted) {
    // The 25th call publishes the count and starts a new period, so the popularity lies between 0
    // and 25: 15 accepted decisions among 25 give 15.
    if (accepted)
        ++ride.m_PopularityNext;
    if (++ride.m_PopularityTimeout >= 25) {
        ride.m_Popularity = ride.m_PopularityNext;
        ride.m_PopularityNext = 0;
        ride.m_PopularityTimeout = 0;
        ride.m_WindowRefresh |= RIDE_REFRESH_FAVOURITE;
    }
}

// A target that names another ride is left as it is, and the window update is posted just when the
// target really changes.
void clear_target(Peep& guest, int ride) {
    if (guest.m_TargetRide == ride) {
        guest.m_TargetRide = RIDE_INDEX_NONE;
        post_window_update(WINDOW_UPDATE_PERSON_TARGET, guest.m_Index);
    }
}

// Wraps to 16 bits with a sign, so 40000 becomes -25536.
int16_t s16(int v) { return int16_t(uint16_t(v)); }

// One decision in progress. The ending methods carry out what goes with an answer and return it (0
// refused, 1 accepted), so the deciding functions can return their result directly. Thoughts,
// popularity and the remembered ride are left alone while m_Thinking is set.
struct Decision {
    Peep& m_Guest;
    Ride& m_Ride;
    int m_Index;
    bool m_Thinking;

    void Think(uint8_t type, uint8_t argument) {
        if (!m_Thinking)
            peep_insert_thought(m_Guest, type, argument);
    }
    int Refuse() {
        clear_target(m_Guest, m_Index);
        return 0;
    }
    // Makes this the guest's previous ride, so a later decision here is turned down by the
    // previous-ride tests, without a thought, for as long as the field keeps this index.
    int RefuseAndRemember() {
        if (!m_Thinking) {
            // The previous ride's timer is among the lazily kept counters. What it owes is booked
            // before both fields are overwritten, so that it cannot fall on the new entry.
            peep_counters_settle(m_Guest);
            m_Guest.m_PreviousRide = uint8_t(m_Index);
            m_Guest.m_PreviousRideTimer = 0;
            peep_tick_bits_note(m_Guest);
        }
        return Refuse();
    }
    // After a thought that explains the refusal.
    int RefusalTail(bool larger_drop) {
        if (!m_Thinking) {
            // The limits keep the subtraction from passing zero: a target of 70 falls to 54 with
            // the larger drop and to 62 with the smaller, while 59 stays 59 in both cases.
            uint8_t& h = m_Guest.m_HappinessTarget;
            if (larger_drop ? h >= 60 : h >= 64)
                h = uint8_t(h - (larger_drop ? 16 : 8));
            count_decision(m_Ride, false);
        }
        return RefuseAndRemember();
    }
    // 1 when the price check passes; otherwise the refusal has been made.
    bool PriceCheck(int& result) {
        // An empty purse is tested first, because 0 is below any positive price and would
        // otherwise give the cannot-afford thought. `result` is written just when the check fails.
        if (m_Ride.m_Price != 0 && m_Guest.m_Cash == 0) {
            Think(THOUGHT_NO_CASH, ITEM_NONE);
            result = RefuseAndRemember();
            return false;
        }
        if (m_Guest.m_Cash < m_Ride.m_Price) {
            Think(THOUGHT_CANT_AFFORD, uint8_t(m_Index));
            result = RefuseAndRemember();
            return false;
        }
        return true;
    }
    int Accept() {
        if (!m_Thinking) {
            count_decision(m_Ride, true);
            const int type = m_Ride.m_Type;
            if ((m_Guest.m_PeepFlags & PEEP_FLAG_JOY_RIDE) && (type == 42 || type == 68 || type == 86))
                peep_insert_thought(m_Guest, THOUGHT_JOY_RIDE, ITEM_NONE);
            clear_target(m_Guest, m_Index);
        }
        // The counterpart of decide_ride, which sets this bit when it finds the queue full. It is
        // cleared when the guest is merely thinking, too.
        m_Ride.m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_QUEUE_FULL);
        return 1;
    }
};

// A queue counts as full at its length limit or when its last guest leaves no room for another.
// Without anybody at the end, or with an index there that is not a person, it has room.
bool queue_is_full(const Peep& guest, const Ride& ride, int station, int flags) {
    if (ride.m_QueueLengths[station] == RIDE_QUEUE_FULL)
        return true;
    const uint16_t last = ride.m_LastGuestInQueue[station];
    if (last == SPRITE_INDEX_NONE)
        return false;
    // Away from the queue's end the distances below mean nothing, so having anybody in the queue
    // is enough to call it full.
    if (!(flags & PEEP_DECIDE_AT_QUEUE_END))
        return true;
    const Peep* back = peep_get(last);
    if (back == nullptr)
        return false;
    const int dz = std::abs(back->m_Z - guest.m_Z);
    if (dz > 6)
        return false;
    const int dx = std::abs(back->m_X - guest.m_X);
    const int dy = std::abs(back->m_Y - guest.m_Y);
    // The larger of the two distances, so the area tested around the last guest is a square.
    const int d = std::max(dx, dy);
    if (d > 13)
        return false;
    // Up to 8 units the last guest blocks at once. From 9 to 13 it blocks when its m_TimeInQueue
    // has reached 11, so a guest 10 units away with a time of 5 still leaves room.
    return d <= 8 || back->m_TimeInQueue >= 11;
}

// Quiet refusals come first, and each special kind settles its own need before money matters: the
// cash machine takes anybody, first aid wants a nausea of 128, and a facility that sells no item
// wants a toilet need of 70. What remains is decided by the price.
int decide_stall(Decision& d) {
    Peep& guest = d.m_Guest;
    Ride& ride = d.m_Ride;
    if (guest.m_PreviousRide == d.m_Index)
        return d.Refuse();
    if (ride.m_Type == RIDE_TYPE_CASH_MACHINE)
        return d.Accept();
    if (ride.m_Type == RIDE_TYPE_FIRST_AID)
        return guest.m_Nausea >= 128 ? d.Accept() : d.Refuse();
    if (ride_object_shop_item(ride.m_Object) == ITEM_NONE) {
        if (guest.m_Toilet < 70)
            return d.Refuse();
        // The price is weighed against the need. A price of 2 costs 80, so a guest with a need of
        // 75 refuses to pay. A price of 7 costs 280, above the largest need of 255, and is refused
        // by everybody.
        const int cost = ride.m_Price * 40;
        if (cost > 255 || cost > guest.m_Toilet) {
            d.Think(THOUGHT_NOT_PAYING, uint8_t(d.m_Index));
            return d.RefusalTail(true);
        }
    }
    int result = 0;
    if (!d.PriceCheck(result))
        return result;
    // Stalls and facilities leave the queue-full bit alone.
    if (!d.m_Thinking) {
        count_decision(ride, true);
        clear_target(guest, d.m_Index);
    }
    return 1;
}

// The last test of a ride: refused above twice the value, otherwise accepted, with a good-value
// thought at half the value or less when park entry is free and money is in use. With a value of
// 40, a price of 80 passes, 81 does not, and 20 earns the thought.
int value_test(Decision& d) {
    const Peep& guest = d.m_Guest;
    const Ride& ride = d.m_Ride;
    if (ride.m_Value == RIDE_VALUE_NONE || has_free_ride_voucher(guest, d.m_Index))
        return d.Accept();
    int v = ride.m_Value;
    // A guest who paid at the park gate expects cheaper rides: a value of 40 counts as 10, so the
    // highest price it accepts falls from 80 to 20.
    if (guest.m_PeepFlags & PEEP_FLAG_HAS_PAID_FOR_PARK_ENTRY)
        v /= 4;
    if (((v * 2) & 0x7FFF) < ride.m_Price) {
        d.Think(THOUGHT_BAD_VALUE, uint8_t(d.m_Index));
        return d.RefusalTail(true);
    }
    const uint32_t park = g_GameState.m_Park.m_Head.m_Flags;
    if (v / 2 >= ride.m_Price && (park & PARK_FLAG_FREE_PARK_ENTRY) && !(park & PARK_FLAG_NO_MONEY))
        d.Think(THOUGHT_GOOD_VALUE, uint8_t(d.m_Index));
    return d.Accept();
}

int decide_rated(Decision& d) {
    const Peep& guest = d.m_Guest;
    const Ride& ride = d.m_Ride;
    // A guest already heading for this ride has made its choice, so rain, preferences and nausea
    // are not judged again; just an intensity above 1000 or the price can turn it away.
    if (guest.m_TargetRide == d.m_Index) {
        if (ride.m_Intensity > 1000) {
            d.Think(THOUGHT_TOO_INTENSE, uint8_t(d.m_Index));
            return d.Refuse();
        }
        return value_test(d);
    }
    // A number above 95 has at least 3 in its top three bits (96 is 3 x 32). Such a ride goes to
    // the value test in the rain, past the preference and nausea tests below.
    if (g_GameState.m_Park.m_Climate.m_CurrentRain != 0) {
        // Byte 276 whole: the sheltered eighths sit in its top bits.
        if (ride.m_Inversions > 95)
            return value_test(d);
        d.Think(THOUGHT_RAINING, uint8_t(d.m_Index));
        return d.RefusalTail(false);
    }
    const int h = guest.m_Happiness;
    // The preference byte holds the lowest wanted intensity in its low half and the highest in its
    // high half, in hundreds of rating points: 0x73 means 300 to 700. A high half above 10 counts
    // as 10. Happiness then widens the range at both ends, so at a happiness of 100 this guest
    // takes 200 to 800.
    const int low = (guest.m_IntensityPref & 15) * 100;
    const int high = (guest.m_IntensityPref > 175 ? 10 : guest.m_IntensityPref >> 4) * 100;
    const int intensity = ride.m_Intensity;
    if (intensity < low - h) {
        d.Think(THOUGHT_NOT_INTENSE, uint8_t(d.m_Index));
        return d.RefusalTail(false);
    }
    if (intensity > high + h) {
        d.Think(THOUGHT_TOO_INTENSE, uint8_t(d.m_Index));
        return d.RefusalTail(false);
    }
    // Just the upper limit of the pair is used here; boarding_score uses both. With a tolerance of
    // 1 and a happiness of 100 the guest accepts a nausea rating up to 700.
    const int tolerated = NAUSEA_TOLERANCE[guest.m_NauseaTolerance & 3][1];
    if (s16(ride.m_Nausea) > s16(tolerated + h)) {
        d.Think(THOUGHT_TOO_NAUSEATING, uint8_t(d.m_Index));
        return d.RefusalTail(false);
    }
    // A guest who already feels sick turns away quietly: no thought, no loss of happiness and no
    // entry in the popularity count.
    if (ride.m_Nausea >= 140 && guest.m_Nausea > 160)
        return d.Refuse();
    return value_test(d);
}

int decide_ride(Decision& d, int station, int flags) {
    Peep& guest = d.m_Guest;
    Ride& ride = d.m_Ride;
    if (!(flags & PEEP_DECIDE_SKIP_QUEUE)) {
        // The station is checked before queue_is_full, which uses it to index the queue arrays.
        if (station < 0 || station >= RIDE_STATION_COUNT || queue_is_full(guest, ride, station, flags)) {
            ride.m_Lifecycle |= RIDE_LIFECYCLE_QUEUE_FULL;
            return d.RefuseAndRemember();
        }
    }
    // Comes before the previous-ride test, so a guest may use free transport twice in a row.
    if (ride_is_transport_free(ride))
        return d.Accept();
    if (guest.m_PreviousRide == d.m_Index)
        return d.Refuse();
    if (!has_free_ride_voucher(guest, d.m_Index)) {
        int result = 0;
        if (!d.PriceCheck(result))
            return result;
    }
    // While the crash timer runs, just guests with a happiness of 225 or more still go on.
    if (ride.m_CrashTimer != 0 && guest.m_Happiness < 225) {
        d.Think(THOUGHT_CRASHED, uint8_t(d.m_Index));
        return d.RefusalTail(false);
    }
    if (ride.m_Excitement == RIDE_RATING_NONE) {
        if (guest_type_flags(ride.m_Type) & RIDE_TYPE_GUEST_GFORCES_TESTED) {
            // The draw is a number from 0 to 32767 and must not exceed 3276, so about one guest in
            // ten gets as far as the g limits.
            const uint32_t r = (game_random() >> 1) & 0x7FFF;
            if (r > 3276 || ride.m_MaxPositiveG > 500 || ride.m_MaxNegativeG < -400 || ride.m_MaxLateralG > 400)
                return d.Refuse();
        }
        return value_test(d);
    }
    return decide_rated(d);
}

}  // namespace

// What closes the ride to everybody is tested first, then whether a leaving guest may use it, then
// the rules of its kind. The station and the queue flags matter for rides alone, not for stalls
// and facilities.
int peep_decide_ride(Peep& guest, int ride_index, int station, int flags) {
    Ride* ride = ride_get_used(ride_index);
    if (ride == nullptr)
        return 0;
    Decision d{guest, *ride, ride_index, (flags & PEEP_DECIDE_THINKING) != 0};
    if ((g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_REFUSE_ALL_EXPENSES) || ride->m_Status != RIDE_STATUS_OPEN ||
        (ride->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN))
        return d.Refuse();
    if ((guest.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) && !ride_is_transport_free(*ride))
        return d.Refuse();
    if (ride_type_is_stall_or_facility(ride->m_Type))
        return decide_stall(d);
    return decide_ride(d, station, flags);
}

// ---- Visits ----

namespace {

// Both ends belong to the range, and the three numbers are compared after wrapping to 16 bits.
bool within(int value, int low, int high) { return s16(low) <= s16(value) && s16(value) <= s16(high); }

// The ride's ratings judged against the guest's preferences and the price: the score
// the boarding adds to happiness before queue and repeat adjustments.
int boarding_score(const Peep& guest, const Ride& ride) {
    const int h = guest.m_Happiness;
    // A set of marks: bits 1, 4 and 7 say that the intensity fits exactly, loosely or barely, bits
    // 2, 5 and 8 say the same of nausea, and bits 9 and 10 grade the price. For 0x73 and a
    // happiness of 50, an intensity of 780 misses 300 to 700 and 200 to 750 but lies in 100 to
    // 800, so it sets bit 7 alone.
    uint32_t w = 0;
    if (ride.m_Excitement == RIDE_RATING_NONE) {
        // An unrated ride gets the fit marks in full and so scores as a perfect match.
        w = 0x1FF;
    } else {
        const int i = ride.m_Intensity;
        const int n = ride.m_Nausea;
        const int m = (guest.m_IntensityPref & 15) * 100;
        const int big_m = (guest.m_IntensityPref >> 4) * 100;
        const int lo = NAUSEA_TOLERANCE[guest.m_NauseaTolerance & 3][0];
        const int hi = NAUSEA_TOLERANCE[guest.m_NauseaTolerance & 3][1];
        if (within(i, m, big_m))
            w |= 1u << 1;
        if (within(i, m - 2 * h, big_m + h))
            w |= 1u << 4;
        if (within(i, m - 4 * h, big_m + 2 * h))
            w |= 1u << 7;
        if (within(n, lo, hi))
            w |= 1u << 2;
        if (within(n, lo - 2 * h, hi + h))
            w |= 1u << 5;
        if (within(n, lo - 4 * h, hi + 2 * h))
            w |= 1u << 8;
    }
    // Without money or a ride value the price counts as fair (bit 9, 15 points). Otherwise a price
    // up to the value gives 40 points, a somewhat higher one 15, and anything above that costs 45.
    // With a value of 40 and a happiness of 128, fair reaches to 40 + 20 = 60.
    w |= 1u << 9;
    if (!(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) && ride.m_Value != RIDE_VALUE_NONE) {
        w &= ~((1u << 9) | (1u << 10));
        if (ride.m_Price <= ride.m_Value)
            w |= 1u << 10;
        else if (ride.m_Price <= ride.m_Value + (ride.m_Value * h) / 256)
            w |= 1u << 9;
    }
    int s = 0;
    if (w & (1u << 9))
        s += 15;
    if (w & (1u << 10))
        s += 40;
    if (!(w & ((1u << 9) | (1u << 10))))
        s -= 45;
    const auto both = [&](int a, int b) { return (w & (1u << a)) && (w & (1u << b)); };
    const auto either = [&](int a, int b) { return (w & ((1u << a) | (1u << b))) != 0; };
    // The tightest fit shared by both ratings decides, and a single fit adds a little and passes
    // on. An intensity that fits exactly with a nausea outside even the widest range gives 15 + 10
    // - 60 = -35.
    if (both(1, 2))
        return s + 70;
    if (either(1, 2))
        s += 15;
    if (both(4, 5))
        return s + 35;
    if (either(4, 5))
        s += 10;
    return both(7, 8) ? s + 10 : s - 60;
}

void board(Peep& guest, Ride& ride) {
    guest.m_PeepFlags &= ~uint32_t(PEEP_FLAG_RIDE_SHOULD_BE_MARKED_AS_FAVOURITE);
    const int h = guest.m_Happiness;
    int s = boarding_score(guest, ride);
    // A short wait is rewarded and a long one punished; from 751 to 2249 the score stays as it is.
    if (guest.m_TimeInQueue < 751)
        s += 10;
    else if (guest.m_TimeInQueue >= 4500)
        s -= 35;
    else if (guest.m_TimeInQueue >= 2250)
        s -= 10;
    const int current = guest.m_CurrentRide;
    // One bit a ride: ride 21 is bit 5 of byte 2. The bit is tested before it is set, so a first
    // visit earns no repeat bonus.
    uint8_t& ridden = guest.m_RidesRiddenMask[current >> 3];
    if (ridden & (1u << (current & 7)))
        s += 10;
    ridden = uint8_t(ridden | (1u << (current & 7)));
    if (guest.m_RidesRidden <= 253)
        ++guest.m_RidesRidden;
    if (ride_type_is_valid(ride.m_Type)) {
        uint8_t& types = guest.m_RideTypesRidden[ride.m_Type >> 3];
        if (types & (1u << (ride.m_Type & 7)))
            s += 10;
        types = uint8_t(types | (1u << (ride.m_Type & 7)));
    }
    // A score of 60 and an excitement of 640 give 60 + 160 = 220. The flag just marks a candidate;
    // leave() turns it into the favourite ride when the guest walks out.
    const int f = std::clamp(s + s16(ride.m_Excitement) / 4, 0, 255);
    if (f >= guest.m_FavouriteRideRating && h >= 160 && guest.m_HappinessTarget >= 160) {
        guest.m_FavouriteRideRating = uint8_t(f);
        guest.m_PeepFlags |= PEEP_FLAG_RIDE_SHOULD_BE_MARKED_AS_FAVOURITE;
    }
    // A boarding adds 0 to 3 points. Twenty of them make at most 60, so the published satisfaction
    // reaches 15 from boardings alone.
    ride.m_SatisfactionNext = uint8_t(ride.m_SatisfactionNext + (s < 0 ? 0 : s < 20 ? 1 : s < 40 ? 2 : 3));
    if (++ride.m_SatisfactionTimeout >= 20) {
        ride.m_Satisfaction = uint8_t((ride.m_SatisfactionNext / 4) & 63);
        ride.m_SatisfactionNext = 0;
        ride.m_SatisfactionTimeout = 0;
        ride.m_WindowRefresh |= RIDE_REFRESH_FAVOURITE;
    }
    guest.m_HappinessTarget = uint8_t(std::clamp(guest.m_HappinessTarget + s, 0, 255));
    // The happiness target already contains this ride's score, and a happier guest gets less sick.
    // With a target of 156 calm is 100; a nausea rating of 512, a hunger of 128 and a tolerance of
    // 1 then give 100, doubled to 200 by the hunger term and halved to 100 by the tolerance.
    const int calm = std::min(std::max(256 - guest.m_HappinessTarget, 64), 200);
    const uint32_t rise =
        ((uint32_t(calm * int(ride.m_Nausea) / 512) * uint32_t(std::max<int>(guest.m_Hunger, 128)) / 64) & 0x1FFFE) >>
        (guest.m_NauseaTolerance & 3);
    const uint32_t nausea = (guest.m_NauseaTarget + rise) & 0xFFFF;
    guest.m_NauseaTarget = uint8_t(nausea & 0x8000 ? 0 : std::min<uint32_t>(nausea, 255));
}

void leave(Peep& guest, Ride& ride, int index) {
    if (guest.m_PeepFlags & PEEP_FLAG_RIDE_SHOULD_BE_MARKED_AS_FAVOURITE) {
        guest.m_PeepFlags &= ~uint32_t(PEEP_FLAG_RIDE_SHOULD_BE_MARKED_AS_FAVOURITE);
        guest.m_FavouriteRide = uint8_t(index);
        guest.m_WindowFlags |= WINDOW_FLAG_STATS;
    }
    // The targets that board() moved take effect at once here, and the tests below judge the guest
    // by these new values.
    guest.m_Happiness = guest.m_HappinessTarget;
    guest.m_Nausea = guest.m_NauseaTarget;
    guest.m_WindowFlags |= WINDOW_FLAG_MOOD;
    const uint32_t r = game_random();
    const bool rated = ride.m_Excitement != RIDE_RATING_NONE;
    bool skip_preference = false;
    if ((ride_type_flags(ride.m_Type) & RIDE_TYPE_FLAG_BIT_20) && rated && ride.m_Intensity <= 1000) {
        if (guest.m_Happiness < 180) {
            skip_preference = true;
        } else {
            // The second byte of the one draw; the lowest byte serves the preference test further
            // down.
            const int r1 = (r >> 8) & 0xFF;
            const bool keen = guest.m_Energy >= 100 && guest.m_Nausea >= 160 && guest.m_Hunger >= 30 &&
                              guest.m_Thirst >= 20 && guest.m_Toilet <= 70;
            // 127 of the 256 values pass for any keen guest, and another 65 for one with no more
            // than 7 rides behind it.
            if (keen && (r1 > 128 || (r1 <= 64 && guest.m_RidesRidden <= 7))) {
                guest.m_TargetRide = uint8_t(index);
                guest.m_TargetTimer = 200;
                guest.m_PathGoal = PeepPathGoal{0xFF, 0xFF, 0xFF, 0xFF};
                post_window_update(WINDOW_UPDATE_PERSON_TARGET, guest.m_Index);
            }
        }
    }
    // Adding 16 raises the highest wanted intensity by one step, from 0x73 to 0x83, and the limit
    // of 239 keeps the byte from overflowing. The higher the preference, the rarer the rise: 0x73
    // is 115, which 141 of 256 draws reach.
    if (!skip_preference && guest.m_Happiness >= 200 && guest.m_IntensityPref <= (r & 0xFF) &&
        guest.m_IntensityPref <= 239 && !(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_PREF_LESS_INTENSE_RIDES))
        guest.m_IntensityPref = uint8_t(guest.m_IntensityPref + 16);
    if (guest.m_PeepFlags & PEEP_FLAG_NICE_RIDE)
        peep_insert_thought(guest, THOUGHT_NICE_RIDE, ITEM_NONE);
    if (guest.m_Happiness >= 215 && guest.m_Nausea <= 120 && rated && ride.m_Intensity <= 1000) {
        peep_insert_thought(guest, THOUGHT_RIDE_AGAIN_WOW, uint8_t(index));
        // Three of the eight values give a cheer, sounds 41 to 43.
        const uint32_t r2 = game_random();
        if ((r2 & 7) <= 2)
            play_sound_at_position(SOUND_CHEER_FIRST + int(r2 & 7), guest.m_X, guest.m_Y, guest.m_Z);
    }
    ++ride.m_TotalCustomers;
    ride.m_WindowRefresh |= RIDE_REFRESH_FAVOURITE;
}

}  // namespace

void peep_ride_visit_update(Peep& guest, int ride_index, int leaving) {
    Ride* ride = ride_get_used(ride_index);
    if (ride == nullptr)
        return;
    if (leaving)
        leave(guest, *ride, ride_index);
    else
        board(guest, *ride);
}

void peep_head_for_ride_exit(Peep& guest) {
    const Ride* ride = ride_get_used(guest.m_CurrentRide);
    if (ride == nullptr || guest.m_CurrentStation >= RIDE_STATION_COUNT)
        return;
    const uint16_t exit = ride->m_Exits[guest.m_CurrentStation];
    if (exit == RIDE_TILE_NONE)
        return;
    // The tile is packed with x in the low byte and y in the high one: 0x0A05 is x 5, y 10.
    const int tx = exit & 0xFF;
    const int ty = exit >> 8;
    const int height = ride->m_StationHeights[guest.m_CurrentStation];
    const TileElement* found = nullptr;
    // Other elements may share the tile, so the entrance must also stand at the station's height.
    // Without one the guest keeps its destination and sub-state.
    for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE && tile_element_get_base(e) == height) {
            found = e;
            break;
        }
    }
    if (found == nullptr)
        return;
    static constexpr int UNIT[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    const int direction = entrance_element_get_direction(found);
    int offset = -20;
    if (const RideObject* object = ride_object_record(ride->m_Object)) {
        const uint32_t flags = object->Entry(object->DefaultEntry()).Flags();
        if (flags & (VEHICLE_ENTRY_FLAG_CHAIRLIFT | VEHICLE_ENTRY_FLAG_GO_KART))
            offset = -32;
    }
    // For tile x 10 and direction 0 the centre is 336 and the goal 336 + 20 = 356, just past the
    // tile's edge at 352. With the offset of 32 it is 368, the centre of the next tile.
    guest.m_DestX = int16_t(tx * 32 + 16 + offset * UNIT[direction][0]);
    guest.m_DestY = int16_t(ty * 32 + 16 + offset * UNIT[direction][1]);
    guest.m_DestTolerance = 2;
    guest.m_SubState = SUB_STATE_TO_EXIT;
}
