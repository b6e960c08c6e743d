// The drop-downs with a mouse, as the desktop window hands the button on (down, a frame, up): a
// click on the list button leaves the list open for a second click that picks, a click outside
// dismisses it, and press, drag onto an entry and release still picks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/game_session.h"
#include "game/core/list_models.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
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

TEST_F(DropDownClick, AClickOpensTheListASecondClickPicksAndAClickOutsideDismisses) {
    for (const DropDownCase& c : CASES) {
        SCOPED_TRACE(c.m_Name);
        HudLayout* window = Layouts()->OpenLayout(c.m_Layout, false);
        ASSERT_NE(window, nullptr);
        Frames(1);
        if (c.m_Tab != 0) {
            window->SelectTab(c.m_Tab);
            Frames(1);
        }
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

}  // namespace
