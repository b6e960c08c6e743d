/*
 * Gives popup selectors their common behaviour: a panel of entries over a full-screen catcher,
 * widget ids, placement beside the opener, hovering and closing. In click use, OnGridEvent closes
 * on a release over an entry or the catcher. In drag use, SetDragSelect notes where the pointer
 * began, EndDragOver settles the choice when the touch ends, and EndDrag broadcasts it and starts
 * a countdown. A subclass has to call StepCloseCountdown from its Update for that countdown to
 * end. PlaceBeside and ClampAndPlace both need an existing panel and are used in that order.
 */
#include "hud/LoPopupSelector.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"

namespace {

constexpr float NO_COLOUR[4] = {0.0f, 0.0f, 0.0f, 0.0f};

// A negative index gives the id for no choice. Prefix "Path", word "Grid" and index 3 make
// "PathGrid3"; index -1 makes "PathGridNone".
bool format_id(char (&out)[LoPopupSelector::ID_BYTES], const char* prefix, const char* word, int index) {
    const int n = index < 0 ? std::snprintf(out, sizeof out, "%s%sNone", prefix, word)
                            : std::snprintf(out, sizeof out, "%s%s%d", prefix, word, index);
    // snprintf returns the length without the terminator, so a result equal to the buffer size has
    // already lost a character.
    return n >= 0 && size_t(n) < sizeof out;
}

}  // namespace

LoPopupSelector::LoPopupSelector(const char* prefix, const char* word, int count, const char* fakeWord) {
    if (prefix == nullptr)
        prefix = "";
    // The longest ids are tried out in advance. For 32 entries "None" is longer than "31", so it
    // decides; the number would only be longer from five digits on.
    char id[ID_BYTES];
    // A cut id could answer another screen: such a prefix opens an empty selector.
    if (!format_id(id, prefix, word, -1) || !format_id(id, prefix, word, count - 1) ||
        (fakeWord != nullptr && !format_id(id, prefix, fakeWord, count - 1))) {
        engine_log("LoPopupSelector: prefix too long for the %s ids, nothing built", word);
        // Subclasses must ask PrefixUsable before they build anything.
        m_PrefixUsable = false;
        return;
    }
    std::snprintf(m_Prefix, sizeof m_Prefix, "%s", prefix);
}

// The subclass part is already gone here, so this runs the version of this class. A subclass that
// overrides ReleaseWidgets has to call it from its own destructor.
LoPopupSelector::~LoPopupSelector() { ReleaseWidgets(); }

void LoPopupSelector::FormatId(char (&out)[ID_BYTES], const char* word, int index) const {
    // The prefix was checked against the longest id; a cut one would name nothing of ours.
    if (!format_id(out, m_Prefix, word, index))
        out[0] = '\0';
}

LoSelectorScreen LoPopupSelector::Screen() {
    LoSelectorScreen screen;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return screen;
    const HelixEngineConfig& config = engine->GetConfig();
    screen.m_Width = float(config.m_ScreenWidth);
    screen.m_Height = float(config.m_ScreenHeight);
    screen.m_Left = float(config.m_SafeAreaLeft);
    screen.m_Right = float(config.m_SafeAreaRight);
    screen.m_Top = float(config.m_SafeAreaTop);
    screen.m_Bottom = float(config.m_SafeAreaBottom);
    const float s = engine->GetUIScale();
    // Callers divide by the scale, so 0 becomes 1. The sizes and safe-area edges above stay in
    // pixels.
    screen.m_Scale = s != 0.0f ? s : 1.0f;
    return screen;
}

bool LoPopupSelector::PointerMode() { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }

bool LoPopupSelector::HearsEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return false;
    // The base gets the event even when the answer below is false, so call this once per event. In
    // pointer mode the entries then ignore it while a mouse button is held in the 3D view.
    HudLayout::OnEvent(sender, eventType);
    return sender != nullptr && !(PointerMode() && g_Hud3DView != nullptr && g_Hud3DView->IsMouseButtonHeld());
}

void LoPopupSelector::SetDragSelect(bool on) {
    m_DragSelect = on;
    // Noted only on switching on; switching off leaves the old start point in place.
    if (on)
        m_DragStart = EnginePointer();
}

bool LoPopupSelector::PointerStill() const {
    const MthVector2 now = EnginePointer();
    // An exact comparison: the smallest movement counts as moved, unlike ReleasedWhereDragBegan,
    // which allows the drag threshold.
    return now.x == m_DragStart.x && now.y == m_DragStart.y;
}

bool LoPopupSelector::ReleasedWhereDragBegan(const MthVector2& position) const {
    // Without a HUD manager there is no threshold to ask for, and the release counts as a real
    // drag.
    return g_HudManager != nullptr && !g_HudManager->IsBeyondDragThreshold(m_DragStart, position);
}

bool LoPopupSelector::OnOpener(const MthVector2& position) const {
    // The edges count as inside. The answer is false until PlaceBeside has stored the bounds of a
    // drawn opener.
    return m_HasOpener && position.x >= m_OpenerMin.x && position.x <= m_OpenerMax.x && position.y >= m_OpenerMin.y &&
           position.y <= m_OpenerMax.y;
}

MthVector2 LoPopupSelector::EnginePointer() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr ? engine->GetPointerPosition() : MthVector2{0.0f, 0.0f};
}

bool LoPopupSelector::Contains(GUIObject* view, const MthVector2& point) { return hud_widget_covers(view, point); }

void LoPopupSelector::MakeCatcher(int layer, const char* word, float width, float height) {
    m_Catcher = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    if (m_Catcher == nullptr)
        return;
    m_Catcher->SetHorzAnchor(1);
    m_Catcher->SetVertAnchor(1);
    m_Catcher->SetSizeScaled(false, false, width, height);
    m_Catcher->SetPositionXY(0.0f, 0.0f);
    // Invisible through its colour, yet it must collide: it hears the taps beside the panel and
    // answers them with the "None" id.
    m_Catcher->SetCanCollide(true);
    m_Catcher->SetColorV(NO_COLOUR);
    char id[ID_BYTES];
    FormatId(id, word, -1);
    m_Catcher->SetId(id);
}

// Tests the catcher and not the panel, so points outside the panel belong to the selector too.
bool LoPopupSelector::HitTest(const MthVector2& point) { return Contains(m_Catcher, point); }

GUIObject* LoPopupSelector::GetRoot() { return m_Panel; }

bool LoPopupSelector::OnCancelKey() { return PressForKey(m_Catcher); }

void LoPopupSelector::OnScreenResized() {
    if (m_Catcher == nullptr)
        return;
    const LoSelectorScreen screen = Screen();
    // Only the catcher follows the new size; the panel keeps its place until it is attached again.
    m_Catcher->SetSizeScaled(false, false, screen.m_Width, screen.m_Height);
}

void LoPopupSelector::ReleaseWidgets() {
    lo_box_destroy(m_Panel);
    lo_box_destroy(m_Catcher);
    m_Panel = nullptr;
    m_Catcher = nullptr;
    // Points at a button under the panel just destroyed, so it must not outlive it.
    m_Hovered = nullptr;
    m_HoveredIndex = -1;
}

MthVector2 LoPopupSelector::PlaceBeside(GUIObject* opener, int side, float offset, float top) {
    opener->GetClipBounds(&m_OpenerMin, &m_OpenerMax);
    m_HasOpener = opener->GetCanDraw();
    MthVector2 at{0.0f, 0.0f};
    opener->GetScreenPosition(&at);
    const float ow = opener->GetWidth(), oh = opener->GetHeight();
    const float pw = m_Panel->GetWidth(), ph = m_Panel->GetHeight();
    // Half of both sizes plus the offset leaves exactly the offset as the gap between the two
    // edges.
    const float dx = (ow + pw) / 2.0f + offset;
    const float dy = (oh + ph) / 2.0f + offset;
    MthVector2 c = at;
    switch (side) {
    case 1:
        c.y = at.y + dy;
        // Flips to the other side when there is no room. An opener 40 high at y 500 and a panel 56
        // high with offset 4 give dy 52; the panel's top would be 580, so with a top limit of 540
        // it goes to 448. The new side is not tested, which ClampAndPlace makes up for.
        if (c.y + ph / 2.0f > top)
            c.y = at.y - dy;
        break;
    case 2:
        c.y = at.y - dy;
        if (c.y - ph / 2.0f < 0.0f)
            c.y = at.y + dy;
        break;
    // The horizontal sides do not flip, and any other side value leaves the panel centred on the
    // opener.
    case 3: c.x = at.x - dx; break;
    case 4: c.x = at.x + dx; break;
    default: break;
    }
    return c;
}

void LoPopupSelector::ClampAndPlace(MthVector2 c, const LoSelectorLimits& limits) {
    const float hw = m_Panel->GetWidth() / 2.0f, hh = m_Panel->GetHeight() / 2.0f;
    if (c.x - hw < limits.m_Left)
        c.x = limits.m_Left + hw;
    // The later test wins when the panel does not fit: 120 wide within 0 to 100, it is first put
    // at 60 and then at 40, so the right edge is kept. The top wins over the bottom in the same
    // way.
    if (c.x + hw > limits.m_Right)
        c.x = limits.m_Right - hw;
    if (c.y - hh < limits.m_Bottom)
        c.y = limits.m_Bottom + hh;
    if (c.y + hh > limits.m_Top)
        c.y = limits.m_Top - hh;
    m_Panel->SetPositionXY(c.x, c.y);
}

void LoPopupSelector::EndDrag(GUIObject* sender) {
    // m_DragSelect stays on, so if the broadcast release comes back through OnGridEvent it does
    // not close the selector early.
    m_CloseCountdown = CLOSE_FRAMES;
    if (sender != nullptr && g_HudLayoutManager != nullptr)
        g_HudLayoutManager->BroadcastGuiEvent(sender, GUI_EVENT_RELEASE);
}

void LoPopupSelector::EndDragOver(GUIObject* area, const MthVector2& position) {
    // An entry hovered earlier must not be chosen by a touch that ends outside the area.
    if (!Contains(area, position))
        Hover(nullptr, -1);
    // The touch end reaches the selector before the opener's release can end the drag, and a
    // click never moved onto an entry: keep the list open for the second click. A list that
    // opened over its opener (the view options over the map button) hovers the entry that came
    // under the still pointer, which the release chose.
    if (ReleasedWhereDragBegan(position) || (m_Hovered == nullptr && OnOpener(position))) {
        Hover(nullptr, -1);
        // From here on the selector works by clicks, so the next release on an entry or the
        // catcher closes it through OnGridEvent.
        m_DragSelect = false;
        return;
    }
    // A drag that ends on no entry answers through the catcher, as a tap outside would.
    EndDrag(m_Hovered != nullptr ? static_cast<GUIObject*>(m_Hovered) : m_Catcher);
}

void LoPopupSelector::Hover(GUIButton* button, int index) {
    m_Hovered = button;
    // No button forces index -1, which StepCloseCountdown reads as nothing chosen.
    m_HoveredIndex = button != nullptr ? index : -1;
}

void LoPopupSelector::OnGridEvent(GUIObject* sender, int eventType, GUIButton* entry, int index, GUIObject* highlight,
                                  float dy) {
    if (eventType == GUI_EVENT_TOUCH_ENTER) {
        // The sender must not be null, as HearsEvent ensures, or it would match a catcher that
        // failed to spawn.
        if (sender == m_Catcher) {
            Hover(nullptr, -1);
        } else if (entry != nullptr) {
            Hover(entry, index);
            if (highlight != nullptr) {
                MthVector2 at{0.0f, 0.0f};
                // GetPosition, not the screen position: the highlight has to share the entry's
                // parent for the coordinates to fit.
                entry->GetPosition(&at);
                highlight->SetPositionXY(at.x, at.y + dy);
                highlight->SetCanDraw(true);
            }
        }
    }
    // Hovering is followed in both ways of use, but during a drag the sounds and the close come
    // from the countdown.
    if (m_DragSelect)
        return;
    if (eventType == GUI_EVENT_RELEASE && (sender == m_Catcher || entry != nullptr)) {
        if (entry != nullptr && g_HudManager != nullptr)
            g_HudManager->PlayReleaseSoundPanned();
        CloseNow();
    } else if (eventType == GUI_EVENT_PRESS && entry != nullptr && g_HudManager != nullptr) {
        g_HudManager->PlayClickSound();
    }
}

void LoPopupSelector::HideHighlightUnless(GUIObject* highlight, bool overEntry, const MthVector2& pointer) {
    // Only ever hides; OnGridEvent shows the highlight again at the next entry.
    if (highlight != nullptr && PointerMode() && (!overEntry || !Contains(m_Panel, pointer)))
        highlight->SetCanDraw(false);
}

void LoPopupSelector::StepCloseCountdown(int stayOpen) {
    if (m_CloseCountdown <= 0)
        return;
    // Starting from 2, the first call leaves 1 and returns, the second reaches 0 and acts. Zero or
    // less means that no countdown runs.
    if (--m_CloseCountdown > 0)
        return;
    m_CloseCountdown = -1;
    if (m_HoveredIndex < 0) {
        CloseNow();
        return;
    }
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSound();
    // The chosen entry may be one that keeps the selector open; its sound is played all the same.
    if (m_HoveredIndex != stayOpen)
        CloseNow();
}

void LoPopupSelector::CloseIfEmpty() {
    // With the catcher alone the selector stays, since a tap can still close it. The IsFinished
    // test keeps CloseNow from being repeated each frame.
    if (m_Panel == nullptr && m_Catcher == nullptr && !IsFinished())
        CloseNow();
}
