#include "hud/screens/frontend/LoLoadingHint.h"

#include <cstdio>

#include "engine/HelixEngine.h"
#include "engine/MT19937.h"
#include "game/core/game_session.h"
#include "game/core/game_session_types.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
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
                                 -12.0f, width / 3.0f, 16.0f);
    }
    if (m_TitleTab != nullptr) {
        m_TitleTab->SetCanCollide(false);
        m_Title = make_text(m_TitleTab, 0, 1, 4.0f, 0.0f, SCREEN_INK_GOLD, GUIText::JUSTIFY_LEFT, width / 3.0f - 8.0f,
                            hud_text(m_IsHint != 0 ? "HUD_TIPSHINTS_HINTTITLE" : "HUD_TIPSHINTS_TIPTITLE"));
    }
    m_Body = lo_hint_body(m_Panel, 16.0f, -24.0f, hud_text(m_Key));
    m_Icon = lo_hint_icon(m_Panel, 0.0f);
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
