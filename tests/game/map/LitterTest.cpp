/*
 * Checks where dropped litter lands and when it is refused, how a full litter list makes room, and
 * how far the litter and wall removal routines reach. The tests build tiles at and beside column
 * 60, row 60 of the test land, call a routine with world coordinates, then read back the litter
 * list or the elements on the tile. Sprites, elements and park state are global, so a loop over
 * cases either clears what the last case left or counts from the size it finds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "game/map/litter.h"
#include "game/map/misc_sprites.h"
#include "game/map/wall.h"
#include "game/peeps/peep_record.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int COL = 60;
constexpr int ROW = 60;
// A tile is 32 units wide, so column 60 starts at x 1920 and points up to X + 31 lie on it.
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// Element bases count in steps of 8 height units: base 14, the default of add_path, is z 112.
constexpr int GROUND = 14 * 8;

using MapLitter = LandTest;
using MapWallRemoval = LandTest;

// Follows the m_Next links from the list head to SPRITE_INDEX_NONE. The pointers lead into the
// live sprite pool, so take a new vector after a create, a removal or a pool reset.
std::vector<SpriteRecord*> litter_list() {
    std::vector<SpriteRecord*> out;
    for (uint16_t i = sprite_list_head(SPRITE_LIST_LITTER); i != SPRITE_INDEX_NONE; i = sprite_get(i)->m_Next)
        out.push_back(sprite_get(i));
    return out;
}

// A footpath on the ground of the tile.
void add_path(int col, int row, int base = 14) {
    land_test_add_element(col, row, TILE_ELEMENT_KIND_PATH, base, base + 2, 0xF);
}

}  // namespace

TEST_F(MapLitter, LandsBesideTheGuestOnAPathWithRights) {
    add_path(COL, ROW);
    // Orientation 16 (+x): 4 units on along x.
    litter_create(X + 10, Y + 10, GROUND, 16, 5);
    std::vector<SpriteRecord*> all = litter_list();
    ASSERT_EQ(all.size(), 1u);
    const SpriteRecord& l = *all[0];
    EXPECT_EQ(l.m_Kind, SPRITE_KIND_LITTER);
    EXPECT_EQ(l.m_Subtype, 5);
    EXPECT_EQ(l.m_X, X + 14);
    EXPECT_EQ(l.m_Y, Y + 10);
    EXPECT_EQ(l.m_Z, GROUND);
    EXPECT_EQ(l.m_Orientation, 16);
    EXPECT_EQ(l.m_ExtentAbove, 6);
    EXPECT_EQ(l.m_HalfWidth, 6);
    EXPECT_EQ(l.m_ExtentBelow, 3);
    EXPECT_EQ(peep_field_u32(l, LITTER_FIELD_CREATION_TICK), g_GameState.m_Park.m_ScenarioTicks);

    // The landing point decides the tile: 4 units towards -x from x + 2 leaves the path.
    litter_create(X + 2, Y + 10, GROUND, 0, 1);
    // X + 2 - 4 is X - 2, which lies in column 59 where no path was added.
    EXPECT_EQ(litter_list().size(), 1u);

    struct Case {
        const char* name;
        int z;
        bool made;
    };
    // A path takes litter from its own height to 32 units above it, both ends included: with the
    // path at 112, z 112 and 144 pass while 145 and 111 do not.
    const Case cases[] = {
        {"on the path", GROUND, true},
        {"32 above the path", GROUND + 32, true},
        {"33 above the path", GROUND + 33, false},
        {"below the path", GROUND - 1, false},
    };
    for (const Case& c : cases) {
        // Litter from earlier cases stays in the list, so the growth is measured and not the
        // total.
        const size_t before = litter_list().size();
        litter_create(X + 16, Y + 16, c.z, 8, 0);
        EXPECT_EQ(litter_list().size(), before + (c.made ? 1 : 0)) << c.name;
    }
}

TEST_F(MapLitter, NoPathAboveTheSurfaceOrNoRightsMeansNoLitter) {
    litter_create(X + 16, Y + 16, GROUND, 0, 0);  // bare land
    add_path(COL + 1, ROW, 4);                    // a path under the ground
    // X + 48 is on column 61, and so is the landing point X + 44. The height of 32 matches the
    // buried path exactly, so the refusal comes from the path lying under the surface and not from
    // its height reach.
    litter_create(X + 48, Y + 16, 4 * 8, 0, 0);
    add_path(COL + 2, ROW);
    land_test_set_ownership(COL + 2, ROW, COL + 2, ROW, 0);
    litter_create(X + 80, Y + 16, GROUND, 0, 0);  // not the park's
    EXPECT_EQ(litter_list().size(), 0u);
    // Rights alone cover litter well above the land.
    land_test_set_ownership(COL + 2, ROW, COL + 2, ROW, OWNERSHIP_RIGHTS_OWNED);
    add_path(COL + 2, ROW, 20);
    // The path at base 14 is still on this tile, but z 160 is 48 above it and out of reach, so the
    // path at base 20 must be the one that accepts the piece.
    litter_create(X + 80, Y + 16, 20 * 8, 0, 0);
    EXPECT_EQ(litter_list().size(), 1u);
}

// With the list full, a new piece replaces the one with the lowest creation tick, wherever that is
// in the list. The new one is stamped 7680 ticks before the present, or 0 when fewer ticks have
// passed.
TEST_F(MapLitter, The701stReplacesTheOldestAndIsDatedBack) {
    add_path(COL, ROW);
    // 10000 gives the stamp 2320. With 100 the unsigned subtraction would wrap, so 0 is expected.
    // Neither stamp occurs among the earlier pieces, so finding it once identifies the new one.
    for (uint32_t now : {10000u, 100u}) {
        SCOPED_TRACE(now);
        sprite_pool_reset();
        // 700 pieces dropped at ticks 1000, 1001, ... except one older in the middle.
        for (int i = 0; i < LITTER_LIMIT; ++i) {
            g_GameState.m_Park.m_ScenarioTicks = i == 300 ? 5 : 1000 + uint32_t(i);
            litter_create(X + 16, Y + 16, GROUND, 0, i % 12);
        }
        ASSERT_EQ(litter_list().size(), size_t(LITTER_LIMIT));
        g_GameState.m_Park.m_ScenarioTicks = now;
        litter_create(X + 16, Y + 16, GROUND, 0, 0);
        const std::vector<SpriteRecord*> all = litter_list();
        EXPECT_EQ(all.size(), size_t(LITTER_LIMIT));
        int newest = 0;
        for (const SpriteRecord* l : all) {
            const uint32_t t = peep_field_u32(*l, LITTER_FIELD_CREATION_TICK);
            EXPECT_NE(t, 5u);  // the oldest went
            newest += t == (now > 7680 ? now - 7680 : 0);
        }
        EXPECT_EQ(newest, 1);
    }
}

// litter_remove_at takes pieces on the tile less than 32 units away in height. litter_remove_near
// takes those 8 units off along x and y and 16 off in height, but not those 9 or 31 off. Of the
// eight pieces the first leaves two and the second six.
TEST_F(MapLitter, RemovalReaches) {
    add_path(COL, ROW);
    struct Piece {
        int dx, dy, dz;
        bool at;    // litter_remove_at takes it
        bool near;  // litter_remove_near (from the tile's centre) takes it
    };
    const Piece pieces[] = {
        {0, 0, 31, true, false}, {0, 0, -31, true, false}, {0, 0, 32, false, false}, {0, 0, -32, false, false},
        {8, -8, 16, true, true}, {9, 0, 0, true, false},   {0, -9, 0, true, false},  {0, 0, -16, true, true},
    };
    for (const bool near : {false, true}) {
        sprite_pool_reset();
        for (const Piece& p : pieces) {
            // Made straight from the pool: litter_create would shift the pieces by 4 units and
            // refuse heights out of reach of a path.
            SpriteRecord* s = sprite_allocate(0);
            sprite_move_to_list(s, SPRITE_LIST_LITTER);
            s->m_Kind = SPRITE_KIND_LITTER;
            sprite_move(s, X + 16 + p.dx, Y + 16 + p.dy, GROUND + 40 + p.dz);
        }
        // A guest on the same tile is left alone.
        SpriteRecord* other = sprite_allocate(0);
        sprite_move_to_list(other, SPRITE_LIST_PEOPLE);
        other->m_Kind = SPRITE_KIND_PERSON;
        sprite_move(other, X + 16, Y + 16, GROUND + 40);
        if (near)
            litter_remove_near(X + 16, Y + 16, GROUND + 40);
        else
            litter_remove_at(X + 16, Y + 16, GROUND + 40);
        int expected = 0;
        for (const Piece& p : pieces)
            expected += (near ? p.near : p.at) ? 0 : 1;
        EXPECT_EQ(litter_list().size(), size_t(expected)) << (near ? "near" : "at");
        EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 1);
    }
}

TEST_F(MapWallRemoval, EachRoutineTakesTheWallsItReaches) {
    // Walls by (base, clearance, edge, ghost).
    struct Wall {
        int base, clearance, edge;
        bool ghost;
    };
    // No two walls share both base and edge. The loop below identifies a surviving wall by that
    // pair, so a wall added here must keep it unique.
    const Wall walls[] = {
        {14, 18, 0, false}, {14, 18, 2, true}, {19, 23, 0, false}, {20, 24, 1, false}, {8, 10, 3, false},
    };
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<int> left;  // indices into walls
    };
    // From z 112 the reach of 48 ends before 160, so bases 14 and 19 (z 152) go and base 20 (z
    // 160) stays. From z 40 it ends at 88 and takes base 8 (z 64). wall_remove_on_edge is given
    // bases, not heights.
    const Case cases[] = {
        {"48 units from 14 x 8", [] { wall_remove_at_height(X, Y, 14 * 8); }, {3, 4}},
        {"the range [19, 20)", [] { wall_remove_in_height_range(X, Y, 19 * 8, 8); }, {0, 1, 3, 4}},
        {"an empty range", [] { wall_remove_in_height_range(X, Y, 19 * 8, 0); }, {0, 1, 2, 3, 4}},
        {"edge 0 from 0 to 20", [] { wall_remove_on_edge(X, Y, 0, 20, 0); }, {1, 3, 4}},
        {"edge 2, ghosts too", [] { wall_remove_on_edge(X, Y, 14, 15, 2); }, {0, 2, 3, 4}},
        {"low on the tile", [] { wall_remove_at_height(X, Y, 40); }, {0, 1, 2, 3}},
        {"below the ground", [] { wall_remove_at_height(X, Y, -24); }, {0, 1, 2, 3, 4}},
        {"off the map", [] { wall_remove_at_height(-32, Y, 0); }, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Strips the tile down to its surface. While more than one element is left, a leading
        // surface has a successor that can be removed.
        while (map_count_elements_at(X, Y) > 1) {
            TileElement* e = map_get_first_element_at(X, Y);
            map_remove_element(tile_element_get_kind(e) == TILE_ELEMENT_KIND_SURFACE ? map_next_element(e) : e);
        }
        for (const Wall& w : walls) {
            TileElement* e = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, w.base, w.clearance, 0, w.ghost);
            wall_element_set_edge(e, w.edge);
        }
        land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF);  // not a wall: stays
        c.run();
        std::vector<int> left;
        int paths = 0;
        for (const TileElement& e : map_test_run(X, Y)) {
            paths += tile_element_get_kind(&e) == TILE_ELEMENT_KIND_PATH;
            if (tile_element_get_kind(&e) != TILE_ELEMENT_KIND_WALL)
                continue;
            for (size_t i = 0; i < std::size(walls); ++i)
                if (walls[i].base == tile_element_get_base(&e) && walls[i].edge == wall_element_get_edge(&e))
                    left.push_back(int(i));
        }
        // The run need not follow the order of the table, so the indices are sorted to match the
        // ascending lists in the cases.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(paths, 1);
    }
}
