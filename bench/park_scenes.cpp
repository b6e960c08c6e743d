/*
 * Builds the scenes the benchmarks run on and aims the view they paint. One scene lays track
 * circuits cell by cell on a flat map, while the other hands a layout to a builder owned by the
 * caller and then places guests. The scenes live in global game state, so the view is worked out
 * after the map exists, and the busy park is topped up between ticks.
 */
#include "bench/park_scenes.h"

#include <iterator>

#include "bench/bench_files.h"
#include "game/core/GameState.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/rides/track_data.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/TestParkBuilder.h"
#include "tests/support/TrackCircuitBuilder.h"

namespace {
constexpr uint8_t CIRCUIT_TYPES[] = {15, 4, 52, 73, 7, 13, 17, 54, 23, 5, 6, 22, 11, 67, 18, 24};
constexpr int RIDE_LAND = 8;
constexpr int ACTIVE_QUEUE_TILES = 8;
}  // namespace

// On false `track_elements` keeps the caller's value, since it is zeroed only once the art and the
// flat map are ready.
bool bench_rides_park_set_up(const std::string& resources, const std::string& extended,
                             std::vector<uint8_t>& sprite_data, int& track_elements) {
    if (!dense_park_set_up_art(resources, extended, sprite_data))
        return false;
    if (!track_circuit_flat_map(DENSE_PARK_SIZE, RIDE_LAND))
        return false;
    palette_load_base();
    track_elements = 0;
    int ride = 0;
    // Cells step 17 tiles across and 16 down, and the bounds drop any cell that would cross the
    // far edge.
    for (int cy = 4; cy + 14 < DENSE_PARK_SIZE; cy += 16)
        for (int cx = 3; cx + 16 < DENSE_PARK_SIZE; cx += 17, ++ride) {
            TrackCircuitLook look;
            // Styles run 1 to 11 and types repeat every 16 rides: ride 16 takes the first type
            // again, with style 6.
            look.m_EntranceStyle = uint8_t(1 + ride % 11);
            track_elements +=
                track_circuit_lay(ride, CIRCUIT_TYPES[size_t(ride) % std::size(CIRCUIT_TYPES)], cx, cy, RIDE_LAND, look)
                    .m_Elements;
        }
    return true;
}

DrawingTarget bench_park_view(IndexedBitmap& bitmap, int zoom, uint32_t rotation) {
    const int mid = map_get_size() * 16;
    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(mid), uint16_t(mid), 112, &sx, &sy, uint8_t(rotation));
    const int width = bitmap.GetWidth(), height = bitmap.GetHeight();
    // The target's size is in unzoomed pixels but its pitch stays the bitmap's own: 1920 wide at
    // zoom 2 covers 7680, starting 3840 left of the centre.
    return DrawingTarget{bitmap.GetPixels(),      int16_t(sx - (width << zoom) / 2), int16_t(sy - (height << zoom) / 2),
                         uint16_t(width << zoom), uint16_t(height << zoom),          uint16_t(bitmap.GetPitch()),
                         uint16_t(zoom)};
}

bool bench_active_park_build(std::optional<BusyParkBuilder>& builder) {
    test_park_clear();
    const std::string& folder = bench_documents_folder("active-park-bench");
    if (folder.empty())
        return false;
    filer_set_search_path(FILER_PATH_RESOURCES, folder.c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, folder.c_str());
    plugin_data_init();
    guest_trails_restart();
    track_data_init_motion();
    research_list_set_empty();
    BusyParkLayout layout;
    layout.m_Rides = BENCH_ACTIVE_RIDES;
    layout.m_RidesPerRow = 10;
    layout.m_QueueTiles = ACTIVE_QUEUE_TILES;
    layout.m_Trains = 3;
    layout.m_CarsPerTrain = 2;
    // Free rides in a park that charges at the gate: a guest who paid at the gate weighs a
    // ride's price against a quarter of its value, and at 2.00 the guests who came in refused
    // every ride, so the park emptied of riders as the placed guests left.
    layout.m_RidePrice = 0;
    builder.emplace(folder);
    if (!builder->Build(layout))
        return false;
    // Places 4,500 of the 5,000, leaving the rest to the calls between ticks.
    builder->AddGuests(BENCH_ACTIVE_GUESTS * 9 / 10, 7);
    return true;
}

// Call once after each tick: a second call on the same even tick could add another guest.
void bench_active_park_call_in_guests() {
    if ((g_GameState.m_Date.m_TickCounter & 1) == 0 && sprite_list_count(SPRITE_LIST_PEOPLE) < BENCH_ACTIVE_GUESTS)
        park_generate_new_guest();
}
