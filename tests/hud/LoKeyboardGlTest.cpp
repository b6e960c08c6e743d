// The full keyboard drawn over the fixture park with the built UI art on a headless GL
// harness: every key but the space bar shows ink of its label's colour, the space bar none.
// The frame is kept beside the test binary (LoKeyboardGl_full_keyboard.png).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUIText.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/LoKeyboard.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

struct LoKeyboardGl : ShownParkHarness {
    // Pixels of a label colour (by default 0.12, 0.08, 0.04: dark on the light keys) inside the widget's
    // clip bounds; the key's own tint (0.75, 0.7, 0.65 at least) and the park never come this close.
    int Ink(GUIObject* widget, int r = 31, int g = 20, int b = 10) const {
        MthVector2 min{0, 0}, max{0, 0};
        widget->GetClipBounds(&min, &max);
        int n = 0;
        for (int y = int(min.y); y < int(max.y); ++y)
            for (int x = int(min.x); x < int(max.x); ++x) {
                const Rgba p = Pixel(x, y);
                if (std::abs(int(p.r) - r) <= 12 && std::abs(int(p.g) - g) <= 12 && std::abs(int(p.b) - b) <= 12)
                    ++n;
            }
        return n;
    }
};

}  // namespace

TEST_F(LoKeyboardGl, EveryKeyLabelShowsInkOverThePark) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    ASSERT_NE(Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT), nullptr);
    PointerMode(false);
    Hud()->OpenKeyboard("Shot", "Parkwright", 32);
    Wait(0.5f);  // past the opening fade
    auto* screen = static_cast<LoKeyboard*>(FindLayout(LAYOUT_KEYBOARD));
    ASSERT_NE(screen, nullptr);
    GUIKeyboard* kb = screen->GetKeyboard();
    ASSERT_NE(kb, nullptr);
    ASSERT_EQ(kb->GetMode(), 0);
    ASSERT_TRUE(SavePng(std::string(PW_TEST_BINARY_DIR) + "/LoKeyboardGl_full_keyboard.png"));
    for (int i = 0; i < GUIKeyboard::KEY_COUNT; ++i) {
        GUIButtonFrame* key = kb->GetKeyButton(i);
        ASSERT_NE(key, nullptr) << i;
        if (i == GUIKeyboard::KEY_SPACE)
            EXPECT_EQ(Ink(key), 0) << "the space bar has no label to draw";
        else
            EXPECT_GT(Ink(key), 0) << "key " << i << " \"" << kb->GetKey(i).m_Lower << "\"";
    }
    // The typed text is dark on its light field, as the keys' labels are (light text there
    // read at 1.3 : 1).
    EXPECT_GT(Ink(kb->GetEntryPanel()), 10) << "the initial text";
    EXPECT_EQ(Ink(kb->GetEntryPanel(), 242, 230, 217), 0) << "the initial text";
}

// The cursor stands just after the typed text in the game's own font, at the sizes a desktop
// window takes, as the text grows and shrinks by the keys: it stood four times the text's
// width along the field, for the measure took the font's picture units for the drawn ones.
TEST_F(LoKeyboardGl, TheCursorFollowsTheTypedTextInTheGamesFont) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    ASSERT_NE(Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT), nullptr);
    for (bool pointer : {true, false}) {
        SCOPED_TRACE(pointer);
        PointerMode(pointer);
        Hud()->OpenKeyboard("Cursor", "Acorn Fields", 32);
        Wait(0.5f);
        auto* screen = static_cast<LoKeyboard*>(FindLayout(LAYOUT_KEYBOARD));
        ASSERT_NE(screen, nullptr);
        GUIKeyboard* kb = screen->GetKeyboard();
        ASSERT_NE(kb, nullptr);
        const auto gap = [&] {
            Frames(1);
            MthVector2 text0{}, text1{}, cursor0{}, cursor1{};
            kb->GetEntryLabel()->GetClipBounds(&text0, &text1);
            kb->GetCursor()->GetClipBounds(&cursor0, &cursor1);
            return (cursor0.x + cursor1.x) / 2.0f - text1.x;
        };
        struct Typed {
            int m_Key;  // a physical key, or 0 for none
            const char* m_Text;
        };
        for (const Typed& typed : {Typed{0, "Acorn Fields"}, Typed{8, "Acorn Field"}, Typed{65, "Acorn Fielda"},
                                   Typed{32, "Acorn Fielda "}, Typed{77, "Acorn Fielda m"}}) {
            if (typed.m_Key != 0)
                KeyCode(typed.m_Key);
            ASSERT_STREQ(kb->GetText(), typed.m_Text);
            const float g = gap();
            EXPECT_GE(g, -2.0f) << typed.m_Text;
            EXPECT_LE(g, 12.0f) << typed.m_Text;
        }
        Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
        Wait(0.5f);
    }
}

// A desktop keyboard's own letters reach the field as the text the window typed: they have no
// key code, so a name with them lost every one (with the mouse there are no pop-up keys).
TEST_F(LoKeyboardGl, TypedTextBringsTheAccentedLettersThePopUpsOffer) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(true);
    Hud()->OpenKeyboard("Accents", "", 12);
    Wait(0.5f);
    auto* screen = static_cast<LoKeyboard*>(FindLayout(LAYOUT_KEYBOARD));
    ASSERT_NE(screen, nullptr);
    GUIKeyboard* kb = screen->GetKeyboard();
    ASSERT_NE(kb, nullptr);
    struct Typed {
        int m_Key;           // a physical key before the text, or 0
        const char* m_Text;  // what the window typed with it
        const char* m_Field;
    };
    const Typed steps[] = {
        {72, "h", "h"},  // a plain letter comes by its key, not twice
        {0, "ö", "hö"},  // a layout's own letter
        {0, "Üñ", "höÜñ"},
        {0, "ø€", "höÜñ"},                // letters the font and the pop-ups lack stay out
        {8, "", "höÜ"},                   // backspace takes the whole letter
        {0, "éßàçèêëñü", "höÜéßàçèêëñ"},  // up to the length limit (11 of 12)
    };
    for (const Typed& step : steps) {
        if (step.m_Key != 0)
            KeyCode(step.m_Key);
        Engine()->TextTyped(step.m_Text);
        Frames(1);
        EXPECT_STREQ(kb->GetText(), step.m_Field) << step.m_Text;
    }
    // Typed text goes nowhere without the keyboard.
    Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
    Wait(0.5f);
    Engine()->TextTyped("ö");
    Frames(1);
}
