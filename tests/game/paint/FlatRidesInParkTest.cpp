// The flat rides and stalls as a park shows them: every flat ride object and stall object the
// build writes, placed apart on the test park's land with the build's art, a flat ride opened
// with the trains a new one takes (the gyro rings' four) and every seat taken by a guest and
// run through its cycle, a stall facing the path laid in front of it with a guest buying there.
// Each is shot at zooms 0 and 1 in the four rotations, a ride at rest and at moments of its
// cycle, and again with its elements lifted out of the picture: what the two differ by (the
// ride's own pixels) lies within the columns of its footprint's tiles and not below them, so no
// art spills onto a neighbour's tile at any rotation. Each open ride's entrance board (the
// rides' gates in every entrance style) shows its name, and reads in the darkest of the ride
// colours.
// The shots are kept beside the test binary as flat_in_park_<object>_r<rotation>_<moment>.png
// (a stall's without the moment), those at zoom 1 ending _z1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/font.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/park.h"
#include "game/core/screenshot.h"
#include "game/core/scrolling_text.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_flat_ride.h"
#include "tests/game/paint/ArtCheckPark.h"
#include "tests/game/paint/ScreenBox.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"

namespace {

struct FlatObject {
    uint8_t m_Type;
    const char* m_File;
};
constexpr FlatObject FLAT_RIDES[] = {
    {26, "ship1.pob"},   {27, "ship2.pob"},  {33, "carou1.pob"},  {37, "wheel1.pob"},  {38, "simul1.pob"},
    {39, "cinema1.pob"}, {40, "flip1.pob"},  {41, "gyro1.pob"},   {46, "twistr1.pob"}, {47, "haunt1.pob"},
    {49, "bigtop1.pob"}, {71, "crook1.pob"}, {77, "carpet1.pob"}, {81, "tiltw1.pob"},
};
constexpr FlatObject STALLS[] = {
    {28, "burgb.pob"},   {29, "cndyf.pob"},   {30, "drnks.pob"},   {31, "stall31.pob"}, {32, "balln.pob"},
    {34, "stall34.pob"}, {35, "infok.pob"},   {36, "tlt1.pob"},    {45, "atm1.pob"},    {48, "faid1.pob"},
    {80, "stall80.pob"}, {82, "stall82.pob"}, {83, "stall83.pob"}, {84, "stall84.pob"},
};
constexpr const char* PATH_FILE = "pathash.pob";
constexpr int SPACING = 8;  // tiles between objects' first pieces
constexpr int ROW_RIDES = 30, ROW_STALLS = 48, FIRST_X = 20;
constexpr int MOMENTS = 4;  // shots along a cycle, the first at rest
constexpr int RIDERS = 32;

class FlatRidesInPark : public ArtCheckPark {
protected:
    void SetUp() override {
        ArtCheckPark::SetUp();
        test_park_clear();
        plugin_data_init();
    }

    // The world box of the ride's track elements (z raised by `above`), at `rotation`; with
    // its entrance and exit and the two tiles beyond them where `gates`.
    static ScreenBox RideBox(uint8_t ride, int above, uint8_t rotation, bool gates = false) {
        ScreenBox box;
        for (int ty = 0; ty < map_get_size(); ++ty)
            for (int tx = 0; tx < map_get_size(); ++tx)
                for (const TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr;
                     e = tile_element_is_last(e) ? nullptr : e + 1)
                    if (gates && tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
                        entrance_element_get_ride(e) == ride)
                        box.AddWorld(tx * 32 - 64, ty * 32 - 64, tile_element_get_base(e) * 8, tx * 32 + 96,
                                     ty * 32 + 96, tile_element_get_base(e) * 8, rotation);
                    else if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride)
                        box.AddWorld(tx * 32, ty * 32, tile_element_get_base(e) * 8, tx * 32 + 32, ty * 32 + 32,
                                     tile_element_get_clearance(e) * 8 + above, rotation);
        return box;
    }

    // The ride's neighbourhood (its gates and the paths beyond them) at `rotation` and `zoom`.
    static ScreenshotArea Near(uint8_t ride, uint8_t rotation, int zoom = 0) {
        const ScreenBox near = RideBox(ride, 96, rotation, true);
        constexpr int MARGIN = 24;
        return ScreenshotArea{int16_t(near.m_X0 - MARGIN), int16_t(near.m_Y0 - MARGIN),
                              uint16_t(near.m_X1 - near.m_X0 + 2 * MARGIN),
                              uint16_t(near.m_Y1 - near.m_Y0 + 2 * MARGIN), uint16_t(zoom)};
    }

    // The ride's neighbourhood shot at `rotation`, in a file of the test's own.
    PngReadBack Pixels(uint8_t ride, uint8_t rotation) {
        view_set_rotation_cache(0, rotation);
        ScreenshotResult result{};
        std::snprintf(result.m_Name, sizeof result.m_Name, "sign_check");
        EXPECT_EQ(write_screenshot_png(Near(ride, rotation), rotation, 0, &result), 1);
        return png_read_back(result.m_Path);
    }

    // The ride's neighbourhood shot at `rotation` and `zoom`; the count of pixels off its
    // footprint that differ from the same shot with the ride's elements hidden.
    void Shoot(const std::string& name, uint8_t ride, uint8_t rotation, int* outside, int zoom = 0) {
        const ScreenshotArea area = Near(ride, rotation, zoom);
        view_set_rotation_cache(0, rotation);  // the sprites' boxes are the main view's
        ScreenshotResult result{};
        std::snprintf(result.m_Name, sizeof result.m_Name, "%s", name.c_str());
        ASSERT_EQ(write_screenshot_png(area, rotation, 0, &result), 1);
        std::error_code ec;
        std::filesystem::copy_file(result.m_Path, std::string(PW_TEST_BINARY_DIR) + "/" + name + ".png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        const PngReadBack shown = png_read_back(result.m_Path);
        ASSERT_TRUE(shown.m_Ok);
        if (outside == nullptr)
            return;
        // The same view without the ride: its elements lifted far above the picture.
        std::vector<std::pair<TileElement*, std::pair<int, int>>> mine;
        for (int ty = 0; ty < map_get_size(); ++ty)
            for (int tx = 0; tx < map_get_size(); ++tx)
                for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr;
                     e = tile_element_is_last(e) ? nullptr : e + 1)
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride)
                        mine.push_back({e, {tile_element_get_base(e), tile_element_get_clearance(e)}});
        const ScreenBox room = RideBox(ride, 0, rotation);
        for (auto& [e, heights] : mine) {
            tile_element_set_base(e, 240);
            tile_element_set_clearance(e, 250);
        }
        std::snprintf(result.m_Name, sizeof result.m_Name, "%s_bare", name.c_str());
        const int bare_written = write_screenshot_png(area, rotation, 0, &result);
        for (auto& [e, heights] : mine) {
            tile_element_set_base(e, heights.first);
            tile_element_set_clearance(e, heights.second);
        }
        ASSERT_EQ(bare_written, 1);
        const PngReadBack bare = png_read_back(result.m_Path);
        ASSERT_TRUE(bare.m_Ok);
        ASSERT_EQ(bare.m_Width, shown.m_Width);
        ASSERT_EQ(bare.m_Height, shown.m_Height);
        const int channels = shown.m_ColorType == 6 ? 4 : 3;
        // Off the footprint: beside its columns or below its lowest point.
        *outside = 0;
        m_Drawn = 0;
        for (uint32_t py = 0; py < shown.m_Height; ++py)
            for (uint32_t px = 0; px < shown.m_Width; ++px) {
                const size_t at = (size_t(py) * shown.m_Width + px) * size_t(channels);
                if (std::equal(&shown.m_Pixels[at], &shown.m_Pixels[at] + 3, &bare.m_Pixels[at]))
                    continue;
                const int x = (int(px) << zoom) + area.m_Left, y = (int(py) << zoom) + area.m_Top;
                ++m_Drawn;
                *outside += x < room.m_X0 || x >= room.m_X1 || y >= room.m_Y1;
            }
    }

    // Shoot at zooms 0 and 1 (the second ending _z1): the ride drawn, all of it on its footprint.
    void ShootAtBothZooms(const std::string& name, uint8_t ride, uint8_t rotation) {
        for (int zoom = 0; zoom < 2; ++zoom) {
            const std::string shot = zoom == 0 ? name : name + "_z1";
            int outside = 0;
            ASSERT_NO_FATAL_FAILURE(Shoot(shot, ride, rotation, &outside, zoom));
            EXPECT_EQ(outside, 0) << shot << ": pixels off the footprint";
            EXPECT_GT(m_Drawn, 200 >> (2 * zoom)) << shot;
        }
    }

    // The ride's entrance and exit on the +y side of its footprint (on the +x side of one a
    // tile wide in x), at its two ends, facing it; a queue of two to the entrance, a path of two
    // from the exit and a path joining their ends.
    void Gates(uint8_t ride) {
        int x0 = INT32_MAX, x1 = INT32_MIN, y0 = INT32_MAX, y1 = INT32_MIN;
        for (int ty = 0; ty < map_get_size(); ++ty)
            for (int tx = 0; tx < map_get_size(); ++tx)
                for (const TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr;
                     e = tile_element_is_last(e) ? nullptr : e + 1)
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride) {
                        x0 = std::min(x0, tx), x1 = std::max(x1, tx), y0 = std::min(y0, ty), y1 = std::max(y1, ty);
                    }
        ASSERT_LE(x0, x1);
        const bool along_x = x0 != x1;
        // Tile `k` out from the side at the gate `end` (0 the entrance); the direction facing the ride.
        const auto at = [&](int end, int k) {
            return along_x ? std::pair<int, int>(end == 0 ? x0 : x1, y1 + 1 + k)
                           : std::pair<int, int>(x1 + 1 + k, end == 0 ? y0 : y1);
        };
        const int facing = along_x ? 3 : 0;
        const uint8_t through = along_x ? 0x0A : 0x05, across = along_x ? 0x05 : 0x0A;
        for (int end = 0; end < 2; ++end) {
            const auto [gx, gy] = at(end, 0);
            ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, gx * 32, gy * 32,
                                         GAME_COMMAND_FLAG_APPLY, facing, ride, end, 0, nullptr, nullptr),
                      GAME_COMMAND_FAILURE)
                << (end ? "exit" : "entrance") << ", reason " << g_GameCommandErrorReason;
            for (int k = 1; k <= 2; ++k) {
                const auto [px, py] = at(end, k);
                ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_FOOTPATH, px * 32, py * 32, GAME_COMMAND_FLAG_APPLY,
                                             TEST_PARK_LAND, end == 0 ? FOOTPATH_TYPE_QUEUE : 0, through, 0, nullptr,
                                             nullptr),
                          GAME_COMMAND_FAILURE);
            }
        }
        const auto [ax, ay] = at(0, 3);
        const auto [bx, by] = at(1, 3);
        for (int x = ax, y = ay;; x += along_x, y += !along_x) {
            ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_FOOTPATH, x * 32, y * 32, GAME_COMMAND_FLAG_APPLY,
                                         TEST_PARK_LAND, 0, across, 0, nullptr, nullptr),
                      GAME_COMMAND_FAILURE);
            if (x == bx && y == by)
                break;
        }
    }

    int m_Drawn = 0;  // the last shot's pixels of its ride
};

TEST_F(FlatRidesInPark, EveryFlatRideAndStallIsShotRunningInTheFourRotations) {
    std::vector<int> ride_slots, stall_slots;
    TestParkBuilder b(m_Resources.Path());
    b.SetMapSize(160);
    for (const FlatObject& f : FLAT_RIDES)
        Copy(f.m_File);
    for (const FlatObject& f : STALLS)
        Copy(f.m_File);
    Copy(PATH_FILE);
    ASSERT_TRUE(b.Objects());
    Load(PATH_FILE);
    for (const FlatObject& f : FLAT_RIDES)
        ride_slots.push_back(Load(f.m_File));
    for (const FlatObject& f : STALLS)
        stall_slots.push_back(Load(f.m_File));
    ASSERT_FALSE(HasFailure());
    plugin_reinit_all();
    ASSERT_TRUE(b.Land());
    g_GameState.m_Park.m_Finance.m_Cash = 50000000;
    finance_rescramble_cash();
    ASSERT_TRUE(b.ParkEntrance() && b.Paths() && b.Arrivals(10));
    // Guests to sit in the seats: called in at the gate and kept there.
    std::vector<uint16_t> guests;
    for (int k = 0; k < RIDERS; ++k) {
        SpriteRecord* s = park_generate_new_guest();
        ASSERT_NE(s, nullptr);
        peep_of(s)->m_State = PEEP_STATE_ON_RIDE;
        guests.push_back(sprite_index_of(s));
    }
    // The stalls in a row, each facing a path tile laid on its -y side.
    std::vector<uint8_t> stalls;
    for (size_t k = 0; k < std::size(STALLS); ++k) {
        const int x = FIRST_X + int(k) * 4;
        uint8_t stall = RIDE_INDEX_NONE;
        ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_FOOTPATH, x * 32, (ROW_STALLS - 1) * 32,
                                     GAME_COMMAND_FLAG_APPLY, TEST_PARK_LAND, 0, 0x05, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
        ASSERT_TRUE(b.FacilityAt(x, ROW_STALLS, 3, STALLS[k].m_Type, stall_slots[k], 10, &stall)) << STALLS[k].m_File;
        ASSERT_TRUE(b.Relay(x, ROW_STALLS - 1));
        stalls.push_back(stall);
        // A guest at the counter, facing it.
        SpriteRecord* buyer = park_generate_new_guest();
        ASSERT_NE(buyer, nullptr);
        peep_of(buyer)->m_State = PEEP_STATE_BUYING;
        buyer->m_Orientation = 8;
        sprite_move(buyer, x * 32 + 16, (ROW_STALLS - 1) * 32 + 22, TEST_PARK_LAND * 8);
    }
    // The flat rides in a row, opened with every seat taken.
    std::vector<uint8_t> rides;
    for (size_t k = 0; k < std::size(FLAT_RIDES); ++k) {
        SCOPED_TRACE(FLAT_RIDES[k].m_File);
        const int type = FLAT_RIDES[k].m_Type;
        int32_t index = RIDE_INDEX_NONE;
        ASSERT_NE(game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY, type, ride_slots[k], 0, 0,
                                     &index, nullptr),
                  GAME_COMMAND_FAILURE);
        const int piece = ride_type_layout(type)->m_FirstTrackType;
        const int x = FIRST_X + int(k) * SPACING;
        ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_TRACK, x * 32, ROW_RIDES * 32, GAME_COMMAND_FLAG_APPLY,
                                     TEST_PARK_LAND * 8, 0, index | piece << 8, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE)
            << g_GameCommandErrorReason;
        Ride& r = g_GameState.m_Park.m_Rides[index];
        r.m_DepartFlags = 0;
        r.m_EntranceStyle = uint8_t(k % ENTRANCE_STYLE_COUNT);  // every style's board is shot
        ASSERT_NO_FATAL_FAILURE(Gates(uint8_t(index)));
        ASSERT_NE(
            game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE,
                               index, RIDE_STATUS_OPEN, 0, 0, nullptr, nullptr),
            GAME_COMMAND_FAILURE)
            << g_GameCommandErrorReason;
        rides.push_back(uint8_t(index));
    }
    const auto seat_all = [&] {
        for (uint8_t ride : rides)
            for (int t = 0; t < RIDE_TRAIN_COUNT; ++t)
                if (Vehicle* v = ride_get_train_head(*ride_get_used(ride), t)) {
                    const int seats = std::min<int>(v->m_SeatCount, RIDERS);
                    for (int s = 0; s < seats; ++s) {
                        v->m_Riders[s] = guests[size_t(s)];
                        v->m_RiderColours[s] = uint8_t(s * 7 % 31);
                    }
                    v->m_RiderCount = uint8_t(seats);
                    v->m_SeatsTaken = uint8_t(seats);
                }
    };
    seat_all();
    // Each open ride's entrance board shows its name: its text's pixels come and go with the
    // glyphs' widths, and the board reads otherwise when the ride is closed.
    const std::vector<int8_t> widths(g_FontGlyphWidths, g_FontGlyphWidths + std::size(g_FontGlyphWidths));
    for (size_t k = 0; k < rides.size(); ++k) {
        SCOPED_TRACE(FLAT_RIDES[k].m_File);
        Ride& r = g_GameState.m_Park.m_Rides[rides[k]];
        scrolling_text_invalidate_all();
        const PngReadBack open = Pixels(rides[k], 0);
        r.m_Status = RIDE_STATUS_CLOSED;
        scrolling_text_invalidate_all();
        const PngReadBack closed = Pixels(rides[k], 0);
        r.m_Status = RIDE_STATUS_OPEN;
        std::fill(g_FontGlyphWidths, g_FontGlyphWidths + widths.size(), int8_t(0));
        scrolling_text_invalidate_all();
        const PngReadBack blank = Pixels(rides[k], 0);
        std::copy(widths.begin(), widths.end(), g_FontGlyphWidths);
        scrolling_text_invalidate_all();
        ASSERT_TRUE(open.m_Ok && closed.m_Ok && blank.m_Ok);
        EXPECT_GT(png_pixels_differing(open, blank), 20) << "no letters on the entrance board";
        EXPECT_GT(png_pixels_differing(open, closed), 0) << "the board of the open ride reads as when closed";
        // In the darkest colour the ride's name still reads: its letters stand apart from the
        // board under them.
        const uint8_t colour = r.m_TrackMainColours[0];
        r.m_TrackMainColours[0] = 0;
        scrolling_text_invalidate_all();
        const PngReadBack dark = Pixels(rides[k], 0);
        std::fill(g_FontGlyphWidths, g_FontGlyphWidths + widths.size(), int8_t(0));
        scrolling_text_invalidate_all();
        const PngReadBack dark_board = Pixels(rides[k], 0);
        std::copy(widths.begin(), widths.end(), g_FontGlyphWidths);
        r.m_TrackMainColours[0] = colour;
        scrolling_text_invalidate_all();
        ASSERT_TRUE(dark.m_Ok && dark_board.m_Ok);
        ASSERT_EQ(dark.m_Pixels.size(), dark_board.m_Pixels.size());
        const size_t channels = dark.m_ColorType == 6 ? 4 : 3;
        const auto light = [](const uint8_t* c) { return (2 * c[0] + 5 * c[1] + c[2]) / 8; };
        int letters = 0, apart = 0;
        for (size_t i = 0; i + 2 < dark.m_Pixels.size(); i += channels)
            if (!std::equal(&dark.m_Pixels[i], &dark.m_Pixels[i] + 3, &dark_board.m_Pixels[i])) {
                ++letters;
                apart += std::abs(light(&dark.m_Pixels[i]) - light(&dark_board.m_Pixels[i]));
            }
        ASSERT_GT(letters, 20) << "no letters on the dark ride's board";
        EXPECT_GT(apart / letters, 120) << "the letters hardly differ from the dark ride's board";
    }
    std::vector<bool> ran(rides.size(), false);
    for (int moment = 0; moment < MOMENTS; ++moment) {
        for (size_t k = 0; k < rides.size(); ++k)
            for (uint8_t rot = 0; rot < 4; ++rot) {
                const std::string name = "flat_in_park_" +
                                         std::string(FLAT_RIDES[k].m_File, 0, std::strlen(FLAT_RIDES[k].m_File) - 4) +
                                         "_r" + std::to_string(rot) + "_" + std::to_string(moment);
                ASSERT_NO_FATAL_FAILURE(ShootAtBothZooms(name, rides[k], rot));
            }
        for (int tick = 0; tick < 97; ++tick) {
            ++g_GameState.m_Date.m_TickCounter;
            ++g_GameState.m_Park.m_ScenarioTicks;
            vehicles_update_all();
            ride_update_all();
            seat_all();
            for (size_t k = 0; k < rides.size(); ++k)
                if (const Vehicle* v = ride_get_train_head(*ride_get_used(rides[k]), 0))
                    ran[k] = ran[k] || vehicle_status_is_flat_ride(v->m_Status);
        }
    }
    for (size_t k = 0; k < rides.size(); ++k)
        EXPECT_TRUE(ran[k]) << FLAT_RIDES[k].m_File << " never left its station";
    for (size_t k = 0; k < stalls.size(); ++k)
        for (uint8_t rot = 0; rot < 4; ++rot) {
            const std::string name = "flat_in_park_" +
                                     std::string(STALLS[k].m_File, 0, std::strlen(STALLS[k].m_File) - 4) + "_r" +
                                     std::to_string(rot);
            ASSERT_NO_FATAL_FAILURE(ShootAtBothZooms(name, stalls[k], rot));
        }
}

}  // namespace
