/*
 * Checks how the view renderer walks the map, using painters that record their calls in place of
 * the game's own. The fixture swaps every entry of both painter tables for a recorder, so a render
 * leaves a list of tiles, strips and sprite kinds that the tests compare with geometry worked out
 * separately. Tests that need real pixels or picks first load a small set of made-up images and
 * put a ground painter in for the land. The records and the paint session are global, so a test
 * clears or sets them before the render it wants to measure.
 */
#include "game/paint/view_render.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/locator.h"
#include "game/core/map_selection.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/tile_element.h"
#include "game/paint/view_pick.h"
#include "tests/game/paint/PaintTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

// View 0 is the one whose target is saved as the main view, so the tests render view 1 and can
// check that the saved one is untouched.
constexpr int VIEW = 1;
constexpr uint32_t IMG_GROUND = 20400;  // a 64-pixel diamond: a tile's ground
constexpr uint32_t IMG_ARROW = 0xC47;   // four 8 x 8 boxes

// One call of an element painter: the target in force at that moment and the tile being painted.
// During a strip walk the target is the strip, so m_StripX tells which strip made the call.
struct Visit {
    int16_t m_StripX;
    uint16_t m_StripWidth;
    int16_t m_TargetY;
    uint16_t m_X, m_Y;
};

// These are file-level because the painter tables hold plain functions, which have no way to reach
// the fixture.
std::vector<Visit> s_Visits;
std::vector<int> s_SpriteKinds;

// Reads the session's target instead of the one given to the renderer, since the renderer narrows
// it to a strip or band before walking tiles. It draws nothing, so a surface painted through it
// shows just the background.
void record_element(TileElement*, int, int) {
    const DrawingTarget* t = g_PaintSession.m_Target;
    s_Visits.push_back(
        {t->m_X, t->m_Width, t->m_Y, uint16_t(g_PaintSession.m_TileX), uint16_t(g_PaintSession.m_TileY)});
}

void record_sprite(const SpriteRecord* sprite, int, int) { s_SpriteKinds.push_back(sprite->m_Kind); }

// The land as a ground diamond that a pick can hit.
void ground_painter(TileElement* e, int, int height) {
    // Records the visit too, so the pick test can count passes while the ground is being drawn.
    // The zeros are placeholders that record_element ignores.
    record_element(e, 0, 0);
    // Set before the sprite is added, so that a pick landing on this ground reports kind 1, which
    // the pick test expects.
    g_PaintInteraction.m_Kind = 1;
    paint_add_sprite(IMG_GROUND, height, 0, 0, 32, 32, 0);
}

// Depth of a tile seen from the rotation: larger is nearer the viewer.
int depth_of(int r, int x, int y) {
    switch (r) {
    case 0: return x + y;
    case 1: return y - x;
    case 2: return -(x + y);
    default: return x - y;
    }
}

struct ViewRender : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        map_init();
        sprite_pool_reset();
        views_clear_dirty();
        g_MapSelection = MapSelection{};
        // The tables must be copied before the loops below overwrite them, or TearDown would put
        // the recorders back and leave them in place for later tests.
        m_Saved = g_ElementPainterTable;
        m_SavedSprites = g_SpritePainterTable;
        for (ElementPainter& p : g_ElementPainterTable.m_Painters)
            p = record_element;
        for (SpritePainter& p : g_SpritePainterTable.m_Painters)
            p = record_sprite;
        s_Visits.clear();
        s_SpriteKinds.clear();
    }
    void TearDown() override {
        g_ElementPainterTable = m_Saved;
        g_SpritePainterTable = m_SavedSprites;
        g_MapSelection = MapSelection{};
        views_clear_dirty();
        // Just the tests that called LoadImages created the memory pool, so the others must not
        // destroy it.
        if (m_Pool)
            cGame_Utils_Memory::Destroy();
    }
    void LoadImages() {
        SpriteDataWriter w = sprite_data_paint_writer();
        sprite_data_add_diamond(w, IMG_GROUND, 64, 33);
        sprite_data_add_numbered_boxes(w, IMG_ARROW, 4, 8, 8, -4, -4);
        cGame_Utils_Memory::Create();
        // Set before the load is checked, so that TearDown still destroys the pool when loading
        // fails.
        m_Pool = true;
        ASSERT_TRUE(sprite_data_load_writer(w)) << sprite_data_last_error();
    }
    // A piece of litter 8 pixels square on the ground at (x, y); null when the pool is full.
    static SpriteRecord* Litter(int x, int y) {
        SpriteRecord* sprite = sprite_allocate(0);
        if (sprite == nullptr)
            return nullptr;
        sprite_move_to_list(sprite, SPRITE_LIST_LITTER);
        sprite->m_Kind = SPRITE_KIND_LITTER;
        // The extents go in before the move, because the test of turned views gets the sprite's
        // centre back from its box as m_BoxLeft + m_HalfWidth and m_BoxTop + m_ExtentAbove.
        sprite->m_ExtentAbove = 4;
        sprite->m_HalfWidth = 4;
        sprite->m_ExtentBelow = 4;
        sprite_move(sprite, x, y, tile_element_get_base(map_get_surface_element_at(x, y)) * 8);
        return sprite;
    }
    // The screen point of the middle of tile (x, y) on its ground.
    static std::pair<int32_t, int32_t> centre_on_screen(int x, int y, int r) {
        const TileElement* s = map_get_surface_element_at(x, y);
        int32_t sx = 0, sy = 0;
        // A tile is 32 units wide, so adding 16 reaches its middle. The element's base is in steps
        // of 8 height units; a tile without a surface counts as height 0.
        paint_world_to_screen(uint16_t(x + 16), uint16_t(y + 16), uint16_t(s ? tile_element_get_base(s) * 8 : 0), &sx,
                              &sy, uint8_t(r));
        return {sx, sy};
    }

    ElementPainterTable m_Saved{};
    SpritePainterTable m_SavedSprites{};
    bool m_Pool = false;
};

}  // namespace

TEST_F(ViewRender, EachRotationVisitsEveryTileOfAStripAfterTheTilesBehindIt) {
    // Half the map's width in units: 100 tiles would give 1600, the origin of tile 50. The search
    // below steps from here by 32 and looks up tile origins, so this has to be a multiple of 32.
    const int mid = map_get_size() * 16;
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        s_Visits.clear();
        GuardedSurface surface(200, 120);
        const auto [cx, cy] = centre_on_screen(mid, mid, r);
        const DrawingTarget target = surface.Target(int16_t(cx - 100), int16_t(cy - 60), 0);
        view_mark_dirty(VIEW);
        {
            // Keeps the renderer to 32-unit strips while it lives. The inner braces end it before
            // the second render, which has to be free to use bands.
            ViewRenderStripGuard strips_only;
            EXPECT_EQ(game_view_render(target, VIEW, uint32_t(r), 0), 1);
        }
        EXPECT_TRUE(surface.GuardIntact());

        std::map<int16_t, std::vector<const Visit*>> strips;
        for (const Visit& v : s_Visits)
            strips[v.m_StripX].push_back(&v);
        // Strips are cut at multiples of 32, so the first one may be narrow. If the target starts
        // 8 past a multiple, the count is (8 + 200 + 31) / 32 = 7: one of 24, five of 32 and a
        // last one of 16.
        EXPECT_EQ(strips.size(), size_t(((target.m_X & 31) + 200 + 31) / 32));
        for (const auto& [stripX, visits] : strips) {
            SCOPED_TRACE(stripX);
            std::set<std::pair<int, int>> seen;
            for (size_t i = 0; i < visits.size(); ++i) {
                seen.insert({visits[i]->m_X, visits[i]->m_Y});
                if (i > 0) {
                    EXPECT_LE(depth_of(r, visits[i - 1]->m_X, visits[i - 1]->m_Y),
                              depth_of(r, visits[i]->m_X, visits[i]->m_Y));
                }
            }
            // A strip gets its entry in the map when a visit is added, so the list has at least
            // one element. Visits of one strip share its position and width.
            const Visit& first = *visits.front();
            // Looks at 20 tiles each way from the middle, well beyond the 200 by 120 view. The
            // check runs one way: a tile whose centre is in the strip must be visited, but visits
            // to tiles outside it are allowed, as tall things there could reach in.
            for (int x = mid - 640; x <= mid + 640; x += 32) {
                for (int y = mid - 640; y <= mid + 640; y += 32) {
                    const auto [sx, sy] = centre_on_screen(x, y, r);
                    const bool inside = sx >= first.m_StripX && sx < first.m_StripX + first.m_StripWidth &&
                                        sy >= target.m_Y && sy < target.m_Y + target.m_Height;
                    if (inside) {
                        EXPECT_TRUE(seen.count({x, y})) << x << "," << y;
                    }
                }
            }
        }

        // Bands: the narrow first strip on its own, then one walk for the rest that visits
        // each tile the strips visit once, from the back.
        std::set<std::pair<int, int>> by_strips;
        // The first strip is painted alone in both modes, so it is left out on both sides. The set
        // merges a tile that several strips visited, which is what the single band walk should
        // give.
        for (const auto& [stripX, visits] : strips)
            if (stripX != target.m_X)
                for (const Visit* v : visits)
                    by_strips.insert({v->m_X, v->m_Y});
        s_Visits.clear();
        // No new dirty mark is needed: the earlier one still holds after a render, and this call
        // has to paint for the comparison to succeed.
        game_view_render(target, VIEW, uint32_t(r), 0);
        EXPECT_TRUE(surface.GuardIntact());
        std::set<std::pair<int, int>> by_band;
        const Visit* previous = nullptr;
        for (const Visit& v : s_Visits) {
            if (v.m_StripX == target.m_X)
                continue;
            // What remains after the first strip. For a target 8 past a multiple of 32 that is 200
            // - 24 = 176.
            EXPECT_EQ(v.m_StripWidth, 200 - (32 - (target.m_X & 31)));
            EXPECT_TRUE(by_band.insert({v.m_X, v.m_Y}).second) << v.m_X << "," << v.m_Y << " twice";
            if (previous) {
                EXPECT_LE(depth_of(r, previous->m_X, previous->m_Y), depth_of(r, v.m_X, v.m_Y));
            }
            previous = &v;
        }
        EXPECT_EQ(by_band, by_strips);
    }
}

TEST_F(ViewRender, OnlyDirtyViewsAreRepaintedInStripsCutToTheTarget) {
    const int mid = map_get_size() * 16;
    const auto [cx, cy] = centre_on_screen(mid, mid, 0);
    const int16_t x = int16_t((cx & ~31) + 8);  // first strip 24 wide
    // Taken before any render, so the last check can tell whether painting view 1 replaced it.
    const uint8_t* saved_bits = view_render_saved_main_view().m_Target.m_Bits;
    GuardedSurface surface(100, 40, 77);
    const DrawingTarget target = surface.Target(x, int16_t(cy - 20), 0);

    // The view has not been marked dirty yet, so the fill value 77 must survive.
    game_view_render(target, VIEW, 0, 0);
    EXPECT_TRUE(s_Visits.empty());
    EXPECT_EQ(surface.At(50, 20), 77);

    view_mark_dirty(VIEW);  // the mask stays empty; the whole view is dirty
    {
        ViewRenderStripGuard strips_only;
        game_view_render(target, VIEW, 0, 0);
    }
    std::set<int16_t> stripXs;
    for (const Visit& v : s_Visits)
        stripXs.insert(v.m_StripX);
    // The set sorts the positions from left to right. Of the 100 units, 24 go to the first strip
    // and 32 to each of the next two, which puts the last at x + 88 with 12 left.
    EXPECT_EQ(std::vector<int16_t>(stripXs.begin(), stripXs.end()),
              (std::vector<int16_t>{x, int16_t(x + 24), int16_t(x + 56), int16_t(x + 88)}));
    // These two corners lie in the first and the last strip, so both ends were filled.
    EXPECT_EQ(surface.At(0, 0), PAINT_BACKGROUND_COLOUR);
    EXPECT_EQ(surface.At(99, 39), PAINT_BACKGROUND_COLOUR);

    // Narrower than its first strip: one strip of its own width; no sprites, background 0.
    // Bands: the narrow first strip alone, the other three as one.
    s_Visits.clear();
    game_view_render(target, VIEW, 0, 0);
    stripXs.clear();
    for (const Visit& v : s_Visits)
        stripXs.insert(v.m_StripX);
    EXPECT_EQ(std::vector<int16_t>(stripXs.begin(), stripXs.end()), (std::vector<int16_t>{x, int16_t(x + 24)}));

    GuardedSurface narrow(10, 40, 77);
    s_Visits.clear();
    game_view_render(narrow.Target(x, int16_t(cy - 20), 0), VIEW, 0, PAINT_FLAG_NO_SPRITES);
    EXPECT_TRUE(narrow.GuardIntact());
    EXPECT_EQ(narrow.At(9, 39), 0);
    ASSERT_FALSE(s_Visits.empty());
    for (const Visit& v : s_Visits)
        EXPECT_EQ(v.m_StripWidth, 10);
    EXPECT_EQ(view_render_saved_main_view().m_Target.m_Bits, saved_bits);  // only view 0 is saved
}

TEST_F(ViewRender, TheOuterRingAndTheFarEdgeAreNeverPainted) {
    // Origin of the last row of tiles. With 100 tiles it is 3168, so the origins allowed below run
    // from 32 to 3136.
    const int limit = (map_get_size() - 1) * 32;
    const int corners[4][2] = {{0, 0}, {limit, 0}, {limit, limit}, {0, limit}};
    // Each corner is viewed under every rotation, because turning the map changes which edges lie
    // at the back and which at the front. Visits pile up over all sixteen renders and are checked
    // together.
    for (int r = 0; r < 4; ++r) {
        for (const auto& c : corners) {
            GuardedSurface surface(256, 256);
            const auto [cx, cy] = centre_on_screen(c[0], c[1], r);
            view_mark_dirty(VIEW);
            game_view_render(surface.Target(int16_t(cx - 128), int16_t(cy - 128), 0), VIEW, uint32_t(r), 0);
        }
    }
    // Without this, the loop below would pass with nothing to look at.
    ASSERT_FALSE(s_Visits.empty());
    for (const Visit& v : s_Visits) {
        EXPECT_GE(v.m_X, 32);
        EXPECT_GE(v.m_Y, 32);
        EXPECT_LT(v.m_X, limit);
        EXPECT_LT(v.m_Y, limit);
    }
}

TEST_F(ViewRender, SpritesArePaintedExceptUnderNoSpritesAndAtZoom3AndABrokenChainEnds) {
    // The extra 16 puts the litter in the middle of its tile instead of on a corner shared by
    // four.
    const int mid = map_get_size() * 16 + 16;
    ASSERT_NE(Litter(mid, mid), nullptr);
    ASSERT_NE(sprite_first_on_tile(mid, mid), 0xFFFF);
    const auto [cx, cy] = centre_on_screen(mid, mid, 0);
    struct Case {
        uint16_t m_Flags, m_Zoom;
        bool m_Painted;
    };
    const Case cases[] = {{0, 0, true}, {0, 2, true}, {PAINT_FLAG_NO_SPRITES, 0, false}, {0, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Zoom * 100000 + c.m_Flags);
        s_SpriteKinds.clear();
        s_Visits.clear();
        GuardedSurface surface(64, 64);
        // Half of the 64 pixels covers 32 << zoom view units; the result is rounded down to a
        // multiple of the same size. At zoom 2 with cx = 1000, 872 becomes 768, and the view
        // reaches to 1024, so the sprite stays inside. The line below rounds y to whole pixels at
        // that zoom.
        const int16_t x = int16_t(((cx - (32 << c.m_Zoom)) >> (c.m_Zoom + 5)) << (c.m_Zoom + 5));
        const int16_t y = int16_t(((cy - (32 << c.m_Zoom)) >> c.m_Zoom) << c.m_Zoom);
        view_mark_dirty(VIEW);
        game_view_render(surface.Target(x, y, c.m_Zoom), VIEW, 0, c.m_Flags);
        EXPECT_FALSE(s_Visits.empty());  // map elements are painted either way
        EXPECT_EQ(!s_SpriteKinds.empty(), c.m_Painted);
        if (c.m_Painted && !s_SpriteKinds.empty()) {
            EXPECT_EQ(s_SpriteKinds.front(), SPRITE_KIND_LITTER);
        }
    }

    // A chain that runs in a circle is cut and reported once.
    SpriteRecord* litter = sprite_get(sprite_first_on_tile(mid, mid));
    // The shortest possible circle: the sprite is its own successor, so a walk would not meet the
    // 0xFFFF end marker.
    litter->m_NextInTile = litter->m_Index;
    LogCapture log;
    GuardedSurface surface(64, 64);
    s_SpriteKinds.clear();
    g_PaintSession.m_Target = nullptr;
    DrawingTarget t = surface.Target(int16_t(cx - 32), int16_t(cy - 32), 0);
    // paint_tile_sprites is called directly here, without the renderer to set up the session, so
    // the target is supplied by hand. It is cleared afterwards because it points to a local.
    g_PaintSession.m_Target = &t;
    paint_tile_sprites(uint16_t(mid & ~31), uint16_t(mid & ~31));
    paint_tile_sprites(uint16_t(mid & ~31), uint16_t(mid & ~31));
    g_PaintSession.m_Target = nullptr;
    // Each of the two walks stops at the limit, having painted the same sprite that many times.
    EXPECT_EQ(s_SpriteKinds.size(), size_t(2 * VIEW_RENDER_SPRITE_CHAIN_LIMIT));
    EXPECT_LE(log.Count("sprite chain"), 1);
    // Restores the end marker, so later walks of this tile's chain finish normally.
    litter->m_NextInTile = 0xFFFF;
}

// The sprites' screen boxes are kept for the main view's rotation: a view turned otherwise
// (a ride's or a guest's window, a screenshot) still paints the sprites it shows, and no
// sprite it does not.
TEST_F(ViewRender, AViewTurnedAwayFromTheMainViewPaintsTheSpritesItShows) {
    const int mid = map_get_size() * 16 + 16;
    const int x = mid, y = mid + 160;  // off the middle, so each rotation puts it elsewhere
    // Has to come before the litter is placed, so that its box belongs to rotation 0 and differs
    // from where rotations 1 to 3 show it.
    view_set_rotation_cache(0, 0);
    const SpriteRecord* sprite = Litter(x, y);
    ASSERT_NE(sprite, nullptr);
    for (int r = 1; r < 4; ++r) {
        SCOPED_TRACE(r);
        const auto [cx, cy] = centre_on_screen(x, y, r);
        for (const bool over : {true, false}) {
            // Over the sprite, and over where the main view's box would put it.
            int32_t bx = cx, by = cy;
            if (!over) {
                bx = sprite->m_BoxLeft + sprite->m_HalfWidth;
                by = sprite->m_BoxTop + sprite->m_ExtentAbove;
            }
            s_SpriteKinds.clear();
            GuardedSurface surface(64, 64);
            view_mark_dirty(VIEW);
            // The left edge is rounded down to a strip boundary, which leaves the chosen point 32
            // to 63 units into the 64-wide view. With bx = 100 the view starts at 64 and the point
            // is 36 in.
            game_view_render(surface.Target(int16_t(((bx - 32) >> 5) << 5), int16_t(by - 32), 0), VIEW, uint32_t(r), 0);
            EXPECT_EQ(!s_SpriteKinds.empty(), over) << (over ? "over the sprite" : "over the main view's box");
        }
    }
}

TEST_F(ViewRender, TheArrowIsAddedOnACulledTileAndARunawayListEndsAtTheStoresEnd) {
    LoadImages();
    const int tx = map_get_size() * 16;
    const TileElement* ground = map_get_surface_element_at(tx, tx);
    // Lifts the arrow 400 units above the ground. A 32 by 32 target around the arrow then misses
    // the tile's own elements, so the arrow must be added even though the tile is culled.
    const int z = tile_element_get_base(ground) * 8 + 400;
    g_MapSelection.m_Flags = MAP_SELECTION_FLAG_ARROW;
    g_MapSelection.m_ArrowX = uint16_t(tx);
    g_MapSelection.m_ArrowY = uint16_t(tx);
    g_MapSelection.m_ArrowZ = uint16_t(z);
    g_MapSelection.m_ArrowDirection = 1;
    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(tx), uint16_t(tx), uint16_t(z), &sx, &sy, 0);
    GuardedSurface surface(32, 32);
    DrawingTarget t = surface.Target(int16_t(sx - 16), int16_t(sy - 16), 0);
    // map_paint_tile is called without the renderer, so the session's target, rotation and end
    // marker are filled in first and the reset follows, before anything is added.
    g_PaintSession.m_Target = &t;
    g_PaintSession.m_Rotation = 0;
    g_PaintSession.m_EndMarker = PAINT_POOL_END_MARKER;
    paint_session_reset();
    map_paint_tile(uint16_t(tx), uint16_t(tx), 0);
    EXPECT_TRUE(s_Visits.empty());  // the tile itself lies far below the target
    ASSERT_NE(g_PaintSession.m_LastParent, nullptr);
    // The low part of the number is IMG_ARROW, and the added 1 comes from the arrow's direction at
    // rotation 0, which picks the second of the four boxes.
    EXPECT_EQ(g_PaintSession.m_LastParent->m_Image, 0x20900C47u + 1);

    // Without a last-element bit anywhere the walk runs on to the end of the store in use.
    g_MapSelection = MapSelection{};
    for (int x = 0; x < map_get_size() * 32; x += 32)
        for (int y = 0; y < map_get_size() * 32; y += 32)
            for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
                tile_element_set_last(e, false);
    // Spans -16384 to 16382 both ways, so no element is culled for its position. The size goes far
    // beyond the 32 by 32 surface, which works here because record_element draws nothing.
    DrawingTarget all = surface.Target(-0x4000, -0x4000, 0);
    all.m_Width = all.m_Height = 0x7FFF;
    g_PaintSession.m_Target = &all;
    paint_session_reset();
    map_paint_tile(uint16_t(tx), uint16_t(tx), 0);
    g_PaintSession.m_Target = nullptr;
    // More than one visit shows the walk went on past the first element; the upper bound shows it
    // stopped at the end of the store.
    EXPECT_GT(s_Visits.size(), 1u);
    EXPECT_LE(s_Visits.size(), size_t(MAP_ELEMENT_STORE_COUNT));
}

TEST(ViewPick, TheOffsetListsGoOutInRingsTurningFromThePositiveXAxis) {
    int narrowCount = 0, wideCount = 0;
    const ViewPickOffset* narrow = view_pick_offsets(true, &narrowCount);
    const ViewPickOffset* wide = view_pick_offsets(false, &wideCount);
    // These are the counts of whole-number points within 3.5 and 7.5 of the origin. Together with
    // the ring limits and the check for duplicates below, they prove that both discs are filled
    // without gaps.
    ASSERT_EQ(narrowCount, 37);
    ASSERT_EQ(wideCount, 177);
    std::set<std::pair<int, int>> distinct;
    // Rounds the distance from the origin to the nearest whole number without floating point, by
    // finding the first d with (2d + 1)² at least 4(x² + y²). For (2, 2) the target is 32: 25 is
    // too small and 49 is enough, so the ring is 3, matching a distance of about 2.83.
    auto ring = [](const ViewPickOffset& o) {
        const int r4 = 4 * (o.m_X * o.m_X + o.m_Y * o.m_Y);
        int d = 0;
        while ((2 * d + 1) * (2 * d + 1) < r4)
            ++d;
        return d;
    };
    // 0 for the half turn from the positive x axis through positive y, 1 for the other.
    auto turn = [](const ViewPickOffset& o) { return (o.m_Y < 0 || (o.m_Y == 0 && o.m_X < 0)) ? 1 : 0; };
    for (int i = 0; i < wideCount; ++i) {
        distinct.insert({wide[i].m_X, wide[i].m_Y});
        // The wide list must begin with the whole narrow list in the same order. Order inside that
        // part is not checked against the rings.
        if (i < narrowCount) {
            EXPECT_EQ(wide[i].m_X, narrow[i].m_X);
            EXPECT_EQ(wide[i].m_Y, narrow[i].m_Y);
            EXPECT_LE(ring(wide[i]), 3);
            continue;
        }
        EXPECT_GE(ring(wide[i]), 4);
        EXPECT_LE(ring(wide[i]), 7);
        // The first offset after the narrow part is not compared with its predecessor, since that
        // one belongs to the part whose order is left open.
        if (i > narrowCount && ring(wide[i]) == ring(wide[i - 1])) {
            const ViewPickOffset& a = wide[i - 1];
            const ViewPickOffset& b = wide[i];
            // A positive cross product means b lies further round than a, but this holds just for
            // angles under half a turn, hence the split into halves first. From (4, 0) to (4, 1),
            // both in ring 4, it is 4 * 1 - 0 * 4 = 4.
            const bool onward = turn(a) < turn(b) || (turn(a) == turn(b) && a.m_X * b.m_Y - a.m_Y * b.m_X > 0);
            EXPECT_TRUE(onward) << i;
        } else if (i > narrowCount) {
            EXPECT_EQ(ring(wide[i]), ring(wide[i - 1]) + 1);
            EXPECT_GT(wide[i].m_X, 0);  // a ring starts on the positive x axis
            EXPECT_EQ(wide[i].m_Y, 0);
        }
    }
    EXPECT_EQ(distinct.size(), 177u);
}

TEST_F(ViewRender, APickOverLandOnlyUnderTheLandGoesOnMaskTriesEveryOffset) {
    LoadImages();
    // The other element kinds keep the recorder, so land is the one thing painted that a pick can
    // hit.
    g_ElementPainterTable.m_Painters[TILE_ELEMENT_KIND_SURFACE] = ground_painter;
    const int mid = map_get_size() * 16;
    const auto [cx, cy] = centre_on_screen(mid, mid, 0);
    GuardedSurface surface(64, 64);
    const DrawingTarget view = surface.Target(int16_t(cx - 32), int16_t(cy - 32), 0);
    struct Case {
        bool m_Narrow;
        uint32_t m_Mask;
        size_t m_Passes;
        bool m_Hit;
    };
    // With 0x2001 the land found does not end the search, so the whole list is tried: 177 offsets,
    // or 37 when narrow. With 0x0001 the land counts as a hit on the first pass.
    const Case cases[] = {
        {false, 0x2001, 177, false},
        {true, 0x2001, 37, false},
        {false, 0x0001, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Mask + (c.m_Narrow ? 1000000u : 0u));
        view_pick_set_narrow(c.m_Narrow);
        s_Visits.clear();
        Locator named;
        const InteractionRecord* hit = view_pick_paint(view, 0, 0, 0, 32, 32, c.m_Mask | VIEW_PICK_NO_SOUND, &named);
        // Each offset moves the target that is painted, so the number of different target
        // positions equals the number of passes, however many tiles one pass visits.
        std::set<std::pair<int, int>> points;
        for (const Visit& v : s_Visits)
            points.insert({v.m_StripX, v.m_TargetY});
        EXPECT_EQ(points.size(), c.m_Passes);
        ASSERT_EQ(hit != nullptr, c.m_Hit);
        if (hit) {
            EXPECT_EQ(hit->m_Kind, 1);
            EXPECT_EQ(map_get_surface_element_at(hit->m_TileX, hit->m_TileY), hit->m_Element);
            // The hit also comes back as a locator naming the same element.
            EXPECT_EQ(map_find_element_from_locator(named), hit->m_Element);
        } else {
            // With no hit, the locator comes back with the kind that names no element.
            EXPECT_EQ(locator_kind(named), 0xFF);
        }
    }
    // The narrow setting outlives the call, so it is put back for later tests.
    view_pick_set_narrow(false);
    // The pick must not leave the session pointing at a target that has gone out of use.
    EXPECT_EQ(g_PaintSession.m_Target, nullptr);
}

TEST_F(ViewRender, TargetsOffTheZoomGridPaintInsideTheirSurface) {
    // Unlike the recorders, ground_painter adds real images, so a wrong width or offset would
    // write pixels and show up in the surface's guard.
    LoadImages();
    g_ElementPainterTable.m_Painters[TILE_ELEMENT_KIND_SURFACE] = ground_painter;
    const int mid = map_get_size() * 16;
    const auto [cx, cy] = centre_on_screen(mid, mid, 0);
    for (uint16_t zoom = 1; zoom <= 3; ++zoom) {
        const int s = 1 << zoom;
        // Tries the odd offsets within one pixel's worth of view units: 1 at zoom 1, 1 and 3 at
        // zoom 2, and 1, 3, 5 and 7 at zoom 3.
        for (int shift = 1; shift < s; shift += 2) {
            for (int extra : {0, s - 1}) {
                SCOPED_TRACE(zoom * 100 + shift * 10 + extra);
                // A strip edge inside the view: the strips start off the grid.
                GuardedSurface surface(37, 20, 77);
                DrawingTarget t = surface.Target(int16_t(((cx >> 5) << 5) - (16 << zoom) + shift),
                                                 int16_t(cy - (10 << zoom) + shift), zoom);
                // Adds less than one whole pixel, at most 7 units at zoom 3 where a pixel covers
                // 8. The renderer must not turn that remainder into an extra column or row beyond
                // the 37 by 20 surface.
                t.m_Width = uint16_t(t.m_Width + extra);
                t.m_Height = uint16_t(t.m_Height + extra);
                view_mark_dirty(VIEW);
                game_view_render(t, VIEW, 0, 0);
                EXPECT_TRUE(surface.GuardIntact());
                EXPECT_FALSE(s_Visits.empty());
            }
        }
    }
}
