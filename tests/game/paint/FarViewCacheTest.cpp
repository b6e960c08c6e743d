// The far-view cache against painting afresh: frames of a zoomed-out view drawn from the
// bands it kept must come out byte for byte as the painter paints them, through edits of the
// map (by the game's commands and by a plain write to an element), rotations and zooms; the
// bands over an edit are painted again on the first frame after it, the others drawn. Bands
// of track and entrances are kept while their rides, the clock and the signs' texts hold
// still: each change of them shows on the next frame, and stale pixels show when the cache
// is made to overlook it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/font.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/map_selection.h"
#include "game/core/scrolling_text.h"
#include "game/core/window_update.h"
#include "game/files/track_design_scenery.h"
#include "game/map/map.h"
#include "game/map/marked_elements.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_surface.h"
#include "game/paint/view_render.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/ObjectTestFolders.h"
#include "tests/support/TrackCircuitBuilder.h"

namespace {

constexpr int VIEW = 1;
constexpr int WIDTH = 480;
constexpr int HEIGHT = 270;
constexpr uint32_t FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
constexpr int WHOLE_TILES = 4;

int32_t at(int tile) { return tile * MAP_TILE_SIZE; }

// Bare flat dry land: only a surface on the tile.
bool bare(int col, int row) {
    TileElement* s = map_get_surface_element_at(at(col), at(row));
    return s != nullptr && surface_element_get_slope(s) == 0 && surface_element_get_water_level(s) == 0 &&
           map_get_first_element_at(at(col), at(row)) == s && map_next_element(s) == nullptr;
}

TileElement* first_of_kind(int col0, int row0, int col1, int row1, int kind) {
    for (int row = row0; row < row1; ++row)
        for (int col = col0; col < col1; ++col)
            for (TileElement* e = map_get_first_element_at(at(col), at(row)); e; e = map_next_element(e))
                if (tile_element_get_kind(e) == kind)
                    return e;
    return nullptr;
}

struct FarViewCache : ObjectTestFolders {
    void SetUp() override {
        ObjectTestFolders::SetUp();
        ASSERT_TRUE(dense_park_set_up_art(m_Resources.Path(), m_Extended.Path(), m_SpriteData));
        ASSERT_TRUE(dense_park_build());
        // No tool's selection, overlay or marks: those views take no cache.
        g_MapSelection.m_Flags = 0;
        g_PaintGameInputs = PaintGameInputs{};
        marked_elements_clear();
        if (track_design_scenery_select_is_active())
            track_design_scenery_select_end();
    }
    void TearDown() override {
        view_render_cache_forget();
        view_set_rotation_cache(VIEW, 0);
        views_clear_dirty();
        ObjectTestFolders::TearDown();
        cGame_Utils_Memory::Destroy();
    }

    // The view centred on the park, every strip dirty; `cached` lets the render use the
    // far-view cache; m_Strips paints it strip by strip.
    std::vector<uint8_t> Render(int rotation, int zoom, bool cached) {
        std::vector<uint8_t> pixels(size_t(WIDTH) * HEIGHT, 0xEE);
        const int mid = map_get_size() * 16;
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(mid), uint16_t(mid), 112, &sx, &sy, uint8_t(rotation));
        const DrawingTarget target{
            pixels.data(),           int16_t(sx - (WIDTH << zoom) / 2), int16_t(sy - (HEIGHT << zoom) / 2),
            uint16_t(WIDTH << zoom), uint16_t(HEIGHT << zoom),          uint16_t(WIDTH),
            uint16_t(zoom)};
        view_set_rotation_cache(VIEW, rotation);
        view_mark_dirty(VIEW);
        ViewRenderCacheGuard cache(cached);
        if (m_Strips) {
            ViewRenderStripGuard strips_only;
            game_view_render(target, VIEW, uint32_t(rotation), 0);
        } else {
            game_view_render(target, VIEW, uint32_t(rotation), 0);
        }
        views_clear_dirty();
        return pixels;
    }

    struct Bands {
        uint64_t m_Drawn;   // from the cache
        uint64_t m_Missed;  // looked for, painted
    };

    // A cached frame against a fresh paint of the same view; its bands.
    Bands ExpectCachedFrameAsPainted(int rotation, int zoom) {
        const std::vector<uint8_t> painted = Render(rotation, zoom, false);
        const FarViewCacheCounts before = view_render_cache_counts();
        const std::vector<uint8_t> cached = Render(rotation, zoom, true);
        const FarViewCacheCounts after = view_render_cache_counts();
        const Bands bands{after.m_Drawn - before.m_Drawn, after.m_Missed - before.m_Missed};
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < painted.size(); ++i)
            if (painted[i] != cached[i] && differ++ == 0)
                first = i;
        EXPECT_EQ(differ, 0u) << "rotation " << rotation << " zoom " << zoom << ": first at " << first % WIDTH << ","
                              << first / WIDTH;
        return bands;
    }

    // Three frames after a change of the map, each as painted: the first paints again more
    // bands than the still view before it did (`still`; unless `repaints` is false: a band
    // track painted stays painted) and, for a change of a few tiles (`local`), not all; the
    // third draws bands from the cache.
    void ExpectFramesAfterEdit(const std::string& what, int rotation, int zoom, Bands still, bool repaints,
                               bool local) {
        SCOPED_TRACE(what + ", rotation " + std::to_string(rotation) + " zoom " + std::to_string(zoom));
        const Bands first = ExpectCachedFrameAsPainted(rotation, zoom);
        if (repaints) {
            EXPECT_GT(first.m_Missed, still.m_Missed);
        }
        if (local) {
            EXPECT_GT(first.m_Drawn, 0u);
        }
        ExpectCachedFrameAsPainted(rotation, zoom);
        EXPECT_GT(ExpectCachedFrameAsPainted(rotation, zoom).m_Drawn, 0u);
    }
    // Frames of another rotation or zoom, each as painted; the third draws bands from the cache.
    void ExpectFramesAfterTurn(const std::string& what, int rotation, int zoom) {
        SCOPED_TRACE(what + ", rotation " + std::to_string(rotation) + " zoom " + std::to_string(zoom));
        ExpectCachedFrameAsPainted(rotation, zoom);
        ExpectCachedFrameAsPainted(rotation, zoom);
        EXPECT_GT(ExpectCachedFrameAsPainted(rotation, zoom).m_Drawn, 0u);
    }

    std::vector<uint8_t> m_SpriteData;
    bool m_Strips = false;
};

void count_draw(void* user, const PaintObservedDraw&) { ++*static_cast<size_t*>(user); }

TEST_F(FarViewCache, FramesOfAStillParkComeOutAsPaintedAtEveryRotationAndZoom) {
    // In bands and strip by strip (each strip a band of its own).
    for (const bool strips : {false, true}) {
        m_Strips = strips;
        for (int rotation = 0; rotation < 4; ++rotation)
            for (int zoom = 1; zoom < 4; ++zoom) {
                SCOPED_TRACE(std::string(strips ? "strips" : "bands") + " rotation " + std::to_string(rotation) +
                             " zoom " + std::to_string(zoom));
                uint64_t drawn = 0;
                for (int frame = 0; frame < 3; ++frame)
                    drawn += ExpectCachedFrameAsPainted(rotation, zoom).m_Drawn;
                EXPECT_GT(drawn, 0u);
            }
    }
    m_Strips = false;
    // Kept bands are drawn again by copying their pixels; while draws are observed, by their
    // draws: the observer sees every draw of the frame.
    Render(0, 2, true);
    size_t painted = 0, cached = 0;
    PaintDrawObserver observer{count_draw, &painted};
    paint_session_set_draw_observer(&observer);
    Render(0, 2, false);
    observer.m_User = &cached;
    const uint64_t kept = view_render_cache_counts().m_Drawn;
    Render(0, 2, true);
    paint_session_set_draw_observer(nullptr);
    EXPECT_GT(view_render_cache_counts().m_Drawn, kept);
    EXPECT_GT(painted, 0u);
    EXPECT_EQ(cached, painted);
    // Zoom 0 keeps nothing.
    const uint64_t before = view_render_cache_counts().m_Drawn;
    for (int frame = 0; frame < 3; ++frame)
        Render(0, 0, true);
    EXPECT_EQ(view_render_cache_counts().m_Drawn, before);
}

TEST_F(FarViewCache, EditsOfTheMapShowOnTheFirstFrameAfterThem) {
    const int mid = DENSE_PARK_SIZE / 2;
    rides_reset_all();
    // Bare tiles near the centre for the commands.
    std::vector<std::pair<int, int>> tiles;
    for (int row = mid - 6; row < mid + 6; ++row)
        for (int col = mid - 6; col < mid + 6; ++col)
            if (bare(col, row) && bare(col - 1, row) && bare(col + 1, row))
                tiles.push_back({col, row});
    ASSERT_GE(tiles.size(), 9u);
    const TileElement* path = first_of_kind(1, 1, DENSE_PARK_SIZE - 1, DENSE_PARK_SIZE - 1, TILE_ELEMENT_KIND_PATH);
    TileElement* tree = first_of_kind(mid - 6, mid - 6, mid + 6, mid + 6, TILE_ELEMENT_KIND_SMALL_SCENERY);
    ASSERT_NE(path, nullptr);
    ASSERT_NE(tree, nullptr);
    const int footpath = path_element_get_type(path);
    const int scenery = small_scenery_element_get_slot(tree);

    struct Edit {
        const char* m_What;
        std::function<bool()> m_Do;
        int m_Rotation;
        int m_Zoom;
        bool m_Repaints = true;
        bool m_Local = true;
    };
    const auto [lx, ly] = tiles[0];
    const auto [px, py] = tiles[4];
    const auto [sx, sy] = tiles[8];
    const Edit edits[] = {
        {"land raised",
         [&] {
             return game_command_issue(GAME_COMMAND_RAISE_LAND_AREA, at(lx), at(ly), FLAGS, at(lx), at(ly), WHOLE_TILES,
                                       0) != GAME_COMMAND_FAILURE;
         },
         0, 1},
        {"a path built",
         [&] {
             const int base = tile_element_get_base(map_get_surface_element_at(at(px), at(py)));
             return game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, at(px), at(py), FLAGS, base, footpath, 0, 0) !=
                    GAME_COMMAND_FAILURE;
         },
         1, 2},
        {"scenery placed",
         [&] {
             return game_command_issue(GAME_COMMAND_PLACE_SMALL_SCENERY, at(sx), at(sy), FLAGS, 0, scenery, 0, 0) !=
                    GAME_COMMAND_FAILURE;
         },
         2, 3},
        // A write no command makes and no view hears of.
        {"a tree recoloured in place",
         [&] {
             small_scenery_element_set_primary_colour(tree, (small_scenery_element_get_primary_colour(tree) + 5) % 32);
             return true;
         },
         0, 2},
        // A ride's circuit north of the centre: its bands are painted from then on.
        {"a circuit laid",
         [&] {
             const int land = tile_element_get_base(map_get_surface_element_at(at(mid - 10), at(mid - 14)));
             return track_circuit_lay(0, 15, mid - 10, mid - 14, land).m_Elements > 0;
         },
         1, 2, true, false},
        {"a track piece removed",
         [&] {
             TileElement* track = first_of_kind(mid - 10, mid - 14, mid + 8, mid, TILE_ELEMENT_KIND_TRACK);
             if (track == nullptr)
                 return false;
             map_remove_element(track);
             return true;
         },
         3, 2, false},
    };
    for (const Edit& edit : edits) {
        // The view as it stood, kept in the cache, before the edit.
        ExpectCachedFrameAsPainted(edit.m_Rotation, edit.m_Zoom);
        ExpectCachedFrameAsPainted(edit.m_Rotation, edit.m_Zoom);
        const Bands still = ExpectCachedFrameAsPainted(edit.m_Rotation, edit.m_Zoom);
        ASSERT_TRUE(edit.m_Do()) << edit.m_What;
        ExpectFramesAfterEdit(edit.m_What, edit.m_Rotation, edit.m_Zoom, still, edit.m_Repaints, edit.m_Local);
        // Turned and zoomed, the edit stays.
        ExpectFramesAfterTurn(std::string(edit.m_What) + ", turned", (edit.m_Rotation + 1) & 3, edit.m_Zoom);
        ExpectCachedFrameAsPainted((edit.m_Rotation + 1) & 3, edit.m_Zoom % 3 + 1);
        ExpectCachedFrameAsPainted((edit.m_Rotation + 1) & 3, edit.m_Zoom % 3 + 1);
    }
}

// Rides near the centre, their entrances' signs at zoom 1: bands of their track and
// entrances are drawn from the cache while nothing they read changes; each change to a ride's
// record, the clock or the signs' slots shows on the first frame after it, and, with the
// cache made to overlook what its bands read, stale pixels show instead.
TEST_F(FarViewCache, TrackBandsAreKeptWhileTheirRidesTheClockAndTheSignsHoldStill) {
    const int mid = DENSE_PARK_SIZE / 2;
    rides_reset_all();
    struct Circuit {
        uint8_t m_Type;
        int m_X, m_Y;
    };
    // Three ride types' circuits among the dense park's trees and paths, an entrance style each.
    const Circuit circuits[] = {{15, mid - 6, mid - 2}, {24, mid + 1, mid - 9}, {11, mid - 9, mid + 3}};
    for (size_t i = 0; i < std::size(circuits); ++i) {
        const Circuit& c = circuits[i];
        const int land = tile_element_get_base(map_get_surface_element_at(at(c.m_X), at(c.m_Y)));
        TrackCircuitLook look;
        look.m_EntranceStyle = uint8_t(1 + i);
        ASSERT_GT(track_circuit_lay(int(i), c.m_Type, c.m_X, c.m_Y, land, look).m_Elements, 0);
    }
    Ride* ride = ride_get_used(0);
    ASSERT_NE(ride, nullptr);
    build_font_glyph_tables();

    // A still view: after a frame that keeps them, every band is drawn from the cache.
    for (int zoom = 1; zoom < 4; ++zoom)
        for (int rotation = 0; rotation < 4; rotation += 3) {
            SCOPED_TRACE("still, rotation " + std::to_string(rotation) + " zoom " + std::to_string(zoom));
            ExpectCachedFrameAsPainted(rotation, zoom);
            ExpectCachedFrameAsPainted(rotation, zoom);
            const Bands still = ExpectCachedFrameAsPainted(rotation, zoom);
            EXPECT_GT(still.m_Drawn, 0u);
            EXPECT_EQ(still.m_Missed, 0u);
        }

    struct Change {
        const char* m_What;
        std::function<void()> m_Do;
        int m_Zoom;
        bool m_Stale;  // overlooked, it leaves stale pixels
    };
    const Change changes[] = {
        {"a ride's track recoloured",
         [&] { ride->m_TrackMainColours[0] = uint8_t((ride->m_TrackMainColours[0] + 9) % 32); }, 2, true},
        {"a ride's supports recoloured",
         [&] { ride->m_TrackSupportColours[0] = uint8_t((ride->m_TrackSupportColours[0] + 11) % 32); }, 3, true},
        {"a ride's entrance restyled", [&] { ride->m_EntranceStyle = uint8_t((ride->m_EntranceStyle + 4) % 12); }, 1,
         true},
        // Its sign asks for the ride's name in place of the closed text (here drawn alike).
        {"a ride opened", [&] { ride->m_Status = RIDE_STATUS_OPEN; }, 1, false},
        // The signs scroll.
        {"the clock run on", [&] { g_GameState.m_Park.m_ScenarioTicks += 24; }, 1, true},
        // Every sign made again, perhaps into other slots.
        {"the signs' slots emptied", [] { scrolling_text_invalidate_all(); }, 1, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.m_What);
        for (int frame = 0; frame < 3; ++frame)
            ExpectCachedFrameAsPainted(0, change.m_Zoom);
        const Ride saved = *ride;
        const uint32_t ticks = g_GameState.m_Park.m_ScenarioTicks;
        change.m_Do();
        if (change.m_Stale) {
            // Overlooked: the kept bands show the ride as it was.
            // The cached frame first: a fresh paint may make a sign again in the slot a kept
            // band shows.
            std::vector<uint8_t> stale;
            {
                ViewRenderCacheIgnoreReadsGuard overlook;
                stale = Render(0, change.m_Zoom, true);
            }
            EXPECT_NE(stale, Render(0, change.m_Zoom, false));
            // The bands drawn stale are painted again once the cache looks.
            *ride = saved;
            g_GameState.m_Park.m_ScenarioTicks = ticks;
            for (int frame = 0; frame < 3; ++frame)
                ExpectCachedFrameAsPainted(0, change.m_Zoom);
            change.m_Do();
        }
        const Bands first = ExpectCachedFrameAsPainted(0, change.m_Zoom);
        EXPECT_GT(first.m_Missed, 0u);
        ExpectCachedFrameAsPainted(0, change.m_Zoom);
        const Bands third = ExpectCachedFrameAsPainted(0, change.m_Zoom);
        EXPECT_GT(third.m_Drawn, 0u);
        EXPECT_EQ(third.m_Missed, 0u);
    }
}

}  // namespace
