// The help pop-ups in the harness: a finger held on a control of a stand-in main bar, the moves,
// losses and closes that cancel it, the pointer's tool tip, controls without help, and the
// table itself.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudHelp.h"
#include "hud/HudManager.h"
#include "tests/hud/LoBoxFixtures.h"

// The fixture is named after the class; in its namespace it hides it (reached as ::HudHelp).
namespace hud_help_tests {

class HudHelp : public lo_box_tests::LoHelpBox {
protected:
    void SetUp() override {
        LoHelpBox::SetUp();
        AddPopAnims();
        Stub(LAYOUT_MAIN01);
        m_Bar = static_cast<StubLayout*>(Layouts()->OpenLayout(LAYOUT_MAIN01, false));
        ASSERT_NE(m_Bar, nullptr);
        Frames(1);  // laid out
    }
    ::HudHelp* Help() const { return Hud()->GetHelp(); }
    // The stand-in bar's button, renamed as a control of the game.
    GUIButton* Button(const char* id) {
        m_Bar->GetButton()->SetId(id);
        m_Bar->m_Events.clear();
        return m_Bar->GetButton();
    }
    int Releases() const {
        int n = 0;
        for (const auto& [sender, type] : m_Bar->m_Events)
            n += sender == m_Bar->GetButton() && type == GUI_EVENT_RELEASE ? 1 : 0;
        return n;
    }
    ::LoHelpBox* Box() const { return static_cast<::LoHelpBox*>(FindLayout(LAYOUT_HELP_BOX)); }
    // The pointer brought to rest on a control with a tool tip, long enough for its box.
    void RestPointerOn(GUIButton* control) {
        control->SetHasToolTip(true);
        const MthVector2 at = Centre(control);
        MoveMouse(at.x, at.y);
        Wait(3.0f);
    }
    // A finger down on the control, moved by `dx` screen units after a frame, held `seconds`.
    int Press(GUIObject* control, float dx, float seconds) {
        const MthVector2 at = Centre(control);
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        if (dx != 0.0f) {
            const MthVector2 to{at.x + dx, at.y};
            Engine()->TouchMovePosition(slot, &to);
        }
        Wait(seconds);
        return slot;
    }

    StubLayout* m_Bar = nullptr;
};

TEST_F(HudHelp, AFingerHeldPastThreeTenthsShowsTheHelpAndTheLiftPressesNothing) {
    const struct {
        const char* m_Id;
        float m_Seconds;
        const char* m_Text;  // null: no box, and the lift presses the control
        float m_Alpha;       // the pop-in: 0.75 down (side 2), 0.25 up (side 1)
    } cases[] = {
        {"Main01Park", 0.2f, nullptr, 0.0f},
        {"Main01Park", 0.31f, "HELP_3518", 0.75f},
        {"Main02Path", 0.4f, "HELP_2014", 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.m_Id) + " " + std::to_string(c.m_Seconds));
        Button(c.m_Id);
        ASSERT_TRUE(Hold(c.m_Id, c.m_Seconds));
        Frames(8);
        if (c.m_Text == nullptr) {
            EXPECT_EQ(Box(), nullptr);
            EXPECT_EQ(Releases(), 1);
            continue;
        }
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_HELP_BOX), 1);
        EXPECT_EQ(Box()->GetText()->GetText(), c.m_Text);
        EXPECT_FLOAT_EQ(Box()->GetPanel()->GetMasterAlpha(), c.m_Alpha);
        EXPECT_EQ(Releases(), 0);
        EXPECT_FALSE(Help()->IsLongPressPending());
        EXPECT_STREQ(Help()->GetControlId(), "");
        // The next tap is a press again.
        Tap(c.m_Id);
        EXPECT_EQ(Releases(), 1);
        Wait(0.5f);
        EXPECT_EQ(Box(), nullptr);
    }
}

TEST_F(HudHelp, AMovePastTheThresholdALostTouchOrAClosedScreenCancels) {
    GUIButton* control = Button("Main01Park");
    // Within the button, so only the move itself can cancel.
    const int slot = Press(control, 6.0f, 0.5f);
    EXPECT_FALSE(Help()->IsLongPressPending());
    EXPECT_EQ(Box(), nullptr);
    Engine()->TouchRemovePosition(slot);
    Frames(1);

    // A move of one unit stays a press.
    const int still = Press(control, 1.0f, 0.5f);
    EXPECT_NE(Box(), nullptr);
    Engine()->TouchRemovePosition(still);
    Wait(0.5f);

    // Events 12 and 22 from the widget manager.
    for (int event : {GUI_EVENT_FOCUS_LOST, GUI_EVENT_TOUCH_LEAVE}) {
        Help()->OnEvent(control, GUI_EVENT_PRESS);
        ASSERT_TRUE(Help()->IsLongPressPending());
        Help()->OnEvent(control, event);
        EXPECT_FALSE(Help()->IsLongPressPending()) << event;
        EXPECT_EQ(Help()->GetControl(), nullptr);
    }

    // The screen closes under the finger; its widgets are freed while the press is pending.
    const int held = Press(control, 0.0f, 0.1f);
    ASSERT_TRUE(Help()->IsLongPressPending());
    m_Bar->CloseNow();
    m_Bar = nullptr;
    Wait(0.5f);
    EXPECT_FALSE(Help()->IsLongPressPending());
    EXPECT_EQ(Box(), nullptr);
    Engine()->TouchRemovePosition(held);
    Frames(1);
}

TEST_F(HudHelp, WithAPointerTheToolTipShowsTheHelpAndClicksStillPress) {
    PointerMode(true);
    GUIButton* control = Button("Main01Rides");
    RestPointerOn(control);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText()->GetText(), "HELP_1728");
    EXPECT_FALSE(Help()->IsShowRequested());
    EXPECT_EQ(Help()->GetControl(), nullptr);
    // A press with a pointer is no long press, and the click goes through.
    Help()->OnEvent(control, GUI_EVENT_PRESS);
    EXPECT_FALSE(Help()->IsLongPressPending());
    EXPECT_TRUE(Click("Main01Rides"));
    EXPECT_EQ(Releases(), 1);
}

// The pointer rests on the control while a key closes its window (a tool's key opens another
// tool's window in its place) or hides it: the box goes with it, not 5 seconds later.
TEST_F(HudHelp, WithAPointerTheToolTipGoesWhenItsControlGoesOrHides) {
    PointerMode(true);
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "window closed" : "control hidden");
        GUIButton* control = Button("Main01Rides");
        RestPointerOn(control);
        ASSERT_NE(Box(), nullptr);
        if (closed) {
            m_Bar->CloseNow();
            m_Bar = nullptr;
        } else {
            control->SetCanDraw(false);
        }
        Wait(1.0f);
        EXPECT_EQ(Box(), nullptr);
        if (!closed) {
            control->SetCanDraw(true);
            MoveMouse(0.0f, 0.0f);
            Wait(1.0f);
        }
    }
}

// A help worded for a finger has a pointer's wording: the window title's "tap to rename"
// says click with a mouse.
TEST_F(HudHelp, WithAPointerAFingersHelpTakesItsPointerWording) {
    GUIButton* control = Button("DragLayoutTitleName");
    ASSERT_TRUE(Hold("DragLayoutTitleName", 0.4f));
    Frames(8);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText()->GetText(), "HELP_127");
    Layouts()->CloseLayoutsOfType(LAYOUT_HELP_BOX);
    Frames(8);
    PointerMode(true);
    RestPointerOn(control);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText()->GetText(), "HELP_127_DT");
}

TEST_F(HudHelp, AControlWithoutHelpOrWithoutAnIdShowsNothing) {
    Button("NotAControlWithHelp");
    ASSERT_TRUE(Hold("NotAControlWithHelp", 0.5f));
    Frames(2);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Releases(), 1);

    // No id: never pending.
    GUIButton* control = Button(nullptr);
    Help()->OnEvent(control, GUI_EVENT_PRESS);
    EXPECT_FALSE(Help()->IsLongPressPending());

    // An id longer than the buffer is cut at 511 bytes and matches nothing.
    const std::string huge(2000, 'M');
    Help()->OnEvent(Button(huge.c_str()), GUI_EVENT_PRESS);
    ASSERT_TRUE(Help()->IsLongPressPending());
    EXPECT_EQ(std::strlen(Help()->GetControlId()), size_t(::HudHelp::ID_SIZE - 1));
    Wait(0.5f);
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(HudHelp, TheTableHas273RowsThenTheEndRow) {
    const HudHelpEntry* table = ::HudHelp::GetTable();
    const int n = ::HudHelp::GetTableCount();
    ASSERT_EQ(n, 273);
    EXPECT_STREQ(table[n].m_ControlId, "HELPEND");
    EXPECT_STREQ(table[n].m_TextKey, "HELPEND");
    EXPECT_EQ(table[n].m_Side, -1);
    std::set<std::string> ids;
    int down = 0;
    for (int i = 0; i < n; ++i) {
        const HudHelpEntry& e = table[i];
        EXPECT_TRUE(ids.insert(e.m_ControlId).second) << e.m_ControlId;
        EXPECT_EQ(e.m_Side, std::strncmp(e.m_ControlId, "Main01", 6) == 0 ? 2 : 1) << e.m_ControlId;
        EXPECT_EQ(e.m_Offset, 0.0f);
        down += e.m_Side == 2 ? 1 : 0;
        EXPECT_EQ(::HudHelp::FindEntry(e.m_ControlId), &e);
    }
    EXPECT_EQ(down, 7);
    EXPECT_STREQ(::HudHelp::FindEntry("GridlinesUp")->m_TextKey, "HELP_4028");
    EXPECT_STREQ(::HudHelp::FindEntry("TerraTab2")->m_TextKey, "HUD_TERRAFORM_CLEAR");
    EXPECT_STREQ(::HudHelp::FindEntry("EditSaveScenarioBack")->m_TextKey, "HELP_124");
    EXPECT_EQ(::HudHelp::FindEntry("HELPEND"), nullptr);
    EXPECT_EQ(::HudHelp::FindEntry(nullptr), nullptr);
}

}  // namespace hud_help_tests
