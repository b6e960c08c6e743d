#include "hud/screens/frontend/LoTutorialHint.h"

#include <algorithm>
#include <cstdio>

#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudTutorialManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/frontend/LoLoadingHint.h"

HUD_LAYOUT(LAYOUT_TUTORIAL_HINT, HUD_OPEN_WITH_ARG, lo_tutorial_hint_create) { return new LoTutorialHint(args.m_A); }

namespace {

constexpr float PANEL_TINT[4] = {1.0f, 0.8f, 0.0f, 1.0f};
constexpr float LABEL_ROOM = 3.0f;  // the words' strip beyond their ends
// Where the picture, the words and the toggle stand: in a band the picture at the left, in the
// column the picture at the top and the words under it.
constexpr float ICON_X = 24.0f, ICON_Y = 16.0f;
constexpr float BODY_X = 16.0f, BODY_Y = -8.0f;
constexpr float TOGGLE_XY = 12.0f;
constexpr float COLUMN_ICON_Y = -24.0f;
constexpr float COLUMN_BODY_TOP = 44.0f;
constexpr float COLUMN_TOGGLE_ROW = 32.0f;  // the toggle's row under the words
constexpr float COLUMN_LABEL_LEFT = 24.0f;  // the toggle's words from the panel's left

bool hints_on() { return g_GameSession != nullptr && g_GameSession->GetTutorialHints(); }

}  // namespace

LoTutorialHint::LoTutorialHint(int n) : m_HintNumber(n) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayTutorialHintSound();
    Setup();
}

LoTutorialHint::~LoTutorialHint() { ReleaseWidgets(); }

void LoTutorialHint::Setup() {
    lo_hint_key(m_Key, sizeof m_Key, "HUD_TUTORIALHINTS_TIP_%d", m_HintNumber);
    if ((m_Panel = lo_hint_panel(PANEL_TINT, "TutorialHintPanel")) == nullptr)
        return;
    m_Panel->SetObjectAnimSet(hud_anim_set());
    m_Icon = lo_hint_icon(m_Panel, ICON_Y);
    m_Body = lo_hint_body(m_Panel, BODY_X, BODY_Y, hud_text(m_Key));
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.UseToggleButtonStyle();
    m_HelpToggle = t.MakeToggleButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), m_Panel, 0, 2, "TutorialHintHelp",
                                      TOGGLE_XY, TOGGLE_XY);
    if (m_HelpToggle == nullptr)
        return;
    m_HelpToggle->SetToggleState(hints_on());
    if (GUIText* label =
            screen_text(LAYER, m_HelpToggle, 2, 1, 2.0f, 0.0f, 0.75f, SCREEN_INK_BLACK, GUIText::JUSTIFY_LEFT)) {
        label->SetCanCollide(false);
        label->SetText(hud_text("HUD_TUTORIALHINTS_SHOW_HELP"));
        m_HelpLabel = label;
        // The words take clicks as the box does, through a clear strip under them as tall as
        // the box: a click on them that fell to the panel dismissed the hint and left the
        // option as it was.
        // Their one-line width as drawn, in units.
        label->RebuildIfDirty();
        float cw = 0.0f, ch = 0.0f, width = 0.0f;
        label->GetCharSize(&cw, &ch);
        label->MeasureText(label->GetText().c_str(), &width, nullptr, cw, ch);
        m_LabelWidth = width / (label->GetUIScale() > 0.0f ? label->GetUIScale() : 1.0f);
        width = m_LabelWidth + 2.0f * LABEL_ROOM;
        m_HelpWords = screen_view(LAYER, m_HelpToggle, 2, 1, width / 2.0f, 0.0f, width, m_HelpToggle->GetHeight(),
                                  SCREEN_INK_CLEAR);
        if (m_HelpWords != nullptr) {
            m_HelpWords->SetId("TutorialHintHelpText");
            m_HelpWords->SetCanCollide(true);
            m_HelpWords->SetCheckParentCollision(false);  // beside the box, not inside it
        }
    }
    KeepClearOfWindows();
}

void LoTutorialHint::KeepClearOfWindows() {
    if (m_Panel == nullptr)
        return;
    if (!(m_UsualWidth > 0.0f))
        m_UsualWidth = m_Panel->GetWidth();
    const LoHintSpot spot = lo_hint_clear_spot(m_Panel, m_UsualWidth);
    // The opening animation holds the panel where it began: a place taken while it plays is
    // taken again once it ends (the window it makes way for opens in the same frame).
    const bool animating = m_Panel->IsObjectAnimPlaying();
    if (m_Placed && lo_hint_same_spot(spot, m_Spot) && (!m_PlacedInAnim || animating))
        return;
    m_PlacedInAnim = animating;
    const bool column = spot.m_Place == LoHintPlace::Column;
    lo_hint_move(m_Panel, m_Body, spot);
    if (m_Icon != nullptr) {
        m_Icon->SetHorzAnchor(column ? GUI_ANCHOR_CENTER : GUI_ANCHOR_LEFT);
        m_Icon->SetVertAnchor(column ? GUI_ANCHOR_TOP : GUI_ANCHOR_CENTER);
        m_Icon->SetPositionXY(column ? 0.0f : ICON_X, column ? COLUMN_ICON_Y : ICON_Y);
    }
    if (m_Body != nullptr)
        m_Body->SetPositionXY(column ? 0.0f : BODY_X, column ? -COLUMN_BODY_TOP : BODY_Y);
    // The toggle's words keep to the column, on two lines when they must; their strip follows.
    float words = m_LabelWidth, wordsHeight = m_HelpToggle != nullptr ? m_HelpToggle->GetHeight() : 0.0f;
    if (m_HelpLabel != nullptr) {
        const float room = spot.m_Width - COLUMN_LABEL_LEFT - LO_HINT_COLUMN_MARGIN;
        if (column)
            m_HelpLabel->SetMaxWidth(true, room);
        else
            m_HelpLabel->SetMaxWidth(false, -1.0f);  // one line, as built
        if (column && words > room) {
            words = room;
            m_HelpLabel->RebuildIfDirty();
            wordsHeight = std::max(wordsHeight, m_HelpLabel->GetHeight());
        }
    }
    if (m_HelpWords != nullptr) {
        const float w = words + 2.0f * LABEL_ROOM;
        m_HelpWords->SetSize(w, wordsHeight);
        m_HelpWords->SetPositionXY(w / 2.0f, 0.0f);
    }
    if (column && m_Body != nullptr) {
        // As tall as the words under the picture and the toggle's row need.
        m_Body->RebuildIfDirty();
        lo_hint_move(m_Panel, m_Body, spot, COLUMN_BODY_TOP + m_Body->GetHeight() + COLUMN_TOGGLE_ROW);
    }
    m_Spot = spot;
    m_Placed = true;
}

void LoTutorialHint::OnScreenResized() {
    LoHintPanel::OnScreenResized();
    // The places and the usual width moved with the screen.
    m_UsualWidth = m_Panel != nullptr ? m_Panel->GetWidth() : 0.0f;
    m_Placed = false;
    KeepClearOfWindows();
}

void LoTutorialHint::ReleaseWidgets() {
    ReleasePanel();
    m_HelpToggle = nullptr;
    m_HelpLabel = nullptr;
    m_HelpWords = nullptr;
}

void LoTutorialHint::Dismiss(const char* animation) {
    m_Closing = 1;
    CloseWithAnim(animation);
}

void LoTutorialHint::DismissByTap() {
    m_Closing = 1;
    m_TapHold = TAP_HOLD_SECONDS;
    PlayAnimNoInput("HintOutFastAnim");
}

bool LoTutorialHint::Update(float dt) {
    HudLayout::Update(dt);
    m_Age += dt;
    // Windows open, close and are dragged while the hint shows.
    KeepClearOfWindows();
    if (m_Closing != 0) {
        // The hint is going: the tutorial's timers start again from here.
        m_Closing = 0;
        m_ShownTime = 0.0f;
        if (g_HudTutorialManager != nullptr)
            g_HudTutorialManager->ResetHintTimer();
    }
    if (m_TapHold > 0.0f) {
        m_TapHold -= dt;
        if (m_TapHold <= 0.0f)
            CloseNow();
        return IsFinished();
    }
    if (IsAnimatingOut())
        return IsFinished();
    m_ShownTime += dt;
    if (m_ShownTime > CLOSE_SECONDS)
        Dismiss("HintOutAnim");
    return IsFinished();
}

void LoTutorialHint::SelectTab(int tab) {
    (void)tab;
    if (!IsAnimatingOut() && !(m_TapHold > 0.0f))
        Dismiss("HintOutFastAnim");
}

bool LoTutorialHint::OnCancelKey() {
    if (!AcceptsInput() || IsAnimatingOut() || m_Panel == nullptr)
        return false;
    Dismiss("HintOutFastAnim");
    return true;
}

void LoTutorialHint::RefreshOptions() {
    if (m_HelpToggle != nullptr)
        m_HelpToggle->SetToggleState(hints_on());
}

void LoTutorialHint::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    HudManager* hud = g_HudManager;
    const bool label = m_HelpWords != nullptr && sender == m_HelpWords;
    const bool toggle = m_HelpToggle != nullptr && (sender == m_HelpToggle || label);
    if (eventType == GUI_EVENT_PRESS) {
        if (toggle && hud != nullptr)
            hud->PlayClickSound();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (toggle) {
        // The box flips itself on its own click; a click on its words flips it here.
        if (label)
            m_HelpToggle->SetToggleState(!m_HelpToggle->GetToggleState());
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        if (g_GameSession != nullptr)
            g_GameSession->SetTutorialHints(!g_GameSession->GetTutorialHints());
        if (g_HudLayoutManager != nullptr)
            if (HudLayout* options = g_HudLayoutManager->FindLayout(LAYOUT_OPTIONS))
                options->RefreshOptions();
        return;
    }
    if (m_Panel != nullptr && sender == m_Panel && m_Age > TAP_SECONDS && !IsAnimatingOut())
        DismissByTap();
}
