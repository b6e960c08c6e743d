// The keyboard screen: the modes HudManager picks, what confirming sends, a tap outside, an
// empty text, the keyboard-open mark, a requester name too long to match, the desktop's keys
// through the HUD and a relayout after the screen turned.
#include <gtest/gtest.h>

#include <string>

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
