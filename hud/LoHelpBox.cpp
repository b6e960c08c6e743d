/*
 * Shows a text bubble that hangs from a small invisible anchor view, and decides when it should
 * go. The constructor builds anchor, panel and text; AttachTo then supplies the control, the point
 * to stand at and the animation. From there each Update places the anchor again and runs the
 * clocks. The box does not close itself: its ways out all ask g_HudHelp to hide it, and the
 * IsAnimatingOut tests keep it from asking again while it is leaving.
 */
#include "hud/LoHelpBox.h"

#include "engine/HelixEngine.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudHelp.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"

HUD_LAYOUT(LAYOUT_HELP_BOX, HUD_OPEN_WITH_STRING, lo_help_box_create) { return new LoHelpBox(args.m_Text); }

namespace {

constexpr int ANCHOR_LAYER = 18;
constexpr int TEXT_LAYER = 16;
constexpr float INK[4] = {0.227f, 0.7f, 1.0f, 1.0f};  // the bubble's tint
// White on the dark blue bubble (in the bubble's own blue it read at about 3 : 1).
constexpr float TEXT_INK[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float NO_COLOUR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
// Put into m_Lifetime once it has run out, so the test for below zero does not ask for the hide
// again on every later frame.
constexpr float SPENT_LIFETIME = 666.0f;
constexpr float POP_PEAK = 1.2f;

// Falls back to 1 without an engine but passes on a scale of 0, so callers test for that before
// dividing.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr ? engine->GetUIScale() : 1.0f;
}

}  // namespace

LoHelpBox::LoHelpBox(const char* text) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetPanelFrame(13);
    t.SetPanelColour(INK[0], INK[1], INK[2], INK[3]);
    m_Anchor = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, ANCHOR_LAYER));
    if (m_Anchor == nullptr)
        return;
    m_Anchor->SetHorzAnchor(0);
    m_Anchor->SetVertAnchor(2);
    m_Anchor->SetSize(3.0f, 3.0f);
    m_Anchor->SetPositionXY(0.0f, 0.0f);
    m_Anchor->SetColorV(NO_COLOUR);
    m_Anchor->SetObjectAnimSet(g_HudResourceManager != nullptr ? g_HudResourceManager->GetObjectAnimSet(0) : nullptr);
    const float s = ui_scale();
    const float W = float(engine->GetConfig().m_ScreenWidth);
    // Screen width in GUI units less 64: 1280 pixels at scale 2 give 640 - 64 = 576. This is only
    // the panel's first width; it is cut to the text's size below.
    const float f = (s != 0.0f ? W / s : W) - 64.0f;
    m_Panel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, ANCHOR_LAYER), m_Anchor, 1, 1, nullptr, 0.0f, 0.0f, f, 256.0f);
    if (m_Panel == nullptr)
        return;
    MthVector2 size{0.0f, 0.0f};
    m_Text = lo_box_text(TEXT_LAYER, m_Panel, text, 0.75f, TEXT_INK, &size);
    // The measured text plus 6 in each direction, set on widget and frame alike so that the two
    // agree.
    m_Panel->SetSize(size.x + 6.0f, size.y + 6.0f);
    m_Panel->SetFrameSize(size.x + 6.0f, size.y + 6.0f);
}

LoHelpBox::~LoHelpBox() { ReleaseWidgets(); }

void LoHelpBox::Hide() {
    if (g_HudHelp != nullptr)
        g_HudHelp->HideHelpPopup();
}

void LoHelpBox::OnTouchBegan(int, const MthVector2&) {
    if (m_Anchor != nullptr && !IsAnimatingOut())
        Hide();
}

void LoHelpBox::OnTouchEnded(int, const MthVector2&) {}

void LoHelpBox::OnEvent(GUIObject* sender, int eventType) {
    if (AcceptsInput())
        HudLayout::OnEvent(sender, eventType);
}

void LoHelpBox::ReleaseWidgets() {
    // Children go before their parents. The pointers are cleared because the destructor calls this
    // again after an earlier release.
    lo_box_destroy(m_Text);
    lo_box_destroy(m_Panel);
    lo_box_destroy(m_Anchor);
    m_Text = nullptr;
    m_Panel = nullptr;
    m_Anchor = nullptr;
}

bool LoHelpBox::Update(float dt) {
    HudLayout::Update(dt);
    const float s = ui_scale();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_Anchor != nullptr && m_Panel != nullptr && engine != nullptr) {
        // This is the scale of the previous frame, 0 on the first. Capping it at 1 keeps the
        // overshoot of the pop from pushing the box sideways.
        const float grown = m_PopScale < 1.0f ? m_PopScale : 1.0f;
        const float hw = m_Panel->GetWidth() * grown / 2.0f;
        const float W = float(engine->GetConfig().m_ScreenWidth);
        const float Wg = s != 0.0f ? W / s : W;
        // Starts from the stored point, not the anchor's current place, so one frame's correction
        // does not carry into the next. A panel 200 wide at x 60 stays there at scale 0.3 (half
        // width 30) and has moved to 100 when fully grown.
        float x = m_AnchorPoint.x;
        if (x - hw < 0.0f)
            x = hw;
        // Tested last, so a panel wider than the screen keeps its right edge in view.
        if (x + hw > Wg)
            x = Wg - hw;
        m_Anchor->SetPositionXY(x, m_AnchorPoint.y);
    }
    if (m_Age < POP_SECONDS) {
        const float t = m_Age / POP_SECONDS;
        // Grows with the square of time: halfway, t = 0.5 gives 0.3. It nears 1.2 at the end and
        // then drops to 1.
        m_PopScale = t * t * POP_PEAK;
    } else {
        m_PopScale = 1.0f;
    }
    m_Age += dt;
    m_Lifetime -= dt;
    if (m_Control != nullptr && m_Anchor != nullptr && !IsAnimatingOut() && !HudHelp::IsShownControl(m_Control)) {
        // Forgotten before asking, so the request goes out once and the pointer of a control that
        // may be gone is not kept.
        m_Control = nullptr;
        Hide();
    }
    if (m_Lifetime < 0.0f) {
        m_Lifetime = SPENT_LIFETIME;
        if (m_Anchor != nullptr && !IsAnimatingOut())
            Hide();
    }
    return IsFinished();
}

bool LoHelpBox::HitTest(const MthVector2&) { return false; }

GUIObject* LoHelpBox::GetRoot() { return m_Anchor; }

void LoHelpBox::AttachTo(GUIObject* view, int side, float) {
    if (view == nullptr || m_Anchor == nullptr)
        return;
    m_Control = view;
    MthVector2 at{0.0f, 0.0f};
    view->GetScreenPosition(&at);
    m_AnchorPoint = at;
    m_Anchor->SetPositionXY(at.x, at.y);
    HelixEngine* engine = HelixEngine::GetInstance();
    const float s = ui_scale();
    const float H = engine != nullptr ? float(engine->GetConfig().m_ScreenHeight) : 0.0f;
    // The anchor point is in GUI units; the top band is 48 of them.
    const bool nearTop = at.y * s > H - 48.0f * s;
    // y grows upwards. With a height of 1080 and scale 2 the limit is 1080 - 96 = 984 pixels, so a
    // control at y 500 (1000 pixels) pops down even for side 1.
    const char* animation = side == 1 && !nearTop ? "HelpPopInUp" : "HelpPopInDown";
    if (m_Panel != nullptr)
        m_Panel->PlayObjectAnim(animation);
}
