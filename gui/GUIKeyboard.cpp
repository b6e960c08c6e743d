/*
 * Runs an on-screen keyboard that edits one UTF-8 buffer, m_entryText, and shows it in an entry
 * field with a blinking cursor. SetFontAndMode tears down and rebuilds the widgets, which a
 * GUIKeyboardStyle makes. Button events reach OnEvent, physical keys reach OnInputPressed and
 * composed letters reach TypeText; what they type goes through Append, which enforces the limits.
 * A press starts a hold, which Update turns into repeated deletion or a pop-up of accented
 * letters, while the release does the typing. The shift flags choose between each key's two texts
 * throughout.
 */
#include "gui/GUIKeyboard.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIKeyboardStyle.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"

namespace {

constexpr int KEY_LAYER = 0;
constexpr float PANEL[4] = {0.85f, 0.8f, 0.75f, 1.0f};
// The keys are light: their labels are dark (light labels read at about 1.3 : 1).
constexpr float KEY_INK[4] = {0.12f, 0.08f, 0.04f, 1.0f};
constexpr float KEY_INK_DOWN[4] = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr float NO_COLOUR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
// The key grid's label colours in the style's label states, normal to toggled.
constexpr float GRID_LABELS[4][4] = {
    {0.15f, 0.1f, 0.05f, 1.0f}, {0.05f, 0.0f, 0.0f, 1.0f}, {0.15f, 0.1f, 0.05f, 1.0f}, {1.0f, 0.85f, 0.25f, 1.0f}};
constexpr float SHIFT_ON[4] = {0.25f, 0.2f, 0.15f, 1.0f};
constexpr float SHIFT_OFF[4] = {0.75f, 0.7f, 0.65f, 1.0f};
constexpr int PANEL_FRAME = 51;

struct Label {
    const char* m_Lower;
    const char* m_Upper;
};

// Keys 0..9 and 36, 37, 39, 40 differ between the grids; 10..35 are the letters of both.
constexpr Label FULL_DIGITS[10] = {{"1", "!"}, {"2", "-"}, {"3", "\xC2\xA3"}, {"4", "$"}, {"5", "%"},
                                   {"6", "+"}, {"7", "&"}, {"8", "*"},        {"9", "("}, {"0", ")"}};
// Indexed by key number less 10, so key 12 is 'e' and key 20 is 'a'. The key numbers in ALTERNATES
// depend on this order.
constexpr const char* LETTERS = "qwertyuiopasdfghjklzxcvbnm";

// m_Key is an index into the keyboard's keys. m_Count must not exceed the variants listed: the
// remaining entries hold null pointers, which accented_letter would read through. A variant whose
// text is empty in one case is left out of the pop-up in that case.
struct Alternates {
    int m_Key;
    Label m_Variants[5];
    int m_Count;
};
const Alternates ALTERNATES[] = {
    {12, {{"ë", "Ë"}, {"é", "É"}, {"è", "È"}, {"ê", "Ê"}}, 4},
    {16, {{"ù", "Ù"}, {"ú", "Ú"}, {"û", "Û"}, {"ü", "Ü"}}, 4},
    {17, {{"ì", "Ì"}, {"í", "Í"}, {"î", "Î"}, {"ï", "Ï"}}, 4},
    {18, {{"ö", "Ö"}, {"ó", "Ó"}, {"ò", "Ò"}, {"õ", "Õ"}, {"ô", "Ô"}}, 5},
    {20, {{"ä", "Ä"}, {"â", "Â"}, {"à", "À"}, {"á", "Á"}, {"å", ""}}, 5},
    {31, {{"ç", ""}}, 1},
    {33, {{"", "ß"}}, 1},
    {34, {{"ñ", "Ñ"}}, 1},
};

// The pop-ups' letter that is the character of `length` bytes at `c`, or null.
const char* accented_letter(const char* c, size_t length) {
    // The lengths are compared first, so memcmp reads no further than the character at `c`. The
    // result points at the table's own terminated string, which Append can measure with strlen,
    // while `c` may lie in the middle of a longer text.
    for (const Alternates& a : ALTERNATES)
        for (int i = 0; i < a.m_Count; ++i)
            for (const char* letter : {a.m_Variants[i].m_Lower, a.m_Variants[i].m_Upper})
                if (letter[0] != '\0' && strlen(letter) == length && memcmp(letter, c, length) == 0)
                    return letter;
    return nullptr;
}

// A physical key: its code and the characters without and with shift.
struct PhysicalKey {
    int m_Code;
    Label m_Label;
};
// Both tables type a space on key 32, so a name can have two words.
const PhysicalKey FULL_TABLE[] = {
    {48, {"0", ")"}},  {49, {"1", "!"}},  {50, {"2", "\""}}, {51, {"3", "\xC2\xA3"}}, {52, {"4", "$"}},
    {53, {"5", "%"}},  {54, {"6", "6"}},  {55, {"7", "&"}},  {56, {"8", "*"}},        {57, {"9", "("}},
    {189, {"-", "_"}}, {187, {"+", "+"}}, {188, {",", "<"}}, {190, {".", ">"}},       {191, {"/", "?"}},
    {192, {"'", "@"}}, {186, {";", ":"}}, {32, {" ", " "}},
};
const PhysicalKey NAME_TABLE[] = {
    {48, {"0", ")"}},  {49, {"1", "1"}},  {50, {"2", "2"}}, {51, {"3", "3"}}, {52, {"4", "4"}},
    {53, {"5", "5"}},  {54, {"6", "6"}},  {55, {"7", "7"}}, {56, {"8", "8"}}, {57, {"9", "("}},
    {189, {"-", "_"}}, {187, {"+", "+"}}, {32, {" ", " "}},
};

// snprintf cuts a long label to the buffer and still terminates it; null becomes an empty text.
void copy_label(char* out, size_t size, const char* text) { snprintf(out, size, "%s", text != nullptr ? text : ""); }

// UTF-8 continuation bytes have the form 10xxxxxx. In the pound sign, C2 A3, the byte A3 is one
// and the lead byte C2 is not.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void centre_label(GUIButtonFrame* button) {
    if (GUIText* label = button != nullptr ? button->GetLabel() : nullptr) {
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        label->SetPositionXY(0.0f, 0.0f);
    }
}

}  // namespace

GUIKeyboard::GUIKeyboard(GUIKeyboardStyle* style) : GUIView(GUITYPE_KEYBOARD), m_style(style) {}

// Null until the style is ready, which makes the building methods do nothing. The sound methods
// and RefreshKeyLabels test m_style alone and do not wait for readiness.
GUIKeyboardStyle* GUIKeyboard::Style() const { return m_style != nullptr && m_style->IsReady() ? m_style : nullptr; }

void GUIKeyboard::PlayClick() {
    if (m_style != nullptr)
        m_style->PlayClick();
}

void GUIKeyboard::PlayReleasePanned() {
    if (m_style != nullptr)
        m_style->PlayReleasePanned();
}

void GUIKeyboard::PlayReleaseCentred() {
    if (m_style != nullptr)
        m_style->PlayReleaseCentred();
}

GUIKeyboard* GUIKeyboard::FromObject(GUIObject* object) {
    return static_cast<GUIKeyboard*>(CheckCast(object, GUITYPE_KEYBOARD, "GUIKeyboard"));
}

// Clears the stored pointers to a widget that is going away, so that no later call uses or
// destroys it again.
void GUIKeyboard::OnChildRemoved(GUIObject* child) {
    if (child == m_keyPanel)
        m_keyPanel = nullptr;
    if (child == m_entryPanel) {
        // The text field's parts go with their panel.
        m_entryPanel = nullptr;
        m_entryScroll = nullptr;
        m_entryLabel = nullptr;
        m_cursor = nullptr;
    }
    for (Key& key : m_keys) {
        if (key.m_Button == child && child != nullptr) {
            key.m_Button = nullptr;
            // The pop-up is a child of the key's button and goes with it. Its pointers are
            // therefore dropped here without a Destroy call.
            if (m_popupKey == &key - m_keys) {
                m_popup = nullptr;
                for (GUIButtonFrame*& button : m_popupButtons)
                    button = nullptr;
                m_popupKey = -1;
            }
        }
    }
    GUIView::OnChildRemoved(child);
}

// Counts the bytes that begin a character: the pound sign followed by "1" is three bytes and two
// characters. Null counts as empty.
int GUIKeyboard::CountChars(const char* text) {
    int n = 0;
    for (const char* p = text; p != nullptr && *p != '\0'; ++p)
        if (!continuation(*p))
            ++n;
    return n;
}

float GUIKeyboard::LayoutWidth() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return 0.0f;
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = engine->GetUIScale();
    // A 1280 pixel screen with safe areas of 40 on both sides and a UI scale of 2 gives 600 units.
    // The sizes built from this are in units, not pixels.
    const float width = float(config.m_ScreenWidth - config.m_SafeAreaLeft - config.m_SafeAreaRight);
    return s > 0.0f ? width / s : width;
}

// Takes the pointer by value, so the caller has to clear its own copy afterwards.
void GUIKeyboard::Destroy(GUIObject* widget) {
    if (widget != nullptr && m_pManager != nullptr)
        m_pManager->DestroyObject(widget);
}

// ---- Building ----------------------------------------------------------------------------------------

void GUIKeyboard::SetFontAndMode(DataTexture* font, int mode) {
    m_keyboardFont = font;
    // Modes 2 and 3 show the entry field without a key grid. Modes 1 and 3 use the smaller name
    // character set, 1 for the grid and physical keys, 3 for physical keys alone. The font and
    // mode must be stored before Build, which reads both.
    m_mode = mode;
    DestroyWidgets();
    Build();
}

void GUIKeyboard::DestroyWidgets() {
    ClearKeys();
    Destroy(m_keyPanel);
    Destroy(m_entryPanel);  // with the scroll area, the label and the cursor
    m_keyPanel = nullptr;
    m_entryPanel = nullptr;
    m_entryScroll = nullptr;
    m_entryLabel = nullptr;
    m_cursor = nullptr;
}

// May stop part way when a widget cannot be made, so the other methods test each part for null
// before they use it.
void GUIKeyboard::Build() {
    GUIKeyboardStyle* t = Style();
    if (t == nullptr || m_pManager == nullptr)
        return;
    t->Reset();
    const float A = LayoutWidth();
    // BuildKeys also anchors and sizes this view. In modes 2 and 3 that is skipped and the view
    // keeps the placement it has.
    if (m_mode != 2 && m_mode != 3)
        BuildKeys(m_mode == 1);
    // The style object carries its settings from one widget to the next and BuildKeys has changed
    // them, so the panel look is set again before the entry panel is made.
    t->UseDefaultPanelColour();
    t->SetPanel(PANEL, PANEL_FRAME, 10.0f, 8.0f);
    // The panel's centre is 23 units above the view's top and its height is 38, so its lower edge
    // clears the view by 23 - 19 = 4 units.
    m_entryPanel = t->MakePanel(m_pManager->SpawnObject(GUITYPE_FRAME_VIEW, LAYER), this, GUI_ANCHOR_CENTER,
                                GUI_ANCHOR_TOP, nullptr, 0.0f, 23.0f, A - 8.0f, 38.0f);
    if (m_entryPanel == nullptr)
        return;
    m_entryPanel->SetId("KeyboardEntry");
    m_entryPanel->SetCanCollide(true);
    m_entryPanel->SetCheckParentCollision(false);
    m_entryScroll = GUIMultiView::FromObject(m_pManager->SpawnObject(GUITYPE_MULTI_VIEW, LAYER));
    if (m_entryScroll == nullptr)
        return;
    m_entryScroll->SetParent(m_entryPanel);
    m_entryScroll->SetHorzAnchor(GUI_ANCHOR_CENTER);
    m_entryScroll->SetVertAnchor(GUI_ANCHOR_CENTER);
    m_entryScroll->SetSize(A - 16.0f, 36.0f);
    m_entryScroll->SetPositionXY(0.0f, 0.0f);
    m_entryScroll->SetOrderType(GUIMultiView::ORDER_TOP);
    GUIContentView* content = m_entryScroll->GetContentView();
    if (content != nullptr)
        content->SetColor(NO_COLOUR[0], NO_COLOUR[1], NO_COLOUR[2], NO_COLOUR[3]);
    m_entryScroll->SetContentSize(A - 16.0f, 36.0f);
    m_entryLabel = GUIText::FromObject(m_pManager->SpawnObject(GUITYPE_TEXT, LAYER));
    if (m_entryLabel != nullptr) {
        m_entryLabel->SetId("KeyboardText");
        m_entryLabel->SetParent(content);
        m_entryLabel->SetFont(m_keyboardFont);
        m_entryLabel->SetHorzAnchor(GUI_ANCHOR_LEFT);
        m_entryLabel->SetVertAnchor(GUI_ANCHOR_CENTER);
        m_entryLabel->SetPositionXY(0.0f, 0.0f);
        // The entry panel is light as the keys are: the typed text is dark ink too.
        m_entryLabel->SetColor(KEY_INK[0], KEY_INK[1], KEY_INK[2], KEY_INK[3]);
        m_entryLabel->SetCharSize(1.0f, 1.0f);
        m_entryLabel->SetText("");
        m_entryLabel->SetPremultipliedAlpha(true);
        m_entryLabel->SetHorzJustify(GUIText::JUSTIFY_LEFT);
    }
    m_cursor = GUIView::FromObject(m_pManager->SpawnObject(GUITYPE_VIEW, LAYER));
    if (m_cursor != nullptr) {
        m_cursor->SetId("KeyboardCursor");
        m_cursor->SetParent(content);
        m_cursor->SetHorzAnchor(GUI_ANCHOR_CENTER);
        m_cursor->SetVertAnchor(GUI_ANCHOR_CENTER);
        m_cursor->SetPositionXY(0.0f, 0.0f);
        m_cursor->SetSize(4.0f, 30.0f);
        m_cursor->SetColor(KEY_INK[0], KEY_INK[1], KEY_INK[2], KEY_INK[3]);  // the panel's own colour hid it
    }
    // The buffer survives a rebuild, so text already typed reappears. It goes into the label
    // before the cursor is placed, because the cursor's position comes from the label's width.
    ShowText();
    RefreshCursor();
}

void GUIKeyboard::BuildKeys(bool names) {
    GUIKeyboardStyle* t = Style();
    if (t == nullptr || m_pManager == nullptr)
        return;
    t->UseKeyButtonStyle();
    for (int state = 0; state < 4; ++state)
        t->SetTextButtonLabelColour(static_cast<GUIKeyboardStyle::LabelState>(state), GRID_LABELS[state]);
    // This runs CloseAlternates, which switches the view's collision off. The SetCanCollide(true)
    // further down must therefore stay after it.
    ClearKeys();
    const float A = LayoutWidth();
    // The shift row decides the key size: nine keys and two of one and a half make 12k, and ten
    // gaps of 2 with two margins of 8 add 36. A width of 636 gives k = 50. The height is five
    // rows, four gaps and the same margins, 274 in that case.
    const float k = (A - 36.0f) / 12.0f;
    const float E = 5.0f * k + 24.0f;
    m_keySize[0] = k;
    m_keySize[1] = k;
    SetHorzAnchor(GUI_ANCHOR_CENTER);
    SetVertAnchor(GUI_ANCHOR_BOTTOM);
    // Raising the centre by half the height puts the lower edge on the bottom of the parent.
    SetPositionXY(0.0f, E / 2.0f);
    SetSizeScaled(true, true, A, E);
    SetCanCollide(true);
    SetColor(NO_COLOUR[0], NO_COLOUR[1], NO_COLOUR[2], NO_COLOUR[3]);

    t->SetPanel(PANEL, PANEL_FRAME, 10.0f, 10.0f);
    Destroy(m_keyPanel);
    m_keyPanel = t->MakePanel(m_pManager->SpawnObject(GUITYPE_FRAME_VIEW, KEY_LAYER), this, GUI_ANCHOR_CENTER,
                              GUI_ANCHOR_CENTER, nullptr, 0.0f, 0.0f, A, E);

    const float s = k + 2.0f;          // a row's step
    const float m = 1.25f * k + 2.0f;  // the step beside a wide key
    // Half a key, the gap of 2 and half a wide key: with k = 50 that is 25 + 2 + 37.5 = 64.5.
    const float o = 1.5f * k;          // a wide key's width
    // Scratch texts reused for one key after another. That works because AddKey copies them into
    // the key.
    char lower[2] = {0, 0}, upper[2] = {0, 0};
    auto letter = [&](int index, float x, float y) {
        lower[0] = LETTERS[index - 10];
        upper[0] = static_cast<char>(lower[0] - 'a' + 'A');
        AddKey(index, x, y, lower, upper, k, k);
    };
    // Row 1: the digits, then backspace.
    const float y1 = -(k / 2.0f + 8.0f);
    float x = k / 2.0f + 8.0f;
    for (int i = 0; i < 10; ++i, x += s) {
        if (names) {
            lower[0] = upper[0] = static_cast<char>(i == 9 ? '0' : '1' + i);
            AddKey(i, x, y1, lower, upper, k, k);
        } else {
            AddKey(i, x, y1, FULL_DIGITS[i].m_Lower, FULL_DIGITS[i].m_Upper, k, k);
        }
    }
    // The loop leaves x one step past the last digit, so x - s is that digit's centre. The mark is
    // a label and is not typed, since OnEvent handles this key by its index.
    AddKey(KEY_BACKSPACE, x - s + m, y1, "|", "|", o, k);
    // Row 2: q..p, then done.
    const float y2 = y1 - s;
    x = k + 9.0f;
    for (int i = 10; i < 20; ++i, x += s)
        letter(i, x, y2);
    AddKey(KEY_DONE, x - s + m, y2, "}", "}", o, k);
    // Row 3: a..l and two marks.
    const float y3 = y2 - s;
    x = 1.5f * k + 9.0f;
    for (int i = 20; i < 29; ++i, x += s)
        letter(i, x, y3);
    AddKey(36, x, y3, names ? "-" : "/", names ? "_" : "\"", k, k);
    AddKey(37, x + s, y3, names ? "+" : "?", names ? "+" : "'", k, k);
    // Row 4: shift, z..m and two marks, shift.
    const float y4 = y3 - s;
    x = 0.75f * k + 8.0f;
    AddKey(KEY_SHIFT_LEFT, x, y4, "{", "{", o, k);
    x += m;
    for (int i = 29; i < 36; ++i, x += s)
        letter(i, x, y4);
    AddKey(39, x, y4, names ? "(" : ",", names ? "(" : "<", k, k);
    AddKey(40, x + s, y4, names ? ")" : ".", names ? ")" : ">", k, k);
    AddKey(KEY_SHIFT_RIGHT, x + s + m, y4, "{", "{", o, k);
    // Row 5: the space bar.
    AddKey(KEY_SPACE, 6.0f * k + k / 2.0f + 8.0f, y4 - s, " ", " ", 6.0f * k, k);

    // ClearKeys has reset the counts, so a rebuild does not append the variants a second time.
    for (const Alternates& a : ALTERNATES)
        for (int i = 0; i < a.m_Count; ++i)
            AddAlternate(a.m_Key, a.m_Variants[i].m_Lower, a.m_Variants[i].m_Upper);
    // AddKey labels the buttons in lower case. This applies a shift that is still on and colours
    // the shift keys.
    RefreshKeyLabels();
}

void GUIKeyboard::AddKey(int index, float x, float y, const char* lower, const char* upper, float width, float height) {
    GUIKeyboardStyle* t = Style();
    if (t == nullptr || m_pManager == nullptr || index < 0 || index >= KEY_COUNT)
        return;
    // Size, label scale and colours are style settings that MakeTextButton has no arguments for,
    // so they are set before it is called. x and y place the button from the view's top left
    // corner, with y negative going down.
    t->SetTextButtonSize(width, height);
    t->SetTextButtonLabelScale(1.0f, 1.0f);
    t->SetTextButtonLabelColour(GUIKeyboardStyle::LABEL_NORMAL, KEY_INK);
    t->SetTextButtonLabelColour(GUIKeyboardStyle::LABEL_PRESSED, KEY_INK_DOWN);
    Key& key = m_keys[index];
    copy_label(key.m_Lower, sizeof key.m_Lower, lower);
    copy_label(key.m_Upper, sizeof key.m_Upper, upper);
    key.m_Button = t->MakeTextButton(m_pManager->SpawnObject(GUITYPE_BUTTON_FRAME, KEY_LAYER), this, GUI_ANCHOR_LEFT,
                                     GUI_ANCHOR_TOP, key.m_Lower, nullptr, x, y);
    if (key.m_Button == nullptr)
        return;
    char id[32];
    snprintf(id, sizeof id, "KeyboardKey%d", index);
    key.m_Button->SetId(id);
    centre_label(key.m_Button);
}

// Variants beyond MAX_ALTERNATES are dropped silently. The pop-up's arrays have that same length,
// so the count must not pass it.
void GUIKeyboard::AddAlternate(int index, const char* lower, const char* upper) {
    if (index < 0 || index >= KEY_COUNT)
        return;
    Key& key = m_keys[index];
    if (key.m_AlternateCount >= MAX_ALTERNATES)
        return;
    Alternate& a = key.m_Alternates[key.m_AlternateCount++];
    copy_label(a.m_Lower, sizeof a.m_Lower, lower);
    copy_label(a.m_Upper, sizeof a.m_Upper, upper);
}

void GUIKeyboard::ClearKeys() {
    // The pop-up hangs under a key's button: it goes first.
    CloseAlternates();
    for (Key& key : m_keys) {
        GUIButtonFrame* button = key.m_Button;
        // The slot is emptied before its button is destroyed, so OnChildRemoved no longer finds
        // the button in m_keys.
        key = Key{};
        Destroy(button);
    }
}

// Fits the widgets to a changed screen width. The entry field is resized in place, while the keys
// are built anew because their sizes and positions all derive from that width. The typed text and
// the shift state are kept.
void GUIKeyboard::Relayout() {
    const float A = LayoutWidth();
    if (m_entryPanel != nullptr) {
        m_entryPanel->SetSize(A - 8.0f, 38.0f);
        m_entryPanel->SetFrameSize(A - 8.0f, 38.0f);
    }
    if (m_entryScroll != nullptr)
        m_entryScroll->SetSize(A - 16.0f, 36.0f);
    RefreshCursor();
    if (m_mode != 2 && m_mode != 3 && Style() != nullptr) {
        Style()->Reset();
        Destroy(m_keyPanel);
        m_keyPanel = nullptr;
        BuildKeys(m_mode == 1);
    }
}

bool GUIKeyboard::HitTestKeys(const MthVector2& point) {
    auto inside = [&point](GUIObject* widget) {
        if (widget == nullptr)
            return false;
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        widget->GetClipBounds(&min, &max);
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    };
    // The entry panel lies above the view's own box, so it needs a test of its own. Points on an
    // edge count as inside.
    return inside(this) || inside(m_entryPanel);
}

// ---- Text --------------------------------------------------------------------------------------------

void GUIKeyboard::SetText(const char* text) {
    if (text == nullptr)
        return;
    // At most the buffer less its terminator, never in the middle of a character.
    utf8_copy_bounded(m_entryText, sizeof m_entryText, text);
    // The old text is gone, so a remembered key position would point into the wrong string. Note
    // that m_maxChars is not applied to text set here, just the size of the buffer.
    m_keyTypedAt = -1;
    ShowText();
    RefreshCursor();
}

void GUIKeyboard::ShowText() {
    if (m_entryLabel != nullptr)
        m_entryLabel->SetText(m_entryText);
}

// Adds the whole text or none of it. Callers pass one character at a time: the character limit is
// tested before adding, so a longer text could overshoot it.
void GUIKeyboard::Append(const char* text) {
    m_keyTypedAt = -1;
    const size_t have = strlen(m_entryText);
    const size_t add = strlen(text);
    // The limit counts characters; the byte bound keeps the whole text in one HUD event.
    if (add > 0 && CountChars(m_entryText) < m_maxChars && have + add <= size_t(TYPED_BYTES)) {
        // The extra byte copies the terminator.
        memcpy(m_entryText + have, text, add + 1);
        ShowText();
    }
    RefreshCursor();
}

void GUIKeyboard::TypeKey(int index) {
    if (index < 0 || index > 40)
        return;
    const Key& key = m_keys[index];
    Append(m_shift ? key.m_Upper : key.m_Lower);
}

void GUIKeyboard::TypeAlternate(int index) {
    if (index < 0 || index >= MAX_ALTERNATES)
        return;
    // The index is a place in the open pop-up, not in the key's own list, because OpenAlternates
    // skips empty variants and closes the gaps.
    Append(m_shift ? m_popupUpper[index] : m_popupLower[index]);
}

void GUIKeyboard::TypePhysicalKey(const char* lower, const char* upper) {
    const size_t before = strlen(m_entryText);
    Append(m_shift || m_hwShift || m_capsLock ? upper : lower);
    // Append clears m_keyTypedAt, so the position is recorded after it, and only if the text
    // really grew. TypeText uses it to find what this key typed.
    if (strlen(m_entryText) > before)
        m_keyTypedAt = int32_t(before);
}

// Accepts just the accented letters of the pop-ups and skips other characters, as plain ones are
// typed by OnInputPressed.
void GUIKeyboard::TypeText(const char* utf8) {
    if (utf8 == nullptr)
        return;
    for (const char* p = utf8; *p != '\0';) {
        const char* next = p + 1;
        // Ends at the terminator too, since a zero byte is not a continuation byte.
        while (continuation(*next))
            ++next;
        // A key's own text comes first: after a dead key it is the composed letter, which
        // replaces the plain one the key typed (so it is not typed twice).
        const int32_t own = m_keyTypedAt;
        m_keyTypedAt = -1;
        if (const char* letter = accented_letter(p, size_t(next - p))) {
            char plain[8] = "";
            const size_t have = strlen(m_entryText);
            // With "cafe" typed and the 'e' at 3, an incoming "é" saves "e" in `plain`, cuts the
            // text to "caf" and appends the new letter. A tail too long for `plain` is left alone.
            if (own >= 0 && size_t(own) < have && have - size_t(own) < sizeof plain) {
                memcpy(plain, m_entryText + own, have - size_t(own) + 1);
                m_entryText[own] = '\0';
            }
            Append(letter);
            // An unchanged length means Append refused the letter. When no key position was known,
            // `own` is -1 and its cast matches no real length.
            if (strlen(m_entryText) == size_t(own) && plain[0] != '\0')
                Append(plain);  // the letter did not fit: the key's own stays
            PlayReleaseCentred();
        }
        p = next;
    }
}

void GUIKeyboard::DeleteLastChar() {
    m_keyTypedAt = -1;
    size_t n = strlen(m_entryText);
    if (n > 0) {
        // The last character whole: its lead byte and every continuation byte after it.
        --n;
        // For "a" and a pound sign, 61 C2 A3, n goes from 3 to 2, steps back over A3 to 1, and the
        // cut falls on C2.
        while (n > 0 && continuation(m_entryText[n]))
            --n;
        m_entryText[n] = '\0';
    }
    ShowText();
    RefreshCursor();
}

void GUIKeyboard::RefreshCursor() {
    if (m_entryPanel == nullptr || m_entryLabel == nullptr || m_cursor == nullptr || m_entryScroll == nullptr)
        return;
    // The width the label draws, in units: its laid-out box (its characters at the GUI's text
    // scale and the font's), not the font's picture units, which ran the cursor far past the text.
    m_entryLabel->RefreshLayout(true);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    m_entryLabel->GetBounds(&min, &max, false);
    const float s = GetUIScale();
    // Bounds are in pixels, so they are divided by the UI scale. Empty text counts as zero width
    // whatever box the label reports.
    const float drawn = m_entryText[0] == '\0' || !(max.x > min.x) ? 0.0f : (max.x - min.x) / (s > 0.0f ? s : 1.0f);
    MthVector2 at{0.0f, 0.0f};
    m_entryLabel->GetPosition(&at);
    // The cursor is anchored to the content's centre and the label to its left edge. For text 100
    // wide the content becomes 116 and its centre 58, so an offset of 50 - 4 = 46 puts the cursor
    // at 104, just behind the text.
    m_cursor->SetPositionXY(at.x + drawn / 2.0f - 4.0f, at.y);
    m_entryScroll->SetContentSize(drawn + 16.0f, m_entryPanel->GetHeight() - 2.0f);
    // Comes after the new content size and cursor position, so that long text scrolls to its end.
    if (GUIContentView* content = m_entryScroll->GetContentView())
        content->SnapToChild(m_cursor, false);
}

// ---- Keys and the pop-up -----------------------------------------------------------------------------

GUIButtonFrame* GUIKeyboard::GetKeyButton(int index) const {
    return index >= 0 && index < KEY_COUNT ? m_keys[index].m_Button : nullptr;
}

int GUIKeyboard::CountPopupButtons() const {
    int n = 0;
    for (GUIButtonFrame* button : m_popupButtons)
        if (button != nullptr)
            ++n;
    return n;
}

GUIButtonFrame* GUIKeyboard::GetPopupButton(int index) const {
    return index >= 0 && index < MAX_ALTERNATES ? m_popupButtons[index] : nullptr;
}

// Counts what the pop-up would show in the present shift state, so the result can change when
// shift does.
int GUIKeyboard::CountAlternates(int index) const {
    if (index < 0 || index >= KEY_COUNT)
        return 0;
    const Key& key = m_keys[index];
    int n = 0;
    for (int i = 0; i < key.m_AlternateCount; ++i)
        if ((m_shift ? key.m_Alternates[i].m_Upper : key.m_Alternates[i].m_Lower)[0] != '\0')
            ++n;
    return n;
}

void GUIKeyboard::SetKeysEnabled(bool enabled) {
    for (Key& key : m_keys)
        if (key.m_Button != nullptr)
            key.m_Button->SetEnabled(enabled);
}

void GUIKeyboard::OpenAlternates(int index) {
    GUIKeyboardStyle* t = Style();
    const int n = CountAlternates(index);
    GUIButtonFrame* owner = GetKeyButton(index);
    // A key without variants for the present case opens nothing, and an open pop-up is never
    // replaced.
    if (t == nullptr || m_pManager == nullptr || n == 0 || owner == nullptr || m_popup != nullptr)
        return;
    const float kw = m_keySize[0], kh = m_keySize[1];
    t->Reset();
    t->UseDefaultPanelColour();
    t->SetPanel(PANEL, PANEL_FRAME, 10.0f, 10.0f);
    // Four variants with keys 50 wide give 4 x 52 + 12 = 220 units.
    const float width = (kw + 2.0f) * float(n) + 12.0f;
    const float y = (kh + 12.0f) / 2.0f + 2.0f;
    m_popup = t->MakePanel(m_pManager->SpawnObject(GUITYPE_FRAME_VIEW, KEY_LAYER), owner, GUI_ANCHOR_CENTER,
                           GUI_ANCHOR_TOP, "KeyboardAlternates", 0.0f, y, width, kh + 12.0f);
    if (m_popup == nullptr)
        return;
    m_popupKey = index;
    // The screen position read below needs a finished layout.
    m_popup->RefreshLayout(true);
    // Kept on screen: a pop-up that would leave the screen's nearer side moves in by the overlap.
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr) {
        const float s = engine->GetUIScale();
        const float W = float(engine->GetConfig().m_ScreenWidth);
        const float screen = s > 0.0f ? W / s : W;
        MthVector2 at{0.0f, 0.0f};
        m_popup->GetScreenPosition(&at);
        const float d = m_popup->GetWidth();
        // The pop-up starts at offset 0 over its key, so the overlap is the new offset. A centre
        // at 90 with a width of 220 has its left edge at -20 and moves right by 20.
        if (at.x < screen / 2.0f && at.x - d / 2.0f < 0.0f)
            m_popup->SetPositionXY(-(at.x - d / 2.0f), y);
        else if (at.x >= screen / 2.0f && at.x + d / 2.0f > screen)
            m_popup->SetPositionXY(screen - (at.x + d / 2.0f), y);
    }
    // The panel is made, so the style is switched to the look of the keys for the buttons inside
    // it.
    t->UseKeyButtonStyle();
    t->SetPanel(PANEL, PANEL_FRAME, 10.0f, 10.0f);
    t->SetTextButtonSize(kw, kh);
    t->SetTextButtonLabelScale(1.0f, 1.0f);
    t->SetTextButtonLabelColour(GUIKeyboardStyle::LABEL_NORMAL, KEY_INK);
    t->SetTextButtonLabelColour(GUIKeyboardStyle::LABEL_PRESSED, KEY_INK_DOWN);
    const Key& key = m_keys[index];
    int shown = 0;
    for (int i = 0; i < key.m_AlternateCount && shown < n; ++i) {
        const Alternate& a = key.m_Alternates[i];
        const char* label = m_shift ? a.m_Upper : a.m_Lower;
        if (label[0] == '\0')
            continue;
        // Both cases are stored, because TypeAlternate picks one by the shift state at the time of
        // the tap.
        copy_label(m_popupLower[shown], sizeof m_popupLower[shown], a.m_Lower);
        copy_label(m_popupUpper[shown], sizeof m_popupUpper[shown], a.m_Upper);
        // Centres the row: four buttons 50 wide fall at -78, -26, 26 and 78.
        const float bx = kw / 2.0f - float(n) * kw / 2.0f - float(n - 1) + float(shown) * (kw + 2.0f);
        GUIButtonFrame* button = t->MakeTextButton(m_pManager->SpawnObject(GUITYPE_BUTTON_FRAME, KEY_LAYER), m_popup,
                                                   GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, label, nullptr, bx, 0.0f);
        if (button != nullptr) {
            char id[32];
            snprintf(id, sizeof id, "KeyboardAlternate%d", shown);
            button->SetId(id);
            centre_label(button);
        }
        // The slot advances even when no button was made, so button and text keep the same index.
        m_popupButtons[shown++] = button;
    }
    // Only the pop-up reacts; a tap on the keyboard closes it.
    SetCanCollide(true);
    SetKeysEnabled(false);
}

// Also called with no pop-up open, by ClearKeys, and then still turns the view's collision off and
// the keys on.
void GUIKeyboard::CloseAlternates() {
    SetCanCollide(false);
    SetKeysEnabled(true);
    for (GUIButtonFrame*& button : m_popupButtons) {
        // The buttons are children of the pop-up panel and are destroyed before it, while their
        // pointers are still good.
        Destroy(button);
        button = nullptr;
    }
    Destroy(m_popup);
    m_popup = nullptr;
    m_popupKey = -1;
}

void GUIKeyboard::RefreshKeyLabels() {
    DataTexture* sheet = m_style != nullptr ? m_style->KeySheet() : nullptr;
    for (int i = 0; i < KEY_COUNT; ++i) {
        Key& key = m_keys[i];
        if (key.m_Button == nullptr)
            continue;
        if (GUIText* label = key.m_Button->GetLabel())
            label->SetText(m_shift ? key.m_Upper : key.m_Lower);
        if (i == KEY_SHIFT_LEFT || i == KEY_SHIFT_RIGHT) {
            key.m_Button->SetStateImage(GUI_BUTTON_STATE_NORMAL, nullptr, -1, false, NO_COLOUR, KEY_INK, nullptr, sheet,
                                        1, m_shift ? SHIFT_ON : SHIFT_OFF);
            // The image just set belongs to the normal state, so that state is shown at once to
            // make the new shift colour visible.
            key.m_Button->ShowState(GUI_BUTTON_STATE_NORMAL);
        }
    }
}

void GUIKeyboard::DropShiftAfterTyping() {
    // Noted for the release of shift: a character typed while shift is down means it was used as a
    // held modifier. In the one-shot case the note is taken back below.
    if (m_shift)
        m_typedWhileShiftHeld = true;
    if (m_shiftOneShot) {
        m_typedWhileShiftHeld = false;
        m_shift = false;
        RefreshKeyLabels();
    }
}

// ---- Input -------------------------------------------------------------------------------------------

void GUIKeyboard::OnEvent(GUIObject* sender, int eventType) {
    // Keys without a button hold null, so a null sender would match them.
    if (sender == nullptr)
        return;
    if (eventType == GUI_EVENT_PRESS) {
        if (m_popup == nullptr) {
            for (int i = 0; i < KEY_COUNT; ++i) {
                if (m_keys[i].m_Button != sender)
                    continue;
                m_keyHeld = true;
                m_holdTime = 0.0f;
                m_heldKey = i;
                m_repeatTimer = 0.0f;
                if (i == KEY_SHIFT_LEFT || i == KEY_SHIFT_RIGHT) {
                    // A press flips shift and suspends the one-shot rule until the release.
                    // Tapping shift and then a letter gives one capital, since the release sets
                    // m_shiftOneShot and the letter clears shift. Holding shift while typing gives
                    // several, and the release ends it through m_typedWhileShiftHeld.
                    m_shiftOneShot = false;
                    m_shift = !m_shift;
                    RefreshKeyLabels();
                }
                PlayClick();
            }
        } else {
            for (GUIButtonFrame* button : m_popupButtons) {
                if (button != nullptr && button == sender) {
                    // No key is held now, so Update neither repeats nor opens anything for this
                    // press.
                    m_heldKey = -1;
                    PlayClick();
                }
            }
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // A tap on the keyboard itself matches no key further down, so it closes the pop-up and types
    // nothing.
    if (m_popup != nullptr && sender == this)
        CloseAlternates();
    m_keyHeld = false;
    m_holdTime = 0.0f;
    m_repeatTimer = 0.0f;
    // Letting go of the key that opened the pop-up ends here without a match, so its plain letter
    // is not typed as well.
    if (m_popup != nullptr) {
        for (int j = 0; j < MAX_ALTERNATES; ++j) {
            if (m_popupButtons[j] == nullptr || m_popupButtons[j] != sender)
                continue;
            PlayReleasePanned();
            // The letter is typed before shift is dropped, because shift chooses its case.
            TypeAlternate(j);
            CloseAlternates();
            DropShiftAfterTyping();
            return;
        }
        return;
    }
    int index = -1;
    for (int i = 0; i < KEY_COUNT; ++i)
        if (m_keys[i].m_Button != nullptr && m_keys[i].m_Button == sender)
            index = i;
    if (index < 0)
        return;
    PlayReleasePanned();
    if (index == KEY_BACKSPACE) {
        DeleteLastChar();
    } else if (index == KEY_DONE) {
        // The text stays in the buffer; what happens to it is up to the receiver of the event.
        SendEvent(GUI_EVENT_KEYBOARD_KEY);
    } else if (index == KEY_SHIFT_LEFT || index == KEY_SHIFT_RIGHT) {
        m_shiftOneShot = true;
        // Shift worked as a held modifier; otherwise it stays on for one character.
        if (m_typedWhileShiftHeld) {
            m_typedWhileShiftHeld = false;
            m_shift = false;
            RefreshKeyLabels();
        }
    } else {
        TypeKey(index);
        DropShiftAfterTyping();
    }
}

void GUIKeyboard::OnInputPressed(int keyCode) {
    switch (keyCode) {
    case 8:
        PlayReleaseCentred();
        DeleteLastChar();
        return;
    case 13:
        PlayReleaseCentred();
        SendEvent(GUI_EVENT_KEYBOARD_KEY);
        return;
    case 16: m_hwShift = true; return;
    // Flips on each press, so the flag follows the presses seen here and not the state of the
    // physical key.
    case 20: m_capsLock = !m_capsLock; return;
    default: break;
    }
    const bool names = m_mode == 1 || m_mode == 3;
    if (keyCode >= 65 && keyCode <= 90) {
        // Code 66 gives 'a' + 1 = 'b'. Letters are the same in all modes and need no table.
        const char lower[2] = {static_cast<char>('a' + keyCode - 65), 0};
        const char upper[2] = {static_cast<char>('A' + keyCode - 65), 0};
        TypePhysicalKey(lower, upper);
        PlayReleaseCentred();
        return;
    }
    // A code missing from the table is ignored, without a sound.
    const PhysicalKey* table = names ? NAME_TABLE : FULL_TABLE;
    const size_t count = names ? std::size(NAME_TABLE) : std::size(FULL_TABLE);
    for (size_t i = 0; i < count; ++i) {
        if (table[i].m_Code != keyCode)
            continue;
        TypePhysicalKey(table[i].m_Label.m_Lower, table[i].m_Label.m_Upper);
        PlayReleaseCentred();
        return;
    }
}

void GUIKeyboard::OnInputReleased(int keyCode) {
    if (keyCode == 16)
        m_hwShift = false;
}

bool GUIKeyboard::Update(float dt) {
    // A key's typed position is good until the next update. A composed letter that arrives later
    // is added and replaces nothing.
    m_keyTypedAt = -1;
    if (!GUIView::Update(dt))
        return false;
    m_cursorBlink += dt;
    if (m_cursorBlink > 1.0f)
        m_cursorBlink = 0.0f;
    // The cursor shows for the first half of each second and is hidden for the second half.
    if (m_cursor != nullptr)
        m_cursor->SetCanDraw(m_cursorBlink <= 0.5f);
    if (m_popup != nullptr || !m_keyHeld)
        return true;
    m_holdTime += dt;
    if (m_holdTime <= HOLD_SECONDS || m_heldKey < 0)
        return true;
    if (m_heldKey == KEY_BACKSPACE) {
        m_repeatTimer -= dt;
        // The timer is 0 from the press, so the first deletion comes as soon as the hold time has
        // passed and the next ones REPEAT_SECONDS apart, at most one per update. Letting go of the
        // key deletes one more character in OnEvent.
        if (m_repeatTimer < 0.0f) {
            m_repeatTimer = REPEAT_SECONDS;
            DeleteLastChar();
        }
    } else if (CountAlternates(m_heldKey) > 0) {
        // Once the pop-up is open, the test above returns early, so it is not opened again on the
        // next update.
        OpenAlternates(m_heldKey);
    }
    return true;
}
