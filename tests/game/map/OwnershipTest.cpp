/*
 * Checks who owns a tile, what changing that costs, and the park fences that follow from it. A
 * tile's ownership is one set of bits: the value in bits 4-7 and the fences in the low four. The
 * tests prepare those bits on a surface element, run a game command and read them back. The
 * command's result is the price, or GAME_COMMAND_FAILURE with the text in
 * g_GameCommandErrorReason. Editor mode, the pause flag and the reason are shared state, so the
 * order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "game/core/game_text.h"
#include "game/map/land_ownership.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int COL = 50;
constexpr int ROW = 50;
// A tile is 32 world units wide, so X and Y are 50 * 32 = 1600, the corner of the tile.
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// The two prices differ, so a charge shows which of them was taken.
constexpr int LAND_PRICE = 90;
constexpr int RIGHTS_PRICE = 40;

// A park that owns nothing, with land and rights prices.
struct MapOwnership : LandTest {
    void SetUp() override {
        LandTest::SetUp();
        // Clears tiles 1 to 148 both ways, so an ownership read later stems from the test's own
        // steps.
        land_test_set_ownership(1, 1, 148, 148, 0);
        g_GameState.m_Park.m_Head.m_LandPrice = LAND_PRICE;
        g_GameState.m_Park.m_Head.m_ConstructionRightsPrice = RIGHTS_PRICE;
    }
};

// Gives the fence bits along with the value. Checks that care about the value alone mask the
// result with OWNERSHIP_VALUE_MASK.
int ownership_at(int col, int row) { return surface_element_get_ownership(land_test_surface(col, row)); }

// Runs the single-tile command, by default on tile (COL, ROW) and with the apply flag, so a plain
// call really changes the map.
int32_t set_ownership(int mode, int value = 0, int32_t x = X, int32_t y = Y, uint32_t flags = GAME_COMMAND_FLAG_APPLY) {
    return land_test_run(GAME_COMMAND_SET_LAND_OWNERSHIP, x, y, flags, mode, value);
}

}  // namespace

// The value bits are 0x10 rights held, 0x20 land owned, 0x40 rights for sale and 0x80 land for
// sale. Buying adds the held bit and leaves the sale bit, so 0x80 becomes 0xA0. Mode 6 replaces
// all four with value << 4: value 2 gives 0x20 and value 8 gives 0x80, while 16 would need a fifth
// bit and is refused.
TEST_F(MapOwnership, ModesWithTheirPricesAndRefusals) {
    struct Case {
        const char* name;
        int bits;  // before
        int mode;
        int value;
        bool editor;
        // On success this is also the amount by which the cash must fall.
        int32_t cost;  // GAME_COMMAND_FAILURE: refused with `reason`
        // Compared for refused rows only; the others hold 0 here.
        uint16_t reason;
        int after;  // bits 4-7 after
    };
    const Case cases[] = {
        {"buy land not for sale", 0x00, 0, 0, false, GAME_COMMAND_FAILURE, TEXT_LAND_NOT_FOR_SALE, 0x00},
        {"buy land not for sale, editor", 0x00, 0, 0, true, 0, 0, 0x20},
        {"buy land for sale", 0x80, 0, 0, false, LAND_PRICE, 0, 0xA0},
        {"buy land owned", 0x20, 0, 0, false, 0, 0, 0x20},
        {"buy rights not for sale", 0x00, 2, 0, false, GAME_COMMAND_FAILURE, TEXT_RIGHTS_NOT_FOR_SALE, 0x00},
        {"buy rights not for sale, editor", 0x00, 2, 0, true, 0, 0, 0x10},
        {"buy rights for sale", 0x40, 2, 0, false, RIGHTS_PRICE, 0, 0x50},
        {"buy rights of owned land", 0x20, 2, 0, false, 0, 0, 0x20},
        {"buy rights held", 0x10, 2, 0, false, 0, 0, 0x10},
        {"clear rights", 0x50, 3, 0, false, 0, 0, 0x40},
        {"land for sale", 0x00, 4, 0, false, 0, 0, 0x80},
        {"rights for sale", 0x00, 5, 0, false, 0, 0, 0x40},
        // Mode 6 prices the land in the test pass and charges nothing when applying: the
        // executor keeps the larger.
        {"set value", 0x00, 6, 2, false, LAND_PRICE, 0, 0x20},
        {"set value, editor", 0x00, 6, 2, true, 0, 0, 0x20},
        {"set the value it has", 0x20, 6, 2, false, 0, 0, 0x20},
        {"a mode above 6 acts as 6", 0x20, 200, 0, false, LAND_PRICE, 0, 0x00},
        {"a negative mode acts as 6", 0x00, -1, 8, false, LAND_PRICE, 0, 0x80},
        {"a value beyond four bits", 0x00, 6, 16, false, GAME_COMMAND_FAILURE, STRING_ID_NONE, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the bits straight to the element, so no row depends on the result of the one
        // before.
        surface_element_set_ownership(land_test_surface(COL, ROW), c.bits);
        // Set in both directions, or an editor row would make the rows after it free as well.
        game_mode_set_editor_flags(c.editor ? EDITOR_MODE_SCENARIO_EDITOR : 0);
        // Read anew for each row, because the paid rows before it have lowered the cash.
        const int32_t cash = finance_get_cash();
        EXPECT_EQ(set_ownership(c.mode, c.value), c.cost);
        if (c.cost == GAME_COMMAND_FAILURE)
            EXPECT_EQ(g_GameCommandErrorReason, c.reason);
        else
            EXPECT_EQ(finance_get_cash(), cash - c.cost);
        EXPECT_EQ(ownership_at(COL, ROW) & OWNERSHIP_VALUE_MASK, c.after);
    }
}

TEST_F(MapOwnership, PausedAndOffTheMap) {
    g_GameState.m_Park.m_Mode.m_PauseFlags = 1;
    EXPECT_EQ(set_ownership(4), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_GAME_PAUSED);
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    EXPECT_EQ(set_ownership(4), 0);  // the editors work while paused
    // Undone before the coordinate checks, or the pause would refuse those calls too and hide the
    // reason looked for.
    g_GameState.m_Park.m_Mode.m_PauseFlags = 0;
    game_mode_set_editor_flags(0);

    // Modes 0-5 find their tile through the checked lookup.
    for (int mode = 0; mode <= 5; ++mode) {
        // -1 is off the map though less than a tile away, and 8192 is 256 * 32, the first
        // coordinate past a side of 256 tiles.
        for (const int32_t x : {-32, -1, 8192, INT32_MIN}) {
            EXPECT_EQ(set_ownership(mode, 0, x, Y), GAME_COMMAND_FAILURE) << mode << " at " << x;
            EXPECT_EQ(g_GameCommandErrorReason, TEXT_OFF_EDGE_OF_MAP);
        }
    }
    // Mode 6 keeps clear of the edge: 32 < x < limit - 32.
    const int limit = map_get_playable_limit();
    // Both bounds are excluded, so 32 itself and limit - 32 fail. -32 gets the edge text here,
    // where modes 0-5 report it as off the map.
    for (const int32_t x : {32, limit - 32, -32}) {
        EXPECT_EQ(set_ownership(6, 2, x, Y), GAME_COMMAND_FAILURE) << x;
        EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_CLOSE_TO_EDGE);
    }
    // One tile further in than limit - 32, this is the last tile start that passes. The tile was
    // unowned, so the change to value 2 costs the land price.
    EXPECT_EQ(set_ownership(6, 2, limit - 64, Y), LAND_PRICE);
}

// On a tile with an entrance, mode 6 succeeds at no cost and changes nothing. On a plain tile,
// making it owned also removes the spawn point that stands on it.
TEST_F(MapOwnership, SettingTheValueKeepsEntrancesAndClearsSpawnPoints) {
    land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_ENTRANCE, 14, 18, 0xF);
    EXPECT_EQ(set_ownership(6, 2), 0);
    EXPECT_EQ(ownership_at(COL, ROW), 0);

    // Spawn points on tile (COL, ROW + 1) and its neighbour.
    map_set_spawn_point(0, X + 8, Y + 48, 7, 1);
    // X + 40 falls in column COL + 1, as 40 / 32 is 1, while X + 8 stays in COL. The column alone
    // tells the two points apart, so the removal must look at the exact tile.
    map_set_spawn_point(1, X + 40, Y + 48, 7, 1);
    EXPECT_EQ(set_ownership(6, 2, X, Y + 32), LAND_PRICE);
    EXPECT_FALSE(map_spawn_point_exists(0));
    EXPECT_TRUE(map_spawn_point_exists(1));
    // Value 0 takes no spawn point away.
    map_set_spawn_point(0, X + 8, Y + 48, 7, 1);
    // The tile holds value 2 from the call above, so going to 0 is a change and costs the land
    // price again.
    EXPECT_EQ(set_ownership(6, 0, X, Y + 32), LAND_PRICE);
    EXPECT_TRUE(map_spawn_point_exists(0));
    EXPECT_TRUE(map_spawn_point_exists(1));
}

// Rights without ownership allow building clear of the surface: from 3 units above the base
// upwards, or below it. Owned land allows it at the surface itself, and a rights-for-sale bit
// alone allows nothing.
TEST_F(MapOwnership, ConstructionRightsAllowBuildingAboveAndBelowTheLand) {
    struct Case {
        int bits;
        int z;  // height units above (or below) the base of 14
        bool allowed;
    };
    const Case cases[] = {
        {0x10, 3, true}, {0x10, 2, false}, {0x10, 0, false}, {0x10, -1, true},
        {0x20, 0, true}, {0x00, 5, false}, {0x40, 5, false}, {0x10, 40, true},
    };
    for (const Case& c : cases) {
        surface_element_set_ownership(land_test_surface(COL, ROW), c.bits);
        // Success leaves the reason untouched, so an old one has to be cleared for the check below
        // to mean something.
        g_GameCommandErrorReason = STRING_ID_NONE;
        // A height unit is 8 world units: z = 3 asks at (14 + 3) * 8 = 136 and z = -1 at 104, with
        // the surface at 112. The added 5 asks from inside the tile instead of its corner.
        EXPECT_EQ(land_has_construction_rights(X + 5, Y + 5, (14 + c.z) * 8), c.allowed ? 1 : 0)
            << c.bits << " at " << c.z;
        EXPECT_EQ(g_GameCommandErrorReason, c.allowed ? STRING_ID_NONE : TEXT_LAND_NOT_OWNED);
    }
    // The last row left STRING_ID_NONE, so the reason checked at the end comes from these
    // coordinates off the map.
    EXPECT_EQ(land_has_construction_rights(-1, Y, 0), 0);
    EXPECT_EQ(land_is_owned(X, -32), 0);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LAND_NOT_OWNED);
}

// The bit tells which neighbour is owned: 0x08 for column - 1, 0x04 for row - 1, 0x02 for column +
// 1 and 0x01 for row + 1. The fence values expected in the other tests follow the same table.
TEST_F(MapOwnership, FencesStandOnTheUnownedSideOfOwnedEdges) {
    // Each owned neighbour gives the unowned tile its own fence bit.
    struct Side {
        int dc, dr;
        int bit;
    };
    for (const Side s : {Side{-1, 0, 0x08}, Side{0, -1, 0x04}, Side{1, 0, 0x02}, Side{0, 1, 0x01}}) {
        // The 3 x 3 block is wiped for each side, or the neighbour from the round before would add
        // a second bit.
        land_test_set_ownership(COL - 1, ROW - 1, COL + 1, ROW + 1, 0);
        surface_element_set_ownership(land_test_surface(COL + s.dc, ROW + s.dr), OWNERSHIP_OWNED);
        // The line above writes one element directly, so the middle tile's fences need this
        // explicit call. The ownership command further down updates its neighbours' fences itself.
        land_update_park_fences(X, Y);
        EXPECT_EQ(ownership_at(COL, ROW), s.bit) << s.dc << "," << s.dr;
    }

    // Buying the tiles either side of one in the editor fences it on two edges.
    land_test_set_ownership(COL - 1, ROW - 1, COL + 1, ROW + 1, 0);
    // Editor mode lets mode 0 take land that is not for sale, at no cost.
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    EXPECT_EQ(set_ownership(0, 0, X - 32, Y), 0);
    EXPECT_EQ(set_ownership(0, 0, X + 32, Y), 0);
    EXPECT_EQ(ownership_at(COL, ROW), 0x08 | 0x02);
    EXPECT_EQ(ownership_at(COL - 1, ROW), OWNERSHIP_OWNED);  // owned tiles carry no fence
    EXPECT_EQ(ownership_at(COL - 2, ROW), 0x02);

    // A park entrance stands in the fence's place; a ghost of one does not.
    TileElement* entrance = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_ENTRANCE, 14, 18, 0xF, true);
    entrance_element_set_entrance_kind(entrance, ENTRANCE_KIND_PARK_ENTRANCE);
    // The tile is unowned, so mode 1 has no land to take away and serves to work out the fences
    // again. With the ghost in place they stay 0x08 | 0x02 = 0x0A.
    EXPECT_EQ(set_ownership(1), 0);
    EXPECT_EQ(ownership_at(COL, ROW), 0x0A);
    tile_element_set_ghost(entrance, false);
    EXPECT_EQ(set_ownership(1), 0);
    EXPECT_EQ(ownership_at(COL, ROW), 0);
}

// Both corners are included: X to X + 64 covers 3 columns and Y to Y + 32 covers 2 rows. The last
// argument is a value as in mode 6, so 2 paints 0x20 and 1 paints 0x10, here without any charge.
TEST_F(MapOwnership, TheAreaCommandPaintsTheValueAndNothingInItsTestPass) {
    const int32_t x1 = X + 64;
    const int32_t y1 = Y + 32;
    // Flags 0 make this the test pass: it succeeds, yet the tile stays unowned.
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, X, Y, 0, x1, y1, 2), 0);
    EXPECT_EQ(ownership_at(COL, ROW), 0);
    const int32_t cash = finance_get_cash();
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, y1, 2), 0);
    EXPECT_EQ(finance_get_cash(), cash);
    EXPECT_TRUE(land_ownership_changed());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(ownership_at(COL + c, ROW + r), OWNERSHIP_OWNED);
    // Tiles just outside the painted area get their fences from the same command.
    EXPECT_EQ(ownership_at(COL + 3, ROW), 0x08);
    EXPECT_EQ(ownership_at(COL, ROW + 2), 0x04);

    // Painting the same again changes nothing.
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, y1, 2), 0);
    // The answer concerns the latest command, so it is false again although the first paint
    // changed six tiles.
    EXPECT_FALSE(land_ownership_changed());

    // A start corner at 0 (or past the playable limit) paints nothing; a far corner
    // beyond the coordinates is cut to the map.
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, 0, Y, GAME_COMMAND_FLAG_APPLY, x1, Y, 1), 0);
    EXPECT_EQ(ownership_at(COL, ROW), OWNERSHIP_OWNED);
    // Value 1 replaces the owned bit instead of joining it: the tile goes from 0x20 to 0x10.
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_LAND_OWNERSHIP_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, INT32_MAX, Y, 1), 0);
    EXPECT_EQ(ownership_at(COL, ROW), OWNERSHIP_RIGHTS_OWNED | 0x01);  // row ROW + 1 is still owned
    EXPECT_EQ(ownership_at(147, ROW), OWNERSHIP_RIGHTS_OWNED);
    EXPECT_EQ(ownership_at(148, ROW) & OWNERSHIP_VALUE_MASK, 0);  // 3220: the outermost ring
}

TEST_F(MapOwnership, NewMapsAndTheirEdges) {
    // A new map owns nothing; the editors' workspaces then own all but the edge rings.
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor landscape" : "new map");
        editor ? map_init_editor() : map_init();
        const int n = map_get_size();
        // The diagonal meets each row and column once, which samples the map without reading n * n
        // tiles.
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(ownership_at(i, i), 0) << i;
        map_set_all_land_owned();
        // Owned land begins at tile 2, so ring 1 stays unowned and carries the fences.
        EXPECT_EQ(ownership_at(2, 2), OWNERSHIP_OWNED);
        EXPECT_EQ(ownership_at(n - 3, n / 2), OWNERSHIP_OWNED);
        EXPECT_EQ(ownership_at(n - 2, n / 2), 0x08);  // 3220: its fence faces the owned land
        EXPECT_EQ(ownership_at(1, n / 2), 0x02);
        EXPECT_EQ(ownership_at(n / 2, 1), 0x01);
    }

    // Resetting the edges takes ownership from the outermost ring of the far sides.
    map_init();
    land_test_set_ownership(1, 1, 148, 148, OWNERSHIP_OWNED | OWNERSHIP_RIGHTS_FOR_SALE);
    // The reset has to work during a pause and leave the flag as it found it.
    g_GameState.m_Park.m_Mode.m_PauseFlags = 1;
    map_reset_edges();
    EXPECT_EQ(g_GameState.m_Park.m_Mode.m_PauseFlags, 1);
    EXPECT_EQ(ownership_at(148, 20) & OWNERSHIP_VALUE_MASK, 0);
    EXPECT_EQ(ownership_at(20, 148) & OWNERSHIP_VALUE_MASK, 0);
    EXPECT_EQ(ownership_at(148, 148) & OWNERSHIP_VALUE_MASK, 0);
    EXPECT_EQ(ownership_at(147, 20), OWNERSHIP_OWNED | OWNERSHIP_RIGHTS_FOR_SALE);
    EXPECT_EQ(ownership_at(148, 20) & OWNERSHIP_FENCE_MASK, 0x08);
}

TEST_F(MapOwnership, TheBuyLandToolReportsRefusalsWithTheirText) {
    LandOwnershipResult result;
    // A field the call leaves unwritten keeps the 0x55 pattern and fails its check.
    std::memset(&result, 0x55, sizeof(result));
    land_ownership_command_ui(true, X, Y, &result);
    EXPECT_EQ(result.m_Result, GAME_COMMAND_FAILURE);
    EXPECT_EQ(result.m_Status, LAND_OWNERSHIP_STATUS_ERROR);
    char expected[LAND_OWNERSHIP_TEXT_BYTES];
    // Built from the same two text ids, so the check does not rest on their wording.
    format_two_strings(TEXT_CANT_BUY_LAND, TEXT_LAND_NOT_FOR_SALE, expected, sizeof(expected));
    EXPECT_STREQ(result.m_Text, expected);
    // The position is the middle of the tile at surface height: 1616, 1616 and 112.
    EXPECT_EQ(result.m_X, X + 16);
    EXPECT_EQ(result.m_Y, Y + 16);
    EXPECT_EQ(result.m_Z, 14 * 8);

    surface_element_set_ownership(land_test_surface(COL, ROW), OWNERSHIP_RIGHTS_FOR_SALE);
    // The first argument picks land (true) or rights (false). The struct is reused, so a status of
    // 0 shows that success replaces the earlier error.
    land_ownership_command_ui(false, X, Y, &result);
    EXPECT_EQ(result.m_Result, RIGHTS_PRICE);
    EXPECT_EQ(result.m_Status, 0);
    EXPECT_EQ(ownership_at(COL, ROW), OWNERSHIP_RIGHTS_FOR_SALE | OWNERSHIP_RIGHTS_OWNED);
}
