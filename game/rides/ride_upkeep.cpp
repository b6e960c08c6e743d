// The quarter-month ride jobs: footpaths at entrances, exits and stalls, and favourites.
#include "game/rides/ride_upkeep.h"

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr int SLOPE_RISE = 2;
// Quarter months a reported ride waits before it is examined again.
constexpr uint8_t PATH_CHECK_WAIT = 3;

bool is_path(const TileElement* e) { return tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH; }

// A footpath on the tile of (x, y) that meets a piece at `height` lying in direction d
// from it: flat at the same height, sloping up towards the piece from 2 lower, or
// sloping away at the same height.
bool path_meets(int x, int y, int height, int d) {
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (!is_path(e))
            continue;
        const int base = tile_element_get_base(e);
        if (!path_element_is_sloped(e)) {
            if (base == height)
                return true;
            continue;
        }
        const int slope = path_element_get_slope_direction(e);
        if ((slope == d && base + SLOPE_RISE == height) || (slope == (d ^ 2) && base == height))
            return true;
    }
    return false;
}

// The stall's piece at station 0's start serves guests on at least one side with a path;
// a stall whose piece is not found passes.
bool stall_has_path(const Ride& r, int ride) {
    const uint16_t start = r.m_StationStarts[0];
    if (start == RIDE_TILE_NONE)
        return true;
    const int x = (start & 0xFF) * 32;
    const int y = (start >> 8) * 32;
    const TileElement* piece = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride) {
            piece = e;
            break;
        }
    if (!piece)
        return true;
    const int dir = track_element_get_direction(piece);
    const uint8_t sides = track_block_sides(track_ride_table_set(ride), track_element_get_type(piece),
                                            track_element_get_sequence(piece)) &
                          0x0F;
    const int served = ((sides << dir) | (sides >> (4 - dir))) & 0x0F;
    for (int d = 0; d < 4; ++d) {
        if (!(served & (1 << d)))
            continue;
        // The path lies beyond side d; seen from it the piece lies in direction d ^ 2.
        if (path_meets(x + DIRECTION_STEP[d].m_X, y + DIRECTION_STEP[d].m_Y, tile_element_get_base(piece), d ^ 2))
            return true;
    }
    return false;
}

// The text of the ride's first missing path, 0 when every one is there.
uint16_t missing_path(const Ride& r, int ride) {
    if (ride_type_is_stall_or_facility(r.m_Type))
        return stall_has_path(r, ride) ? 0 : TEXT_NEWS_ENTRANCE_NO_PATH;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
        if (r.m_StationStarts[s] == RIDE_TILE_NONE)
            continue;
        if (r.m_Entrances[s] != RIDE_TILE_NONE && !ride_entrance_has_path(r.m_Entrances[s], s, ride))
            return TEXT_NEWS_ENTRANCE_NO_PATH;
        if (r.m_Exits[s] != RIDE_TILE_NONE && !ride_entrance_has_path(r.m_Exits[s], s, ride))
            return TEXT_NEWS_EXIT_NO_PATH;
    }
    return 0;
}

}  // namespace

int ride_entrance_has_path(uint16_t tile, int station, int ride) {
    const Ride* r = ride_get_used(ride);
    if (!r || station < 0 || station >= RIDE_STATION_COUNT)
        return 1;
    const int x = (tile & 0xFF) * 32;
    const int y = (tile >> 8) * 32;
    const int height = r->m_StationHeights[station];
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE || tile_element_get_base(e) != height)
            continue;
        const int d = entrance_element_get_direction(e) & 3;
        return path_meets(x - DIRECTION_STEP[d].m_X, y - DIRECTION_STEP[d].m_Y, height, d) ? 1 : 0;
    }
    return 1;
}

void rides_check_entrance_exit_paths() {
    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride* r = ride_get_used(i);
        if (!r)
            continue;
        if (r->m_PathCheckCountdown != 0)
            --r->m_PathCheckCountdown;
        if (r->m_PathCheckCountdown != 0 || r->m_Status != RIDE_STATUS_OPEN)
            continue;
        const uint16_t text = missing_path(*r, i);
        if (text == 0)
            continue;
        game_text_args_clear(g_CommonFormatArgs);
        ride_set_name_args(*r, g_CommonFormatArgs, 0);
        news_add_item(NEWS_TYPE_RIDE, text, uint32_t(i));
        r->m_PathCheckCountdown = PATH_CHECK_WAIT;
        return;
    }
}

void rides_count_favourites_weekly() {
    for (int i = 0; i < RIDE_COUNT; ++i)
        if (Ride* r = ride_get_used(i))
            r->m_FavouriteCount = 0;
    peep_for_each([](SpriteRecord& sprite) {
        const Peep& peep = *peep_of(&sprite);
        // A loaded favourite that names no used ride counts for nothing.
        Ride* r = ride_get_used(peep.m_FavouriteRide);
        if (!r)
            return;
        ++r->m_FavouriteCount;
        r->m_WindowRefresh |= RIDE_REFRESH_FAVOURITE;
    });
    post_window_update(WINDOW_UPDATE_RIDE_LIST, 0xFFFF);
}

void rides_update_quarter_month() {
    rides_check_entrance_exit_paths();
    rides_count_favourites_weekly();
}
