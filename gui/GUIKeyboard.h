#pragma once
// The on-screen keyboard, GUI type 16 (registered by HudManager, which hands it the HUD's
// style: see GUIKeyboardStyle): a text field with a blinking cursor and, in the two touch
// modes, a grid of 45 keys with shift, backspace, done, a space bar and pop-ups of accented
// letters. It also takes the keys of a physical keyboard. Confirming raises GUI event 71
// from the keyboard; LoKeyboard hands the text on.
//
// Modes: 0 the full grid and table, 1 the name grid and table, 2 no keys and the full table,
// 3 no keys and the name table. Characters are counted without UTF-8 continuation bytes; at
// most the length limit - 1 are typed, and never more than fit a HUD event's 255-byte text.
// Main thread only.

#include <cstdint>

#include "gui/GUIView.h"

class DataTexture;
class GUIButtonFrame;
class GUIFrameView;
class GUIMultiView;
class GUIKeyboardStyle;
class GUIText;

class GUIKeyboard : public GUIView {
public:
    static constexpr int KEY_COUNT = 45;
    static constexpr int MAX_ALTERNATES = 8;
    static constexpr int TEXT_BYTES = 1024;
    // The longest text the keyboard lets the player type: what one HUD event carries.
    static constexpr int TYPED_BYTES = 255;
    static constexpr int KEY_SPACE = 38;
    static constexpr int KEY_DONE = 41;
    static constexpr int KEY_BACKSPACE = 42;
    static constexpr int KEY_SHIFT_LEFT = 43;
    static constexpr int KEY_SHIFT_RIGHT = 44;
    static constexpr int LAYER = 18;
    static constexpr float HOLD_SECONDS = 0.5f;
    static constexpr float REPEAT_SECONDS = 0.1f;

    struct Alternate {
        char m_Lower[5] = {};
        char m_Upper[5] = {};
    };
    struct Key {
        GUIButtonFrame* m_Button = nullptr;
        char m_Lower[8] = {};
        char m_Upper[8] = {};
        int32_t m_AlternateCount = 0;
        Alternate m_Alternates[MAX_ALTERNATES];
    };

    // The style makes its parts and plays its sounds; without one it builds nothing.
    explicit GUIKeyboard(GUIKeyboardStyle* style = nullptr);
    ~GUIKeyboard() override = default;

    // The object when null or of type 16, else null with "GUIKeyboard: Can't convert from GUIObject!".
    static GUIKeyboard* FromObject(GUIObject* object);

    // Forgets a part that goes away with its own subtree.
    void OnChildRemoved(GUIObject* child) override;
    const char* GetTypeName() override { return "GUIKeyboard"; }
    int32_t GetTypeId() const override { return GUITYPE_KEYBOARD; }
    // The cursor blink, then with a key held: backspace repeats after 0.5 s (then every
    // 0.1 s); a key with alternates opens its pop-up after 0.5 s.
    bool Update(float dt) override;

    // GUI events of the keys, the pop-up and the keyboard itself (LoKeyboard relays them).
    virtual void OnEvent(GUIObject* sender, int eventType);
    // Physical keys: 8 backspace, 13 confirm, 16 shift down, 20 caps lock, others from the
    // mode's table.
    virtual void OnInputPressed(int keyCode);
    virtual void OnInputReleased(int keyCode);
    // Text a hardware keyboard typed: of it the accented letters the pop-ups offer (a
    // keyboard layout's own letters, which have no key code here), each as a pop-up types it;
    // the plain characters came through OnInputPressed and the rest the font cannot show.
    void TypeText(const char* utf8);

    // Stores both, destroys every part and builds them again.
    void SetFontAndMode(DataTexture* font, int mode);
    // At most 1023 bytes of the text, cut between characters.
    void SetText(const char* text);
    void SetMaxLength(int length) { m_maxChars = length - 1; }
    const char* GetText() const { return m_entryText; }
    // The text field's width and the key grid again after a screen-size change.
    void Relayout();
    // Inside the keyboard's or the text field's clip bounds.
    bool HitTestKeys(const MthVector2& point);

    void TypeKey(int index);
    void TypeAlternate(int index);
    void DeleteLastChar();
    void RefreshCursor();

    // Reading back.
    int GetMode() const { return m_mode; }
    int GetMaxChars() const { return m_maxChars; }
    bool IsShift() const { return m_shift; }
    bool IsCapsLock() const { return m_capsLock; }
    bool IsPopupOpen() const { return m_popup != nullptr; }
    int CountPopupButtons() const;
    GUIButtonFrame* GetPopupButton(int index) const;
    const Key& GetKey(int index) const { return m_keys[index]; }
    GUIButtonFrame* GetKeyButton(int index) const;
    GUIFrameView* GetEntryPanel() const { return m_entryPanel; }
    GUIMultiView* GetEntryScroll() const { return m_entryScroll; }
    GUIText* GetEntryLabel() const { return m_entryLabel; }
    GUIView* GetCursor() const { return m_cursor; }
    GUIFrameView* GetKeyPanel() const { return m_keyPanel; }
    const float* GetKeySize() const { return m_keySize; }
    // Characters of a UTF-8 text: bytes that are not continuation bytes.
    static int CountChars(const char* text);

private:
    // The layout width in UI units: the screen less its safe insets, over the UI scale.
    static float LayoutWidth();
    // The style when it can make parts now, else null.
    GUIKeyboardStyle* Style() const;
    void PlayClick();
    void PlayReleasePanned();
    void PlayReleaseCentred();
    void Build();
    void BuildKeys(bool names);
    void DestroyWidgets();
    void ClearKeys();
    void AddKey(int index, float x, float y, const char* lower, const char* upper, float width, float height);
    void AddAlternate(int index, const char* lower, const char* upper);
    int CountAlternates(int index) const;
    void OpenAlternates(int index);
    void CloseAlternates();
    void RefreshKeyLabels();
    void TypePhysicalKey(const char* lower, const char* upper);
    void Append(const char* text);
    void ShowText();
    void DropShiftAfterTyping();
    void SetKeysEnabled(bool enabled);
    void Destroy(GUIObject* widget);

    GUIKeyboardStyle* m_style = nullptr;
    char m_entryText[TEXT_BYTES] = {};
    bool m_shift = false;
    float m_cursorBlink = 0.0f;
    float m_holdTime = 0.0f;
    bool m_keyHeld = false;
    int32_t m_heldKey = -1;
    bool m_shiftOneShot = false;
    bool m_typedWhileShiftHeld = false;
    float m_keySize[2] = {0.0f, 0.0f};
    DataTexture* m_keyboardFont = nullptr;
    int32_t m_maxChars = 31;
    float m_repeatTimer = 0.0f;
    int32_t m_mode = 0;
    bool m_hwShift = false;
    bool m_capsLock = false;
    // Where the character the last physical key typed begins, until the frame's update: its own
    // text input follows it at once, and a composed letter there (a dead key's accent on it)
    // takes its place. -1 for none.
    int32_t m_keyTypedAt = -1;
    GUIFrameView* m_keyPanel = nullptr;
    GUIView* m_cursor = nullptr;
    GUIMultiView* m_entryScroll = nullptr;
    GUIFrameView* m_entryPanel = nullptr;
    GUIFrameView* m_popup = nullptr;
    int32_t m_popupKey = -1;  // the key whose button holds the pop-up
    GUIButtonFrame* m_popupButtons[MAX_ALTERNATES] = {};
    char m_popupLower[MAX_ALTERNATES][5] = {};
    char m_popupUpper[MAX_ALTERNATES][5] = {};
    GUIText* m_entryLabel = nullptr;
    Key m_keys[KEY_COUNT];
};
