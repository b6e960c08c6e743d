// The rating terms: each turns one measured property of a ride into excitement,
// intensity and nausea; the calculators weight and sum them.
#include "game/rides/ride_rating_terms.h"

#include <algorithm>

#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_types.h"

namespace {

constexpr uint8_t RIDE_TYPE_MAZE = 20;
constexpr uint8_t RIDE_TYPE_SPECIAL_23 = 23;
constexpr uint8_t RIDE_TYPE_SPECIAL_50 = 50;

// trunc(x / 65536), toward zero.
int64_t trunc16(int64_t x) { return x / 65536; }

// A multiplier is a 16.16 fraction: 65536 would stand for 1 and 163840 is 2.5. The result is cut,
// not rounded, so mul(3, 163840) is 7.
uint32_t mul(uint32_t x, uint32_t m) { return ride_ratings_mul_shr16(x, m); }

// The ride object's factors and flags; zeros for an empty slot.
struct ObjectTraits {
    uint32_t m_Excitement;
    uint32_t m_Intensity;
    uint32_t m_Nausea;
    uint32_t m_Flags;
};

// For an empty slot the four zeros make the factor step add nothing, and both flag tests in this
// unit read as not set.
ObjectTraits object_traits(const Ride& ride) {
    const RideObject* o = ride_object_record(ride.m_Object);
    if (!o)
        return {};
    return {o->m_Bytes[RIDE_OBJECT_EXCITEMENT_FACTOR], o->m_Bytes[RIDE_OBJECT_INTENSITY_FACTOR],
            o->m_Bytes[RIDE_OBJECT_NAUSEA_FACTOR], o->Flags()};
}

// One-, two- and three-piece counts of a turn word.
struct TurnCounts {
    uint32_t m_P1;
    uint32_t m_P2;
    uint32_t m_P3;
    uint32_t m_P4;  // sloped only: four pieces or more
};

// Bits 0-4, 5-7, 8-10 and 11-15 hold the four counts, so 0x0A43 unpacks to 3, 2, 2 and 1. Only the
// sloped word's fourth count is used by the turn terms.
TurnCounts turn_counts(uint16_t word) {
    return {uint32_t(word & 0x1F), uint32_t((word >> 5) & 7), uint32_t((word >> 8) & 7), uint32_t(word >> 11)};
}

// A counter's contribution: 0 when zero, else ((min(c, cap) + 10) x m) >> 16.
uint32_t offset_term(uint32_t c, uint32_t cap, uint32_t m) { return c ? mul(std::min(c, cap) + 10, m) : 0; }
// A counter's contribution: 0 when zero, else k x (min(c, 2) + 4).
uint32_t pair_term(uint32_t c, uint32_t k) { return c ? k * (std::min(c, 2u) + 4) : 0; }

}  // namespace

// The sum keeps the 16.16 scale of m_ShelteredLength, which ride_ratings_sheltered_eighths
// compares with it.
uint32_t ride_ratings_total_length(const Ride& ride) {
    uint32_t total = 0;
    for (uint32_t length : ride.m_StationRideLengths)
        total += length;
    return total;
}

uint32_t ride_ratings_total_time(const Ride& ride) {
    uint32_t total = 0;
    for (uint16_t time : ride.m_StationRideTimes)
        total += time;
    return total;
}

// ---- Term routines ------------------------------------------------------------------------------

RideRatingTerms ride_ratings_gforce_terms(const Ride& ride) {
    // Widened to 64 bits so that the products cannot overflow. With p = 300, q = -100 and l = 200,
    // excitement is 23 + 23 + 59 = 105 (lateral capped at 150), intensity 239 + 159 + 200 = 598
    // and nausea 77 + 44 + 66 = 187. Only a negative q adds excitement.
    const int64_t p = ride.m_MaxPositiveG;
    const int64_t q = ride.m_MaxNegativeG;
    const int64_t l = ride.m_MaxLateralG;
    int32_t e = int32_t(trunc16(p * 5242) + ((std::clamp<int64_t>(q, -250, 0) * -15728) >> 16) +
                        trunc16(std::min<int64_t>(l, 150) * 26214));
    int32_t i = int32_t(trunc16(p * 52428) + trunc16((100 - q) * 52428) + l);
    int32_t n = int32_t(trunc16(p * 17039) + trunc16((100 - q) * 14563) + trunc16(l * 21845));
    // Both limits are exclusive and the penalties do not add up: 310 still takes the smaller pair,
    // 311 takes only the larger one and halves the excitement.
    if (l > 280) {
        if (l > 310) {
            i += 1225;
            n += 600;
            e >>= 1;
        } else {
            i += 375;
            n += 200;
        }
    }
    return {uint32_t(e), uint32_t(i), uint32_t(n)};
}

RideRatingTerms ride_ratings_turn_terms(const Ride& ride) {
    RideRatingTerms t{};
    // Bits 5-7 flag special pieces and bits 0-4 count helices. The two special types replace the
    // general amounts with their own and look at one flag only, while other types add up the flags
    // they have.
    const uint8_t s = ride.m_TestFeatures;
    if (ride.m_Type == RIDE_TYPE_SPECIAL_23) {
        if (s & 0x40)
            t = {48, 55, 65};
    } else if (ride.m_Type == RIDE_TYPE_SPECIAL_50) {
        if (s & 0x20)
            t = {40, 25, 55};
    } else {
        if (s & 0x20)
            t = {t.m_Excitement + 50, t.m_Intensity + 30, t.m_Nausea + 20};
        if (s & 0x40)
            t = {t.m_Excitement + 55, t.m_Intensity + 30, t.m_Nausea};
        if (s & 0x80)
            t = {t.m_Excitement + 35, t.m_Intensity + 20, t.m_Nausea + 23};
    }

    // Nausea starts after the fifth helix: 7 helices add 40, and the cap is 200 from 15 on. The
    // test for 5 also keeps the unsigned h - 5 from wrapping.
    const uint32_t h = s & 0x1F;
    t.m_Excitement += mul(std::min(h, 9u), 254862);
    t.m_Intensity += mul(std::min(h, 11u), 148945);
    if (h >= 5)
        t.m_Nausea += 20 * std::min(h - 5, 10u);

    // The field widths are the only bound here (31, 7 and 7). Products are cut one by one before
    // summing, so merging them would change results: counts of 4, 1 and 2 for one, two and three
    // pieces give 3 + 3 + 5 = 11 excitement.
    const TurnCounts u = turn_counts(ride.m_UnbankedTurns);
    t.m_Excitement += mul(u.m_P3, 163840) + 3 * u.m_P2 + mul(u.m_P1, 63421);
    t.m_Intensity += mul(u.m_P3, 81920) + mul(u.m_P2, 49152) + mul(u.m_P1, 21140);
    t.m_Nausea += 5 * u.m_P3 + mul(u.m_P2, 204800) + mul(u.m_P1, 42281);

    // Banking changes excitement and the one-piece nausea. The intensity multipliers equal those
    // of the unbanked turns.
    const TurnCounts b = turn_counts(ride.m_BankedTurns);
    t.m_Excitement += mul(b.m_P3, 245760) + mul(b.m_P2, 245760) + mul(b.m_P1, 73992);
    t.m_Intensity += mul(b.m_P3, 81920) + mul(b.m_P2, 49152) + mul(b.m_P1, 21140);
    t.m_Nausea += 5 * b.m_P3 + mul(b.m_P2, 204800) + mul(b.m_P1, 48623);

    // Sloped turns add no intensity, and only those of four pieces or more add nausea, at 7.5 each
    // up to 60.
    const TurnCounts sl = turn_counts(ride.m_SlopedTurns);
    t.m_Excitement += mul(std::min(sl.m_P4, 4u), 491520) + mul(std::min(sl.m_P3, 6u), 273066) +
                      mul(std::min(sl.m_P2, 6u), 240298) + mul(std::min(sl.m_P1, 7u), 187245);
    t.m_Nausea += mul(std::min(sl.m_P4, 8u), 491520);

    // The mask is needed because ride_ratings_store_eighths keeps the sheltered share in the top
    // three bits. Three inversions add 79 excitement, 150 intensity and 64 nausea; only the
    // excitement is capped, at six.
    const uint32_t inv = ride.m_Inversions & 0x1F;
    t.m_Excitement += mul(std::min(inv, 6u), 1747626);
    t.m_Intensity += 50 * inv;
    t.m_Nausea += mul(inv, 1419946);
    return t;
}

RideRatingTerms ride_ratings_drop_terms(const Ride& ride) {
    // Only the low six bits are the drop count. Four drops with a highest of 40 give excitement 19
    // + 44 = 63, intensity 39 + 56 = 95 and nausea 40 + 12 = 52. The cap of nine drops applies to
    // excitement alone.
    const uint32_t d = ride.m_Drops & 0x3F;
    const uint32_t h = ride.m_HighestDropHeight;
    return {mul(h, 32000) + mul(std::min(d, 9u), 728177), mul(h, 64000) + mul(d, 928426), 10 * d + mul(h, 20480)};
}

RideRatingTerms ride_ratings_shelter_terms(const Ride& ride) {
    // Drops the fraction of the 16.16 length. At 1200 whole units intensity gets 179, while nausea
    // and excitement stop at 1000 units with 250 and 139.
    const uint32_t s = ride.m_ShelteredLength >> 16;
    const uint8_t c = ride.m_ShelteredSections;
    RideRatingTerms t{};
    t.m_Intensity = mul(std::min(s, 2000u), 9830);
    t.m_Nausea = std::min(s, 1000u) / 4 + ((c & 0x40) ? 15 : 0) + ((c & 0x20) ? 15 : 0);
    t.m_Excitement = mul(std::min(s, 1000u), 9175) + ((c & 0x40) ? 20 : 0) + ((c & 0x20) ? 20 : 0) +
                     mul(std::min(uint32_t(c & 0x1F), 11u), 774516);
    return t;
}

uint32_t ride_ratings_proximity_score(const uint16_t (&counters)[RIDE_RATINGS_PROXIMITY_COUNT]) {
    // The indices are a contract with the scoring code that fills the counters; moving one there
    // means moving it here.
    uint32_t c[RIDE_RATINGS_PROXIMITY_COUNT];
    for (int i = 0; i < RIDE_RATINGS_PROXIMITY_COUNT; ++i)
        c[i] = counters[i];
    uint32_t score = 0;
    score += mul(std::min(c[0], 60u), 43690);
    score += mul(std::min(c[1], 22u), 148945);
    score += 2 * std::min(c[2], 10u);
    score += mul(std::min(c[3], 40u), 40960);
    score += mul(std::min(c[4], 70u), 112347);
    // This term has no zero test: it gives 50 for a count of 0 and reaches 75 at 4.
    score += mul(std::min(c[5], 4u) + 8, 409600);
    // Counters tested like this one give a fixed bonus for being present, however high they are.
    score += c[6] ? 40 : 0;
    score += c[7] ? 45 : 0;
    score += offset_term(c[8], 10, 245760);
    score += offset_term(c[9], 10, 278528);
    score += offset_term(c[10], 5, 218453);
    score += 6 * std::min(c[11], 5u);
    score += offset_term(c[12], 5, 174762);
    score += offset_term(c[13], 5, 305834);
    score += 9 * std::min(c[14], 5u);
    score += mul(std::min(c[15], 35u), 93622);
    score += mul(std::min(c[16], 35u), 56173);
    score += c[17] ? 55 : 0;
    score += c[18] ? 25 : 0;
    // One hit is worth 5 x 20 = 100, two or more 6 x 20 = 120.
    score += pair_term(c[19], 20);
    score += pair_term(c[20], 15);
    score += c[21] ? 100 : 0;
    score += pair_term(c[22], 10);
    score += offset_term(c[23], 10, 114688);
    score += offset_term(c[24], 10, 147456);
    score += offset_term(c[25], 10, 163840);
    return score;
}

uint32_t ride_ratings_scenery_score(const Ride& ride) {
    // Stations may be used out of order, so the first one with a start tile is searched for; a
    // ride with none scores 0.
    int station = 0;
    while (station < RIDE_STATION_COUNT && ride.m_StationStarts[station] == RIDE_TILE_NONE)
        ++station;
    if (station == RIDE_STATION_COUNT)
        return 0;
    const uint16_t tile = ride.m_Type == RIDE_TYPE_MAZE ? ride.m_Entrances[station] : ride.m_StationStarts[station];
    const int x = (tile & 0xFF) * MAP_TILE_SIZE;
    const int y = (tile >> 8) * MAP_TILE_SIZE;
    // Leaves its result in g_LandHeightAtPoint, so it must run right before the comparison.
    land_get_height_and_slope(x, y);
    if (g_LandHeightAtPoint > ride.m_StationHeights[station] * 8)
        return 40;

    uint32_t count = 0;
    for (int dy = -5; dy <= 5; ++dy) {
        const int ty = y + dy * MAP_TILE_SIZE;
        if (ty < 0 || ty > 8190)
            continue;
        for (int dx = -5; dx <= 5; ++dx) {
            const int tx = x + dx * MAP_TILE_SIZE;
            if (tx < 0 || tx > 8190)
                continue;
            // Elements are counted, not objects, so scenery made of several elements in range
            // counts several times.
            for (TileElement* e = map_get_first_element_at(tx, ty); e; e = map_next_element(e)) {
                const int kind = tile_element_get_kind(e);
                if ((kind == TILE_ELEMENT_KIND_SMALL_SCENERY || kind == TILE_ELEMENT_KIND_LARGE_SCENERY) &&
                    !tile_element_is_ghost(e))
                    ++count;
            }
        }
    }
    return 5 * std::min(count, 47u);
}

// ---- Adjustments --------------------------------------------------------------------------------

void ride_ratings_intensity_penalty(uint32_t& excitement, uint32_t& intensity) {
    for (uint32_t limit : {1000u, 1100u, 1200u, 1320u, 1450u}) {
        if (intensity < limit)
            return;
        // The cuts compound on what is left: excitement 400 at intensity 1150 goes to 300, then
        // 225.
        excitement -= excitement / 4;
    }
}

void ride_ratings_apply_object_adjustments(const Ride& ride, uint32_t& excitement, uint32_t& intensity,
                                           uint32_t& nausea) {
    const ObjectTraits o = object_traits(ride);
    // Factors are in 128ths and add to the rating: 400 with a factor of 32 becomes 500. The
    // product is cut to 32 bits before the shift.
    excitement += uint32_t(uint64_t(excitement) * o.m_Excitement) >> 7;
    intensity += uint32_t(uint64_t(intensity) * o.m_Intensity) >> 7;
    nausea += uint32_t(uint64_t(nausea) * o.m_Nausea) >> 7;

    const RideTypeDefaultsEntry* defaults = ride_type_defaults(ride.m_Type);
    if (!defaults || !(defaults->m_FlagsA & RIDE_DEFAULTS_A_AIR_TIME))
        return;
    const uint32_t a = ride.m_AirTime;
    if (!(o.m_Flags & RIDE_OBJECT_FLAG_AIR_TIME_PENALTY)) {
        nausea += a / 16;
        // The excitement bonus tops out at an air time of 200, while the nausea has no cap.
        excitement += std::min(a / 8, 25u);
    } else if (a >= 96) {
        // Only the part above 96 counts: an air time of 200 adds 6 nausea and takes 13 excitement.
        nausea += (a - 96) / 16;
        // A rating this small with that much air time is no ordinary ride: stop at 0.
        excitement -= std::min({(a - 96) / 8, 25u, excitement});
    }
}

RideShelteredEighths ride_ratings_sheltered_eighths(const Ride& ride) {
    const uint32_t e = ride_ratings_total_length(ride) / 8;
    uint8_t track = 0;
    // Counts the whole eighths reached, 7 at most so that the result fits three bits. With e = 100
    // a sheltered length of 350 gives 3.
    while (track < 7 && ride.m_ShelteredLength >= uint32_t(track + 1) * e)
        ++track;
    const bool covered = (object_traits(ride).m_Flags & RIDE_OBJECT_FLAG_SHELTERED) != 0;
    return {covered ? uint8_t(7) : track, track};
}

void ride_ratings_store_eighths(Ride& ride, uint8_t eighths) {
    // An inversions byte of 0x03 with 5 eighths becomes 0xA3.
    ride.m_Inversions = uint8_t((ride.m_Inversions & 0x1F) | ((eighths & 7) << 5));
}
