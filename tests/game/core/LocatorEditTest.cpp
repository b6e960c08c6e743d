// Edits of located objects: demolition commands, banner and sign texts and colours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/locator_edit.h"
#include "game/core/park_start.h"
#include "game/core/text_codes.h"
#include "game/map/banner.h"
#include "game/map/tile_element.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"

namespace {

// Map fixture for the locator edits. Commands normally go to a recorder, so a test can see what
// was sent without anything being carried out; tests that create a GameCommandIssuerGuard with
// nullptr run the command rows instead. Banner slots and user strings are cleared first, so texts
// stored by one test do not take up room in the next.
struct LocatorEdits : MapTest {
    void SetUp() override {
        MapTest::SetUp();
        banner_reset_all();
        user_strings_clear_all();
        // An easily told number: locator_destroy hands the reply on both as its result and as the
        // cost, and the tests compare both with it.
        g_MapCommandReply = [](const MapCommandCall&) { return 1234; };
    }
    void TearDown() override {
        // The editor flags are global, so a test that turned the editor on must not leave it on
        // for the next one.
        game_mode_set_editor_flags(0);
        MapTest::TearDown();
    }

    // Takes a snapshot of the element: its position, its height as base times 8 (base 10 gives
    // 80), byte 0 and bytes 4 to 7. Later changes to the element do not reach the key, so set the
    // element up before calling this.
    static Locator locator_of(uint8_t kind, int x, int y, const TileElement* e) {
        Locator l{};
        l.m_Id = kind;
        l.m_ElementFlag = 1;
        l.m_Key.m_X = int16_t(x);
        l.m_Key.m_Y = int16_t(y);
        l.m_Key.m_Z = int16_t(tile_element_get_base(e) * 8);
        l.m_Key.m_Byte0 = tile_element_get_byte(e, 0);
        std::memcpy(l.m_Key.m_Bytes4To7, e->m_Bytes + 4, 4);
        return l;
    }

    static TileElement* add(int x, int y, int kind, int base) {
        TileElement* e = map_insert_element(x, y, base, 0);
        tile_element_set_kind(e, kind);
        return e;
    }

    // A banner on (x, y) at base 10, position 2, with its slot taken.
    static Locator banner_at(int x, int y, uint8_t* slot) {
        *slot = banner_allocate(BANNER_ALLOCATE_INITIALISE);
        Banner* b = banner_get(*slot);
        // Banner records hold tile numbers while the map functions take coordinates, 32 to a tile:
        // 320 / 32 = 10.
        b->m_TileX = uint8_t(x / 32);
        b->m_TileY = uint8_t(y / 32);
        TileElement* e = add(x, y, TILE_ELEMENT_KIND_BANNER, 10);
        banner_element_set_slot(e, *slot);
        banner_element_set_position(e, 2);
        // All edges start open, so that a bit cleared by the no-entry edit can be seen.
        banner_element_set_allowed_edges(e, 0xFF);
        return locator_of(LOCATOR_KIND_BANNER, x, y, e);
    }

    // User string ids start at STRING_ID_USER_FIRST, and the difference is the index into the
    // store. The id must be that of a user string, or the index falls outside the table.
    static std::string stored_text(uint16_t id) { return g_GameState.m_Park.m_UserStrings[id - STRING_ID_USER_FIRST]; }
};

TEST_F(LocatorEdits, EachKindReachesItsCommand) {
    struct Case {
        const char* m_Name;
        uint8_t m_Kind;
        int m_ElementKind;  // -1: no element
        int m_Command;
        // A -2 in m_V3 is a mark of this test, not a sent value: it means the element's own byte
        // 0, which is known only once the element has been built.
        int32_t m_V1, m_V2, m_V3, m_V4;
    };
    // Elements at base 10 with byte 0 bits 0-1 = 3; small scenery slot 5 (byte 4), large
    // scenery tile 3 (byte 5 bits 2-7), banner position 1, path byte 4 0x53.
    const Case cases[] = {
        {"footpath", LOCATOR_KIND_FOOTPATH, TILE_ELEMENT_KIND_PATH, 19, 10, -1, -1, -1},
        {"addition", LOCATOR_KIND_FOOTPATH_ADDITION, TILE_ELEMENT_KIND_PATH, 17, 10, 0x80 | 5, 3, 0},
        {"small scenery", LOCATOR_KIND_SCENERY, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 10, 5, -2, -1},
        {"large scenery", LOCATOR_KIND_SCENERY, TILE_ELEMENT_KIND_LARGE_SCENERY, 44, 10, 3, 3, -1},
        {"wall", LOCATOR_KIND_SCENERY, TILE_ELEMENT_KIND_WALL, 42, 3, 10, -1, -1},
        {"banner", LOCATOR_KIND_BANNER, TILE_ELEMENT_KIND_BANNER, 51, 10, 1, -1, -1},
        {"wall sign", LOCATOR_KIND_SIGN, TILE_ELEMENT_KIND_WALL, 42, 3, 10, -1, -1},
        {"large sign", LOCATOR_KIND_SIGN, TILE_ELEMENT_KIND_LARGE_SCENERY, 44, 10, 3, 3, -1},
        {"ride", LOCATOR_KIND_RIDE, -1, 7, 12, -1, -1, -1},
        {"person", LOCATOR_KIND_PERSON, -1, 31, 12, -1, -1, -1},
    };
    for (bool editor : {false, true}) {
        game_mode_set_editor_flags(editor ? EDITOR_MODE_SCENARIO_EDITOR : 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.m_Name) + (editor ? " in the editor" : ""));
            // Without a new map for each case, elements of earlier cases would still stand on the
            // same tile at the same base.
            map_init();
            g_MapCommandCalls.clear();
            Locator l{};
            int32_t byte0 = 0;
            if (c.m_ElementKind >= 0) {
                TileElement* e = add(320, 320, c.m_ElementKind, 10);
                tile_element_set_direction(e, 3);  // a footpath's bit 0: a queue
                // The addition row's 0x80 | 5 comes from here and the line before: 5 is the high
                // half of 0x53, and 0x80 tells that the path is a queue.
                e->m_Bytes[4] = c.m_ElementKind == TILE_ELEMENT_KIND_PATH ? 0x53 : 5;
                e->m_Bytes[5] = c.m_ElementKind == TILE_ELEMENT_KIND_BANNER ? 1 : (3 << 2);
                byte0 = e->m_Bytes[0];
                l = locator_of(c.m_Kind, 320, 320, e);
            } else {
                // Rides and people have no map element. The kind is the low byte of the id and the
                // index sits above it, so 12 << 8 names index 12, which arrives as the first value
                // while x stays 0.
                l.m_Id = c.m_Kind | (12u << 8);
            }
            int32_t cost = 0;
            EXPECT_EQ(locator_destroy(l, false, &cost), 1234);
            EXPECT_EQ(cost, 1234);
            ASSERT_EQ(g_MapCommandCalls.size(), 1u);
            const MapCommandCall& call = g_MapCommandCalls[0];
            EXPECT_EQ(call.command, c.m_Command);
            // Bit 0x01 asks for the command to be carried out, not just tested. The editor adds
            // 0x20, which makes it free.
            EXPECT_EQ(call.flags, editor ? 0x21u : 0x01u);
            EXPECT_EQ(call.x, c.m_ElementKind >= 0 ? 320 : 0);
            EXPECT_EQ(call.v1, c.m_V1);
            EXPECT_EQ(call.v2, c.m_V2);
            EXPECT_EQ(call.v3, c.m_V3 == -2 ? byte0 : c.m_V3);
            EXPECT_EQ(call.v4, c.m_V4);
            EXPECT_EQ(g_GameCommandErrorTitle, 1158);
        }
    }
}

// A row for the footpath removal that reports a cost of 100, so that a cost of 0 in the test must
// come from the free flag and not from the row.
void costly_removal(int32_t, int32_t, uint32_t flags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                    int32_t*) {
    EXPECT_TRUE(flags & GAME_COMMAND_FLAG_FREE);
    *cost = 100;
}

TEST_F(LocatorEdits, FootpathInTheEditorCostsNothing) {
    GameCommandRowGuard row(GAME_COMMAND_REMOVE_FOOTPATH, costly_removal);
    // With no issuer the command is not recorded but goes through the executor, which calls the
    // row installed above.
    GameCommandIssuerGuard executor(nullptr);
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    TileElement* e = add(320, 320, TILE_ELEMENT_KIND_PATH, 10);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int32_t cost = -1;
    EXPECT_EQ(locator_destroy(locator_of(LOCATOR_KIND_FOOTPATH, 320, 320, e), false, &cost), 0);
    EXPECT_EQ(cost, 0);
}

// Command 17 asked for no addition keeps the one there: the removal takes it off itself, and a
// test of the removal leaves it.
TEST_F(LocatorEdits, RemovingAnAdditionTakesItOffThePath) {
    GameCommandIssuerGuard executor(nullptr);
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    TileElement* e = add(320, 320, TILE_ELEMENT_KIND_PATH, 10);
    path_element_set_addition(e, 3);
    // Marked as broken so that the test can see the mark go together with the addition.
    path_element_set_addition_broken(e, true);
    const Locator l = locator_of(LOCATOR_KIND_FOOTPATH_ADDITION, 320, 320, e);
    int32_t cost = -1;
    // With true the command is only tested, so addition 3 must still be there. The real removal
    // follows with the same locator.
    ASSERT_NE(locator_destroy(l, true, &cost), GAME_COMMAND_FAILURE);
    EXPECT_EQ(path_element_get_addition(e), 3);
    ASSERT_NE(locator_destroy(l, false, &cost), GAME_COMMAND_FAILURE);
    EXPECT_EQ(path_element_get_addition(e), 0);
    EXPECT_FALSE(path_element_is_addition_broken(e));
    EXPECT_EQ(tile_element_get_kind(map_get_first_element_at(320, 320)), TILE_ELEMENT_KIND_PATH) << "the path stays";
}

TEST_F(LocatorEdits, RepaintByKind) {
    TileElement* tree = add(320, 320, TILE_ELEMENT_KIND_SMALL_SCENERY, 10);
    small_scenery_element_set_primary_colour(tree, 1);
    small_scenery_element_set_secondary_colour(tree, 2);
    Locator l = locator_of(LOCATOR_KIND_SCENERY, 320, 320, tree);
    // Each colour is set on its own, and LOCATOR_KEEP_COLOUR leaves one as it is: the primary goes
    // from 1 to 7 while the secondary stays 2.
    locator_repaint(l, 7, LOCATOR_KEEP_COLOUR, LOCATOR_KEEP_COLOUR);
    EXPECT_EQ(small_scenery_element_get_primary_colour(tree), 7);
    EXPECT_EQ(small_scenery_element_get_secondary_colour(tree), 2);

    LogCapture log;
    TileElement* path = add(640, 640, TILE_ELEMENT_KIND_PATH, 10);
    // The locator says scenery but the element is a path. The repaint looks at the element's own
    // kind, finds nothing it can paint and logs that.
    locator_repaint(locator_of(LOCATOR_KIND_SCENERY, 640, 640, path), 7, 7, 7);
    EXPECT_TRUE(log.Contains("Landtype: 1"));
    // Only the kind changes and the key still names the tree, so the tree keeping colour 7 shows
    // that the locator's kind is checked too. With the path above this makes the two log lines
    // counted.
    l.m_Id = LOCATOR_KIND_RIDE;
    locator_repaint(l, 9, 9, 9);
    EXPECT_EQ(log.Count("Repaint called for unrepaintable locator"), 2);
    EXPECT_EQ(small_scenery_element_get_primary_colour(tree), 7);
}

// Rows for the ride and staff commands, which their modules have not built.
struct RowCall {
    int m_Command;
    int32_t m_X, m_Y;
    uint32_t m_Flags;
    int32_t m_V1, m_V2;
};
// Shared by all instances of the row below and filled in call order, so a test must clear it
// before each command it wants to count.
std::vector<RowCall> s_RowCalls;

// A row is not told which command it serves, so the number is a template argument and each
// instance records its own.
template <int COMMAND>
void recording_row(int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t, int32_t, int32_t* cost,
                   int32_t*, int32_t*) {
    s_RowCalls.push_back({COMMAND, x, y, flags, v1, v2});
    *cost = 500;
}

TEST_F(LocatorEdits, RideAndStaffThroughTheExecutor) {
    GameCommandRowGuard demolish(GAME_COMMAND_DEMOLISH_RIDE, recording_row<GAME_COMMAND_DEMOLISH_RIDE>);
    GameCommandRowGuard fire(GAME_COMMAND_FIRE_STAFF, recording_row<GAME_COMMAND_FIRE_STAFF>);
    GameCommandIssuerGuard executor(nullptr);
    for (const uint8_t kind : {LOCATOR_KIND_RIDE, LOCATOR_KIND_PERSON}) {
        SCOPED_TRACE(int(kind));
        s_RowCalls.clear();
        game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
        Locator l{};
        l.m_Id = kind | (uint64_t(9) << 8);
        // The row reports a cost of 500, yet the result is 0 because the editor's command is free.
        // A caller that does not want the cost may pass a null pointer.
        EXPECT_EQ(locator_destroy(l, false, nullptr), 0);
        ASSERT_EQ(s_RowCalls.size(), 2u);  // test pass, then apply pass
        const RowCall& apply = s_RowCalls[1];
        EXPECT_EQ(apply.m_Command, kind == LOCATOR_KIND_RIDE ? 7 : 31);
        EXPECT_EQ(apply.m_Flags, 0x21u);
        EXPECT_EQ(apply.m_X, 0);
        EXPECT_EQ(apply.m_V1, 9);
        EXPECT_EQ(apply.m_V2, -1);
    }
}

TEST_F(LocatorEdits, DestroyRefusalsAndStaleLocators) {
    TileElement* e = add(320, 320, TILE_ELEMENT_KIND_PATH, 10);
    Locator path = locator_of(LOCATOR_KIND_FOOTPATH, 320, 320, e);
    // A refusal takes the same way as a cost: the failure value comes back as the result and is
    // also stored in cost.
    g_MapCommandReply = [](const MapCommandCall&) { return GAME_COMMAND_FAILURE; };
    int32_t cost = 0;
    EXPECT_EQ(locator_destroy(path, true, &cost), GAME_COMMAND_FAILURE);
    EXPECT_EQ(cost, GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_MapCommandCalls.at(0).flags, 0u);  // test only

    // Cleared so that the empty list at the end speaks for the two calls below alone.
    g_MapCommandCalls.clear();
    path.m_Key.m_Z = 11 * 8;  // names no element any more
    EXPECT_EQ(locator_destroy(path, false, &cost), GAME_COMMAND_FAILURE);
    // No command removes a park, so this is refused before anything is issued, just like the path
    // locator whose height of 88 no longer matches the element's 80.
    Locator park{};
    park.m_Id = LOCATOR_KIND_PARK;
    EXPECT_EQ(locator_destroy(park, false, &cost), GAME_COMMAND_FAILURE);
    EXPECT_TRUE(g_MapCommandCalls.empty());
}

TEST_F(LocatorEdits, BannerTextKeepsColourCodeAndThirtyCharacters) {
    uint8_t slot = 0;
    const Locator l = banner_at(320, 320, &slot);
    Banner* b = banner_get(slot);
    b->m_TextColour = 3;
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    // On success the call returns the text id the banner had before, here the default one; the new
    // id is read from the banner.
    EXPECT_EQ(locator_set_banner_text(l, forty.c_str()), BANNER_DEFAULT_TEXT);
    const uint16_t first = b->m_TextId;
    // The colour code does not count towards the 30 characters. Of the forty letters, A to Z and a
    // to d are kept, behind the code for colour 3.
    EXPECT_EQ(stored_text(first), char(TEXT_COLOUR_FIRST + 3) + forty.substr(0, 30));

    // The colour is part of the stored text, so changing it stores a whole new text. The new one
    // is stored before the old one is freed, which is why the ids differ.
    locator_set_banner_text_colour(l, 5);
    EXPECT_NE(b->m_TextId, first);
    EXPECT_EQ(stored_text(b->m_TextId), char(TEXT_COLOUR_FIRST + 5) + forty.substr(0, 30));
    EXPECT_EQ(g_GameState.m_Park.m_UserStrings[first - STRING_ID_USER_FIRST][0], 0);  // the old one freed

    const uint16_t kept = b->m_TextId;
    EXPECT_EQ(locator_set_banner_text(l, ""), STRING_ID_NONE);
    // A text made up of just these three characters is refused like an empty one, and the banner
    // keeps what it had.
    EXPECT_EQ(locator_set_banner_text(l, "{|}"), STRING_ID_NONE);
    EXPECT_EQ(b->m_TextId, kept);
}

TEST_F(LocatorEdits, FullStoreKeepsTheOldTexts) {
    uint8_t slot = 0;
    const Locator banner = banner_at(320, 320, &slot);
    TileElement* wall = add(640, 640, TILE_ELEMENT_KIND_WALL, 10);
    const uint8_t signSlot = banner_allocate(BANNER_ALLOCATE_INITIALISE);
    wall_element_set_banner_slot(wall, signSlot);
    const Locator sign = locator_of(LOCATOR_KIND_SIGN, 640, 640, wall);
    // Takes every user string slot. As a new text is stored before the old one is let go, both
    // edits must fail here and leave the banners on their default text.
    for (auto& s : g_GameState.m_Park.m_UserStrings)
        std::strcpy(s, "x");
    EXPECT_EQ(locator_set_banner_text(banner, "New"), STRING_ID_NONE);
    EXPECT_EQ(banner_get(slot)->m_TextId, BANNER_DEFAULT_TEXT);
    // The two edits report a refusal differently: STRING_ID_NONE for a banner,
    // LOCATOR_SIGN_TEXT_REFUSED for a sign.
    EXPECT_EQ(locator_set_sign_text(sign, "New"), LOCATOR_SIGN_TEXT_REFUSED);
    EXPECT_EQ(banner_get(signSlot)->m_TextId, BANNER_DEFAULT_TEXT);
    EXPECT_EQ(locator_set_sign_text(sign, ""), LOCATOR_SIGN_TEXT_REFUSED);
}

TEST_F(LocatorEdits, SignStopsFollowingTheRideName) {
    TileElement* wall = add(640, 640, TILE_ELEMENT_KIND_WALL, 10);
    const uint8_t slot = banner_allocate(BANNER_ALLOCATE_INITIALISE);
    wall_element_set_banner_slot(wall, slot);
    Banner* b = banner_get(slot);
    b->m_Flags = BANNER_FLAG_WALL | BANNER_FLAG_SHOW_RIDE_NAME;
    // While the sign shows a ride's name this field holds the ride's index and not a colour.
    // Setting a text clears the show flag and leaves the wall flag.
    b->m_Colour = 4;  // the ride
    const Locator sign = locator_of(LOCATOR_KIND_SIGN, 640, 640, wall);
    EXPECT_EQ(locator_set_sign_text(sign, "Exit"), 0);
    EXPECT_EQ(b->m_Flags, BANNER_FLAG_WALL);
    // Unlike a banner's text, a sign's is stored without a colour code in front.
    EXPECT_EQ(stored_text(b->m_TextId), "Exit");
    const uint16_t first = b->m_TextId;
    EXPECT_EQ(locator_set_sign_text(sign, "Exit"), 0);  // duplicates allowed
    EXPECT_NE(b->m_TextId, first);
    EXPECT_EQ(g_GameState.m_Park.m_UserStrings[first - STRING_ID_USER_FIRST][0], 0);
}

TEST_F(LocatorEdits, BannerSlotFromTheElementIsChecked) {
    uint8_t slot = 0;
    Locator l = banner_at(320, 320, &slot);
    // The element still names the slot after it is freed, so the locator finds its element and the
    // refusal has to come from the check of the slot.
    banner_free(slot);
    EXPECT_EQ(locator_set_banner_text(l, "Name"), STRING_ID_NONE);
    locator_set_banner_no_entry(l, true);
    // The tile holds other elements as well, so the banner is looked for by kind.
    TileElement* e = map_get_first_element_at(320, 320);
    while (e && tile_element_get_kind(e) != TILE_ELEMENT_KIND_BANNER)
        e = map_next_element(e);
    ASSERT_NE(e, nullptr);
    // With the slot refused, the element's edges are left alone too.
    EXPECT_EQ(banner_element_get_allowed_edges(e), 0xFF);
    banner_element_set_slot(e, 251);  // beyond the table
    // Built again so that the key agrees with the element as it now is and the slot is left as the
    // reason for the refusal.
    l = locator_of(LOCATOR_KIND_BANNER, 320, 320, e);
    EXPECT_EQ(locator_set_banner_text(l, "Name"), STRING_ID_NONE);
}

TEST_F(LocatorEdits, NoEntryClearsTheBannersEdge) {
    uint8_t slot = 0;
    const Locator l = banner_at(320, 320, &slot);
    // The edit changes two places that must agree: the flag in the banner's record and the edge
    // bit in the map element.
    locator_set_banner_no_entry(l, true);
    EXPECT_TRUE(banner_get(slot)->m_Flags & BANNER_FLAG_NO_ENTRY);
    TileElement* e = map_get_first_element_at(320, 320);
    while (tile_element_get_kind(e) != TILE_ELEMENT_KIND_BANNER)
        e = map_next_element(e);
    // The banner stands at position 2, so bit 2 is cleared: 0xFF becomes 0xFB. Lifting the ban
    // sets the same bit again.
    EXPECT_EQ(banner_element_get_allowed_edges(e), 0xFF & ~(1 << 2));
    locator_set_banner_no_entry(l, false);
    EXPECT_FALSE(banner_get(slot)->m_Flags & BANNER_FLAG_NO_ENTRY);
    EXPECT_EQ(banner_element_get_allowed_edges(e), 0xFF);
}

}  // namespace
