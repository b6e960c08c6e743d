// The park window's rating, guest, admissions, statistics and awards pages in a played park.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "game/peeps/staff.h"
#include "gui/GUIGraphViewFinance.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoInfoParkPages.h"
#include "tests/hud/screens/info/ParkPagesHarness.h"

namespace {

// Marks a history slot that holds no sample. The histories are byte arrays, so one memset with
// this value empties all 32 slots.
constexpr uint8_t NONE = 255;

class ParkWindowPages : public ParkPagesHarness {
protected:
    // The month label texts, right to left.
    std::vector<std::string> MonthLabels() const {
        std::vector<std::string> labels;
        // The labels are read in child order, which is what the expected lists rely on. Children
        // that are not texts are skipped, and a page without the label box gives an empty list.
        GUIObject* box = Page(PARK_SLOT_GRAPH_LABELS);
        for (GUIObject* child = box != nullptr ? box->GetFirstChild() : nullptr; child != nullptr;
             child = child->GetNextSibling())
            if (GUIText* text = GUIText::FromObject(child))
                labels.push_back(text->GetText());
        return labels;
    }
    int32_t Fee() const { return int32_t(park().m_Head.m_EntranceFee); }
    // Changes the flag only and leaves the entrance fee alone, so a test that needs a certain fee
    // sets it as well.
    void SetFreeEntry(bool free) {
        if (free)
            park().m_Head.m_Flags |= PARK_FLAG_FREE_PARK_ENTRY;
        else
            park().m_Head.m_Flags &= ~uint32_t(PARK_FLAG_FREE_PARK_ENTRY);
    }
};

TEST_F(ParkWindowPages, GraphsLabelTheMonthsBackFromTheCurrentOneAndScaleToTheLargestSample) {
    struct Case {
        const char* name;
        int samples;  // valid ones, newest first; the rest have none
        uint8_t value;
        int monthIndex;  // the park year's month 0 to 7 (shown as 2 to 9)
        float fullScale;
        std::vector<std::string> labels;
    };
    // The expected lists start at the current month and step back with a wrap: month index 2 shows
    // as 4, then come 3 and 2, then 9. Two samples are the fewest that give a label. A single
    // sample gives neither labels nor a scale, even at value 50, while two zero samples get a
    // scale of 24 instead of 0.
    const std::vector<Case> cases = {
        {"all zero", 2, 0, 3, 24.0f, {"HUD_DATE_MONTH5"}},
        {"a full history wraps from 2 to 9",
         32,
         40,
         2,
         40.0f,
         {"HUD_DATE_MONTH4", "HUD_DATE_MONTH3", "HUD_DATE_MONTH2", "HUD_DATE_MONTH9", "HUD_DATE_MONTH8",
          "HUD_DATE_MONTH7", "HUD_DATE_MONTH6", "HUD_DATE_MONTH5"}},
        {"two months", 8, 7, 0, 7.0f, {"HUD_DATE_MONTH2", "HUD_DATE_MONTH9", "HUD_DATE_MONTH8"}},
        {"one sample", 1, 50, 0, 0.0f, {}},
        {"none", 0, 0, 0, 0.0f, {}},
    };
    PlayPark();
    for (const int tab : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (tab == 1 ? " (rating)" : " (guests)"));
            uint8_t* history = tab == 1 ? park().m_Histories.m_Rating : park().m_Histories.m_Guests;
            // All 32 slots are emptied first, or the samples of the full history would still be
            // there in the shorter cases after it.
            std::memset(history, NONE, 32);
            for (int i = 0; i < c.samples; ++i)
                history[i] = c.value;
            // The low three bits hold the month within an eight-month year, so the mask keeps the
            // year and replaces the month: 10 with month index 3 becomes 8 + 3 = 11. It is set
            // before the window opens, since the labels are built from it then.
            g_GameState.m_Date.m_MonthYear = uint16_t((g_GameState.m_Date.m_MonthYear & ~7u) | unsigned(c.monthIndex));
            ::LoInfoPark* window = Open(tab);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(MonthLabels(), c.labels);
            EXPECT_FLOAT_EQ(window->GetPageState().m_GraphRange[1], c.fullScale);
            GUIGraphViewFinance* graph = GUIGraphViewFinance::FromObject(Page(PARK_SLOT_GRAPH));
            ASSERT_NE(graph, nullptr);
            // Compares addresses, not contents: the graph has to read the park's own array for the
            // chosen tab, not a copy.
            EXPECT_EQ(graph->GetByteData(), history);
            EXPECT_FLOAT_EQ(graph->GetFullScale(), c.fullScale);
            window->CloseNow();
            Frames(2);
        }
    }
}

TEST_F(ParkWindowPages, GraphPagesFollowTheGameEveryFrameAndEveryRefresh) {
    PlayPark();
    park().m_ParkRating = 612;
    park().m_GuestsInPark = 1234;
    std::memset(park().m_Histories.m_Rating, NONE, 32);
    ::LoInfoPark* window = Open(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(PARK_SLOT_ROW), "HUD_MAIN_PARK_RATING:");
    EXPECT_EQ(Text(PARK_SLOT_ROW + 1), "612");
    park().m_ParkRating = 598;
    // One frame without a Refresh is enough for the value text to follow the park, unlike the
    // graph below.
    Frames(1);
    EXPECT_EQ(Text(PARK_SLOT_ROW + 1), "598");
    // A refresh builds the graph again from the history as it now is.
    EXPECT_TRUE(MonthLabels().empty());
    park().m_Histories.m_Rating[0] = 150;
    // The second sample makes the history long enough for a label, and the larger of the two, 150,
    // becomes the full scale.
    park().m_Histories.m_Rating[1] = 149;
    window->Refresh();
    EXPECT_EQ(MonthLabels().size(), 1u);
    EXPECT_FLOAT_EQ(window->GetPageState().m_GraphRange[1], 150.0f);

    window->SelectTab(2);
    // Read with no frame in between, so SelectTab itself has to build the new page.
    EXPECT_EQ(Text(PARK_SLOT_ROW), "HUD_PARK_GUESTS_IN_PARK:");
    EXPECT_EQ(Text(PARK_SLOT_ROW + 1), "1,234");
}

TEST_F(ParkWindowPages, ThePriceStepsBetweenItsLimitsAndAHeldButtonRepeats) {
    PlayPark();
    SetFreeEntry(false);
    // Fees count tenths of the currency unit: 1000 shows as 100.00, and one button step of 10
    // changes the price by 1.00.
    park().m_Head.m_EntranceFee = 1000;
    ::LoInfoPark* window = Open(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(PARK_SLOT_PRICE_LABEL), "HUD_PARK_ADMISSION_PRICE:");
    EXPECT_TRUE(Shown(PARK_SLOT_PRICE_MINUS));
    EXPECT_TRUE(Shown(PARK_SLOT_PRICE_PLUS));
    EXPECT_EQ(Text(PARK_SLOT_PRICE_VALUE), "\u00a3100.00");

    // At the maximum plus does nothing; minus steps once on a tap.
    Press(PARK_SLOT_PRICE_PLUS, 1);
    EXPECT_EQ(Fee(), 1000);
    Press(PARK_SLOT_PRICE_MINUS, 1);
    EXPECT_EQ(Fee(), 990);
    EXPECT_EQ(Text(PARK_SLOT_PRICE_VALUE), "\u00a399.00");

    // At the minimum minus does nothing.
    park().m_Head.m_EntranceFee = 10;
    // The fee was written directly, behind the window's back, so the page is refreshed before its
    // button is pressed. The first press then goes from 10 to 0, and the second has to stay there.
    window->Refresh();
    Press(PARK_SLOT_PRICE_MINUS, 1);
    EXPECT_EQ(Fee(), 0);
    EXPECT_EQ(Text(PARK_SLOT_PRICE_VALUE), "HUD_FREE");
    Press(PARK_SLOT_PRICE_MINUS, 1);
    EXPECT_EQ(Fee(), 0);

    // Held: the first step once the hold passes 0.5 s, then one every 0.1 s; the release adds
    // none. Frames of 1/64 s keep the sums exact.
    const float dt = 1.0f / 64.0f;
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(Page(PARK_SLOT_PRICE_PLUS));
    const int touch = Engine()->TouchAddPosition(&at, -1);
    ASSERT_GE(touch, 0);
    std::vector<int> stepFrames;
    int32_t fee = Fee();
    for (int frame = 1; frame <= 64; ++frame) {
        Frames(1, dt);
        if (Fee() != fee) {
            // A frame may add one step at most, so a long hold can't jump two steps at once.
            EXPECT_EQ(Fee(), fee + 10) << frame;
            fee = Fee();
            stepFrames.push_back(frame);
        }
    }
    Engine()->TouchRemovePosition(touch);
    Frames(1, dt);
    EXPECT_EQ(Fee(), fee);
    // At 1/64 s a frame, 0.5 s is exactly 32 frames, and the hold must go past it, so the earliest
    // step is in frame 33. Steps 7 frames apart then leave room for five within the 64 frames.
    ASSERT_GE(stepFrames.size(), 4u);
    // Pressed in the first frame, the hold time counts from the frame after (at most one late).
    EXPECT_GE(stepFrames[0], 33);
    EXPECT_LE(stepFrames[0], 34);
    // 0.1 s is 6.4 frames, so a step falls on the seventh. The gap stays at 7 only if the timer
    // starts from zero after each step; carrying the remainder over would make some gaps 6.
    for (size_t i = 1; i < stepFrames.size(); ++i)
        EXPECT_EQ(stepFrames[i] - stepFrames[i - 1], 7) << i;  // the first frame past 0.1 s
}

TEST_F(ParkWindowPages, AdmissionsShowFreeEntryWithoutButtonsAndNoPriceWithoutMoney) {
    PlayPark();
    park().m_Admissions.m_EnteredTotal = 12345;
    // Income is in tenths like the fee, so 98760 shows as 9,876.00, while the admissions total is
    // a plain count.
    park().m_Admissions.m_Income = 98760;
    SetFreeEntry(true);
    park().m_Head.m_EntranceFee = 0;
    ::LoInfoPark* window = Open(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(PARK_SLOT_PRICE_VALUE), "HUD_FREE");
    EXPECT_FALSE(Shown(PARK_SLOT_PRICE_MINUS));
    EXPECT_FALSE(Shown(PARK_SLOT_PRICE_PLUS));
    EXPECT_EQ(Text(PARK_SLOT_ROW), "HUD_PARK_TOTAL_ADMISSIONS:");
    EXPECT_EQ(Text(PARK_SLOT_ROW + 1), "12,345");
    EXPECT_EQ(Text(PARK_SLOT_ROW + 3), "\u00a39,876.00");
    // Charging again, the limits follow the park at the next refresh.
    SetFreeEntry(false);
    window->Refresh();
    EXPECT_TRUE(Shown(PARK_SLOT_PRICE_PLUS));
    Press(PARK_SLOT_PRICE_PLUS, 1);
    EXPECT_EQ(Fee(), 10);
    window->CloseNow();
    Frames(2);

    // Without money the tab is not offered; chosen anyway, it has no price row.
    PlayPark(true);
    // Open selects the tab by number, not through its button, so the page can be reached although
    // the button is missing.
    window = Open(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Widget("ParkInfoTab3"), nullptr);
    EXPECT_EQ(Page(PARK_SLOT_PRICE_LABEL), nullptr);
    EXPECT_EQ(Page(PARK_SLOT_PRICE_PLUS), nullptr);
    // The total was set for the first park and is not set again, so this relies on PlayPark
    // leaving it as it was.
    EXPECT_EQ(Text(PARK_SLOT_ROW + 1), "12,345");
}

TEST_F(ParkWindowPages, StatisticsShowTheSizeInTheChosenUnits) {
    PlayPark();
    park().m_Values.m_OwnedLandTiles = 150;
    park().m_GuestsInPark = 2500;
    for (const int units : {1, 0}) {
        SCOPED_TRACE(units == 1 ? "metric" : "imperial");
        m_Session->SetMeasurementUnits(units);
        ::LoInfoPark* window = Open(4);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(PARK_SLOT_ROW), "HUD_PARK_PARK_SIZE:");
        // The 150 tiles count 10 square metres or 110 square feet each, giving 1,500 and 16,500.
        // The unit's text follows the number without a space.
        EXPECT_EQ(Text(PARK_SLOT_ROW + 1), units == 1 ? "1,500HUD_PARK_SQMETER" : "16,500HUD_PARK_SQFT");
        EXPECT_EQ(Text(PARK_SLOT_ROW + 5), std::to_string(staff_count()));
        EXPECT_EQ(Text(PARK_SLOT_ROW + 7), "2,500");
        window->CloseNow();
        Frames(2);
    }
}

TEST_F(ParkWindowPages, AwardsShowTheirTextsAndIconsOrThatThereAreNone) {
    // Clears awards the park may already have, so that the page starts from none.
    PlayPark();
    for (ParkAward& award : park().m_Awards)
        award = ParkAward{};
    ::LoInfoPark* window = Open(6);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(PARK_SLOT_AWARD_TEXT), "HUD_PARK_NO_RECENT_AWARDS");
    for (int k = 0; k < PARK_AWARD_ROWS; ++k)
        EXPECT_FALSE(Shown(PARK_SLOT_AWARD_ICON + k)) << k;

    // Entries 0 and 2 are filled with a gap between them. The page closes the gap: the award of
    // entry 2 appears in row 1, and row 2 stays empty.
    park().m_Awards[0] = ParkAward{5, 3};
    park().m_Awards[2] = ParkAward{5, 16};
    window->Refresh();
    EXPECT_FALSE(Text(PARK_SLOT_AWARD_TEXT).empty());
    EXPECT_NE(Text(PARK_SLOT_AWARD_TEXT), "HUD_PARK_NO_RECENT_AWARDS");
    EXPECT_FALSE(Text(PARK_SLOT_AWARD_TEXT + 1).empty());
    EXPECT_TRUE(Text(PARK_SLOT_AWARD_TEXT + 2).empty());
    EXPECT_TRUE(Shown(PARK_SLOT_AWARD_ICON));
    EXPECT_TRUE(Shown(PARK_SLOT_AWARD_ICON + 1));
    EXPECT_FALSE(Shown(PARK_SLOT_AWARD_ICON + 2));
    // The second field of an award picks its icon, counted from the first award region, so 16 in
    // row 1 gives the region 16 further on.
    EXPECT_EQ(GUIView::FromObject(Page(PARK_SLOT_AWARD_ICON + 1))->GetDisplayedRegion(), PARK_AWARD_REGION_FIRST + 16);
}

// These are plain functions of their arguments, so no park is started. Award types run from 0 to
// 16, and 17 has no icon even when the sheet has regions to spare.
TEST(ParkWindowAwardBounds, AtMostFourRowsAndAnIconOnlyWhereTheSheetHasOne) {
    EXPECT_EQ(park_award_rows(-1), 0);
    EXPECT_EQ(park_award_rows(3), 3);
    EXPECT_EQ(park_award_rows(9), PARK_AWARD_ROWS);
    EXPECT_EQ(park_award_region(0, 256), PARK_AWARD_REGION_FIRST);
    EXPECT_EQ(park_award_region(16, 256), PARK_AWARD_REGION_FIRST + 16);
    EXPECT_EQ(park_award_region(17, 256), -1);
    EXPECT_EQ(park_award_region(-1, 256), -1);
    EXPECT_EQ(park_award_region(16, PARK_AWARD_REGION_FIRST + 16), -1);  // a sheet that ends early
}

}  // namespace
