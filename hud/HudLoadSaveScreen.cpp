/*
 * Builds, animates and tears down the widgets of the loading overlay or of the small saving
 * indicator. Small helpers each spawn one kind of widget and return null when there is no engine
 * or the spawn fails, so a member can stay null after building and is tested before use.
 * BuildLoading or BuildSaving fills the members. Update then turns the session's status record and
 * its own clock into bar fills and ring angles. The raw pointers are owning: the destructor hands
 * the widgets back to the engine.
 */
#include "hud/HudLoadSaveScreen.h"

#include <algorithm>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"

namespace {

constexpr float WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float BLACK[4] = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr float FAINT[4] = {0.0f, 0.0f, 0.0f, 0.125f};
constexpr float PLUGIN[4] = {0.0f, 0.5f, 0.0f, 0.8f};
constexpr float SAVING_ICON[4] = {0.8f, 0.0f, 0.0f, 0.6f};
constexpr float SAVING_INK[4] = {0.9f, 0.0f, 0.0f, 0.6f};
constexpr int SEGMENT_REGION = 31;  // of the UI sheet

HelixEngine* engine() { return HelixEngine::GetInstance(); }

DataTexture* item(int index) {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(index) : nullptr;
}

template <class Widget>
void drop(Widget*& widget) {
    // The pointer is cleared even when there is no engine to destroy the widget, so a second drop
    // of the same member does nothing.
    if (engine() != nullptr && widget != nullptr)
        engine()->DestroyGUIObject(widget);
    widget = nullptr;
}

// A picture of a UIOther region, centred on its parent (or the screen) at (x, y).
GUIView* picture(GUIObject* parent, int vertAnchor, int region, float x, float y, float w, float h,
                 const float colour[4]) {
    GUIView* view =
        engine() != nullptr ? GUIView::FromObject(engine()->SpawnGUIView(HudLoadSaveScreen::LAYER)) : nullptr;
    if (view == nullptr)
        return nullptr;
    if (parent != nullptr)
        view->SetParent(parent);
    view->SetHorzAnchor(GUI_ANCHOR_CENTER);
    view->SetVertAnchor(vertAnchor);
    view->SetTexture(item(HUD_ITEM_UI_OTHER), region, false, true);
    view->SetPositionXY(x, y);
    view->SetSize(w, h);
    view->SetColorV(colour);
    return view;
}

// A centred ring of segments on the background: all lit by default.
GUICircularBar* segment_ring(GUIObject* parent, float outer, float inner, int segments, const float colour[4]) {
    HelixEngine* e = engine();
    GUIManager* gui = e != nullptr ? e->GetGUIManager() : nullptr;
    GUICircularBar* bar =
        gui != nullptr ? GUICircularBar::FromObject(gui->SpawnObject(GUITYPE_CIRCULAR_BAR, HudLoadSaveScreen::LAYER))
                       : nullptr;
    if (bar == nullptr)
        return nullptr;
    if (parent != nullptr)
        bar->SetParent(parent);
    bar->SetHorzAnchor(GUI_ANCHOR_CENTER);
    bar->SetVertAnchor(GUI_ANCHOR_CENTER);
    bar->SetPositionXY(0.0f, 0.0f);
    bar->SetRadius(outer, inner);
    bar->SetClockwise(true);
    bar->SetSegmentMaxCount(segments);
    bar->SetSegmentCount(segments);
    bar->SetGapRatio(0.0f);
    bar->SetArc(-160.0f, 320.0f);
    bar->SetBarCoef(1.0f);
    bar->SetSegmentTexture(item(HUD_ITEM_UI), SEGMENT_REGION);
    bar->SetSegmentColor(colour);
    return bar;
}

GUIText* label(int horzAnchor, int vertAnchor, float x, float y, float size, const float colour[4], int vertJustify,
               const char* key) {
    GUIText* t = engine() != nullptr ? GUIText::FromObject(engine()->SpawnGUIText(HudLoadSaveScreen::LAYER)) : nullptr;
    if (t == nullptr)
        return nullptr;
    t->SetHorzAnchor(horzAnchor);
    t->SetVertAnchor(vertAnchor);
    t->SetPositionXY(x, y);
    t->SetCharSize(size, size);
    t->SetColorV(colour);
    t->SetFont(item(HUD_ITEM_FONT));
    t->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    t->SetVertJustify(vertJustify);
    t->SetText(hud_text(key));
    return t;
}

// Works in double, so large 64-bit counts do not overflow. 3 of 4 gives 0.75, 5 of 4 is held at 1,
// and a zero or negative total gives 0 instead of a division by zero.
float fraction(int64_t done, int64_t total) {
    if (total <= 0 || done <= 0)
        return 0.0f;
    return done >= total ? 1.0f : float(double(done) / double(total));
}

}  // namespace

int hud_load_progress_percent(const GameStatusRecord& status) {
    if (status.m_ProgressMax == 0)
        return 0;
    // Widened to 64 bits before the multiplication, and multiplied before the division: 1 of 3
    // gives 100 / 3 = 33, where dividing first would give 0.
    const int64_t percent = int64_t(status.m_ProgressValue) * 100 / int64_t(status.m_ProgressMax);
    return int(std::clamp<int64_t>(percent, 0, 100));
}

HudLoadSaveScreen::~HudLoadSaveScreen() {
    // Children before the background, which would take them along.
    m_LoadingBuilt = 0;
    drop(m_ResumingText);
    drop(m_PluginBar);
    drop(m_ProgressBar);
    drop(m_FaintBar);
    // The disc and the ring were made without a parent, so the background's end would not take
    // them; they need drops of their own.
    drop(m_Disc);
    drop(m_Ring);
    drop(m_Plate);
    drop(m_Logo);
    drop(m_Background);
    m_Saving = 0;
    drop(m_SavingIcon);
    drop(m_SavingText);
}

// Converts the screen's pixels to UI units and adds 8: a width of 1920 at scale 2 gives 968. A
// scale of 0 keeps the pixel size instead of dividing by zero. Without a background, as in the
// saving view, it does nothing.
void HudLoadSaveScreen::SizeBackground() {
    HelixEngine* e = engine();
    if (m_Background == nullptr || e == nullptr)
        return;
    const float s = e->GetUIScale();
    const float W = float(e->GetConfig().m_ScreenWidth), H = float(e->GetConfig().m_ScreenHeight);
    m_Background->SetSize((s != 0.0f ? W / s : W) + 8.0f, (s != 0.0f ? H / s : H) + 8.0f);
}

// Expects the widget members to be null, since it overwrites them without a drop. It also clears
// the resuming state, so SetResuming(true) has to come after this call for its text to appear.
void HudLoadSaveScreen::BuildLoading() {
    m_Resuming = 0;
    // Made with no size; SizeBackground gives it the real one from the engine's configuration.
    m_Background = picture(nullptr, GUI_ANCHOR_CENTER, 3, 0.0f, 0.0f, 0.0f, 0.0f, WHITE);
    SizeBackground();
    m_LoadingBuilt = 1;
    m_Logo = picture(m_Background, GUI_ANCHOR_CENTER, 6, 0.0f, 26.0f, 250.0f, 50.0f, WHITE);
    if (m_Logo != nullptr) {
        m_Logo->SetPremultipliedAlpha(true);
        m_Logo->SetHalfTexelFix(true);
    }
    m_Plate = picture(m_Background, GUI_ANCHOR_TOP, 24, 0.0f, -44.0f, 128.0f, 64.0f, WHITE);
    m_Ring = picture(nullptr, GUI_ANCHOR_CENTER, 4, 0.0f, 0.0f, 120.0f, 120.0f, BLACK);
    if (m_Ring != nullptr)
        m_Ring->SetRotation(0.0f);
    m_Disc = picture(nullptr, GUI_ANCHOR_CENTER, 5, 0.0f, 0.0f, 120.0f, 120.0f, BLACK);
    // The faint ring spans radius 50 to 56. The progress ring, 51 to 55, lies within that band,
    // and the plug-in ring, 44 to 48, fits inside both.
    m_FaintBar = segment_ring(m_Background, 56.0f, 50.0f, 32, FAINT);
    m_ProgressBar = segment_ring(m_Background, 55.0f, 51.0f, 64, BLACK);
}

void HudLoadSaveScreen::BuildSaving() {
    m_Saving = 1;
    HelixEngine* e = engine();
    m_SavingIcon = e != nullptr ? GUIView::FromObject(e->SpawnGUIView(LAYER)) : nullptr;
    if (m_SavingIcon != nullptr) {
        m_SavingIcon->SetHorzAnchor(GUI_ANCHOR_RIGHT);
        m_SavingIcon->SetVertAnchor(GUI_ANCHOR_BOTTOM);
        m_SavingIcon->SetTexture(item(HUD_ITEM_UI_OTHER), 4, false, true);
        m_SavingIcon->SetPositionXY(-56.0f, 70.0f);
        m_SavingIcon->SetSize(120.0f, 120.0f);
        m_SavingIcon->SetRotation(0.0f);
        m_SavingIcon->SetColorV(SAVING_ICON);
    }
    // Same anchor and offset as the icon and centred both ways, so the word sits on the ring.
    // Update turns the icon and leaves the text still.
    m_SavingText = label(GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, -56.0f, 70.0f, 1.5f, SAVING_INK, GUIText::JUSTIFY_CENTER,
                         "HUD_SAVING");
}

void HudLoadSaveScreen::SetResuming(bool resuming) {
    if (resuming) {
        m_ResumingDone = 0;
        m_Resuming = 1;
        // The null test keeps a repeated switch-on from spawning a second label over the first.
        if (m_LoadingBuilt && m_ResumingText == nullptr)
            m_ResumingText = label(GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, -64.0f, 1.2f, BLACK,
                                   GUIText::JUSTIFY_TOP, "HUD_RESUMING");
    } else {
        m_ResumingDone = 1;
        m_Resuming = 0;
        if (m_LoadingBuilt)
            drop(m_ResumingText);
    }
}

bool HudLoadSaveScreen::Update(float dt) {
    m_Time += dt;
    const GameStatusRecord* status = g_GameSession != nullptr ? &g_GameSession->GetStatus() : nullptr;
    // The angle comes from the total time, not from a step per call, so the ring and the saving
    // icon share one angle.
    if (m_Ring != nullptr)
        m_Ring->SetRotation(-m_Time);
    if (m_ProgressBar != nullptr && status != nullptr)
        m_ProgressBar->SetBarCoef(float(hud_load_progress_percent(*status)) / 100.0f);
    if (m_SavingIcon != nullptr)
        m_SavingIcon->SetRotation(-m_Time);
    // The rings above still turn without a session; everything below needs its status record.
    if (status == nullptr)
        return false;
    const float scanned = fraction(status->m_ObjectFilesDone, status->m_ObjectFilesTotal);
    if (m_PluginBar != nullptr)
        m_PluginBar->SetBarCoef(scanned);
    // Reduced to 0 or 1, so that the comparison with the stored value sees a real start or end and
    // not a change between two non-zero values.
    const uint8_t scan = status->m_ObjectScanActive != 0 ? 1 : 0;
    if (scan != m_PluginScan) {
        if (scan != 0) {
            ShowPluginBar();
            // Made with the share already scanned, not a full ring for a frame.
            if (m_PluginBar != nullptr)
                m_PluginBar->SetBarCoef(scanned);
        } else {
            drop(m_PluginBar);
        }
        // Stored even when no ring could be made, so a view without a background does not try
        // again on each call.
        m_PluginScan = scan;
    }
    return false;
}

void HudLoadSaveScreen::ShowPluginBar() {
    // The scan's ring belongs to the loading view; the saving indicator has none.
    if (m_PluginBar == nullptr && m_Background != nullptr)
        m_PluginBar = segment_ring(m_Background, 48.0f, 44.0f, 64, PLUGIN);
}

void HudLoadSaveScreen::Resize() { SizeBackground(); }
