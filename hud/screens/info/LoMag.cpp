/*
 * Shows a magnifier panel that travels with the pointer, with a small park view in the middle and
 * up to two lines of text about whatever lies under it. The widgets are built once in the
 * constructor. Each Update then moves the panel, scrolls the view, picks the object beneath and
 * rewrites both lines. Build can stop part way, so the per-frame code tests the widgets it uses
 * for null.
 */
#include "hud/screens/info/LoMag.h"

#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/core/park_window_types.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

// Without a locator the magnifier still opens, with a locator of no kind and zeroed coordinates as
// the starting point of its view.
HUD_LAYOUT(LAYOUT_MAG, HUD_OPEN_INFO_LAYOUT, lo_mag_create) {
    Locator located{};
    located.m_Id = LOCATOR_KIND_NONE;
    if (args.m_Locator != nullptr)
        located = *args.m_Locator;
    return new LoMag(located);
}

namespace {

constexpr float INK[4] = {0.227f, 0.7f, 1.0f, 1.0f};
constexpr float ALERT_INK[4] = {1.0f, 0.0f, 0.0f, 1.0f};
// The cross uses the ink's colour at lower opacity: 0.2 for the broad strokes and 0.6 for the fine
// ones over them.
constexpr float CROSS_WIDE[4] = {0.227f, 0.7f, 1.0f, 0.2f};
constexpr float CROSS_THIN[4] = {0.227f, 0.7f, 1.0f, 0.6f};
constexpr int PANEL_FRAME = 13;
constexpr float BAR_HEIGHT = 14.0f;
constexpr float BAR_Y = 9.0f;
constexpr uint8_t ALARM_STATUS = 3;

// Falls back to 1 when there is no engine or the scale is not positive, so the panel's offset
// never collapses to zero or flips sides.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
}

}  // namespace

LoMag::LoMag(const Locator& located) { Build(located); }

LoMag::~LoMag() { ReleaseWidgets(); }

void LoMag::Build(const Locator& located) {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetPanelFrame(PANEL_FRAME);
    t.SetPanelColour(INK[0], INK[1], INK[2], INK[3]);

    m_Root = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, ROOT_LAYER));
    if (m_Root == nullptr)
        return;
    m_Root->SetHorzAnchor(GUI_ANCHOR_LEFT);
    m_Root->SetVertAnchor(GUI_ANCHOR_BOTTOM);
    m_Root->SetSize(SIZE, SIZE);
    m_Root->SetColorV(SCREEN_INK_NONE);
    m_Root->SetObjectAnimSet(hud_anim_set());

    m_Panel = screen_make(GUITYPE_FRAME_VIEW, FRAME_LAYER, [&](GUIObject* made) {
        return t.MakePanel(made, m_Root, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, nullptr, 0.0f, 0.0f, SIZE, SIZE);
    });
    // Everything after this is attached to the panel, so without it the remaining widgets are left
    // null.
    if (m_Panel == nullptr)
        return;

    // An invisible view covering the whole panel that takes collisions. It is anchored to the
    // bottom edge, so a y of half SIZE centres it.
    m_Inner = PanelView(GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 0.0f, SIZE / 2.0f, SIZE, SIZE, SCREEN_INK_NONE);
    if (m_Inner != nullptr)
        m_Inner->SetCanCollide(true);

    if (GUIObject* object = lo_box_spawn(GUITYPE_MINI_VIEW, ROOT_LAYER)) {
        m_MiniView = GUIMiniView::FromObject(object);
        if (m_MiniView == nullptr) {
            // The spawned object is not a mini view and nothing else refers to it, so it is
            // destroyed here instead of leaking.
            lo_box_destroy(object);
        } else {
            screen_place(m_MiniView, m_Panel, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, SIZE / 2.0f, -SIZE / 2.0f, VIEW_SIZE,
                         VIEW_SIZE);
            m_MiniView->SetColorV(SCREEN_INK_NONE);
            m_MiniView->SetCanCollide(true);
            m_MiniView->Setup(located.m_X, located.m_Y, located.m_Z, 0);
            if (g_GameSession != nullptr)
                g_GameSession->SetViewLinkedView(m_MiniView->GetDrawViewIndex(), 0);
        }
    }

    // Two crosses share one centre. The thin lines are 66 long against 62 for the wide ones, so
    // they stick out by 2 units at each end.
    m_Cross[0] = MakeLine(62.0f, 3.0f, CROSS_WIDE);
    m_Cross[1] = MakeLine(3.0f, 62.0f, CROSS_WIDE);
    m_Cross[2] = MakeLine(66.0f, 1.0f, CROSS_THIN);
    m_Cross[3] = MakeLine(1.0f, 66.0f, CROSS_THIN);

    // The sign of y follows the anchor so that both bars lie inside the panel. Centred 9 units
    // from the edge and 14 high, a bar covers the strip from 2 to 16 units in.
    m_TopBar = MakeBar(GUI_ANCHOR_TOP, -BAR_Y);
    m_TopText = MakeText(GUI_ANCHOR_TOP, -BAR_Y);
    m_BottomBar = MakeBar(GUI_ANCHOR_BOTTOM, BAR_Y);
    m_BottomText = MakeText(GUI_ANCHOR_BOTTOM, BAR_Y);
}

GUIView* LoMag::PanelView(int horz, int vert, float x, float y, float w, float h, const float colour[4]) {
    return screen_view(ROOT_LAYER, m_Panel, horz, vert, x, y, w, h, colour);
}

GUIView* LoMag::MakeLine(float width, float height, const float colour[4]) {
    return PanelView(GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, width, height, colour);
}

GUIView* LoMag::MakeBar(int vert, float y) {
    GUIView* bar = PanelView(GUI_ANCHOR_CENTER, vert, 0.0f, y, VIEW_SIZE, BAR_HEIGHT, SCREEN_INK_SHADE);
    // Hidden until ShowLine has a text to put on it.
    if (bar != nullptr)
        bar->SetCanDraw(false);
    return bar;
}

GUIText* LoMag::MakeText(int vert, float y) {
    GUIText* text =
        screen_text(ROOT_LAYER, m_Panel, GUI_ANCHOR_CENTER, vert, 0.0f, y, TEXT_SIZE, INK, GUIText::JUSTIFY_CENTER);
    if (text == nullptr)
        return nullptr;
    text->SetText("");
    return text;
}

void LoMag::ReleaseWidgets() {
    // Children go before the panel and the root that hold them. The pointers are nulled
    // afterwards, because Refresh and HitTest use null to tell that there is nothing to work on.
    lo_box_destroy(m_TopText);
    lo_box_destroy(m_BottomText);
    lo_box_destroy(m_TopBar);
    lo_box_destroy(m_BottomBar);
    for (GUIView*& line : m_Cross) {
        lo_box_destroy(line);
        line = nullptr;
    }
    lo_box_destroy(m_MiniView);
    lo_box_destroy(m_Inner);
    lo_box_destroy(m_Panel);
    lo_box_destroy(m_Root);
    m_TopText = m_BottomText = nullptr;
    m_TopBar = m_BottomBar = m_Inner = m_Root = nullptr;
    m_MiniView = nullptr;
    m_Panel = nullptr;
}

bool LoMag::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    Refresh();
    return finished;
}

// Loads m_Info for one object and reports whether there is anything to show. On false, for lack of
// a session or of a known type, the callers leave both lines empty.
bool LoMag::FillInfo(const Locator& locator) {
    if (g_GameSession == nullptr)
        return false;
    m_Info = WorldInfoRecord{};
    g_GameSession->GetWorldInfo(locator, &m_Info);
    // Every fill is handed back at once: a record filled each frame must never stay among the
    // session's open records.
    g_GameSession->CloseWorldInfo(&m_Info);
    return m_Info.m_Type != LOCATOR_INFO_NONE;
}

// A null or empty line blanks the text and hides the bar, so no empty strip is drawn.
void LoMag::ShowLine(GUIText* text, GUIView* bar, const char* line, const float colour[4]) {
    const bool shown = line != nullptr && line[0] != '\0';
    if (text != nullptr) {
        // A writable copy of bounded length, since the fitting may shorten it.
        char cut[LINE_BYTES];
        utf8_copy_bounded(cut, sizeof cut, shown ? line : "");
        text->SetText(cut);
        // The fitting keeps 4 units of margin: 124 leaves the 120 the line may take.
        fit_text_to_width(cut, sizeof cut, text, TEXT_WIDTH + 4.0f, TEXT_SIZE, TEXT_SIZE);
        text->SetColorV(colour);
    }
    if (bar != nullptr)
        bar->SetCanDraw(shown);
}

void LoMag::Refresh() {
    if (m_Root == nullptr || g_HudManager == nullptr)
        return;
    const float s = ui_scale();
    const MthVector2 pointer = g_HudManager->GetPointerPosition();
    // The offset grows with the interface: at a scale of 2 the panel sits twice as far from the
    // pointer.
    m_Root->SetPositionXYScaled(pointer.x, pointer.y + OFFSET * s, false, false);

    const PickResult* pick = nullptr;
    if (m_MiniView != nullptr) {
        // The view is scrolled to the pointer before the pick, which would otherwise test last
        // frame's spot.
        m_MiniView->ScrollView(int32_t(pointer.x), int32_t(pointer.y));
        if (g_HudGame != nullptr) {
            g_HudGame->SetMagnifierView(m_MiniView->GetDrawViewIndex());
            pick = g_HudGame->PickUnderMagnifier(HudGame::MAGNIFIER_PICK_MASK);
        }
    }

    // Both lines start empty, so no pick, or a kind not listed below, hides both bars.
    char top[LINE_BYTES] = "";
    char bottom[LINE_BYTES] = "";
    const float* bottomInk = INK;
    if (pick != nullptr) {
        // The pick is the session's record: a copy before the fill below picks anything.
        const Locator locator = pick->m_Locator;
        switch (locator_kind(locator)) {
        case LOCATOR_KIND_BANNER: utf8_copy_bounded(top, sizeof top, hud_text("HUD_BANNER")); break;
        case LOCATOR_KIND_SIGN: utf8_copy_bounded(top, sizeof top, hud_text("HUD_SIGN")); break;
        case LOCATOR_KIND_RIDE:
            if (FillInfo(locator)) {
                // The ride's name is a pointer that may be null, so it is replaced by an empty
                // text before copying.
                utf8_copy_bounded(top, sizeof top, m_Info.m_Ride.m_Name != nullptr ? m_Info.m_Ride.m_Name : "");
                utf8_copy_bounded(bottom, sizeof bottom, m_Info.m_Ride.m_ViewStatus);
                // Only a ride's status can turn the bottom line red; other kinds keep the normal
                // ink.
                if (m_Info.m_Ride.m_ViewStatusColour == ALARM_STATUS)
                    bottomInk = ALERT_INK;
            }
            break;
        case LOCATOR_KIND_PERSON:
            if (FillInfo(locator)) {
                utf8_copy_bounded(top, sizeof top, m_Info.m_Person.m_Name);
                utf8_copy_bounded(bottom, sizeof bottom, m_Info.m_Person.m_Status);
            }
            break;
        case LOCATOR_KIND_PARK:
            if (FillInfo(locator) && m_Info.m_Park != nullptr) {
                utf8_copy_bounded(top, sizeof top, m_Info.m_Park->m_ParkName);
                utf8_copy_bounded(bottom, sizeof bottom, m_Info.m_Park->m_OpenText);
            }
            break;
        default: break;
        }
    }
    // Written every frame even when empty, which is what removes the text of the previous object.
    ShowLine(m_TopText, m_TopBar, top, INK);
    ShowLine(m_BottomText, m_BottomBar, bottom, bottomInk);
}

// The edges count as inside. A panel that is missing or not drawn is never hit.
bool LoMag::HitTest(const MthVector2& point) {
    if (m_Root == nullptr || !m_Root->GetCanDraw())
        return false;
    MthVector2 min{0.0f, 0.0f};
    MthVector2 max{0.0f, 0.0f};
    m_Root->GetClipBounds(&min, &max);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

GUIObject* LoMag::GetRoot() { return m_Root; }

// The root is drawn with no colour, so the visible panel is the one to highlight.
GUIObject* LoMag::GetHighlightTarget() { return m_Panel; }

void LoMag::OnEvent(GUIObject* sender, int eventType) {
    if (AcceptsInput())
        HudLayout::OnEvent(sender, eventType);
}
