// The long-press pop-up of the file lists: it replaces any open text selector, opens 120 wide
// beside the row with "Delete" and "Rename", and its answers reach the opener as entry 0 or 1
// only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/GUIButton.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/LoTextSelector.h"
#include "hud/screens/common/DeleteRenamePopup.h"
#include "tests/support/HudHarness.h"

namespace {

// Drives open_delete_rename_popup and delete_rename_popup_answer from a stub list screen. Row()
// registers the stub, opens it and returns its root, which serves as the anchor for the pop-up, so
// it comes first in each test. Releases the stub hears go through the decoder, and what it
// recognises is appended to m_Answers. Entries are found by widget id: the prefix, "TextSelector"
// and a number, so opening and decoding must use the same prefix.
constexpr int OPENER_TYPE = 4;  // a type no screen registers
// Several tests spell this prefix out inside whole widget ids, so a change here must be made in
// those strings too.
constexpr const char* PREFIX = "LoadGamePopUp";

class DeleteRenamePopup : public HudHarness {
protected:
    // A stand-in list screen with one row control; what it hears decoded into Answers().
    GUIObject* Row() {
        StubLayoutShape shape;
        shape.m_Id = "ListRow";
        shape.m_X = 300.0f;
        shape.m_Y = 400.0f;
        shape.m_Width = 200.0f;
        shape.m_Height = 20.0f;
        shape.m_HitRoot = false;
        shape.m_OnEvent = [this](StubLayout&, GUIObject* sender, int type) {
            // Only releases are decoded, so a press on the same entry can't add a second answer.
            if (type != GUI_EVENT_RELEASE)
                return;
            const DeleteRenameChoice choice = delete_rename_popup_answer(sender, PREFIX);
            // A dismissal is recorded as well; only senders that decode to nothing are dropped.
            if (choice != DELETE_RENAME_NONE)
                m_Answers.push_back(choice);
        };
        Stub(OPENER_TYPE, shape);
        HudLayout* opener = Layouts()->OpenLayout(OPENER_TYPE, false);
        Frames(1);
        return opener != nullptr ? opener->GetRoot() : nullptr;
    }
    ::LoTextSelector* Popup() const { return static_cast<::LoTextSelector*>(FindLayout(LAYOUT_TEXT_SELECTOR)); }
    // Gives "" when the widget is missing, is no GUIButtonText or has no label, so a wrong entry
    // fails the comparison instead of crashing the test.
    std::string EntryText(int n) const {
        auto* row =
            dynamic_cast<GUIButtonText*>(Widget((std::string(PREFIX) + "TextSelector" + std::to_string(n)).c_str()));
        return row != nullptr && row->GetLabel() != nullptr ? row->GetLabel()->GetText() : "";
    }
    std::vector<DeleteRenameChoice> m_Answers;
};

TEST_F(DeleteRenamePopup, OpensAHundredAndTwentyWideBesideTheRowWithDeleteAndRename) {
    GUIObject* row = Row();
    ASSERT_NE(row, nullptr);
    open_delete_rename_popup(row, PREFIX);
    Frames(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetEntryCount(), 2);
    EXPECT_FLOAT_EQ(Popup()->GetPanel()->GetWidth(), DELETE_RENAME_POPUP_WIDTH);
    // The label is expected to hold the text id itself, not an English word.
    EXPECT_EQ(EntryText(0), "HUD_DELETE");
    EXPECT_EQ(EntryText(1), "HUD_RENAME");
    auto* rename = dynamic_cast<GUIButton*>(Widget("LoadGamePopUpTextSelector1"));
    ASSERT_NE(rename, nullptr);
    EXPECT_TRUE(rename->IsEnabled());
    // Beside the row, touching it, not somewhere else on the screen.
    const MthVector2 at = Centre(Popup()->GetPanel());
    MthVector2 panel0, panel1, row0, row1;
    Popup()->GetPanel()->GetClipBounds(&panel0, &panel1);
    row->GetClipBounds(&row0, &row1);
    // Two boxes touch or overlap vertically while their centres are at most half their summed
    // heights apart. With heights 44 and 20 that is 32, plus 1 for rounding.
    EXPECT_NEAR(at.y, Centre(row).y, (panel1.y - panel0.y + row1.y - row0.y) / 2.0f + 1.0f);
}

TEST_F(DeleteRenamePopup, ReplacesAnotherTextSelector) {
    GUIObject* row = Row();
    TextSelectorEntryList other{};
    other.m_Count = 3;
    other.m_Selected = TextSelectorEntryList::NO_SELECTION;
    Layouts()->OpenTextSelector(row, "Other", &other, false);
    Frames(1);
    ASSERT_NE(Widget("OtherTextSelector2"), nullptr);
    open_delete_rename_popup(row, PREFIX);
    // Half a second lets the replaced selector finish closing, so the count shows that it is gone
    // and not merely covered.
    Wait(0.5f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
    EXPECT_EQ(Popup()->GetEntryCount(), 2);
    EXPECT_EQ(Widget("OtherTextSelector2"), nullptr);
}

TEST_F(DeleteRenamePopup, EachEntryAnswersItsOwnChoice) {
    GUIObject* row = Row();
    for (int entry : {0, 1}) {
        // The vector lasts for the whole test; without this the second pass would count two
        // answers.
        m_Answers.clear();
        open_delete_rename_popup(row, PREFIX);
        Frames(1);
        ASSERT_TRUE(Choose(PREFIX, entry));
        ASSERT_EQ(m_Answers.size(), 1u) << entry;
        EXPECT_EQ(m_Answers[0], entry == 0 ? DELETE_RENAME_DELETE : DELETE_RENAME_RENAME);
        Wait(0.5f);
        EXPECT_EQ(Popup(), nullptr);
    }
}

TEST_F(DeleteRenamePopup, OnlyTheTwoEntriesAndTheDismissAreAnswers) {
    struct Case {
        const char* m_Id;
        DeleteRenameChoice m_Choice;
    };
    // Numbers past 1, a foreign prefix and the bare prefix give no choice; the suffix "None" is
    // the dismissal.
    const Case cases[] = {
        {"LoadGamePopUpTextSelector0", DELETE_RENAME_DELETE},
        {"LoadGamePopUpTextSelector1", DELETE_RENAME_RENAME},
        {"LoadGamePopUpTextSelector2", DELETE_RENAME_NONE},
        {"LoadGamePopUpTextSelector63", DELETE_RENAME_NONE},
        {"LoadGamePopUpTextSelectorNone", DELETE_RENAME_DISMISSED},
        {"SaveGamePopUpTextSelector0", DELETE_RENAME_NONE},
        {"LoadGamePopUp", DELETE_RENAME_NONE},
    };
    GUIObject* row = Row();
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        // The decoder goes by the sender's id, so renaming one widget covers each case without
        // opening a pop-up.
        row->SetId(c.m_Id);
        EXPECT_EQ(delete_rename_popup_answer(row, PREFIX), c.m_Choice) << c.m_Id;
    }
    EXPECT_EQ(delete_rename_popup_answer(nullptr, PREFIX), DELETE_RENAME_NONE);
}

TEST_F(DeleteRenamePopup, ARowThatMustNotBeRenamedGetsTheRenameEntryGreyed) {
    GUIObject* row = Row();
    open_delete_rename_popup(row, PREFIX, false);
    Frames(1);
    auto* rename = dynamic_cast<GUIButton*>(Widget("LoadGamePopUpTextSelector1"));
    ASSERT_NE(rename, nullptr);
    EXPECT_FALSE(rename->IsEnabled());
    ASSERT_TRUE(Choose(PREFIX, 1));
    // Empty means that not even a dismissal reached the opener.
    EXPECT_TRUE(m_Answers.empty());
}

TEST_F(DeleteRenamePopup, WithoutAButtonTheOpenSelectorClosesAndNoneOpens) {
    GUIObject* row = Row();
    open_delete_rename_popup(row, PREFIX);
    Frames(1);
    open_delete_rename_popup(nullptr, PREFIX);
    Wait(0.5f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
}

}  // namespace
