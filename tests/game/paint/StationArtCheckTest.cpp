// The tracked rides' stations as the game's view draws them with the build's sprite data: a
// station of three tiles with its entrance and exit on flat land, in a style with no walls
// or roof, seen at zoom 0 in the four view rotations (station_art_<ride type>.png beside the
// test binary).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map_types.h"
#include "game/map/plugin.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/view_render.h"
#include "platform/host/PngFile.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TrackCircuitBuilder.h"

namespace {

constexpr int MAP = MAP_SIZE_MIN, LAND = 8, VIEW = 1;
constexpr int AT_X = 20, AT_Y = 24;  // the station's first tile; it runs on along +x
constexpr int STATION_TILES = 3;
constexpr int W = 200, H = 160;

struct StationArt : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dense_park_set_up_art(m_Resources.Path(), m_Extended.Path(), m_SpriteData));
        palette_set_default();
        ASSERT_TRUE(track_circuit_flat_map(MAP, LAND));
        for (int rotation = 0; rotation < 4; ++rotation)
            m_Bare[size_t(rotation)] = View(rotation);
    }
    void TearDown() override {
        plugin_data_init();
        filer_destroy();
        cGame_Utils_Memory::Destroy();
    }
    // The frame's top left corner (zoom-0 screen units) round the station at `rotation`.
    static std::pair<int32_t, int32_t> Corner(int rotation) {
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(AT_X * 32 + 48), uint16_t(AT_Y * 32 + 16), uint16_t(LAND * 8 + 16), &sx, &sy,
                              uint8_t(rotation));
        return {(sx - W / 2) & ~7, (sy - H / 2) & ~7};
    }
    std::vector<uint8_t> View(int rotation) {
        const auto [left, top] = Corner(rotation);
        IndexedBitmap bitmap(W, H);
        const DrawingTarget target{
            bitmap.GetPixels(), int16_t(left), int16_t(top), uint16_t(W), uint16_t(H), uint16_t(bitmap.GetPitch()), 0};
        view_mark_dirty(VIEW);
        game_view_render(target, VIEW, uint32_t(rotation), 0);
        std::vector<uint8_t> out;
        for (int y = 0; y < H; ++y)
            out.insert(out.end(), bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch()),
                       bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch()) + W);
        return out;
    }
    // The frame pixels of the land of the station's tiles, two units in from their edges.
    static std::set<size_t> Ground(int rotation) {
        const auto [left, top] = Corner(rotation);
        std::set<size_t> out;
        for (int t = 0; t < STATION_TILES; ++t)
            for (float a = 2.0f; a <= 30.0f; a += 0.5f)
                for (float b = 2.0f; b <= 30.0f; b += 0.5f) {
                    int32_t sx = 0, sy = 0;
                    paint_world_to_screen(uint16_t(float((AT_X + t) * 32) + a), uint16_t(float(AT_Y * 32) + b),
                                          uint16_t(LAND * 8), &sx, &sy, uint8_t(rotation));
                    const int x = sx - left, y = sy - top;
                    if (x >= 0 && y >= 0 && x < W && y < H)
                        out.insert(size_t(y) * W + size_t(x));
                }
        return out;
    }
    // Four views side by side, the rotations in order, beside the test binary.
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
    std::array<std::vector<uint8_t>, 4> m_Bare;
};

}  // namespace

// Of the land under the wooden coaster's station nothing shows, in any rotation: ride type 52
// draws no floor of its own (the families with open track show the land between their rails,
// as on their level track) and stands its platforms 9 units over the deck, and the land showed
// between the far platform and the deck and under the platforms' edges. (Ride type 53 draws its
// station's track with its brakes' image, so that takes no floor.)
TEST_F(StationArt, NoLandShowsUnderTheWoodenCoastersStation) {
    constexpr int WOODEN = 52;
    ASSERT_TRUE(track_circuit_painted(WOODEN, 2));
    TrackCircuitLook look;
    look.m_EntranceStyle = 0;  // no walls or roof over the station
    track_circuit_lay(0, WOODEN, AT_X, AT_Y, LAND, look);
    std::vector<std::vector<uint8_t>> views;
    for (int rotation = 0; rotation < 4; ++rotation) {
        views.push_back(View(rotation));
        const std::set<size_t> ground = Ground(rotation);
        int bare = 0;
        for (const size_t at : ground)
            bare += views.back()[at] == m_Bare[size_t(rotation)][at] ? 1 : 0;
        EXPECT_EQ(bare, 0) << "rotation " << rotation << ": " << bare << " of " << ground.size()
                           << " pixels of the land under the station show";
    }
    Write(views, "station_art_52.png");
}
