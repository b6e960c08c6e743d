/*
 * Gives person tests a fixture whose helpers take tile coordinates and turn them into map units,
 * 32 to a tile. A base of -1 means ground level wherever a helper accepts one. Paths come first:
 * Route finds or adds the path on each tile, then has Link merge in edge bits numbered by
 * DirectionTo. AddGuest goes last, placing a guest at a tile centre and overwriting the fields
 * that tests compare, so that results don't hang on what guest_create chose.
 */
#pragma once
// Builders for person tests: a cleared park with every tile owned, paths laid straight
// into the element store, and guests made through guest creation.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "game/map/map.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_walk.h"
#include "tests/support/ParkTestSupport.h"

struct PeepTest : ParkTest {
    void SetUp() override {
        ParkTest::SetUp();
        SetUpOwnership();
    }
    static void SetUpOwnership() {
        // The outermost ring of tiles is skipped, so its ownership stays as ParkTest left it.
        for (int ty = 1; ty < map_get_size() - 1; ++ty)
            for (int tx = 1; tx < map_get_size() - 1; ++tx)
                if (TileElement* s = map_get_surface_element_at(tx * 32, ty * 32))
                    surface_element_set_ownership(s, 0x20);
    }

    // One tile, (1, 1), stands for the whole park, so the default height fits only where the land
    // is level with it.
    static int Ground() { return tile_element_get_base(map_get_surface_element_at(32, 32)); }

    // A path on tile (tx, ty) at `base` (the ground when -1) with the given edges.
    static TileElement* AddPath(int tx, int ty, int edges, int base = -1, int slope = -1) {
        if (base < 0)
            base = Ground();
        TileElement* e = map_insert_element(tx * 32, ty * 32, base, 0);
        EXPECT_NE(e, nullptr);
        tile_element_set_kind(e, TILE_ELEMENT_KIND_PATH);
        tile_element_set_clearance(e, base + 4);
        path_element_set_edges(e, edges);
        path_element_set_ride(e, 255);
        if (slope >= 0) {
            path_element_set_sloped(e, true);
            path_element_set_slope_direction(e, slope);
        }
        return e;
    }

    // Links a route of tiles (tile x, y pairs, each next to the one before) with paths at
    // `base`, adding the edges between consecutive tiles to paths already there.
    static void Route(std::initializer_list<std::pair<int, int>> tiles, int base = -1) {
        if (base < 0)
            base = Ground();
        // Points into the initializer list, whose storage lasts for the whole call.
        const std::pair<int, int>* prev = nullptr;
        for (const auto& t : tiles) {
            TileElement* here = FindPath(t.first, t.second, base);
            if (!here)
                AddPath(t.first, t.second, 0, base);
            if (prev) {
                const int d = DirectionTo(*prev, t);
                Link(prev->first, prev->second, base, d);
                // Flipping bit 1 gives the opposite direction. From (40, 40) to (41, 40) d is 2,
                // so the first tile gains edge bit 4 and the second gets direction 0, bit 1.
                Link(t.first, t.second, base, d ^ 2);
            }
            prev = &t;
        }
    }
    // 0 is towards lower x, 1 higher y, 2 higher x and 3 whatever remains; x is compared before y,
    // so the tiles must be neighbours along one axis.
    static int DirectionTo(std::pair<int, int> a, std::pair<int, int> b) {
        if (b.first < a.first)
            return 0;
        if (b.second > a.second)
            return 1;
        if (b.first > a.first)
            return 2;
        return 3;
    }
    // ORs the edge in, so edges from earlier calls survive. A failed ASSERT leaves this helper
    // only; the calling test runs on.
    static void Link(int tx, int ty, int base, int d) {
        TileElement* e = FindPath(tx, ty, base);
        ASSERT_NE(e, nullptr);
        path_element_set_edges(e, path_element_get_edges(e) | (1 << d));
    }
    // Matches the exact base height, so paths stacked on one tile are told apart; null when none
    // fits.
    static TileElement* FindPath(int tx, int ty, int base) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base)
                return e;
        return nullptr;
    }

    static TileElement* AddElement(int tx, int ty, int kind, int base = -1) {
        if (base < 0)
            base = Ground();
        TileElement* e = map_insert_element(tx * 32, ty * 32, base, 0);
        EXPECT_NE(e, nullptr);
        tile_element_set_kind(e, kind);
        tile_element_set_clearance(e, base + 4);
        return e;
    }

    // A walking guest inside the park, standing at the centre of the path on (tx, ty).
    static Peep& AddGuest(int tx, int ty, int base = -1) {
        if (base < 0)
            base = Ground();
        SpriteRecord* s = guest_create(tx * 32 + 16, ty * 32 + 16, base * 8);
        EXPECT_NE(s, nullptr);
        Peep& p = *peep_of(s);
        p.m_OutsidePark = 0;
        p.m_State = PEEP_STATE_WALKING;
        p.m_Action = PEEP_ACTION_NONE;
        p.m_SpriteSet = 0;
        p.m_AnimGroup = 0;
        p.m_PendingAnim = 0;
        p.m_StepBudget = 0;
        p.m_Energy = 128;
        p.m_EnergyTarget = 128;
        p.m_Happiness = 128;
        p.m_HappinessTarget = 128;
        p.m_Hunger = 128;
        p.m_Thirst = 128;
        p.m_NextX = uint16_t(tx * 32);
        p.m_NextY = uint16_t(ty * 32);
        p.m_NextZ = uint8_t(base);
        p.m_NextFlags = 0;
        // The destination is the guest's own position, so a test that wants movement must set
        // another.
        p.m_DestX = int16_t(tx * 32 + 16);
        p.m_DestY = int16_t(ty * 32 + 16);
        p.m_NextInQueue = SPRITE_INDEX_NONE;
        p.m_PreviousRide = 255;
        p.m_CurrentRide = 255;
        p.m_LastEntranceRide = 255;
        p.m_FavouriteRide = 255;
        p.m_PathGoal = {0xFF, 0xFF, 0xFF, 0xFF};
        for (PeepJunction& j : p.m_Junctions)
            j = {0xFF, 0xFF, 0xFF, 0xFF};
        for (PeepThought& t : p.m_Thoughts)
            t = {PEEP_THOUGHT_NONE, 255, 0, 0};
        return p;
    }
};
