// What the map needs of the rides.
#include "game/rides/ride_map.h"

#include "game/core/game_command.h"
#include "game/map/map.h"
#include "game/map/plugin_types.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

// World step of one tile in each map direction (0 -x, 1 +y, 2 +x, 3 -y).
constexpr int DIRECTION_STEP_X[4] = {-32, 0, 32, 0};
// Paired by index with DIRECTION_STEP_X: direction 1 reads {0, 32}, one tile along +y, and adding
// 2 to a direction gives the opposite step.
constexpr int DIRECTION_STEP_Y[4] = {0, 32, 0, -32};

// Read from the standard set whatever the ride type.
bool is_station_start(int type) {
    // Back and middle pieces are ruled out by type before the side flags are tested, so a station
    // side alone does not make a start.
    return type != TRACK_TYPE_STATION_BACK && type != TRACK_TYPE_STATION_MIDDLE &&
           (track_block_sides(TRACK_SET_STANDARD, type, 0) & TRACK_SIDES_STATION) != 0;
}

}  // namespace

bool ride_find_first_track_element(int ride, int32_t* x, int32_t* y, TileElement** element) {
    // Cleared before the range test so that a failing return leaves null here; x and y are left
    // untouched on failure.
    if (element)
        *element = nullptr;
    if (ride < 0 || ride > 254)
        return false;
    TileElement* first = nullptr;
    int first_x = 0;
    int first_y = 0;
    // A lambda, so that the return on a station start leaves all three loops at once.
    auto scan = [&]() {
        for (int tx = 0; tx < MAP_WORLD_SIZE; tx += MAP_TILE_SIZE) {
            for (int ty = 0; ty < MAP_WORLD_SIZE; ty += MAP_TILE_SIZE) {
                for (TileElement* e = map_get_first_element_at(tx, ty); e != nullptr; e = map_next_element(e)) {
                    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride)
                        continue;
                    // A station's front end (or a one-piece station) is where a walk starts.
                    const bool start = is_station_start(track_element_get_type(e));
                    // The first piece met is kept as a fallback, and a later station start
                    // replaces it; once set, ordinary pieces no longer do.
                    if (start || first == nullptr) {
                        first = e;
                        first_x = tx;
                        first_y = ty;
                    }
                    if (start)
                        return;
                }
            }
        }
    };
    scan();
    if (first == nullptr)
        return false;
    if (x)
        *x = first_x;
    if (y)
        *y = first_y;
    if (element)
        *element = first;
    return true;
}

void park_entrance_remove_at_element(const TileElement* element, int x, int y) {
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_ENTRANCE)
        return;
    // The side pieces lie along the axis a quarter turn from the entrance's direction. With
    // direction 0, side is 1: sequence 1 moves y up by 32, sequence 2 down by 32, and both land on
    // the middle tile. Other sequences are taken as the middle itself.
    const int d = entrance_element_get_direction(element);
    const int side = (d + 1) & 3;
    switch (entrance_element_get_sequence(element)) {
    case 1:
        x += DIRECTION_STEP_X[side];
        y += DIRECTION_STEP_Y[side];
        break;
    case 2:
        x -= DIRECTION_STEP_X[side];
        y -= DIRECTION_STEP_Y[side];
        break;
    default: break;
    }
    g_GameCommandErrorTitle = STRING_CANNOT_REMOVE;
    game_command_issue(GAME_COMMAND_REMOVE_PARK_ENTRANCE, x, y, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE,
                       tile_element_get_base(element) / 2);
}

int ride_get_max_support_height(int ride) {
    const Ride* r = ride_get_used(ride);
    if (r == nullptr)
        return RIDE_SUPPORT_HEIGHT_UNLIMITED;
    const uint8_t* object = ride_object_get(ride_field_u8(*r, RIDE_FIELD_OBJECT));
    // A zero byte means the object sets no limit, so it must not be returned as a height of 0.
    if (object != nullptr && object[RIDE_OBJECT_MAX_HEIGHT] != 0)
        return object[RIDE_OBJECT_MAX_HEIGHT];
    return RIDE_SUPPORT_HEIGHT_UNLIMITED;
}
