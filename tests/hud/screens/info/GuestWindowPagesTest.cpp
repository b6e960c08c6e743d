// The guest window's pages after the overview: the statistics bars and texts, the money lines,
// the rides been on (a row raises or opens its ride's window), the thoughts and the carried
// items, with the heights each page asks of the window. Texts and bars are read from pages
// built over a record the test writes; money, rides and carrying also through the window as
// the game fills it.
#include <cstring>
#include <vector>

#include "game/core/list_models.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_types.h"
#include "gui/GUICarryingView.h"
#include "gui/GUIContentView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudText.h"
#include "tests/hud/screens/info/GuestWindowHarness.h"

namespace {

constexpr int PAGE_LAYER = 5;
// The top bit of a bar's word makes the bar blink. It is the sign bit of int16_t, hence the cast
// here and around the words that carry it.
constexpr int16_t BLINK = int16_t(0x8000);

// Tests reach a page in two ways: BuildPage writes it straight from a record, with slots counted
// from 0, while OpenOn goes through the real window, where the same slots start at
// FIRST_PAGE_SLOT.
class GuestWindowPages : public GuestWindowHarness {
protected:
    void TearDown() override {
        // The page goes first because destroying its objects still needs the Gui() that the
        // harness provides.
        DropPage();
        GuestWindowHarness::TearDown();
    }

    // A page of the tab built over `record` under a body view of its own.
    void BuildPage(int tab, const PersonWindowRecord& record) {
        // Tests call this in loops, so the last page's objects are destroyed before the shared
        // slot array is filled again.
        DropPage();
        m_Body = Gui()->SpawnObject(GUITYPE_VIEW, PAGE_LAYER);
        m_Page = VisitorPage{};
        m_Page.m_Slots = m_Slots;
        m_Page.m_Layer = PAGE_LAYER;
        m_Page.m_Body = m_Body;
        m_Steps = visitor_page_steps(tab);
        // ASSERT_NE only compiles in a function returning void, so the tests reach the result
        // through m_Page and m_Steps.
        ASSERT_NE(m_Steps, nullptr);
        m_Steps->m_Build(m_Page, record);
    }
    void DropPage() {
        // The loop variable is a reference so that the array entry itself is cleared. With the
        // slots and m_Body null afterwards, a second call, as in TearDown after a test that built
        // nothing, does nothing.
        for (GUIObject*& slot : m_Slots)
            if (slot != nullptr) {
                Gui()->DestroyObject(slot);
                slot = nullptr;
            }
        if (m_Body != nullptr)
            Gui()->DestroyObject(m_Body);
        m_Body = nullptr;
    }
    std::string PageText(int k) const {
        GUIText* text = GUIText::FromObject(m_Page.Slot(k));
        return text != nullptr ? text->GetText() : std::string();
    }
    // On the statistics page slots 0 to 5 are the tracks, 6 to 11 the fills and 12 to 17 the
    // labels, in the same row order; the other texts follow.
    GUILoadingBar* Fill(int row) const { return GUILoadingBar::FromObject(m_Page.Slot(6 + row)); }
    // The blink timer driven by frames until it lies in (or out of) the hidden quarter.
    void WaitForBlink(bool hidden) {
        // The timer counts as hidden below 0.25. The loop gives up after 200 frames, and the
        // assertion then reports that the wanted phase never came.
        for (int i = 0; i < 200 && (Hud()->GetBlinkTimer() < 0.25f) != hidden; ++i)
            Frames(1);
        ASSERT_EQ(Hud()->GetBlinkTimer() < 0.25f, hidden);
    }

    // The window on a tab, built through the game's fill.
    ::LoInfoVisitor* OpenOn(int tab) {
        ::LoInfoVisitor* window = Open();
        if (window == nullptr)
            return nullptr;
        PressSlot(LoInfoVisitor::TAB_SLOT + tab);
        // Null also stands for a tab that did not become current, so the caller's one null check
        // covers both failures.
        return window->GetCurrentTab() == tab ? window : nullptr;
    }

    // Every built page borrows this array through m_Page.m_Slots; the fixture owns it, and
    // DropPage destroys what the entries point to.
    GUIObject* m_Slots[VISITOR_PAGE_SLOTS] = {};
    GUIObject* m_Body = nullptr;
    VisitorPage m_Page;
    const VisitorPageSteps* m_Steps = nullptr;
};

TEST_F(GuestWindowPages, BarsShowTheirFillAndColourAndABlinkingBarHidesInTheFirstQuarter) {
    PlayPark();
    PersonWindowRecord r{};
    r.m_Bars[0] = 0;                       // empty, colour 0
    r.m_Bars[1] = 255 | 7 << 8;            // full, colour 7
    r.m_Bars[2] = int16_t(128 | 40 << 8);  // a colour past the palette is masked into it
    r.m_Bars[3] = int16_t(BLINK | 200 | 3 << 8);
    BuildPage(VISITOR_TAB_STATISTICS, r);
    EXPECT_FLOAT_EQ(m_Page.m_Height, 114.0f);
    for (int row = 0; row < 6; ++row)
        ASSERT_NE(Fill(row), nullptr) << row;
    EXPECT_FLOAT_EQ(Fill(0)->GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(Fill(1)->GetProgress(), 1.0f);
    // The blink bit and the colour must not leak into the fill: only the low byte, 200, counts,
    // which gives about 0.784.
    EXPECT_NEAR(Fill(3)->GetProgress(), 200.0f / 255.0f, 1e-6f);
    HudColour seven{}, eight{};
    hud_palette_colour(7, &seven);
    // The palette index keeps five bits, so 40 wraps to 8 and does not read past the table.
    hud_palette_colour(40 & 31, &eight);
    // Only red, green and blue are compared, since the fourth component is what blinking changes.
    EXPECT_EQ(std::vector<float>(Fill(1)->GetBarColor(), Fill(1)->GetBarColor() + 3),
              std::vector<float>(seven.m_Rgba, seven.m_Rgba + 3));
    EXPECT_EQ(std::vector<float>(Fill(2)->GetBarColor(), Fill(2)->GetBarColor() + 3),
              std::vector<float>(eight.m_Rgba, eight.m_Rgba + 3));
    EXPECT_EQ(std::string(PageText(12)), "HUD_GUEST_HAPPINESS:");
    EXPECT_EQ(std::string(PageText(17)), "HUD_GUEST_TOILET:");

    WaitForBlink(true);
    // A step of zero seconds is enough: the blink phase comes from the HUD's timer, not from the
    // time passed to the step.
    m_Steps->m_Step(m_Page, r, 0.0f);
    EXPECT_FLOAT_EQ(Fill(3)->GetBarColor()[3], 0.0f);
    // Bar 1 has no blink bit and stays opaque in the same phase, which shows that hiding is
    // decided for each bar.
    EXPECT_FLOAT_EQ(Fill(1)->GetBarColor()[3], 1.0f);
    WaitForBlink(false);
    m_Steps->m_Step(m_Page, r, 0.0f);
    EXPECT_FLOAT_EQ(Fill(3)->GetBarColor()[3], 1.0f);
}

TEST_F(GuestWindowPages, TheStatisticsTextsReadTimeIntensityAndTolerance) {
    PlayPark();
    struct Time {
        int16_t m_Minutes;
        const char* m_Shown;
    };
    // Hours appear from 60 minutes on and the minutes are then kept even at zero. Each unit picks
    // its own singular: 121 is 2 * 60 + 1, so plural hours and a single minute.
    for (const Time& t :
         {Time{0, "0HUD_MINS"}, Time{1, "1HUD_MIN"}, Time{59, "59HUD_MINS"}, Time{60, "1HUD_HOUR 0HUD_MINS"},
          Time{75, "1HUD_HOUR 15HUD_MINS"}, Time{121, "2HUD_HOURS 1HUD_MIN"}}) {
        PersonWindowRecord r{};
        r.m_TimeInPark = t.m_Minutes;
        BuildPage(VISITOR_TAB_STATISTICS, r);
        EXPECT_EQ(PageText(19), t.m_Shown) << t.m_Minutes;
    }
    struct Intensity {
        uint8_t m_Min, m_Max;
        const char* m_Shown;
    };
    // A minimum of 0 is looked at first, so 0 to 15 reads "< 15" and not "> 0". A maximum of 15
    // with a higher minimum shows only the lower bound; anything else is a range.
    for (const Intensity& i : {Intensity{0, 15, "< 15"}, Intensity{0, 9, "< 9"}, Intensity{4, 15, "> 4"},
                               Intensity{3, 8, "3 HUD_GUEST_TO 8"}}) {
        PersonWindowRecord r{};
        r.m_IntensityMin = i.m_Min;
        r.m_IntensityMax = i.m_Max;
        BuildPage(VISITOR_TAB_STATISTICS, r);
        EXPECT_EQ(PageText(21), i.m_Shown) << int(i.m_Min) << "-" << int(i.m_Max);
    }
    const char* tolerance[] = {"HUD_NONE", "HUD_LOW", "HUD_AVERAGE", "HUD_HIGH", "HUD_HIGH"};
    for (int n = 0; n < 5; ++n) {
        PersonWindowRecord r{};
        // The fifth case puts 200 in the record, far past the four known levels, and expects it to
        // read as the highest one.
        r.m_NauseaTolerance = uint8_t(n == 4 ? 200 : n);
        BuildPage(VISITOR_TAB_STATISTICS, r);
        EXPECT_EQ(PageText(23), tolerance[n]) << n;
    }
    // The texts follow the record once a second, not before.
    PersonWindowRecord r{};
    BuildPage(VISITOR_TAB_STATISTICS, r);
    r.m_TimeInPark = 75;
    // The first 0.6 s stays short of a second, so the old text stands although the record has
    // changed; the second call brings the sum to 1.2 s and the text is written anew.
    m_Steps->m_Step(m_Page, r, 0.6f);
    EXPECT_EQ(PageText(19), "0HUD_MINS");
    m_Steps->m_Step(m_Page, r, 0.6f);
    EXPECT_EQ(PageText(19), "1HUD_HOUR 15HUD_MINS");
}

TEST_F(GuestWindowPages, TheMoneyPageListsWhatAGuestWhoBoughtADrinkSpent) {
    PlayPark();
    Guest().m_Cash = 123;
    // The total matches its parts: 100 for entry, 150 for rides and 20 for the drink, with nothing
    // for food or souvenirs.
    Guest().m_CashSpent = 270;
    Guest().m_EntrySpending = 100;
    Guest().m_RideSpending = 150;
    // The one purchase counted below is a drink, so this 20 must show up on the drink line alone.
    Guest().m_ItemSpendingTally0 = 20;
    Guest().m_PurchaseCounts[1] = 1;
    Guest().m_RidesRidden = 2;
    ::LoInfoVisitor* window = OpenOn(VISITOR_TAB_MONEY);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->GetPage().m_Height, 90.0f);
    // The expected amounts go through the game's own formatter, so the test checks which amount
    // stands on which line and not how money is written.
    auto money = [](int64_t tenths) {
        char shown[64];
        format_money(shown, sizeof shown, tenths);
        return std::string(shown);
    };
    const int first = LoInfoVisitor::FIRST_PAGE_SLOT;
    EXPECT_EQ(Text(first + 0), "HUD_GUEST_CASH_IN_POCKET:");
    EXPECT_EQ(Text(first + 1), money(123));
    EXPECT_EQ(Text(first + 3), money(270));
    EXPECT_EQ(Text(first + 4), money(100) + " HUD_GUEST_PAID_TO_ENTER_PARK");
    EXPECT_EQ(Text(first + 5), money(150) + " HUD_GUEST_SPENT_ON 2 HUD_GUEST_RIDES");
    EXPECT_EQ(Text(first + 6), money(0) + " HUD_GUEST_SPENT_ON 0 HUD_GUEST_ITEMS_OF_FOOD");
    EXPECT_EQ(Text(first + 7), money(20) + " HUD_GUEST_SPENT_ON 1 HUD_GUEST_DRINK");
    EXPECT_EQ(Text(first + 8), money(0) + " HUD_GUEST_SPENT_ON 0 HUD_GUEST_SOUVENIRS");
}

TEST_F(GuestWindowPages, RidesRowsNameTheRidesMarkEveryFavouriteByNameAndOpenTheirWindowOnce) {
    UseRegisteredScreen(LAYOUT_INFO_RIDE);
    m_Rides = 3;
    PlayPark();
    // No rides: the label and an empty list, 91 high.
    PersonWindowRecord none{};
    BuildPage(VISITOR_TAB_RIDES, none);
    EXPECT_FLOAT_EQ(m_Page.m_Height, 91.0f);
    ASSERT_NE(m_Page.m_RideList, nullptr);
    EXPECT_EQ(m_Page.m_RideRowCount, 0);
    EXPECT_EQ(m_Page.m_RideList->FindChildById("VisitorRidesView0", true), nullptr);

    std::vector<int> rides;
    // Only entries classed as rides qualify, and the indices 0 to 254 fit the uint8_t entries of
    // the record.
    for (int i = 0; i < 255 && rides.size() < 2; ++i)
        if (ride_get_used(i) != nullptr && ride_type_class(ride_get_used(i)->m_Type) == RIDE_CLASS_RIDE)
            rides.push_back(i);
    ASSERT_EQ(rides.size(), 2u);
    PersonWindowRecord r{};
    r.m_RidesCount = 2;
    r.m_Rides[0] = uint8_t(rides[0]);
    r.m_Rides[1] = uint8_t(rides[1]);
    // Both named as the favourite is: both marked.
    std::snprintf(r.m_FavouriteRide, sizeof r.m_FavouriteRide, "%s", m_Session->GetCachedRideName(rides[0]));
    Ride& second = *ride_get_used(rides[1]);
    const Ride& first = *ride_get_used(rides[0]);
    // All three parts of the name are copied, then the cached name is refreshed, because the rows
    // are compared with the cached one. The favourite is kept as text, so two rides with one name
    // cannot be told apart and both get the mark.
    second.m_Name = first.m_Name;
    second.m_NameArg = first.m_NameArg;
    second.m_NameNumber = first.m_NameNumber;
    ride_list_update_ride_name(rides[1]);
    ASSERT_STREQ(m_Session->GetCachedRideName(rides[1]), m_Session->GetCachedRideName(rides[0]));
    BuildPage(VISITOR_TAB_RIDES, r);
    ASSERT_EQ(m_Page.m_RideRowCount, 2);
    for (int j = 0; j < 2; ++j) {
        GUIObject* row = m_Page.m_RideList->FindChildById(("VisitorRidesView" + std::to_string(j)).c_str(), true);
        ASSERT_NE(row, nullptr) << j;
        EXPECT_EQ(GUIText::FromObject(row->FindChildById("VisitorRidesText", false))->GetText(),
                  m_Session->GetCachedRideName(rides[j]));
        EXPECT_NE(row->FindChildById("VisitorRidesFavourite", false), nullptr) << j;
    }

    // A tap opens the ride's window; a second tap raises it instead of opening another.
    GUIObject* row0 = m_Page.m_RideList->FindChildById("VisitorRidesView0", true);
    const int before = Layouts()->CountLayoutsOfCategory(HUD_CATEGORY_INFO);
    // The press only selects the row; the window opens on the release.
    EXPECT_TRUE(m_Steps->m_Event(m_Page, r, row0, GUI_EVENT_PRESS));
    EXPECT_EQ(m_Page.m_SelectedRideRow, 0);
    EXPECT_TRUE(m_Steps->m_Event(m_Page, r, row0, GUI_EVENT_RELEASE));
    Frames(1);
    EXPECT_EQ(Layouts()->CountLayoutsOfCategory(HUD_CATEGORY_INFO), before + 1);
    EXPECT_EQ(Layouts()->CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
    EXPECT_TRUE(m_Steps->m_Event(m_Page, r, row0, GUI_EVENT_RELEASE));
    Frames(1);
    EXPECT_EQ(Layouts()->CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
    // A ride demolished since the page was built opens nothing; other senders are not the page's.
    ride_get_used(rides[1])->m_Type = RIDE_TYPE_NONE;
    GUIObject* row1 = m_Page.m_RideList->FindChildById("VisitorRidesView1", true);
    // The row is still the page's own, so the event counts as handled even though no window comes
    // of it.
    EXPECT_TRUE(m_Steps->m_Event(m_Page, r, row1, GUI_EVENT_RELEASE));
    Frames(1);
    EXPECT_EQ(Layouts()->CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);
    EXPECT_FALSE(m_Steps->m_Event(m_Page, r, m_Body, GUI_EVENT_RELEASE));
}

TEST_F(GuestWindowPages, ThoughtsFitTheirHeight) {
    PlayPark();
    PersonWindowRecord none{};
    BuildPage(VISITOR_TAB_THOUGHTS, none);
    // With no thoughts the page is a fixed 16 high, not the 14 + 4 = 18 that the sum for a filled
    // page would leave.
    EXPECT_FLOAT_EQ(m_Page.m_Height, 16.0f);
    EXPECT_EQ(PageText(0), "HUD_GUEST_RECENT_THOUGHTS:");
    PersonWindowRecord one{};
    std::snprintf(one.m_Thoughts[0], sizeof one.m_Thoughts[0], "I want to go on something thrilling");
    BuildPage(VISITOR_TAB_THOUGHTS, one);
    const float single = m_Page.m_Height;
    EXPECT_GT(single, 18.0f);  // 14, the thought, 4
    // Copied from the first record so that the first thought takes the same room in both pages and
    // any growth comes from the second.
    PersonWindowRecord two = one;
    std::snprintf(two.m_Thoughts[1], sizeof two.m_Thoughts[1], "I am thirsty");
    BuildPage(VISITOR_TAB_THOUGHTS, two);
    EXPECT_GT(m_Page.m_Height, single);
    // Each shown thought sits under the one before.
    MthVector2 a{}, b{};
    m_Page.Slot(1)->GetPosition(&a);
    m_Page.Slot(2)->GetPosition(&b);
    EXPECT_FLOAT_EQ(a.y, -16.0f);
    EXPECT_LT(b.y, a.y);
}

TEST_F(GuestWindowPages, CarryingShowsARowPerItemOrTheNothingText) {
    PlayPark();
    struct Case {
        int m_Items;
        float m_Height;
    };
    // Each row adds 12: one item gives 30, twelve give 30 + 11 * 12 = 162. The text for nothing
    // carried takes the room of one row, so an empty page is 30 as well.
    for (const Case& c : {Case{0, 30.0f}, Case{1, 30.0f}, Case{12, 162.0f}}) {
        PersonWindowRecord r{};
        r.m_Sprite = 77;
        for (int k = 0; k < c.m_Items; ++k) {
            std::snprintf(r.m_Items[k], sizeof r.m_Items[k], "Item %d", k);
            // The offset of 3 keeps the number apart from the row index, so a page that passed the
            // index by mistake would fail.
            r.m_ItemNumber[k] = uint8_t(k + 3);
            r.m_ItemLow[k] = uint8_t(k % 2);
        }
        BuildPage(VISITOR_TAB_CARRYING, r);
        EXPECT_FLOAT_EQ(m_Page.m_Height, c.m_Height) << c.m_Items;
        // Slots 1 to 12 hold the pictures and 13 to 24 their texts. Slot 13 serves twice: as the
        // first item's text, or as the text for nothing carried.
        auto* first = GUICarryingView::FromObject(m_Page.Slot(1));
        ASSERT_NE(first, nullptr);
        if (c.m_Items == 0) {
            EXPECT_EQ(PageText(13), "HUD_INFO_CARRYING_NOTHING");
            EXPECT_TRUE(m_Page.Slot(13)->GetCanDraw());
            EXPECT_FALSE(first->GetCanDraw());
            EXPECT_FALSE(first->IsDrawEnabled());
            // The record names sprite 77, yet with nothing carried the picture must not be tied to
            // any guest.
            EXPECT_EQ(first->GetGuest(), -1);
            continue;
        }
        // All twelve rows exist whatever the number of items; those past the last item are merely
        // not drawn.
        for (int k = 0; k < 12; ++k) {
            auto* picture = GUICarryingView::FromObject(m_Page.Slot(1 + k));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->GetCanDraw(), k < c.m_Items) << k;
            EXPECT_EQ(m_Page.Slot(13 + k)->GetCanDraw(), k < c.m_Items) << k;
            if (k < c.m_Items) {
                EXPECT_EQ(picture->GetGuest(), 77);
                EXPECT_EQ(picture->GetColour(), k + 3);
                EXPECT_EQ(picture->GetKind(), k % 2);
            }
        }
    }
}

TEST_F(GuestWindowPages, ThroughTheWindowEachPageSetsItsHeight) {
    PlayPark();
    ::LoInfoVisitor* window = OpenOn(VISITOR_TAB_CARRYING);
    ASSERT_NE(window, nullptr);
    // The fixture guest carries nothing.
    EXPECT_EQ(Text(LoInfoVisitor::FIRST_PAGE_SLOT + 13), "HUD_INFO_CARRYING_NOTHING");
    EXPECT_FLOAT_EQ(window->GetPage().m_Height, 30.0f);
    PressSlot(LoInfoVisitor::TAB_SLOT + VISITOR_TAB_STATISTICS);
    // The height is set anew at each change of tab and may shrink as well as grow: 30, then 114,
    // then 91, the same values as for the pages built directly.
    EXPECT_FLOAT_EQ(window->GetPage().m_Height, 114.0f);
    PressSlot(LoInfoVisitor::TAB_SLOT + VISITOR_TAB_RIDES);
    EXPECT_FLOAT_EQ(window->GetPage().m_Height, 91.0f);
}

}  // namespace
