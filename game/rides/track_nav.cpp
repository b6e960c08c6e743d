// Track navigation: origins, next and previous pieces.
#include "game/rides/track_nav.h"

#include "game/map/map.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"

namespace {

// The tables of one element's piece; null members when the set has no such piece.
struct Piece {
    const TrackPieceGeometry* m_Geometry = nullptr;
    const TrackBlock* m_Block = nullptr;  // the element's own block
};

// Both members are set or both are null: an element whose type or sequence the set does not know
// yields an empty piece. Callers therefore test m_Geometry alone before they read m_Block.
Piece piece_of(int set, const TileElement* e) {
    Piece p;
    const int type = track_element_get_type(e);
    p.m_Geometry = track_piece_geometry(set, type);
    if (p.m_Geometry != nullptr)
        p.m_Block = track_piece_block(set, type, track_element_get_sequence(e));
    if (p.m_Block == nullptr)
        p.m_Geometry = nullptr;
    return p;
}

int travel_direction(int r, uint8_t geometry_direction) {
    // Only the low two bits turn with the piece, and the diagonal bit is carried over from the
    // table value. With r = 3 and a table direction of 2 the sum is 5, which wraps to 1.
    return ((r + geometry_direction) & 3) | (geometry_direction & TRACK_DIRECTION_DIAGONAL);
}

// Step 4 of the next-piece search: the first block 0 of the ride on the tile whose entry
// point matches.
bool find_next(int set, int x, int y, int z, int d, int ride, TrackNext* out) {
    // Straight travel moves one tile on, so direction 0 from (320, 64) searches (288, 64). A
    // diagonal direction takes no step here and searches the tile it was given.
    if ((d & TRACK_DIRECTION_DIAGONAL) == 0) {
        x += DIRECTION_STEP[d].m_X;
        y += DIRECTION_STEP[d].m_Y;
    }
    // The entry point is written before the scan, so a failed search still tells the caller where
    // a next piece would have to begin.
    out->m_X = x;
    out->m_Y = y;
    out->m_Z = z;
    out->m_Direction = d;
    out->m_Element = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride ||
            track_element_get_sequence(e) != 0)
            continue;
        const Piece p = piece_of(set, e);
        if (p.m_Geometry == nullptr)
            continue;
        // The element's own direction is not compared directly. Its entry direction is turned by r
        // first, so a piece type whose table entry direction is not 0 still matches the direction
        // of travel.
        if (travel_direction(track_element_get_direction(e), p.m_Geometry->m_EntryDirection) != d)
            continue;
        // Taking the block's own z off its world height gives the piece's reference height, and
        // the entry height is added to that. Base 14 with block z 0 and entry height 0 matches z =
        // 112 alone.
        if (tile_element_get_base(e) * 8 - p.m_Block->m_Z + p.m_Geometry->m_EntryHeight != z)
            continue;
        out->m_Z = tile_element_get_base(e) * 8;
        out->m_Element = e;
        return true;
    }
    return false;
}

// Steps 2 to 4 of the previous-piece search from an entry point.
bool find_previous(int set, int x, int y, int z, int d, int ride, TrackPrevious* out) {
    if ((d & TRACK_DIRECTION_DIAGONAL) == 0) {
        // The step goes against the travel direction: d = 0 gives back = 2, so an entry at (320,
        // 64) searches (352, 64).
        const int back = (d + 2) & 3;
        x += DIRECTION_STEP[back].m_X;
        y += DIRECTION_STEP[back].m_Y;
    }
    // These are the answers for a failed search. A match overwrites the origin, z, direction and
    // element, while the last tile and the back direction stay as set here.
    out->m_LastX = x;
    out->m_LastY = y;
    out->m_OriginX = x;
    out->m_OriginY = y;
    out->m_Z = z;
    out->m_BackDirection = track_direction_reverse(d);
    out->m_Direction = d;
    out->m_Element = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride)
            continue;
        const Piece p = piece_of(set, e);
        if (p.m_Geometry == nullptr)
            continue;
        const int type = track_element_get_type(e);
        // A piece is entered from behind through its last block, the one whose sequence is the
        // block count less one. In a four-block piece only sequence 3 passes.
        if (track_element_get_sequence(e) + 1 != track_piece_block_count(set, type))
            continue;
        const int r = track_element_get_direction(e);
        if (travel_direction(r, p.m_Geometry->m_ExitDirection) != d)
            continue;
        // This is the height that block z values are measured from. It can differ from block 0's
        // height, which is why blocks[0].m_Z is added before the result is stored.
        const int origin_z = tile_element_get_base(e) * 8 - p.m_Block->m_Z;
        if (origin_z + p.m_Geometry->m_ExitHeight != z)
            continue;
        // The last block must hold the exit: a footprint's last block lies beside its
        // centre, where its exit is, and is no element ending on this tile.
        if (p.m_Block->m_X != p.m_Geometry->m_ExitX || p.m_Block->m_Y != p.m_Geometry->m_ExitY)
            continue;
        int ox = 0;
        int oy = 0;
        // The exit offset equals the last block's offset after the test above, so turning it by r
        // and subtracting it from this tile leads back to the origin tile.
        track_piece_rotate(p.m_Geometry->m_ExitX, p.m_Geometry->m_ExitY, r, ox, oy);
        out->m_OriginX = x - ox;
        out->m_OriginY = y - oy;
        out->m_Z = origin_z + track_piece_blocks(set, type)[0].m_Z;
        out->m_Direction = travel_direction(r, p.m_Geometry->m_EntryDirection);
        out->m_Element = e;
        return true;
    }
    return false;
}

}  // namespace

uint8_t track_quadrants_rotate(uint8_t quadrants, int r) {
    r &= 3;
    // Bits pushed out of the top of a half come back in at its bottom, so the halves never mix.
    // For r = 1 the half 1001 becomes 0011; for r = 0 the right shift by 4 adds nothing.
    auto turn = [r](unsigned half) { return ((half << r) | (half >> (4 - r))) & 0xFu; };
    return uint8_t(turn(quadrants & 0xFu) | turn(quadrants >> 4) << 4);
}

int track_ride_table_set(int ride) {
    const Ride* r = ride_get_used(ride);
    if (r != nullptr && ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK))
        return TRACK_SET_FLAT_RIDE;
    return TRACK_SET_STANDARD;
}

bool track_block_get_next(int x, int y, const TileElement* element, TrackNext* out) {
    TrackNext scratch;
    // Callers that only need the yes or no may pass null; the search then writes into the local
    // scratch and needs no null tests further on.
    if (out == nullptr)
        out = &scratch;
    *out = TrackNext{};
    out->m_X = x;
    out->m_Y = y;
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_TRACK)
        return false;
    const int ride = track_element_get_ride(element);
    const int set = track_ride_table_set(ride);
    const Piece p = piece_of(set, element);
    const int r = track_element_get_direction(element);
    // Until the piece is known to have table data, the result describes the element itself: its
    // world height and its own direction.
    out->m_Z = tile_element_get_base(element) * 8;
    out->m_Direction = r;
    if (p.m_Geometry == nullptr)
        return false;
    int dx = 0;
    int dy = 0;
    // The offset runs from this block straight to the exit, so any block of the piece can be the
    // start. A block at x = -32 in a piece with its exit at x = -64 gives -32 before the turn.
    track_piece_rotate(p.m_Geometry->m_ExitX - p.m_Block->m_X, p.m_Geometry->m_ExitY - p.m_Block->m_Y, r, dx, dy);
    // With base 20, block z 16 and exit height 32 the exit lies at 160 - 16 + 32 = 176.
    const int z = tile_element_get_base(element) * 8 - p.m_Block->m_Z + p.m_Geometry->m_ExitHeight;
    return find_next(set, x + dx, y + dy, z, travel_direction(r, p.m_Geometry->m_ExitDirection), ride, out);
}

bool track_block_get_previous(int x, int y, const TileElement* element, TrackPrevious* out) {
    TrackPrevious scratch;
    if (out == nullptr)
        out = &scratch;
    *out = TrackPrevious{};
    out->m_LastX = out->m_OriginX = x;
    out->m_LastY = out->m_OriginY = y;
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_TRACK)
        return false;
    const int ride = track_element_get_ride(element);
    const int set = track_ride_table_set(ride);
    const Piece p = piece_of(set, element);
    const int r = track_element_get_direction(element);
    out->m_Z = tile_element_get_base(element) * 8;
    out->m_Direction = r;
    out->m_BackDirection = track_direction_reverse(r);
    if (p.m_Geometry == nullptr)
        return false;
    int dx = 0;
    int dy = 0;
    // Subtracting the block's own turned offset gives the origin tile, which is where the piece is
    // entered. The search backwards starts from there, whichever block was passed in.
    track_piece_rotate(p.m_Block->m_X, p.m_Block->m_Y, r, dx, dy);
    const int z = tile_element_get_base(element) * 8 - p.m_Block->m_Z + p.m_Geometry->m_EntryHeight;
    return find_previous(set, x - dx, y - dy, z, travel_direction(r, p.m_Geometry->m_EntryDirection), ride, out);
}

bool track_step_next_piece(int x, int y, int z, int direction, int ride, TrackNext* out) {
    TrackNext scratch;
    // The mask keeps the two direction bits and the diagonal bit, so the direction stays within
    // the eight entries of the step table. The table set is fixed here and is not looked up from
    // the ride.
    return find_next(TRACK_SET_FLAT_RIDE, x, y, z, direction & 7, ride, out ? out : &scratch);
}

bool track_step_next_piece_alt(int x, int y, int z, int direction, int ride, TrackNext* out) {
    TrackNext scratch;
    return find_next(TRACK_SET_STANDARD, x, y, z, direction & 7, ride, out ? out : &scratch);
}

bool track_step_previous_piece(int x, int y, int z, int direction, int ride, TrackPrevious* out) {
    TrackPrevious scratch;
    return find_previous(TRACK_SET_STANDARD, x, y, z, direction & 7, ride, out ? out : &scratch);
}

bool track_step_previous_piece_alt(int x, int y, int z, int direction, int ride, TrackPrevious* out) {
    TrackPrevious scratch;
    return find_previous(TRACK_SET_FLAT_RIDE, x, y, z, direction & 7, ride, out ? out : &scratch);
}

bool track_piece_get_origin(int x, int y, int z, int type, int direction, int flags, int value, TrackOrigin* out) {
    TrackOrigin scratch;
    if (out == nullptr)
        out = &scratch;
    *out = TrackOrigin{};
    TileElement* found = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        // The ride is not part of this match, since the caller does not name one; it is read from
        // the element found. Block 0 ends the scan at once, otherwise the last match in the tile's
        // list is used.
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || tile_element_get_base(e) != z / 8 ||
            track_element_get_direction(e) != (direction & 3) || track_element_get_type(e) != type)
            continue;
        found = e;
        if (track_element_get_sequence(e) == 0)
            break;
    }
    if (found == nullptr)
        return false;
    const int ride = track_element_get_ride(found);
    const int set = track_ride_table_set(ride);
    const TrackBlock* own = track_piece_block(set, type, track_element_get_sequence(found));
    const TrackBlock* blocks = track_piece_blocks(set, type);
    if (own == nullptr || blocks == nullptr)
        return false;
    const int r = direction & 3;
    int dx = 0;
    int dy = 0;
    track_piece_rotate(own->m_X, own->m_Y, r, dx, dy);
    const int origin_x = x - dx;
    const int origin_y = y - dy;
    // The low three bits of z are dropped so that the height agrees with the z / 8 used in the
    // match above. A z of 117 is treated as 112.
    const int origin_z = (z & ~7) - own->m_Z;
    out->m_X = origin_x;
    out->m_Y = origin_y;
    out->m_Z = origin_z + blocks[0].m_Z;
    for (const TrackBlock* b = blocks; b->m_Index != TRACK_BLOCK_END; ++b) {
        track_piece_rotate(b->m_X, b->m_Y, r, dx, dy);
        const int base = (origin_z + b->m_Z) / 8;
        TileElement* block = nullptr;
        for (TileElement* e = map_get_first_element_at(origin_x + dx, origin_y + dy); e != nullptr;
             e = map_next_element(e)) {
            // Ride, direction, type, sequence and base must all agree, so a crossing piece or
            // another ride's track on the same tile is not changed by mistake.
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
                track_element_get_direction(e) == r && track_element_get_type(e) == type &&
                track_element_get_sequence(e) == b->m_Index && tile_element_get_base(e) == base) {
                block = e;
                break;
            }
        }
        if (block == nullptr)
            return false;
        // The tests run in order and later ones overwrite earlier ones. Set therefore wins over
        // clear for the highlight, while for the cable lift the clear comes last and wins.
        if (flags & TRACK_ORIGIN_CLEAR_HIGHLIGHT)
            track_element_set_highlighted(block, false);
        if (flags & TRACK_ORIGIN_SET_HIGHLIGHT)
            track_element_set_highlighted(block, true);
        // The colour scheme and the seat rotation share one argument. A value of 6 with both flags
        // stores scheme 2 and rotation 6.
        if (flags & TRACK_ORIGIN_SET_COLOUR_SCHEME)
            track_element_set_colour_scheme(block, value & 3);
        if (flags & TRACK_ORIGIN_SET_CABLE_LIFT)
            track_element_set_cable_lift_run(block, true);
        if (flags & TRACK_ORIGIN_CLEAR_CABLE_LIFT)
            track_element_set_cable_lift_run(block, false);
        if (flags & TRACK_ORIGIN_SET_SEAT_ROTATION)
            track_element_set_seat_rotation(block, value & 15);
        if (b->m_Index == 0)
            out->m_Element = block;
    }
    return true;
}
