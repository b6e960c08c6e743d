// The message and yes/no dialogs through the HUD harness: the question kinds, how a message
// closes, the answer sounds, and texts and prefixes too long for the buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonParts.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "tests/support/HudHarness.h"

namespace {

class Dialog : public HudHarness {
protected:
    ::LoDialog* Message() const { return static_cast<::LoDialog*>(FindLayout(LAYOUT_DIALOG)); }
    ::LoDialogYesNo* Question() const { return static_cast<::LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO)); }
    int LayerOf(GUIObject* object) const {
        for (int layer = 0; layer < Gui()->GetLayerCount(); ++layer)
            for (int slot = 0; slot <= Gui()->GetHighestSlot(layer); ++slot)
                if (Gui()->GetObject(slot, layer) == object)
                    return layer;
        return -1;
    }
    // A touch down and up at a screen point, a frame after each.
    void TapPoint(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        if (slot >= 0)
            Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    int CountSound(int sound) const {
        int n = 0;
        for (const HudHarnessSound& s : Sounds())
            n += s.m_Sound == sound ? 1 : 0;
        return n;
    }
    static const GUIButtonPanelRecord* Normal(GUIButtonFrame* button) {
        return static_cast<const GUIButtonPanelRecord*>(button->GetStateRecord(GUI_BUTTON_STATE_NORMAL));
    }
};

void expect_rgba(const float* got, const float (&want)[4], const std::string& where) {
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(got[i], want[i]) << where << " channel " << i;
}

TEST_F(Dialog, EachKindHasItsLabelsLayerWidthAndColours) {
    const struct {
        int m_Kind;
        const char* m_Yes;
        const char* m_No;
        int m_Layer;
        float m_Width;
        bool m_Action;
    } cases[] = {
        {0, "HUD_YES", "HUD_NO", 17, 60.0f, false},
        {1, "HUD_CONTINUE", "HUD_CANCELCAPS", 17, 90.0f, false},
        {2, "HUD_EDITOR_IMPORT", "HUD_CANCELCAPS", 17, 90.0f, true},
        {4, "HUD_DEMOLISH", "HUD_CANCELCAPS", 17, 90.0f, true},
        {10, "HUD_LOADSAVE_CONVERT_GAME_BUTTON", "HUD_CANCELCAPS", 17, 90.0f, true},
        {11, "HUD_OPTIONS_SCREENSHOT_FULL_TAKE", "HUD_CANCELCAPS", 17, 90.0f, true},
        {12, "HUD_IMPORT_UPGRADES", "HUD_CANCELCAPS", 17, 90.0f, true},
        {13, "HUD_CONTINUE", nullptr, 18, 90.0f, false},
        {14, "HUD_YES", nullptr, 18, 90.0f, false},
        {15, "HUD_YES", "HUD_NO", 17, 60.0f, false},
        {-1, "HUD_YES", "HUD_NO", 17, 60.0f, false},
    };
    // The first answer's red and the action labels dark enough for 4.5 : 1 against each other.
    const float orange[4] = {0.8f, 0.2f, 0.0f, 1.0f}, white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float green[4] = {0.75f, 1.0f, 0.25f, 1.0f}, greenInk[4] = {0.15f, 0.3f, 0.0f, 1.0f};
    const float dark[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (const auto& c : cases) {
        const std::string where = "kind " + std::to_string(c.m_Kind);
        Hud()->ClosePopups();
        Frames(1);
        Hud()->ShowYesNoDialog("Sure?", "Ask", c.m_Kind);
        Frames(1);
        ASSERT_NE(Question(), nullptr) << where;
        auto* yes = GUIButtonFrame::FromObject(Widget("AskDialogYes"));
        ASSERT_NE(yes, nullptr) << where;
        EXPECT_STREQ(yes->GetLabel()->GetText().c_str(), c.m_Yes) << where;
        EXPECT_FLOAT_EQ(yes->GetWidth(), c.m_Width) << where;
        EXPECT_EQ(LayerOf(yes), c.m_Layer) << where;
        EXPECT_EQ(LayerOf(Question()->GetRoot()), c.m_Layer) << where;
        auto* no = GUIButtonFrame::FromObject(Widget("AskDialogNo"));
        if (c.m_No == nullptr) {
            EXPECT_EQ(Widget("AskDialogNo"), nullptr) << where;
            expect_rgba(Normal(yes)->m_PartColor, orange, where + " single yes");
            expect_rgba(Normal(yes)->m_TextColor, white, where + " single yes ink");
            continue;
        }
        ASSERT_NE(no, nullptr) << where;
        EXPECT_STREQ(no->GetLabel()->GetText().c_str(), c.m_No) << where;
        EXPECT_FLOAT_EQ(no->GetWidth(), c.m_Width) << where;
        expect_rgba(Normal(yes)->m_PartColor, green, where + " yes");
        expect_rgba(Normal(yes)->m_TextColor, greenInk, where + " yes ink");
        if (c.m_Action)
            expect_rgba(Normal(no)->m_TextColor, dark, where + " no ink");
        else
            expect_rgba(Normal(no)->m_PartColor, orange, where + " no");
        // No at the bottom left, Yes at the bottom right.
        EXPECT_LT(Centre(no).x, Centre(yes).x) << where;
        EXPECT_FLOAT_EQ(Centre(no).y, Centre(yes).y) << where;
    }
}

TEST_F(Dialog, AMessageCoversTheScreenAndATapAnywhereClosesIt) {
    ClearSounds();
    Hud()->ShowDialog("Park closed");
    Frames(1);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(CountSound(HUD_SOUND_ERROR), 1);
    EXPECT_EQ(LayerOf(Message()->GetRoot()), 17);
    EXPECT_TRUE(Message()->HitTest(MthVector2{2.0f, 2.0f}));
    EXPECT_TRUE(Message()->HitTest(MthVector2{SCREEN_WIDTH - 2.0f, SCREEN_HEIGHT - 2.0f}));
    // The panel fits the text: narrower than the line width for a short one.
    EXPECT_GT(Message()->GetRoot()->GetWidth(), 10.0f);
    EXPECT_LT(Message()->GetRoot()->GetWidth(), 248.0f);
    EXPECT_GT(Message()->GetRoot()->GetHeight(), 8.0f);
    TapPoint(MthVector2{20.0f, 20.0f});  // far outside the panel
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 0);

    // Empty texts open nothing; a message closes the pop-ups open before it.
    Hud()->ShowDialog("");
    Hud()->ShowDialog(nullptr);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 0);
    Hud()->ShowYesNoDialog("Q", "One", 0);
    Hud()->ShowYesNoDialog("Q", "Two", 0);  // questions close nothing
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 2);
    Hud()->ShowDialog("Over them");
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 1);
}

TEST_F(Dialog, ALongMessageWrapsAtTheLineWidth) {
    Hud()->ShowDialog("Short");
    Frames(1);
    const float narrow = Message()->GetRoot()->GetWidth();
    std::string longer;
    for (int i = 0; i < 12; ++i)
        longer += "The park is full today. ";
    Hud()->ShowDialog(longer.c_str());
    Frames(1);
    ASSERT_NE(Message(), nullptr);
    EXPECT_GT(Message()->GetRoot()->GetWidth(), narrow);
    EXPECT_LE(Message()->GetRoot()->GetWidth(), 248.0f + 10.0f + 0.01f);
    EXPECT_GT(Message()->GetText()->GetLineCount(), 1);
}

TEST_F(Dialog, AnswersCloseTheQuestionAndPlayTheirSounds) {
    const struct {
        int m_Kind;
        bool m_Yes;
        int m_Releases;
    } cases[] = {{0, true, 1}, {0, false, 1}, {11, true, 0}, {11, false, 1}, {14, true, 1}};
    for (const auto& c : cases) {
        const std::string where = "kind " + std::to_string(c.m_Kind) + (c.m_Yes ? " yes" : " no");
        Hud()->ShowYesNoDialog("Take it?", "Shot", c.m_Kind);
        Frames(1);
        ASSERT_NE(Question(), nullptr) << where;
        ClearSounds();
        ASSERT_TRUE(Answer("Shot", c.m_Yes)) << where;
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 0) << where;
        EXPECT_EQ(CountSound(HUD_SOUND_CLICK), 1) << where;
        EXPECT_EQ(CountSound(HUD_SOUND_RELEASE), c.m_Releases) << where;
    }
    // A tap beside the buttons answers nothing and keeps the question.
    Hud()->ShowYesNoDialog("Still?", "Stay", 0);
    Frames(1);
    TapPoint(MthVector2{20.0f, 20.0f});
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 1);
}

// On a desktop Return gives a question its first answer and closes a message, as Escape gives
// the other answer; not while the keyboard screen takes the typed keys.
TEST_F(Dialog, ReturnGivesTheFirstAnswerAndClosesAMessage) {
    constexpr int RETURN = 13, ESCAPE = 27;
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    // The screenshot question's Yes plays the shutter instead of the release: the answer shows.
    const struct {
        int m_Key;
        int m_Releases;
    } cases[] = {{RETURN, 0}, {ESCAPE, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Key);
        Hud()->ShowYesNoDialog("Take it?", "Shot", 11);
        Frames(1);
        ASSERT_NE(Question(), nullptr);
        ClearSounds();
        KeyCode(c.m_Key);
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 0);
        EXPECT_EQ(CountSound(HUD_SOUND_RELEASE), c.m_Releases);
    }
    Hud()->ShowYesNoDialog("Still?", "Stay", 14);
    Frames(1);
    Hud()->SetKeyboardOpen(true);
    KeyCode(RETURN);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 1) << "the keyboard's Return answered the question";
    Hud()->SetKeyboardOpen(false);
    KeyCode(RETURN);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 0);

    Hud()->ShowDialog("Park closed");
    Frames(1);
    ASSERT_NE(Message(), nullptr);
    KeyCode(RETURN);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 0);
}

// A question whose first answer loses something (a plain yes, a continue, a demolition, a
// sacking, a deletion, an export, a replaced save, a quit, a load over the park, a conversion)
// takes Return as nothing: it stays open until clicked, and Escape still says no.
TEST_F(Dialog, ReturnLeavesAQuestionThatLosesSomethingOpen) {
    constexpr int RETURN = 13, ESCAPE = 27;
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    for (int kind : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(kind);
        Hud()->ShowYesNoDialog("Sure?", "Loss", kind);
        Frames(1);
        ASSERT_NE(Question(), nullptr);
        ClearSounds();
        KeyCode(RETURN);
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 1);
        EXPECT_EQ(CountSound(HUD_SOUND_RELEASE), 0);
        KeyCode(ESCAPE);
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 0);
    }
}

TEST_F(Dialog, TextsAndPrefixesBeyondTheBuffersAreCutOrRefused) {
    // 300 two-byte characters: the copy stops before the character the limit falls in.
    std::string wide;
    for (int i = 0; i < 300; ++i)
        wide += "\xC3\xA9";
    Hud()->ShowDialog(wide.c_str());
    Frames(1);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(std::strlen(Message()->GetMessage()), 510u);
    EXPECT_EQ(std::string(Message()->GetMessage()), wide.substr(0, 510));

    // The longest prefix whose ids fit opens; one more character opens nothing.
    const std::string fits(LO_DIALOG_TEXT_BYTES - 1 - std::strlen("DialogYes"), 'p');
    Hud()->ShowYesNoDialog(wide.c_str(), fits.c_str(), 0);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 1);
    EXPECT_NE(Widget((fits + "DialogYes").c_str()), nullptr);
    Hud()->ClosePopups();
    Frames(1);
    Logs().Clear();
    Hud()->ShowYesNoDialog("Q", (fits + "p").c_str(), 0);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG_YES_NO), 0);
    EXPECT_TRUE(Logs().Contains("LoDialogYesNo Error : prefix too long"));
}

}  // namespace
