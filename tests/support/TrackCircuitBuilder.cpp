/*
 * Prepares a flat map and lays a closed track circuit on it by writing tile elements directly. The
 * map step comes first, because it also resets every ride. Laying then fills in the ride record,
 * walks a list of piece types with a running position, height and direction, and finishes with the
 * entrance and exit. Pieces the ride type has no painting for are swapped for simpler ones, so one
 * list serves many ride types.
 */
#include "tests/support/TrackCircuitBuilder.h"

#include <algorithm>
#include <iterator>

#include "game/core/GameState.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/rides/ride.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

// Three station tiles, two level tiles, a climb, three raised level tiles, a turn, two level
// tiles, a descent back to the land, a level tile.
constexpr int PIECES[] = {2, 3, 1, 0, 0, 6, 4, 4, 9, 0, 0, 0, 42, 0, 0, 12, 10, 10, 15, 0};

}  // namespace

// Levels the interior tiles and leaves the outermost ring as map_init made it. When the resize is
// refused it returns early, with the map initialised but neither levelled nor its rides reset.
bool track_circuit_flat_map(int size, int land) {
    map_init();
    if (!map_shrink_to(size))
        return false;
    for (int ty = 1; ty < size - 1; ++ty)
        for (int tx = 1; tx < size - 1; ++tx) {
            TileElement* s = map_get_surface_element_at(tx * 32, ty * 32);
            tile_element_set_base(s, land);
            tile_element_set_clearance(s, land);
            surface_element_set_slope(s, 0);
        }
    rides_reset_all();
    return true;
}

// The first row for the piece type decides. A ride type without a declaration, a missing row and a
// row of kind TRACK_ROW_NOTHING all count as not painted.
bool track_circuit_painted(int ride_type, int type) {
    const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
    if (d == nullptr)
        return false;
    for (size_t i = 0; i < d->m_RowCount; ++i)
        if (d->m_Rows[i].m_Type == type)
            return d->m_Rows[i].m_Kind != TRACK_ROW_NOTHING;
    return false;
}

Ride& track_circuit_ride(int ride, uint8_t ride_type, const TrackCircuitLook& look) {
    Ride& r = g_GameState.m_Park.m_Rides[ride];
    r.m_Type = ride_type;
    r.m_Status = RIDE_STATUS_CLOSED;
    for (int scheme = 0; scheme < RIDE_TRACK_COLOUR_SCHEMES; ++scheme) {
        r.m_TrackMainColours[scheme] = look.m_Main;
        r.m_TrackAdditionalColours[scheme] = look.m_Additional;
        r.m_TrackSupportColours[scheme] = look.m_Supports;
    }
    // Station slots start out as none, so this has to run before the circuit's own entrance and
    // exit are stored in slot 0.
    for (int st = 0; st < RIDE_STATION_COUNT; ++st)
        r.m_Entrances[st] = r.m_Exits[st] = RIDE_TILE_NONE;
    return r;
}

TrackCircuit track_circuit_lay(int ride, uint8_t ride_type, int tx, int ty, int land, const TrackCircuitLook& look,
                               const std::vector<int>* pieces) {
    TrackCircuit out;
    Ride& r = track_circuit_ride(ride, ride_type, look);
    r.m_EntranceStyle = look.m_EntranceStyle;
    const auto painted = [&](int type) { return track_circuit_painted(ride_type, type); };
    // A climb needs its descent: without every slope piece, the circuit stays level.
    const bool slopes = painted(6) && painted(4) && painted(9) && painted(12) && painted(10) && painted(15);
    const int set = TRACK_SET_STANDARD;
    int x = tx * 32, y = ty * 32, z = land * 8, dir = 2;
    bool climbed = false;
    const std::vector<int> circuit =
        pieces != nullptr ? *pieces : std::vector<int>(std::begin(PIECES), std::end(PIECES));
    for (int wanted : circuit) {
        // Unpainted pieces fall back to level track (0), with exceptions below: a type 42 turn may
        // become type 50, and station pieces 1 to 3 become 1 if that is painted. Types 4 to 15 all
        // go level unless the whole slope set is painted, so the circuit can't climb without
        // coming down.
        int type = painted(wanted) ? wanted : 0;
        if (wanted == 42 && !painted(42) && painted(50))
            type = 50;
        if (wanted >= 1 && wanted <= 3 && !painted(wanted))
            type = painted(1) ? 1 : 0;
        if (wanted >= 4 && wanted <= 15 && !slopes)
            type = 0;
        const TrackPieceGeometry* g = track_piece_geometry(set, type);
        if (g == nullptr)
            continue;
        // The piece is placed so that its entry meets the running height; block heights and the
        // exit height are then measured from this origin.
        const int origin = z - g->m_EntryHeight;
        for (int s = 0;; ++s) {
            const TrackBlock* b = track_piece_block(set, type, s);
            if (b == nullptr || b->m_Index == TRACK_BLOCK_END)
                break;
            int bx = 0, by = 0;
            track_piece_rotate(b->m_X, b->m_Y, dir, bx, by);
            const int base = (origin + b->m_Z) / 8;
            TileElement* e = map_insert_element(x + bx, y + by, base, 0x0F);
            if (e == nullptr)
                continue;
            tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
            // Clearance is at least one height unit above the base, even when the block's own
            // clearance divides down to 0.
            tile_element_set_clearance(e, base + std::max(1, b->m_Clearance / 8));
            track_element_set_ride(e, ride);
            track_element_set_type(e, type);
            track_element_set_sequence(e, s);
            track_element_set_direction(e, dir);
            ++out.m_Elements;
        }
        // Recorded before the position advances, so it holds the piece's entry tile and height. A
        // type 4 piece entered at 128 is stored as 128 to 144, a type 10 piece as 128 to 112. The
        // last value marks level track between the end of the climb and the start of the descent.
        if (type == 0 || type == 4 || type == 10)
            out.m_Straights.push_back({x / 32, y / 32, z,
                                       z + (type == 4    ? 16
                                            : type == 10 ? -16
                                                         : 0),
                                       dir, climbed && type == 0});
        if (type == 9)
            climbed = true;
        if (type == 12)
            climbed = false;
        // The exit offset is rotated by the direction the piece was entered in, so this must
        // precede the turn. The step to the next tile then follows the new direction, which wraps
        // at 4: 3 + 1 gives 0.
        int dx = 0, dy = 0;
        track_piece_rotate(g->m_ExitX, g->m_ExitY, dir, dx, dy);
        dir = (dir + g->m_ExitDirection) & 3;
        x += dx + DIRECTION_STEP[dir].m_X;
        y += dy + DIRECTION_STEP[dir].m_Y;
        z = origin + g->m_ExitHeight;
    }
    // The entrance and the exit beside the station, facing it.
    out.m_EntranceX = tx + 1;
    out.m_EntranceY = ty - 1;
    for (int k = 0; k < 2; ++k) {
        TileElement* e = map_insert_element((tx + 1 - k) * 32, (ty - 1) * 32, land, 0x0F);
        if (e == nullptr)
            continue;
        tile_element_set_kind(e, TILE_ELEMENT_KIND_ENTRANCE);
        tile_element_set_clearance(e, land + 7);
        entrance_element_set_entrance_kind(e, k == 0 ? ENTRANCE_KIND_RIDE_ENTRANCE : ENTRANCE_KIND_RIDE_EXIT);
        entrance_element_set_ride(e, ride);
        entrance_element_set_direction(e, 1);
    }
    // Tiles are packed with x in the low byte and y in the high byte: with tx and ty both 64, the
    // entrance (65, 63) is stored as 65 + 63 * 256 = 16193 and the exit as 16192.
    r.m_Entrances[0] = uint16_t(out.m_EntranceX | out.m_EntranceY << 8);
    r.m_Exits[0] = uint16_t((out.m_EntranceX - 1) | out.m_EntranceY << 8);
    return out;
}
