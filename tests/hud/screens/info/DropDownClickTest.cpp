// The drop-downs with a mouse, as the desktop window hands the button on (down, a frame, up): a
// click on the list button leaves the list open for a second click that picks, a click outside
// dismisses it, and press, drag onto an entry and release still picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "game/core/game_session.h"
#include "game/core/list_models.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "hud/HudLayoutManager.h"
#include "hud/LoPopupSelector.h"
#include "hud/screens/info/LoFinance.h"
#include "hud/screens/info/LoListGuest.h"
#include "hud/screens/info/LoListRide.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/TestParkBuilder.h"

namespace {

class DropDownClick : public PlayedParkHarness {
protected:
    DropDownClick() { StubMainBarsAndWindows({LAYOUT_INFO_VISITOR, LAYOUT_INFO_STAFF, LAYOUT_LIST_STAFF}); }
    void SetUp() override {
        PlayedParkHarness::SetUp();
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        StartPlayedPark(false);
        m_Session->SetPaused(true);
        PointerMode(true);
    }
    LoPopupSelector* Selector() const { return dynamic_cast<LoPopupSelector*>(FindLayout(LAYOUT_TEXT_SELECTOR)); }
    std::string Entry(int n) const {
        return std::string(Selector() != nullptr ? Selector()->GetPrefix() : "") + "TextSelector" + std::to_string(n);
    }
};

struct DropDownCase {
    const char* m_Name;
    int m_Layout;
    int m_Tab;                                       // selected after opening, 0 = as opened
    std::function<GUIObject*(HudLayout&)> m_Button;  // the list button
    std::function<int(const HudLayout&, GameSession&)> m_Choice;
};

const DropDownCase CASES[] = {
    {"guest list summary", LAYOUT_LIST_GUEST, 0,
     [](HudLayout& w) { return static_cast<LoListGuest&>(w).GetWidget(LoListGuest::SLOT_INFO_TYPE); },
     [](const HudLayout& w, GameSession&) { return int(static_cast<const LoListGuest&>(w).Model()->m_SummaryKind); }},
    {"ride list status", LAYOUT_LIST_RIDE, 0,
     [](HudLayout& w) { return static_cast<LoListRide&>(w).GetWidget(LoListRide::SLOT_INFO_TYPE); },
     [](const HudLayout&, GameSession& s) { return int(s.GetRideListModel()->m_InfoColumn); }},
    {"research funding", LAYOUT_FINANCE, ::LoFinance::TAB_RESEARCH,
     [](HudLayout& w) { return static_cast<::LoFinance&>(w).GetWidget(::LoFinance::RESEARCH_LEVEL); },
     [](const HudLayout&, GameSession&) { return int(g_GameState.m_Park.m_Research.m_FundingLevel); }},
};

// The case's window opened on its tab; null when it did not open.
HudLayout* open_case(HudHarness& t, const DropDownCase& c) {
    HudLayout* window = t.Layouts()->OpenLayout(c.m_Layout, false);
    if (window == nullptr)
        return nullptr;
    t.Frames(1);
    if (c.m_Tab != 0) {
        window->SelectTab(c.m_Tab);
        t.Frames(1);
    }
    return window;
}

TEST_F(DropDownClick, AClickOpensTheListASecondClickPicksAndAClickOutsideDismisses) {
    for (const DropDownCase& c : CASES) {
        SCOPED_TRACE(c.m_Name);
        HudLayout* window = open_case(*this, c);
        ASSERT_NE(window, nullptr);
        GUIObject* button = c.m_Button(*window);
        ASSERT_NE(button, nullptr);

        // Click, click an entry.
        ASSERT_TRUE(MouseClick(button->GetId()));
        Wait(0.2f);
        ASSERT_NE(Selector(), nullptr) << "the click on the button leaves the list open";
        EXPECT_FALSE(Selector()->IsDragSelect());
        ASSERT_TRUE(MouseClick(Entry(1).c_str()));
        Wait(0.2f);
        EXPECT_EQ(Selector(), nullptr);
        EXPECT_EQ(c.m_Choice(*window, *m_Session), 1);

        // Click, click outside (the window's far corner off the list): nothing chosen.
        ASSERT_TRUE(MouseClick(button->GetId()));
        Wait(0.2f);
        ASSERT_NE(Selector(), nullptr);
        MousePressRelease(MthVector2{4.0f, 4.0f}, MthVector2{4.0f, 4.0f});
        Wait(0.2f);
        EXPECT_EQ(Selector(), nullptr) << "dismissed";
        EXPECT_EQ(c.m_Choice(*window, *m_Session), 1);

        // Press on the button, drag onto the first entry, release there.
        Gui()->RefreshAllLayouts(true);
        const MthVector2 at = Centre(button);
        const int touch = MousePressHold(at);
        ASSERT_GE(touch, 0);
        ASSERT_NE(Selector(), nullptr) << "opened by the press";
        EXPECT_TRUE(Selector()->IsDragSelect());
        Gui()->RefreshAllLayouts(true);
        GUIObject* row = Widget(Entry(0).c_str());
        ASSERT_NE(row, nullptr);
        MouseDragRelease(touch, Centre(row));
        Wait(0.2f);
        EXPECT_EQ(Selector(), nullptr);
        EXPECT_EQ(c.m_Choice(*window, *m_Session), 0);

        Layouts()->CloseLayoutsOfType(c.m_Layout);
        Frames(2);
    }
}

// Relative luminance of a colour (sRGB, alpha left out), and the contrast of two.
double luminance(const float c[4]) {
    double l[3];
    for (int i = 0; i < 3; ++i)
        l[i] = c[i] <= 0.04045 ? c[i] / 12.92 : std::pow((c[i] + 0.055) / 1.055, 2.4);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}
double contrast(const float a[4], const float b[4]) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// While its list is open the list button's label reads on its bar as well as when it is closed:
// the toggled look (held in over the list, or a file-list toggle flipped off) drew the label gold
// on the light bar, at 1.4 to 1.5 : 1, hard to read on every list button of the game. The bar's
// tint stands for the bar, whose sheet art is light. Held, with a click and with a tap.
TEST_F(DropDownClick, TheListButtonsLabelReadsWhileItsListIsOpen) {
    for (const bool mouse : {true, false}) {
        PointerMode(mouse);
        for (const DropDownCase& c : CASES) {
            SCOPED_TRACE(std::string(c.m_Name) + (mouse ? ", a click" : ", a tap"));
            HudLayout* window = open_case(*this, c);
            ASSERT_NE(window, nullptr);
            auto* button = GUIButtonBar::FromObject(c.m_Button(*window));
            ASSERT_NE(button, nullptr);
            ASSERT_NE(button->GetLabel(), nullptr);
            const auto label_contrast = [&] {
                float ink[4], bar[4];
                button->GetLabel()->GetColor(ink);
                std::copy(button->GetBar()->GetBarColor(), button->GetBar()->GetBarColor() + 4, bar);
                return contrast(ink, bar);
            };
            const double closed = label_contrast();
            EXPECT_GE(closed, 4.5);
            if (mouse) {
                // Held down over the list it opened.
                Gui()->RefreshAllLayouts(true);
                const int touch = MousePressHold(Centre(button));
                ASSERT_GE(touch, 0);
                ASSERT_NE(Selector(), nullptr);
                EXPECT_GE(label_contrast(), 4.5) << "held; closed " << closed;
                MouseDragRelease(touch, MthVector2{4.0f, 4.0f});
                Wait(0.2f);
                ASSERT_EQ(Selector(), nullptr);
            }
            ASSERT_TRUE(mouse ? MouseClick(button->GetId()) : Tap(button->GetId()));
            Wait(0.2f);
            ASSERT_NE(Selector(), nullptr);
            EXPECT_GE(label_contrast(), 4.5) << "closed " << closed;
            // Dismissed (the window's far corner off the list).
            MousePressRelease(MthVector2{4.0f, 4.0f}, MthVector2{4.0f, 4.0f});
            Wait(0.2f);
            EXPECT_EQ(Selector(), nullptr);
            EXPECT_GE(label_contrast(), 4.5);
            Layouts()->CloseLayoutsOfType(c.m_Layout);
            Frames(2);
        }
    }
}

}  // namespace
