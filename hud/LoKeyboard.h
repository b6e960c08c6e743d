#pragma once
// The keyboard screen (layout type 13): a transparent blocker and backdrop over the whole
// screen on GUI layer 18 holding one GUIKeyboard. Opened by HudManager::OpenKeyboard and
// OpenNameKeyboard; while it lives the HUD's key bindings rest (the keyboard-open mark).
// Confirming a text that is not empty pushes HUD event 3 (requester name, text); a tap
// outside the keyboard closes it without one. Main thread only.

#include "engine/Mth.h"
#include "hud/HudLayout.h"

class GUIKeyboard;
class GUIView;

class LoKeyboard : public HudLayout {
public:
    static constexpr int REQUESTER_BYTES = 256;
    static constexpr int ESCAPE_KEY = 27;

    // The initial text may be null; mode 0..3 as GUIKeyboard's.
    LoKeyboard(const char* requester, const char* initialText, int lengthLimit, int mode);
    ~LoKeyboard() override;

    // Where the last touch ended: the blocker's release closes only for one outside the keys.
    void OnTouchEnded(int index, const MthVector2& position) override;
    // Physical keys, while the screen takes input; Escape closes without a text.
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnInputReleased(int keyCode, int modifiers) override;
    // Typed text, while the screen takes input (GUIKeyboard::TypeText).
    void OnTextTyped(const char* utf8);
    // The base handling, the keyboard's, then: the blocker's release closes, the keyboard's
    // event 71 sends the text (when there is one) and closes.
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    // Inside the backdrop (the whole screen) or the keyboard, while drawn.
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    // Blocker and backdrop to the new screen size, then the keyboard's relayout.
    void OnScreenResized() override;

    GUIKeyboard* GetKeyboard() const { return m_keyboard; }
    GUIView* GetBlocker() const { return m_blocker; }
    const char* GetRequester() const { return m_requester; }

private:
    char m_requester[REQUESTER_BYTES] = {};
    GUIView* m_backdrop = nullptr;
    GUIView* m_blocker = nullptr;
    GUIKeyboard* m_keyboard = nullptr;
    bool m_touchEndedOnKeyboard = false;
};
