#pragma once
// The keyboard screen opened through HudManager in the HUD harness, with helpers that press,
// hold and lift its keys by index ("KeyboardKey<i>", the pop-up's "KeyboardAlternate<j>").

#include <cstdio>
#include <string>

#include "engine/HelixEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoKeyboard.h"
#include "tests/support/HudHarness.h"

namespace keyboard_tests {

constexpr int KEY_Q = 10, KEY_E = 12, KEY_A = 20, KEY_C = 31, KEY_B = 33;

struct KeyboardHarness : HudHarness {
    ::LoKeyboard* Screen() const { return static_cast<::LoKeyboard*>(FindLayout(LAYOUT_KEYBOARD)); }
    GUIKeyboard* Board() const {
        ::LoKeyboard* screen = Screen();
        return screen != nullptr ? screen->GetKeyboard() : nullptr;
    }
    std::string Text() const { return Board() != nullptr ? Board()->GetText() : "<closed>"; }

    // Touch UI (the grid) or pointer UI (desktop keys only); a name keyboard or a general one.
    GUIKeyboard* Open(const char* text, int limit = 32, bool pointer = false, bool name = false) {
        PointerMode(pointer);
        if (name)
            Hud()->OpenNameKeyboard("Req", text);
        else
            Hud()->OpenKeyboard("Req", text, limit);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        return Board();
    }

    static std::string KeyId(int index) { return "KeyboardKey" + std::to_string(index); }
    bool TapKey(int index) { return Tap(KeyId(index).c_str()); }
    bool TapAlternate(int index) { return Tap(("KeyboardAlternate" + std::to_string(index)).c_str()); }

    // A touch put down on the widget and kept there (its engine slot), a frame after.
    int Press(const std::string& id) {
        Gui()->RefreshAllLayouts(true);
        GUIObject* widget = Widget(id.c_str());
        if (widget == nullptr) {
            ADD_FAILURE() << "no " << id;
            return -1;
        }
        const MthVector2 at = Centre(widget);
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        return slot;
    }
    void Lift(int slot) {
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    // A tap at a screen point (pixels, y up).
    void TapAt(float x, float y) {
        const MthVector2 at{x, y};
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    std::string KeyLabel(int index) const {
        GUIButtonFrame* button = Board()->GetKeyButton(index);
        return button != nullptr && button->GetLabel() != nullptr ? button->GetLabel()->GetText() : "<none>";
    }
    std::string PopupLabels() const {
        std::string out;
        for (int j = 0; j < Board()->CountPopupButtons(); ++j) {
            GUIButtonFrame* button = Board()->GetPopupButton(j);
            out += (j > 0 ? " " : "") + std::string(button != nullptr ? button->GetLabel()->GetText() : "?");
        }
        return out;
    }
};

}  // namespace keyboard_tests
