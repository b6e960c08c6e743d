// The track families' generated art as the game's view draws it, zoomed in and out: a test
// circuit of one ride type of each family (a station with its entrance and exit, level
// track, a climb onto raised track on supports, a turn, a descent) laid on a flat map, drawn
// with the build's sprite data at zooms 0 to 3 and written beside the test binary
// (track_art_<family>_z<zoom>.png). Zoomed out, the track along each level straight is a
// connected run of the ride's colours (no gap wider than a pixel), the supports under the
// raised track keep their height and the station and the entrance keep their outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/view_render.h"
#include "game/rides/ride.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "platform/host/PngFile.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TrackCircuitBuilder.h"
#include "tools/assetgen/ContentTrackStyle.h"

namespace {

constexpr int MAP = 74;
constexpr int LAND = 8;  // land height steps
constexpr int VIEW = 1;
constexpr int MAIN = 30, SECOND = 7, SUPPORTS = 4;  // the circuits' colours

// One family's circuit: its ride type and where it stands.
struct FamilyCircuit {
    uint8_t m_RideType;
    int m_X, m_Y;    // the first station tile
    int m_Lift = 0;  // laid this many units over the land: its track is drawn as far below it
};

// A ride type of each family with track of its own.
constexpr FamilyCircuit CIRCUITS[] = {
    {15, 3, 4},  {4, 20, 4},  {52, 37, 4}, {73, 54, 4},  {7, 3, 20},  {13, 20, 20}, {17, 37, 20}, {54, 54, 20},
    {23, 3, 36}, {5, 20, 36}, {6, 37, 36}, {22, 54, 36}, {11, 3, 52}, {67, 20, 52}, {18, 37, 52}, {24, 54, 52},
};

struct ContentZoom : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dense_park_set_up_art(m_Resources.Path(), m_Extended.Path(), m_SpriteData));
        palette_set_default();
        std::vector<FamilyCircuit> circuits(std::begin(CIRCUITS), std::end(CIRCUITS));
        Lay(circuits);
    }
    // A flat map with the circuits laid, each with its entrance in a style of its own.
    void Lay(const std::vector<FamilyCircuit>& circuits) {
        ASSERT_TRUE(track_circuit_flat_map(MAP, LAND));
        m_Laid.clear();
        for (size_t i = 0; i < circuits.size(); ++i) {
            TrackCircuitLook look;
            look.m_Main = MAIN;
            look.m_Additional = SECOND;
            look.m_Supports = SUPPORTS;
            look.m_EntranceStyle = uint8_t(1 + i % 11);
            m_Laid.push_back(track_circuit_lay(int(i), circuits[i].m_RideType, circuits[i].m_X, circuits[i].m_Y,
                                               LAND + circuits[i].m_Lift / 8, look));
        }
    }
    void TearDown() override {
        plugin_data_init();
        filer_destroy();
        cGame_Utils_Memory::Destroy();
    }

    // The view of one circuit at `zoom`: its 640 x 400 zoom-0 pixels round its station, drawn
    // reduced.
    struct Frame {
        std::vector<uint8_t> m_Pixels;
        int m_Width = 0, m_Height = 0, m_Left = 0, m_Top = 0, m_Zoom = 0;
        uint8_t At(int sx, int sy) const {  // screen point in zoom-0 units
            const int x = (sx - m_Left) >> m_Zoom, y = (sy - m_Top) >> m_Zoom;
            return x >= 0 && y >= 0 && x < m_Width && y < m_Height ? m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)]
                                                                   : 0;
        }
    };
    Frame Draw(const FamilyCircuit& c, int zoom) {
        constexpr int W = 640, H = 448;
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(c.m_X * 32 + 8 * 32), uint16_t(c.m_Y * 32 + 4 * 32), uint16_t(LAND * 8 + 24),
                              &sx, &sy, 0);
        Frame f;
        f.m_Zoom = zoom;
        f.m_Width = W >> zoom;
        f.m_Height = H >> zoom;
        f.m_Left = (sx - W / 2) & ~7;
        f.m_Top = (sy - H / 2) & ~7;
        IndexedBitmap bitmap(f.m_Width, f.m_Height);
        const DrawingTarget target{bitmap.GetPixels(), int16_t(f.m_Left),           int16_t(f.m_Top), uint16_t(W),
                                   uint16_t(H),        uint16_t(bitmap.GetPitch()), uint16_t(zoom)};
        view_mark_dirty(VIEW);
        game_view_render(target, VIEW, 0, 0);
        for (int y = 0; y < f.m_Height; ++y)
            f.m_Pixels.insert(f.m_Pixels.end(), bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch()),
                              bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch()) + size_t(f.m_Width));
        return f;
    }
    // The four zooms side by side at the same scale, 2 x 2: zoom 0, then each zoomed-out
    // frame's pixels enlarged to the size they stand for.
    static void Write(const std::vector<Frame>& frames, const std::string& name) {
        const int w = frames[0].m_Width, h = frames[0].m_Height;
        std::vector<uint8_t> rgba(size_t(w) * 2 * size_t(h) * 2 * 4, 0);
        for (size_t k = 0; k < frames.size() && k < 4; ++k) {
            const Frame& f = frames[k];
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int fx = x >> f.m_Zoom, fy = y >> f.m_Zoom;
                    const uint8_t v =
                        fx < f.m_Width && fy < f.m_Height ? f.m_Pixels[size_t(fy) * size_t(f.m_Width) + size_t(fx)] : 0;
                    const PaletteEntry& p = game_palette[v];
                    const size_t at =
                        ((size_t(y) + (k / 2) * size_t(h)) * size_t(w) * 2 + size_t(x) + (k % 2) * size_t(w)) * 4;
                    rgba[at] = p.m_Red;
                    rgba[at + 1] = p.m_Green;
                    rgba[at + 2] = p.m_Blue;
                    rgba[at + 3] = 255;
                }
        }
        host::png_write_rgba(std::string(PW_TEST_BINARY_DIR) + "/" + name, rgba.data(), rgba.size(), w * 2, h * 2,
                             false);
    }

    void Check(const FamilyCircuit& c, const TrackCircuit& laid, bool write);

    TempDir m_Resources, m_Extended;
    std::vector<uint8_t> m_SpriteData;
    std::vector<TrackCircuit> m_Laid;
};

// The palette indices a colour's remap gives its twelve shades.
std::vector<bool> shades_of(int colour) {
    std::vector<bool> out(256, false);
    const uint8_t* map = colour_map_data(uint32_t(colour), 256);
    if (map != nullptr)
        for (int s = 0; s < 12; ++s)
            out[map[243 + s]] = true;
    return out;
}

// What the land and the view's background draw with at `zoom`: the values of the flat
// ground and of the mown grass the painter lays over it at full size, as the sprite file has
// them (the map has no lakes: water is the rides').
std::vector<bool> land_values(int zoom) {
    std::vector<bool> out(256, false);
    constexpr int SIZE = 256;
    const int side = SIZE >> zoom;
    for (uint32_t image : {1947u, 2695u, 2714u, 2733u, 2752u}) {
        std::vector<uint8_t> pixels(size_t(side) * size_t(side), 0);
        const DrawingTarget target{pixels.data(), 0, 0, uint16_t(SIZE), uint16_t(SIZE), uint16_t(side), uint16_t(zoom)};
        draw_sprite(target, image, SIZE / 2, SIZE / 2, 0, false);
        for (uint8_t v : pixels)
            out[v] = true;
    }
    out[0] = true;
    out[PAINT_BACKGROUND_COLOUR] = true;
    return out;
}

// The longest run of frame columns along a line (from a to b, screen points at zoom 0) with
// no pixel of `marks` within a frame pixel above or below it (two at the eighth size, whose
// pixels stand for eight rows), skipping the columns at its ends (where the next piece's
// parts meet it).
int longest_gap(const ContentZoom::Frame& f, const std::vector<bool>& marks, int32_t ax, int32_t ay, int32_t bx,
                int32_t by) {
    const int z = f.m_Zoom;
    const int x0 = (std::min(ax, bx) - f.m_Left) >> z, x1 = (std::max(ax, bx) - f.m_Left) >> z;
    const int32_t y0 = ax < bx ? ay : by, y1 = ax < bx ? by : ay;
    int gap = 0, longest = 0;
    for (int x = x0 + 1; x < x1; ++x) {
        const float t = x1 == x0 ? 0.0f : float(x - x0) / float(x1 - x0);
        const int y = (int32_t(float(y0) + t * float(y1 - y0)) - f.m_Top) >> z;
        bool marked = false;
        const int reach = z == 3 ? 2 : 1;
        for (int dy = -reach; dy <= reach && !marked; ++dy)
            if (x >= 0 && y + dy >= 0 && x < f.m_Width && y + dy < f.m_Height)
                marked = marks[f.m_Pixels[size_t(y + dy) * size_t(f.m_Width) + size_t(x)]];
        gap = marked ? 0 : gap + 1;
        longest = std::max(longest, gap);
    }
    return longest;
}

// The extent and count of what is not land in a screen rectangle (zoom-0 pixels).
struct Outline {
    int m_Left = 1 << 20, m_Top = 1 << 20, m_Right = -(1 << 20), m_Bottom = -(1 << 20), m_Count = 0;
};
Outline outline_of(const ContentZoom::Frame& f, const std::vector<bool>& land, int32_t left, int32_t top, int32_t right,
                   int32_t bottom) {
    Outline o;
    const int z = f.m_Zoom;
    for (int y = (top - f.m_Top) >> z; y < (bottom - f.m_Top) >> z; ++y)
        for (int x = (left - f.m_Left) >> z; x < (right - f.m_Left) >> z; ++x)
            if (x >= 0 && y >= 0 && x < f.m_Width && y < f.m_Height &&
                !land[f.m_Pixels[size_t(y) * size_t(f.m_Width) + size_t(x)]]) {
                o.m_Left = std::min(o.m_Left, x << z);
                o.m_Top = std::min(o.m_Top, y << z);
                o.m_Right = std::max(o.m_Right, (x + 1) << z);
                o.m_Bottom = std::max(o.m_Bottom, (y + 1) << z);
                ++o.m_Count;
            }
    return o;
}

}  // namespace

// Along every straight of circuit `c` (laid as `laid`) each rail of its family's model that
// shows at full size runs on at zooms 1-3 with no gap wider than a pixel; the supports under
// raised track hold their height; the station and the entrance keep their outlines. `write`
// keeps the four zooms as a picture beside the test binary.
void ContentZoom::Check(const FamilyCircuit& c, const TrackCircuit& laid, bool write) {
    // By zoom: what the land draws with, and what else is drawn (the track and its parts).
    std::vector<bool> lands[4], tracks[4];
    for (int zoom = 0; zoom <= 3; ++zoom) {
        lands[zoom] = land_values(zoom);
        tracks[zoom].resize(256);
        for (int v = 0; v < 256; ++v)
            tracks[zoom][size_t(v)] = !lands[zoom][size_t(v)];
    }
    const std::vector<bool> main = shades_of(MAIN);
    const ContentTrackStyle& style = content_track_style(c.m_RideType);
    const char* family = content_track_family_name(style.m_Family);
    SCOPED_TRACE(testing::Message() << "ride type " << int(c.m_RideType) << " (" << family << ")");
    std::vector<Frame> frames;
    for (int zoom = 0; zoom <= 3; ++zoom)
        frames.push_back(Draw(c, zoom));
    if (write)
        Write(frames, "track_art_" + std::to_string(int(c.m_RideType)) + "_" + family + ".png");
    ASSERT_GE(laid.m_Straights.size(), 4u);
    const std::vector<ContentTrackRail> rails = content_track_model_rails(style);
    int rails_checked = 0, rails_in_view = 0;
    for (const TrackCircuitStraight& st : laid.m_Straights) {
        // Each rail across the tile, at the height the family draws its track.
        const int z = st.m_Z - c.m_Lift + int(style.m_Raise), exit_z = st.m_ExitZ - c.m_Lift + int(style.m_Raise);
        const bool along_x = (st.m_Direction & 1) == 0;
        for (const ContentTrackRail& rail : rails) {
            // Left of travel: +y travelling +x (direction 2), -x travelling +y (direction 1).
            const float side = st.m_Direction == 2 || st.m_Direction == 3 ? 1.0f : -1.0f;
            const float across = rail.m_Across * side;
            const int above = int(std::lround(rail.m_Above));
            int32_t ax = 0, ay = 0, bx = 0, by = 0;
            const float a0 = along_x ? 2.0f : 16.0f + across, b0 = along_x ? 16.0f + across : 2.0f;
            const float a1 = along_x ? 30.0f : a0, b1 = along_x ? b0 : 30.0f;
            // The travel runs from the low coordinate in directions 1 and 2, from the high
            // one in 0 and 3; the heights follow it.
            const bool forwards = st.m_Direction == 1 || st.m_Direction == 2;
            const int z0 = (forwards ? z + (exit_z - z) / 16 : exit_z - (exit_z - z) / 16) + above;
            const int z1 = (forwards ? exit_z - (exit_z - z) / 16 : z + (exit_z - z) / 16) + above;
            paint_world_to_screen(uint16_t(st.m_X * 32 + int(a0)), uint16_t(st.m_Y * 32 + int(b0)), uint16_t(z0), &ax,
                                  &ay, 0);
            paint_world_to_screen(uint16_t(st.m_X * 32 + int(a1)), uint16_t(st.m_Y * 32 + int(b1)), uint16_t(z1), &bx,
                                  &by, 0);
            const std::vector<bool>& marks = rail.m_Main ? main : tracks[0];
            // A rail past the frame's edge (a long circuit's far end) is not looked at.
            const Frame& full = frames[0];
            if (std::min({ax, bx}) < full.m_Left || std::max({ax, bx}) >= full.m_Left + full.m_Width ||
                std::min({ay, by}) < full.m_Top || std::max({ay, by}) >= full.m_Top + full.m_Height)
                continue;
            ++rails_in_view;
            // A rail something nearer hides at full size (the far rail under a beam) has
            // nothing to keep.
            if (longest_gap(frames[0], marks, ax, ay, bx, by) > 1)
                continue;
            ++rails_checked;
            // From a quarter size on, a rail and what carries it share their pixels: the
            // track's pixels must run on along it.
            for (int zoom = 1; zoom <= 3; ++zoom)
                EXPECT_LE(
                    longest_gap(frames[size_t(zoom)], zoom >= 2 || !rail.m_Main ? tracks[zoom] : main, ax, ay, bx, by),
                    1)
                    << "rail " << rail.m_Across << " of the straight at " << st.m_X << "," << st.m_Y << " zoom "
                    << zoom;
        }
        if (!st.m_Raised)
            continue;
        // Under raised track the supports stand on the land: something not land on most
        // rows between, at every zoom.
        int32_t gx = 0, gy = 0, tx = 0, ty = 0;
        paint_world_to_screen(uint16_t(st.m_X * 32 + 16), uint16_t(st.m_Y * 32 + 16), uint16_t(LAND * 8), &gx, &gy, 0);
        paint_world_to_screen(uint16_t(st.m_X * 32 + 16), uint16_t(st.m_Y * 32 + 16), uint16_t(z), &tx, &ty, 0);
        const auto held = [&](const Frame& f) {
            int rows = 0, count = 0;
            for (int32_t sy = ty + 12; sy < gy - 4; sy += 1 << f.m_Zoom) {
                ++rows;
                count += outline_of(f, lands[f.m_Zoom], gx - 24, sy, gx + 24, sy + (1 << f.m_Zoom)).m_Count > 0 ? 1 : 0;
            }
            return rows > 0 ? double(count) / double(rows) : 0.0;
        };
        // (Some pieces stand their supports on every other tile only.)
        const double at_zoom_0 = held(frames[0]);
        if (at_zoom_0 < 0.9)
            continue;
        for (int zoom = 1; zoom <= 3; ++zoom)
            EXPECT_GE(held(frames[size_t(zoom)]), 0.8) << "supports at " << st.m_X << "," << st.m_Y << " zoom " << zoom;
    }
    EXPECT_GE(rails_in_view * 2, int(laid.m_Straights.size() * rails.size())) << "rails in the frame";
    EXPECT_GE(rails_checked * 3, rails_in_view) << "rails shown at full size";
    // The station (its platforms, fences, walls and roof over its three tiles) keeps its
    // outline as the entrance does below.
    int32_t sl = 1 << 20, st = 1 << 20, sr = -(1 << 20), sb = -(1 << 20);
    for (int corner = 0; corner < 8; ++corner) {
        int32_t px = 0, py = 0;
        paint_world_to_screen(uint16_t((c.m_X + (corner & 1) * 3) * 32), uint16_t((c.m_Y + (corner >> 1 & 1)) * 32),
                              uint16_t(LAND * 8 + (corner >> 2) * 64), &px, &py, 0);
        sl = std::min(sl, px);
        st = std::min(st, py);
        sr = std::max(sr, px);
        sb = std::max(sb, py);
    }
    const Outline s0 = outline_of(frames[0], lands[0], sl, st, sr, sb);
    ASSERT_GT(s0.m_Count, 400);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        const Outline o = outline_of(frames[size_t(zoom)], lands[zoom], sl, st, sr, sb);
        const int slack = 2 << zoom;
        EXPECT_NEAR(o.m_Right - o.m_Left, s0.m_Right - s0.m_Left, slack) << "station width, zoom " << zoom;
        EXPECT_NEAR(o.m_Bottom - o.m_Top, s0.m_Bottom - s0.m_Top, slack) << "station height, zoom " << zoom;
        EXPECT_GE(o.m_Count * (4 << (2 * zoom)) / 4, s0.m_Count * 3 / 4) << "station pixels, zoom " << zoom;
    }
    // The entrance keeps its outline: its extent halves with each zoom (within the
    // pixels a zoomed-out frame has) and its pixels thin out no faster than the area.
    int32_t ex = 0, ey = 0;
    paint_world_to_screen(uint16_t(laid.m_EntranceX * 32 + 16), uint16_t(laid.m_EntranceY * 32 + 16),
                          uint16_t(LAND * 8), &ex, &ey, 0);
    const Outline o0 = outline_of(frames[0], lands[0], ex - 20, ey - 70, ex + 20, ey + 8);
    ASSERT_GT(o0.m_Count, 100);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        const Outline o = outline_of(frames[size_t(zoom)], lands[zoom], ex - 20, ey - 70, ex + 20, ey + 8);
        const int slack = 2 << zoom;
        EXPECT_NEAR(o.m_Right - o.m_Left, o0.m_Right - o0.m_Left, slack) << "entrance width, zoom " << zoom;
        EXPECT_NEAR(o.m_Bottom - o.m_Top, o0.m_Bottom - o0.m_Top, slack) << "entrance height, zoom " << zoom;
        EXPECT_GE(o.m_Count * (4 << (2 * zoom)) / 4, o0.m_Count * 3 / 4) << "entrance pixels, zoom " << zoom;
    }
}

TEST_F(ContentZoom, EveryFamilysCircuitKeepsItsRailsSupportsStationAndEntranceZoomedOut) {
    for (size_t i = 0; i < std::size(CIRCUITS); ++i)
        Check(CIRCUITS[i], m_Laid[i], true);
}

// The same for the circuit of every other ride type with track of its own (the towers and
// the maze have none to lay), sixteen to a map.
TEST_F(ContentZoom, EveryRideTypesCircuitKeepsItsRailsSupportsStationAndEntranceZoomedOut) {
    std::vector<uint8_t> types;
    for (int rt = 0; rt < 91; ++rt) {
        const TrackPaintDeclaration* d = track_paint_declaration(rt);
        const int family = content_track_style(rt).m_Family;
        if (d == nullptr || d->m_Table == nullptr || family == CONTENT_FAMILY_NONE || family == CONTENT_FAMILY_TOWER ||
            family == CONTENT_FAMILY_MAZE ||
            std::any_of(std::begin(CIRCUITS), std::end(CIRCUITS),
                        [&](const FamilyCircuit& c) { return c.m_RideType == rt; }))
            continue;
        types.push_back(uint8_t(rt));
    }
    EXPECT_GE(types.size(), 30u);
    for (size_t first = 0; first < types.size(); first += std::size(CIRCUITS)) {
        std::vector<FamilyCircuit> batch;
        for (size_t i = first; i < types.size() && batch.size() < std::size(CIRCUITS); ++i) {
            // Ride type 78 draws its track 16 under its elements (below the water it runs in).
            const int lift = types[i] == 78 ? 16 : 0;
            batch.push_back({types[i], CIRCUITS[i - first].m_X, CIRCUITS[i - first].m_Y, lift});
        }
        Lay(batch);
        for (size_t i = 0; i < batch.size(); ++i)
            Check(batch[i], m_Laid[i], true);
    }
}

// The maze in each of its wall styles (the supports colour), courses of the mini golf holes
// and the bumper cars' arena, zoomed in and out (track_art_20_maze_<style>.png,
// track_art_67_holes_<kind>.png, track_art_25_arena.png beside the test binary): what each
// draws over the land keeps at every zoom half or more of the area it covers at full size,
// so zoom 2 shows walls, holes and roof, not specks.
TEST_F(ContentZoom, MazeStylesGolfHolesAndArenaKeepTheirShapeZoomedOut) {
    Lay({});
    struct Laid {
        FamilyCircuit m_At;  // drawn round this as a circuit would be
        std::string m_Name;
        int m_X0, m_Y0, m_X1, m_Y1;  // its tiles (end exclusive)
    };
    std::vector<Laid> laid;
    TrackCircuitLook look;
    look.m_Main = MAIN;
    look.m_Additional = SECOND;
    look.m_Supports = SUPPORTS;
    // The straight holes on one course, the turning ones on another.
    const std::vector<int> straight_holes = {2, 3, 1, 201, 0, 202, 0, 203, 0};
    const std::vector<int> turning_holes = {2, 3, 1, 204, 0, 205, 0, 0};
    track_circuit_lay(0, 67, 6, 6, LAND, look, &straight_holes);
    laid.push_back({{67, 5, 2}, "track_art_67_holes_straight.png", 3, 3, 22, 10});
    track_circuit_lay(5, 67, 30, 6, LAND, look, &turning_holes);
    laid.push_back({{67, 27, 3}, "track_art_67_holes_turning.png", 27, 1, 42, 14});
    // Mazes of 4 x 4 tiles, their walls and posts by a hash of the tile.
    constexpr int SIDE = 4;
    for (uint8_t style = 0; style < 4; ++style) {
        const int ride = 1 + style, x0 = 6 + 14 * style, y0 = 40;
        Ride& r = g_GameState.m_Park.m_Rides[ride];
        r.m_Type = 20;
        r.m_Status = RIDE_STATUS_CLOSED;
        for (int scheme = 0; scheme < RIDE_TRACK_COLOUR_SCHEMES; ++scheme)
            r.m_TrackSupportColours[scheme] = style;
        for (int ty = y0; ty < y0 + SIDE; ++ty)
            for (int tx = x0; tx < x0 + SIDE; ++tx) {
                TileElement* e = map_insert_element(tx * 32, ty * 32, LAND, 0x0F);
                ASSERT_NE(e, nullptr);
                tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
                tile_element_set_clearance(e, LAND + 4);
                track_element_set_ride(e, uint8_t(ride));
                track_element_set_type(e, 101);
                uint32_t h = uint32_t(tx) * 73856093u ^ uint32_t(ty) * 19349663u;
                h = (h ^ (h >> 13)) * 0x5bd1e995u;
                track_element_set_maze_walls(e, int((h ^ (h >> 15)) & 0x7777));
            }
        laid.push_back({{20, x0 - 7, y0 - 2},
                        "track_art_20_maze_" + std::to_string(style) + ".png",
                        x0,
                        y0,
                        x0 + SIDE,
                        y0 + SIDE});
    }
    // The bumper cars' arena: its floor, fences and roof.
    {
        constexpr int ARENA = 6;
        track_circuit_ride(ARENA, 25, TrackCircuitLook{MAIN, SECOND, SUPPORTS});
        const int ax = 40, ay = 10;
        for (int s = 0;; ++s) {
            const TrackBlock* b = track_piece_block(TRACK_SET_FLAT_RIDE, 111, s);
            if (b == nullptr || b->m_Index == TRACK_BLOCK_END)
                break;
            TileElement* e = map_insert_element(ax * 32 + b->m_X, ay * 32 + b->m_Y, LAND, 0x0F);
            ASSERT_NE(e, nullptr);
            tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
            tile_element_set_clearance(e, LAND + 6);
            track_element_set_ride(e, uint8_t(ARENA));
            track_element_set_type(e, 111);
            track_element_set_sequence(e, s);
            track_element_set_direction(e, 0);
        }
        laid.push_back({{25, ax - 7, ay - 3}, "track_art_25_arena.png", ax - 2, ay - 2, ax + 3, ay + 3});
    }
    for (const Laid& l : laid) {
        SCOPED_TRACE(l.m_Name);
        std::vector<Frame> frames;
        for (int zoom = 0; zoom <= 3; ++zoom)
            frames.push_back(Draw(l.m_At, zoom));
        Write(frames, l.m_Name);
        // The screen rectangle round its tiles, walls and flags included.
        int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
        for (int c = 0; c < 8; ++c) {
            int32_t sx = 0, sy = 0;
            paint_world_to_screen(uint16_t((c & 1 ? l.m_X1 : l.m_X0) * 32), uint16_t((c & 2 ? l.m_Y1 : l.m_Y0) * 32),
                                  uint16_t(LAND * 8 + (c & 4 ? 32 : 0)), &sx, &sy, 0);
            left = std::min(left, sx);
            top = std::min(top, sy);
            right = std::max(right, sx);
            bottom = std::max(bottom, sy);
        }
        const int full = outline_of(frames[0], land_values(0), left, top, right, bottom).m_Count;
        ASSERT_GT(full, 0);
        for (int zoom = 1; zoom <= 3; ++zoom) {
            const int count = outline_of(frames[size_t(zoom)], land_values(zoom), left, top, right, bottom).m_Count;
            EXPECT_GE(count << (2 * zoom), full / 2) << "zoom " << zoom;
        }
    }
}
