// The test park with a ride of each of its ride types on the generated ride objects, the
// generated stall and guests, run until a train of each ride has left its station and drawn
// with the generated art through the screenshot path as one picture: each ride's part shows
// its track and its running trains in their colours, the stall its colours, the paths their
// guests; two runs write the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/park.h"
#include "game/core/screenshot.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "tests/game/paint/ArtCheckPark.h"
#include "tests/game/paint/ScreenBox.h"
#include "tests/support/HeadlessParkRun.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TestParkBuilder.h"

namespace {

struct ArtRide {
    uint8_t m_Type;
    const char* m_File;  // the build's object in the resource folder
    uint8_t m_TrackColour;
    uint8_t m_CarColour;
};
// Colours no two rides share, so each ride's pixels are its own.
constexpr ArtRide RIDES[] = {
    {72, "ecart1.pob", 7, 28}, {11, "vcar1.pob", 14, 20},   {5, "rail1.pob", 17, 10},
    {22, "karts1.pob", 24, 4}, {24, "rapids1.pob", 26, 12},
};
// A facility: a food stall's colour window offers no colour, and it wears its own.
constexpr const char* STALL_FILE = "tlt1.pob";
// The karts (as above) on a circuit of one-tile turns (50) round a rectangle.
constexpr ArtRide KART = {22, "karts1.pob", 24, 4};
const std::vector<int> KART_CIRCUIT = {1, 1, 1, 50, 0, 50, 0, 0, 0, 50, 0, 50};

constexpr uint8_t STALL_COLOURS[2] = {30, 9};
constexpr int TICKS_MAX = 40000;
constexpr int GUESTS = 16;  // called in by the arrival routine, one every 32 ticks
constexpr int GUESTS_WALKING = 4;
constexpr uint16_t FEE = 10;

// The palette colours of remap colour `colour`'s ramp, as the blitter draws it.
std::set<uint32_t> ramp_of(uint8_t colour) {
    std::set<uint32_t> out;
    const uint8_t* map = colour_map_data(colour);
    for (int k = 243; k < 255 && map != nullptr; ++k) {
        const PaletteEntry& e = game_palette[map[k]];
        out.insert(uint32_t(e.m_Red) << 16 | uint32_t(e.m_Green) << 8 | e.m_Blue);
    }
    return out;
}

struct Shot {
    PngReadBack m_Png;
    std::string m_Bytes;
    ScreenshotArea m_Area{};
    std::vector<ScreenBox> m_Rides;                           // by RIDES
    std::vector<std::vector<std::vector<ScreenBox>>> m_Cars;  // by RIDES: each running train's cars
    ScreenBox m_Stall;
    std::vector<std::pair<ScreenBox, uint8_t>> m_Guests;  // on the paths, with their shirts
    int m_Ticks = 0;
};

class RideArtCheckPark : public ArtCheckPark {
protected:
    void SetUp() override {
        ArtCheckPark::SetUp();
        if (HasFatalFailure())
            return;
        // The ride objects as the build wrote them into the resource folder, by their headers.
        for (size_t k = 0; k <= std::size(RIDES); ++k) {
            const char* file = k < std::size(RIDES) ? RIDES[k].m_File : STALL_FILE;
            m_Files.push_back(file);
            m_Headers.push_back(BuiltObjectHeader(file));
            ASSERT_FALSE(HasFailure());
        }
    }

    // A cleared park and object list, the build's objects the park needs beside it.
    void Restart() {
        test_park_clear();
        plugin_data_init();
        for (const std::string& file : m_Files) {
            std::error_code ec;
            std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + file, m_Resources.File(file),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            ASSERT_FALSE(ec) << file;
        }
    }

    // The park built afresh, run until a train of each ride has left its station, and shot.
    void Take(const char* name, Shot* shot) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        const std::vector<ObjectHeader>& headers = m_Headers;
        TestParkBuilder b(m_Resources.Path());
        b.SetMapSize(160);
        ASSERT_TRUE(b.Objects());
        std::vector<int> slots;
        for (const ObjectHeader& h : headers) {
            ASSERT_EQ(plugin_load(h), 1) << std::string(h.m_Identifier, 8);
            int type = -1, slot = -1;
            ASSERT_TRUE(plugin_find_loaded(h, &type, &slot));
            slots.push_back(slot);
        }
        plugin_reinit_all();
        ASSERT_TRUE(b.Land());
        g_GameState.m_Park.m_Finance.m_Cash = 50000000;
        finance_rescramble_cash();
        ASSERT_TRUE(b.ParkEntrance() && b.Paths());
        std::vector<uint8_t> rides;
        int x = TEST_PARK_STATION_X;
        for (size_t k = 0; k < std::size(RIDES); ++k) {
            uint8_t ride = RIDE_INDEX_NONE;
            ASSERT_TRUE(
                b.TrackedRideAt(RIDES[k].m_Type, slots[k], TestParkBuilder::Circuit(), x, TEST_PARK_STATION_Y, &ride));
            Ride* r = ride_get_used(ride);
            ASSERT_NE(r, nullptr);
            for (uint8_t& c : r->m_TrackMainColours)
                c = RIDES[k].m_TrackColour;
            for (auto& c : r->m_VehicleColours)
                c[0] = RIDES[k].m_CarColour;
            // One train of two cars: trains of their own never meet.
            r->m_ProposedNumTrains = 1;
            r->m_ProposedNumCarsPerTrain = 2;
            ASSERT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, ride,
                                         RIDE_STATUS_OPEN, 0, 0, nullptr, nullptr),
                      GAME_COMMAND_FAILURE)
                << "open ride " << k << ", reason " << g_GameCommandErrorReason;
            rides.push_back(ride);
            x += TestParkBuilder::RideSpacing();
        }
        uint8_t stall = RIDE_INDEX_NONE;
        ASSERT_TRUE(b.FacilityAt(TEST_PARK_STALL_X, TEST_PARK_STALL_Y, 2, 36, slots.back(), 12, &stall));
        ASSERT_TRUE(b.Relay(TEST_PARK_STALL_X + 1, TEST_PARK_STALL_Y));
        ride_get_used(stall)->m_TrackMainColours[0] = STALL_COLOURS[0];
        ride_get_used(stall)->m_TrackAdditionalColours[0] = STALL_COLOURS[1];
        ASSERT_TRUE(b.Arrivals(FEE));
        // Until a train of every ride has left its station, guests walk the paths and a train
        // is out on its track.
        const auto running = [&](uint8_t ride) {
            const Ride* r = ride_get_used(ride);
            for (int t = 0; r != nullptr && t < r->m_NumTrains && t < RIDE_TRAIN_COUNT; ++t) {
                const SpriteRecord* head = r->m_Trains[t] == SPRITE_INDEX_NONE ? nullptr : sprite_get(r->m_Trains[t]);
                if (head != nullptr && vehicle_get_status(head) == VEHICLE_STATUS_TRAVELLING)
                    return true;
            }
            return false;
        };
        const auto walking = [] {
            int n = 0;
            peep_for_each([&](SpriteRecord& s) {
                const Peep& p = *peep_of(&s);
                n += !p.m_OutsidePark && p.m_State == PEEP_STATE_WALKING;
            });
            return n;
        };
        int called = 0;
        std::vector<bool> left(rides.size(), false);
        for (; shot->m_Ticks < TICKS_MAX; ++shot->m_Ticks) {
            if ((shot->m_Ticks & 31) == 0 && called < GUESTS) {
                park_generate_new_guest();
                ++called;
            }
            headless_park_tick();
            for (size_t k = 0; k < rides.size(); ++k)
                left[k] = left[k] || running(rides[k]);
            if (walking() >= GUESTS_WALKING && std::count(left.begin(), left.end(), false) == 0 &&
                std::any_of(rides.begin(), rides.end(), running))
                break;
        }
        ASSERT_LT(shot->m_Ticks, TICKS_MAX) << "no moment with guests walking, every ride run and a train out";
        // Each ride's box: its track elements; each running train's cars.
        ScreenBox all;
        shot->m_Rides.assign(rides.size(), ScreenBox{});
        shot->m_Cars.assign(rides.size(), {});
        for (int ty = 0; ty < map_get_size(); ++ty)
            for (int tx = 0; tx < map_get_size(); ++tx)
                for (const TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr;
                     e = tile_element_is_last(e) ? nullptr : e + 1) {
                    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
                        continue;
                    const uint8_t ride = track_element_get_ride(e);
                    const int z0 = tile_element_get_base(e) * 8, z1 = tile_element_get_clearance(e) * 8;
                    ScreenBox* box = ride == stall ? &shot->m_Stall : nullptr;
                    for (size_t k = 0; k < rides.size(); ++k)
                        if (ride == rides[k])
                            box = &shot->m_Rides[k];
                    if (box == nullptr)
                        continue;
                    box->AddWorld(tx * 32, ty * 32, z0, tx * 32 + 32, ty * 32 + 32, z1);
                    all.AddWorld(tx * 32, ty * 32, z0, tx * 32 + 32, ty * 32 + 32, z1 + 32);
                }
        for (size_t k = 0; k < rides.size(); ++k) {
            const Ride* r = ride_get_used(rides[k]);
            for (int t = 0; t < r->m_NumTrains && t < RIDE_TRAIN_COUNT; ++t) {
                const SpriteRecord* car = r->m_Trains[t] == SPRITE_INDEX_NONE ? nullptr : sprite_get(r->m_Trains[t]);
                if (car == nullptr || vehicle_get_status(car) != VEHICLE_STATUS_TRAVELLING)
                    continue;
                shot->m_Cars[k].emplace_back();
                for (int n = 0; car != nullptr && n < 16; ++n) {
                    ScreenBox box;
                    box.AddWorld(car->m_X - 8, car->m_Y - 8, car->m_Z - 2, car->m_X + 8, car->m_Y + 8, car->m_Z + 12);
                    shot->m_Cars[k].back().push_back(box);
                    const uint16_t next = vehicle_get_next_car(car);
                    car = next == SPRITE_INDEX_NONE ? nullptr : sprite_get(next);
                }
            }
        }
        peep_for_each([&](SpriteRecord& s) {
            const Peep& p = *peep_of(&s);
            if (p.m_X == int16_t(0x8000) || p.m_OutsidePark || p.m_State != PEEP_STATE_WALKING)
                return;
            ScreenBox box;
            box.AddWorld(p.m_X - 2, p.m_Y - 2, p.m_Z + 4, p.m_X + 2, p.m_Y + 2, p.m_Z + 12);
            shot->m_Guests.push_back({box, p.m_ShirtColour});
        });
        // The area round every ride, at zoom 0.
        constexpr int MARGIN = 32;
        shot->m_Area =
            ScreenshotArea{int16_t(all.m_X0 - MARGIN), int16_t(all.m_Y0 - MARGIN),
                           uint16_t(all.m_X1 - all.m_X0 + 2 * MARGIN), uint16_t(all.m_Y1 - all.m_Y0 + 2 * MARGIN), 0};
        ScreenshotResult result{};
        std::snprintf(result.m_Name, sizeof result.m_Name, "%s", name);
        ASSERT_EQ(write_screenshot_png(shot->m_Area, 0, 0, &result), 1);
        std::ifstream in(result.m_Path, std::ios::binary);
        shot->m_Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        shot->m_Png = png_read_back(result.m_Path);
        ASSERT_TRUE(shot->m_Png.m_Ok);
    }

    // A kart circuit of one-tile turns round a rectangle, its karts running; the view round it
    // shot at each of `moments` ticks where a kart is out on a tile of `track_type` that no
    // station gate stands in front of, with the box of each such kart (in the shot's screen
    // units).
    void TakeKarts(uint8_t track_type, int moments, std::vector<std::pair<Shot, std::vector<ScreenBox>>>* out) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        TestParkBuilder b(m_Resources.Path());
        b.SetMapSize(160);
        ASSERT_TRUE(b.Objects());
        int slot = -1;
        for (size_t k = 0; k < m_Headers.size(); ++k) {
            ASSERT_EQ(plugin_load(m_Headers[k]), 1);
            int type = -1, s = -1;
            ASSERT_TRUE(plugin_find_loaded(m_Headers[k], &type, &s));
            if (k < std::size(RIDES) && RIDES[k].m_Type == KART.m_Type)
                slot = s;
        }
        ASSERT_GE(slot, 0);
        plugin_reinit_all();
        ASSERT_TRUE(b.Land());
        g_GameState.m_Park.m_Finance.m_Cash = 50000000;
        finance_rescramble_cash();
        ASSERT_TRUE(b.ParkEntrance() && b.Paths());
        uint8_t ride = RIDE_INDEX_NONE;
        ASSERT_TRUE(b.TrackedRideAt(KART.m_Type, slot, KART_CIRCUIT, TEST_PARK_STATION_X, TEST_PARK_STATION_Y, &ride));
        Ride* r = ride_get_used(ride);
        ASSERT_NE(r, nullptr);
        for (uint8_t& c : r->m_TrackMainColours)
            c = KART.m_TrackColour;
        for (auto& c : r->m_VehicleColours)
            c[0] = KART.m_CarColour;
        r->m_ProposedNumTrains = 4;
        r->m_ProposedNumCarsPerTrain = 1;
        ASSERT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, ride,
                                     RIDE_STATUS_OPEN, 0, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE)
            << "reason " << g_GameCommandErrorReason;
        ASSERT_TRUE(b.Arrivals(FEE));
        // The track type under a kart's point, or -1.
        const auto under = [&](const SpriteRecord* car) {
            for (const TileElement* e = map_get_first_element_at(car->m_X & ~31, car->m_Y & ~31); e != nullptr;
                 e = tile_element_is_last(e) ? nullptr : e + 1)
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride)
                    return int(track_element_get_type(e));
            return -1;
        };
        // Whether a station piece lies on the tile or beside it nearer the view (its gate stands
        // in front of karts there).
        const auto by_station = [&](int tx, int ty) {
            for (int y = ty; y <= ty + 1; ++y)
                for (int x = tx; x <= tx + 1; ++x)
                    for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr;
                         e = tile_element_is_last(e) ? nullptr : e + 1)
                        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
                            track_element_get_type(e) >= 1 && track_element_get_type(e) <= 3)
                            return true;
            return false;
        };
        ScreenBox all;
        for (int ty = 0; ty < map_get_size(); ++ty)
            for (int tx = 0; tx < map_get_size(); ++tx)
                for (const TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr;
                     e = tile_element_is_last(e) ? nullptr : e + 1)
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride)
                        all.AddWorld(tx * 32, ty * 32, tile_element_get_base(e) * 8, tx * 32 + 32, ty * 32 + 32,
                                     tile_element_get_clearance(e) * 8 + 32);
        // Each moment's karts on tiles no earlier moment had one on, so every turn is seen.
        std::set<int> seen;
        int called = 0;
        for (int tick = 0; tick < TICKS_MAX && int(out->size()) < moments; ++tick) {
            if ((tick & 31) == 0 && called < GUESTS) {
                park_generate_new_guest();
                ++called;
            }
            headless_park_tick();
            std::vector<ScreenBox> karts;
            std::set<int> tiles;
            for (int t = 0; t < r->m_NumTrains && t < RIDE_TRAIN_COUNT; ++t) {
                const SpriteRecord* car = r->m_Trains[t] == SPRITE_INDEX_NONE ? nullptr : sprite_get(r->m_Trains[t]);
                // Well inside the tile, so the kart's own box is the tile's.
                if (car == nullptr || vehicle_get_status(car) != VEHICLE_STATUS_TRAVELLING ||
                    under(car) != track_type || (car->m_X & 31) < 6 || (car->m_X & 31) > 26 || (car->m_Y & 31) < 6 ||
                    (car->m_Y & 31) > 26 || seen.count(car->m_X / 32 * 256 + car->m_Y / 32) ||
                    by_station(car->m_X / 32, car->m_Y / 32))
                    continue;
                tiles.insert(car->m_X / 32 * 256 + car->m_Y / 32);
                ScreenBox box;
                box.AddWorld(car->m_X - 8, car->m_Y - 8, car->m_Z, car->m_X + 8, car->m_Y + 8, car->m_Z + 10);
                karts.push_back(box);
            }
            if (karts.empty())
                continue;
            seen.insert(tiles.begin(), tiles.end());
            Shot shot;
            constexpr int MARGIN = 16;
            shot.m_Area = ScreenshotArea{int16_t(all.m_X0 - MARGIN), int16_t(all.m_Y0 - MARGIN),
                                         uint16_t(all.m_X1 - all.m_X0 + 2 * MARGIN),
                                         uint16_t(all.m_Y1 - all.m_Y0 + 2 * MARGIN), 0};
            ScreenshotResult result{};
            std::snprintf(result.m_Name, sizeof result.m_Name, "karts_%d_%zu", int(track_type), out->size());
            ASSERT_EQ(write_screenshot_png(shot.m_Area, 0, 0, &result), 1);
            shot.m_Png = png_read_back(result.m_Path);
            ASSERT_TRUE(shot.m_Png.m_Ok);
            // Kept beside the test binary for people to look at.
            std::error_code ec;
            std::filesystem::copy_file(result.m_Path, std::string(PW_TEST_BINARY_DIR) + "/" + result.m_Name + ".png",
                                       std::filesystem::copy_options::overwrite_existing, ec);
            out->emplace_back(std::move(shot), std::move(karts));
        }
        ASSERT_EQ(int(out->size()), moments) << "too few moments with a kart out on track type " << int(track_type);
    }

    std::vector<std::string> m_Files;
    std::vector<ObjectHeader> m_Headers;
};

// Pixels of a box (in the view's screen units) that the picture holds.
struct Seen {
    int m_Pixels = 0, m_Background = 0;
    std::set<uint32_t> m_Colours;
};
Seen seen_in(const Shot& shot, const ScreenBox& box) {
    Seen s;
    const PngReadBack& png = shot.m_Png;
    const int channels = png.m_ColorType == 6 ? 4 : 3;
    const PaletteEntry& bg = game_palette[0];
    for (int y = std::max(box.m_Y0, int(shot.m_Area.m_Top)); y < box.m_Y1; ++y)
        for (int x = std::max(box.m_X0, int(shot.m_Area.m_Left)); x < box.m_X1; ++x) {
            const int px = x - shot.m_Area.m_Left, py = y - shot.m_Area.m_Top;
            if (px >= int(png.m_Width) || py >= int(png.m_Height))
                continue;
            const uint8_t* p = &png.m_Pixels[(size_t(py) * png.m_Width + size_t(px)) * size_t(channels)];
            ++s.m_Pixels;
            s.m_Background += p[0] == bg.m_Red && p[1] == bg.m_Green && p[2] == bg.m_Blue;
            s.m_Colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    return s;
}

// Whether the box shows a colour of the set that the bare land round it never shows (a
// ramp built of nearest palette colours may share some with the grass).
bool holds_any(const Seen& s, const std::set<uint32_t>& colours, const std::set<uint32_t>& land) {
    for (uint32_t c : colours)
        if (s.m_Colours.count(c) && !land.count(c))
            return true;
    return false;
}

TEST_F(RideArtCheckPark, EveryRideShowsItsTrackAndRunningTrainsTheStallAndGuestsTheirColours) {
    Shot first, second;
    Take("ride_art", &first);
    if (HasFatalFailure())
        return;
    Take("ride_art", &second);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(first.m_Ticks, second.m_Ticks);
    EXPECT_TRUE(first.m_Bytes == second.m_Bytes) << "two runs wrote different pictures";
    // The land alone: a strip along the picture's top, where nothing stands.
    ScreenBox bare;
    bare.Add(first.m_Area.m_Left, first.m_Area.m_Top);
    bare.Add(first.m_Area.m_Left + first.m_Area.m_Width - 1, first.m_Area.m_Top + 24);
    const std::set<uint32_t> land = seen_in(first, bare).m_Colours;
    int trains = 0;
    for (size_t k = 0; k < std::size(RIDES); ++k) {
        SCOPED_TRACE(std::string("ride type ") + std::to_string(RIDES[k].m_Type));
        const Seen ride = seen_in(first, first.m_Rides[k]);
        ASSERT_GT(ride.m_Pixels, 0);
        EXPECT_LE(2 * ride.m_Background, ride.m_Pixels);
        EXPECT_TRUE(holds_any(ride, ramp_of(RIDES[k].m_TrackColour), land)) << "no track colour";
        // Each running train: a car of it shows the ride's car colour.
        for (const std::vector<ScreenBox>& train : first.m_Cars[k]) {
            int shown = 0;
            for (const ScreenBox& car : train)
                shown += holds_any(seen_in(first, car), ramp_of(RIDES[k].m_CarColour), land);
            EXPECT_GT(shown, 0) << "no car of a running train shows its colour";
            ++trains;
        }
    }
    EXPECT_GT(trains, 0) << "no train out when the picture was taken";
    const Seen stall = seen_in(first, first.m_Stall);
    EXPECT_TRUE(holds_any(stall, ramp_of(STALL_COLOURS[0]), land));
    EXPECT_TRUE(holds_any(stall, ramp_of(STALL_COLOURS[1]), land));
    ASSERT_FALSE(first.m_Guests.empty());
    int guests = 0;
    for (const auto& [box, shirt] : first.m_Guests)
        guests += holds_any(seen_in(first, box), ramp_of(shirt), land);
    EXPECT_GT(guests, 0) << "no guest on the paths shows its shirt";
}

// A kart on a turn tile shows about as much of its colour as one on a straight: the pictures of the
// turn's kerb posts, which sort in front of it, hold no road over it.
TEST_F(RideArtCheckPark, KartsOnTurnTilesShowAsMuchAsOnStraights) {
    constexpr int MOMENTS = 3;  // the turns no station gate stands in front of
    std::vector<std::pair<Shot, std::vector<ScreenBox>>> straights, turns;
    TakeKarts(0, MOMENTS, &straights);
    if (HasFatalFailure())
        return;
    TakeKarts(50, MOMENTS, &turns);
    if (HasFatalFailure())
        return;
    const std::set<uint32_t> car = ramp_of(KART.m_CarColour);
    const auto shown = [&](const Shot& shot, const ScreenBox& box) {
        ScreenBox bare;
        bare.Add(shot.m_Area.m_Left, shot.m_Area.m_Top);
        bare.Add(shot.m_Area.m_Left + shot.m_Area.m_Width - 1, shot.m_Area.m_Top + 8);
        const std::set<uint32_t> land = seen_in(shot, bare).m_Colours;
        // The box's pixels of the car's ramp.
        const PngReadBack& png = shot.m_Png;
        const int channels = png.m_ColorType == 6 ? 4 : 3;
        int n = 0;
        for (int y = std::max(box.m_Y0, int(shot.m_Area.m_Top)); y < box.m_Y1; ++y)
            for (int x = std::max(box.m_X0, int(shot.m_Area.m_Left)); x < box.m_X1; ++x) {
                const int px = x - shot.m_Area.m_Left, py = y - shot.m_Area.m_Top;
                if (px >= int(png.m_Width) || py >= int(png.m_Height))
                    continue;
                const uint8_t* p = &png.m_Pixels[(size_t(py) * png.m_Width + size_t(px)) * size_t(channels)];
                const uint32_t c = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                n += car.count(c) && !land.count(c);
            }
        return n;
    };
    // The middle count of the karts on straights (a kart's heading changes how much of its
    // colour faces the view).
    std::vector<int> counts;
    for (const auto& [shot, karts] : straights)
        for (const ScreenBox& box : karts)
            counts.push_back(shown(shot, box));
    std::sort(counts.begin(), counts.end());
    const int middle = counts[counts.size() / 2];
    ASSERT_GT(middle, 20) << "a kart on a straight shows too little of its colour";
    for (size_t m = 0; m < turns.size(); ++m)
        for (const ScreenBox& box : turns[m].second) {
            SCOPED_TRACE("moment " + std::to_string(m));
            EXPECT_GE(2 * shown(turns[m].first, box), middle)
                << "a kart on a turn tile is covered: " << shown(turns[m].first, box) << " of its pixels, " << middle
                << " a kart on a straight";
        }
}

}  // namespace
