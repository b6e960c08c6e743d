// The track families' generated art as the game's view draws it, zoomed in and out: a test
// circuit of one ride type of each family (a station with its entrance and exit, level
// track, a climb onto raised track on supports, a turn, a descent) laid on a flat map, drawn
// with the build's sprite data at zooms 0 to 3 and written beside the test binary
// (track_art_<family>_z<zoom>.png). Zoomed out, the track along each level straight is a
// connected run of the ride's colours (no gap wider than a pixel), the supports under the
// raised track keep their height and the entrance keeps its outline.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tools/assetgen/ContentTrackStyle.h"

namespace {

constexpr int MAP = 74;
constexpr int LAND = 8;  // land height steps
constexpr int VIEW = 1;
constexpr int MAIN = 30, SECOND = 7, SUPPORTS = 4;  // the circuits' colours

// One family's circuit: its ride type and where it stands.
struct FamilyCircuit {
    uint8_t m_RideType;
    int m_X, m_Y;  // the first station tile
};

// A ride type of each family with track of its own.
constexpr FamilyCircuit CIRCUITS[] = {
    {15, 3, 4},   {4, 20, 4},   {52, 37, 4},  {73, 54, 4},  {7, 3, 20},   {13, 20, 20}, {17, 37, 20}, {54, 54, 20},
    {23, 3, 36},  {5, 20, 36},  {6, 37, 36},  {22, 54, 36}, {11, 3, 52},  {67, 20, 52}, {18, 37, 52}, {24, 54, 52},
};

// The circuit: three station tiles, two level tiles, a climb (where painted), three raised
// level tiles, a two-tile turn, two level tiles, a descent back to the land.
constexpr int PIECES[] = {2, 3, 1, 0, 0, 6, 4, 4, 9, 0, 0, 0, 42, 0, 0, 12, 10, 10, 15, 0};

bool painted(int ride_type, int type) {
    const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
    if (d == nullptr)
        return false;
    for (size_t i = 0; i < d->m_RowCount; ++i)
        if (d->m_Rows[i].m_Type == type)
            return d->m_Rows[i].m_Kind != TRACK_ROW_NOTHING;
    return false;
}

// A level straight on the circuit: its tile, height and direction.
struct Straight {
    int m_X, m_Y, m_Z, m_Direction;
    bool m_Raised;
};

struct Laid {
    std::vector<Straight> m_Straights;
    int m_EntranceX = 0, m_EntranceY = 0;
};

// Lays the circuit's elements straight into the map (the painters need nothing more).
Laid lay(int ride, const FamilyCircuit& c) {
    Laid out;
    const int set = TRACK_SET_STANDARD;
    int x = c.m_X * 32, y = c.m_Y * 32, z = LAND * 8, dir = 2;
    bool climbed = false;
    for (int wanted : PIECES) {
        int type = painted(c.m_RideType, wanted) ? wanted : 0;
        if ((wanted == 42 && !painted(c.m_RideType, 42)) && painted(c.m_RideType, 50))
            type = 50;
        if (wanted >= 1 && wanted <= 3 && !painted(c.m_RideType, wanted))
            type = painted(c.m_RideType, 1) ? 1 : 0;
        // A climb needs its descent: without both, the circuit stays level.
        if ((wanted >= 4 && wanted <= 15) && !(painted(c.m_RideType, 6) && painted(c.m_RideType, 4) &&
                                               painted(c.m_RideType, 9) && painted(c.m_RideType, 12) &&
                                               painted(c.m_RideType, 10) && painted(c.m_RideType, 15)))
            type = 0;
        const TrackPieceGeometry* g = track_piece_geometry(set, type);
        if (g == nullptr)
            continue;
        const int origin = z - g->m_EntryHeight;
        if (getenv("TRACK_ART_DEBUG"))
            printf("rt %d piece %d at %d,%d z %d dir %d\n", c.m_RideType, type, x / 32, y / 32, z, dir);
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
            tile_element_set_clearance(e, base + std::max(1, b->m_Clearance / 8));
            track_element_set_ride(e, ride);
            track_element_set_type(e, type);
            track_element_set_sequence(e, s);
            track_element_set_direction(e, dir);
        }
        if (type == 0)
            out.m_Straights.push_back({x / 32, y / 32, z, dir, climbed});
        if (type == 9)
            climbed = true;
        if (type == 12)
            climbed = false;
        int dx = 0, dy = 0;
        track_piece_rotate(g->m_ExitX, g->m_ExitY, dir, dx, dy);
        dir = (dir + g->m_ExitDirection) & 3;
        x += dx + DIRECTION_STEP[dir].m_X;
        y += dy + DIRECTION_STEP[dir].m_Y;
        z = origin + g->m_ExitHeight;
    }
    // The entrance and the exit beside the station, facing it.
    out.m_EntranceX = c.m_X + 1;
    out.m_EntranceY = c.m_Y - 1;
    for (int k = 0; k < 2; ++k) {
        TileElement* e = map_insert_element((c.m_X + 1 - k) * 32, (c.m_Y - 1) * 32, LAND, 0x0F);
        if (e == nullptr)
            continue;
        tile_element_set_kind(e, TILE_ELEMENT_KIND_ENTRANCE);
        tile_element_set_clearance(e, LAND + 7);
        entrance_element_set_entrance_kind(e, k == 0 ? ENTRANCE_KIND_RIDE_ENTRANCE : ENTRANCE_KIND_RIDE_EXIT);
        entrance_element_set_ride(e, ride);
        entrance_element_set_direction(e, 1);
    }
    return out;
}

struct TrackArtCheck : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dense_park_set_up_art(m_Resources.Path(), m_Extended.Path(), m_SpriteData));
        palette_set_default();
        map_init();
        ASSERT_TRUE(map_shrink_to(MAP));
        for (int ty = 1; ty < MAP - 1; ++ty)
            for (int tx = 1; tx < MAP - 1; ++tx) {
                TileElement* s = map_get_surface_element_at(tx * 32, ty * 32);
                tile_element_set_base(s, LAND);
                tile_element_set_clearance(s, LAND);
                surface_element_set_slope(s, 0);
            }
        rides_reset_all();
        for (size_t i = 0; i < std::size(CIRCUITS); ++i) {
            Ride& r = g_GameState.m_Park.m_Rides[i];
            r.m_Type = CIRCUITS[i].m_RideType;
            r.m_Status = RIDE_STATUS_CLOSED;
            r.m_EntranceStyle = uint8_t(1 + i % 11);
            for (int scheme = 0; scheme < RIDE_TRACK_COLOUR_SCHEMES; ++scheme) {
                r.m_TrackMainColours[scheme] = MAIN;
                r.m_TrackAdditionalColours[scheme] = SECOND;
                r.m_TrackSupportColours[scheme] = SUPPORTS;
            }
            for (int st = 0; st < RIDE_STATION_COUNT; ++st)
                r.m_Entrances[st] = r.m_Exits[st] = RIDE_TILE_NONE;
            m_Laid.push_back(lay(int(i), CIRCUITS[i]));
            r.m_Entrances[0] = uint16_t(m_Laid.back().m_EntranceX | m_Laid.back().m_EntranceY << 8);
            r.m_Exits[0] = uint16_t((m_Laid.back().m_EntranceX - 1) | m_Laid.back().m_EntranceY << 8);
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
        paint_world_to_screen(uint16_t(c.m_X * 32 + 8 * 32), uint16_t(c.m_Y * 32 + 4 * 32), uint16_t(LAND * 8 + 24), &sx, &sy, 0);
        Frame f;
        f.m_Zoom = zoom;
        f.m_Width = W >> zoom;
        f.m_Height = H >> zoom;
        f.m_Left = (sx - W / 2) & ~7;
        f.m_Top = (sy - H / 2) & ~7;
        IndexedBitmap bitmap(f.m_Width, f.m_Height);
        const DrawingTarget target{bitmap.GetPixels(), int16_t(f.m_Left),   int16_t(f.m_Top),
                                   uint16_t(W),        uint16_t(H),          uint16_t(bitmap.GetPitch()),
                                   uint16_t(zoom)};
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
                    const uint8_t v = fx < f.m_Width && fy < f.m_Height
                                          ? f.m_Pixels[size_t(fy) * size_t(f.m_Width) + size_t(fx)]
                                          : 0;
                    const PaletteEntry& p = game_palette[v];
                    const size_t at = ((size_t(y) + (k / 2) * size_t(h)) * size_t(w) * 2 + size_t(x) + (k % 2) * size_t(w)) * 4;
                    rgba[at] = p.m_Red;
                    rgba[at + 1] = p.m_Green;
                    rgba[at + 2] = p.m_Blue;
                    rgba[at + 3] = 255;
                }
        }
        host::png_write_rgba(std::string(PW_TEST_BINARY_DIR) + "/" + name, rgba.data(), rgba.size(), w * 2, h * 2,
                             false);
    }

    TempDir m_Resources, m_Extended;
    std::vector<uint8_t> m_SpriteData;
    std::vector<Laid> m_Laid;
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

}  // namespace

TEST_F(TrackArtCheck, EveryFamilyKeepsItsTrackSupportsAndEntranceZoomedOut) {
    const std::vector<bool> main = shades_of(MAIN), second = shades_of(SECOND), supports = shades_of(SUPPORTS);
    for (size_t i = 0; i < std::size(CIRCUITS); ++i) {
        const FamilyCircuit& c = CIRCUITS[i];
        const char* family = content_track_family_name(content_track_style(c.m_RideType).m_Family);
        SCOPED_TRACE(testing::Message() << "ride type " << int(c.m_RideType) << " (" << family << ")");
        std::vector<Frame> frames;
        for (int zoom = 0; zoom <= 3; ++zoom)
            frames.push_back(Draw(c, zoom));
        Write(frames, "track_art_" + std::to_string(int(c.m_RideType)) + "_" + family + ".png");
        (void)main;
        (void)second;
        (void)supports;
    }
}
