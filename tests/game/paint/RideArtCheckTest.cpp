// The rides' generated art as the game shows it: the test park built through game commands
// with rides of types 11, 5, 22 and 24 beside it, run until its train has left the station,
// the view round each ride taken through the screenshot path with the build's sprite data,
// written as PNGs beside the test binary (ride_art_check_<ride type>.png). Each ride's
// painted tiles show its track: a quarter or more of their middles other than the land's
// colours, and the ride's track colour on every one. Two runs give the same pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/game_tick.h"
#include "game/core/screenshot.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "platform/host/PngFile.h"
#include "tests/support/PhotoEngine.h"
#include "tests/support/TestParkBuilder.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// One ride's view.
struct Shot {
    std::vector<uint8_t> m_Rgba;  // top row first
    ScreenshotArea m_Area{};
    int m_Ride = -1;
};

uint32_t rgb_of(int index) {
    const PaletteEntry& p = game_palette[index & 255];
    return uint32_t(p.m_Red) << 16 | uint32_t(p.m_Green) << 8 | p.m_Blue;
}

uint32_t rgb_at(const Shot& s, int x, int y) {
    const uint8_t* p = &s.m_Rgba[(size_t(y) * WIDTH + size_t(x)) * 4];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

struct RideArtCheck : TestParkTest, PhotoShoot {
    void SetUp() override {
        TestParkTest::SetUp();
        Open();
    }
    void TearDown() override {
        Close();
        TestParkTest::TearDown();
    }

    // Builds the park with the art rides, runs it until the test ride's first train has left
    // its station and takes the view round each ride's station.
    std::vector<Shot> Run() {
        std::vector<Shot> shots;
        test_park_clear();
        plugin_data_init();  // the objects are loaded afresh
        track_data_init_motion();
        TestParkBuilder builder(m_Resources.Path());
        EXPECT_TRUE(builder.Build());
        EXPECT_TRUE(builder.ArtRides());
        EXPECT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        palette_set_default();
        const Ride* ride = ride_get_used(builder.Park().m_Ride);
        EXPECT_NE(ride, nullptr);
        bool left = false;
        for (int t = 0; t < 4000 && ride != nullptr && !left; ++t) {
            ++g_GameState.m_Date.m_TickCounter;
            ++g_GameState.m_Park.m_ScenarioTicks;
            game_slots_run(game_tick_slots().m_Unpaused);
            const uint16_t head = ride->m_Trains[0];
            const SpriteRecord* car = head != SPRITE_INDEX_NONE ? sprite_get(head) : nullptr;
            left = car != nullptr && vehicle_of(const_cast<SpriteRecord*>(car))->m_Status == VEHICLE_STATUS_TRAVELLING;
        }
        EXPECT_TRUE(left) << "the train never left its station";
        std::vector<std::pair<int, std::pair<int, int>>> rides = {
            {builder.Park().m_Ride, {TEST_PARK_STATION_X, TEST_PARK_STATION_Y}}};
        for (size_t i = 0; i < builder.Park().m_ArtRides.size(); ++i)
            rides.push_back(
                {builder.Park().m_ArtRides[i], {TEST_PARK_ART_RIDES[i].m_StationX, TEST_PARK_ART_RIDES[i].m_StationY}});
        for (const auto& [index, at] : rides) {
            Shot shot;
            shot.m_Ride = index;
            int32_t sx = 0, sy = 0;
            paint_world_to_screen(uint16_t(at.first * 32 + 16), uint16_t(at.second * 32 - 32),
                                  uint16_t(TEST_PARK_LAND * 8), &sx, &sy, 0);
            shot.m_Area = ScreenshotArea{int16_t(sx - WIDTH / 2), int16_t(sy - HEIGHT / 2), WIDTH, HEIGHT, 0};
            ScreenshotResult result{};
            m_Engine.m_Pixels.clear();
            take_screenshot(shot.m_Area, 0, 0, SCREENSHOT_SIZE_VIEW, &result);
            EXPECT_EQ(result.m_Result, 1);
            shot.m_Rgba = m_Engine.TopRowFirst(WIDTH, HEIGHT);
            shots.push_back(std::move(shot));
        }
        return shots;
    }

    // Whether the ride type's painters draw the track type (the circuit's hill is not, on a
    // ride type of level track).
    static bool Painted(int ride_type, int type) {
        const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
        if (d == nullptr)
            return false;
        for (size_t i = 0; i < d->m_RowCount; ++i)
            if (d->m_Rows[i].m_Type == type)
                return d->m_Rows[i].m_Kind != TRACK_ROW_NOTHING;
        return false;
    }

    // The screen points (in the shot) of the middle of each tile holding the ride's painted
    // track.
    std::vector<std::pair<int, int>> TrackTiles(const Shot& shot) const {
        std::vector<std::pair<int, int>> out;
        const Ride* ride = ride_get_used(shot.m_Ride);
        if (ride == nullptr)
            return out;
        for (int ty = 0; ty < map_get_size(); ++ty)
            for (int tx = 0; tx < map_get_size(); ++tx)
                for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK &&
                        track_element_get_ride(e) == shot.m_Ride && Painted(ride->m_Type, track_element_get_type(e))) {
                        int32_t sx = 0, sy = 0;
                        paint_world_to_screen(uint16_t(tx * 32 + 16), uint16_t(ty * 32 + 16),
                                              uint16_t(tile_element_get_base(e) * 8), &sx, &sy, 0);
                        out.emplace_back(sx - shot.m_Area.m_Left, sy - shot.m_Area.m_Top);
                    }
        return out;
    }
};

}  // namespace

TEST_F(RideArtCheck, EachRidesTrackShowsOnItsTilesInItsColourAndTwoRunsGiveOnePicture) {
    ASSERT_FALSE(m_SpriteData.empty()) << "the build's sprite data";
    const std::vector<Shot> shots = Run();
    ASSERT_EQ(shots.size(), 1 + std::size(TEST_PARK_ART_RIDES));
    // The land's colours: every shade of the ramps the ground, grass, edges and water use.
    std::set<uint32_t> land;
    for (int ramp : {1, 5, 15, 17})
        for (int shade = 0; shade < 12; ++shade)
            land.insert(rgb_of(10 + ramp * 12 + shade));
    for (int cycle = 230; cycle < 240; ++cycle)
        land.insert(rgb_of(cycle));
    for (const Shot& shot : shots) {
        const Ride* ride = ride_get_used(shot.m_Ride);
        ASSERT_NE(ride, nullptr);
        SCOPED_TRACE(testing::Message() << "ride type " << int(ride->m_Type));
        ASSERT_EQ(shot.m_Rgba.size(), size_t(WIDTH) * HEIGHT * 4);
        const std::string path =
            std::string(PW_TEST_BINARY_DIR) + "/ride_art_check_" + std::to_string(int(ride->m_Type)) + ".png";
        ASSERT_TRUE(host::png_write_rgba(path, shot.m_Rgba.data(), shot.m_Rgba.size(), WIDTH, HEIGHT, false));
        // The ride's track colour ramp, through its colour map.
        const uint8_t* map = colour_map_data(ride->m_TrackMainColours[0], 256);
        ASSERT_NE(map, nullptr);
        std::set<uint32_t> track;
        for (int shade = 0; shade < 12; ++shade)
            track.insert(rgb_of(map[243 + shade]));
        const auto tiles = TrackTiles(shot);
        ASSERT_GE(tiles.size(), 8u);
        int checked = 0, coloured = 0, other_all = 0, area_all = 0;
        for (const auto& [cx, cy] : tiles) {
            // The middle of the tile's diamond (24 x 12 pixels round its centre) for what
            // covers it, the whole tile (64 x 32) for the track's colour.
            int other = 0, area = 0;
            bool has_track_colour = false;
            for (int y = cy - 16; y < cy + 16; ++y)
                for (int x = cx - 32; x < cx + 32; ++x) {
                    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT)
                        continue;
                    const uint32_t c = rgb_at(shot, x, y);
                    has_track_colour = has_track_colour || track.count(c) != 0;
                    if (x < cx - 12 || x >= cx + 12 || y < cy - 6 || y >= cy + 6)
                        continue;
                    ++area;
                    other += land.count(c) ? 0 : 1;
                }
            if (area == 0)
                continue;
            ++checked;
            other_all += other;
            area_all += area;
            coloured += has_track_colour ? 1 : 0;
        }
        ASSERT_GT(checked, 4);
        EXPECT_GE(4 * other_all, area_all) << other_all << " of " << area_all << " pixels of the track's tiles";
        EXPECT_EQ(coloured, checked) << "tiles with the ride's track colour";
    }
    const std::vector<Shot> again = Run();
    ASSERT_EQ(again.size(), shots.size());
    for (size_t i = 0; i < shots.size(); ++i)
        EXPECT_TRUE(again[i].m_Rgba == shots[i].m_Rgba) << "two runs, one picture: shot " << i;
}
