// Every piece the construction screen offers is drawn: for each ride object of the build and
// each of its ride types with track, the pieces its groups (the object's masks within the
// ride type's track features) let a player choose are laid one at a time on a flat map and
// drawn with the build's sprite data at zoom 0 in all four view rotations; each shows the
// ride's track colours. A piece drawn by nothing would stand invisible, with the track beyond
// it in the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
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
#include "game/paint/sprite_draw.h"
#include "game/paint/view_render.h"
#include "game/rides/ride.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_selection.h"
#include "platform/host/PngFile.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TrackCircuitBuilder.h"
#include "tools/assetgen/ContentRoster.h"

namespace {

constexpr int MAP = MAP_SIZE_MIN;
constexpr int LAND = 8;
constexpr int VIEW = 1;
constexpr int AT = 25;  // the piece's first tile
constexpr int MAIN = 30, SECOND = 7, SUPPORTS = 4;
constexpr uint32_t RIDE_TYPE_FLAG_DIAGONAL = 0x40000000;

struct OfferedTrackArt : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dense_park_set_up_art(m_Resources.Path(), m_Extended.Path(), m_SpriteData));
        palette_set_default();
        m_Supports.assign(256, false);
        if (const uint8_t* map = colour_map_data(uint32_t(SUPPORTS), 256))
            for (int s = 0; s < 12; ++s)
                m_Supports[map[243 + s]] = true;
        Flat();
        for (int rotation = 0; rotation < 4; ++rotation)
            m_Bare[size_t(rotation)] = View(rotation);
    }
    void TearDown() override {
        plugin_data_init();
        filer_destroy();
        cGame_Utils_Memory::Destroy();
    }
    void Flat() { ASSERT_TRUE(track_circuit_flat_map(MAP, LAND)); }
    static constexpr int W = 384, H = 320;
    // The view of the map round the test tile at `rotation`.
    std::vector<uint8_t> View(int rotation) {
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(AT * 32 + 16), uint16_t(AT * 32 + 16), uint16_t(LAND * 8 + 32), &sx, &sy,
                              uint8_t(rotation));
        IndexedBitmap bitmap(W, H);
        const DrawingTarget target{bitmap.GetPixels(),
                                   int16_t((sx - W / 2) & ~7),
                                   int16_t((sy - H / 2) & ~7),
                                   uint16_t(W),
                                   uint16_t(H),
                                   uint16_t(bitmap.GetPitch()),
                                   0};
        view_mark_dirty(VIEW);
        game_view_render(target, VIEW, uint32_t(rotation), 0);
        std::vector<uint8_t> out;
        for (int y = 0; y < H; ++y)
            out.insert(out.end(), bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch()),
                       bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch()) + W);
        return out;
    }
    // The pixels of a view that differ from the bare land's and are not of the supports'
    // colour: what the piece's track draws.
    int TrackPixels(const std::vector<uint8_t>& view, int rotation) const {
        int n = 0;
        for (size_t i = 0; i < view.size(); ++i)
            n += view[i] != m_Bare[size_t(rotation)][i] && !m_Supports[view[i]] ? 1 : 0;
        return n;
    }
    // Four views side by side, the rotations in order.
    static void Write(const std::vector<std::vector<uint8_t>>& views, const std::string& name) {
        std::vector<uint8_t> rgba(size_t(W) * 4 * H * 4, 0);
        for (size_t k = 0; k < views.size(); ++k)
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const PaletteEntry& p = game_palette[views[k][size_t(y) * W + size_t(x)]];
                    uint8_t* at = &rgba[((size_t(y) * W * 4) + k * W + size_t(x)) * 4];
                    at[0] = p.m_Red;
                    at[1] = p.m_Green;
                    at[2] = p.m_Blue;
                    at[3] = 255;
                }
        host::png_write_rgba(std::string(PW_TEST_BINARY_DIR) + "/" + name, rgba.data(), rgba.size(), W * 4, H, false);
    }

    TempDir m_Resources, m_Extended;
    std::vector<uint8_t> m_SpriteData;
    std::vector<bool> m_Supports;
    std::array<std::vector<uint8_t>, 4> m_Bare;
};

// Ride 0 of `ride_type` in the test's colours with the one piece `type` laid whole at the test
// tile, heading along +x, its origin `raise` units over the land: the piece as the
// construction places it, whether or not anything draws it.
int lay(int ride_type, int type, int raise, bool inverted) {
    Ride& r = g_GameState.m_Park.m_Rides[0];
    r.m_Type = uint8_t(ride_type);
    r.m_Status = RIDE_STATUS_CLOSED;
    for (int scheme = 0; scheme < RIDE_TRACK_COLOUR_SCHEMES; ++scheme) {
        r.m_TrackMainColours[scheme] = MAIN;
        r.m_TrackAdditionalColours[scheme] = SECOND;
        r.m_TrackSupportColours[scheme] = SUPPORTS;
    }
    for (int st = 0; st < RIDE_STATION_COUNT; ++st)
        r.m_Entrances[st] = r.m_Exits[st] = RIDE_TILE_NONE;
    int laid = 0;
    for (int s = 0;; ++s) {
        const TrackBlock* b = track_piece_block(TRACK_SET_STANDARD, type, s);
        if (b == nullptr || b->m_Index == TRACK_BLOCK_END)
            break;
        const int base = (LAND * 8 + raise + b->m_Z) / 8;
        TileElement* e = map_insert_element(AT * 32 + b->m_X, AT * 32 + b->m_Y, base, 0x0F);
        if (e == nullptr)
            continue;
        tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
        tile_element_set_clearance(e, base + std::max(1, b->m_Clearance / 8));
        track_element_set_ride(e, 0);
        track_element_set_type(e, type);
        track_element_set_sequence(e, s);
        track_element_set_direction(e, 0);
        track_element_set_inverted(e, inverted);
        ++laid;
    }
    return laid;
}

bool has_track(int ride_type) {
    return !ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) &&
           !ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_STALL_OR_FACILITY) && content_roster_type_painted(ride_type);
}

// The track types the construction screen offers an object of `types` built as `ride_type`,
// within the track features of `groups_type` (the ride type's own, or in the inverted form its
// alternative's) and the groups the form draws.
std::vector<int> offered(const std::vector<uint8_t>& types, int ride_type, int groups_type, bool inverted) {
    uint32_t masks[2] = {0, 0};
    for (uint8_t t : types) {
        uint32_t g[2];
        content_roster_painted_groups(t, g);
        masks[0] |= g[0];
        masks[1] |= g[1];
    }
    const RideTypeTrackFeaturesEntry* f = ride_type_track_features(groups_type);
    masks[0] &= f ? f->m_Features[0] : 0;
    masks[1] &= f ? f->m_Features[1] : 0;
    track_groups_drawn_in_form(ride_type, inverted, &masks[0], &masks[1]);
    const bool diagonal = ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_DIAGONAL);
    std::vector<int> out;
    for (int type = 0; type < TRACK_TYPE_COUNT; ++type) {
        uint32_t needs[2];
        if (!content_roster_piece_needs(groups_type, type, needs))
            continue;
        if ((needs[0] & ~masks[0]) || (needs[1] & ~masks[1]))
            continue;
        if (type >= 133 && type <= 171 && !diagonal)
            continue;
        out.push_back(type);
    }
    return out;
}

}  // namespace

TEST_F(OfferedTrackArt, EveryOfferedPieceShowsItsTrackInEveryRotation) {
    std::string error;
    const std::vector<ContentRosterRow>& rows = content_roster_rows(&error);
    ASSERT_FALSE(rows.empty()) << error;
    std::set<std::tuple<int, int, bool>> seen;
    int checked = 0, failed = 0;
    for (const ContentRosterRow& row : rows)
        for (uint8_t rt : row.m_RideTypes) {
            if (!has_track(rt))
                continue;
            // Ride types with an inverted variant build either form: the inverted one with
            // their alternative's groups.
            const RideTypeDefaultsEntry* d = ride_type_defaults(rt);
            const bool variant = d != nullptr && (d->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK) != 0;
            for (const bool inverted : {false, true}) {
                if (inverted && !variant)
                    continue;
                const uint8_t alt = ride_type_alternative(rt);
                const int groups = inverted && alt != RIDE_TYPE_NONE_ALTERNATIVE ? alt : rt;
                for (int type : offered(row.m_RideTypes, rt, groups, inverted)) {
                    if (!seen.insert({rt, type, inverted}).second)
                        continue;
                    Flat();
                    ASSERT_GT(lay(rt, type, 96, inverted), 0) << "ride type " << int(rt) << " track type " << type;
                    ++checked;
                    std::vector<std::vector<uint8_t>> views;
                    bool shown = true;
                    for (int rotation = 0; rotation < 4; ++rotation) {
                        views.push_back(View(rotation));
                        const int n = TrackPixels(views.back(), rotation);
                        EXPECT_GT(n, 0) << row.m_Identifier << ": ride type " << int(rt) << " track type " << type
                                        << (inverted ? " inverted" : "") << " rotation " << rotation
                                        << " draws no track";
                        shown = shown && n > 0;
                    }
                    if (!shown && ++failed <= 40)
                        Write(views, "offered_track_" + std::to_string(rt) + "_" + std::to_string(type) +
                                         (inverted ? "_inverted" : "") + ".png");
                }
            }
        }
    EXPECT_GT(checked, 1000);
}
