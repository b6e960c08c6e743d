/*
 * Builds a text bubble in its constructor, then counts its lifetime down and starts the closing
 * fade. Build picks a point in screen pixels, puts a panel of provisional size there, has
 * lo_box_text make and measure the label, then fits the panel to it and clamps it to the screen.
 * StandClearOfWindows can move the finished bubble afterwards, since it works from the panel's
 * final size. Positions are pixels with y growing upward, sizes are GUI units, and the UI scale
 * converts between them.
 */
#include "hud/LoWarning.h"

#include <algorithm>
#include <cmath>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudWindowBoxes.h"

HUD_LAYOUT(LAYOUT_WARNING, HUD_OPEN_WARNING | HUD_OPEN_WARNING_AT, lo_warning_create) {
    // m_A is the world x in this form and the notice flag in the other, so the form has to be
    // tested first.
    if (args.m_Form == HUD_OPEN_WARNING_AT)
        return new LoWarning(args.m_Text, args.m_A, args.m_B, args.m_C, args.m_Seconds);
    return new LoWarning(args.m_Text, args.m_Seconds, args.m_A == LO_WARNING_NOTICE);
}

namespace {

constexpr int WARNING_LAYER = 17;
// White on a darker bubble: the light text on the light-tinted one read at under 4 : 1.
constexpr float INK[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float BUBBLE[4] = {0.55f, 0.5f, 0.45f, 1.0f};
constexpr float REOPEN_LIFETIME = 1000.0f;

// The layout is refreshed before the bounds are read, so they belong to the text just set. The
// result is in pixels.
MthVector2 measure(GUIText* text) {
    text->RefreshLayout(true);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    text->GetBounds(&min, &max, false);
    return MthVector2{max.x - min.x, max.y - min.y};
}

}  // namespace

GUIObject* lo_box_spawn(int type, int layer) {
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    return gui != nullptr ? gui->SpawnObject(type, layer) : nullptr;
}

void lo_box_destroy(GUIObject* widget) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr && widget != nullptr)
        engine->DestroyGUIObject(widget);
}

GUIText* lo_box_text(int layer, GUIObject* panel, const char* text, float charSize, const float colour[4],
                     MthVector2* size) {
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIText* label = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, layer));
    // `size` stays unwritten on this return, so a caller sets it beforehand; Build passes zeros.
    if (engine == nullptr || label == nullptr)
        return nullptr;
    const float s = engine->GetUIScale();
    const float W = float(engine->GetConfig().m_ScreenWidth);
    const char* shown = text != nullptr ? text : "";
    if (panel != nullptr)
        label->SetParent(panel);
    label->SetHorzAnchor(1);
    label->SetVertAnchor(1);
    label->SetPositionXY(0.0f, 0.0f);
    label->SetCharSize(charSize, charSize);
    label->SetColorV(colour);
    label->SetFont(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr);
    label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    label->SetVertJustify(GUIText::JUSTIFY_CENTER);
    label->SetText(shown);
    MthVector2 box = measure(label);
    if (box.x > W) {
        label->SetVertAnchor(0);
        label->SetPositionXY(0.0f, -3.0f);
        label->SetVertJustify(GUIText::JUSTIFY_TOP);
        // The limit is in units while the box is in pixels: at scale 2 on a 640 pixel screen, a
        // 700 pixel text is wrapped at 640 / 2 - 64 = 256 units.
        label->SetMaxWidth(true, (s != 0.0f ? W / s : W) - 64.0f);
        label->SetText(shown);
        box = measure(label);
    }
    if (size != nullptr)
        *size = s != 0.0f ? MthVector2{box.x / s, box.y / s} : box;
    return label;
}

LoWarning::LoWarning(const char* text, float seconds, bool notice) : m_Lifetime(seconds) {
    Build(text, -1, -1, -1, notice);
}

LoWarning::LoWarning(const char* text, int x, int y, int z, float seconds) : m_Lifetime(seconds) {
    Build(text, x, y, z);
}

LoWarning::~LoWarning() { ReleaseWidgets(); }

void LoWarning::Build(const char* text, int x, int y, int z, bool notice) {
    HelixEngine* engine = HelixEngine::GetInstance();
    // Played ahead of the checks below, so a refusal is heard even when no bubble can be made.
    if (g_HudManager != nullptr && !notice)
        g_HudManager->PlayErrorSound();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    const float s = engine->GetUIScale();
    const float W = float(engine->GetConfig().m_ScreenWidth);
    const float H = float(engine->GetConfig().m_ScreenHeight);
    const float f = (s != 0.0f ? W / s : W) - 64.0f;
    HudTemplates& t = *g_HudTemplates;
    // The templates are shared, so settings left by an earlier widget are cleared before the
    // panel's own are set.
    t.Reset();
    t.SetPanelFrame(13);
    t.SetPanelColour(BUBBLE[0], BUBBLE[1], BUBBLE[2], BUBBLE[3]);
    m_Panel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, WARNING_LAYER), nullptr, 0, 2, nullptr, 0.0f, 0.0f, f, 256.0f);
    if (m_Panel == nullptr)
        return;
    MthVector2 at = g_HudManager != nullptr ? g_HudManager->GetPointerPosition() : MthVector2{W / 2.0f, H / 2.0f};
    // At scale 2 and height 960 this gives 768; the 32 unit lift below makes it 832, which is 64
    // units under the top edge.
    if (notice)
        at = MthVector2{W / 2.0f, H - 96.0f * s};
    // Only all three coordinates at -1 mean no world point; a single -1 is still looked up. The
    // view's y runs downward, hence the flip against H.
    int32_t sx = 0, sy = 0;
    // A world point the main view cannot show keeps the bubble at the pointer.
    if (!(x == -1 && y == -1 && z == -1) && g_GameSession != nullptr &&
        g_GameSession->WorldToViewPoint(0, x, y, z, &sx, &sy))
        at = MthVector2{float(sx), H - float(sy)};
    m_Panel->SetPositionXYScaled(at.x, at.y + 32.0f * s, false, false);
    MthVector2 size{0.0f, 0.0f};
    m_Text = lo_box_text(WARNING_LAYER, m_Panel, text, 0.7f, INK, &size);
    m_Panel->SetSize(size.x + 6.0f, size.y + 6.0f);
    m_Panel->SetFrameSize(size.x + 6.0f, size.y + 6.0f);
    // Clamped last, because the provisional width and height would give the wrong limits.
    HudLayoutManager::ClampViewToScreen(m_Panel, 0.0f);
}

void LoWarning::StandClearOfWindows() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_Panel == nullptr || engine == nullptr)
        return;
    const float s = engine->GetUIScale();
    const float W = float(engine->GetConfig().m_ScreenWidth);
    const float H = float(engine->GetConfig().m_ScreenHeight);
    const float hw = s * m_Panel->GetWidth() / 2.0f, hh = s * m_Panel->GetHeight() / 2.0f;
    // A bubble larger than the screen has no valid place, and std::clamp below needs hw to be no
    // greater than W - hw.
    if (!(2.0f * hw <= W && 2.0f * hh <= H))
        return;
    MthVector2 at{0.0f, 0.0f};
    m_Panel->GetPosition(&at);
    const HudWindowBoxes windows = hud_open_window_boxes(m_Panel);
    const auto clear = [&](float x, float y) {
        const HudWindowBox box{x - hw, y - hh, x + hw, y + hh};
        for (int i = 0; i < windows.m_Count; ++i)
            if (box.Overlaps(windows.m_Boxes[i]))
                return false;
        return true;
    };
    const auto onto_screen = [&](float x) { return std::clamp(x, hw, W - hw); };
    // In a row: where it is, or just beside a window, whichever clear place is nearest.
    const auto place_in_row = [&](float y, float* x) {
        bool found = false;
        float best = 0.0f;
        // Clamping comes before the overlap test, as a place pushed back onto the screen may land
        // on a window again. On equal distance the earlier candidate stays.
        const auto consider = [&](float cx) {
            cx = onto_screen(cx);
            if (clear(cx, y) && (!found || std::fabs(cx - at.x) < std::fabs(best - at.x))) {
                best = cx;
                found = true;
            }
        };
        consider(at.x);
        for (int i = 0; i < windows.m_Count; ++i) {
            consider(windows.m_Boxes[i].m_X0 - hw);
            consider(windows.m_Boxes[i].m_X1 + hw);
        }
        *x = best;
        return found;
    };
    // Rows lie one bubble height apart. With hh 20, H 200 and the bubble at 100, the rows tried
    // are 100, 140, 180, then 60 and 20.
    const float step = 2.0f * hh;
    for (int way : {1, -1})
        for (float y = way > 0 ? at.y : at.y - step; y >= hh && y <= H - hh; y += float(way) * step) {
            float x = 0.0f;
            if (place_in_row(y, &x)) {
                m_Panel->SetPositionXYScaled(x, y, false, false);
                return;
            }
        }
}

// Clearing both pointers lets the destructor call this again after an earlier release.
void LoWarning::ReleaseWidgets() {
    lo_box_destroy(m_Text);
    lo_box_destroy(m_Panel);
    m_Text = nullptr;
    m_Panel = nullptr;
}

bool LoWarning::Update(float dt) {
    HudLayout::Update(dt);
    m_Lifetime -= dt;
    if (m_Lifetime < 0.0f) {
        // Refilled so that the countdown does not request a second close while the fade plays;
        // m_CloseDue holds the request until the layout is idle.
        m_Lifetime = REOPEN_LIFETIME;
        m_CloseDue = true;
    }
    // A lifetime that ran out while the opening fade played closes once it has ended.
    if (m_CloseDue && GetAnimState() == HUD_ANIM_IDLE) {
        m_CloseDue = false;
        CloseWithAnim("AlphaOutAnim");
    }
    return IsFinished();
}

GUIObject* LoWarning::GetRoot() { return m_Panel; }
