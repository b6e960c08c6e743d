// The editor's options window at the options stage: the value rows show what the scenario
// holds and step within their bounds (the session clamps, the window shows no message), the
// tabs take their shapes from the no-money flag, the toggles and the entry type list write the
// park flags, and a held + repeats.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/editor/LoEditorOptions.h"
#include "tests/hud/screens/editor/EditorFilesHarness.h"

namespace {

// Drives the real options window by tapping its buttons and compares three places that must agree:
// the text in the rows, the record the session answers with, and the live park state. Set goes
// through the session behind the window's back, so a test follows it with Reopen to make the
// window read the new value. A row is addressed by its base slot plus a part offset, while its
// buttons are found by ids built from the same slot number. The helpers dereference Window()
// unchecked, which is why each test asserts OpenWindow first.
class EditorOptions : public EditorFilesHarness {
protected:
    // Enters the editor at the options stage and opens the layout only if that has not already
    // brought it up, so there are never two. Returns null when no live window results.
    LoEditorOptions* OpenWindow() {
        EnterEditor(EDITOR_STAGE_OPTIONS);
        if (FindLayout(LAYOUT_EDITOR_OPTIONS) == nullptr)
            Layouts()->OpenLayout(LAYOUT_EDITOR_OPTIONS, false);
        Frames(1);
        return Window();
    }
    LoEditorOptions* Window() const {
        // A window that has finished can still be found in the layout list, so it counts as absent
        // here.
        auto* w = static_cast<LoEditorOptions*>(FindLayout(LAYOUT_EDITOR_OPTIONS));
        return w != nullptr && !w->IsFinished() ? w : nullptr;
    }
    std::string Value(int row) const { return TextOf(Window()->GetWidget(row + LoEditorOptions::ROW_VALUE)); }
    static std::string Plus(int row) { return "EdtOptionsPlus" + std::to_string(row); }
    static std::string Minus(int row) { return "EdtOptionsMinus" + std::to_string(row); }
    // A slot without an icon button reads as not toggled.
    bool Toggled(int slot) const {
        GUIButton* b = GUIButtonIcon::FromObject(Window()->GetWidget(slot));
        return b != nullptr && b->GetToggleState();
    }
    // A failed ASSERT leaves only this helper, not the calling test. Tab ids carry the tab number,
    // so tab 0 is EdtOptionsTab0.
    void SwitchTab(int tab) {
        ASSERT_TRUE(Tap(("EdtOptionsTab" + std::to_string(tab)).c_str()));
        ASSERT_EQ(Window()->GetCurrentTab(), tab);
    }
    // A value set through the session, as a loaded scenario would hold it.
    void Set(int id, int32_t value) {
        Editor()->SetStateRecord(m_Session->EditorAdjustValue(id, value));
        Frames(1);
    }
    // The window opened again: it reads what the scenario holds.
    void Reopen() {
        // The frame between closing and opening lets the old window go first, so that Window()
        // then finds the new one.
        Window()->CloseNow();
        Frames(1);
        Layouts()->OpenLayout(LAYOUT_EDITOR_OPTIONS, false);
        Frames(1);
        ASSERT_NE(Window(), nullptr);
    }
    // Amounts are in tenths of the currency unit, so 100 is 10.00. The expected text comes from
    // the game's own formatter rather than a literal.
    static std::string Money(int32_t tenths) {
        char text[64];
        format_money(text, sizeof text, tenths);
        return text;
    }
    // A reference to the live game state, so a check through it shows what a tap really changed,
    // whatever the window displays.
    ParkState& Park() { return g_GameState.m_Park; }
};

}  // namespace

TEST_F(EditorOptions, TheRowsShowTheScenarioAndStepWithinTheirBounds) {
    ASSERT_NE(OpenWindow(), nullptr);
    Set(2, 20000);
    Reopen();
    EXPECT_EQ(Value(LoEditorOptions::SLOT_CASH), Money(20000));
    ASSERT_TRUE(Tap(Plus(LoEditorOptions::SLOT_CASH).c_str()));
    EXPECT_EQ(Park().m_Finance.m_Cash, 25000) << "one step of 5,000";
    EXPECT_EQ(Value(LoEditorOptions::SLOT_CASH), Money(25000));
    // Compares addresses, not contents: the controller must hold the session's own record.
    EXPECT_EQ(Editor()->GetStateRecord(), &m_Session->GetEditorRecord()) << "the answer is stored";

    struct Case {
        int m_Id;
        int m_Tab;
        int m_Slot;
        int32_t m_Value;
        const char* m_Shown;
    };
    // The percentages are rounded down: 40 on a byte's scale of 255 is 15.7 and shows as 15%, and
    // 252 is 98.8 and shows as 98%.
    const Case cases[] = {
        {5, LoEditorOptions::TAB_FINANCIAL, LoEditorOptions::SLOT_INTEREST, 80, "80%"},
        {9, LoEditorOptions::TAB_GUESTS, LoEditorOptions::SLOT_HAPPINESS, 252, "98%"},
        {10, LoEditorOptions::TAB_GUESTS, LoEditorOptions::SLOT_HUNGER, 40, "15%"},
    };
    for (const Case& c : cases) {
        Set(c.m_Id, c.m_Value);
        Reopen();
        // A reopened window starts on the financial tab, so only the other tabs need a tap. The
        // last case leaves the guests tab showing, which the hunger and happiness taps below rely
        // on.
        if (c.m_Tab != LoEditorOptions::TAB_FINANCIAL)
            SwitchTab(c.m_Tab);
        EXPECT_EQ(Value(c.m_Slot), c.m_Shown) << c.m_Id;
    }

    // Hunger's row goes down to 20, the game's to 40: minus at 40 sends 36, which the session
    // refuses and clamps back, and the row still reads 15%.
    ASSERT_TRUE(Tap(Minus(LoEditorOptions::SLOT_HUNGER).c_str()));
    EXPECT_EQ(Record().m_Accepted, 0) << "36 went to the session";
    EXPECT_EQ(Park().m_GuestValues.m_NewGuestHunger, 40);
    EXPECT_EQ(Value(LoEditorOptions::SLOT_HUNGER), "15%");
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0) << "no message";

    // Happiness at its maximum ignores plus.
    ASSERT_TRUE(Tap(Plus(LoEditorOptions::SLOT_HAPPINESS).c_str()));
    // Still the 252 set in the loop above, since setting hunger afterwards does not touch it.
    EXPECT_EQ(Park().m_GuestValues.m_NewGuestHappiness, 252);
}

TEST_F(EditorOptions, TheEntryPriceAtItsBoundIsStoredWithoutAMessage) {
    ASSERT_NE(OpenWindow(), nullptr);
    // Option 17 set to 1 makes the entry price row appear, which is asserted before its plus is
    // tapped.
    Editor()->SetStateRecord(m_Session->EditorAdjustMenuOption(17, 1));
    // Starts just under the bound of 1000, so a single plus reaches it.
    Set(20, 990);
    Reopen();
    SwitchTab(LoEditorOptions::TAB_PARK);
    ASSERT_TRUE(Shown(Window()->GetWidget(LoEditorOptions::SLOT_ENTRY_PRICE)));
    ASSERT_TRUE(Tap(Plus(LoEditorOptions::SLOT_ENTRY_PRICE).c_str()));
    // The session calls the bound itself too high while it keeps it; the window says nothing.
    EXPECT_EQ(Park().m_Head.m_EntranceFee, 1000);
    EXPECT_EQ(Value(LoEditorOptions::SLOT_ENTRY_PRICE), Money(1000));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 0);
}

// Each tab is checked by its height and by which slots still have a widget. Without money the
// financial tab shrinks from 136 to 28, guests from 138 to 116 and park from 182 to 116.
TEST_F(EditorOptions, NoMoneyLeavesOnlyWhatNeedsNoMoney) {
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 136.0f);
    ASSERT_TRUE(Tap("EdtOptionsNoMoney"));
    EXPECT_TRUE(Park().m_Head.m_Flags & PARK_FLAG_NO_MONEY_SCENARIO);
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 28.0f);
    EXPECT_TRUE(Toggled(LoEditorOptions::SLOT_NO_MONEY));
    // Walks every slot number from the cash row through the one after SLOT_MARKETING, so it
    // depends on the financial slots being numbered without a gap. A null widget means the part
    // was not built at all, not merely hidden.
    for (int slot = LoEditorOptions::SLOT_CASH; slot < LoEditorOptions::SLOT_MARKETING + 2; ++slot)
        EXPECT_EQ(Window()->GetWidget(slot), nullptr) << slot;

    SwitchTab(LoEditorOptions::TAB_GUESTS);
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 116.0f);
    EXPECT_EQ(Window()->GetWidget(LoEditorOptions::SLOT_CASH_PER_GUEST), nullptr);
    EXPECT_NE(Window()->GetWidget(LoEditorOptions::SLOT_HAPPINESS), nullptr);

    SwitchTab(LoEditorOptions::TAB_PARK);
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 116.0f);
    for (int slot : {LoEditorOptions::SLOT_LAND_PRICE, LoEditorOptions::SLOT_RIGHTS_PRICE,
                     LoEditorOptions::SLOT_ENTRY_TYPE, LoEditorOptions::SLOT_ENTRY_PRICE})
        EXPECT_EQ(Window()->GetWidget(slot), nullptr) << slot;
    EXPECT_NE(Window()->GetWidget(LoEditorOptions::SLOT_FORBID_TREES), nullptr);

    SwitchTab(LoEditorOptions::TAB_FINANCIAL);
    // The second tap turns the flag off again, and the rows must come back with their values
    // shown.
    ASSERT_TRUE(Tap("EdtOptionsNoMoney"));
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 136.0f);
    for (int slot : {LoEditorOptions::SLOT_CASH, LoEditorOptions::SLOT_LOAN, LoEditorOptions::SLOT_MAXIMUM_LOAN,
                     LoEditorOptions::SLOT_INTEREST})
        EXPECT_TRUE(Shown(Window()->GetWidget(slot + LoEditorOptions::ROW_VALUE))) << slot;

    SwitchTab(LoEditorOptions::TAB_GUESTS);
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 138.0f);
    SwitchTab(LoEditorOptions::TAB_PARK);
    EXPECT_FLOAT_EQ(Window()->GetWindowHeight(), 182.0f);
}

// Less intense is switched on first so that there is something to clear. Both the buttons and the
// park flags must swap on the one tap.
TEST_F(EditorOptions, MoreIntenseClearsLessIntenseInTheSameRefresh) {
    ASSERT_NE(OpenWindow(), nullptr);
    SwitchTab(LoEditorOptions::TAB_GUESTS);
    ASSERT_TRUE(Tap("EdtOptionsLessIntense"));
    EXPECT_TRUE(Toggled(LoEditorOptions::SLOT_LESS_INTENSE));
    ASSERT_TRUE(Tap("EdtOptionsMoreIntense"));
    EXPECT_TRUE(Toggled(LoEditorOptions::SLOT_MORE_INTENSE));
    EXPECT_FALSE(Toggled(LoEditorOptions::SLOT_LESS_INTENSE));
    EXPECT_FALSE(Park().m_Head.m_Flags & PARK_FLAG_PREF_LESS_INTENSE_RIDES);
    EXPECT_TRUE(Park().m_Head.m_Flags & PARK_FLAG_PREF_MORE_INTENSE_RIDES);
}

TEST_F(EditorOptions, TheEntryTypeShowsOrHidesTheEntryPrice) {
    ASSERT_NE(OpenWindow(), nullptr);
    SwitchTab(LoEditorOptions::TAB_PARK);
    const int price = LoEditorOptions::SLOT_ENTRY_PRICE;
    ASSERT_TRUE(Tap("EdtOptionsParkCharges"));
    ASSERT_TRUE(PopUpOpen());
    // Entry 1 of the list charges for entry and entry 0 makes it free, so the flag is the inverse
    // of the selected index.
    ASSERT_TRUE(Choose("EditorOptionsParkEntryType", 1));
    Frames(1);
    EXPECT_FALSE(Park().m_Head.m_Flags & PARK_FLAG_FREE_PARK_ENTRY);
    EXPECT_EQ(Record().m_ParkEntryTypeList.m_Selected, 1);
    EXPECT_TRUE(Shown(Window()->GetWidget(price + LoEditorOptions::ROW_VALUE)));
    EXPECT_EQ(Value(price), Money(100)) << "10.00";

    ASSERT_TRUE(Tap("EdtOptionsParkCharges"));
    ASSERT_TRUE(Choose("EditorOptionsParkEntryType", 0));
    Frames(1);
    EXPECT_TRUE(Park().m_Head.m_Flags & PARK_FLAG_FREE_PARK_ENTRY);
    EXPECT_EQ(Record().m_ParkEntryTypeList.m_Selected, 0);
    // Covers every part of the row from label to plus, so no stray button remains beside a hidden
    // price.
    for (int part = LoEditorOptions::ROW_LABEL; part <= LoEditorOptions::ROW_PLUS; ++part)
        EXPECT_FALSE(Shown(Window()->GetWidget(price + part))) << part;
}

TEST_F(EditorOptions, AHeldPlusRepeatsAndItsReleaseAddsNone) {
    ASSERT_NE(OpenWindow(), nullptr);
    // Starting from zero makes the cash itself a step counter: 25000 after the hold would be five
    // steps.
    Set(2, 0);
    Reopen();
    ASSERT_TRUE(Hold(Plus(LoEditorOptions::SLOT_CASH).c_str(), 1.0f));
    Frames(2);
    const int steps = Park().m_Finance.m_Cash / 5000;
    // A range rather than an exact count, because the number of repeats in one second depends on
    // how the frames fall.
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 7);
    // A short tap steps once, on release.
    const int32_t before = Park().m_Finance.m_Cash;
    ASSERT_TRUE(Tap(Plus(LoEditorOptions::SLOT_CASH).c_str()));
    EXPECT_EQ(Park().m_Finance.m_Cash, before + 5000);
}

TEST_F(EditorOptions, TheCurrentTabsButtonRebuildsNothing) {
    ASSERT_NE(OpenWindow(), nullptr);
    // The pointer is kept so that the same widget can be recognised after the tap. A rebuilt tab
    // would have made a new one.
    GUIObject* row = Window()->GetWidget(LoEditorOptions::SLOT_CASH);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap("EdtOptionsTab0"));
    EXPECT_EQ(Window()->GetCurrentTab(), 0);
    EXPECT_EQ(Window()->GetWidget(LoEditorOptions::SLOT_CASH), row);
    GUIButton* tab = GUIButtonBasaltDraw::FromObject(Window()->GetWidget(LoEditorOptions::SLOT_TAB));
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->GetToggleState()) << "the current tab keeps its look";
}

TEST_F(EditorOptions, AnEntryTypeAnswerPastTheListSendsNothing) {
    ASSERT_NE(OpenWindow(), nullptr);
    SwitchTab(LoEditorOptions::TAB_PARK);
    // Both are saved because choosing an entry type can change the free entry flag and the fee.
    const uint32_t flags = Park().m_Head.m_Flags;
    const uint16_t fee = Park().m_Head.m_EntranceFee;
    // The selector names rows its list may not hold: an answer for row 5 of two.
    GUIObject* forged = lo_box_spawn(GUITYPE_VIEW, 15);
    ASSERT_NE(forged, nullptr);
    // The window takes the chosen row from the number at the end of the id, so a bare view with
    // this id stands for an answer of 5. The event is handed straight to the window, with no
    // selector open.
    forged->SetId("EditorOptionsParkEntryTypeTextSelector5");
    Window()->OnEvent(forged, GUI_EVENT_RELEASE);
    // The test spawned this view itself and so destroys it, once the window has handled the event.
    lo_box_destroy(forged);
    EXPECT_EQ(Park().m_Head.m_Flags, flags);
    EXPECT_EQ(Park().m_Head.m_EntranceFee, fee);
    EXPECT_TRUE(Logs().Contains("LoEditorOptions: entry type 5 is not in the list"));
}
