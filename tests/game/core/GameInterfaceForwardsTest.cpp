/*
 * Calls the game interface and checks that each call reaches the game module behind it and hands
 * back that module's own record. Many tests call both the interface and the module's function and
 * expect the same result; others set a global or read one back. Output fields are often preset to
 * a wrong value first, so that a call that did nothing would be noticed. The session comes from
 * the shared GameSessionTest fixture.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/list_models.h"
#include "game/core/locator_types.h"
#include "game/core/news.h"
#include "game/core/park_start.h"
#include "game/files/track_design_preview.h"
#include "game/map/park_map.h"
#include "game/map/scenery_tool.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/rides/ride_window_preview.h"
#include "tests/support/GameSessionTestSupport.h"

namespace {

using GameInterfaceForwards = GameSessionTest;

// Packs the kind into the low byte and the index above it: index 4 gives 1024 + kind. A kind of
// 256 or more would spill into the index.
Locator locator_of(int kind, int index) {
    Locator locator{};
    locator.m_Id = uint64_t(kind) + 256u * uint64_t(index);
    return locator;
}

}  // namespace

TEST_F(GameInterfaceForwards, SpritePreviewSettingsReachTheCache) {
    Interface().SetPreviewBackgroundColour(0x80402010u);
    Interface().SetPreviewAlpha(128);
    Interface().SetSpritePreviewColours(3, 40, 7);
    Interface().SetSpritePreviewMode(0x12345u);
    const SpritePreviewCache& cache = *Interface().GetSpritePreviewCache();
    EXPECT_EQ(cache.Mode(), 0x12345u);
    EXPECT_EQ(cache.BackgroundColour(), 0x80402010u);
    EXPECT_EQ(cache.Alpha(), 128);
    EXPECT_EQ(cache.RemapColour(0), 3);
    // A colour keeps its low five bits, so 40 arrives as 8, while 3 and 7 pass unchanged.
    EXPECT_EQ(cache.RemapColour(1), 40 & 31);
    EXPECT_EQ(cache.RemapColour(2), 7);
}

TEST_F(GameInterfaceForwards, StaffUniformColoursAreThePark) {
    g_GameState.m_Park.m_Values.m_StaffColours[0] = 12;
    g_GameState.m_Park.m_Values.m_StaffColours[1] = 21;
    EXPECT_EQ(Interface().GetHandymanColour(), 12);
    EXPECT_EQ(Interface().GetMechanicColour(), 21);
}

TEST_F(GameInterfaceForwards, TheFrontNewsItemGoesToTheArchive) {
    news_clear();
    news_add_item(NEWS_TYPE_PLAIN, 1000, 0);
    int count = -1;
    // With no buffer and room for 0 records the call still writes the count. A new item is not in
    // the archive yet, hence 0 until the front item is moved there.
    Interface().GetNewsArchive(nullptr, 0, &count);
    EXPECT_EQ(count, 0);
    Interface().ArchiveFrontNewsItem();
    NewsDisplayRecord records[2] = {};
    Interface().GetNewsArchive(records, 2, &count);
    EXPECT_EQ(count, 1);
}

TEST_F(GameInterfaceForwards, TheMechanicOfAnythingButARideIsNotFound) {
    RideMechanicResult result{};
    // Preset to found, so the 0 below proves that the call wrote its answer for a locator that is
    // no ride.
    result.m_Found = 1;
    Interface().GetRideMechanicLocator(locator_of(LOCATOR_KIND_PERSON, 4), &result);
    EXPECT_EQ(result.m_Found, 0);
}

TEST_F(GameInterfaceForwards, ListWindowsMarkTheirListOpenAndAnswerTheirModels) {
    // 1 the staff list, 2 the guest list: as the layout manager passes them.
    struct Case {
        int m_List;
        uint16_t m_Bit;
    };
    const Case cases[] = {{1, 0x0004}, {2, 0x0001}, {0, 0}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_List);
        // Cleared for every case, so the value compared is what this list alone has set. Lists 0
        // and 3 have no bit and must leave it at 0.
        g_ListWindowFlags = 0;
        Interface().MarkListWindowOpen(c.m_List);
        EXPECT_EQ(g_ListWindowFlags, c.m_Bit);
    }
    EXPECT_EQ(Interface().OpenStaffList(), staff_list_model());
    EXPECT_EQ(Interface().FillGuestListRows(0, 10), guest_list_model());
    // Lets the ride list go through an update first, so the flag is checked on a list that has
    // been in use.
    ride_list_on_window_update(3);
    EXPECT_EQ(Interface().ClearRideListChanges()->m_ListChanged, 0);
}

TEST_F(GameInterfaceForwards, FinanceMarketingAndTheParkMapAnswerTheirRecords) {
    EXPECT_EQ(Interface().OpenFinanceWindow(), finance_window_refresh());
    EXPECT_NE(Interface().OpenMarketingWindow(0), nullptr);
    const ParkMapRecord* map = Interface().OpenParkMap(256, 256, 1.0f);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_Open, 1);
    Interface().CloseParkMap();
    // Read through the pointer from the opening call: the record outlives the window, and closing
    // just changes its open mark.
    EXPECT_EQ(map->m_Open, 0);
}

TEST_F(GameInterfaceForwards, SceneryRemovalStartsOnTheCallersRecord) {
    SceneryToolRecord record{};
    // A code the call must overwrite; the caller's record, not a copy, takes the tool's result.
    record.m_Head.m_Code = -1;
    Interface().BeginSceneryRemoval(&record);
    EXPECT_EQ(record.m_Head.m_Code, TOOL_RESULT_GHOST_PLACED);
    // A locator without an element selects nothing.
    Interface().SelectSceneryForRemoval(locator_of(LOCATOR_KIND_SCENERY, 0));
    // Nothing is selected at this point, so the removal answers with the command's failure value.
    EXPECT_EQ(Interface().RemoveSelectedScenery(), GAME_COMMAND_FAILURE);
}

TEST_F(GameInterfaceForwards, RidesAndFilesAnswerTheGamesRecords) {
    EXPECT_EQ(Interface().GetRideSelectorGroups(), game_ride_selector_groups());
    // A missing record is answered with null, but a debug option beyond the count of 0 still gets
    // a printable name, so a caller need not check the index before showing it.
    EXPECT_EQ(Interface().GetScenarioRecord(0), nullptr);
    EXPECT_EQ(Interface().GetDebugOptionCount(), 0);
    EXPECT_STREQ(Interface().GetDebugOptionName(3), "NONE");
}

TEST_F(GameInterfaceForwards, ADesignThatFailsToLoadNamesItsPreview) {
    Interface().BuildTrackDesignList(0, 72, 1);
    TrackDesignPreview preview{};
    // Preset to loaded: a failed load has to clear this mark itself as well as return 0. The name
    // lookups after it likewise give fixed texts, not null, when there is no design or ride to
    // name.
    preview.m_Loaded = 1;
    EXPECT_EQ(Interface().LoadTrackDesignPreview(&preview, 0, 0, 1), 0);
    EXPECT_EQ(preview.m_Loaded, 0);
    EXPECT_STREQ(preview.m_Name, "FAILTOLOAD");
    EXPECT_STREQ(Interface().GetTrackDesignName(0), "<<NO TRACK DESIGN AT THIS INDEX");
    Interface().SetTrackDesignSourceRide(254);
    EXPECT_STREQ(Interface().GetTrackDesignRideName(), "NoRideName");
}
