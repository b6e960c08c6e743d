// The objective stage's window in the scenario editor: the value rows each objective uses and
// the window's height with them, the money row's label, the held step, names with reserved
// characters, the keyboards' lengths, a long description, and selector answers and steps kept
// inside their lists and bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUITypes.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoKeyboard.h"
#include "hud/LoWarning.h"
#include "tests/hud/screens/editor/EditorSaveHarness.h"

namespace {

using Row = LoEditorObjective::Row;

// Each test here starts from a fresh fixture. The tests read two sides and compare them:
// Objective() is the window, with its rows, texts and heights, while Record() holds the scenario
// values that the window edits.
class EditorObjective : public EditorSaveHarness {
protected:
    // The base set-up runs first, because the editor is entered on top of it. Pointer mode is
    // turned off, so a test about mouse or keyboard input has to turn it on itself.
    void SetUp() override {
        EditorSaveHarness::SetUp();
        EnterScenarioEditor();
        PointerMode(false);
    }
    // The objective stage with no description, so that the window is as high as its rows.
    void OpenPlain(bool noMoney = false, bool freeEntry = false) {
        // The description is emptied because its text adds to the window's height, which would
        // spoil the exact height checks. The lambda copies both flags and captures this for
        // m_Session.
        OpenObjectiveStage([this, noMoney, freeEntry] {
            m_Session->EditorAdjustString(29, "");
            m_Session->EditorAdjustBool(0, noMoney);
            // The option runs opposite to the flag: free entry selects 0 and paid entry selects 1.
            m_Session->EditorAdjustMenuOption(17, freeEntry ? 0 : 1);
        });
    }
    // Collects the rows in the order the window shows them, so comparing the result with an
    // expected list checks order and number as well as content.
    std::vector<Row> Shown() const {
        std::vector<Row> rows;
        for (int n = 0; n < Objective()->GetShownRowCount(); ++n)
            rows.push_back(Objective()->GetShownRow(n));
        return rows;
    }
    int32_t Guests() const { return Record().m_ObjectiveValueA.m_Current; }
    // Formats with the same function for every expected amount, so a test need not spell out a
    // currency format. The text is copied into the returned string, as the buffer ends with the
    // call.
    static std::string Money(int64_t tenths) {
        char text[64];
        format_money(text, sizeof text, tenths);
        return text;
    }
    static std::string Label(const char* key) { return std::string(hud_text(key)) + ":"; }
};

TEST_F(EditorObjective, EachObjectiveShowsItsRowsWithTheirLabelsAndTheWindowHeightFollows) {
    struct Case {
        int m_Type;
        bool m_NoMoney;
        bool m_FreeEntry;
        std::vector<Row> m_Rows;
        const char* m_FirstLabel;  // the first row's label key
    };
    // Two cases need a setting besides the type: 7 is opened with free entry and 9 with no money.
    // Type 5 has no rows, and its null label key keeps the loop below from reading m_Rows[0] of an
    // empty list.
    const Case cases[] = {
        {1, false, false, {LoEditorObjective::ROW_GUESTS, LoEditorObjective::ROW_DATE}, "HUD_EDITOR_NUMBER_OF_GUESTS"},
        {2, false, false, {LoEditorObjective::ROW_MONEY, LoEditorObjective::ROW_DATE}, "HUD_EDITOR_PARK_VALUE"},
        {6, false, false, {LoEditorObjective::ROW_GUESTS}, "HUD_EDITOR_NUMBER_OF_GUESTS"},
        {7, false, true, {LoEditorObjective::ROW_MONEY}, "HUD_EDITOR_TICKET_INCOME"},
        {8, false, false, {LoEditorObjective::ROW_LENGTH}, "HUD_EDITOR_MINIMUM_LENGTH"},
        {9, true, false, {LoEditorObjective::ROW_EXCITEMENT}, "HUD_EDITOR_EXCITEMENT_RATING"},
        {10, false, false, {LoEditorObjective::ROW_MONEY}, "HUD_EDITOR_PARK_VALUE"},
        {11, false, false, {LoEditorObjective::ROW_MONEY}, "HUD_EDITOR_MONTHLY_PROFIT"},
        {5, false, false, {}, nullptr},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.m_Type));
        // The first pass has no window to close. Later passes close the stage and run two frames,
        // so that OpenPlain builds the next case's window with its own settings instead of reusing
        // the last one.
        if (!first) {
            Editor()->CloseStageLayouts();
            Layouts()->CloseLayoutsOfType(LAYOUT_EDITOR_OBJECTIVE);
            Frames(2);
        }
        first = false;
        OpenPlain(c.m_NoMoney, c.m_FreeEntry);
        ASSERT_NO_FATAL_FAILURE(ChooseObjective(c.m_Type));
        EXPECT_EQ(Shown(), c.m_Rows);
        // Each row adds 22 to a fixed part of 22 + 106. Two rows give 22 * 3 + 106 = 172, one row
        // gives 150 and none gives 128. With no description, the body height must equal this base
        // height.
        const float base = 22.0f * float(c.m_Rows.size() + 1) + 106.0f;
        EXPECT_FLOAT_EQ(Objective()->GetBaseHeight(), base);
        EXPECT_FLOAT_EQ(Objective()->GetBodyHeight(), base);
        if (c.m_FirstLabel != nullptr) {
            EXPECT_EQ(Text(Objective()->GetRowLabel(c.m_Rows[0])), Label(c.m_FirstLabel));
        }
        // Goes through every possible row, not just the expected ones: a row has a label exactly
        // when it is shown, so a label left behind on a hidden row fails here.
        for (int r = 0; r < LoEditorObjective::ROW_COUNT; ++r) {
            const bool shown = Objective()->GetRowLabel(Row(r)) != nullptr;
            EXPECT_EQ(shown, std::find(c.m_Rows.begin(), c.m_Rows.end(), Row(r)) != c.m_Rows.end()) << "row " << r;
        }
        // A fatal failure inside a helper only leaves that helper, so the loop checks for one
        // before it goes on to the next case.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(EditorObjective, GuestsByADateShowsTheCountInThousandsAndTheYear) {
    OpenPlain();
    ASSERT_NO_FATAL_FAILURE(ChooseObjective(1));
    // A new scenario asks for 1,000 guests by the end of year 4.
    EXPECT_EQ(Text(Objective()->GetRowValue(LoEditorObjective::ROW_GUESTS)), "1,000");
    // One tap adds 100 guests, so five taps take 1,000 to 1,500.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Tap("EdtObjectiveGuestsPlus"));
    EXPECT_EQ(Guests(), 1500);
    EXPECT_EQ(Text(Objective()->GetRowValue(LoEditorObjective::ROW_GUESTS)), "1,500");
    ASSERT_TRUE(Tap("EdtObjectiveDateMinus"));
    EXPECT_EQ(Record().m_ObjectiveDate.m_Current, 3);
    EXPECT_EQ(Text(Objective()->GetRowValue(LoEditorObjective::ROW_DATE)),
              std::string(hud_text("HUD_DATE_MONTHLONG9")) + ", " + hud_text("HUD_DATE_YEAR") + " 3");
    // The park-value objective shows its money in the game's currency.
    ASSERT_NO_FATAL_FAILURE(ChooseObjective(2));
    EXPECT_EQ(Text(Objective()->GetRowValue(LoEditorObjective::ROW_MONEY)),
              Money(Record().m_ObjectiveValueB.m_Current));
    // The text check above only compares the window with the record. This pins the amount itself,
    // so the two cannot agree on a wrong default.
    EXPECT_EQ(Record().m_ObjectiveValueB.m_Current, 500000);
}

TEST_F(EditorObjective, AHeldPlusStepsAtHalfASecondThenEveryTenthAndTheReleaseAddsNone) {
    OpenPlain();
    ASSERT_NO_FATAL_FAILURE(ChooseObjective(1));
    ASSERT_EQ(Guests(), 1000);
    // A tap steps once, on its release.
    ASSERT_TRUE(Tap("EdtObjectiveGuestsPlus"));
    EXPECT_EQ(Guests(), 1100);

    // The press goes to a point on the screen and not to a named widget, so the layouts are
    // refreshed before the button's centre is read.
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(Widget("EdtObjectiveGuestsPlus"));
    // The touch is added by hand because Tap also releases it. The slot is kept so that the same
    // touch can be lifted later.
    const int slot = Engine()->TouchAddPosition(&at, -1);
    // At 0.45 s the hold is still short of the first repeat, and the press alone has added
    // nothing.
    Wait(0.45f);
    EXPECT_EQ(Guests(), 1100);
    Wait(0.1f);  // past 0.5 s: the first repeat
    EXPECT_EQ(Guests(), 1200);
    // After the repeat at 0.5 s come those at 0.6 s and 0.7 s, which take 1,200 to 1,400.
    Wait(0.25f);  // 0.8 s held: two more
    EXPECT_EQ(Guests(), 1400);
    // A tap steps on its release, but a hold that has already repeated must not, or the count
    // would end at 1,500.
    Engine()->TouchRemovePosition(slot);
    Frames(2);
    EXPECT_EQ(Guests(), 1400);
    EXPECT_EQ(Text(Objective()->GetRowValue(LoEditorObjective::ROW_GUESTS)), "1,400");
}

TEST_F(EditorObjective, StepsStayInsideTheRowsBounds) {
    OpenPlain();
    ASSERT_NO_FATAL_FAILURE(ChooseObjective(1));
    // Off the step grid below the maximum: plus lands on the maximum, not beyond it.
    Editor()->SetStateRecord(m_Session->EditorAdjustValue(22, 4950));
    ASSERT_TRUE(Tap("EdtObjectiveGuestsPlus"));
    EXPECT_EQ(Guests(), 5000);
    EXPECT_EQ(Record().m_Accepted, 1) << "the game was sent a value beyond the row";
    ASSERT_TRUE(Tap("EdtObjectiveGuestsPlus"));
    EXPECT_EQ(Guests(), 5000);
    // The same at the lower bound: a minus at 500 stays there and does not go to 400.
    Editor()->SetStateRecord(m_Session->EditorAdjustValue(22, 500));
    ASSERT_TRUE(Tap("EdtObjectiveGuestsMinus"));
    EXPECT_EQ(Guests(), 500);
    EXPECT_EQ(Record().m_Accepted, 1);
}

TEST_F(EditorObjective, SelectorAnswersBeyondTheirListChangeNothing) {
    OpenPlain();
    const uint8_t climate = Record().m_ClimateList.m_Selected;
    // Entries count from 0, so the list's own count is the first index beyond its end.
    const int objectives = Record().m_ObjectiveList.m_Count;
    ASSERT_GT(objectives, 0);
    // The selector names rows its list may not hold.
    GUIView* stray = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, 15));
    ASSERT_NE(stray, nullptr);
    stray->SetId("EditorObjectiveClimateTextSelector9");
    Objective()->OnEvent(stray, GUI_EVENT_RELEASE);
    stray->SetId(("EditorObjectiveObjectiveTextSelector" + std::to_string(objectives)).c_str());
    Objective()->OnEvent(stray, GUI_EVENT_RELEASE);
    lo_box_destroy(stray);
    EXPECT_EQ(Record().m_ClimateList.m_Selected, climate);
    EXPECT_EQ(Logs().Count("LoEditorObjective: entry 9 is not in the list"), 1);
    // A real answer is taken.
    ASSERT_TRUE(Tap("EdtObjectiveClimate"));
    // An entry inside the list goes through the real selector, which shows that the range check
    // does not turn away valid answers.
    ASSERT_TRUE(Choose("EditorObjectiveClimate", 2));
    EXPECT_EQ(Record().m_ClimateList.m_Selected, 2);
    EXPECT_EQ(ListLabel(LoEditorObjective::LIST_CLIMATE), Record().m_ClimateList.m_Entries[2].m_Text);
}

TEST_F(EditorObjective, NamesAreStoredWithTheirReservedCharactersReplaced) {
    OpenPlain();
    // Each reserved character becomes one underscore, so the length stays the same: in the second
    // name '=', '#', '(' and ')' give four of them. The record and the window's text must both
    // show the replaced form.
    Type("EditorObjectiveParkName", "A{B}");
    Frames(1);
    EXPECT_STREQ(Record().m_ParkName, "A_B_");
    EXPECT_EQ(Text(Objective()->GetParkNameText()), "A_B_");
    Type("EditorObjectiveScenarioName", "x=y#(z)");
    Frames(1);
    EXPECT_STREQ(Record().m_ScenarioName, "x_y__z_");
    EXPECT_EQ(Text(Objective()->GetScenarioNameText()), "x_y__z_");
}

TEST_F(EditorObjective, TheDescriptionKeyboardTakes128CharactersTheScenarioName32TheParkName31) {
    OpenPlain();
    struct Case {
        const char* m_Button;
        const char* m_Requester;
        int m_Characters;
    };
    // The park keeps 31 characters of its name (32 bytes with the end).
    for (const Case& c : {Case{"EdtObjectiveParkName", "EditorObjectiveParkName", 31},
                          Case{"EdtObjectiveScenarioName", "EditorObjectiveScenarioName", 32},
                          Case{"EdtObjectiveDetail", "EditorObjectiveScenarioDescription", 128}}) {
        SCOPED_TRACE(c.m_Button);
        ASSERT_TRUE(Tap(c.m_Button));
        const auto* keyboard = static_cast<const LoKeyboard*>(FindLayout(LAYOUT_KEYBOARD));
        ASSERT_NE(keyboard, nullptr);
        EXPECT_STREQ(keyboard->GetRequester(), c.m_Requester);
        EXPECT_EQ(keyboard->GetKeyboard()->GetMaxChars(), c.m_Characters);
        // The keyboard is closed before the next case, so that FindLayout cannot return the
        // previous button's keyboard.
        Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
        Frames(2);
    }
}

// Typed to the keyboard's end and confirmed by Return, each name is kept as the field showed it.
TEST_F(EditorObjective, ANameTypedToTheKeyboardsEndIsKeptWhole) {
    OpenPlain();
    PointerMode(true);
    struct Case {
        const char* m_Button;
        // Picks the name to compare from the record. It is called after the confirm, so it reads
        // what was stored.
        const char* (*m_Kept)(const EditorStateRecord&);
    };
    for (const Case& c :
         {Case{"EdtObjectiveParkName", [](const EditorStateRecord& r) { return r.m_ParkName; }},
          Case{"EdtObjectiveScenarioName", [](const EditorStateRecord& r) { return r.m_ScenarioName; }}}) {
        SCOPED_TRACE(c.m_Button);
        ASSERT_TRUE(MouseClick(c.m_Button));
        Frames(2);
        const auto* keyboard = static_cast<const LoKeyboard*>(FindLayout(LAYOUT_KEYBOARD));
        ASSERT_NE(keyboard, nullptr);
        // Code 8 is backspace. Forty of them are more than either name's limit, so the field is
        // empty before typing starts.
        for (int i = 0; i < 40; ++i)
            KeyCode(8);
        // "The very long name of a splendid park", and more.
        for (int i = 0; i < 48; ++i)
            KeyCode(i % 7 == 6 ? 32 : 65 + i % 26);
        // The text is copied before the confirm, because the confirm closes the keyboard that
        // holds it.
        const std::string shown = keyboard->GetKeyboard()->GetText();
        EXPECT_GE(shown.size(), 31u);
        KeyCode(HudLayoutManager::CONFIRM_KEY);
        Frames(2);
        EXPECT_EQ(FindLayout(LAYOUT_KEYBOARD), nullptr);
        EXPECT_EQ(std::string(c.m_Kept(Record())), shown);
    }
}

TEST_F(EditorObjective, ALongDescriptionMakesTheWindowTaller) {
    LoadUiArt();  // the built font: its lines have their height
    OpenPlain();
    const float plain = Objective()->GetBodyHeight();
    ASSERT_FLOAT_EQ(plain, Objective()->GetBaseHeight());
    Type("EditorObjectiveScenarioDescription", "A short one.");
    Frames(1);
    const float shortOne = Objective()->GetBodyHeight();
    EXPECT_GT(shortOne, plain);
    std::string words;
    // Eight characters sixteen times make 128, the most the description's keyboard takes, so this
    // also shows that a full-length text is stored whole.
    for (int i = 0; i < 16; ++i)
        words += "Seven w ";
    Type("EditorObjectiveScenarioDescription", words.c_str());
    Frames(1);
    EXPECT_STREQ(Record().m_ScenarioDetails, words.c_str());
    EXPECT_GT(Objective()->GetBodyHeight(), shortOne);
    EXPECT_GT(Objective()->GetDescriptionText()->GetLineCount(), 1);
}

}  // namespace

namespace {

// One touch does everything: its press opens the list, its moves carry it to the entry and its
// release chooses. The slot must therefore stay the same throughout.
TEST_F(EditorObjective, WithAPointerAListOpensOnThePressAndTheReleaseOnAnEntryChoosesIt) {
    PointerMode(true);
    OpenPlain();
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(Widget("EdtObjectiveClimate"));
    MoveMouse(at.x, at.y);
    const int slot = Engine()->TouchAddPosition(&at, -1);
    Frames(2);
    ASSERT_TRUE(Open(LAYOUT_TEXT_SELECTOR)) << "opened on the press";
    // The selector has only just opened, so the layouts are refreshed again before the entry's
    // position is read.
    Gui()->RefreshAllLayouts(true);
    const MthVector2 entry = Centre(Widget("EditorObjectiveClimateTextSelector3"));
    // The pointer crosses in four equal steps with a frame after each, and the last (4/4) lands on
    // the entry's centre. Mouse and touch are moved together so that both report the same place.
    for (int i = 1; i <= 4; ++i) {
        const MthVector2 step{at.x + (entry.x - at.x) * float(i) / 4.0f, at.y + (entry.y - at.y) * float(i) / 4.0f};
        MoveMouse(step.x, step.y);
        Engine()->TouchMovePosition(slot, &step);
        Frames(1);
    }
    Engine()->TouchRemovePosition(slot);
    Frames(2);
    EXPECT_EQ(Record().m_ClimateList.m_Selected, 3);
    EXPECT_EQ(ListLabel(LoEditorObjective::LIST_CLIMATE), Record().m_ClimateList.m_Entries[3].m_Text);
}

}  // namespace
