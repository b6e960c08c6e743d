// The ratings cycle: the walk over a ride's track, the scoring of each piece's
// surroundings and the value.
#include "game/rides/ride_ratings.h"

#include <array>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_ratings_calc.h"
#include "game/rides/ride_running_cost.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_check.h"
#include "game/rides/track_nav.h"

namespace {

// While this game mode bit is set, ride_ratings_update does nothing and the cycle keeps its place.
constexpr uint8_t GAME_MODE_SCENARIO_EDITOR_BIT = 0x02;
constexpr int RIDE_TYPE_MAZE = 20;
// Last coordinate of a map 256 tiles wide at 32 units per tile.
constexpr int WORLD_LIMIT = 8191;

// Ride types that share one set of value weights.
struct WeightGroup {
    RideTypeRatingData m_Weights;
    // The -1 is required: unlisted elements of the array are zero, and 0 is a ride type, so
    // without the end mark type 0 would be overwritten by the group's weights.
    std::array<int8_t, 32> m_Types;  // ended by -1
};

constexpr WeightGroup WEIGHT_GROUPS[] = {
    {{50, 30, 10}, {0,  1,  2,  3,  4,  7,  10, 13, 15, 16, 17, 19, 26, 27, 55,
                    56, 57, 58, 62, 64, 66, 67, 73, 74, 77, 85, 86, 87, 90, -1}},
    {{0, 0, 0}, {28, 29, 30, 31, 32, 34, 35, 36, 45, 48, 80, 82, 83, 84, -1}},
    {{50, 30, 30}, {9, 54, 76, 89, -1}},
    {{70, 6, -10}, {5, 6, 63, -1}},
    {{70, 10, 10}, {11, 50, 61, -1}},
    {{50, 10, 0}, {21, 33, 81, -1}},
    {{80, 34, 6}, {23, 60, 79, -1}},
    {{20, 10, 0}, {39, 47, 49, -1}},
    {{70, 6, 0}, {8, 78, -1}},
    {{50, 50, 10}, {12, 69, -1}},
    {{80, 10, 0}, {14, 43, -1}},
    {{60, 20, 10}, {37, 88, -1}},
    {{24, 20, 10}, {38, 40, -1}},
    {{44, 66, 10}, {42, 75, -1}},
    {{48, 28, 7}, {53, 65, -1}},
    {{70, 10, 0}, {18, -1}},
    {{50, 0, 0}, {20, -1}},
    {{120, 20, 0}, {22, -1}},
    {{72, 26, 6}, {24, -1}},
    {{40, 20, 0}, {25, -1}},
    {{12, 4, 4}, {41, -1}},
    {{52, 38, 10}, {44, -1}},
    {{40, 20, 10}, {46, -1}},
    {{52, 36, 10}, {51, -1}},
    {{52, 33, 8}, {52, -1}},
    {{30, 15, 25}, {59, -1}},
    {{51, 32, 10}, {68, -1}},
    {{50, 25, 0}, {70, -1}},
    {{15, 8, 0}, {71, -1}},
    {{50, 10, 10}, {72, -1}},
};

// Turns the groups into a table indexed by ride type. A type in no group keeps zero weights, and
// one listed twice takes the later group. As this runs at compile time, a type beyond the table
// stops the build.
constexpr std::array<RideTypeRatingData, RIDE_TYPE_COUNT> build_weights() {
    std::array<RideTypeRatingData, RIDE_TYPE_COUNT> out{};
    for (const WeightGroup& g : WEIGHT_GROUPS)
        for (int8_t t : g.m_Types) {
            if (t < 0)
                break;
            out[size_t(t)] = g.m_Weights;
        }
    return out;
}

constexpr std::array<RideTypeRatingData, RIDE_TYPE_COUNT> WEIGHTS = build_weights();

// The cycle's progress lives in the game state, so a walk can stop after one piece and go on at
// the next update.
RideRatingsState& state() { return g_GameState.m_Park.m_RideRatings; }

// A walk that never meets its start again (a track that runs into a loop) would hold
// the cycle on one ride; it ends after as many steps as the ride has pieces. Counting
// them reads the whole map, so that is done only once a walk has gone on longer than
// any ordinary ride. The count is not saved: after a load the bound starts again,
// which still ends the walk.
constexpr int WALK_STEPS_BEFORE_COUNTING = 1024;

// Progress of the current walk against its limit, kept outside the game state.
struct WalkBound {
    uint8_t m_Ride = RIDE_INDEX_NONE;
    int m_Steps = 0;
    int m_Limit = -1;  // not counted yet
};
WalkBound s_WalkBound;

void walk_bound_reset() { s_WalkBound = WalkBound{}; }

// One more step of the current walk; false once the ride's piece count is used up.
bool walk_bound_step() {
    const uint8_t ride = state().m_CurrentRide;
    // Catches a change of ride without a reset, so one ride's steps and limit are not applied to
    // another.
    if (s_WalkBound.m_Ride != ride) {
        s_WalkBound = WalkBound{};
        s_WalkBound.m_Ride = ride;
    }
    ++s_WalkBound.m_Steps;
    if (s_WalkBound.m_Steps <= WALK_STEPS_BEFORE_COUNTING)
        return true;
    // Counted once per walk, at step 1025. A ride of 600 pieces is stopped at that step, one of
    // 1500 pieces at step 1501.
    if (s_WalkBound.m_Limit < 0)
        s_WalkBound.m_Limit = track_count_ride_pieces(ride);
    return s_WalkBound.m_Steps <= s_WalkBound.m_Limit;
}

bool world_in_range(int x, int y) { return x >= 0 && y >= 0 && x <= WORLD_LIMIT && y <= WORLD_LIMIT; }

// The ride of the current slot when it is used and not closed.
Ride* open_ride() {
    Ride& ride = g_GameState.m_Park.m_Rides[state().m_CurrentRide];
    if (ride.m_Type == RIDE_TYPE_NONE || ride.m_Status == RIDE_STATUS_CLOSED)
        return nullptr;
    return &ride;
}

bool station_has_no_entrance(const Ride& ride, int station) { return ride.m_Entrances[station & 3] == RIDE_TILE_NONE; }

// While the flag is set, ride_ratings_measure_track scores nothing, so track reached from a
// station without an entrance is walked but not counted.
void set_station_flag(bool no_entrance) {
    RideRatingsState& s = state();
    if (no_entrance)
        s.m_StationFlags |= RIDE_RATINGS_STATION_NO_ENTRANCE;
    else
        s.m_StationFlags &= uint16_t(~RIDE_RATINGS_STATION_NO_ENTRANCE);
}

// Puts the walk on the first station's start. Callers set the walk state before calling: on
// success it is left alone, and otherwise it is replaced here, so setting it afterwards would undo
// the decision.
void choose_start() {
    RideRatingsState& s = state();
    const Ride* ride = open_ride();
    if (ride == nullptr) {
        s.m_State = RIDE_RATINGS_STATE_FIND_RIDE;
        return;
    }
    // A maze has no track to follow and goes straight to the calculation.
    if (ride->m_Type == RIDE_TYPE_MAZE) {
        s.m_State = RIDE_RATINGS_STATE_CALCULATE;
        return;
    }
    for (int st = 0; st < RIDE_STATION_COUNT; ++st) {
        const uint16_t tile = ride->m_StationStarts[st];
        if (tile == RIDE_TILE_NONE)
            continue;
        set_station_flag(station_has_no_entrance(*ride, st));
        // The low byte is the x tile and the high byte the y tile: 0x0A05 becomes (160, 320). The
        // start copy is what at_start compares with later.
        s.m_X = s.m_StartX = uint16_t((tile & 0xFF) * 32);
        s.m_Y = s.m_StartY = uint16_t((tile >> 8) * 32);
        s.m_Z = s.m_StartZ = uint16_t(ride->m_StationHeights[st] * 8);
        // Which piece stands at the station is not known yet, so the first search accepts any type
        // and sequence.
        s.m_TrackType = RIDE_RATINGS_TRACK_TYPE_ANY;
        return;
    }
    s.m_State = RIDE_RATINGS_STATE_FIND_RIDE;
}

// Finds the piece the last step stored, by height, ride and type. Elements are looked up afresh
// because only coordinates are kept between updates; null means the track there no longer matches,
// and the callers then give up on the ride.
TileElement* find_expected_piece() {
    const RideRatingsState& s = state();
    for (TileElement* e = map_get_first_element_at(s.m_X, s.m_Y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || tile_element_get_base(e) != s.m_Z / 8 ||
            track_element_get_ride(e) != s.m_CurrentRide)
            continue;
        if (s.m_TrackType == RIDE_RATINGS_TRACK_TYPE_ANY ||
            (track_element_get_sequence(e) == 0 && track_element_get_type(e) == s.m_TrackType))
            return e;
    }
    return nullptr;
}

void store_position(int x, int y, int z, const TileElement* e) {
    RideRatingsState& s = state();
    s.m_X = uint16_t(x);
    s.m_Y = uint16_t(y);
    s.m_Z = uint16_t(z);
    // From here on the search insists on this type and on sequence 0.
    s.m_TrackType = uint8_t(track_element_get_type(e));
}

bool at_start(int x, int y, int z) {
    const RideRatingsState& s = state();
    return x == s.m_StartX && y == s.m_StartY && z == s.m_StartZ;
}

// Handles one piece per call: score it, then move to the next one. Coming back to the start means
// a closed circuit and goes to the calculation; a track that ends, or the step bound, sends the
// walk back to the start to cover the other direction.
void step_forwards() {
    RideRatingsState& s = state();
    TileElement* e = open_ride() != nullptr ? find_expected_piece() : nullptr;
    if (e == nullptr) {
        s.m_State = RIDE_RATINGS_STATE_FIND_RIDE;
        return;
    }
    // Must come before the measuring, so that the station piece is already scored under its own
    // station's flag. On the first step the type is still the wildcard, and the flag set by
    // choose_start stands.
    if (s.m_TrackType == TRACK_TYPE_STATION_FRONT)
        set_station_flag(
            station_has_no_entrance(g_GameState.m_Park.m_Rides[s.m_CurrentRide], track_element_get_station(e)));
    ride_ratings_measure_track(e);
    TrackNext next;
    if (!walk_bound_step() || !track_block_get_next(s.m_X, s.m_Y, e, &next)) {
        s.m_State = RIDE_RATINGS_STATE_BACK_TO_START;
        return;
    }
    if (at_start(next.m_X, next.m_Y, next.m_Z)) {
        s.m_State = RIDE_RATINGS_STATE_CALCULATE;
        return;
    }
    store_position(next.m_X, next.m_Y, next.m_Z, next.m_Element);
}

// The same step in the other direction, for a track that did not close. Here the end of the track,
// the bound and the start all lead to the calculation, and the station flag stays as choose_start
// set it.
void step_backwards() {
    RideRatingsState& s = state();
    TileElement* e = open_ride() != nullptr ? find_expected_piece() : nullptr;
    if (e == nullptr) {
        s.m_State = RIDE_RATINGS_STATE_FIND_RIDE;
        return;
    }
    ride_ratings_measure_track(e);
    TrackPrevious prev;
    // The order matters: prev is filled by the look-up, so at_start may read it only after that
    // has succeeded.
    if (!walk_bound_step() || !track_block_get_previous(s.m_X, s.m_Y, e, &prev) ||
        at_start(prev.m_OriginX, prev.m_OriginY, prev.m_Z)) {
        s.m_State = RIDE_RATINGS_STATE_CALCULATE;
        return;
    }
    store_position(prev.m_OriginX, prev.m_OriginY, prev.m_Z, prev.m_Element);
}

void calculate() {
    RideRatingsState& s = state();
    // Set first, so that the cycle moves on to the next ride even when this one has closed
    // meanwhile.
    s.m_State = RIDE_RATINGS_STATE_FIND_RIDE;
    if (open_ride() == nullptr)
        return;
    const int ride = s.m_CurrentRide;
    // A type without a calculator is not rated; the settings check and the value follow.
    ride_ratings_calculate(g_GameState.m_Park.m_Rides[ride], s);
    // The value must come after the ratings, since it is worked out from the excitement, intensity
    // and nausea they store.
    ride_check_settings(ride);
    ride_ratings_calculate_value(ride);
    post_window_update(WINDOW_UPDATE_RIDE, uint16_t(ride));
}

// ---- Scoring ----------------------------------------------------------------------------

// E base - X clearance in 2..10, on 8-bit values.
bool gap_2_to_10(int upper_base, int lower_clearance) {
    // With a clearance of 20 below, bases 22 to 30 pass; 20 itself is a touch and is counted
    // separately.
    return upper_base >= ((lower_clearance + 2) & 0xFF) && upper_base <= ((lower_clearance + 10) & 0xFF);
}

bool is_loop_piece(int type) { return type == TRACK_TYPE_LOOP_LEFT || type == TRACK_TYPE_LOOP_RIGHT; }

void score_surface(const TileElement* x) {
    RideRatingsState& s = state();
    // Kept for the surface case of ride_ratings_score_beside, which needs the land height under
    // the piece.
    s.m_SurfaceHeight = uint8_t(tile_element_get_base(x));
    const int z = s.m_Z;
    if (z == tile_element_get_base(x) * 8)
        ++s.m_Proximity[4];
    // Water levels are in steps of 16 height units, base heights in steps of 8; 0 means no water.
    const int w = surface_element_get_water_level(x);
    if (w == 0)
        return;
    // The water counters overlap. For a level of 5 (height 80), a piece at 96 counts in 0 and 2,
    // and one at 208 in 0 and 3.
    if (z >= 16 * w)
        ++s.m_Proximity[0];
    if (z == 16 * w)
        ++s.m_Proximity[1];
    if (z == 16 * w + 16)
        ++s.m_Proximity[2];
    if (z >= 16 * w + 128)
        ++s.m_Proximity[3];
}

void score_path(const TileElement* e, const TileElement* x) {
    uint16_t* p = state().m_Proximity;
    const int eb = tile_element_get_base(e);
    const int ec = tile_element_get_clearance(e);
    const int xb = tile_element_get_base(x);
    const int xc = tile_element_get_clearance(x);
    // Path type 0 has three counters of its own: one that touches the piece from below counts in
    // both 5 and 6, and one resting on top counts in 7. Other types are counted only when
    // touching.
    if (path_element_get_type(x) == 0) {
        p[5] += xc <= eb;
        p[6] += xc == eb;
        p[7] += ec == xb;
    } else {
        p[8] += xc == eb;
        p[9] += ec == xb;
    }
}

void score_track(const TileElement* e, const TileElement* x) {
    uint16_t* p = state().m_Proximity;
    const int eb = tile_element_get_base(e);
    const int ec = tile_element_get_clearance(e);
    const int xb = tile_element_get_base(x);
    const int xc = tile_element_get_clearance(x);
    const int xtype = track_element_get_type(x);
    if (is_loop_piece(xtype)) {
        // The byte difference wraps for a part lower than the clearance, which rules it out: with
        // a clearance of 20, a base of 26 gives 6 and counts, while 18 gives 254.
        const int seq = track_element_get_sequence(x);
        p[22] += (seq == 3 || seq == 6) && ((xb - ec) & 0xFF) <= 10;
    }
    // Both are sums of two tests, below and above, so they are added to the counters as numbers.
    const int touching = (xc == eb) + (ec == xb);
    const int near = gap_2_to_10(eb, xc) + gap_2_to_10(xb, ec);
    if (track_element_get_ride(x) == track_element_get_ride(e)) {
        p[10] += uint16_t(touching);
        p[11] += uint16_t(near);
        // Station pieces of the same ride count here in addition to counters 10 and 11.
        if (track_type_is_station(xtype)) {
            p[17] += uint16_t(touching);
            p[18] += uint16_t(near);
        }
    } else {
        // Another ride's track on the tile counts at whatever height it lies.
        p[12] += 1;
        p[13] += uint16_t(touching);
        p[14] += uint16_t(near);
    }
}

// Looks for track crossing a loop piece at a right angle, and for paths, based from level with the
// loop's base to 16 above it. Lower bases wrap to large differences and fail.
void score_loop_tile(const TileElement* e, int x, int y) {
    uint16_t* p = state().m_Proximity;
    const int eb = tile_element_get_base(e);
    const int edir = track_element_get_direction(e);
    for (const TileElement* t = map_get_first_element_at(x, y); t != nullptr;
         t = map_next_element(const_cast<TileElement*>(t))) {
        const int kind = tile_element_get_kind(t);
        const bool near = ((tile_element_get_base(t) - eb) & 0xFF) <= 16;
        if (kind == TILE_ELEMENT_KIND_TRACK) {
            // An odd difference in direction means perpendicular, so the loop piece itself is not
            // counted.
            if (((track_element_get_direction(t) - edir) & 1) != 0 && near) {
                ++p[19];
                p[21] += is_loop_piece(track_element_get_type(t));
            }
        } else if (kind == TILE_ELEMENT_KIND_PATH && near) {
            ++p[20];
        }
    }
}

// True when the tile behind holds a piece of `type` at E's base height: E continues a run.
bool run_continues_behind(const TileElement* e, int type) {
    const RideRatingsState& s = state();
    const DirectionStep back = DIRECTION_STEP[(track_element_get_direction(e) + 2) & 3];
    const int x = s.m_X + back.m_X;
    const int y = s.m_Y + back.m_Y;
    // A run that starts at the map's edge has nothing behind it, so its first piece is counted.
    if (!world_in_range(x, y))
        return false;
    for (TileElement* t = map_get_first_element_at(x, y); t != nullptr; t = map_next_element(t))
        if (tile_element_get_kind(t) == TILE_ELEMENT_KIND_TRACK &&
            tile_element_get_base(t) == tile_element_get_base(e) && track_element_get_type(t) == type)
            return true;
    return false;
}

// Counts a run of brakes or boosters once, at its rearmost piece: three brakes in a row add 1. The
// two long straights are counted singly and share their counter with the boosters, which count
// only for ride types flagged to have them.
void count_brakes_and_reversers(const TileElement* e) {
    RideRatingsState& s = state();
    const int type = s.m_TrackType;
    if (type == TRACK_TYPE_LONG_STRAIGHT_211 || type == TRACK_TYPE_LONG_STRAIGHT_212) {
        ++s.m_ReverserCount;
    } else if (type == TRACK_TYPE_BRAKES) {
        if (!run_continues_behind(e, TRACK_TYPE_BRAKES))
            ++s.m_BrakeCount;
    } else if (type == TRACK_TYPE_BOOSTER) {
        const RideTypeDefaultsEntry* d = ride_type_defaults(g_GameState.m_Park.m_Rides[s.m_CurrentRide].m_Type);
        if (d != nullptr && (d->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS) != 0 &&
            !run_continues_behind(e, TRACK_TYPE_BOOSTER))
            ++s.m_ReverserCount;
    }
}

}  // namespace

// A type out of range gets a shared all-zero entry, so the returned reference is valid for any
// argument.
const RideTypeRatingData& ride_type_rating_data(int type) {
    static constexpr RideTypeRatingData NONE{};
    return ride_type_is_valid(type) ? WEIGHTS[size_t(type)] : NONE;
}

void ride_ratings_measure_track(const TileElement* e) {
    RideRatingsState& s = state();
    if ((s.m_StationFlags & RIDE_RATINGS_STATION_NO_ENTRANCE) != 0)
        return;
    ++s.m_PiecesScored;
    // The piece's own tile goes first because score_surface stores the land height that the two
    // side calls below read.
    for (TileElement* x = map_get_first_element_at(s.m_X, s.m_Y); x != nullptr; x = map_next_element(x)) {
        switch (tile_element_get_kind(x)) {
        case TILE_ELEMENT_KIND_SURFACE: score_surface(x); break;
        case TILE_ELEMENT_KIND_PATH: score_path(e, x); break;
        case TILE_ELEMENT_KIND_TRACK: score_track(e, x); break;
        default: break;
        }
    }
    const int dir = track_element_get_direction(e);
    ride_ratings_score_beside(e, (dir + 1) & 3);
    ride_ratings_score_beside(e, (dir - 1) & 3);
    if (is_loop_piece(track_element_get_type(e))) {
        score_loop_tile(e, s.m_X, s.m_Y);
        // A loop is also checked on the tile ahead of it, which may lie off the map.
        const int ax = s.m_X + DIRECTION_STEP[dir].m_X;
        const int ay = s.m_Y + DIRECTION_STEP[dir].m_Y;
        if (world_in_range(ax, ay))
            score_loop_tile(e, ax, ay);
    }
    count_brakes_and_reversers(e);
}

void ride_ratings_score_beside(const TileElement* e, int direction) {
    RideRatingsState& s = state();
    const int x = s.m_X + DIRECTION_STEP[direction & 3].m_X;
    const int y = s.m_Y + DIRECTION_STEP[direction & 3].m_Y;
    if (!world_in_range(x, y))
        return;
    const int eb = tile_element_get_base(e);
    const int ec = tile_element_get_clearance(e);
    uint16_t* p = s.m_Proximity;
    for (TileElement* t = map_get_first_element_at(x, y); t != nullptr; t = map_next_element(t)) {
        const int xb = tile_element_get_base(t);
        const int xc = tile_element_get_clearance(t);
        switch (tile_element_get_kind(t)) {
        // Counts land beside the piece that reaches its clearance while the land under it is no
        // higher than its base, as in a cutting. Land at 10 under a piece from 12 to 16 counts
        // when the neighbour is at 16 or more.
        case TILE_ELEMENT_KIND_SURFACE: p[25] += s.m_SurfaceHeight <= eb && ec <= xb; break;
        // The byte difference is read as signed, so a path up to 2 above or below the piece
        // counts.
        case TILE_ELEMENT_KIND_PATH: p[23] += std::abs(int(int8_t(uint8_t(eb - xb)))) <= 2; break;
        case TILE_ELEMENT_KIND_TRACK:
            if (track_element_get_ride(t) != track_element_get_ride(e))
                p[24] += std::abs(int(int8_t(uint8_t(eb - xb)))) <= 2;
            break;
        case TILE_ELEMENT_KIND_SMALL_SCENERY:
        case TILE_ELEMENT_KIND_LARGE_SCENERY:
            // For a piece from 12 to 16, scenery from 8 to 14 counts in 15, scenery from 8 to 10
            // in 16, and scenery starting at 16 in neither.
            if (xb < ec) {
                p[15] += eb <= xc;
                p[16] += eb > xc;
            }
            break;
        default: break;
        }
    }
}

void ride_ratings_calculate_value(int index) {
    if (index < 0 || index >= RIDE_COUNT)
        return;
    Ride& ride = g_GameState.m_Park.m_Rides[index];
    // A ride without ratings keeps the value it had.
    if (!ride_type_is_valid(ride.m_Type) || ride.m_Excitement == RIDE_RATING_NONE)
        return;
    // A weight comes to weight / 1024: excitement 600 at a weight of 50 gives 960000 >> 15 = 29.
    const RideTypeRatingData& w = ride_type_rating_data(ride.m_Type);
    // Arithmetic shifts take the floor of negative products.
    int32_t v = ((int32_t(ride.m_Excitement) * w.m_Excitement * 32) >> 15) +
                ((int32_t(ride.m_Intensity) * w.m_Intensity * 32) >> 15) +
                ((int32_t(ride.m_Nausea) * w.m_Nausea * 32) >> 15);
    // The newness bonus is added before the age cuts, which begin only at 40 months.
    const uint16_t age = ride_age_months(ride);
    if (age < 5)
        v += 30;
    else if (age < 13)
        v += 10;
    // From 200 months the factor falls back to 9/16.
    if (age >= 40) {
        // The cuts are nested and work on the remainder. A value of 160 falls to 120 at 40 months,
        // 90 at 64, 68 at 88, 51 at 104, 26 at 120 and 13 at 128; from 200 months it is 90 again.
        v -= v / 4;
        if (age >= 64) {
            v -= v / 4;
            if (age >= 88 && age <= 199) {
                v -= v / 4;
                if (age >= 104) {
                    v -= v / 4;
                    if (age >= 120) {
                        v -= v / 2;
                        if (age >= 128)
                            v -= v / 2;
                    }
                }
            }
        }
    }
    // The ride counts itself, so 2 means one other ride of its type. Closed rides count too, and
    // more of them cost nothing further.
    int same_type = 0;
    for (const Ride& other : g_GameState.m_Park.m_Rides)
        same_type += other.m_Type == ride.m_Type;
    if (same_type >= 2)
        v -= v / 4;
    // Some weights are negative, so the sum can fall below zero, and the unsigned field would turn
    // that into a large value.
    ride.m_Value = uint16_t(v < 0 ? 0 : v);
}

// Performs one state per call, spreading a ride over many updates. The usual path is find, start,
// forwards and calculate; an open-ended track adds back-to-start and backwards before the
// calculation.
void ride_ratings_update() {
    if ((g_GameState.m_Park.m_Mode.m_GameModeFlags & GAME_MODE_SCENARIO_EDITOR_BIT) != 0)
        return;
    RideRatingsState& s = state();
    // A damaged record from a file starts the cycle over.
    if (s.m_CurrentRide >= RIDE_COUNT || s.m_State > RIDE_RATINGS_STATE_BACKWARDS) {
        // The index is used on the ride table without further checks, so it has to be put right
        // before any state runs.
        s.m_CurrentRide = 0;
        s.m_State = RIDE_RATINGS_STATE_FIND_RIDE;
    }
    switch (s.m_State) {
    case RIDE_RATINGS_STATE_FIND_RIDE: {
        // Moves on by one slot per call and wraps after the last, so empty or closed slots use up
        // an update as well.
        s.m_CurrentRide = s.m_CurrentRide >= RIDE_COUNT - 1 ? 0 : uint8_t(s.m_CurrentRide + 1);
        if (open_ride() != nullptr)
            s.m_State = RIDE_RATINGS_STATE_START;
        break;
    }
    case RIDE_RATINGS_STATE_START:
        // Cleared only here. The backwards walk adds to the counters of the forwards one, so the
        // back-to-start state must leave them alone.
        s.m_PiecesScored = 0;
        for (uint16_t& c : s.m_Proximity)
            c = 0;
        s.m_BrakeCount = 0;
        s.m_ReverserCount = 0;
        s.m_StationFlags = 0;
        s.m_State = RIDE_RATINGS_STATE_FORWARDS;
        walk_bound_reset();
        choose_start();
        break;
    case RIDE_RATINGS_STATE_FORWARDS: step_forwards(); break;
    case RIDE_RATINGS_STATE_CALCULATE: calculate(); break;
    case RIDE_RATINGS_STATE_BACK_TO_START:
        s.m_State = RIDE_RATINGS_STATE_BACKWARDS;
        // The second walk gets a full step allowance of its own.
        walk_bound_reset();
        choose_start();
        break;
    case RIDE_RATINGS_STATE_BACKWARDS: step_backwards(); break;
    default: break;
    }
}

// The bound is not part of the loaded state, so what it holds belongs to the game played before
// the load.
void ride_ratings_after_load() { walk_bound_reset(); }
