// The keyboard screen: the modes HudManager picks, what confirming sends, a tap outside, an
// empty text, the keyboard-open mark, a requester name too long to match, the desktop's keys
// through the HUD and a relayout after the screen turned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "tests/hud/KeyboardFixture.h"

namespace keyboard_tests {

struct LoKeyboard : KeyboardHarness {};

TEST_F(LoKeyboard, TheModeFollowsTheTouchOptionAndTheKindOfText) {
    const struct {
        bool m_Pointer, m_Name;
        int m_Mode;
        bool m_Keys;
    } cases[] = {{false, false, 0, true}, {false, true, 1, true}, {true, false, 2, false}, {true, true, 3, false}};
    for (const auto& c : cases) {
        GUIKeyboard* kb = Open("", 32, c.m_Pointer, c.m_Name);
        ASSERT_NE(kb, nullptr);
        EXPECT_EQ(kb->GetMode(), c.m_Mode);
        EXPECT_EQ(kb->GetKeyButton(0) != nullptr, c.m_Keys);
        EXPECT_EQ(kb->GetKeyPanel() != nullptr, c.m_Keys);
        if (c.m_Keys) {
            EXPECT_EQ(KeyLabel(36), c.m_Name ? "-" : "/");
        }
        EXPECT_EQ(Screen()->GetRoot(), Screen()->GetKeyboard()->GetParent());
        EXPECT_FALSE(Hud()->CanUseHotkeys());
        Screen()->CloseNow();
        Frames(2);
        EXPECT_TRUE(Hud()->CanUseHotkeys()) << "the mark goes with the screen";
    }
}

TEST_F(LoKeyboard, TheMarkStaysWhileAnyKeyboardIsOpen) {
    PointerMode(false);
    Hud()->OpenKeyboard("First", "", 32);
    Hud()->OpenKeyboard("Second", "", 32);
    Frames(1);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 2);
    Screen()->CloseNow();
    Frames(2);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 1);
    EXPECT_FALSE(Hud()->CanUseHotkeys());
    Screen()->CloseNow();
    Frames(2);
    EXPECT_TRUE(Hud()->CanUseHotkeys());
}

TEST_F(LoKeyboard, ConfirmingSendsTheTextToTheRequesterEvenUnchanged) {
    ListenForHudEvents();
    ASSERT_NE(Open("Old name"), nullptr);
    ASSERT_TRUE(TapKey(GUIKeyboard::KEY_DONE));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);
    ASSERT_EQ(HudEvents().size(), 1u);
    EXPECT_EQ(HudEvents()[0].m_Kind, HUD_EVENT_KEYBOARD_TEXT);
    EXPECT_EQ(HudEvents()[0].m_Name, "Req");
    EXPECT_EQ(HudEvents()[0].m_Text, "Old name");
}

TEST_F(LoKeyboard, AnEmptyTextOrATapOutsideClosesWithoutAnEvent) {
    ListenForHudEvents();
    ASSERT_NE(Open(""), nullptr);
    ASSERT_TRUE(TapKey(GUIKeyboard::KEY_DONE));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);

    ASSERT_NE(Open("Typed"), nullptr);
    // Above the text field: only the blocker is there.
    TapAt(SCREEN_WIDTH / 2.0f, SCREEN_HEIGHT - 20.0f);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);
    EXPECT_TRUE(HudEvents().empty());
    EXPECT_TRUE(Hud()->CanUseHotkeys());
}

TEST_F(LoKeyboard, ATapOnTheTextFieldOrBetweenKeysKeepsItOpen) {
    ASSERT_NE(Open("Kept"), nullptr);
    ASSERT_TRUE(Tap("KeyboardEntry"));
    EXPECT_NE(Screen(), nullptr);
    // Between the first two keys of the top row.
    const MthVector2 a = Centre(Board()->GetKeyButton(0)), b = Centre(Board()->GetKeyButton(1));
    TapAt((a.x + b.x) / 2.0f, a.y);
    EXPECT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->HitTest(MthVector2{5.0f, SCREEN_HEIGHT - 5.0f})) << "the screen takes every touch";
    EXPECT_EQ(Text(), "Kept");
}

TEST_F(LoKeyboard, DesktopKeysTypeThroughTheHudAndEnterConfirms) {
    ListenForHudEvents();
    ASSERT_NE(Open("", 32, true), nullptr);
    KeyCode(80, true);
    for (int code : {65, 82, 75, 32, 49})
        KeyCode(code);
    EXPECT_EQ(Text(), "Park 1");
    KeyCode(13);
    Frames(1);
    ASSERT_EQ(HudEvents().size(), 1u);
    EXPECT_EQ(HudEvents()[0].m_Text, "Park 1");
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);
}

// A desktop's dead key: its accent and then the letter's key press, which brings the letter's
// key code and the composed letter as its own text in one go; the letter is typed once,
// accented. A letter's own text, or an accented letter from a key of its own a frame later,
// leaves the letters typed before.
TEST_F(LoKeyboard, ADeadKeysLetterIsTypedOnceAccented) {
    constexpr int E = 69, SHIFT = 16;
    struct Press {
        int m_Code;          // the key's code (0: a key the game has no code for)
        bool m_Shift;        // held
        const char* m_Text;  // its own text (null: none)
    };
    struct Case {
        const char* m_Name;
        std::vector<Press> m_Presses;  // a frame after each
        const char* m_Typed;
    };
    const Case cases[] = {
        {"dead key and e", {{E, false, "\xC3\xA9"}}, "Caf\xC3\xA9"},
        {"dead key and shift e", {{E, true, "\xC3\x89"}}, "Caf\xC3\x89"},
        {"a plain e", {{E, false, "e"}}, "Cafe"},
        {"e, then an accented key", {{E, false, "e"}, {0, false, "\xC3\xA9"}}, "Cafe\xC3\xA9"},
        {"e with no text of its own, then an accented key",
         {{E, false, nullptr}, {0, false, "\xC3\xA9"}},
         "Cafe\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        ASSERT_NE(Open("Caf", 32, true), nullptr);
        for (const Press& press : c.m_Presses) {
            if (press.m_Shift)
                Engine()->KeyPressed(SHIFT, 0);
            if (press.m_Code != 0)
                Engine()->KeyPressed(press.m_Code, press.m_Shift ? 0x8000 : 0);
            if (press.m_Text != nullptr)
                Engine()->TextTyped(press.m_Text);
            if (press.m_Code != 0)
                Engine()->KeyReleased(press.m_Code, press.m_Shift ? 0x8000 : 0);
            if (press.m_Shift)
                Engine()->KeyReleased(SHIFT, 0);
            Frames(1);
        }
        EXPECT_EQ(Text(), c.m_Typed);
        KeyCode(27);
    }
}

TEST_F(LoKeyboard, ARequesterNameTooLongToMatchOpensNoKeyboard) {
    const std::string longName(300, 'r');
    PointerMode(false);
    Hud()->OpenKeyboard(longName.c_str(), "", 32);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);
    EXPECT_TRUE(Hud()->CanUseHotkeys());
    EXPECT_TRUE(Logs().Contains("keyboard requester name over 255 bytes"));
    // 255 bytes fit.
    const std::string fits(255, 'r');
    Hud()->OpenKeyboard(fits.c_str(), "", 32);
    Frames(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(std::string(Screen()->GetRequester()), fits);
}

TEST_F(LoKeyboard, AfterTheScreenTurnsTheFieldIsAsWideAsAfterOpeningAndTheKeysAreNew) {
    GUIKeyboard* kb = Open("Turn");
    ASSERT_NE(kb, nullptr);
    const float s = Engine()->GetUIScale();
    EXPECT_FLOAT_EQ(kb->GetEntryPanel()->GetWidth(), SCREEN_WIDTH / s - 8.0f);
    EXPECT_FLOAT_EQ(kb->GetKeySize()[0], (SCREEN_WIDTH / s - 36.0f) / 12.0f);
    GUIButtonFrame* before = kb->GetKeyButton(0);
    HelixEngineConfig& config = Engine()->GetConfig();
    config.m_ScreenWidth = SCREEN_HEIGHT;
    config.m_ScreenHeight = SCREEN_WIDTH;
    Layouts()->OnScreenResized(SCREEN_HEIGHT, SCREEN_WIDTH, SCREEN_WIDTH, SCREEN_HEIGHT);
    Frames(1);
    EXPECT_FLOAT_EQ(kb->GetEntryPanel()->GetWidth(), SCREEN_HEIGHT / s - 8.0f);
    EXPECT_FLOAT_EQ(kb->GetEntryScroll()->GetWidth(), SCREEN_HEIGHT / s - 16.0f);
    EXPECT_FLOAT_EQ(kb->GetKeySize()[0], (SCREEN_HEIGHT / s - 36.0f) / 12.0f);
    EXPECT_NE(kb->GetKeyButton(0), nullptr);
    EXPECT_NE(kb->GetKeyButton(0), before);
    EXPECT_FLOAT_EQ(Screen()->GetBlocker()->GetWidth(), float(SCREEN_HEIGHT));
    ASSERT_TRUE(TapKey(KEY_Q));
    EXPECT_EQ(Text(), "Turnq");
    config.m_ScreenWidth = SCREEN_WIDTH;
    config.m_ScreenHeight = SCREEN_HEIGHT;
}

}  // namespace keyboard_tests
