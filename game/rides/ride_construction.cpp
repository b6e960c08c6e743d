// The ride construction session: state, requests, ghosts and entrance placement.
#include "game/rides/ride_construction.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_config.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/locator_types.h"
#include "game/core/map_selection.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/paint/view_render.h"
#include "game/rides/construction_options.h"
#include "game/rides/construction_preview.h"
#include "game/rides/maze.h"
#include "game/rides/ride.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_map.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_check.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_place.h"
#include "game/rides/train.h"

// Runs the editing session for one ride: button codes, map taps and cursor moves change a piece
// selection and a state, and these become game commands that place or remove track, entrances and
// maze tiles. A start or select function binds a ride and a caller's record to g_RideConstruction,
// which the functions here share; results, costs and messages go into that record. Between inputs,
// construction_frame keeps a ghost of the chosen piece on the map and blinks the highlight or
// arrow. A ghost is a real map element, so construction_stop runs before the state or selection
// moves on, and ride_construction_end sweeps up what is left.
RideConstructionGlobals g_RideConstruction;

namespace {

constexpr int SOUND_PLACE = 6;
constexpr int SOUND_REMOVE = 63;
constexpr uint16_t TITLE_PLACE = TEXT_CANT_BUILD_THIS_HERE;  // every placement
constexpr uint16_t TITLE_REMOVE = TEXT_CANT_REMOVE_TRACK;
constexpr uint16_t TITLE_TAP = TEXT_CANT_CREATE_RIDE;
constexpr uint16_t TITLE_EDIT = TEXT_CANT_CHANGE_OPERATING_MODE;
constexpr uint32_t GHOST_FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE | GAME_COMMAND_FLAG_GHOST;  // 0x61
constexpr uint32_t GHOST_REMOVE_FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT |
                                        GAME_COMMAND_FLAG_FREE | GAME_COMMAND_FLAG_GHOST;  // 0x69
// Equals GHOST_REMOVE_FLAGS without GAME_COMMAND_FLAG_GHOST (0x69 less 0x40), so an entrance ghost
// is removed with different flags from a track ghost.
constexpr uint32_t ENTRANCE_GHOST_REMOVE_FLAGS =
    GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT | GAME_COMMAND_FLAG_FREE;  // 0x29
constexpr uint32_t RIDE_TYPE_FLAG_WALK_TO_BREAK = 0x100;
constexpr uint32_t RIDE_TYPE_FLAG_SINGLE_BUILD = 0x8000;
constexpr uint32_t RIDE_TYPE_FLAG_FACE_PATH = 0x20000;
constexpr int TAP_STEPS = 20;    // 16 to 320 above and below
constexpr int GHOST_TRIES = 40;  // 8 higher each time
constexpr int ADJUST_STEPS = 20;
// Top limit for the height buttons. Element bases are stored as height / 8, so this is base 254.
constexpr int MAX_HEIGHT = 2032;
constexpr int BLINK_PERIOD = 5;
constexpr int RIDE_TYPE_MAZE = 20;
constexpr int STATION_WALK_LIMIT = 256;

RideConstructionGlobals& C() { return g_RideConstruction; }
// The record belongs to the caller and may be null, so code that writes through it tests the
// pointer first.
RideConstructionState* rec() { return g_RideConstruction.m_Record; }

Ride* ride_of_construction() { return ride_get_used(C().m_Ride); }
// Gives -1 without a usable ride, a value no type comparison in this code matches, so callers can
// ask for the type without testing the ride first.
int ride_type_now() {
    const Ride* r = ride_of_construction();
    return r ? r->m_Type : -1;
}
bool is_maze() { return ride_type_now() == RIDE_TYPE_MAZE; }
bool single_build() { return ride_type_has_flags(ride_type_now(), RIDE_TYPE_FLAG_SINGLE_BUILD); }
// Looks through all the station slots instead of slot 0 alone, because a used station may follow
// an empty one.
bool ride_has_station(const Ride* r) {
    if (r == nullptr)
        return false;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        if (r->m_StationStarts[s] != RIDE_TILE_NONE)
            return true;
    return false;
}
bool building_state(int s) {
    return s == RIDE_CONSTRUCTION_FORWARDS || s == RIDE_CONSTRUCTION_BACKWARDS || s == RIDE_CONSTRUCTION_PLACING;
}
// Needs the maze states to stay consecutive from MAZE_BUILD to MAZE_FILL; record_maze also uses
// the distance from MAZE_BUILD as a table index.
bool maze_state(int s) { return s >= RIDE_CONSTRUCTION_MAZE_BUILD && s <= RIDE_CONSTRUCTION_MAZE_FILL; }

void set_result(int32_t result) {
    if (RideConstructionState* r = rec())
        r->m_Result = result;
}
void set_enabled(int code, bool on) {
    if (RideConstructionState* r = rec())
        r->m_Enabled[code] = on ? 1 : 0;
}
// Zeroes the two amounts but leaves the effect position alone; the position means something just
// when a new amount has been written with it.
void clear_costs() {
    if (RideConstructionState* r = rec()) {
        r->m_Cost = 0;
        r->m_EffectCost = 0;
    }
}
void money_effect(int64_t cost, int32_t x, int32_t y, int32_t z) {
    if (RideConstructionState* r = rec()) {
        r->m_EffectCost = cost;
        r->m_EffectX = x;
        r->m_EffectY = y;
        r->m_EffectZ = z;
    }
}
// The screens show a refusal over the record's position: it is where the refused thing was
// tried, whatever the ride, never where the last ghost stood.
void refused_at(int32_t x, int32_t y, int32_t z) {
    // The text is built from the current g_GameCommandErrorTitle and g_GameCommandErrorReason, so
    // call this straight after the failed command, before another command can replace the reason.
    set_result(RIDE_CONSTRUCTION_RESULT_REFUSED);
    RideConstructionState* r = rec();
    // Runs before the null test because construction_record_message accepts a null record itself.
    construction_record_message(r);
    if (r != nullptr) {
        r->m_PositionX = x;
        r->m_PositionY = y;
        r->m_PositionZ = z;
    }
}
// At the builder's position.
void refused() { refused_at(C().m_X, C().m_Y, C().m_Z); }

int32_t issue(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0,
              int32_t v4 = 0) {
    return game_command_issue(command, x, y, flags, v1, v2, v3, v4);
}

void refresh_options() { construction_refresh_options(rec()); }

// The block-0 element of a piece of the ride on (x, y) at base z / 8 (station types match).
TileElement* find_piece(int x, int y, int z, int direction, int type) {
    // The height to pass is block 0's own, not the piece origin's; callers convert with block0_z
    // where the two differ. As one station type may stand in for another, the found element's type
    // can differ from the one asked for.
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != C().m_Ride ||
            tile_element_get_base(e) != z / 8 || track_element_get_direction(e) != (direction & 3) ||
            track_element_get_sequence(e) != 0)
            continue;
        const int t = track_element_get_type(e);
        if (t == type || (track_type_is_station(t) && track_type_is_station(type)))
            return e;
    }
    return nullptr;
}

// Makes an existing piece the current one. It does not clear the old highlight, so
// construction_stop has to run beforehand, and it resets the curve kind, so code that still needs
// the player's choice must copy the selection first. z is block 0's height, as find_piece expects.
void select_piece(int x, int y, int z, int direction, int type) {
    RideConstructionGlobals& c = C();
    c.m_State = RIDE_CONSTRUCTION_SELECTED;
    c.m_X = x;
    c.m_Y = y;
    c.m_Z = z;
    c.m_Direction = direction & 3;
    c.m_SelectedType = type;
    c.m_Selection.m_CurveKind = TRACK_CURVE_NONE;
}

// The selected piece's block 0 (state 3), null when it is gone.
TileElement* selected_element() {
    const RideConstructionGlobals& c = C();
    return find_piece(c.m_X, c.m_Y, c.m_Z, c.m_Direction, c.m_SelectedType);
}

// The origin lookup is called for its side effect, setting or clearing the highlight on the
// piece's elements; the origin it returns is dropped.
void set_highlight(bool on) {
    const RideConstructionGlobals& c = C();
    TrackOrigin o;
    track_piece_get_origin(c.m_X, c.m_Y, c.m_Z, c.m_SelectedType, c.m_Direction & 3,
                           on ? TRACK_ORIGIN_SET_HIGHLIGHT : TRACK_ORIGIN_CLEAR_HIGHLIGHT, 0, &o);
}

// Block 0's height (x 8) of a piece whose origin is at height z.
int block0_z(int type, int z) {
    // For example, a block 0 stored 16 above the origin turns an origin height of 64 into 80.
    // Without a block table entry the height passes through unchanged.
    const TrackBlock* b = track_piece_block(track_ride_table_set(C().m_Ride), type, 0);
    return b ? z + b->m_Z : z;
}

int64_t cost_or_none(int32_t cost) { return cost == GAME_COMMAND_FAILURE ? RIDE_CONSTRUCTION_COST_NONE : cost; }

// ---- Ghosts ----

bool place_ghost() {
    // Takes the previous ghost away, resolves the selection into a concrete piece and issues the
    // ordinary place command with the ghost flags. What was placed is stored in the m_Ghost
    // fields, because remove_ghost_piece has nothing else to find it by. On false no piece ghost
    // stands and RIDE_GHOST_PIECE is clear.
    RideConstructionGlobals& c = C();
    construction_remove_ghosts();
    if (is_maze()) {
        const int32_t cost = issue(GAME_COMMAND_MAZE_PLACE_TILE, c.m_X, c.m_Y, GHOST_FLAGS, c.m_Z, c.m_Ride,
                                   MAZE_DIRECTION_NONE, MAZE_MODE_BUILD);
        if (cost == GAME_COMMAND_FAILURE)
            return false;
        c.m_GhostX = c.m_X;
        c.m_GhostY = c.m_Y;
        c.m_GhostZ = c.m_Z;
        c.m_GhostDirection = 0;
        // The maze type is the mark that sends remove_ghost_piece down the maze route instead of
        // the track command.
        c.m_GhostType = TRACK_TYPE_MAZE;
        c.m_GhostFlags |= RIDE_GHOST_PIECE;
        c.m_GhostCost = cost;
        return true;
    }
    // Fills c.m_Resolved, which is read below, so it has to succeed before the command arguments
    // are built.
    if (!track_selection_resolve())
        return false;
    const TrackSelectionResult& r = c.m_Resolved;
    const int32_t cost =
        issue(GAME_COMMAND_PLACE_TRACK, r.m_X, r.m_Y, GHOST_FLAGS, r.m_HeightWord, r.m_Direction & 3, r.m_PieceWord, 0);
    if (cost == GAME_COMMAND_FAILURE)
        return false;
    c.m_GhostX = r.m_X;
    c.m_GhostY = r.m_Y;
    // Block 0's height is stored, not the resolved origin height, because it is what the removal
    // command is given later.
    c.m_GhostZ = block0_z(r.m_Type, r.m_Z);
    c.m_GhostDirection = r.m_Direction & 3;
    c.m_GhostType = r.m_Type;
    c.m_GhostFlags |= RIDE_GHOST_PIECE;
    c.m_GhostCost = cost;
    // The test point is the middle of the tile: tiles are 32 wide, so 16 is added to the corner on
    // both axes.
    c.m_UndergroundMark = map_point_underground(r.m_X + 16, r.m_Y + 16, r.m_Z) != 0;
    c.m_LeftGroundMark = track_place_left_ground();
    ride_construction_set_view_mode(c.m_UndergroundMark ? RIDE_CONSTRUCTION_VIEW_UNDERGROUND
                                                        : RIDE_CONSTRUCTION_VIEW_ABOVE_GROUND);
    // The pointing mode adds the height markers to the flags already set, so the underground
    // choice made just above stays in force.
    if (c.m_Selection.m_FarSlope != TRACK_SLOPE_FLAT)
        ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_POINTING);
    return true;
}

// Tries the ghost at position height z (one attempt).
bool ghost_at_height(int z) {
    // The builder's height stays at z even when the attempt fails; callers that probe several
    // heights must put m_Z back afterwards.
    C().m_Z = z;
    return place_ghost();
}

void remove_ghost_piece() {
    RideConstructionGlobals& c = C();
    if ((c.m_GhostFlags & RIDE_GHOST_PIECE) == 0)
        return;
    // Cleared before the command is issued, so a second call finds nothing to remove.
    // construction_stop can therefore be called as often as needed.
    c.m_GhostFlags &= uint8_t(~RIDE_GHOST_PIECE);
    if (c.m_GhostType == TRACK_TYPE_MAZE) {
        maze_remove_ghost(c.m_GhostX, c.m_GhostY, c.m_GhostZ, c.m_Ride);
        return;
    }
    // The ride index travels in the upper half of the last argument: ride 5 is passed as 0x50000.
    issue(GAME_COMMAND_REMOVE_TRACK, c.m_GhostX, c.m_GhostY, GHOST_REMOVE_FLAGS, c.m_GhostZ, c.m_GhostDirection,
          c.m_GhostType, c.m_Ride << 16);
}

// Every ghost element of the ride still on the map goes (an end leaves none behind).
void sweep_ghosts(int ride) {
    for (int x = 0; x < MAP_WORLD_SIZE; x += MAP_TILE_SIZE) {
        for (int y = 0; y < MAP_WORLD_SIZE; y += MAP_TILE_SIZE) {
            // Removing an element changes the tile's list, so the walk starts again from the first
            // element after each removal. The guard caps this at 64 removals on one tile.
            for (int guard = 0; guard < 64; ++guard) {
                TileElement* found = nullptr;
                for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
                    const int kind = tile_element_get_kind(e);
                    if (!tile_element_is_ghost(e))
                        continue;
                    // Entrance elements include the park's own, which are excluded here so that
                    // the sweep cannot take a park entrance for one of this ride's.
                    if ((kind == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride) ||
                        (kind == TILE_ELEMENT_KIND_ENTRANCE && entrance_element_get_ride(e) == ride &&
                         entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_PARK_ENTRANCE)) {
                        found = e;
                        break;
                    }
                }
                if (found == nullptr)
                    break;
                engine_log("Ride construction: a ghost of ride %d was left at %d,%d", ride, x, y);
                // The redraw request comes before the removal because it reads the element's base
                // and clearance heights.
                invalidate_tile_range(x, y, tile_element_get_base(found) * 8, tile_element_get_clearance(found) * 8,
                                      VIEW_ZOOM_CLASS_ALL);
                map_remove_element(found);
            }
        }
    }
}

// ---- States ----

void record_maze() {
    // Rebuilds the maze part of the record from the state: all maze buttons go off first, then
    // those the state allows come back. set_state calls this for other ride types too, and for
    // those start_entrance runs refresh_options afterwards.
    RideConstructionGlobals& c = C();
    RideConstructionState* r = rec();
    if (r == nullptr)
        return;
    r->m_PreviewView = c.m_PreviewView;
    r->m_Enabled[RIDE_CODE_ENTRANCE] = r->m_Enabled[RIDE_CODE_EXIT] = 0;
    for (int code = RIDE_CODE_MAZE_BUILD; code <= RIDE_CODE_MAZE_DIRECTION_3; ++code)
        r->m_Enabled[code] = 0;
    r->m_Enabled[RIDE_CODE_HEIGHT_UP] = r->m_Enabled[RIDE_CODE_HEIGHT_DOWN] =
        c.m_State == RIDE_CONSTRUCTION_IDLE ? 1 : 0;
    std::memset(r->m_Selected, 0, sizeof r->m_Selected);
    const Ride* ride = ride_of_construction();
    // A ride gets an overall view once something of it stands on the map; until then the mode,
    // entrance and exit buttons stay off.
    if (ride != nullptr && ride->m_OverallView != RIDE_TILE_NONE) {
        // Indexed by state minus RIDE_CONSTRUCTION_MAZE_BUILD, in the order build, move, fill. The
        // button codes need not have that order, hence the table.
        static constexpr int STATE_CODE[3] = {RIDE_CODE_MAZE_BUILD, RIDE_CODE_MAZE_MOVE, RIDE_CODE_MAZE_FILL};
        for (int code = RIDE_CODE_MAZE_BUILD; code <= RIDE_CODE_MAZE_MOVE; ++code)
            r->m_Enabled[code] = 1;
        if (maze_state(c.m_State)) {
            const int own = STATE_CODE[c.m_State - RIDE_CONSTRUCTION_MAZE_BUILD];
            // The button of the current mode is marked selected and disabled, so it cannot be
            // pressed again, while the four direction buttons work in these modes.
            r->m_Enabled[own] = 0;
            r->m_Selected[own] = 1;
            for (int code = RIDE_CODE_MAZE_DIRECTION_0; code <= RIDE_CODE_MAZE_DIRECTION_3; ++code)
                r->m_Enabled[code] = 1;
        }
        r->m_Enabled[RIDE_CODE_ENTRANCE] = r->m_Enabled[RIDE_CODE_EXIT] = 1;
    }
    r->m_PositionX = c.m_X;
    r->m_PositionY = c.m_Y;
    r->m_PositionZ = c.m_Z;
}

// The common way to change state when the old one may be wanted again. The previous state is noted
// just when the state really changes, so entering the same state twice does not lose the way back.
void set_state(int state, bool clear_costs_too) {
    RideConstructionGlobals& c = C();
    // Has to come before the new state is stored: construction_stop takes the highlight off just
    // while the state still says SELECTED.
    construction_stop();
    if (state != c.m_State)
        c.m_PreviousState = c.m_State;
    c.m_State = uint8_t(state);
    record_maze();
    if (RideConstructionState* r = rec()) {
        r->m_Placing = state == RIDE_CONSTRUCTION_PLACING ? 1 : 0;
        r->m_PlacingEntrance = r->m_PlacingExit = 0;
    }
    if (clear_costs_too)
        clear_costs();
}

void entrance_exit_buttons() {
    const bool on = ride_has_station(ride_of_construction());
    set_enabled(RIDE_CODE_ENTRANCE, on);
    set_enabled(RIDE_CODE_EXIT, on);
}

void construction_select_next();
void construction_select_previous();

// Goes back to track building after an entrance or maze mode, and for a single-build ride selects
// its station piece again. It then redraws and recomputes the buttons, so callers use it as a
// general refresh as well.
void construction_return(bool clear_costs_too) {
    RideConstructionGlobals& c = C();
    construction_stop();
    // The previous state is the one to go back to after states 5 to 8; a selected piece or
    // an idle construction stays as it is.
    if (c.m_State >= RIDE_CONSTRUCTION_ENTRANCE_EXIT) {
        // The two states are swapped, not just restored, so the mode being left becomes the
        // previous one.
        const uint8_t s = c.m_State;
        c.m_State = c.m_PreviousState;
        c.m_PreviousState = s;
    }
    const Ride* r = ride_of_construction();
    if (single_build() && ride_has_station(r)) {
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            if (r->m_StationStarts[s] == RIDE_TILE_NONE)
                continue;
            // A station start packs the tile x in the low byte and the tile y in the high byte:
            // 0x0A05 is tile (5, 10), map position (160, 320).
            const int x = (r->m_StationStarts[s] & 0xFF) * 32;
            const int y = (r->m_StationStarts[s] >> 8) * 32;
            const int z = r->m_StationHeights[s] * 8;
            for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == c.m_Ride &&
                    tile_element_get_base(e) == z / 8) {
                    select_piece(x, y, z, track_element_get_direction(e), track_element_get_type(e));
                    break;
                }
            // One used station is enough to find the piece, so the search ends at the first slot
            // that is not empty.
            break;
        }
    }
    map_invalidate_selection_rect();
    request_full_window_refresh();
    if (clear_costs_too)
        clear_costs();
    refresh_options();
    entrance_exit_buttons();
}

// ---- Moving along the track ----

void at_open_end(int state, int x, int y, int z, int direction) {
    // Puts the builder on the empty tile beyond the track, ready for a new piece. It bypasses
    // set_state, so the previous state and the record's placing flags do not change. The selection
    // defaults are worked out last, once the new position and direction are stored.
    RideConstructionGlobals& c = C();
    c.m_State = uint8_t(state);
    c.m_X = x;
    c.m_Y = y;
    c.m_Z = z;
    c.m_Direction = direction;
    track_selection_defaults_after_move();
}

// Flat rides take the plain step function here but the alt one in step_previous_from, and other
// rides the reverse. The two choices are mirrored, so do not make them alike.
bool step_next_from(int x, int y, int z, int direction, TrackNext* out) {
    const int ride = C().m_Ride;
    return track_ride_table_set(ride) == TRACK_SET_FLAT_RIDE ? track_step_next_piece(x, y, z, direction, ride, out)
                                                             : track_step_next_piece_alt(x, y, z, direction, ride, out);
}
bool step_previous_from(int x, int y, int z, int direction, TrackPrevious* out) {
    const int ride = C().m_Ride;
    return track_ride_table_set(ride) == TRACK_SET_FLAT_RIDE
               ? track_step_previous_piece_alt(x, y, z, direction, ride, out)
               : track_step_previous_piece(x, y, z, direction, ride, out);
}

void select_from_next(const TrackNext& n) {
    select_piece(n.m_X, n.m_Y, n.m_Z, n.m_Direction, track_element_get_type(n.m_Element));
}
// Uses the piece's origin and the direction in its element. The other position in TrackPrevious,
// m_LastX and m_LastY, is for the case where nothing precedes and an open end is needed.
void select_from_previous(const TrackPrevious& p) {
    select_piece(p.m_OriginX, p.m_OriginY, p.m_Z, track_element_get_direction(p.m_Element),
                 track_element_get_type(p.m_Element));
}

// Moves one piece forward along the track. From an open back end it selects the piece the builder
// touches; from a selected piece it goes to the next one, or to FORWARDS at the gap when there is
// none. In other states the position stays and just the options are refreshed.
void construction_select_next() {
    RideConstructionGlobals& c = C();
    construction_stop();
    if (c.m_State == RIDE_CONSTRUCTION_BACKWARDS) {
        TrackNext n;
        // At the back end the stored direction points away from the track, so it is reversed to
        // look for the piece.
        if (step_next_from(c.m_X, c.m_Y, c.m_Z, track_direction_reverse(c.m_Direction), &n))
            select_from_next(n);
    } else if (c.m_State == RIDE_CONSTRUCTION_SELECTED) {
        TileElement* e = selected_element();
        TrackNext n;
        if (e != nullptr) {
            // On failure n still holds the position, height and direction just past the piece, and
            // the open end is built from those.
            if (track_block_get_next(c.m_X, c.m_Y, e, &n))
                select_from_next(n);
            else
                at_open_end(RIDE_CONSTRUCTION_FORWARDS, n.m_X, n.m_Y, n.m_Z, n.m_Direction);
        }
    }
    refresh_options();
}

// The mirror of construction_select_next: from the open front end it selects the last piece, and
// from a selected piece without a predecessor it ends in BACKWARDS. There the direction used is
// p.m_BackDirection, which points away from the track.
void construction_select_previous() {
    RideConstructionGlobals& c = C();
    construction_stop();
    if (c.m_State == RIDE_CONSTRUCTION_FORWARDS) {
        TrackPrevious p;
        if (step_previous_from(c.m_X, c.m_Y, c.m_Z, c.m_Direction, &p))
            select_from_previous(p);
    } else if (c.m_State == RIDE_CONSTRUCTION_SELECTED) {
        TileElement* e = selected_element();
        TrackPrevious p;
        if (e != nullptr) {
            if (track_block_get_previous(c.m_X, c.m_Y, e, &p))
                select_from_previous(p);
            else
                at_open_end(RIDE_CONSTRUCTION_BACKWARDS, p.m_LastX, p.m_LastY, p.m_Z, p.m_BackDirection);
        }
    }
    refresh_options();
}

// ---- Entrances ----

void start_entrance(bool exit) {
    // Enters entrance or exit placement for the session's ride. The station is set back to 0, so
    // callers that want another one must set m_EntranceStation after this call.
    RideConstructionGlobals& c = C();
    c.m_EntranceRide = c.m_Ride;
    c.m_EntranceStation = 0;
    c.m_EntranceIsExit = exit;
    construction_stop();
    set_state(RIDE_CONSTRUCTION_ENTRANCE_EXIT, false);
    RideConstructionState* r = rec();
    if (is_maze()) {
        // Runs again although set_state has already done it: it clears m_Selected, so the entrance
        // or exit mark has to be set after it.
        record_maze();
        if (r)
            r->m_Selected[exit ? RIDE_CODE_EXIT : RIDE_CODE_ENTRANCE] = 1;
        return;
    }
    refresh_options();
    if (r) {
        // Overrides what refresh_options has just computed, so the order matters: called the other
        // way round, the refresh could undo these button states.
        for (int code = 0; code <= 3; ++code)
            r->m_Enabled[code] = 0;
        for (int code = 4; code <= 6; ++code)
            r->m_Enabled[code] = 1;
    }
}

// The station's tiles as a rectangle and its direction; false without the station.
struct StationBox {
    // Inclusive corners in map units, as multiples of 32; m_Base is in element units of 8.
    int m_X1, m_Y1, m_X2, m_Y2;
    int m_Direction;
    int m_Base;
};
// Starts at the recorded station start and walks against the track direction, widening the box
// while matching station pieces follow. With a step of (32, 0) and three pieces from x = 320, it
// visits 288 and 256, and the box runs from 256 to 320. Pieces are looked up by the session's
// ride, so r must be that same ride.
bool station_box(const Ride& r, int s, StationBox* out) {
    if (s < 0 || s >= RIDE_STATION_COUNT || r.m_StationStarts[s] == RIDE_TILE_NONE)
        return false;
    int x = (r.m_StationStarts[s] & 0xFF) * 32;
    int y = (r.m_StationStarts[s] >> 8) * 32;
    const int base = r.m_StationHeights[s];
    const int ride = C().m_Ride;
    // A match needs the ride, the exact base height, the station number and the station mark for
    // that block in the tables, so another station or a crossing piece on the tile does not count.
    auto station_piece = [&](int tx, int ty) -> const TileElement* {
        for (TileElement* e = map_get_first_element_at(tx, ty); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
                tile_element_get_base(e) == base && track_element_get_station(e) == s &&
                (track_block_sides(track_ride_table_set(ride), track_element_get_type(e),
                                   track_element_get_sequence(e)) &
                 TRACK_SIDES_STATION))
                return e;
        return nullptr;
    };
    const TileElement* first = station_piece(x, y);
    if (first == nullptr)
        return false;
    const int d = track_element_get_direction(first);
    StationBox b{x, y, x, y, d, base};
    // The limit bounds the walk, should the pieces never run out.
    for (int step = 0; step < STATION_WALK_LIMIT; ++step) {
        x -= DIRECTION_STEP[d].m_X;
        y -= DIRECTION_STEP[d].m_Y;
        const TileElement* e = station_piece(x, y);
        // A change of direction ends the station even when the next piece is a station piece too.
        if (e == nullptr || track_element_get_direction(e) != d)
            break;
        b.m_X1 = x < b.m_X1 ? x : b.m_X1;
        b.m_Y1 = y < b.m_Y1 ? y : b.m_Y1;
        b.m_X2 = x > b.m_X2 ? x : b.m_X2;
        b.m_Y2 = y > b.m_Y2 ? y : b.m_Y2;
    }
    *out = b;
    return true;
}

// Where the entrance goes for a cursor tile: the tile and the direction facing the station.
bool entrance_position(int x, int y, int* out_x, int* out_y, int* out_direction) {
    RideConstructionGlobals& c = C();
    const Ride* r = ride_get_used(c.m_EntranceRide);
    if (r == nullptr)
        return false;
    // Rounds down to the tile corner: 75 becomes 64.
    const int tx = x & ~31;
    const int ty = y & ~31;
    if (!ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_SINGLE_PIECE_STATION)) {
        StationBox b;
        if (!station_box(*r, c.m_EntranceStation, &b))
            return false;
        // An entrance goes on the two long sides, not at the ends. For an even direction the box
        // stretches along x, so a cursor tile counts when its x is within the box and its y is one
        // tile outside. With x from 256 to 320 and y at 160, the tile (288, 192) gives direction
        // 3.
        const bool along_x = (b.m_Direction & 1) == 0;
        const bool in_y = ty >= b.m_Y1 && ty <= b.m_Y2;
        const bool in_x = tx >= b.m_X1 && tx <= b.m_X2;
        int d = -1;
        if (!along_x && in_y && tx == b.m_X1 - 32)
            d = 2;
        else if (!along_x && in_y && tx == b.m_X2 + 32)
            d = 0;
        else if (along_x && in_x && ty == b.m_Y2 + 32)
            d = 3;
        else if (along_x && in_x && ty == b.m_Y1 - 32)
            d = 1;
        if (d < 0)
            return false;
        *out_x = tx;
        *out_y = ty;
        *out_direction = d;
        // The height is stored as a side effect, on success alone; the cursor arrow and the
        // placing code read it from here.
        c.m_EntranceZ = b.m_Base * 8;
        return true;
    }
    const int base = r->m_StationHeights[c.m_EntranceStation & 3];
    // The four neighbours are tried from the current build direction onwards, so where several
    // sides would do, that direction wins.
    const int start = c.m_Direction & 3;
    for (int i = 0; i < 4; ++i) {
        const int d = (start + i) & 3;
        const int nx = tx + DIRECTION_STEP[d].m_X;
        const int ny = ty + DIRECTION_STEP[d].m_Y;
        for (TileElement* e = map_get_first_element_at(nx, ny); e != nullptr; e = map_next_element(e)) {
            if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != c.m_EntranceRide ||
                tile_element_get_base(e) != base)
                continue;
            const int type = track_element_get_type(e);
            // A maze piece takes an entrance from any neighbouring tile at the right height,
            // without a station or side check.
            bool ok = type == TRACK_TYPE_MAZE;
            if (!ok && track_element_get_station(e) == c.m_EntranceStation) {
                // Any outer side of any block of the station piece: the tables mark the station
                // on block 0 alone, and block 0 of a ride on three by three tiles is the middle
                // one, which has no outer side, so such a ride took no entrance anywhere.
                const int set = track_ride_table_set(c.m_EntranceRide);
                const uint8_t sides = track_block_sides(set, type, track_element_get_sequence(e));
                // Turns the map direction back towards the entrance into the piece's own rotation.
                // With d = 1 and an element direction of 2, side is (3 - 2) & 3 = 1, so bit 2 of
                // the side mask is tested.
                const int side = ((d + 2) - track_element_get_direction(e)) & 3;
                ok = (track_block_sides(set, type, 0) & TRACK_SIDES_STATION) && (sides & (1 << side));
            }
            if (ok) {
                *out_x = tx;
                *out_y = ty;
                *out_direction = d;
                c.m_EntranceZ = base * 8;
                return true;
            }
        }
    }
    return false;
}

void remove_ghost_entrance() {
    RideConstructionGlobals& c = C();
    if ((c.m_GhostFlags & RIDE_GHOST_ENTRANCE) == 0)
        return;
    // The flag goes first, as in remove_ghost_piece, so a repeated call does nothing. The command
    // finds the ghost by the stored tile, ride and station.
    c.m_GhostFlags &= uint8_t(~RIDE_GHOST_ENTRANCE);
    issue(GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT, c.m_EntranceX, c.m_EntranceY, ENTRANCE_GHOST_REMOVE_FLAGS,
          c.m_EntranceRide, c.m_EntranceStation);
}

// Follows the cursor during entrance placement: finds the tile beside the station, moves the
// selection and arrow there and tries a ghost. The Place button is on just while a ghost stands.
void construction_entrance_cursor(int32_t x, int32_t y) {
    RideConstructionGlobals& c = C();
    RideConstructionState* r = rec();
    int ex = 0;
    int ey = 0;
    int d = 0;
    if (!entrance_position(x, y, &ex, &ey, &d)) {
        set_enabled(RIDE_CODE_PLACE, false);
        set_result(RIDE_CONSTRUCTION_RESULT_DONE);
        if (r)
            r->m_MessageId = int16_t(g_GameCommandErrorReason);
        remove_ghost_entrance();
        // 255 means no valid tile; construction_place_entrance tests for it and refuses with its
        // own message.
        c.m_EntranceDirection = 255;
        return;
    }
    // The selection rectangle is given in tiles, while the arrow below takes map units: 320
    // becomes tile 10.
    selection_rect_set(ex / 32, ey / 32, 0, 0);
    g_MapSelection.m_ArrowX = uint16_t(ex);
    g_MapSelection.m_ArrowY = uint16_t(ey);
    g_MapSelection.m_ArrowZ = uint16_t(c.m_EntranceZ);
    g_MapSelection.m_ArrowDirection = uint8_t(d);
    // The old ghost must go before m_EntranceX and m_EntranceY change, because its removal command
    // reads them.
    remove_ghost_entrance();
    c.m_EntranceX = ex;
    c.m_EntranceY = ey;
    c.m_EntranceDirection = uint8_t(d);
    g_GameCommandErrorTitle = TITLE_PLACE;
    const int32_t cost = issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, ex, ey, GHOST_FLAGS, d, c.m_EntranceRide,
                               c.m_EntranceIsExit ? 1 : 0, c.m_EntranceStation);
    if (cost == GAME_COMMAND_FAILURE) {
        set_enabled(RIDE_CODE_PLACE, false);
        // On refusal the direction stays set, so pressing Place here would still issue the real
        // command and get its error.
        refused_at(ex, ey, c.m_EntranceZ);
        return;
    }
    c.m_GhostFlags |= RIDE_GHOST_ENTRANCE;
    set_enabled(RIDE_CODE_PLACE, true);
    set_result(RIDE_CONSTRUCTION_RESULT_DONE);
    if (r) {
        r->m_Cost = cost;
        r->m_EffectX = g_GameCommandPosition.m_X;
        r->m_EffectY = g_GameCommandPosition.m_Y;
        r->m_EffectZ = g_GameCommandPosition.m_Z;
    }
}

void construction_place_entrance() {
    RideConstructionGlobals& c = C();
    if (c.m_EntranceDirection == 255) {
        // The cursor is nowhere beside the station: the player is told so, as any refused build.
        g_GameCommandErrorTitle = TITLE_PLACE;
        g_GameCommandErrorReason = TEXT_ENTRANCE_BESIDE_STATION;
        refused();
        return;
    }
    // The ghost stands on the very tile the real entrance needs, so it is taken away first.
    remove_ghost_entrance();
    g_GameCommandErrorTitle = TITLE_PLACE;
    const int32_t cost =
        issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, c.m_EntranceX, c.m_EntranceY, GAME_COMMAND_FLAG_APPLY,
              c.m_EntranceDirection, c.m_EntranceRide, c.m_EntranceIsExit ? 1 : 0, c.m_EntranceStation);
    if (cost == GAME_COMMAND_FAILURE) {
        refused_at(c.m_EntranceX, c.m_EntranceY, c.m_EntranceZ);
        return;
    }
    play_sound_at_position(SOUND_PLACE, c.m_EntranceX + 16, c.m_EntranceY + 16, c.m_EntranceZ);
    set_enabled(RIDE_CODE_PLACE, false);
    set_result(RIDE_CONSTRUCTION_RESULT_DONE);
    money_effect(cost, g_GameCommandPosition.m_X, g_GameCommandPosition.m_Y, g_GameCommandPosition.m_Z);
    // The tile is used up: until the cursor finds a new one, a further press of Place is refused.
    c.m_EntranceDirection = 255;
    const Ride* r = ride_get_used(c.m_EntranceRide);
    if (r == nullptr)
        return;
    // Looks for a station that still lacks an entrance or an exit, beginning with the current one:
    // from station 2 the order is 2, 3, 0 and so on. When one is found, placement continues there
    // without the player choosing it.
    for (int i = 0; i < RIDE_STATION_COUNT; ++i) {
        const int s = (c.m_EntranceStation + i) & 3;
        if (r->m_StationStarts[s] == RIDE_TILE_NONE)
            continue;
        if (r->m_Entrances[s] == RIDE_TILE_NONE || r->m_Exits[s] == RIDE_TILE_NONE) {
            // An exit is asked for just when the entrance is already there, so a station with
            // neither gets its entrance first.
            const bool exit = r->m_Entrances[s] != RIDE_TILE_NONE;
            const uint8_t previous = c.m_PreviousState;
            start_entrance(exit);
            // Restores the state to return to, so that a chain of entrances and exits still ends
            // in the building state the player came from.
            c.m_PreviousState = previous;
            // Comes after start_entrance, which has just reset the station to 0.
            c.m_EntranceStation = uint8_t(s);
            return;
        }
    }
    // Nothing is left to add to a single-build ride at this point, so the record reports it
    // complete; other rides return to track building.
    if (single_build()) {
        if (RideConstructionState* rr = rec())
            rr->m_Complete = 1;
    } else {
        construction_return(false);
    }
}

// ---- Placing and deleting ----

void construction_place() {
    // Builds the chosen piece for real. construction_stop removes the ghost, the selection is
    // resolved again and the command is issued; then the new piece is selected and the builder
    // steps past it, which leaves the session at the next open end or on the piece that follows.
    RideConstructionGlobals& c = C();
    c.m_GhostCost = RIDE_CONSTRUCTION_COST_NONE;
    c.m_BuildCost = RIDE_CONSTRUCTION_COST_NONE;
    construction_stop();
    if (is_maze()) {
        g_GameCommandErrorTitle = TITLE_PLACE;
        const int32_t cost = issue(GAME_COMMAND_MAZE_PLACE_TILE, c.m_X, c.m_Y, GAME_COMMAND_FLAG_APPLY | 0x20, c.m_Z,
                                   c.m_Ride, MAZE_DIRECTION_NONE, MAZE_MODE_BUILD);
        if (cost == GAME_COMMAND_FAILURE) {
            refused();
            return;
        }
        set_result(RIDE_CONSTRUCTION_RESULT_BUILT);
        set_state(RIDE_CONSTRUCTION_MAZE_BUILD, false);
        return;
    }
    if (!track_selection_resolve()) {
        refresh_options();
        return;
    }
    // Copies and not references: select_piece and the steps along the track below change the live
    // selection.
    const TrackSelectionResult r = c.m_Resolved;
    const TrackSelection before = c.m_Selection;
    // Must be read now, since select_piece overwrites the state with SELECTED and the direction to
    // step in would be lost.
    const bool backwards = c.m_State == RIDE_CONSTRUCTION_BACKWARDS;
    g_GameCommandErrorTitle = TITLE_PLACE;
    const int32_t cost = issue(GAME_COMMAND_PLACE_TRACK, r.m_X, r.m_Y, GAME_COMMAND_FLAG_APPLY, r.m_HeightWord,
                               r.m_Direction & 3, r.m_PieceWord, 0);
    if (cost == GAME_COMMAND_FAILURE) {
        // The button stays on after a refusal, so the same piece can be tried again once the
        // obstacle or lack of money is dealt with.
        set_enabled(RIDE_CODE_PLACE, true);
        refused_at(r.m_X, r.m_Y, r.m_Z);
        return;
    }
    c.m_BuildCost = cost;
    play_sound_at_position(SOUND_PLACE, c.m_X, c.m_Y, c.m_Z);
    if (map_point_underground(r.m_X + 16, r.m_Y + 16, r.m_Z))
        ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_UNDERGROUND);
    // Special pieces are stored as TRACK_CURVE_SPECIAL plus the track type; -1 stands for an
    // ordinary curve. The two ranges tested next are exactly the pieces that the helix choice in
    // ride_construction_button can pick.
    const int special = before.m_CurveKind >= TRACK_CURVE_SPECIAL ? before.m_CurveKind - TRACK_CURVE_SPECIAL : -1;
    const bool helix = (special >= 87 && special <= 94) || (special >= 102 && special <= 109);
    if (before.m_FarSlope != TRACK_SLOPE_FLAT || helix || track_place_left_ground())
        ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_POINTING);
    // Saved now because later steps call construction_stop, which can issue a removal command and
    // change the global position before the money effect uses it.
    const GameCommandPosition at = g_GameCommandPosition;

    const int placed_z = block0_z(r.m_Type, r.m_Z);
    // Looks the piece up on the map instead of trusting the command. If it is not there the
    // session goes idle, and the code below decides between finishing and asking for an entrance.
    if (find_piece(r.m_X, r.m_Y, placed_z, r.m_Direction, r.m_Type) != nullptr) {
        select_piece(r.m_X, r.m_Y, placed_z, r.m_Direction, r.m_Type);
        if (backwards)
            construction_select_previous();
        else
            construction_select_next();
    } else {
        c.m_State = RIDE_CONSTRUCTION_IDLE;
    }
    set_result(RIDE_CONSTRUCTION_RESULT_BUILT);
    money_effect(cost, at.m_X, at.m_Y, at.m_Z);
    if (RideConstructionState* rr = rec())
        rr->m_Cost = 0;
    if (c.m_State == RIDE_CONSTRUCTION_IDLE) {
        // With the entrances and exits in order the session completes or returns to building;
        // otherwise it goes on to entrance placement.
        if (ride_check_entrances_exits_strict(c.m_Ride)) {
            if (single_build()) {
                if (RideConstructionState* rr = rec())
                    rr->m_Complete = 1;
            } else {
                construction_return(false);
            }
        } else {
            start_entrance(false);
        }
    }
    if (c.m_State == RIDE_CONSTRUCTION_FORWARDS || c.m_State == RIDE_CONSTRUCTION_BACKWARDS)
        set_enabled(RIDE_CODE_PLACE, true);
}

// Removes one piece and leaves the builder where it makes sense. At an open end the piece to
// delete is the one the builder touches, found by stepping back onto the track; with a piece
// selected it is that piece. States other than these three just refresh the buttons.
void construction_delete() {
    RideConstructionGlobals& c = C();
    // Kept because selecting the piece below changes the state, and the old one decides where the
    // builder goes after the removal.
    const int from = c.m_State;
    const TrackSelection before = c.m_Selection;
    construction_stop();
    if (from == RIDE_CONSTRUCTION_FORWARDS) {
        TrackPrevious p;
        if (!step_previous_from(c.m_X, c.m_Y, c.m_Z, c.m_Direction, &p)) {
            refresh_options();
            return;
        }
        select_from_previous(p);
    } else if (from == RIDE_CONSTRUCTION_BACKWARDS) {
        TrackNext n;
        if (!step_next_from(c.m_X, c.m_Y, c.m_Z, track_direction_reverse(c.m_Direction), &n)) {
            refresh_options();
            return;
        }
        select_from_next(n);
    } else if (from != RIDE_CONSTRUCTION_SELECTED) {
        refresh_options();
        return;
    }
    TileElement* e = selected_element();
    if (e == nullptr) {
        refresh_options();
        return;
    }
    // Type and neighbours are read before the command, since e does not outlive the removal.
    const int type = track_element_get_type(e);
    // The neighbour to select afterwards: the piece before, else the piece after.
    bool have_neighbour = false;
    int nx = 0, ny = 0, nz = 0, nd = 0, ntype = 0;
    TrackPrevious p;
    TrackNext n;
    if (track_block_get_previous(c.m_X, c.m_Y, e, &p)) {
        have_neighbour = true;
        nx = p.m_OriginX;
        ny = p.m_OriginY;
        nz = p.m_Z;
        nd = track_element_get_direction(p.m_Element);
        ntype = track_element_get_type(p.m_Element);
    } else if (track_block_get_next(c.m_X, c.m_Y, e, &n)) {
        have_neighbour = true;
        nx = n.m_X;
        ny = n.m_Y;
        nz = n.m_Z;
        nd = n.m_Direction;
        ntype = track_element_get_type(n.m_Element);
    }
    // The builder moves before the removal sound is played, so the old position is kept for it.
    const int px = c.m_X, py = c.m_Y, pz = c.m_Z, pd = c.m_Direction;
    g_GameCommandErrorTitle = TITLE_REMOVE;
    const int32_t refund =
        issue(GAME_COMMAND_REMOVE_TRACK, px, py, GAME_COMMAND_FLAG_APPLY, pz, pd, type, c.m_Ride << 16);
    if (refund == GAME_COMMAND_FAILURE) {
        refused();
        return;
    }
    // A zero refund shows no effect. The offsets place it over the middle of the tile, 24 above
    // the piece.
    if (refund != 0)
        money_effect(refund, px + 16, py + 16, pz + 24);
    if (have_neighbour) {
        // Removing a station piece can alter the type of the next one. The type chosen here is a
        // first guess; find_piece accepts any station type, and the real one is then read back
        // from the element.
        if (track_type_is_station(ntype)) {
            if (from == RIDE_CONSTRUCTION_FORWARDS || from == RIDE_CONSTRUCTION_SELECTED)
                ntype = TRACK_TYPE_STATION_FRONT;
            else if (ntype == TRACK_TYPE_STATION_MIDDLE)
                ntype = TRACK_TYPE_STATION_BACK;
        }
        if (const TileElement* ne = find_piece(nx, ny, nz, nd, ntype))
            ntype = track_element_get_type(ne);
        select_piece(nx, ny, nz, nd, ntype);
        // Steps outwards again, so that after deleting from an open end the builder stands at the
        // new open end and Delete can be pressed repeatedly. With a piece selected before, the
        // neighbour simply stays selected.
        if (from == RIDE_CONSTRUCTION_BACKWARDS)
            construction_select_previous();
        else if (from == RIDE_CONSTRUCTION_FORWARDS)
            construction_select_next();
        refresh_options();
        play_sound_at_position(SOUND_REMOVE, px + 16, py + 16, pz);
        return;
    }
    // No neighbour was left, so the builder returns to the freed tile. The height is rounded down
    // to a multiple of 16: 88 becomes 80.
    at_open_end(RIDE_CONSTRUCTION_FORWARDS, px, py, pz & ~15, pd);
    // The last piece is gone, so the ride has no place on the map any more and the session returns
    // to placing a first piece.
    if (track_count_ride_pieces(c.m_Ride) == 0) {
        if (Ride* r = ride_of_construction())
            r->m_OverallView = RIDE_TILE_NONE;
        c.m_State = RIDE_CONSTRUCTION_PLACING;
        // The player's earlier slope, bank and curve choices come back, except for the two piece
        // masks, which keep their current values. A special piece is not brought back.
        if (before.m_CurveKind < TRACK_CURVE_SPECIAL) {
            const uint32_t a = c.m_Selection.m_PieceMaskA;
            const uint32_t b = c.m_Selection.m_PieceMaskB;
            c.m_Selection = before;
            c.m_Selection.m_PieceMaskA = a;
            c.m_Selection.m_PieceMaskB = b;
        }
    }
    refresh_options();
    play_sound_at_position(SOUND_REMOVE, px + 16, py + 16, pz);
}

// ---- Tapping and heights ----

// What a piece stands on at a tile: its land, 16 higher with a raised corner and 16 more with a
// steep one, and at least its water. -1 off the map.
int land_top(int32_t x, int32_t y) {
    const TileElement* s = map_get_surface_element_at(x, y);
    if (s == nullptr)
        return -1;
    // For example, base 10 is 80; a raised corner makes it 96 and a steep slope 112. A water level
    // of 8 is 128 and wins over all of these.
    int top = tile_element_get_base(s) * 8;
    const int slope = surface_element_get_slope(s);
    if (slope & 0x0F)
        top += 16;
    if (slope & 0x10)
        top += 16;
    const int water = surface_element_get_water_level(s) * 16;
    return top < water ? water : top;
}

// The highest land under the resolved piece's tiles at the cursor.
int footprint_land_top(int build) {
    const RideConstructionGlobals& c = C();
    // Uses c.m_Resolved, so track_selection_resolve must have succeeded for the current direction.
    // The result starts at the height passed in and can rise but not fall, so a tile off the map,
    // which gives -1, changes nothing.
    const TrackBlock* b = track_piece_blocks(track_ride_table_set(c.m_Ride), c.m_Resolved.m_Type);
    for (int i = 0; b != nullptr && b->m_Index != TRACK_BLOCK_END && i < TRACK_BLOCK_MAX; ++b, ++i) {
        int dx = 0;
        int dy = 0;
        track_piece_rotate(b->m_X, b->m_Y, c.m_Direction & 3, dx, dy);
        const int top = land_top(c.m_X + dx, c.m_Y + dy);
        build = top > build ? top : build;
    }
    return build;
}

// The ghost at a tapped point: the build height from the tile, then up to 40 tries 8 higher.
// A ride without track (a flat ride or a stall) stands on the land under its footprint, on the
// highest of it, and is never lifted over what is in its way: lifted, it stood on stilts over a
// path or scenery, away from the pointer's tile, and could take no entrance.
bool ghost_at(int32_t x, int32_t y, int32_t height) {
    // Sets the builder's tile and height from a point, then tries to stand a ghost there. On
    // success the state is PLACING and the record gets the cost; on failure the refusal shows the
    // first reason and Place goes off. construction_tap also calls this for probe heights above
    // and below the tapped one.
    RideConstructionGlobals& c = C();
    g_GameCommandErrorTitle = TITLE_TAP;
    construction_stop();
    int build = height;
    bool on_land = false;
    if (height < 0) {
        engine_log("TODO GetBuildTrackPos");
        build = -1;
    } else if (const TileElement* s = map_get_surface_element_at(x, y)) {
        // A height equal to the land's base means the ground was tapped, so slopes and water are
        // taken into account. Another height, such as a probe from construction_tap, is used as it
        // is.
        on_land = height == tile_element_get_base(s) * 8;
        if (on_land)
            build = land_top(x, y);
    }
    c.m_BuildHeight = build;
    // Has to be worked out before m_X and m_Y are overwritten.
    const bool moved = (x & ~31) != (c.m_X & ~31) || (y & ~31) != (c.m_Y & ~31);
    c.m_X = x & ~31;
    c.m_Y = y & ~31;
    int lowest = 0;
    if (!is_maze() && track_selection_resolve()) {
        if (const TrackBlock* b = track_piece_blocks(track_ride_table_set(c.m_Ride), c.m_Resolved.m_Type)) {
            for (int i = 0; b->m_Index != TRACK_BLOCK_END && i < TRACK_BLOCK_MAX; ++b, ++i)
                lowest = b->m_Z < lowest ? b->m_Z : lowest;
        }
    }
    // Pieces may have blocks below their origin, and lowest is zero or negative. With build at 96
    // and a block at -16 the origin goes to 112, so that block rests at 96.
    int z = build - lowest;
    // Turning towards a path happens just on a new tile or height, so a direction the player set
    // with the rotate buttons survives a repeated tap on the same spot.
    if (ride_type_has_flags(ride_type_now(), RIDE_TYPE_FLAG_FACE_PATH) && (moved || z != c.m_Z)) {
        c.m_Z = z;
        track_selection_face_path();
    }
    const bool without_track = !is_maze() && track_ride_table_set(c.m_Ride) == TRACK_SET_FLAT_RIDE;
    if (without_track && on_land && c.m_Resolved.m_Type >= 0) {
        build = footprint_land_top(build);
        c.m_BuildHeight = build;
        z = build - lowest;
    }
    uint16_t first_reason = STRING_ID_NONE;
    bool placed = false;
    // Tracked rides get 40 tries, the last 312 above the first; mazes and rides without track get
    // one.
    const int tries = is_maze() || without_track ? 1 : GHOST_TRIES;
    for (int i = 0; i < tries && !placed; ++i) {
        placed = ghost_at_height(z + 8 * i);
        // Later tries fail for their own reasons, higher up. The reason at the tapped height is
        // the one that concerns the player, so it is saved and put back before the refusal.
        if (!placed && i == 0)
            first_reason = g_GameCommandErrorReason;
    }
    if (!placed) {
        // The tries left m_Z at the highest one; the refusal should be reported at the wanted
        // height.
        c.m_Z = z;
        set_enabled(RIDE_CODE_PLACE, false);
        g_GameCommandErrorTitle = TITLE_TAP;
        g_GameCommandErrorReason = first_reason;
        refused();
        return false;
    }
    c.m_State = RIDE_CONSTRUCTION_PLACING;
    refresh_options();
    set_result(RIDE_CONSTRUCTION_RESULT_DONE);
    if (RideConstructionState* r = rec()) {
        r->m_Cost = c.m_GhostCost;
        r->m_EffectX = g_GameCommandPosition.m_X;
        r->m_EffectY = g_GameCommandPosition.m_Y;
        r->m_EffectZ = g_GameCommandPosition.m_Z;
    }
    return true;
}

// Finds the nearest workable heights above and below the tap with their costs, then stands the
// ghost at the tapped height. The tapped height must come last, since each attempt removes the
// ghost before it and its ghost is the one to keep. The last three taps are kept, newest first.
void construction_tap(int32_t x, int32_t y, int32_t height) {
    RideConstructionGlobals& c = C();
    c.m_Taps[2] = c.m_Taps[1];
    c.m_Taps[1] = c.m_Taps[0];
    c.m_Taps[0] = {x, y, height};
    RideConstructionState* r = rec();
    int64_t above_cost = -1, below_cost = -1;
    int32_t above = -1, below = -1;
    // Probes in steps of 16 and stops at the first success; -1 means nothing fitted. The ghost's
    // cost is read at once, because the next probe overwrites it.
    for (int i = 1; i <= TAP_STEPS && above < 0; ++i)
        if (ghost_at(x, y, height + 16 * i)) {
            above = height + 16 * i;
            above_cost = c.m_GhostCost;
        }
    for (int i = 1; i <= TAP_STEPS && below < 0; ++i) {
        const int h = height - 16 * i;
        // Out-of-range heights are skipped and not treated as the end, as a tap above 2048 can
        // still come into range lower down.
        if (h < 16 || h > 2048)
            continue;
        if (ghost_at(x, y, h)) {
            below = h;
            below_cost = c.m_GhostCost;
        }
    }
    // The probes may have switched the view to underground, so it is set back before the ghost
    // that stays.
    ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_ABOVE_GROUND);
    const bool placed = ghost_at(x, y, height);
    if (r) {
        r->m_AboveCost = above_cost;
        r->m_AboveHeight = above;
        r->m_BelowCost = below_cost;
        r->m_BelowHeight = below;
        if (placed)
            refresh_options();
    }
    if (placed && c.m_LeftGroundMark)
        ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_POINTING);
}

// Moves the ghost one step of 16 up or down, and on to the next height that fits when that one is
// blocked. It then probes for the next free heights on either side and finally puts the ghost at
// the target.
void construction_adjust_height(bool up) {
    RideConstructionGlobals& c = C();
    int start = c.m_Z;
    // Near the limits the start does not move: going up stops at 2032, and a height of 16 does not
    // go down further. From 96, up gives 112.
    if (up && start <= MAX_HEIGHT - 16)
        start += 16;
    else if (!up && start >= 32)
        start -= 16;
    construction_stop();
    // Returns the first height that takes a ghost, or -1 when the steps run out or the height
    // leaves 0 to MAX_HEIGHT. A success leaves that ghost standing and its cost in m_GhostCost.
    auto first_from = [&](int from, int step, int steps) {
        for (int i = 0; i < steps; ++i) {
            const int h = from + step * i;
            if (h < 0 || h > MAX_HEIGHT)
                return -1;
            if (ghost_at_height(h))
                return h;
        }
        return -1;
    };
    const int found = up ? first_from(start, 16, ADJUST_STEPS) : first_from(start, -16, ADJUST_STEPS);
    // When no height fits, the plain step is kept as the target, and the ghost may then be missing
    // there.
    const int target = found >= 0 ? found : start;
    const int above = first_from(target + 16, 16, ADJUST_STEPS);
    const int64_t above_cost = above >= 0 ? c.m_GhostCost : -1;
    const int below = first_from(target - 16, -16, ADJUST_STEPS);
    const int64_t below_cost = below >= 0 ? c.m_GhostCost : -1;
    if (RideConstructionState* r = rec()) {
        r->m_AboveHeight = above;
        r->m_AboveCost = above_cost;
        r->m_BelowHeight = below;
        r->m_BelowCost = below_cost;
    }
    ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_POINTING);
    // The probes left their last ghost, and m_Z at the last height tried; both are undone here
    // before the final ghost is placed.
    construction_stop();
    c.m_Z = target;
    track_selection_face_path();
    c.m_Z = target;
    ghost_at_height(target);
    if (RideConstructionState* r = rec())
        r->m_Cost = cost_or_none(int32_t(c.m_GhostCost));
    refresh_options();
}

// ---- Choices ----

void stop_and_forget_ghost() {
    // The cost is marked as none because it belonged to a ghost that no longer stands.
    construction_stop();
    C().m_GhostCost = RIDE_CONSTRUCTION_COST_NONE;
}

bool speed_piece_chosen() { return C().m_SpeedKind != RIDE_SPEED_KIND_NONE; }

// Applies a changed brake or booster speed to the selected piece.
void write_selected_speed(int speed) {
    RideConstructionGlobals& c = C();
    if (c.m_State != RIDE_CONSTRUCTION_SELECTED)
        return;
    TileElement* e = selected_element();
    if (e == nullptr)
        return;
    // A piece spreads over several tiles and each block has its own element, so the speed is
    // written to all of them. Elements hold half the speed: 18 is stored as 9. As change_speed
    // moves by 2, nothing is lost for even speeds.
    const TrackBlock* b = track_piece_blocks(track_ride_table_set(c.m_Ride), c.m_SelectedType);
    for (int i = 0; b != nullptr && b->m_Index != TRACK_BLOCK_END && i < TRACK_BLOCK_MAX; ++b, ++i) {
        int dx = 0;
        int dy = 0;
        track_piece_rotate(b->m_X, b->m_Y, c.m_Direction & 3, dx, dy);
        for (TileElement* t = map_get_first_element_at(c.m_X + dx, c.m_Y + dy); t; t = map_next_element(t))
            if (tile_element_get_kind(t) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(t) == c.m_Ride &&
                track_element_get_type(t) == c.m_SelectedType && track_element_get_sequence(t) == b->m_Index &&
                tile_element_get_base(t) == (c.m_Z + b->m_Z) / 8)
                track_element_set_half_speed(t, speed / 2);
    }
    // The measurement was taken with the old speed and no longer fits the ride.
    ride_clear_measurement(c.m_Ride);
}

// Works on the brake speed for brakes and on the booster speed for any other kind, so callers test
// speed_piece_chosen first. A step outside 2 to the maximum is ignored, not clamped: from 30,
// adding 2 changes nothing.
void change_speed(int delta) {
    RideConstructionGlobals& c = C();
    TrackSelection& s = c.m_Selection;
    uint8_t* speed = c.m_SpeedKind == RIDE_SPEED_KIND_BRAKE ? &s.m_BrakeSpeed : &s.m_BoosterSpeed;
    int maximum = 30;
    if (c.m_SpeedKind == RIDE_SPEED_KIND_BOOSTER) {
        const RideTypeSettingsEntry* st = ride_type_settings(ride_type_now());
        // A missing settings entry or a zero maximum falls back to 30.
        maximum = st && st->m_LiftSpeedMax ? st->m_LiftSpeedMax : 30;
    }
    const int next = *speed + delta;
    if (next < 2 || next > maximum)
        return;
    *speed = uint8_t(next);
    write_selected_speed(next);
}

void maze_step(int code) {
    RideConstructionGlobals& c = C();
    if (!maze_state(c.m_State)) {
        engine_log("Maze button - not handled!");
        return;
    }
    // The code becomes a direction from 0 to 3 by subtraction, so the four direction codes must
    // stay consecutive.
    maze_construction_step(code - RIDE_CODE_MAZE_DIRECTION_0);
}

}  // namespace

// ---- Shared ---------------------------------------------------------------------------------------

void ride_construction_state_reset() {
    // The record pointer is the caller's and outlives the reset; everything else returns to its
    // initial values.
    RideConstructionState* keep = g_RideConstruction.m_Record;
    g_RideConstruction = RideConstructionGlobals{};
    g_RideConstruction.m_Record = keep;
}

// Joins title and reason with a line break. A missing text leaves its half empty but the break
// stays, so a reader of the record can count on two lines. The id then says that the text itself
// is to be shown.
void construction_record_message(RideConstructionState* record) {
    if (record == nullptr)
        return;
    char title[256] = "";
    char reason[256] = "";
    if (g_GameCommandErrorTitle != STRING_ID_NONE)
        get_string(g_GameCommandErrorTitle, title, sizeof title);
    if (g_GameCommandErrorReason != STRING_ID_NONE)
        get_string(g_GameCommandErrorReason, reason, sizeof reason);
    std::snprintf(record->m_MessageText, sizeof record->m_MessageText, "%s\n%s", title, reason);
    record->m_MessageText[RIDE_CONSTRUCTION_MESSAGE_BYTES - 1] = '\0';
    record->m_MessageId = RIDE_CONSTRUCTION_MESSAGE_TEXT;
}

// Both calls do nothing when their ghost flag is clear, so this can run at any time.
void construction_remove_ghosts() {
    remove_ghost_entrance();
    remove_ghost_piece();
}

// Takes everything temporary off the map: ghosts, highlight, blink and arrow. Call it before
// changing the state or the selected piece, since the highlight is cleared through the current
// state, position and type.
void construction_stop() {
    RideConstructionGlobals& c = C();
    construction_remove_ghosts();
    if ((c.m_GhostFlags & RIDE_GHOST_BLINK) && c.m_State == RIDE_CONSTRUCTION_SELECTED)
        set_highlight(false);
    // With the blink bit clear, the next toggle in construction_frame turns the highlight on, so a
    // newly selected piece starts lit.
    c.m_GhostFlags &= uint8_t(~RIDE_GHOST_BLINK);
    g_MapSelection.m_Flags &= uint16_t(~MAP_SELECTION_FLAG_ARROW);
    map_invalidate_selection_rect();
}

// Ghosts would count as track in a check, so the session's are removed, but just when the checked
// ride is the one being built.
void track_check_remove_construction_ghost(int ride) {
    if (g_RideConstruction.m_Active && g_RideConstruction.m_Ride == ride)
        construction_stop();
}

// Called once a frame. It keeps the temporary display in step with the state: a highlight for a
// selected piece, a ghost and an arrow at an open end, an arrow for the maze.
void construction_frame() {
    RideConstructionGlobals& c = C();
    if (!c.m_Active)
        return;
    bool blink = false;
    // Reloaded with 5 and tested below zero, the counter makes the blink toggle on each sixth
    // frame. A counter of 0 toggles on the very next frame.
    if (--c.m_BlinkCounter < 0) {
        c.m_BlinkCounter = BLINK_PERIOD;
        c.m_GhostFlags ^= RIDE_GHOST_BLINK;
        blink = true;
    }
    switch (c.m_State) {
    case RIDE_CONSTRUCTION_SELECTED:
        // The piece may have been removed by something else since the last frame; then there is
        // nothing left to highlight and the session goes idle.
        if (selected_element() == nullptr) {
            c.m_State = RIDE_CONSTRUCTION_IDLE;
            return;
        }
        if (blink)
            set_highlight((c.m_GhostFlags & RIDE_GHOST_BLINK) != 0);
        break;
    case RIDE_CONSTRUCTION_ENTRANCE_EXIT: selection_rect_clear(); break;
    case RIDE_CONSTRUCTION_FORWARDS:
    case RIDE_CONSTRUCTION_BACKWARDS:
    case RIDE_CONSTRUCTION_PLACING:
        // The maze's ghost comes only from taps.
        if ((c.m_GhostFlags & RIDE_GHOST_PIECE) == 0 && !is_maze()) {
            // Because a missing ghost is put back here, button handlers can just remove it and
            // change the selection. A resolved piece that cannot be placed is tried again next
            // frame, whereas an unresolvable selection removes leftover ghosts.
            if (track_selection_resolve() && place_ghost()) {
                refresh_options();
                if (RideConstructionState* r = rec())
                    r->m_Cost = c.m_GhostCost;
                hud_bridge_notify_ride_construction(hud_bridge_get());
            } else if (!track_selection_resolve()) {
                construction_remove_ghosts();
            }
        }
        if (blink) {
            int d = c.m_Direction & 3;
            // At the back end the arrow is turned half round: direction 1 becomes 3. Bit 4 of the
            // direction is passed on unchanged below.
            if (c.m_State == RIDE_CONSTRUCTION_BACKWARDS)
                d = (d + 2) & 3;
            g_MapSelection.m_ArrowX = uint16_t(c.m_X);
            g_MapSelection.m_ArrowY = uint16_t(c.m_Y);
            g_MapSelection.m_ArrowZ = uint16_t(c.m_Z);
            g_MapSelection.m_ArrowDirection = uint8_t(d | (c.m_Direction & 4));
            g_MapSelection.m_Flags ^= MAP_SELECTION_FLAG_ARROW;
            map_invalidate_selection_rect();
        }
        break;
    case RIDE_CONSTRUCTION_MAZE_BUILD:
    case RIDE_CONSTRUCTION_MAZE_MOVE:
    case RIDE_CONSTRUCTION_MAZE_FILL:
        if (blink)
            maze_blink_arrow(c.m_X, c.m_Y, c.m_Z);
        break;
    default: break;
    }
}

// ---- Entry points ---------------------------------------------------------------------------------

namespace {

// Binds ride and record, gives the selection its defaults and decides which buttons the ride type
// shows. For a maze the selection, direction and state are left alone and the callers set the
// state. The record may be null; then just the session side is prepared.
void construction_init(int ride, RideConstructionState* record) {
    RideConstructionGlobals& c = C();
    c.m_Ride = uint8_t(ride);
    c.m_Record = record;
    const Ride* r = ride_get_used(ride);
    const int type = r ? r->m_Type : -1;
    const RideTypeLayoutEntry* layout = ride_type_layout(type);
    for (RideConstructionTap& t : c.m_Taps)
        t = {0, 0, 0};
    if (type != RIDE_TYPE_MAZE) {
        c.m_GhostCost = RIDE_CONSTRUCTION_COST_NONE;
        TrackSelection& s = c.m_Selection;
        // A full reset, which also clears the piece masks, so the defaults below have to follow
        // it.
        s = TrackSelection{};
        s.m_BrakeSpeed = 8;
        s.m_BoosterSpeed = (type == 42 || type == 75) ? 30 : 18;
        s.m_SeatRotation = 4;
        s.m_CurveKind = uint16_t(TRACK_CURVE_SPECIAL + (layout ? layout->m_FirstTrackType : 1));
        const RideTypeDefaultsEntry* d = ride_type_defaults(type);
        if (d && (d->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK))
            s.m_Options |= TRACK_SELECTION_OPTION_INVERTED;
        c.m_Direction = 0;
        c.m_State = RIDE_CONSTRUCTION_PLACING;
    }
    // Runs after the selection reset and before the masks are read further down to choose the
    // buttons.
    track_groups_update();
    if (record == nullptr)
        return;
    RideConstructionState& rc = *record;
    if (r)
        ride_format_name(*r, rc.m_RideName, sizeof rc.m_RideName);
    std::memset(rc.m_Shown, 0, sizeof rc.m_Shown);
    std::memset(rc.m_Enabled, 0, sizeof rc.m_Enabled);
    std::memset(rc.m_Selected, 0, sizeof rc.m_Selected);
    rc.m_SpeedShown = rc.m_SeatRotationShown = 0;
    rc.m_Complete = rc.m_Placing = rc.m_PlacingEntrance = rc.m_PlacingExit = rc.m_NoPiece = 0;
    rc.m_SpecialListUsable = rc.m_BrakeSpeedButtons = rc.m_BoosterSpeedButtons = rc.m_LaunchSpeedButtons = 0;
    dropdown_list_reset(rc.m_SpecialPieces);
    rc.m_SpecialPieces.m_Selected = DROPDOWN_NONE;
    rc.m_PreviewView = -1;
    rc.m_AboveHeight = rc.m_BelowHeight = -1;
    rc.m_AboveCost = rc.m_BelowCost = -1;
    rc.m_Ride = uint8_t(ride);
    const int kind = layout ? int(layout->m_Kind) : int(RIDE_LAYOUT_TRACKED_4);
    rc.m_LayoutKind = uint8_t(kind);
    // Shown and enabled are separate: a button can be visible yet off until refresh_options or a
    // state change turns it on.
    auto show = [&](int code, bool enable) {
        rc.m_Shown[code] = 1;
        rc.m_Enabled[code] = enable ? 1 : 0;
    };
    const uint32_t A = c.m_Selection.m_PieceMaskA;
    const uint32_t B = c.m_Selection.m_PieceMaskB;
    // Tests one piece group of the ride in mask A; the groups decide which buttons appear on a
    // tracked ride.
    auto a = [&](int b) { return ((A >> b) & 1u) != 0; };
    switch (kind) {
    case RIDE_LAYOUT_MAZE:
        for (int code = RIDE_CODE_MAZE_BUILD; code <= RIDE_CODE_MAZE_DIRECTION_3; ++code)
            show(code, false);
        for (int code : {7, 5, 6, 2, 3})
            show(code, false);
        break;
    case RIDE_LAYOUT_SINGLE_PIECE:
        for (int code : {0, 1, 2, 3, 7, 8})
            show(code, code == 0 || code == 1 || code == 8);
        break;
    case RIDE_LAYOUT_FOOTPRINT:
        for (int code : {0, 1, 2, 3, 5, 6, 7, 8})
            show(code, code == 0 || code == 1 || code == 8);
        break;
    default:
        for (int code = 0; code <= 8; ++code)
            show(code, code == 0 || code == 1 || code == 8);
        if (kind == RIDE_LAYOUT_TRACKED_4 || kind == RIDE_LAYOUT_TRACKED_5) {
            show(9, true);
            show(10, true);
        }
        if (a(1))
            show(11, true);
        if (a(14)) {
            show(12, true);
            show(16, true);
        }
        if (a(15) || ((B >> 9) & 1u)) {
            show(13, true);
            show(17, true);
        }
        if (a(16)) {
            show(14, true);
            show(18, true);
        }
        if (ride_type_has_flags(type, 0x40000000)) {
            show(15, true);
            show(19, true);
        }
        if (a(8))
            for (int code : {20, 23, 24})
                show(code, true);
        // With group 9 missing but 21 or 22 present, these two buttons are still shown, though off
        // at first.
        if (a(9)) {
            show(21, true);
            show(25, true);
        } else if (a(21) || a(22)) {
            show(21, false);
            show(25, false);
        }
        if (a(3))
            show(27, true);
        if (a(6))
            for (int code : {28, 29, 30})
                show(code, true);
        if (ride_type_has_flags(type, RIDE_TYPE_FLAG_ALTERNATIVE_TRACK)) {
            show(31, true);
            show(32, true);
        }
        if (type == 55 || type == 56) {
            show(33, true);
            show(34, true);
        }
        rc.m_SpecialListUsable = type == 74 ? 0 : 1;
        dropdown_list_add_text(rc.m_SpecialPieces, "Test 1", 1);
        dropdown_list_add_text(rc.m_SpecialPieces, "Test 2", 2);
        dropdown_list_add_text(rc.m_SpecialPieces, "Test 3", 3);
        break;
    }
}

// Picked element and its tile.
bool picked_element(const Locator& locator, TileElement** element, int* x, int* y) {
    // Turns a picked locator into a map element. The outputs are written on success alone, and the
    // position is rounded down to the tile corner.
    if (locator.m_ElementFlag != 1)
        return false;
    TileElement* e = map_find_element_from_locator(locator);
    if (e == nullptr)
        return false;
    *element = e;
    *x = locator.m_Key.m_X & ~31;
    *y = locator.m_Key.m_Y & ~31;
    return true;
}

// A tower base counts as a station piece here, in addition to what track_type_is_station accepts.
bool is_station_type(int type) { return track_type_is_station(type) || type == TRACK_TYPE_TOWER_BASE; }

}  // namespace

// Opens an existing ride for change at the element picked, which must be track or a ride entrance
// or exit. It checks that the ride may be edited, clears trains and guests, and then starts
// entrance placement, a maze mode or track building. False means refused or not possible.
bool ride_construction_select_element(int x, int y, TileElement* element) {
    RideConstructionGlobals& c = C();
    const int ride = tile_element_get_kind(element) == TILE_ELEMENT_KIND_ENTRANCE ? entrance_element_get_ride(element)
                                                                                  : track_element_get_ride(element);
    Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return false;
    uint16_t reason = STRING_ID_NONE;
    // The first reason that applies is the one shown, so a ride that is both broken down and open
    // reports the breakdown.
    if (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN)
        reason = TEXT_RIDE_IS_BROKEN_DOWN;
    else if (r->m_Status != RIDE_STATUS_CLOSED)
        reason = TEXT_RIDE_MUST_BE_CLOSED;
    else if (r->m_Lifecycle & RIDE_LIFECYCLE_NO_DEMOLISH)
        reason = TEXT_RIDE_CANT_BE_DEMOLISHED;
    else if (r->m_Lifecycle & RIDE_LIFECYCLE_OPERATION_LOCKED)
        reason = TEXT_RIDE_CANT_BE_CHANGED;
    if (reason != STRING_ID_NONE) {
        g_GameCommandErrorTitle = TITLE_EDIT;
        g_GameCommandErrorReason = reason;
        refused_at(x, y, tile_element_get_base(element) * 8);
        return false;
    }
    // Trains and guests go before anything is changed, so that none are left on track that is
    // about to be removed.
    ride_remove_trains(ride);
    ride_move_guests_off(ride);
    if (tile_element_get_kind(element) == TILE_ELEMENT_KIND_ENTRANCE) {
        construction_stop();
        const int station = entrance_element_get_station(element);
        const bool exit = entrance_element_get_entrance_kind(element) == ENTRANCE_KIND_RIDE_EXIT;
        // A first pick on an entrance enters entrance placement for that station; a pick while
        // already in that state removes the entrance instead.
        if (c.m_State != RIDE_CONSTRUCTION_ENTRANCE_EXIT) {
            if (!c.m_Active || c.m_Ride != ride)
                construction_init(ride, rec());
            start_entrance(exit);
            c.m_EntranceStation = uint8_t(station);
            set_enabled(RIDE_CODE_PLACE, false);
            set_result(RIDE_CONSTRUCTION_RESULT_DONE);
            clear_costs();
        } else {
            c.m_EntranceStation = uint8_t(station);
            issue(GAME_COMMAND_REMOVE_RIDE_ENTRANCE_EXIT, x, y, GAME_COMMAND_FLAG_APPLY | 0x08, ride, station);
        }
        return true;
    }
    // Initialising again would throw away the player's selection, so it is skipped when the
    // session already belongs to this ride.
    if (!c.m_Active || c.m_Ride != ride)
        construction_init(ride, rec());
    c.m_Ride = uint8_t(ride);
    if (r->m_Type == RIDE_TYPE_MAZE) {
        c.m_X = x;
        c.m_Y = y;
        c.m_Z = tile_element_get_base(element) * 8;
        set_state(RIDE_CONSTRUCTION_MAZE_BUILD, true);
        return true;
    }
    TrackPosition pos{x, y, element};
    // For flagged types the position moves along the circuit to a break, so building resumes at a
    // gap instead of at the piece picked.
    if (ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_WALK_TO_BREAK))
        track_circuit_find_break(&pos);
    const int type = track_element_get_type(pos.m_Element);
    const int set = track_ride_table_set(ride);
    const TrackBlock* own = track_piece_block(set, type, track_element_get_sequence(pos.m_Element));
    if (own == nullptr)
        return false;
    const int d = track_element_get_direction(pos.m_Element);
    int dx = 0;
    int dy = 0;
    track_piece_rotate(own->m_X, own->m_Y, d, dx, dy);
    // Any block of a piece can be picked, so its offset is taken off again to reach the origin. A
    // block 32 along x on tile 320 gives origin 288; base 12 with a block height of 16 gives 96 -
    // 16 = 80.
    const int ox = pos.m_X - dx;
    const int oy = pos.m_Y - dy;
    const int oz = tile_element_get_base(pos.m_Element) * 8 - own->m_Z;
    select_piece(ox, oy, oz, d, type);
    // Looks for an open end next to the piece: first after it, then before it. The piece is
    // selected again between the two because the first step has moved away. With neighbours on
    // both sides it stays selected.
    if (!single_build()) {
        construction_select_next();
        if (c.m_State != RIDE_CONSTRUCTION_FORWARDS) {
            select_piece(ox, oy, oz, d, type);
            construction_select_previous();
            if (c.m_State != RIDE_CONSTRUCTION_BACKWARDS)
                select_piece(ox, oy, oz, d, type);
        }
    }
    construction_return(false);
    return true;
}

void ride_construction_start_new(int ride, int32_t, int32_t, RideConstructionState* record) {
    RideConstructionGlobals& c = C();
    c.m_Active = true;
    // Zero makes the first frame blink at once, so the arrow appears without a delay.
    c.m_BlinkCounter = 0;
    c.m_GhostFlags = 0;
    construction_init(ride, record);
    if (record)
        record->m_Result = RIDE_CONSTRUCTION_RESULT_DONE;
    // For other rides construction_init has already set PLACING; a maze still needs its state and
    // buttons set here.
    if (is_maze())
        set_state(RIDE_CONSTRUCTION_PLACING, true);
    else
        refresh_options();
}

void ride_construction_start_edit(int ride, RideConstructionState* record) {
    RideConstructionGlobals& c = C();
    c.m_Record = record;
    int32_t x = 0;
    int32_t y = 0;
    TileElement* e = nullptr;
    // Without any track the session is left unopened and the record says there was nothing to
    // edit.
    if (!ride_find_first_track_element(ride, &x, &y, &e)) {
        set_result(RIDE_CONSTRUCTION_RESULT_NOTHING);
        return;
    }
    // Has to be set before ride_construction_select_element, which would otherwise run
    // construction_init a second time.
    c.m_Active = true;
    construction_init(ride, record);
    TrackPosition pos{x, y, e};
    if (!is_maze())
        track_circuit_find_break(&pos);
    if (ride_construction_select_element(pos.m_X, pos.m_Y, pos.m_Element))
        set_result(RIDE_CONSTRUCTION_RESULT_DONE);
    else
        c.m_Active = false;  // refused (the ride is not closed): nothing is being built
}

// Says which ride a picked element would open, or RIDE_CONSTRUCTION_NO_RIDE. Track counts just for
// a closed ride; for an entrance the status is left to ride_construction_select_element to check.
int ride_construction_ride_of_element(const Locator& locator) {
    TileElement* e = nullptr;
    int x = 0;
    int y = 0;
    if (!picked_element(locator, &e, &x, &y))
        return RIDE_CONSTRUCTION_NO_RIDE;
    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE) {
        if (entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_PARK_ENTRANCE ||
            (g_GameState.m_Park.m_Mode.m_GameModeFlags & 1))
            return RIDE_CONSTRUCTION_NO_RIDE;
        return entrance_element_get_ride(e);
    }
    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
        return RIDE_CONSTRUCTION_NO_RIDE;
    const int ride = track_element_get_ride(e);
    const Ride* r = ride_get_used(ride);
    if (r == nullptr || r->m_Status != RIDE_STATUS_CLOSED)
        return RIDE_CONSTRUCTION_NO_RIDE;
    RideConstructionGlobals& c = C();
    // A side effect: during entrance placement, picking a station piece of the same ride also
    // switches to its station.
    if (c.m_State == RIDE_CONSTRUCTION_ENTRANCE_EXIT && c.m_EntranceRide == ride &&
        is_station_type(track_element_get_type(e)))
        c.m_EntranceStation = uint8_t(track_element_get_station(e) & 3);
    return ride;
}

void ride_construction_select_locator(const Locator& locator, RideConstructionState* record) {
    RideConstructionGlobals& c = C();
    c.m_Record = record;
    // Set first, so that each pick initialises the session again and a refused one leaves it
    // inactive.
    c.m_Active = false;
    construction_stop();
    map_invalidate_selection_list();
    g_MapSelection.m_Flags &= uint16_t(~0x07);
    const int ride = ride_construction_ride_of_element(locator);
    TileElement* e = nullptr;
    int x = 0;
    int y = 0;
    if (ride != RIDE_CONSTRUCTION_NO_RIDE && picked_element(locator, &e, &x, &y)) {
        if (ride_construction_select_element(x, y, e))
            c.m_Active = true;
        if (record)
            record->m_Ride = uint8_t(ride);
    }
    if (c.m_Active)
        set_result(RIDE_CONSTRUCTION_RESULT_DONE);
    else if (record && record->m_Result != RIDE_CONSTRUCTION_RESULT_REFUSED)
        set_result(RIDE_CONSTRUCTION_RESULT_NOTHING);
}

// Closes the session: releases the preview view, removes ghosts, resets selection and view
// options, and demolishes the ride if nothing was built. The ride index is cleared last because
// the steps before it still need it.
void ride_construction_end() {
    RideConstructionGlobals& c = C();
    if (c.m_PreviewView >= 0)
        construction_release_preview_view(c.m_PreviewView);
    c.m_PreviewView = -1;
    if (c.m_Record)
        c.m_Record->m_PreviewView = -1;
    construction_stop();
    const int ride = c.m_Ride;
    if (ride != RIDE_CONSTRUCTION_NO_RIDE)
        sweep_ghosts(ride);
    map_invalidate_selection_list();
    g_MapSelection.m_Flags &= uint16_t(~0x07);
    game_set_view_option_flags(
        uint16_t(game_get_view_option_flags() & ~(VIEW_OPTION_UNDERGROUND | VIEW_OPTION_LAND_HEIGHTS |
                                                  VIEW_OPTION_TRACK_HEIGHTS | VIEW_OPTION_PATH_HEIGHTS)));
    c.m_Active = false;
    c.m_State = RIDE_CONSTRUCTION_IDLE;
    const Ride* r = ride_get_used(ride);
    // A ride without a single piece would be left over as an empty entry, so it is demolished. A
    // maze with m_SlideGuest above 0 is spared.
    if (r != nullptr && track_count_ride_pieces(ride) == 0 && !(r->m_Type == RIDE_TYPE_MAZE && r->m_SlideGuest > 0)) {
        uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
        const uint8_t saved = pause;
        // The pause flags are lifted just for the command and put back after it, so it runs the
        // same in a paused game.
        pause = 0;
        issue(GAME_COMMAND_DEMOLISH_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT, ride);
        pause = saved;
    }
    c.m_Ride = RIDE_CONSTRUCTION_NO_RIDE;
}

int ride_construction_get_ride() { return C().m_Active ? C().m_Ride : RIDE_CONSTRUCTION_NO_RIDE; }

void ride_construction_get_title(RideConstructionTitle* record) {
    if (record == nullptr)
        return;
    const int ride = ride_construction_get_ride();
    const Ride* r = ride == RIDE_CONSTRUCTION_NO_RIDE ? nullptr : ride_get_used(ride);
    // With no active session or a stale index the title reports no ride and an empty name.
    record->m_Ride = r ? uint8_t(ride) : RIDE_CONSTRUCTION_NO_RIDE;
    record->m_Name[0] = 0;
    if (r)
        ride_format_name(*r, record->m_Name, sizeof(record->m_Name));
}

bool ride_construction_get_locator(Locator* out) {
    const RideConstructionGlobals& c = C();
    const Ride* r = ride_get_used(c.m_Ride);
    // Needs an active session and a ride that already stands on the map. On false, out is left
    // untouched.
    if (!c.m_Active || r == nullptr || r->m_OverallView == RIDE_TILE_NONE)
        return false;
    std::memset(out, 0, sizeof *out);
    // The ride index sits above the kind, from bit 8: ride 5 adds 0x500.
    out->m_Id = LOCATOR_KIND_RIDE | uint64_t(c.m_Ride) << 8;
    out->m_Pointer = const_cast<Ride*>(r);
    return true;
}

void ride_construction_tap(int32_t x, int32_t y, int32_t height) {
    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    const uint8_t saved = pause;
    // Lifts the pause for all the ghost commands of the tap and restores it afterwards, so a ride
    // can be laid out while the game is paused.
    pause = 0;
    construction_tap(x, y, height);
    pause = saved;
}

void ride_construction_set_cursor(int32_t x, int32_t y, int32_t) {
    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    const uint8_t saved = pause;
    pause = 0;
    // The height is not used: the entrance height comes from the station. As with a tap, the pause
    // is lifted during the call.
    construction_entrance_cursor(x, y);
    pause = saved;
}

int32_t ride_construction_station_height() {
    const RideConstructionGlobals& c = C();
    const Ride* r = ride_get_used(c.m_EntranceRide);
    return r ? r->m_StationHeights[c.m_EntranceStation & 3] * 8 : 0;
}

void ride_construction_note_station(const TileElement* element) {
    RideConstructionGlobals& c = C();
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_TRACK)
        return;
    // The same station switch as in ride_construction_ride_of_element, but without needing a
    // locator or a closed ride.
    if (c.m_State == RIDE_CONSTRUCTION_ENTRANCE_EXIT && track_element_get_ride(element) == c.m_EntranceRide &&
        is_station_type(track_element_get_type(element)))
        c.m_EntranceStation = uint8_t(track_element_get_station(element) & 3);
}

void ride_construction_select_special_piece(int index) {
    RideConstructionGlobals& c = C();
    RideConstructionState* r = rec();
    // The index comes from the screen, so it is checked against both the filled count and the
    // list's capacity before it is used.
    if (r == nullptr || index < 0 || index >= r->m_SpecialPieces.m_Count || index >= DROPDOWN_LIST_MAX) {
        set_result(RIDE_CONSTRUCTION_RESULT_UNHANDLED);
        clear_costs();
        return;
    }
    set_result(RIDE_CONSTRUCTION_RESULT_DONE);
    clear_costs();
    stop_and_forget_ghost();
    // The low byte of the entry's value is the track type, which becomes a special curve kind. It
    // is also remembered as the choice made from the list.
    const int type = r->m_SpecialPieces.m_Entries[index].m_Value & 0xFF;
    c.m_Selection.m_CurveKind = uint16_t(TRACK_CURVE_SPECIAL + type);
    c.m_ListSelectedType = type;
    refresh_options();
}

// Handles one button of the construction screen. The result starts as done and the handlers
// overwrite it on refusal. Selection buttons go through choose, which leaves no ghost behind;
// construction_frame then places a new one with the changed selection.
void ride_construction_button(int code) {
    RideConstructionGlobals& c = C();
    TrackSelection& s = c.m_Selection;
    set_result(RIDE_CONSTRUCTION_RESULT_DONE);
    clear_costs();
    track_groups_update();
    const bool forwards = c.m_State != RIDE_CONSTRUCTION_BACKWARDS;
    // The order matters: the old ghost is removed before the selection changes, and the options
    // are refreshed when the change is complete.
    auto choose = [&](auto change) {
        stop_and_forget_ghost();
        change();
        refresh_options();
    };
    auto choose_special = [&](int type) { s.m_CurveKind = uint16_t(TRACK_CURVE_SPECIAL + type); };
    // Picks a helix instead of a steep slope when curve, bank and an available piece group allow
    // it, and returns whether it did. For curve kind 1 banked left with group 21, up gives 91 and
    // down 93; group 22 gives 102 and 104 but is considered just when 21 is absent.
    auto helix = [&](bool up) {
        const uint32_t A = s.m_PieceMaskA;
        const bool g21 = (A >> 21) & 1u;
        const bool g22 = (A >> 22) & 1u;
        const bool g23 = (A >> 23) & 1u;
        const int k = s.m_CurveKind;
        const int bf = s.m_FarBank;
        // up / down pieces by (kind, bank, group).
        if (k == 1 && bf == TRACK_BANK_LEFT && g21)
            return choose_special(up ? 91 : 93), true;
        if (k == 1 && bf == TRACK_BANK_LEFT && g22)
            return choose_special(up ? 102 : 104), true;
        if (k == 2 && bf == TRACK_BANK_RIGHT && g21)
            return choose_special(up ? 92 : 94), true;
        if (k == 2 && bf == TRACK_BANK_RIGHT && g22)
            return choose_special(up ? 103 : 105), true;
        if (k == 3 && bf == TRACK_BANK_LEFT && g21)
            return choose_special(up ? 87 : 89), true;
        if (k == 4 && bf == TRACK_BANK_RIGHT && g21)
            return choose_special(up ? 88 : 90), true;
        if (bf == TRACK_BANK_NONE && g23 && k == 1)
            return choose_special(up ? 106 : 108), true;
        if (bf == TRACK_BANK_NONE && g23 && k == 2)
            return choose_special(up ? 107 : 109), true;
        return false;
    };
    switch (code) {
    case RIDE_CODE_ROTATE_LEFT:
    case RIDE_CODE_ROTATE_RIGHT:
        construction_stop();
        // Adding 3 is a turn back by one: from 0, left gives 3 and right gives 1. The mask also
        // drops bit 4 of the direction.
        c.m_Direction = (c.m_Direction + (code == RIDE_CODE_ROTATE_LEFT ? 3 : 1)) & 3;
        c.m_GhostCost = RIDE_CONSTRUCTION_COST_NONE;
        place_ghost();
        refresh_options();
        break;
    case RIDE_CODE_HEIGHT_UP:
    case RIDE_CODE_HEIGHT_DOWN:
        // Moving in height makes sense just while a piece ghost stands, as the move starts from
        // its height.
        if (c.m_GhostFlags & RIDE_GHOST_PIECE)
            construction_adjust_height(code == RIDE_CODE_HEIGHT_UP);
        else
            engine_log("No posiiton to adjust");
        break;
    case RIDE_CODE_ENTRANCE:
    case RIDE_CODE_EXIT: {
        RideConstructionState* r = rec();
        const bool placing = r && (code == RIDE_CODE_ENTRANCE ? r->m_PlacingEntrance : r->m_PlacingExit);
        // A second press on the same button leaves entrance placement and returns to the former
        // state.
        if (placing) {
            if (is_maze())
                set_state(c.m_PreviousState, false);
            else
                construction_return(false);
        } else {
            start_entrance(code == RIDE_CODE_EXIT);
        }
        break;
    }
    case RIDE_CODE_PLACE:
        if (building_state(c.m_State)) {
            construction_place();
            if (!is_maze())
                entrance_exit_buttons();
            hud_bridge_refresh_construction_layouts(hud_bridge_get());
        } else if (c.m_State == RIDE_CONSTRUCTION_ENTRANCE_EXIT) {
            construction_place_entrance();
            hud_bridge_refresh_construction_layouts(hud_bridge_get());
        } else {
            engine_log("Unhandled button press");
            set_result(RIDE_CONSTRUCTION_RESULT_UNHANDLED);
        }
        break;
    case RIDE_CODE_DELETE:
        // The deleted piece may have been the last station, so the entrance and exit buttons are
        // worked out again afterwards.
        construction_delete();
        if (!is_maze())
            entrance_exit_buttons();
        hud_bridge_refresh_construction_layouts(hud_bridge_get());
        break;
    case RIDE_CODE_FORWARD: construction_select_next(); break;
    case RIDE_CODE_BACKWARD: construction_select_previous(); break;
    case RIDE_CODE_STRAIGHT:
        choose([&] {
            // Coming from a curve the bank is dropped; on track that is already straight a chosen
            // bank is kept.
            if (s.m_CurveKind != TRACK_CURVE_STRAIGHT)
                s.m_FarBank = TRACK_BANK_NONE;
            s.m_CurveKind = TRACK_CURVE_STRAIGHT;
        });
        break;
    case RIDE_CODE_LEFT_SMALL:
    case RIDE_CODE_LEFT:
    case RIDE_CODE_LEFT_LARGE:
    case RIDE_CODE_LEFT_DIAGONAL:
    case RIDE_CODE_RIGHT_SMALL:
    case RIDE_CODE_RIGHT:
    case RIDE_CODE_RIGHT_LARGE:
    case RIDE_CODE_RIGHT_DIAGONAL: {
        // Indexed by the distance from RIDE_CODE_LEFT_SMALL, so the eight codes must stay
        // consecutive: the first gives kind 5, the third kind 1.
        static constexpr uint16_t KINDS[8] = {5, 3, 1, 7, 6, 4, 2, 8};
        choose([&] { s.m_CurveKind = KINDS[code - RIDE_CODE_LEFT_SMALL]; });
        break;
    }
    case RIDE_CODE_GENTLE_UP:
        choose([&] {
            const int type = ride_type_now();
            // These two types have no ordinary slope on this button: it picks special piece 124
            // when building forwards on straight track, and otherwise changes nothing.
            if (type == 42 || type == 75) {
                if (forwards && s.m_CurveKind == TRACK_CURVE_STRAIGHT)
                    choose_special(124);
                return;
            }
            // Gentle up drops the bank when building forwards, gentle down when building
            // backwards; the two buttons mirror each other.
            if (forwards)
                s.m_FarBank = TRACK_BANK_NONE;
            s.m_FarSlope = TRACK_SLOPE_GENTLE_UP;
        });
        break;
    case RIDE_CODE_STEEP_UP:
        choose([&] {
            // The steep buttons double as the helix buttons, and the slope is set just when no
            // helix was chosen.
            if (!helix(true))
                s.m_FarSlope = TRACK_SLOPE_STEEP_UP;
        });
        break;
    case RIDE_CODE_VERTICAL_UP: choose([&] { s.m_FarSlope = TRACK_SLOPE_VERTICAL_UP; }); break;
    case RIDE_CODE_FLAT:
        choose([&] {
            s.m_FarSlope = TRACK_SLOPE_FLAT;
            // Levelling out of a gentle slope within an ordinary left or right curve banks the far
            // end towards the side of the curve, so the curve goes on into banked track.
            const bool k34 = s.m_CurveKind == TRACK_CURVE_LEFT || s.m_CurveKind == TRACK_CURVE_RIGHT;
            if (k34 && ((forwards && s.m_JointSlope == TRACK_SLOPE_GENTLE_DOWN) ||
                        (!forwards && s.m_JointSlope == TRACK_SLOPE_GENTLE_UP)))
                s.m_FarBank = s.m_CurveKind == TRACK_CURVE_LEFT ? TRACK_BANK_LEFT : TRACK_BANK_RIGHT;
        });
        break;
    case RIDE_CODE_GENTLE_DOWN:
        choose([&] {
            if (!forwards)
                s.m_FarBank = TRACK_BANK_NONE;
            s.m_FarSlope = TRACK_SLOPE_GENTLE_DOWN;
        });
        break;
    case RIDE_CODE_STEEP_DOWN:
        choose([&] {
            if (!helix(false))
                s.m_FarSlope = TRACK_SLOPE_STEEP_DOWN;
        });
        break;
    case RIDE_CODE_VERTICAL_DOWN: choose([&] { s.m_FarSlope = TRACK_SLOPE_VERTICAL_DOWN; }); break;
    case RIDE_CODE_LIFT:
        choose([&] {
            // Lift and alternative track exclude each other: switching one on switches the other
            // off, here and in the track type buttons below.
            s.m_Lift ^= 1;
            if (s.m_Lift & 1)
                s.m_Options &= uint8_t(~TRACK_SELECTION_OPTION_ALTERNATIVE);
        });
        break;
    case RIDE_CODE_BANK_LEFT:
        choose([&] {
            if (!speed_piece_chosen())
                s.m_FarBank = TRACK_BANK_LEFT;
        });
        break;
    case RIDE_CODE_NO_BANK:
    case RIDE_CODE_BANK_RIGHT:
        choose([&] {
            // With a brake or booster chosen these two buttons change the speed by 2 up or down
            // and leave the bank alone; the left bank button then does nothing.
            if (speed_piece_chosen())
                change_speed(code == RIDE_CODE_NO_BANK ? 2 : -2);
            else
                s.m_FarBank = code == RIDE_CODE_NO_BANK ? TRACK_BANK_NONE : TRACK_BANK_RIGHT;
        });
        break;
    case RIDE_CODE_NORMAL_TRACK:
    case RIDE_CODE_ALTERNATIVE_TRACK:
        choose([&] {
            if (code == RIDE_CODE_NORMAL_TRACK) {
                s.m_Options &= uint8_t(~TRACK_SELECTION_OPTION_ALTERNATIVE);
            } else {
                s.m_Options |= TRACK_SELECTION_OPTION_ALTERNATIVE;
                s.m_Lift = 0;
            }
        });
        break;
    case RIDE_CODE_SEAT_UP:
    case RIDE_CODE_SEAT_DOWN:
        choose([&] {
            // The rotation stays within 0 to 15. With a piece selected the value is also written
            // to that piece at once, otherwise it applies to the next one built.
            if (code == RIDE_CODE_SEAT_UP && s.m_SeatRotation < 15)
                ++s.m_SeatRotation;
            else if (code == RIDE_CODE_SEAT_DOWN && s.m_SeatRotation > 0)
                --s.m_SeatRotation;
            if (c.m_State == RIDE_CONSTRUCTION_SELECTED) {
                TrackOrigin o;
                track_piece_get_origin(c.m_X, c.m_Y, c.m_Z, c.m_SelectedType, c.m_Direction & 3,
                                       TRACK_ORIGIN_SET_SEAT_ROTATION, s.m_SeatRotation, &o);
            }
        });
        break;
    case RIDE_CODE_REFRESH:
        if (c.m_State == RIDE_CONSTRUCTION_FORWARDS || c.m_State == RIDE_CONSTRUCTION_BACKWARDS) {
            construction_stop();
            place_ghost();
        }
        // Relies on the state order from FORWARDS to ENTRANCE_EXIT; maze modes are outside the
        // range and keep their own buttons.
        if (c.m_State >= RIDE_CONSTRUCTION_FORWARDS && c.m_State <= RIDE_CONSTRUCTION_ENTRANCE_EXIT)
            refresh_options();
        break;
    case RIDE_CODE_MAZE_BUILD: set_state(RIDE_CONSTRUCTION_MAZE_BUILD, true); break;
    case RIDE_CODE_MAZE_FILL: set_state(RIDE_CONSTRUCTION_MAZE_FILL, true); break;
    case RIDE_CODE_MAZE_MOVE: set_state(RIDE_CONSTRUCTION_MAZE_MOVE, true); break;
    case 39:
    case 40:
    case 41:
    case RIDE_CODE_MAZE_DIRECTION_3: maze_step(code); break;
    default:
        engine_log("Unhandled button press");
        set_result(RIDE_CONSTRUCTION_RESULT_UNHANDLED);
        break;
    }
}

// ---- View options ---------------------------------------------------------------------------------

void ride_construction_set_view_mode(int mode) {
    // Each mode changes just its own bits. Pointing adds track and path heights without touching
    // the underground view, and above ground takes off the underground view but leaves the
    // heights; the clear mode removes all four flags.
    const uint16_t flags = game_get_view_option_flags();
    switch (mode) {
    case RIDE_CONSTRUCTION_VIEW_CLEAR:
        game_set_view_option_flags(uint16_t(flags & ~(VIEW_OPTION_UNDERGROUND | VIEW_OPTION_LAND_HEIGHTS |
                                                      VIEW_OPTION_TRACK_HEIGHTS | VIEW_OPTION_PATH_HEIGHTS)));
        break;
    case RIDE_CONSTRUCTION_VIEW_UNDERGROUND:
    case RIDE_CONSTRUCTION_VIEW_SCENERY_BELOW:
        game_set_view_option_flags(uint16_t(flags | VIEW_OPTION_UNDERGROUND));
        break;
    case RIDE_CONSTRUCTION_VIEW_POINTING:
        game_set_view_option_flags(uint16_t(flags | VIEW_OPTION_TRACK_HEIGHTS | VIEW_OPTION_PATH_HEIGHTS));
        break;
    case RIDE_CONSTRUCTION_VIEW_ABOVE_GROUND:
    case RIDE_CONSTRUCTION_VIEW_SCENERY_ABOVE:
        game_set_view_option_flags(uint16_t(flags & ~VIEW_OPTION_UNDERGROUND));
        break;
    default: break;
    }
}
