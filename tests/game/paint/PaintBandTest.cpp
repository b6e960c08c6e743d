// Bands against the strip-by-strip reference: the dense and the first park drawn from the
// generated art at every rotation and zoom, with every strip dirty and with patterns of
// dirty strips, must come out byte for byte the same, and clean strips keep their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/default_park.h"
#include "game/core/game_config.h"
#include "game/core/game_memory.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw_internal.h"
#include "game/paint/view_render.h"
#include "game/peeps/guest_create.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"

namespace {

constexpr int VIEW = 1;

enum class Dirty {
    ALL,          // the whole view
    EVERY_OTHER,  // strips 1, 3, 5, ...
    ONE,          // the middle strip
    EDGE_RUN,     // the last five strips, up to the view's right edge
};

const char* dirty_name(Dirty d) {
    switch (d) {
    case Dirty::ALL: return "all";
    case Dirty::EVERY_OTHER: return "every other";
    case Dirty::ONE: return "one";
    case Dirty::EDGE_RUN: return "edge run";
    }
    return "?";
}

uint8_t canary(size_t i) { return uint8_t(181 + i % 61); }

// The strips of a target as the renderer cuts them: view x, width and first surface column.
struct CutStrip {
    int32_t m_X;
    int32_t m_Width;
    int32_t m_Column;
};

std::vector<CutStrip> cut(int32_t x, int32_t width, int zoom) {
    std::vector<CutStrip> strips;
    int32_t w = 32 - (x & 31);
    int32_t column = 0;
    while (width > 0) {
        w = std::min(w, width);
        strips.push_back({x, w, column});
        x += w;
        width -= w;
        column += w >> zoom;
        w = 32;
    }
    return strips;
}

// The view's column of the strip at view x.
int view_column(int32_t x, int rotation) {
    switch (rotation) {
    case 0:
    case 2: return (x + 0x2000) / 32;
    case 1: return (x + 0x4000) / 32;
    default: return x >> 5;
    }
}

// Marks one column of the view dirty through the tile-column invalidation.
void mark_column(int column, int rotation) {
    const int c = column * 32 + 1;
    switch (rotation) {
    case 0: view_invalidate_tile_column(0, c - 8192, 2); break;
    case 1: view_invalidate_tile_column(0, 16384 - c, 2); break;
    case 2: view_invalidate_tile_column(c - 8192, 0, 2); break;
    default: view_invalidate_tile_column(c, 0, 2); break;
    }
}

// The land painted as the game paints it, then a stack of small images right of the
// tile's centre (which lies on a strip's edge): a park crowded enough to fill the pools.
// Each image meets one strip, so a band of eight holds about eight strips' structs.
constexpr uint32_t CROWD_IMAGE = SPRITE_FILE_ENTRY_COUNT;  // the first object image
const uint8_t CROWD_PIXELS[4] = {77, 77, 77, 77};
int s_Crowd = 0;
void crowded_land(TileElement* element, int direction, int height) {
    element_painter_table_default().m_Painters[0](element, direction, height);
    for (int i = 1; i <= s_Crowd; ++i)
        paint_add_sprite(CROWD_IMAGE, height + i % 16, 16, 16, 1, 1, 0);
}

struct PaintBand : ObjectTestFolders {
    void SetUp() override {
        ObjectTestFolders::SetUp();
        ASSERT_TRUE(dense_park_set_up_art(m_Resources.Path(), m_Extended.Path(), m_SpriteData));
    }
    void TearDown() override {
        g_ElementPainterTable = element_painter_table_default();
        sprite_table[CROWD_IMAGE] = SpriteEntry{};
        view_set_rotation_cache(VIEW, 0);
        views_clear_dirty();
        ObjectTestFolders::TearDown();
        cGame_Utils_Memory::Destroy();
    }

    // A view of m_Width x m_Height pixels centred on the park, its left edge `shift` past a
    // multiple of 32, drawn over a canary with the strips of `dirty` dirty. Strips the
    // render must not touch are listed in `clean` (surface columns, first and end).
    std::vector<uint8_t> Render(int rotation, int zoom, Dirty dirty, int shift, bool bands,
                                std::vector<std::pair<int, int>>* clean = nullptr) {
        const int pitch = m_Width + 4;  // a margin the render must not touch either
        std::vector<uint8_t> pixels(size_t(pitch) * size_t(m_Height));
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = canary(i);
        const int mid = map_get_size() * 16;
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(mid), uint16_t(mid), 112, &sx, &sy, uint8_t(rotation));
        const int32_t left = ((sx - (m_Width << zoom) / 2) & ~31) + shift;
        const int32_t top = sy - (m_Height << zoom) / 2;
        const int32_t width = m_Width << zoom;
        const DrawingTarget target{
            pixels.data(),   int16_t(left), int16_t(top), uint16_t(width), uint16_t(m_Height << zoom),
            uint16_t(pitch), uint16_t(zoom)};
        const std::vector<CutStrip> strips = cut(left, width, zoom);
        view_set_rotation_cache(VIEW, rotation);
        views_clear_dirty();
        const int n = int(strips.size());
        for (int i = 0; i < n; ++i) {
            const bool on = dirty == Dirty::ALL || (dirty == Dirty::EVERY_OTHER && i % 2 == 1) ||
                            (dirty == Dirty::ONE && i == n / 2) || (dirty == Dirty::EDGE_RUN && i >= n - 5);
            if (on)
                mark_column(view_column(strips[size_t(i)].m_X, rotation), rotation);
        }
        if (dirty == Dirty::ALL)
            view_mark_dirty(VIEW);
        if (clean) {
            clean->clear();
            for (const CutStrip& s : strips) {
                const int column = view_column(s.m_X, rotation);
                if (column >= 0 && column < 512 && !view_is_wholly_dirty(VIEW) && !view_column_is_dirty(VIEW, column))
                    clean->push_back({s.m_Column, s.m_Column + (s.m_Width >> zoom)});
            }
            clean->push_back({m_Width, pitch});
        }
        if (bands) {
            game_view_render(target, VIEW, uint32_t(rotation), 0);
        } else {
            ViewRenderStripGuard strips_only;
            ViewRenderCacheGuard painted(false);
            game_view_render(target, VIEW, uint32_t(rotation), 0);
        }
        return pixels;
    }

    // Every case of the table for the park built: bands equal strips, clean strips keep
    // the canary.
    void ExpectBandsEqualStrips() {
        struct Case {
            Dirty m_Dirty;
            int m_Shift;
        };
        const Case cases[] = {
            {Dirty::ALL, 0}, {Dirty::ALL, 13}, {Dirty::EVERY_OTHER, 0}, {Dirty::ONE, 5}, {Dirty::EDGE_RUN, 13},
        };
        for (int rotation = 0; rotation < 4; ++rotation)
            for (int zoom = 0; zoom < 4; ++zoom)
                for (const Case& c : cases) {
                    SCOPED_TRACE(std::string(dirty_name(c.m_Dirty)) + " shift " + std::to_string(c.m_Shift) +
                                 " rotation " + std::to_string(rotation) + " zoom " + std::to_string(zoom));
                    std::vector<std::pair<int, int>> clean;
                    const std::vector<uint8_t> strips = Render(rotation, zoom, c.m_Dirty, c.m_Shift, false);
                    const std::vector<uint8_t> bands = Render(rotation, zoom, c.m_Dirty, c.m_Shift, true, &clean);
                    ExpectSame(strips, bands);
                    ExpectCanary(bands, clean);
                }
    }

    void ExpectSame(const std::vector<uint8_t>& strips, const std::vector<uint8_t>& bands) const {
        ASSERT_EQ(strips.size(), bands.size());
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < strips.size(); ++i)
            if (strips[i] != bands[i] && differ++ == 0)
                first = i;
        const int pitch = m_Width + 4;
        EXPECT_EQ(differ, 0u) << "first at " << first % size_t(pitch) << "," << first / size_t(pitch);
    }

    void ExpectCanary(const std::vector<uint8_t>& pixels, const std::vector<std::pair<int, int>>& clean) const {
        const int pitch = m_Width + 4;
        int touched = 0;
        for (const auto& [c0, c1] : clean)
            for (int y = 0; y < m_Height; ++y)
                for (int x = c0; x < c1; ++x) {
                    const size_t i = size_t(y) * size_t(pitch) + size_t(x);
                    touched += pixels[i] != canary(i);
                }
        EXPECT_EQ(touched, 0);
    }

    int m_Width = 480;
    int m_Height = 270;
    std::vector<uint8_t> m_SpriteData;
};

TEST_F(PaintBand, TheDenseParkComesOutAsTheStripsPaintIt) {
    ASSERT_TRUE(dense_park_build());
    ExpectBandsEqualStrips();
}

TEST_F(PaintBand, TheFirstParkComesOutAsTheStripsPaintIt) {
    ASSERT_TRUE(default_park_build());
    ExpectBandsEqualStrips();
}

TEST_F(PaintBand, ABandThatFillsItsPoolIsPaintedInHalvesDownToTheStripsRule) {
    ASSERT_TRUE(dense_park_build());
    g_ElementPainterTable.m_Painters[0] = crowded_land;
    sprite_table[CROWD_IMAGE] = SpriteEntry{CROWD_PIXELS, 2, 2, 0, -1, SPRITE_FLAG_BITMAP, 0, 4};
    m_Width = 256;
    m_Height = 128;
    // 150 images a tile fill a band's pool at zoom 2, not its halves' nor a strip's.
    s_Crowd = 150;
    const std::vector<uint8_t> strips = Render(0, 2, Dirty::ALL, 0, false);
    {
        LogCapture log;
        const std::vector<uint8_t> bands = Render(0, 2, Dirty::ALL, 0, true);
        EXPECT_EQ(log.Count("filled the paint pool"), 1);
        ExpectSame(strips, bands);
    }
    // 1000 fill a strip's pool too: a strip painted alone keeps its rule, losing the
    // sprites after the pool's end as the strip path does.
    s_Crowd = 1000;
    const std::vector<uint8_t> one = Render(0, 2, Dirty::ONE, 0, false);
    EXPECT_GT(g_PaintSession.m_NextFree, uint32_t(PAINT_POOL_END_MARKER));
    ExpectSame(one, Render(0, 2, Dirty::ONE, 0, true));
}

// A frame's draws by kind, through the draw observer.
struct FrameDraws {
    int m_All = 0;
    int m_Water = 0;  // blended over the target
    int m_Ghost = 0;  // the construction ghost as glass, a remap of the target

    static void Count(void* user, const PaintObservedDraw& d) {
        FrameDraws& f = *static_cast<FrameDraws*>(user);
        ++f.m_All;
        const uint32_t bits = d.m_Image & ~IMAGE_ID_INDEX_MASK;
        f.m_Water += !d.m_Mask && (bits & IMAGE_ID_REMAP_BITS) == (IMAGE_ID_TRANSLUCENT | IMAGE_ID_COLOUR_MAP);
        f.m_Ghost += !d.m_Mask && bits == PAINT_COLOUR_GHOST_GLASS;
    }
};

TEST_F(PaintBand, WaterGuestsAndAGlassGhostDrawAsEveryMachineDrawsThem) {
    // The dense park's lakes blended (in blocks where the machine has byte permutes), guests
    // on its paths and a tree under construction drawn as glass: the frame at every rotation
    // as the blitter every machine has draws it, byte for byte.
    ASSERT_TRUE(dense_park_build());
    sprite_pool_reset();
    m_Width = 960;
    m_Height = 540;
    const int markers = game_get_construction_markers();
    game_set_construction_markers(1);
    const int mid = map_get_size() / 2;
    int guests = 0;
    bool ghost = false;
    for (int ty = mid - 6; ty < mid + 6; ++ty)
        for (int tx = mid - 6; tx < mid + 6; ++tx)
            for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e)) {
                const int kind = tile_element_get_kind(e);
                if (kind == TILE_ELEMENT_KIND_PATH && (tx + ty) % 2 == 0 &&
                    guest_create(tx * 32 + 16, ty * 32 + 16, tile_element_get_base(e) * 8))
                    ++guests;
                if (kind == TILE_ELEMENT_KIND_SMALL_SCENERY && !ghost) {
                    tile_element_set_ghost(e, true);
                    ghost = true;
                }
            }
    EXPECT_GT(guests, 10);
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE("rotation " + std::to_string(rotation));
        FrameDraws draws;
        const PaintDrawObserver observer{FrameDraws::Count, &draws};
        paint_session_set_draw_observer(&observer);
        const std::vector<uint8_t> blocks = Render(rotation, 0, Dirty::ALL, 0, true);
        paint_session_set_draw_observer(nullptr);
        const bool was = blit_use_masked_stores(false);
        const std::vector<uint8_t> plain = Render(rotation, 0, Dirty::ALL, 0, true);
        blit_use_masked_stores(was);
        EXPECT_GT(draws.m_Water, 8);
        EXPECT_GT(draws.m_Ghost, 0);
        ExpectSame(plain, blocks);
    }
    game_set_construction_markers(markers);
}

}  // namespace
