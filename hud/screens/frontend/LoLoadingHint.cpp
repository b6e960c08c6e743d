#include "hud/screens/frontend/LoLoadingHint.h"

#include <algorithm>
#include <cstdio>

#include "engine/HelixEngine.h"
#include "engine/MT19937.h"
#include "game/core/game_session.h"
#include "game/core/game_session_types.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudWindowBoxes.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_LOADING_HINT, HUD_OPEN_LAYOUT, lo_loading_hint_create) { return new LoLoadingHint(); }

namespace {

constexpr int HINT_REGION = 272;  // the bulb of the UI sheet
constexpr float PANEL_TINT[4] = {1.0f, 0.9f, 0.6f, 1.0f};
constexpr float PANEL_HEIGHT = 72.0f;
constexpr float RESIZE_MARGIN = 212.0f;
constexpr float TEXT_MARGIN = 48.0f;
// The loading hint's pieces (units): the picture at the left, the words from the top centre;
// in a column the picture under the title tab and the words under it.
constexpr float ICON_X = 24.0f;
constexpr float BODY_X = 16.0f, BODY_Y = -24.0f;
constexpr float TAB_Y = -12.0f, TAB_HEIGHT = 16.0f;
constexpr float COLUMN_ICON_Y = -28.0f;
constexpr float COLUMN_BODY_TOP = 48.0f;
constexpr float COLUMN_BOTTOM_ROOM = 12.0f;

GUIText* make_text(GUIObject* parent, int horz, int vert, float x, float y, const float colour[4], int justify,
                   float maxWidth, const char* text) {
    GUIText* label = screen_text(LoHintPanel::LAYER, parent, horz, vert, x, y, 0.75f, colour, justify);
    if (label == nullptr)
        return nullptr;
    label->SetVertJustify(vert == 0 ? GUIText::JUSTIFY_TOP : GUIText::JUSTIFY_CENTER);
    label->SetMaxWidth(true, maxWidth);
    label->SetCanCollide(false);
    label->SetText(text != nullptr ? text : "");
    return label;
}

bool overlay_shown() { return g_HudResourceManager != nullptr && g_HudResourceManager->IsLoadingScreenShown(); }

}  // namespace

// ---- What both hint panels share ----------------------------------------------------------------------

constexpr float BARS_CLEARANCE = 42.0f;

GUIFrameView* lo_hint_panel(const float tint[4], const char* id) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetPanelFrame(11);
    t.SetPanelBorder(8.0f, 8.0f);
    t.SetPanelColour(tint[0], tint[1], tint[2], tint[3]);
    // Above the bottom bars (the build bar and the date button reach 40 units up): a hint that
    // covered them hid the very buttons it talks about.
    GUIFrameView* panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LoHintPanel::LAYER), nullptr, 1, 2, id, 0.0f,
                                      BARS_CLEARANCE + PANEL_HEIGHT / 2.0f, 0.75f * screen_units_wide(), PANEL_HEIGHT);
    if (panel != nullptr)
        panel->SetCanCollide(true);
    return panel;
}

GUIView* lo_hint_icon(GUIFrameView* panel, float y) {
    if (panel == nullptr)
        return nullptr;
    GUIView* icon = screen_view(LoHintPanel::LAYER, panel, 0, 1, 24.0f, y, 32.0f, 32.0f, SCREEN_INK_WHITE);
    if (icon == nullptr)
        return nullptr;
    icon->SetTexture(hud_ui_item(HUD_ITEM_UI), HINT_REGION, false, true);
    icon->SetCanCollide(false);
    return icon;
}

GUIText* lo_hint_body(GUIFrameView* panel, float x, float y, const char* text) {
    if (panel == nullptr)
        return nullptr;
    return make_text(panel, 1, 0, x, y, SCREEN_INK_BLACK, GUIText::JUSTIFY_CENTER,
                     0.75f * screen_units_wide() - TEXT_MARGIN, text);
}

void lo_hint_resize(GUIFrameView* panel, GUIText* body) {
    const float width = screen_units_wide() - RESIZE_MARGIN;
    if (panel != nullptr) {
        panel->SetSize(width, PANEL_HEIGHT);
        panel->SetFrameSize(width, PANEL_HEIGHT);
    }
    if (body != nullptr)
        body->SetMaxWidth(true, width - TEXT_MARGIN);
}

namespace {

// Under the top bar (32 units tall) with a little room, and kept that far from the edges.
constexpr float TOP_BAR_CLEARANCE = 34.0f;
constexpr float EDGE_ROOM = 4.0f;

struct HintSpan {
    float m_X0, m_X1;
};

// Stretches of a band, without taking memory on the frames a hint shows: one per window the
// layout manager can hold, and one more for the gaps between them.
struct HintSpans {
    static constexpr int CAPACITY = HudLayoutManager::LAYOUT_SLOTS + 1;
    HintSpan m_Spans[CAPACITY];
    int m_Count = 0;

    void Add(const HintSpan& span) {
        if (m_Count < CAPACITY)
            m_Spans[m_Count++] = span;
    }
    HintSpan* begin() { return m_Spans; }
    HintSpan* end() { return m_Spans + m_Count; }
    const HintSpan* begin() const { return m_Spans; }
    const HintSpan* end() const { return m_Spans + m_Count; }
};

// The free stretches of a band of the screen (pixels, from the bottom left) between the windows
// that reach into it, within [left, right]. Also what the windows cover of the band's middle
// stretch of `usual` pixels, and whether the band reaches over a window's handle.
HintSpans band_gaps(const HudWindowBoxes& windows, float y0, float y1, float left, float right, float usual,
                    float* coveredMiddle, bool* coversHandle = nullptr) {
    HintSpans taken;
    const float middle = (left + right) / 2.0f;
    float covered = 0.0f;
    for (int i = 0; i < windows.m_Count; ++i) {
        const HudWindowBox& box = windows.m_Boxes[i];
        const float h = std::min(y1, box.m_Y1) - std::max(y0, box.m_Y0);
        if (!(h > 0.0f))
            continue;
        taken.Add(HintSpan{box.m_X0, box.m_X1});
        const float w = std::min(middle + usual / 2.0f, box.m_X1) - std::max(middle - usual / 2.0f, box.m_X0);
        if (w > 0.0f)
            covered += w * h;
    }
    if (coveredMiddle != nullptr)
        *coveredMiddle = covered;
    if (coversHandle != nullptr) {
        *coversHandle = false;
        for (int i = 0; i < windows.m_Count; ++i) {
            const HudWindowBox& handle = windows.m_Handles[i];
            *coversHandle = *coversHandle || (std::min(y1, handle.m_Y1) > std::max(y0, handle.m_Y0) &&
                                              std::min(right, handle.m_X1) > std::max(left, handle.m_X0));
        }
    }
    std::sort(taken.begin(), taken.end(), [](const HintSpan& a, const HintSpan& b) { return a.m_X0 < b.m_X0; });
    HintSpans gaps;
    float x = left;
    for (const HintSpan& t : taken) {
        if (t.m_X0 > x)
            gaps.Add(HintSpan{x, std::min(t.m_X0, right)});
        x = std::max(x, t.m_X1);
        if (x >= right)
            break;
    }
    if (x < right)
        gaps.Add(HintSpan{x, right});
    return gaps;
}

}  // namespace

LoHintSpot lo_hint_clear_spot(GUIFrameView* panel, float usualWidth) {
    LoHintSpot usual{LoHintPlace::Bottom, 0.0f, usualWidth};
    HelixEngine* engine = HelixEngine::GetInstance();
    if (panel == nullptr || engine == nullptr)
        return usual;
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = screen_ui_scale();
    const float w = float(config.m_ScreenWidth), h = float(config.m_ScreenHeight);
    const float centre = w / 2.0f;
    const float left = float(config.m_SafeAreaLeft) + EDGE_ROOM * s;
    const float right = w - float(config.m_SafeAreaRight) - EDGE_ROOM * s;
    // The corner controls at the top right reach lower than the top bar.
    const float topRight =
        std::min(right, w - float(config.m_SafeAreaRight) - (BUILD_BAR_CORNER_WIDTH + EDGE_ROOM) * s);
    const float bottom0 = float(config.m_SafeAreaBottom) + BARS_CLEARANCE * s;
    const float top1 = h - float(config.m_SafeAreaTop) - TOP_BAR_CLEARANCE * s;
    const float usualPixels = usualWidth * s;
    struct Band {
        LoHintPlace m_Place;
        float m_Y0, m_Right;
        HintSpans m_Gaps;
        float m_Covered;
        bool m_CoversHandle;
    };
    Band bands[2] = {{LoHintPlace::Bottom, bottom0, right, {}, 0.0f, false},
                     {LoHintPlace::Top, top1 - PANEL_HEIGHT * s, topRight, {}, 0.0f, false}};
    const HudWindowBoxes windows = hud_open_window_boxes(panel);
    for (Band& band : bands)
        band.m_Gaps = band_gaps(windows, band.m_Y0, band.m_Y0 + PANEL_HEIGHT * s, left, band.m_Right, usualPixels,
                                &band.m_Covered, &band.m_CoversHandle);
    // Nearest the screen's middle within a stretch, at most the usual width wide.
    const auto spot_in = [&](LoHintPlace place, const HintSpan& gap) {
        const float width = std::min(usualPixels, gap.m_X1 - gap.m_X0);
        const float x = std::clamp(centre, gap.m_X0 + width / 2.0f, gap.m_X1 - width / 2.0f);
        return LoHintSpot{place, (x - centre) / s, width / s};
    };
    // The usual width free in a band (the usual place itself when nothing covers it), then the
    // widest free stretch of either band that still holds the hint's words, then where less is
    // covered.
    for (const Band& band : bands)
        for (const HintSpan& gap : band.m_Gaps)
            if (gap.m_X1 - gap.m_X0 >= usualPixels)
                return spot_in(band.m_Place, gap);
    LoHintSpot best = usual;
    float widest = LO_HINT_MIN_WIDTH * s;
    for (const Band& band : bands)
        for (const HintSpan& gap : band.m_Gaps)
            if (gap.m_X1 - gap.m_X0 > widest) {
                widest = gap.m_X1 - gap.m_X0;
                best = spot_in(band.m_Place, gap);
            }
    if (best.m_Width < usualWidth)
        return best;
    // No band holds the words: a column beside the windows, short of the corner controls.
    const HintSpans columns = band_gaps(windows, bottom0, top1, left, topRight, usualPixels, nullptr);
    float column = LO_HINT_COLUMN_MIN_WIDTH * s;
    for (const HintSpan& gap : columns)
        if (gap.m_X1 - gap.m_X0 >= column) {
            column = gap.m_X1 - gap.m_X0;
            best = spot_in(LoHintPlace::Column, gap);
        }
    if (best.m_Place == LoHintPlace::Column) {
        best.m_Width = std::min(best.m_Width, LO_HINT_COLUMN_MAX_WIDTH);
        best.m_Height = (top1 - bottom0) / s;
        return best;
    }
    // Never over a window's title and close button where the other band leaves them clear: a
    // hint under the top bar over a tall window hid the only way to close or move it.
    const LoHintSpot top{LoHintPlace::Top, 0.0f, usualWidth, 0.0f, true};
    usual.m_Covers = true;
    if (bands[0].m_CoversHandle != bands[1].m_CoversHandle)
        return bands[0].m_CoversHandle ? top : usual;
    return bands[1].m_Covered < bands[0].m_Covered ? top : usual;
}

void lo_hint_move(GUIFrameView* panel, GUIText* body, const LoHintSpot& spot, float height) {
    if (panel == nullptr)
        return;
    if (spot.m_Place == LoHintPlace::Column) {
        const float h = std::clamp(height, PANEL_HEIGHT, std::max(PANEL_HEIGHT, spot.m_Height));
        panel->SetSize(spot.m_Width, h);
        panel->SetFrameSize(spot.m_Width, h);
        panel->SetHorzAnchor(GUI_ANCHOR_CENTER);
        panel->SetVertAnchor(GUI_ANCHOR_BOTTOM);
        panel->SetPositionXY(spot.m_X, BARS_CLEARANCE + h / 2.0f);
        if (body != nullptr)
            body->SetMaxWidth(true, spot.m_Width - 2.0f * LO_HINT_COLUMN_MARGIN);
        return;
    }
    float x = spot.m_X;
    if (spot.m_Place == LoHintPlace::Top) {
        // Left of the corner controls (a full-width panel on a screen too narrow for that goes
        // as far left as it can).
        const float wide = screen_units_wide();
        const float over = wide / 2.0f + x + spot.m_Width / 2.0f - (wide - BUILD_BAR_CORNER_WIDTH - EDGE_ROOM);
        if (over > 0.0f)
            x = std::max(x - over, spot.m_Width / 2.0f + EDGE_ROOM - wide / 2.0f);
    }
    panel->SetSize(spot.m_Width, PANEL_HEIGHT);
    panel->SetFrameSize(spot.m_Width, PANEL_HEIGHT);
    if (body != nullptr)
        body->SetMaxWidth(true, spot.m_Width - TEXT_MARGIN);
    panel->SetHorzAnchor(GUI_ANCHOR_CENTER);
    if (spot.m_Place == LoHintPlace::Top) {
        panel->SetVertAnchor(GUI_ANCHOR_TOP);
        panel->SetPositionXY(x, -(TOP_BAR_CLEARANCE + PANEL_HEIGHT / 2.0f));
    } else {
        panel->SetVertAnchor(GUI_ANCHOR_BOTTOM);
        panel->SetPositionXY(x, BARS_CLEARANCE + PANEL_HEIGHT / 2.0f);
    }
}

bool lo_hint_pointer_mode() { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }

void lo_hint_key(char* out, size_t capacity, const char* format, int number) {
    char key[128];
    std::snprintf(key, sizeof key, format, number);
    std::snprintf(out, capacity, "%s", hud_input_key(key, lo_hint_pointer_mode()));
}

// ---- The loading hint -----------------------------------------------------------------------------------

LoLoadingHint::LoLoadingHint() {
    ChooseText();
    Build();
}

LoLoadingHint::~LoLoadingHint() { ReleaseWidgets(); }

void LoLoadingHint::ChooseText() {
    HudManager* hud = g_HudManager;
    GameSession* session = g_GameSession;
    const bool tips = session != nullptr && session->GetLoadingTips();
    const bool facts = session != nullptr && session->GetLoadingFacts();
    bool hint = hud != nullptr && hud->IsLoadingHintNext();
    if (tips && !facts)
        hint = false;
    else if (!tips && facts)
        hint = true;
    // The hints and most tips speak of a played park (its objective, guests, cash): an editor
    // gets one of the two tips on moving and turning the view, by turns, and leaves the stored
    // tip index alone.
    // The loading screen on the way into an editor comes before its mode is set.
    const int status = session != nullptr ? int(session->GetStatus().m_Kind) : 0;
    if (GameSession::IsEditorActive() || status == GAME_STATUS_LOADING_INTO_EDITOR ||
        status == GAME_STATUS_SWITCHING_TO_EDITOR) {
        m_IsHint = 0;
        const bool second = hud != nullptr && hud->IsLoadingHintNext();
        if (hud != nullptr)
            hud->SetLoadingHintNext(!second);
        lo_hint_key(m_Key, sizeof m_Key, "HUD_TIPSHINTS_TIP_%d", second ? 3 : 1);
        return;
    }
    m_IsHint = hint ? 1 : 0;
    if (hint) {
        const int count = hud != nullptr && hud->GetHintCount() > 0 ? hud->GetHintCount() : HudManager::LOADING_HINTS;
        const int number = int(random_next() % uint32_t(count)) + 1;
        lo_hint_key(m_Key, sizeof m_Key, "HUD_TIPSHINTS_HINT_%d", number);
        if (hud != nullptr)
            hud->SetLoadingHintNext(false);
        return;
    }
    const int count = hud != nullptr && hud->GetTipCount() > 0 ? hud->GetTipCount() : HudManager::LOADING_TIPS;
    int index = session != nullptr ? session->GetLoadingTipIndex() : 0;
    // A hand-edited options file may hold any byte here: it starts the tips again.
    if (index < 0 || index >= count)
        index = 0;
    lo_hint_key(m_Key, sizeof m_Key, "HUD_TIPSHINTS_TIP_%d", index + 1);
    if (hud != nullptr)
        hud->SetLoadingHintNext(true);
    if (session != nullptr)
        session->SetLoadingTipIndex(index + 1 < count ? index + 1 : 0);
}

void LoLoadingHint::Build() {
    if ((m_Panel = lo_hint_panel(PANEL_TINT, "LoadingHintPanel")) == nullptr)
        return;
    m_Panel->SetObjectAnimSet(hud_anim_set());
    const float width = 0.75f * screen_units_wide();
    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        t.SetPanelFrame(10);
        t.SetPanelColour(0.0f, 0.0f, 0.0f, 0.5f);
        m_TitleTab = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), m_Panel, 0, 0, nullptr, width / 6.0f + 4.0f,
                                 TAB_Y, width / 3.0f, TAB_HEIGHT);
    }
    if (m_TitleTab != nullptr) {
        m_TitleTab->SetCanCollide(false);
        m_Title = make_text(m_TitleTab, 0, 1, 4.0f, 0.0f, SCREEN_INK_GOLD, GUIText::JUSTIFY_LEFT, width / 3.0f - 8.0f,
                            hud_text(m_IsHint != 0 ? "HUD_TIPSHINTS_HINTTITLE" : "HUD_TIPSHINTS_TIPTITLE"));
    }
    m_Body = lo_hint_body(m_Panel, BODY_X, BODY_Y, hud_text(m_Key));
    m_Icon = lo_hint_icon(m_Panel, 0.0f);
}

void LoLoadingHint::KeepClearOfWindows() {
    if (m_Panel == nullptr)
        return;
    if (!(m_UsualWidth > 0.0f))
        m_UsualWidth = m_Panel->GetWidth();
    const LoHintSpot spot = lo_hint_clear_spot(m_Panel, m_UsualWidth);
    // The windows leave it no room (800 x 600, the object window from edge to edge): it was
    // read while the park loaded and goes now, not over what the window shows.
    if (spot.m_Covers) {
        m_CloseRequested = 1;
        return;
    }
    if (m_Placed && lo_hint_same_spot(spot, m_Spot))
        return;
    const bool column = spot.m_Place == LoHintPlace::Column;
    lo_hint_move(m_Panel, m_Body, spot);
    if (m_TitleTab != nullptr) {
        const float tab = spot.m_Width / 3.0f;
        m_TitleTab->SetSize(tab, TAB_HEIGHT);
        m_TitleTab->SetFrameSize(tab, TAB_HEIGHT);
        m_TitleTab->SetPositionXY(spot.m_Width / 6.0f + 4.0f, TAB_Y);
        if (m_Title != nullptr)
            m_Title->SetMaxWidth(true, tab - 8.0f);
    }
    if (m_Icon != nullptr) {
        m_Icon->SetHorzAnchor(column ? GUI_ANCHOR_CENTER : GUI_ANCHOR_LEFT);
        m_Icon->SetVertAnchor(column ? GUI_ANCHOR_TOP : GUI_ANCHOR_CENTER);
        m_Icon->SetPositionXY(column ? 0.0f : ICON_X, column ? COLUMN_ICON_Y : 0.0f);
    }
    if (m_Body != nullptr)
        m_Body->SetPositionXY(column ? 0.0f : BODY_X, column ? -COLUMN_BODY_TOP : BODY_Y);
    if (column && m_Body != nullptr) {
        m_Body->RebuildIfDirty();
        lo_hint_move(m_Panel, m_Body, spot, COLUMN_BODY_TOP + m_Body->GetHeight() + COLUMN_BOTTOM_ROOM);
    }
    m_Spot = spot;
    m_Placed = true;
}

void LoLoadingHint::OnScreenResized() {
    LoHintPanel::OnScreenResized();
    m_UsualWidth = m_Panel != nullptr ? m_Panel->GetWidth() : 0.0f;
    m_Placed = false;
    if (!overlay_shown())
        KeepClearOfWindows();
}

void LoHintPanel::ReleasePanel() {
    screen_free(m_Panel);
    m_Body = nullptr;
    m_Icon = nullptr;
}

GUIObject* LoHintPanel::GetRoot() { return m_Panel; }

bool LoHintPanel::HitTest(const MthVector2& point) { return hud_widget_covers(m_Panel, point); }

void LoHintPanel::OnScreenResized() { lo_hint_resize(m_Panel, m_Body); }

void LoLoadingHint::ReleaseWidgets() {
    ReleasePanel();
    m_TitleTab = nullptr;
    m_Title = nullptr;
}

bool LoLoadingHint::Update(float dt) {
    HudLayout::Update(dt);
    if (m_CloseRequested != 0) {
        m_CloseRequested = 0;
        m_Age = 0.0f;
        CloseWithAnim("HintOutAnim");
    }
    if (IsAnimatingOut())
        return IsFinished();
    m_Age += dt;
    // Under the overlay the windows are out of sight: the hint keeps its usual place.
    if (!overlay_shown())
        KeepClearOfWindows();
    if (!overlay_shown() && m_Age > CLOSE_SECONDS)
        m_CloseRequested = 1;
    return IsFinished();
}

bool LoLoadingHint::CloseOnTouch() {
    if (overlay_shown() || IsAnimatingOut() || IsFinished())
        return false;
    CloseNow();
    return true;
}

bool LoLoadingHint::OnCancelKey() { return AcceptsInput() && CloseOnTouch(); }

void LoLoadingHint::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    (void)from;
    (void)to;
    CloseOnTouch();
}

void LoLoadingHint::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    CloseOnTouch();
}
