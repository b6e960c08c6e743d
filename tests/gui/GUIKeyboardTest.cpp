// The keyboard widget in the HUD harness: the limit in characters and in HUD-event bytes,
// backspace repeat, the pop-ups of accented letters with and without shift, shift tapped and
// held, the physical tables, and the bounded text copy and whole-character delete.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUITypes.h"
#include "tests/hud/KeyboardFixture.h"

namespace keyboard_tests {

// Adds nothing to the harness and only gives these tests their suite name. A test opens the
// keyboard with Open, works it by touch or key codes, and reads the result back through Text().
struct GuiKeyboard : KeyboardHarness {};

TEST_F(GuiKeyboard, TypesAtMostTheLimitLessOneCharactersAccentedOnesCountingOne) {
    GUIKeyboard* kb = Open("");
    ASSERT_NE(kb, nullptr);
    EXPECT_EQ(kb->GetTypeId(), GUITYPE_KEYBOARD);
    EXPECT_EQ(kb->GetMode(), 0);
    EXPECT_EQ(kb->GetMaxChars(), 31);
    std::string accented;
    // 29 accented letters take 58 bytes, so a limit of 31 counted in bytes would leave no room for
    // the keys tapped next.
    for (int i = 0; i < 29; ++i)
        accented += "\xC3\xA9";  // é
    kb->SetText(accented.c_str());
    // Three taps, but 29 + 2 = 31 reaches the limit, so the third changes nothing. TapKey still
    // succeeds for it, because the key itself can be pressed.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(TapKey(KEY_Q));
    EXPECT_EQ(Text(), accented + "qq");
    EXPECT_EQ(GUIKeyboard::CountChars(kb->GetText()), 31);
    EXPECT_EQ(kb->GetEntryLabel()->GetText(), Text());
}

TEST_F(GuiKeyboard, TypingStopsWhereTheTextWouldPassOneHudEvent) {
    // With a limit of 200 characters, the byte limit is the one that stops the typing here.
    GUIKeyboard* kb = Open("", 200);
    ASSERT_NE(kb, nullptr);
    std::string start;
    for (int i = 0; i < 127; ++i)
        start += "\xC3\xA9";
    kb->SetText(start.c_str());  // 254 bytes, 127 characters
    ASSERT_TRUE(TapKey(KEY_Q));
    // The first q brings the text to 255 bytes. A second would make 256, so it is dropped.
    ASSERT_TRUE(TapKey(KEY_Q));
    EXPECT_EQ(Text(), start + "q");
    EXPECT_EQ(std::strlen(kb->GetText()), 255u);
    // The requester gets every byte of it.
    ListenForHudEvents();
    ASSERT_TRUE(TapKey(GUIKeyboard::KEY_DONE));
    Frames(1);
    ASSERT_EQ(HudEvents().size(), 1u);
    EXPECT_EQ(HudEvents()[0].m_Text, start + "q");
}

TEST_F(GuiKeyboard, BackspaceHeldRepeatsAfterHalfASecondThenEveryTenthAndOnceMoreOnRelease) {
    ASSERT_NE(Open("abcdefghij"), nullptr);
    // The finger stays down in the returned slot until Lift.
    const int slot = Press(KeyId(GUIKeyboard::KEY_BACKSPACE));
    ASSERT_GE(slot, 0);
    // Checked between the steps: just past 0.5 s, then every 0.1 s.
    const struct {
        float m_Until;
        const char* m_Text;
    } steps[] = {{0.45f, "abcdefghij"}, {0.56f, "abcdefghi"}, {0.66f, "abcdefgh"}, {0.76f, "abcdefg"}};
    // Time is advanced in frames of 1/60 s and checked about midway between two repeats, so a
    // frame more or less does not change the result.
    float held = 1.0f / 60.0f;
    for (const auto& step : steps) {
        while (held < step.m_Until) {
            Frames(1);
            held += 1.0f / 60.0f;
        }
        EXPECT_EQ(Text(), step.m_Text) << "at " << step.m_Until << " s";
    }
    Lift(slot);
    // Ten letters less the three deletes at about 0.5, 0.6 and 0.7 s leave seven, and letting go
    // deletes one more.
    EXPECT_EQ(Text(), "abcdef");
}

TEST_F(GuiKeyboard, HeldLettersOfferTheirAccentedFormsByShift) {
    const struct {
        int m_Key;
        bool m_Shift;
        const char* m_Popup;  // "" opens none: lifting the key types it
        const char* m_Lifted;
    } cases[] = {
        {KEY_E, false, "ë é è ê", ""},   {KEY_E, true, "Ë É È Ê", ""},
        {KEY_A, true, "Ä Â À Á", ""},  // å has no capital
        {KEY_A, false, "ä â à á å", ""}, {KEY_C, true, "", "C"},
        {KEY_C, false, "ç", ""},         {KEY_B, true, "ß", ""},
        {KEY_B, false, "", "b"},
    };
    for (const auto& c : cases) {
        GUIKeyboard* kb = Open("");
        ASSERT_NE(kb, nullptr);
        // A tap latches shift for the next character, so no finger has to rest on it while the
        // letter is held.
        if (c.m_Shift) {
            ASSERT_TRUE(TapKey(GUIKeyboard::KEY_SHIFT_LEFT));
        }
        const int slot = Press(KeyId(c.m_Key));
        Wait(0.6f);
        // If a pop-up has opened, lifting types nothing and leaves it open. If the letter has no
        // other forms, as with a shifted C, lifting types the letter itself.
        Lift(slot);
        EXPECT_EQ(kb->IsPopupOpen(), c.m_Popup[0] != '\0') << c.m_Key << " shift " << c.m_Shift;
        EXPECT_EQ(PopupLabels(), c.m_Popup) << c.m_Key << " shift " << c.m_Shift;
        EXPECT_EQ(Text(), c.m_Lifted) << c.m_Key << " shift " << c.m_Shift;
        if (kb->IsPopupOpen()) {
            // The keys rest until the pop-up closes.
            EXPECT_FALSE(kb->GetKeyButton(KEY_Q)->IsEnabled());
            EXPECT_EQ(kb->GetKeyButton(KEY_Q)->GetCurrentState(), GUI_BUTTON_STATE_DISABLED);
            // The labels are joined by spaces. With a single form such as ç, find returns npos and
            // substr yields the whole string.
            const std::string first = PopupLabels().substr(0, PopupLabels().find(' '));
            ASSERT_TRUE(TapAlternate(0));
            EXPECT_EQ(Text(), first);
            EXPECT_FALSE(kb->IsPopupOpen());
            EXPECT_TRUE(kb->GetKeyButton(KEY_Q)->IsEnabled());
            EXPECT_FALSE(kb->IsShift()) << "a latched shift lasts one character";
        }
        // The screen is closed and given two frames to go, so the next case opens a new keyboard
        // with no text, pop-up or shift left over.
        Screen()->CloseNow();
        Frames(2);
    }
}

TEST_F(GuiKeyboard, ATapOnTheKeyboardClosesThePopupWithoutTyping) {
    GUIKeyboard* kb = Open("");
    ASSERT_NE(kb, nullptr);
    const int slot = Press(KeyId(KEY_E));
    Wait(0.6f);
    Lift(slot);
    ASSERT_TRUE(kb->IsPopupOpen());
    // The space bar's place: a disabled key, so the keyboard itself takes the tap.
    ASSERT_TRUE(TapKey(GUIKeyboard::KEY_SPACE));
    // The tap closed the pop-up but typed no space, and the keyboard's screen is still open.
    EXPECT_FALSE(kb->IsPopupOpen());
    EXPECT_EQ(Text(), "");
    EXPECT_NE(Screen(), nullptr);
    // The gap between two keys still belongs to the keyboard, not to the blocker behind it.
    const MthVector2 a = Centre(kb->GetKeyButton(0)), b = Centre(kb->GetKeyButton(1));
    // Halfway between the centres of keys 0 and 1, at the height of the first. The screen must
    // survive this tap too.
    TapAt((a.x + b.x) / 2.0f, a.y);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_TRUE(TapKey(GUIKeyboard::KEY_SPACE));
    // Exactly one space: this last tap typed it, and the one that closed the pop-up did not.
    EXPECT_EQ(Text(), " ");
}

TEST_F(GuiKeyboard, ShiftTappedMakesOneCapitalShiftHeldMakesEveryCapitalUntilReleased) {
    GUIKeyboard* kb = Open("");
    ASSERT_NE(kb, nullptr);
    ASSERT_TRUE(TapKey(GUIKeyboard::KEY_SHIFT_LEFT));
    EXPECT_TRUE(kb->IsShift());
    EXPECT_EQ(KeyLabel(KEY_Q), "Q");
    ASSERT_TRUE(TapKey(KEY_Q));
    // The first Q used up the latched shift, so the second is small again, and the key's label
    // follows.
    ASSERT_TRUE(TapKey(KEY_Q));
    EXPECT_EQ(Text(), "Qq");
    EXPECT_EQ(KeyLabel(KEY_Q), "q");

    // The right shift is held in its own touch slot while other keys are tapped, so it must
    // outlast both A and B, unlike a tapped one.
    const int shift = Press(KeyId(GUIKeyboard::KEY_SHIFT_RIGHT));
    ASSERT_TRUE(TapKey(KEY_A));
    ASSERT_TRUE(TapKey(KEY_B));
    EXPECT_TRUE(kb->IsShift());
    Lift(shift);
    EXPECT_FALSE(kb->IsShift());
    ASSERT_TRUE(TapKey(KEY_A));
    EXPECT_EQ(Text(), "QqABa");
}

TEST_F(GuiKeyboard, PhysicalKeysFollowTheModesTable) {
    // An empty m_Typed means that the table ignores the key. Code 191 types a slash in the full
    // table and nothing in the names table; shifted 50 types a double quote in the full one but a
    // plain 2 for names. The shifted 2 and 3 follow the British layout.
    const struct {
        bool m_Name;
        int m_Code;
        bool m_Shift;
        const char* m_Typed;
    } cases[] = {
        {false, 191, false, "/"}, {true, 191, false, ""},  {false, 50, true, "\""}, {true, 50, true, "2"},
        {false, 51, true, "£"},   {false, 192, true, "@"}, {true, 186, false, ""},  {false, 54, true, "6"},
        {false, 32, false, " "},  {true, 32, true, " "},   {true, 80, true, "P"},   {true, 189, true, "_"},
        {false, 9, false, ""},    {false, 187, true, "+"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(Open("", 32, true, c.m_Name), nullptr);
        // With physical keys, mode 2 is the full table and mode 3 the one for names.
        EXPECT_EQ(Board()->GetMode(), c.m_Name ? 3 : 2);
        KeyCode(c.m_Code, c.m_Shift);
        EXPECT_EQ(Text(), c.m_Typed) << "code " << c.m_Code << (c.m_Name ? " names" : " full");
        Screen()->CloseNow();
        Frames(2);
    }
    // Caps lock (20) stays on until pressed again; backspace (8) deletes.
    ASSERT_NE(Open("", 32, true), nullptr);
    KeyCode(20);
    KeyCode(65);
    KeyCode(20);
    KeyCode(65);
    // Code 65 is typed once with caps lock on and once after it is pressed again, without shift
    // either time, hence one capital and one small letter.
    EXPECT_EQ(Text(), "Aa");
    KeyCode(8);
    EXPECT_EQ(Text(), "A");
}

TEST_F(GuiKeyboard, SetTextKeepsWholeCharactersOfALongTextAndDeleteRemovesOneWholeCharacter) {
    GUIKeyboard* kb = Open("");
    ASSERT_NE(kb, nullptr);
    std::string two;
    for (int i = 0; i < 1000; ++i)
        two += "\xC3\xA9";
    kb->SetText(two.c_str());  // 2000 bytes: cut to the last whole character within 1023
    // 1023 is odd and each é takes two bytes, so a plain cut would split the last one. 511 whole
    // characters make 1022 bytes.
    EXPECT_EQ(std::strlen(kb->GetText()), 1022u);
    EXPECT_EQ(GUIKeyboard::CountChars(kb->GetText()), 511);
    // UTF-8 characters of one to four bytes, each of which has to go as a whole. Deleting from an
    // empty text leaves it empty.
    const struct {
        const char* m_Text;
        const char* m_Left;
    } cases[] = {
        {"a\xE2\x82\xAC", "a"},            // €, three bytes
        {"a\xF0\x9F\x98\x80", "a"},        // four bytes
        {"\xC3\xA9\xC3\xA9", "\xC3\xA9"},  // two bytes
        {"ab", "a"},
        {"", ""},
    };
    for (const auto& c : cases) {
        kb->SetText(c.m_Text);
        kb->DeleteLastChar();
        EXPECT_STREQ(kb->GetText(), c.m_Left) << c.m_Text;
    }
}

TEST_F(GuiKeyboard, ConvertsOnlyItsOwnType) {
    ASSERT_NE(Open(""), nullptr);
    EXPECT_EQ(GUIKeyboard::FromObject(nullptr), nullptr);
    EXPECT_EQ(GUIKeyboard::FromObject(Board()), Board());
    // The entry panel is a GUI object of another type, so the cast gives null and logs the message
    // checked below.
    EXPECT_EQ(GUIKeyboard::FromObject(Board()->GetEntryPanel()), nullptr);
    EXPECT_TRUE(Logs().Contains("GUIKeyboard: Can't convert from GUIObject!"));
}

}  // namespace keyboard_tests
