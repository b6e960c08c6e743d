// Track repair after a load.
#include "game/rides/track_repair.h"

#include <bitset>

#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

constexpr int RIDE_TYPE_MAZE = 20;
constexpr int RECOUNT_MAX_STEPS = 1000;
constexpr uint8_t BYTE0_KIND_AND_DIRECTION = 0x3F;

bool same_block(const TileElement* a, const TileElement* b) {
    return tile_element_get_kind(b) == TILE_ELEMENT_KIND_TRACK &&
           tile_element_get_base(a) == tile_element_get_base(b) &&
           track_element_get_type(a) == track_element_get_type(b) &&
           track_element_get_sequence(a) == track_element_get_sequence(b) &&
           (a->m_Bytes[0] & BYTE0_KIND_AND_DIRECTION) == (b->m_Bytes[0] & BYTE0_KIND_AND_DIRECTION);
}

bool counts_section(const TileElement* e) {
    const int type = track_element_get_type(e);
    if (type == TRACK_TYPE_BLOCK_BRAKES)
        return true;
    return track_element_has_lift(e) && (type == TRACK_TYPE_GENTLE_UP_TO_FLAT || type == TRACK_TYPE_STEEP_UP_TO_FLAT ||
                                         type == TRACK_TYPE_CABLE_LIFT || type == TRACK_TYPE_DIAG_GENTLE_UP_TO_FLAT ||
                                         type == TRACK_TYPE_DIAG_STEEP_UP_TO_FLAT);
}

// Block brakes and counted lift ends on the ride's circuit from its first station.
// False when the station's tile holds no station piece of the ride.
bool count_sections(int ride, const Ride& r, int* found) {
    *found = 0;
    int station = -1;
    for (int i = 0; i < RIDE_STATION_COUNT && station < 0; ++i)
        if (r.m_StationStarts[i] != RIDE_TILE_NONE)
            station = i;
    if (station < 0)
        return true;
    int x = (r.m_StationStarts[station] & 0xFF) * 32;
    int y = (r.m_StationStarts[station] >> 8) * 32;
    TileElement* e = map_get_first_element_at(x, y);
    for (; e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
            (track_block_sides(TRACK_SET_STANDARD, track_element_get_type(e), 0) & TRACK_SIDES_STATION))
            break;
    if (e == nullptr)
        return false;
    const TileElement* first = nullptr;
    for (int step = 0; step < RECOUNT_MAX_STEPS; ++step) {
        if (e == first)
            break;
        if (first == nullptr)
            first = e;
        *found += counts_section(e);
        TrackNext n;
        if (!track_block_get_next(x, y, e, &n))
            break;
        x = n.m_X;
        y = n.m_Y;
        e = n.m_Element;
    }
    return true;
}

// Which tiles hold track, looked up in one walk of the store as it lies (the repair goes
// column by column, a row apart at each step), and whether each column holds any.
struct TrackTiles {
    std::bitset<MAP_TILE_COUNT> m_Tiles;
    std::bitset<MAP_TILE_COLUMNS> m_Columns;
};

void find_track_tiles(TrackTiles* found) {
    const TileGrid& g = g_TileGrid;
    if (g.m_Store == nullptr)
        return;
    for (int tile = 0; tile < MAP_TILE_COUNT; ++tile) {
        for (uint32_t i = g.m_Tiles[tile]; i < g.m_End; ++i) {
            const TileElement* e = &g.m_Store[i];
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK) {
                found->m_Tiles.set(size_t(tile));
                found->m_Columns.set(size_t(tile % MAP_TILE_COLUMNS));
                break;
            }
            if (tile_element_is_last(e))
                break;
        }
    }
}

}  // namespace

void track_remove_broken_pieces(const MapLoadScan* scan) {
    // Most tiles hold no track, and the judging pass costs a tile's worth of bookkeeping.
    // Judging a tile removes elements of that tile only, so the tiles holding track are
    // known before the first is judged.
    TrackTiles tracks;
    if (map_load_scan_holds(scan)) {
        tracks.m_Tiles = scan->m_TrackTiles;
        tracks.m_Columns = scan->m_TrackColumns;
    } else {
        find_track_tiles(&tracks);
    }
    for (int x = 0; x < MAP_WORLD_SIZE; x += MAP_TILE_SIZE) {
        if (!tracks.m_Columns.test(size_t(x / MAP_TILE_SIZE)))
            continue;
        for (int y = 0; y < MAP_WORLD_SIZE; y += MAP_TILE_SIZE) {
            if (!tracks.m_Tiles.test(size_t(map_tile_index(x, y))))
                continue;
            // Every piece of the tile is judged first, then the broken ones go in one pass:
            // a damaged file can hold thousands on one tile.
            map_remove_elements_if(x, y, [x, y](TileElement* e) {
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
                    return false;
                const TileElement* next = map_next_element(e);
                if (next != nullptr && same_block(e, next))
                    map_set_invalid_park_data(true);
                const int type = track_element_get_type(e);
                if (type == TRACK_TYPE_MAZE ||
                    track_piece_get_origin(x, y, tile_element_get_base(e) * 8, type, track_element_get_direction(e),
                                           TRACK_ORIGIN_CLEAR_HIGHLIGHT, 0, nullptr))
                    return false;
                map_set_invalid_park_data(true);
                return true;
            });
        }
    }
}

void rides_recount_block_sections_after_load() {
    for (int ride = 0; ride < RIDE_COUNT; ++ride) {
        Ride* r = ride_get_used(ride);
        if (r == nullptr || r->m_Type == RIDE_TYPE_MAZE ||
            ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK))
            continue;
        int found = 0;
        if (!count_sections(ride, *r, &found))
            continue;
        if (r->m_NumBlockSections >= 128 || found > r->m_NumBlockSections)
            r->m_NumBlockSections = uint8_t(found > 255 ? 255 : found);
    }
}
