#include "hud/screens/common/BuildBarCommon.h"

#include <cstring>
#include <vector>

#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"

namespace {

// Gamepad actions: put the pointer on the bar, and move it along the bar.
constexpr int ACTION_POINTER_TO_BAR = 73;
constexpr int ACTION_MOVE = 1;

MthVector2 centre_of(const HudRect& r) { return MthVector2{(r.m_X0 + r.m_X1) / 2.0f, (r.m_Y0 + r.m_Y1) / 2.0f}; }

}  // namespace

HudLayout* build_bar_open_screen(const int* types, int count) {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr || types == nullptr)
        return nullptr;
    for (int i = 0; i < count; ++i)
        if (HudLayout* open = layouts->FindLayout(types[i]); open != nullptr && !open->IsFinished())
            return open;
    return nullptr;
}

void build_bar_raise(HudLayout* screen) {
    if (screen == nullptr)
        return;
    if (screen->IsSliding()) {
        screen->BringToFront();
        screen->SlideBack();
    } else {
        screen->Highlight();
    }
}

void build_bar_settle_windows(int modeBefore, bool restackAlways) {
    if (g_HudManager == nullptr || g_HudLayoutManager == nullptr)
        return;
    const int after = g_HudManager->GetConstructionMode();
    if (after == HUD_CONSTRUCTION_NONE)
        g_HudLayoutManager->RestoreInfoLayouts();
    else if (restackAlways || modeBefore == HUD_CONSTRUCTION_NONE)
        g_HudLayoutManager->ArrangeInfoLayouts(-1);
}

void build_bar_windows_after_tool() {
    if (g_HudLayoutManager == nullptr)
        return;
    if (g_HudManager != nullptr && g_HudManager->GetConstructionMode() != HUD_CONSTRUCTION_NONE)
        g_HudLayoutManager->ArrangeInfoLayouts(-1);
    else
        g_HudLayoutManager->RestoreInfoLayouts();
}

HudRect build_bar_bounds(GUIObject* widget) {
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    if (widget != nullptr)
        widget->GetClipBounds(&min, &max);
    return HudRect{min.x, min.y, max.x, max.y};
}

bool build_bar_inside(const HudRect& r, const MthVector2& p) {
    return p.x >= r.m_X0 && p.x <= r.m_X1 && p.y >= r.m_Y0 && p.y <= r.m_Y1;
}

BuildBarCorner build_bar_corner_for(float screenUnitsWide) {
    BuildBarCorner c{
        BUILD_BAR_MAP,         BUILD_BAR_MAP_AREA,         BUILD_BAR_ROTATE_RIGHT, BUILD_BAR_ROTATE_RIGHT_AREA,
        BUILD_BAR_ROTATE_LEFT, BUILD_BAR_ROTATE_LEFT_AREA, BUILD_BAR_MAGNIFIER,    BUILD_BAR_CORNER_HEIGHT};
    if (!(screenUnitsWide > 0.0f) || screenUnitsWide >= BUILD_BAR_CORNER_ROOM)
        return c;
    constexpr float ROW = 36.0f;
    // The right rotation a row lower, beside the left one; the magnifier a row under the
    // rotations, its right end 10 in from the edge.
    c.m_RotateRight.m_Y -= ROW;
    c.m_RotateRightArea.m_Y -= ROW;
    c.m_Magnifier = {-10.0f - BUILD_BAR_MAGNIFIER.m_Width / 2.0f, BUILD_BAR_MAGNIFIER.m_Y - ROW,
                     BUILD_BAR_MAGNIFIER.m_Width, BUILD_BAR_MAGNIFIER.m_Height};
    c.m_Height += 30.0f;
    if (screenUnitsWide >= BUILD_BAR_MAP_ROOM)
        return c;
    for (BuildBarPlace* p : {&c.m_Map, &c.m_MapArea, &c.m_RotateRight, &c.m_RotateRightArea, &c.m_RotateLeft,
                             &c.m_RotateLeftArea, &c.m_Magnifier})
        p->m_Y -= ROW;
    // The map's wide target no wider than the button's row: it would reach over the bar's end.
    c.m_MapArea = {c.m_Map.m_X, c.m_Map.m_Y, ROW, ROW};
    c.m_Height += ROW;
    return c;
}

BuildBarCorner build_bar_corner() { return build_bar_corner_for(screen_units_wide()); }

float build_bar_bottom_band() {
    // The bars keep no root a screen could be asked for (the editor's tool bars have none), and
    // the test fixtures' stand-ins for them draw nothing: the plates tell.
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    if (gui == nullptr)
        return 0.0f;
    for (int layer = 0; layer < gui->GetLayerCount(); ++layer)
        for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot)
            if (GUIObject* w = gui->GetObject(slot, layer); w != nullptr && !w->IsDestroyed() && w->GetCanDraw() &&
                                                            std::strcmp(w->GetId(), BUILD_BAR_PLATE_ID) == 0)
                return BUILD_BAR_BOTTOM_BAND;
    return 0.0f;
}

namespace {

// Each corner region's plain and doubled forms.
struct CornerArt {
    int m_Plain, m_Double;
};
constexpr CornerArt CORNER_ART[] = {{BUILD_BAR_ROTATE_RIGHT_ICON, 276},
                                    {BUILD_BAR_ROTATE_LEFT_ICON, 277},
                                    {203, 278},
                                    {205, 279},
                                    {206, 280},
                                    {207, 281},
                                    {BUILD_BAR_ZOOM_PICTURE, 282},
                                    {BUILD_BAR_MAP_ICON, 283},
                                    {BUILD_BAR_MAP_BACKING, 284}};

// The plain art is drawn at two pixels to a unit.
bool corner_art_doubled() { return build_bar_ui_scale() > 2.0f; }

// The form of a corner region, plain or doubled, for the given density; any other as given.
int corner_region_as(int region, bool doubled) {
    for (const CornerArt& a : CORNER_ART)
        if (a.m_Plain == region || a.m_Double == region)
            return doubled ? a.m_Double : a.m_Plain;
    return region;
}

}  // namespace

int build_bar_corner_region(int region) { return corner_region_as(region, corner_art_doubled()); }

void build_bar_corner_restyle(GUIObject* object) {
    GUIButtonIcon* button = object != nullptr ? GUIButtonIcon::FromObject(object) : nullptr;
    if (button == nullptr)
        return;
    const bool doubled = corner_art_doubled();
    for (int state = 0; state < GUI_BUTTON_STATE_COUNT; ++state) {
        GUIButtonIcon::StateRecord* record = button->GetRecord(state);
        if (record == nullptr)
            continue;
        record->m_Region = corner_region_as(record->m_Region, doubled);
        record->m_BackRegion = corner_region_as(record->m_BackRegion, doubled);
    }
    if (button->GetCurrentState() >= 0)
        button->SetState(button->GetCurrentState());
}

void build_bar_corner_button_style(HudTemplates& t, int plainImage, bool zoom) {
    // The backings: a square for a rotation, a wide one for the zoom, each with its pressed form.
    const int backing = build_bar_corner_region(zoom ? 206 : 203);
    const int pressed = build_bar_corner_region(zoom ? 207 : 205);
    const int image = build_bar_corner_region(plainImage);
    t.SetButtonImage(HudTemplates::UI_SHEET_ITEM);
    t.SetButtonFrames(image, image, image, image, backing, pressed, backing, backing);
    if (zoom) {
        // A coloured picture with its own dark ink: white keeps its colours.
        t.SetButtonTintNormal(1.0f, 1.0f, 1.0f, 1.0f);
        t.SetButtonTintPressed(0.85f, 0.85f, 0.85f, 1.0f);
        t.SetButtonTintDisabled(1.0f, 1.0f, 1.0f, 0.4f);
        t.SetButtonTintToggled(1.0f, 1.0f, 1.0f, 1.0f);
    } else {
        t.SetButtonTintNormal(0.16f, 0.13f, 0.1f, 1.0f);
        t.SetButtonTintPressed(0.95f, 0.9f, 0.85f, 1.0f);
        t.SetButtonTintDisabled(0.3f, 0.27f, 0.24f, 0.45f);
        t.SetButtonTintToggled(0.16f, 0.13f, 0.1f, 1.0f);
    }
    // The backings (the "icon tint" setters tint them): pressed darker than at rest, as far as
    // the icon on it still stands out, so lighter under the zoom's own dark marks (they sank into
    // the rotations' dark press); disabled opaque as at rest, only the icon faded (a half-clear
    // backing was a dim hole over the park, its faded icon lost in it).
    if (zoom)
        t.SetButtonIconTintPressed(0.7f, 0.65f, 0.6f, 1.0f);
    else
        t.SetButtonIconTintPressed(0.5f, 0.46f, 0.42f, 1.0f);
    t.SetButtonIconTintDisabled(0.75f, 0.7f, 0.65f, 1.0f);
}

float build_bar_ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    const float s = engine != nullptr ? engine->GetUIScale() : 1.0f;
    return s != 0.0f ? s : 1.0f;
}

void build_bar_update_gamepad(GUIObject* home, GUIObject* const* row, int count) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || !engine->HasGamepadBindings() || row == nullptr || count <= 0 || row[0] == nullptr ||
        row[count - 1] == nullptr)
        return;
    const float scale = build_bar_ui_scale();
    const GamepadActionState toBar = engine->GamepadGetActionState(ACTION_POINTER_TO_BAR);
    if (home != nullptr && (toBar.m_State & 1u) != 0 && (toBar.m_Input == nullptr || toBar.m_Input->m_Flag == 0)) {
        const MthVector2 c = centre_of(build_bar_bounds(home));
        engine->SetPointerPosition(MthVector2{c.x * scale, c.y * scale});
    }
    const GamepadActionValues move = engine->GamepadGetActionValues(ACTION_MOVE);
    if (!move.m_Pressed || move.m_X == 0.0f)
        return;
    // The pointer is in screen pixels, the bar's bounds in layout units.
    const MthVector2 screen = engine->GetPointerPosition();
    const MthVector2 pointer{screen.x / scale, screen.y / scale};
    const HudRect low = build_bar_bounds(row[0]);
    const HudRect high = build_bar_bounds(row[count - 1]);
    const HudRect box{low.m_X0, low.m_Y0, high.m_X1, high.m_Y1};
    if (!build_bar_inside(box, pointer))
        return;
    std::vector<HudFocusCandidate> candidates;
    HudRect origin{pointer.x - 0.5f, pointer.y - 0.5f, pointer.x + 0.5f, pointer.y + 0.5f};
    for (int i = 0; i < count; ++i) {
        if (row[i] == nullptr)
            continue;
        const HudRect r = build_bar_bounds(row[i]);
        if (build_bar_inside(r, pointer))
            origin = r;
        else
            candidates.push_back(HudFocusCandidate{r, row[i]});
    }
    GUIObject* found = HudLayoutManager::FindSnapTargetHorizontal(origin, box, candidates, move.m_X);
    if (found == nullptr)
        return;
    const HudRect r = build_bar_bounds(found);
    engine->SetPointerPosition(MthVector2{centre_of(r).x * scale, centre_of(box).y * scale});
}

void build_bar_ignore_release(GUIObject* const* widgets, int count) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || widgets == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        if (widgets[i] != nullptr && widgets[i]->HasTouchInside())
            engine->AddEventIgnore(widgets[i], GUI_EVENT_RELEASE);
}

bool build_bar_answer_view_option(GUIObject* sender) {
    if (g_GameSession == nullptr || sender == nullptr)
        return false;
    const int option = HudLayoutManager::GetTextSelectorIndex(sender, BUILD_BAR_VIEW_OPTIONS_PREFIX);
    if (option < 0 || option >= BUILD_BAR_VIEW_OPTIONS)
        return false;
    g_GameSession->SetViewOption(option, !g_GameSession->GetViewOption(option));
    if (g_HudLayoutManager != nullptr)
        if (HudLayout* options = g_HudLayoutManager->FindLayout(LAYOUT_OPTIONS))
            options->RefreshOptions();
    return true;
}

GUIButtonFrame* build_bar_plate(HudTemplates& t, int layer, float width, float x) {
    t.SetTextButtonTintDisabled(SCREEN_INK_IDLE[0], SCREEN_INK_IDLE[1], SCREEN_INK_IDLE[2], SCREEN_INK_IDLE[3]);
    t.SetTextButtonFrames(51, 51, 51, 51);
    t.SetTextButtonBorder(10.0f, 8.0f);
    t.SetTextButtonSize(width, 24.0f);
    GUIButtonFrame* plate = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, layer), nullptr, GUI_ANCHOR_LEFT,
                                             GUI_ANCHOR_BOTTOM, "", BUILD_BAR_PLATE_ID, x, 16.0f);
    if (plate != nullptr)
        plate->SetEnabled(false);
    return plate;
}

void build_bar_tool_icon(GUIButtonIcon* button, float size, float raise) {
    if (GUIView* icon = button != nullptr ? button->GetIcon() : nullptr) {
        icon->SetSize(size, size);
        icon->SetPositionXY(0.0f, raise);
    }
}
