// Circuit checks.
#include "game/rides/track_check.h"

#include "game/core/game_command.h"
#include "game/map/map.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

constexpr int RIDE_TYPE_MAZE = 20;
// Walks shorter than this never count the ride's pieces.
constexpr int SOFT_WALK_LIMIT = 1024;

// Bounds a walk: unlimited up to the soft limit, then as many steps as the ride has pieces.
class WalkBound {
public:
    explicit WalkBound(int ride) : m_Ride(ride) {}
    // Callers ask before each piece they visit, and false ends the walk. For a ride of 300 pieces,
    // steps 1 to 1024 pass and step 1025 fails because 1025 <= 300 is false. For a ride of 1500
    // pieces the walk goes on through step 1500 and fails at 1501.
    bool step() {
        ++m_Steps;
        if (m_Steps <= SOFT_WALK_LIMIT)
            return true;
        // Counting scans the whole map, so it happens at most once per walk, at step 1025. The
        // marker is -1 and not 0 because 0 is a possible count.
        if (m_Limit < 0)
            m_Limit = track_count_ride_pieces(m_Ride);
        return m_Steps <= m_Limit;
    }

private:
    int m_Ride;
    int m_Steps = 0;
    int m_Limit = -1;
};

int ride_of(const TileElement* e) { return track_element_get_ride(e); }

bool is_maze_ride(int ride) {
    const Ride* r = ride_get_used(ride);
    return r != nullptr && r->m_Type == RIDE_TYPE_MAZE;
}

// The null test must come first, and the kind test must pass before any track accessor reads the
// element.
bool valid_track(const TrackPosition& pos) {
    return pos.m_Element != nullptr && tile_element_get_kind(pos.m_Element) == TILE_ELEMENT_KIND_TRACK;
}

// Slope and bank at one end of a piece; an inverted piece of a ride type with inverted
// track reads upside down as none and none as upside down.
struct Joint {
    uint8_t m_Slope;
    uint8_t m_Bank;
    bool operator==(const Joint&) const = default;
};

// `exit` picks which end of the piece is read. Two neighbours join when the exit joint of the
// first equals the entry joint of the second, as track_circuit_find_break() compares them.
Joint joint_of(const TileElement* e, bool exit) {
    const int ride = ride_of(e);
    const TrackPieceProfile* p = track_piece_profile(track_ride_table_set(ride), track_element_get_type(e));
    // 0xFF is none of the listed slope or bank codes, so a piece without a profile does not match
    // a neighbour that uses those codes.
    if (p == nullptr)
        return {0xFF, 0xFF};
    Joint j{exit ? p->m_ExitSlope : p->m_EntrySlope, exit ? p->m_ExitBank : p->m_EntryBank};
    const Ride* r = ride_get_used(ride);
    const RideTypeDefaultsEntry* d = r ? ride_type_defaults(r->m_Type) : nullptr;
    // Only the bank is swapped, and only between these two codes; a left or right bank and the
    // slope stay as the profile gives them.
    if (d != nullptr && (d->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK) && track_element_is_inverted(e)) {
        if (j.m_Bank == TRACK_BANK_NONE)
            j.m_Bank = TRACK_BANK_UPSIDE_DOWN;
        else if (j.m_Bank == TRACK_BANK_UPSIDE_DOWN)
            j.m_Bank = TRACK_BANK_NONE;
    }
    return j;
}

// Reads the sides of block 0 whatever block `e` is, so every block of a station piece gives the
// same answer.
bool is_station_piece(const TileElement* e) {
    return (track_block_sides(track_ride_table_set(ride_of(e)), track_element_get_type(e), 0) & TRACK_SIDES_STATION) !=
           0;
}

// Leaves `pos` untouched on failure, so after the last step of an open track it still names the
// last piece reached.
bool step_next(TrackPosition& pos) {
    TrackNext n;
    if (!track_block_get_next(pos.m_X, pos.m_Y, pos.m_Element, &n))
        return false;
    pos = {n.m_X, n.m_Y, n.m_Element};
    return true;
}

// The result need not be block 0 of the previous piece, so backward walks pass it through
// first_block() before comparing elements, while forward walks compare elements directly.
bool step_previous(TrackPosition& pos) {
    TrackPrevious p;
    if (!track_block_get_previous(pos.m_X, pos.m_Y, pos.m_Element, &p))
        return false;
    pos = {p.m_LastX, p.m_LastY, p.m_Element};
    return true;
}

// Block 0 of the piece `pos` names (`pos` itself when the piece is incomplete).
TrackPosition first_block_pos(const TrackPosition& pos) {
    const TileElement* e = pos.m_Element;
    if (track_element_get_sequence(e) == 0)
        return pos;
    const int type = track_element_get_type(e);
    const int r = track_element_get_direction(e);
    TrackOrigin o;
    const TrackBlock* b0 = track_piece_block(track_ride_table_set(ride_of(e)), type, 0);
    // The origin look-up takes a height in world units, hence the base times 8. The two zeros ask
    // for no change to the piece's elements.
    if (b0 == nullptr || !track_piece_get_origin(pos.m_X, pos.m_Y, tile_element_get_base(e) * 8, type, r, 0, 0, &o))
        return pos;
    int dx = 0;
    int dy = 0;
    // Block 0's offset is stored in the piece's own frame, so it is turned by the direction before
    // it is added to the origin: an offset of (32, 0) at direction 1 becomes (0, -32).
    track_piece_rotate(b0->m_X, b0->m_Y, r, dx, dy);
    return {o.m_X + dx, o.m_Y + dy, o.m_Element};
}

const TileElement* first_block(const TrackPosition& pos) { return first_block_pos(pos).m_Element; }

// Walks back to the first piece of an open track; false on a closed (or endless) one.
bool walk_to_first(TrackPosition& pos) {
    const TileElement* start = first_block(pos);
    WalkBound bound(ride_of(pos.m_Element));
    while (bound.step()) {
        TrackPosition prev = pos;
        if (!step_previous(prev))
            return true;
        // `start` and `prev` are both reduced to block 0, because the walk may reach the starting
        // piece through a different block from the one it left by.
        if (first_block(prev) == start)
            return false;
        // `pos` moves only after both tests, so on a true return it names the first piece of the
        // track.
        pos = prev;
    }
    return false;
}

bool walk_to_last(TrackPosition& pos) {
    const TileElement* start = first_block(pos);
    WalkBound bound(ride_of(pos.m_Element));
    while (bound.step()) {
        TrackPosition next = pos;
        if (!step_next(next))
            return true;
        if (next.m_Element == start)
            return false;
        pos = next;
    }
    return false;
}

// Testing begins with the successor of `from`. On a closed circuit A, B, C entered at A the order
// is B, C, A, and meeting B again ends the walk; on an open track A itself is not tested. A maze
// passes untested, and running out of steps also counts as a pass.
bool no_flag_forward(const TrackPosition& from, uint16_t flag) {
    if (!valid_track(from))
        return false;
    const int ride = ride_of(from.m_Element);
    if (is_maze_ride(ride))
        return true;
    track_check_remove_construction_ghost(ride);
    TrackPosition pos = from;
    const TileElement* first = nullptr;
    WalkBound bound(ride);
    while (bound.step()) {
        if (!step_next(pos))
            return true;
        // `first` is still null on the first pass, so the comparison cannot match before one piece
        // has been tested.
        if (pos.m_Element == first)
            return true;
        if (first == nullptr)
            first = pos.m_Element;
        if (track_piece_flags(TRACK_SET_STANDARD, track_element_get_type(pos.m_Element)) & flag)
            return false;
    }
    return true;
}

// The first station's piece: on the start tile of the first station slot that has one,
// the element with the station flag at the station's height.
bool first_station_piece(int ride, TrackPosition* out) {
    const Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return false;
    for (int i = 0; i < RIDE_STATION_COUNT; ++i) {
        const uint16_t start = r->m_StationStarts[i];
        if (start == RIDE_TILE_NONE)
            continue;
        // A station start packs the tile x in the low byte and the tile y in the high byte: 0x0305
        // is tile (5, 3), which is world position (160, 96).
        const int x = (start & 0xFF) * 32;
        const int y = (start >> 8) * 32;
        for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
                tile_element_get_base(e) == r->m_StationHeights[i] && is_station_piece(e)) {
                *out = {x, y, e};
                return true;
            }
        }
        // Only the first slot in use is searched; when its tile holds no matching element, later
        // slots are not tried.
        return false;
    }
    return false;
}

// Adds each piece before stepping on, so the start is counted once and the last piece of an open
// track is included. `pos` is passed by value, which lets the caller use the same start for both
// directions.
int32_t length_sum(TrackPosition pos, bool forward) {
    const int ride = ride_of(pos.m_Element);
    const TileElement* first = nullptr;
    // The 64-bit sum holds totals beyond the 32-bit result, which is clamped to INT32_MAX on
    // return.
    int64_t sum = 0;
    WalkBound bound(ride);
    while (bound.step()) {
        const TileElement* piece = forward ? pos.m_Element : first_block(pos);
        if (piece == first)
            break;
        if (first == nullptr)
            first = piece;
        sum += track_piece_length(track_element_get_type(pos.m_Element));
        if (!(forward ? step_next(pos) : step_previous(pos)))
            break;
    }
    return sum > INT32_MAX ? INT32_MAX : int32_t(sum);
}

}  // namespace

int track_count_ride_pieces(int ride) {
    int n = 0;
    // Visits every element of every tile. A piece spanning several tiles counts once because only
    // its sequence 0 element adds 1.
    for (int x = 0; x < MAP_WORLD_SIZE; x += MAP_TILE_SIZE)
        for (int y = 0; y < MAP_WORLD_SIZE; y += MAP_TILE_SIZE)
            for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
                n += tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
                     track_element_get_sequence(e) == 0;
    return n;
}

bool track_circuit_find_break(TrackPosition* pos) {
    if (pos == nullptr || !valid_track(*pos))
        return false;
    const int ride = ride_of(pos->m_Element);
    if (is_maze_ride(ride))
        return true;
    track_check_remove_construction_ghost(ride);
    const TileElement* first = nullptr;
    WalkBound bound(ride);
    while (bound.step()) {
        // The exit must be read before the step, since `pos` moves on to the next piece.
        const Joint exit = joint_of(pos->m_Element, true);
        TrackPosition next = *pos;
        if (!step_next(next))
            return false;
        *pos = next;
        // `pos` has already moved here, so on a mismatch it names the piece that fails to join,
        // not the one before it.
        if (joint_of(next.m_Element, false) != exit)
            return false;
        // `first` is the successor of the start, not the start. For A, B, C the joints tested are
        // A-B, B-C, C-A and A-B again, so the closing joint is covered before true is returned.
        if (next.m_Element == first)
            return true;
        if (first == nullptr)
            first = next.m_Element;
    }
    return false;
}

bool track_check_block_brakes(const TrackPosition& from) {
    if (!valid_track(from))
        return false;
    track_check_remove_construction_ghost(ride_of(from.m_Element));
    TrackPosition pos = from;
    const TileElement* first = first_block(from);
    WalkBound bound(ride_of(from.m_Element));
    while (bound.step()) {
        // These describe the piece being left and must be taken before step_next() replaces it;
        // the type read afterwards belongs to its successor.
        const int type = track_element_get_type(pos.m_Element);
        const bool station_front = type == TRACK_TYPE_STATION_FRONT;
        const bool block_brake = type == TRACK_TYPE_BLOCK_BRAKES;
        const bool lift = track_element_has_lift(pos.m_Element) && type != TRACK_TYPE_LIFT_TURN_LEFT &&
                          type != TRACK_TYPE_LIFT_TURN_RIGHT;
        if (!step_next(pos)) {
            g_GameCommandErrorReason = TEXT_BLOCK_BRAKE_PLACEMENT;
            return false;
        }
        if (track_element_get_type(pos.m_Element) == TRACK_TYPE_BLOCK_BRAKES) {
            if (station_front) {
                g_GameCommandErrorReason = TEXT_BLOCK_BRAKE_PLACEMENT;
                return false;
            }
            // Tested before the lift case, so a block brake that also carries the lift bit reports
            // the block brake reason.
            if (block_brake) {
                g_GameCommandErrorReason = TEXT_BLOCK_BRAKE_AFTER_BLOCK_BRAKE;
                return false;
            }
            if (lift) {
                g_GameCommandErrorReason = TEXT_BLOCK_BRAKE_AFTER_LIFT;
                return false;
            }
        }
        // Comes after the brake tests so that the pair formed by the last piece and the start is
        // checked as well.
        if (pos.m_Element == first)
            return true;
    }
    return true;
}

bool track_check_no_inversions(const TrackPosition& pos) { return no_flag_forward(pos, TRACK_FLAG_INVERSION); }

bool track_check_no_banking(const TrackPosition& pos) { return no_flag_forward(pos, TRACK_FLAG_BANKED); }

bool track_check_station_lengths(const TrackPosition& from) {
    if (!valid_track(from))
        return false;
    track_check_remove_construction_ghost(ride_of(from.m_Element));
    TrackPosition pos = from;
    if (!walk_to_first(pos))
        return false;
    // The backward walk may stop on another block of the first piece; the forward count starts
    // from its block 0.
    pos = first_block_pos(pos);
    int run = 0;
    WalkBound bound(ride_of(from.m_Element));
    while (bound.step()) {
        if (is_station_piece(pos.m_Element)) {
            ++run;
        } else {
            // A run is judged when it ends. Two station pieces and then a flat one give run 2,
            // which is reset to 0; one station piece and then a flat one gives run 1 and fails.
            if (run == 1)
                return false;
            run = 0;
        }
        // No further piece closes a run at the end of the track, so it is judged here. A track
        // without stations ends with run 0 and passes.
        if (!step_next(pos))
            return run != 1;
    }
    return false;
}

bool track_find_open_ends(const TrackPosition& from) {
    if (!valid_track(from))
        return false;
    const int ride = ride_of(from.m_Element);
    Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return false;
    track_check_remove_construction_ghost(ride);
    TrackPosition first = from;
    if (!walk_to_first(first) || !is_station_piece(first.m_Element))
        return false;
    // Same packing as the station starts: world (160, 96) gives 5 | 3 << 8, which is 0x0305. The
    // shift binds tighter than the OR.
    r->m_EndTiles[0] = uint16_t((first.m_X / 32) | (first.m_Y / 32) << 8);
    r->m_EndHeights[0] = uint8_t(tile_element_get_base(first.m_Element));
    TrackPosition last = first_block_pos(first);
    if (!walk_to_last(last) || !is_station_piece(last.m_Element))
        return false;
    r->m_EndTiles[1] = uint16_t((last.m_X / 32) | (last.m_Y / 32) << 8);
    r->m_EndHeights[1] = uint8_t(tile_element_get_base(last.m_Element));
    return true;
}

int32_t ride_track_length(int ride) {
    TrackPosition start;
    if (!first_station_piece(ride, &start))
        return 0;
    const int32_t forward = length_sum(start, true);
    const int32_t backward = length_sum(start, false);
    // On an open track each sum covers the station piece and one side of it. With lengths of 10
    // for the station, 50 ahead and 20 behind, the sums are 60 and 30 and the result is 60.
    return forward > backward ? forward : backward;
}

bool track_mark_cable_lift_run(bool apply, int ride) {
    TrackPosition pos;
    if (!first_station_piece(ride, &pos)) {
        g_GameCommandErrorReason = TEXT_CABLE_LIFT_INVALID;
        return false;
    }
    track_check_remove_construction_ghost(ride);
    const TileElement* first = nullptr;
    // The walk runs backward from the station. Phase 0 looks for the cable-lift piece, phase 1
    // covers the pieces behind it until a station front, and phase 2 is the rest of the circuit. A
    // track with no cable-lift piece stays in phase 0 and returns true.
    int phase = 0;
    WalkBound bound(ride);
    while (bound.step()) {
        TileElement* e = pos.m_Element;
        const TileElement* piece = first_block(pos);
        if (piece == first)
            return true;
        if (first == nullptr)
            first = piece;
        const int type = track_element_get_type(e);
        bool set = false;
        if (phase == 0) {
            if (type == TRACK_TYPE_CABLE_LIFT) {
                set = true;
                phase = 1;
            }
        } else if (phase == 1) {
            // The range test relies on the order of the track type values: everything from
            // TRACK_TYPE_GENTLE_UP to TRACK_TYPE_GENTLE_UP_TO_FLAT counts as plain.
            const bool plain = type == TRACK_TYPE_FLAT ||
                               (type >= TRACK_TYPE_GENTLE_UP && type <= TRACK_TYPE_GENTLE_UP_TO_FLAT) ||
                               type == TRACK_TYPE_LONG_FLAT_TO_STEEP_UP;
            if (type == TRACK_TYPE_STATION_FRONT) {
                phase = 2;
            } else if (plain) {
                set = true;
            } else {
                g_GameCommandErrorReason = TEXT_CABLE_LIFT_INVALID;
                return false;
            }
        }
        // Pieces are written as they are visited, before later ones are judged. The verdict does
        // not depend on `apply`, so a call with false tells beforehand whether the run is valid.
        if (apply)
            track_piece_get_origin(pos.m_X, pos.m_Y, tile_element_get_base(e) * 8, type, track_element_get_direction(e),
                                   set ? TRACK_ORIGIN_SET_CABLE_LIFT : TRACK_ORIGIN_CLEAR_CABLE_LIFT, 0, nullptr);
        if (!step_previous(pos))
            return true;
    }
    return true;
}
