/*
 * Puts an on-screen keyboard over the whole screen and ends in one of two ways: a HUD event
 * carrying the text, or a plain close. Physical keys and typed text are forwarded to the
 * GUIKeyboard while the screen takes input, and its confirmation comes back through OnEvent. A
 * release on the blocker is judged by the flag the last OnTouchEnded left, so the touch end has to
 * arrive before that release. All instances share one counter, which drives the manager's
 * keyboard-open mark.
 */
#include "hud/LoKeyboard.h"

#include <cstdio>

#include "engine/HelixEngine.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUIManager.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"

// m_A carries the length limit and m_B the keyboard mode.
HUD_LAYOUT(LAYOUT_KEYBOARD, HUD_OPEN_KEYBOARD, lo_keyboard_create) {
    return new LoKeyboard(args.m_Prefix, args.m_Text, args.m_A, args.m_B);
}

namespace {

constexpr int LAYER = GUIKeyboard::LAYER;

// Keyboards alive: the mark stays while any is, whichever closes first.
int s_OpenKeyboards = 0;

// A transparent view over the whole screen, unscaled.
GUIView* screen_view(HelixEngine* engine, const char* id) {
    GUIView* view = GUIView::FromObject(engine->SpawnGUIView(LAYER));
    if (view == nullptr)
        return nullptr;
    const HelixEngineConfig& config = engine->GetConfig();
    view->SetId(id);
    view->SetHorzAnchor(GUI_ANCHOR_CENTER);
    view->SetVertAnchor(GUI_ANCHOR_CENTER);
    view->SetPositionXY(0.0f, 0.0f);
    view->SetSizeScaled(false, false, float(config.m_ScreenWidth), float(config.m_ScreenHeight));
    view->SetColor(0.0f, 0.0f, 0.0f, 0.0f);
    return view;
}

}  // namespace

LoKeyboard::LoKeyboard(const char* requester, const char* initialText, int lengthLimit, int mode) {
    // Counted before any early return, because the destructor takes one off even when no widget
    // could be built.
    ++s_OpenKeyboards;
    if (g_HudManager != nullptr)
        g_HudManager->SetKeyboardOpen(true);
    // Copied, since the name is needed again when the text is confirmed. Names over 255 bytes are
    // cut, and null becomes an empty name.
    snprintf(m_requester, sizeof m_requester, "%s", requester != nullptr ? requester : "");
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    if (gui == nullptr)
        return;
    m_blocker = screen_view(engine, "KeyboardBlocker");
    // Lets the blocker receive the touches that miss the keys; its release is what closes the
    // screen.
    if (m_blocker != nullptr)
        m_blocker->SetCanCollide(true);
    m_backdrop = screen_view(engine, "KeyboardBackdrop");
    if (m_backdrop == nullptr)
        return;
    m_backdrop->SetObjectAnimSet(g_HudResourceManager != nullptr ? g_HudResourceManager->GetObjectAnimSet(0) : nullptr);
    m_keyboard = GUIKeyboard::FromObject(gui->SpawnObject(GUITYPE_KEYBOARD, LAYER));
    if (m_keyboard == nullptr)
        return;
    m_keyboard->SetId("Keyboard");
    m_keyboard->SetParent(m_backdrop);
    m_keyboard->SetFontAndMode(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr,
                               mode);
    m_keyboard->SetHorzAnchor(GUI_ANCHOR_CENTER);
    m_keyboard->SetVertAnchor(mode == 2 || mode == 3 ? GUI_ANCHOR_CENTER : GUI_ANCHOR_BOTTOM);
    // The height is read after font and mode are set. A keyboard 200 high goes to y 100, half its
    // height above the anchor line.
    m_keyboard->SetPositionXY(0.0f, m_keyboard->GetHeight() / 2.0f);
    if (initialText != nullptr)
        m_keyboard->SetText(initialText);
    m_keyboard->SetMaxLength(lengthLimit);
}

LoKeyboard::~LoKeyboard() {
    --s_OpenKeyboards;
    // Taken from the count rather than set to false: with two keyboards alive, closing one leaves
    // 1 and the mark stays on.
    if (g_HudManager != nullptr)
        g_HudManager->SetKeyboardOpen(s_OpenKeyboards > 0);
    ReleaseWidgets();
}

void LoKeyboard::ReleaseWidgets() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr) {
        engine->DestroyGUIObject(m_backdrop);  // with the keyboard under it
        engine->DestroyGUIObject(m_blocker);
    }
    // Cleared even without an engine, so the null tests in the other methods hold after a release.
    m_backdrop = nullptr;
    m_blocker = nullptr;
    m_keyboard = nullptr;
}

void LoKeyboard::OnTouchEnded(int, const MthVector2& position) {
    // Overwritten by each touch that ends, whichever finger it was; without a keyboard it becomes
    // false, so the blocker can still close the screen.
    m_touchEndedOnKeyboard = m_keyboard != nullptr && m_keyboard->HitTestKeys(position);
}

void LoKeyboard::OnTextTyped(const char* utf8) {
    if (AcceptsInput() && m_keyboard != nullptr)
        m_keyboard->TypeText(utf8);
}

void LoKeyboard::OnInputPressed(int keyCode, int) {
    // Keys can still arrive after the screen has begun to close; they must not change the text any
    // more.
    if (!AcceptsInput() || m_keyboard == nullptr)
        return;
    // Escape gives up the typing as a tap beside the keys does; the key bindings rest while
    // the keyboard is open, so the screen under it keeps the key's press to itself.
    if (keyCode == ESCAPE_KEY) {
        CloseNow();
        return;
    }
    m_keyboard->OnInputPressed(keyCode);
}

void LoKeyboard::OnInputReleased(int keyCode, int) {
    if (AcceptsInput() && m_keyboard != nullptr)
        m_keyboard->OnInputReleased(keyCode);
}

void LoKeyboard::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    // The keyboard can raise its own event from inside this call, which enters OnEvent a second
    // time before the outer call goes on. That is why AcceptsInput is asked again afterwards.
    if (m_keyboard != nullptr)
        m_keyboard->OnEvent(sender, eventType);
    if (!AcceptsInput())
        return;  // the keyboard's own event 71 closed the screen already
    // The null test matters because m_blocker itself may be null and would then equal a null
    // sender.
    if (eventType == GUI_EVENT_RELEASE && sender != nullptr && sender == m_blocker) {
        // A second finger on the keys makes the blocker behind them see a release too.
        if (!m_touchEndedOnKeyboard)
            CloseNow();
    } else if (eventType == GUI_EVENT_KEYBOARD_KEY && sender != nullptr && sender == m_keyboard) {
        // The text belongs to the keyboard, so it is pushed before CloseNow. An empty text closes
        // the screen without an event.
        const char* text = m_keyboard->GetText();
        if (text[0] != '\0' && g_HudEventManager != nullptr)
            g_HudEventManager->PushEvent(HUD_EVENT_KEYBOARD_TEXT, m_requester, text);
        CloseNow();
    }
}

bool LoKeyboard::Update(float dt) { return HudLayout::Update(dt); }

bool LoKeyboard::HitTest(const MthVector2& point) {
    return hud_widget_covers(m_backdrop, point) || hud_widget_covers(m_keyboard, point) ||
           (m_keyboard != nullptr && m_keyboard->HitTestKeys(point));
}

// The keyboard hangs under the backdrop, but the blocker is a separate view: what is done to the
// root does not reach it.
GUIObject* LoKeyboard::GetRoot() { return m_backdrop; }

void LoKeyboard::OnScreenResized() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    const HelixEngineConfig& config = engine->GetConfig();
    // The views come first because the keyboard is laid out under the backdrop, which should have
    // its new size by then.
    for (GUIView* view : {m_blocker, m_backdrop})
        if (view != nullptr)
            view->SetSizeScaled(false, false, float(config.m_ScreenWidth), float(config.m_ScreenHeight));
    if (m_keyboard != nullptr)
        m_keyboard->Relayout();
}
