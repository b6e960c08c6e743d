/*
 * Checks interface calls that do some work of their own: copying an error text into a caller's
 * buffer, turning selection markers with the view, passing over locators of the wrong kind, and
 * marking views dirty when an option changes how they look. The dirty marks stay set until
 * cleared, so the tests clear them right before the call they watch.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/core/game_command.h"
#include "game/core/locator_types.h"
#include "game/core/map_selection.h"
#include "game/core/window_update.h"
#include "game/rides/ride_window_data.h"
#include "tests/support/GameSessionTestSupport.h"

namespace {

using GameInterfaceOps = GameSessionTest;

// The kind takes the low byte and the index the bits above, so index 3 gives 768 + kind.
Locator locator_of(int kind, int index) {
    Locator locator{};
    locator.m_Id = uint64_t(kind) + 256u * uint64_t(index);
    return locator;
}

}  // namespace

TEST_F(GameInterfaceOps, LastErrorCopiesWhatFitsAndTheMapFlagSaysWhetherThereIsText) {
    game_command_set_error_text("Too high");
    g_GameCommandErrorReason = 1234;
    struct Case {
        int m_Length;
        int m_MapFlag;
        int32_t m_Id;
        const char* m_Text;  // what the buffer holds after
    };
    // The length counts the closing zero: 4 leaves room for "Too", 1 for an empty string, and 0
    // writes nothing at all. With the map flag the id tells whether text was handed over, so
    // length 0 gives the no-text id although an error text is set. Without the flag the id is the
    // plain reason, 1234.
    const Case cases[] = {
        {0, 0, 1234, "untouched"}, {0, 1, GAME_ERROR_ID_NO_TEXT, "untouched"},
        {1, 0, 1234, ""},          {4, 1, GAME_ERROR_ID_TEXT, "Too"},
        {64, 0, 1234, "Too high"},
    };
    for (const Case& c : cases) {
        // Length and flag in one number: 41 means length 4 with the flag set.
        SCOPED_TRACE(c.m_Length * 10 + c.m_MapFlag);
        char buffer[64] = "untouched";
        int32_t id = 0;
        Interface().GetLastError(&id, buffer, c.m_Length, c.m_MapFlag);
        EXPECT_EQ(id, c.m_Id);
        EXPECT_STREQ(buffer, c.m_Text);
    }
}

TEST_F(GameInterfaceOps, SelectionMarkersTurnWithTheMainView) {
    struct Case {
        int m_Kind;
        int m_Turned[4];  // at rotations 0 to 3
    };
    // Directional kinds come in groups of four, and each turn of the view steps one back within
    // the group, wrapping at its start: 6 becomes 9, then 8, then 7. Kind 11 sits second in 10 to
    // 13, so it passes 10 before it wraps to 13. Kind 4 has no direction and stays.
    const Case cases[] = {
        {2, {2, 1, 0, 3}},
        {6, {6, 9, 8, 7}},
        {11, {11, 10, 13, 12}},
        {4, {4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            SCOPED_TRACE(c.m_Kind * 10 + rotation);
            view_set_rotation_cache(0, rotation);
            // Cleared after the rotation is set, so a dirty view found below comes from the marker
            // call.
            views_clear_dirty();
            Interface().SetSelectionMarkers(5, 5, 1, c.m_Kind);
            EXPECT_EQ(g_MapSelection.m_MarkerKind, c.m_Turned[rotation]);
            EXPECT_TRUE(views_any_dirty());
        }
    }
}

TEST_F(GameInterfaceOps, WindowChangesGoOnlyToTheirOwnLocatorKind) {
    GameWindowChange record{77};
    const Locator guest = locator_of(LOCATOR_KIND_PERSON, 3);
    auto ride = std::make_unique<RideWindowData>();
    // Fills the whole record with a pattern, so a write is visible as a changed byte; the check
    // below samples the one in the middle.
    std::memset(ride.get(), 0x5A, sizeof(RideWindowData));
    EXPECT_EQ(Interface().RideWindowAdjustValue(guest, ride.get(), 3, 100), ride.get());
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(ride.get())[sizeof(RideWindowData) / 2], 0x5A) << "left alone";
    // For a foreign locator the caller still gets its own record back, so the pointer alone does
    // not say that anything was applied. The untouched 77 does.
    EXPECT_EQ(Interface().ParkWindowAdjustValue(guest, &record, 0, 100), &record);
    EXPECT_EQ(record.m_Result, 77);
    // The park's window keeps value 0 in its record and answers 0 (applied).
    EXPECT_EQ(Interface().ParkWindowAdjustValue(locator_of(LOCATOR_KIND_PARK, 0), &record, 0, 100), &record);
    EXPECT_EQ(record.m_Result, 0);
}

TEST_F(GameInterfaceOps, CountsAndConstantAnswers) {
    EXPECT_EQ(Interface().CountCompletedInGroup(0), 0);
    EXPECT_EQ(Interface().CountCompletedInGroup(11), 0);
    EXPECT_EQ(Interface().CountCompletedInGroup(-1), 0);
    EXPECT_EQ(Interface().IsCloudDocumentReady(), 1);
    EXPECT_EQ(Interface().CanSaveOverExisting(), 1);
}

// Two kinds of setter: some return the value now stored, others return nothing of use here and
// mark the views when the picture depends on the option. Grid lines and uppercase banners do so;
// real names do not.
TEST_F(GameInterfaceOps, OptionSettersReturnTheStoredValueOrMarkTheViews) {
    EXPECT_EQ(Interface().SetLoadingTipIndex(3), 3);
    const uint32_t delay = Interface().SetTooltipDelay(2);
    EXPECT_EQ(delay, Interface().GetTooltipDelay());
    EXPECT_TRUE(Interface().MarkTutorialHintSeen(5));
    EXPECT_FALSE(Interface().SetGuestIncome(false));
    views_clear_dirty();
    Interface().SetGridlines(1);
    EXPECT_TRUE(views_any_dirty());
    EXPECT_EQ(Interface().GetGridlines(), 1);
    views_clear_dirty();
    Interface().SetRealNames(true);
    EXPECT_FALSE(views_any_dirty());
    views_clear_dirty();
    Interface().SetUppercaseBanners(true);
    EXPECT_TRUE(views_any_dirty());
    EXPECT_TRUE(Interface().GetUppercaseBanners());
}
