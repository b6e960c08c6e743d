/*
 * Builds a text box over a dimmed screen from free functions that spawn the dim view, the panel
 * and the text, which LoDialogBase joins into one layout and LoDialog fills with a message. The
 * text can only be measured once it is laid out, so the panel is made at a provisional size, the
 * text is put on it, and FitPanel then draws the panel in around the measured glyphs. A release on
 * the dim view or the panel ends in CloseNow, and Update passes on IsFinished to whoever runs the
 * layout.
 */
#include "hud/screens/frontend/LoDialog.h"

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"

// A non-zero m_A makes a message that a tap closes.
HUD_LAYOUT(LAYOUT_DIALOG, HUD_OPEN_DIALOG, lo_dialog_create) { return new LoDialog(args.m_Text, args.m_A != 0); }

namespace {

// Used as a divisor by lo_dialog_text, so it never returns 0: without an engine, or with a scale
// of 0, it gives 1.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    const float s = engine != nullptr ? engine->GetUIScale() : 1.0f;
    return s != 0.0f ? s : 1.0f;
}

}  // namespace

GUIView* lo_dialog_dim_view(int layer) {
    GUIView* dim = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    if (dim == nullptr)
        return nullptr;
    dim->SetHorzAnchor(1);
    dim->SetVertAnchor(1);
    dim->SetPositionXY(0.0f, 0.0f);
    dim->SetCanCollide(true);
    dim->SetColorV(SCREEN_INK_SHADE);
    lo_dialog_fit_dim_view(dim);
    return dim;
}

void lo_dialog_fit_dim_view(GUIView* dim) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (dim == nullptr || engine == nullptr)
        return;
    // The screen size goes in undivided by the UI scale, unlike the panel sizes, which are in GUI
    // units.
    dim->SetSizeScaled(false, false, float(engine->GetConfig().m_ScreenWidth),
                       float(engine->GetConfig().m_ScreenHeight));
}

GUIFrameView* lo_dialog_panel(int layer, float width, float height) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // The template object is shared and keeps its settings, so Reset comes first or the panel
    // would take on what the last user had set.
    t.Reset();
    t.SetPanelFrame(1);
    t.SetPanelColour(1.0f, 0.95f, 0.9f, 1.0f);
    GUIFrameView* panel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, layer), nullptr, 1, 1, nullptr, 0.0f, 0.0f, width, height);
    if (panel != nullptr)
        panel->SetCanCollide(true);
    return panel;
}

GUIText* lo_dialog_text(int layer, GUIFrameView* panel, const char* text, float maxWidth, MthVector2* size) {
    GUIText* label = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, layer));
    // Zeroed before the spawn is checked, so a caller that gets no label still reads a defined
    // size.
    if (size != nullptr)
        *size = MthVector2{0.0f, 0.0f};
    if (label == nullptr)
        return nullptr;
    if (panel != nullptr)
        label->SetParent(panel);
    label->SetHorzAnchor(1);
    label->SetVertAnchor(0);
    label->SetPositionXY(0.0f, -4.0f);
    label->SetCharSize(0.8f, 0.8f);
    label->SetColorV(SCREEN_INK_SLATE);
    label->SetFont(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr);
    label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    label->SetVertJustify(GUIText::JUSTIFY_TOP);
    label->SetMaxWidth(true, maxWidth);
    label->SetText(text != nullptr ? text : "");
    // The glyph positions read below exist only after this layout pass, so it must follow the
    // text, font, size and width settings.
    label->RefreshLayout(true);
    // The laid-out glyphs, not the view, which takes the whole line width once one is set.
    const float* verts = label->GetTextWorldVerts();
    const int count = verts != nullptr ? label->GetTextVertCount() : 0;
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    // The vertices are x, y pairs. The first one seeds all four bounds, since starting from 0
    // would stretch the box to the origin.
    for (int i = 0; i < count; ++i) {
        const float x = verts[2 * i], y = verts[2 * i + 1];
        minX = i == 0 || x < minX ? x : minX;
        maxX = i == 0 || x > maxX ? x : maxX;
        minY = i == 0 || y < minY ? y : minY;
        maxY = i == 0 || y > maxY ? y : maxY;
    }
    const float s = ui_scale();
    // World positions carry the UI scale: glyphs from x 100 to 400 at scale 2 are 150 units wide.
    // Without glyphs the size is 0 by 0.
    if (size != nullptr)
        *size = MthVector2{(maxX - minX) / s, (maxY - minY) / s};
    return label;
}

bool lo_dialog_covers(GUIView* dim, const MthVector2& point) { return hud_widget_covers(dim, point); }

bool LoDialogBase::BuildPanel(int layer, float width, float height, const char* text, float textWidth,
                              MthVector2* size) {
    m_DimView = lo_dialog_dim_view(layer);
    m_Panel = lo_dialog_panel(layer, width, height);
    if (m_Panel == nullptr)
        return false;
    m_Text = lo_dialog_text(layer, m_Panel, text, textWidth, size);
    return true;
}

// Needs a panel, so it is called only after BuildPanel returned true.
void LoDialogBase::FitPanel(float width, float height) {
    m_Panel->SetSize(width, height);
    m_Panel->SetFrameSize(width, height);
}

bool LoDialogBase::Update(float dt) {
    HudLayout::Update(dt);
    return IsFinished();
}

bool LoDialogBase::HitTest(const MthVector2& point) { return lo_dialog_covers(m_DimView, point); }

GUIObject* LoDialogBase::GetRoot() { return m_Panel; }

void LoDialogBase::OnScreenResized() { lo_dialog_fit_dim_view(m_DimView); }

void LoDialogBase::ReleaseWidgets() {
    screen_free(m_Panel);
    screen_free(m_DimView);
    m_Text = nullptr;  // a child of the panel
}

LoDialog::LoDialog(const char* text, bool closeOnTap) : m_CloseOnTap(closeOnTap) {
    // Longer texts are cut on a character: nothing past the buffer is ever read or written.
    if (utf8_copy_bounded(m_Message, sizeof m_Message, text))
        engine_log("LoDialog: message over %d bytes, cut", LO_DIALOG_TEXT_BYTES - 1);
    if (g_HudManager != nullptr)
        g_HudManager->PlayErrorSound();
    MthVector2 size{0.0f, 0.0f};
    // The text starts 4 units down, so 8 more in height leaves 4 below it, and 10 more in width
    // leaves 5 on each side. A text of 120 by 30 gets a panel of 130 by 38.
    if (BuildPanel(closeOnTap ? 17 : 18, 256.0f, 256.0f, m_Message, 248.0f, &size))
        FitPanel(size.x + 10.0f, size.y + 8.0f);
}

LoDialog::~LoDialog() { ReleaseWidgets(); }

bool LoDialog::OnCancelKey() { return m_CloseOnTap && PressForKey(m_DimView); }

void LoDialog::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (!m_CloseOnTap || eventType != GUI_EVENT_RELEASE || sender == nullptr)
        return;
    // The panel takes touches itself and so hides the dim view beneath it; both count as the tap.
    if (sender != static_cast<GUIObject*>(m_DimView) && sender != static_cast<GUIObject*>(m_Panel))
        return;
    // Neither view may take another tap once the dialog is closing.
    if (m_DimView != nullptr)
        m_DimView->SetCanCollide(false);
    if (m_Panel != nullptr)
        m_Panel->SetCanCollide(false);
    CloseNow();
}
