/*
 * Runs a movable map window whose picture belongs to the game session: each session call that
 * changes mode, size, scale or scroll returns a record, and m_Record keeps the latest one.
 * Construction opens the session's map, builds the frame and then the current tab's page; a tab
 * switch clears the page slots and builds them again. The zoom is stored unscaled in the HUD
 * manager and multiplied by half the UI scale on its way to the session. Touches arrive by two
 * routes, raw touch calls and widget events, and m_MapPressed, m_TapValid and m_ReleasePending
 * join them into pans, pinches and taps.
 */
#include "hud/screens/info/LoMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_preview_types.h"
#include "game/map/park_map_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMapView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_MAP, HUD_OPEN_LAYOUT, lo_map_create) { return new LoMap(); }

namespace {

constexpr const char* TAB_NAME = "MapTab%d";
constexpr float RIDES_BACKGROUND[4] = {0.2f, 0.15f, 0.1f, 1.0f};
constexpr float LABEL_SIZE = 0.6f;
constexpr float SWATCH_SIZE = 12.0f;
constexpr float ROW_STEP = 16.0f;
constexpr float LOWEST_ROW = 9.0f;
// Must equal the 54 + 14 that BuildLegend adds to the page height, because RelayoutLegendTab
// subtracts this value to get the map height back.
constexpr float LEGEND_SHOWN_HEIGHT = 68.0f;
constexpr float LEGEND_HIDDEN_HEIGHT = 4.0f;

// Two columns of four, top to bottom: left the stalls' neighbours, right the facilities.
struct LegendEntry {
    const char* m_Key;
    // Index into the record's m_Legend table of RGB bytes, not a colour value.
    int m_Colour;
};
// The order fixes the place: entries 0 to 3 fill the left column and 4 to 7 the right, each from
// the top down.
constexpr LegendEntry LEGEND[LoMap::LEGEND_ENTRIES] = {
    {"HUD_MAP_RIDE", 0},       {"HUD_MAP_FOOD_STALL", 1}, {"HUD_MAP_DRINK_STALL", 2}, {"HUD_MAP_SOUVENIR_STALL", 3},
    {"HUD_MAP_INFO_KIOSK", 4}, {"HUD_MAP_FIRST_AID", 5},  {"HUD_MAP_ATM", 6},         {"HUD_MAP_RESTROOM", 7},
};

// Falls back to 1 when there is no engine or its scale is not positive, so callers may divide by
// the result.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
}

float distance(const MthVector2& a, const MthVector2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

float LoMap::PinchZoom(float startZoom, float startDistance, float distance) {
    // With a start zoom of 1.5, fingers spreading from 100 to 130 units give 1.5 + 30 * 0.01 =
    // 1.8; spreading to 200 gives 2.5, which is cut to 2.
    const float zoom = startZoom + (distance - startDistance) * ZOOM_PER_UNIT;
    // A NaN from a broken distance keeps the start zoom rather than leaving the range.
    if (!(zoom == zoom))
        return std::clamp(startZoom, ZOOM_MIN, ZOOM_MAX);
    return std::clamp(zoom, ZOOM_MIN, ZOOM_MAX);
}

LoMap::LoMap() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_CurrentTab = 0;
    m_ScrollRegion = -1;
    SetUpEditorTools();

    const float s = ui_scale();
    m_MapWidth = MAP_WIDTH;
    m_MapHeight = MAP_HEIGHT;
    if (g_GameSession != nullptr) {
        // The session takes the size in scaled pixels: at UI scale 2 the 176 x 128 map is opened
        // as 352 x 256 with scale 1. That scale leaves out the zoom, so ApplyZoom has to follow.
        m_Record = g_GameSession->OpenParkMap(int(MAP_WIDTH * s), int(MAP_HEIGHT * s), s / 2.0f);
        ApplyZoom();
    }
    // The frame comes first: it sets the layer and the body that the page's widgets are attached
    // to.
    BuildFrame();
    BuildTab();
    m_Tabs.Apply(m_CurrentTab);
    PlaceOpened();
}

LoMap::~LoMap() {
    EndEditorTool();
    if (g_GameSession != nullptr)
        g_GameSession->CloseParkMap();
    // The record came from the map just closed, so the pointer is dropped with it.
    m_Record = nullptr;
    ReleaseWidgets();
}

// Without a HUD manager the map shows at the largest zoom. The stored value is clamped on each
// read, so callers can rely on 1 to 2.
float LoMap::Zoom() const {
    const float zoom = g_HudManager != nullptr ? g_HudManager->GetMapZoom() : ZOOM_MAX;
    return std::clamp(zoom, ZOOM_MIN, ZOOM_MAX);
}

void LoMap::ApplyZoom() {
    // At UI scale 1, zoom 2 gives a window scale of 1 and zoom 1 gives 0.5.
    if (g_GameSession != nullptr)
        m_Record = g_GameSession->SetMapWindowScale(Zoom() * ui_scale() / 2.0f);
}

// ---- Frame ----------------------------------------------------------------------------------------

void LoMap::BuildFrame() {
    m_Layer = AcquireInfoLayer();
    // The page is 4 units wider than the map, 180 for 176; both relayout methods take the same 4
    // off again.
    m_BaseWidth = m_Width = m_MapWidth + 4.0f;
    m_BaseHeight = BASE_HEIGHT;
    // A provisional height: building the page replaces it through SetPageHeight.
    m_Height = 120.0f;
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    if (t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_BELOW_BARS_RIGHT, true, false, true, false, m_BaseWidth,
                               m_BaseHeight) == nullptr)
        return;
    info_frame_slots(m_Frame, m_Widgets);
    if (m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetText(hud_text("HUD_MAP_MAP"));
    t.UseRoundButtonStyle();
    // The land map's and the ride map's pictures.
    info_tab_pictures_by_kind(OBJECT_PREVIEW_MAP_GROUND, TAB_COUNT, m_TabPictures, sizeof m_TabPictures[0]);
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_COUNT, TAB_NAME, m_TabPictures, sizeof(SpritePreviewRecord), 0u);
    // The buttons are mirrored into slots 10 and 11, below FIRST_PAGE_SLOT, so ClearTab leaves
    // them alone when the page changes.
    for (int i = 0; i < TAB_COUNT; ++i)
        m_Widgets[TAB_SLOT + i] = m_Tabs.m_Buttons[i];
}

// ---- Tabs -----------------------------------------------------------------------------------------

void LoMap::BuildTab() {
    m_HeldWidget = -1;
    m_ScrollRegion = -1;
    switch (m_CurrentTab) {
    case 0: BuildMapTab(); break;
    case 1: BuildLegend(); break;
    default: engine_log("LoMap Error : Unknown tab"); break;
    }
}

void LoMap::ClearTab() {
    if (m_ScrollRegion >= 0)
        m_ScrollRegion = -1;
    // Only page slots are destroyed, highest first, so the map in slot 13 goes last. Each is set
    // to null because the next page may leave it unused, and a stale pointer would be destroyed
    // again later.
    for (int i = WIDGET_SLOTS - 1; i >= FIRST_PAGE_SLOT; --i) {
        lo_box_destroy(m_Widgets[i]);
        m_Widgets[i] = nullptr;
    }
}

void LoMap::BuildMapWidget(const float background[4]) {
    GUIObject* object = lo_box_spawn(GUITYPE_MAP_VIEW, m_Layer);
    GUIMapView* map = GUIMapView::FromObject(object);
    // On failure the map slot stays null, and InsideMap then answers false, which turns off
    // panning, zooming and tapping.
    if (map == nullptr) {
        lo_box_destroy(object);
        return;
    }
    // The offset is to the map's centre: for a height of 128 it lies 67 units below the top of the
    // body, which leaves a gap of 3 above the map.
    screen_place(map, m_Frame.m_Body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -(m_MapHeight / 2.0f + 3.0f), m_MapWidth,
                 m_MapHeight);
    map->SetColorV(background);
    map->SetCanCollide(true);
    map->SetDrawMap(true);
    m_Widgets[MAP_SLOT] = map;
}

void LoMap::BuildMapTab() {
    if (g_GameSession != nullptr)
        m_Record = g_GameSession->SetParkMapMode(PARK_MAP_MODE_LAND);
    BuildMapWidget(SCREEN_INK_BLACK);
    // When the editor tools are built they size the page themselves, so the plain size below must
    // not overwrite it.
    if (BuildEditorTools())
        return;
    SetPageWidth(m_Width);
    // 128 + 6 = 134, a gap of 3 above and below the map. RelayoutMapTab subtracts the same 6.
    SetPageHeight(m_MapHeight + 6.0f);
}

void LoMap::BuildLegend() {
    if (g_GameSession != nullptr)
        m_Record = g_GameSession->SetParkMapMode(PARK_MAP_MODE_RIDES);
    BuildMapWidget(RIDES_BACKGROUND);
    const bool shown = m_Record != nullptr && m_Record->m_InGame != 0;
    if (shown) {
        const float half = m_Width / 2.0f;
        for (int i = 0; i < LEGEND_ENTRIES; ++i) {
            // Rows are counted from the top but placed from the bottom edge: entry 5 is column 1,
            // row 1, so y = 9 + 2 * 16 = 41.
            const int column = i / 4;
            const int row = i % 4;
            const float y = LOWEST_ROW + float(3 - row) * ROW_STEP;
            const uint8_t* rgb = m_Record->m_Legend[LEGEND[i].m_Colour];
            const float colour[4] = {float(rgb[0]) / 255.0f, float(rgb[1]) / 255.0f, float(rgb[2]) / 255.0f, 1.0f};
            const float swatchX = column == 0 ? 10.0f : half + 4.0f;
            const float labelX = column == 0 ? 18.0f : half + 12.0f;
            // Each entry takes two slots, the swatch on the even one and its label on the next;
            // entry 7 ends at slot 29. The editor tools use the same numbers on tab 0, so the two
            // pages can't exist together.
            m_Widgets[LEGEND_SLOT + 2 * i] = info_make_view(m_Layer, m_Frame.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM,
                                                            swatchX, y, SWATCH_SIZE, SWATCH_SIZE, colour);
            if (GUIText* label = screen_text(m_Layer, m_Frame.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, labelX, y,
                                             LABEL_SIZE, SCREEN_INK_DIM, GUIText::JUSTIFY_LEFT)) {
                label->SetMaxWidth(true, half - 6.0f);
                label->SetText(hud_text(LEGEND[i].m_Key));
                m_Widgets[LEGEND_SLOT + 2 * i + 1] = label;
            }
        }
    }
    m_LegendHeight = shown ? LEGEND_SHOWN_HEIGHT : LEGEND_HIDDEN_HEIGHT;
    SetPageWidth(m_Width);
    // With the legend 128 + 2 + 54 + 14 = 198, without it 128 + 2 + 4 = 134. RelayoutLegendTab
    // reverses this with m_LegendHeight: 198 - 68 - 2 and 134 - 4 - 2 both return 128.
    SetPageHeight(m_MapHeight + 2.0f + (shown ? 54.0f : 0.0f) + (shown ? 14.0f : 4.0f));
}

void LoMap::SetPageWidth(float width) {
    m_Width = width;
    SetFrameWidth(width);
}

void LoMap::SetPageHeight(float height) {
    m_Height = height;
    SetFrameHeight(height);
}

// ---- Relayout -------------------------------------------------------------------------------------

void LoMap::PlaceMapWidget() {
    if (GUIObject* map = m_Widgets[MAP_SLOT]) {
        map->SetSize(m_MapWidth, m_MapHeight);
        map->SetPositionXY(0.0f, -(m_MapHeight / 2.0f + 3.0f));
    }
    if (g_GameSession != nullptr) {
        const float s = ui_scale();
        // The widget and the session's image must get the same size. This call passes the scale
        // without the zoom, so ApplyZoom puts the user's zoom back.
        m_Record = g_GameSession->SetParkMapView(int(m_MapWidth * s), int(m_MapHeight * s), s / 2.0f);
        ApplyZoom();
    }
}

void LoMap::RelayoutMapTab() {
    m_MapWidth = m_Width - 4.0f;
    m_MapHeight = m_Height - 6.0f;
    // PlaceMapWidget stays last because it hands the finished map size to both the widget and the
    // session.
    EditorRelayout();
    PlaceMapWidget();
}

void LoMap::RelayoutLegendTab() {
    m_MapWidth = m_Width - 4.0f;
    m_MapHeight = m_Height - m_LegendHeight - 2.0f;
    PlaceMapWidget();
}

void LoMap::OnScreenResized() {
    HudDragWindow::OnScreenResized();
    if (m_CurrentTab == 0)
        RelayoutMapTab();
    else
        RelayoutLegendTab();
}

// ---- Input ----------------------------------------------------------------------------------------

GUIMapView* LoMap::GetMapView() const { return GUIMapView::FromObject(m_Widgets[MAP_SLOT]); }

bool LoMap::InsideMap(const MthVector2& point) const {
    GUIObject* map = m_Widgets[MAP_SLOT];
    if (map == nullptr)
        return false;
    MthVector2 min{0.0f, 0.0f};
    MthVector2 max{0.0f, 0.0f};
    map->GetClipBounds(&min, &max);
    // The edges count as inside.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

void LoMap::OnTouchBegan(int index, const MthVector2& at) {
    // Reset before the early returns below, so a touch that lands off the map can't inherit a
    // pinch or a waiting tap from the one before.
    m_SingleTouchStart = false;
    m_ReleasePending = false;
    m_PinchStartDistance = 0.0f;
    m_PinchStartZoom = Zoom();
    m_Pinching = false;
    if (m_CurrentTab == 0)
        EditorTouchBegan(index, at);
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || !InsideMap(at))
        return;
    // The count includes the finger that has just landed, so 1 means it is alone and 2 means it
    // completes a pair.
    m_SingleTouchStart = engine->GetTouchCount() == 1;
    if (m_SingleTouchStart)
        m_PressStart = at;
    if (engine->GetTouchCount() != 2)
        return;
    MthVector2 other{0.0f, 0.0f};
    engine->TouchGetOtherTouch(&other, index);
    m_PinchStart = m_PinchCurrent = at;
    m_PinchOther = m_PinchOtherCurrent = other;
    m_PinchStartDistance = distance(at, other);
    m_PinchStartZoom = Zoom();
    // A finger that landed off the map never starts a zoom, wherever it moves to later.
    m_Pinching = InsideMap(other);
}

void LoMap::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    if (m_CurrentTab == 0)
        EditorTouchMoved(index, from, to);
    // m_MapPressed is set by the map widget's press event in OnEvent, so a drag that began
    // elsewhere does not scroll the map when it crosses it.
    if (!m_MapPressed || !InsideMap(to) || g_HudManager == nullptr || g_GameSession == nullptr)
        return;
    // Measured from the press too: a slow drag of small steps is no tap.
    if (g_HudManager->IsBeyondDragThreshold(from, to) || g_HudManager->IsBeyondDragThreshold(m_PressStart, to))
        m_TapValid = false;
    HelixEngine* engine = HelixEngine::GetInstance();
    const int touches = engine != nullptr ? engine->GetTouchCount() : 1;
    const float half = ui_scale() / 2.0f;
    // Two touches can only be counted when the engine exists, so it needs no null check here.
    if (touches == 2) {
        MthVector2 other{0.0f, 0.0f};
        engine->TouchGetOtherTouch(&other, index);
        if (!m_Pinching || !InsideMap(other))
            return;
        m_PinchCurrent = to;
        m_PinchOtherCurrent = other;
        // Computed from the distance and zoom at the start of the pinch, not from the last step,
        // so rounding doesn't build up and returning the fingers to their first distance restores
        // the first zoom.
        const float zoom = PinchZoom(m_PinchStartZoom, m_PinchStartDistance, distance(to, other));
        m_Record = g_GameSession->SetMapWindowScale(zoom * half);
        g_HudManager->SetMapZoom(zoom);
    } else if (touches == 1) {
        const float zoom = Zoom();
        // Screen movement is turned into map units by undoing the window scale: at UI scale 2 and
        // zoom 1.5, a move of 30 scrolls by 30 / 1 / 1.5 = 20.
        m_Record = g_GameSession->ScrollParkMap((to.x - from.x) / half / zoom, (to.y - from.y) / half / zoom);
    }
}

void LoMap::OnTouchEnded(int index, const MthVector2& at) {
    m_HeldWidget = -1;
    if (m_CurrentTab == 0)
        EditorTouchEnded(index, at);
    // The engine hands over a release at once and the toolkit its press only in its next update:
    // a touch that began and ended within one frame is not pressed yet, and its tap waits for the
    // map's press and release that follow.
    m_ReleasePending = !m_MapPressed && m_SingleTouchStart && InsideMap(at);
    m_ReleaseAt = at;
    // The ordinary tap: the press event came earlier and no move went past the drag threshold.
    if (m_TapValid && InsideMap(at))
        TapMapAt(at);
    // Cleared only after m_ReleasePending has been worked out from it. When one finger of a pinch
    // lifts, the other no longer pans until the map is pressed again.
    m_MapPressed = false;
    m_TapValid = false;
    m_Pinching = false;
}

void LoMap::OnMouseWheel(float, float dy) {
    HelixEngine* engine = HelixEngine::GetInstance();
    // The comparison of dy with itself rejects NaN, which std::clamp would let through into the
    // stored zoom.
    if (engine == nullptr || g_HudManager == nullptr || !(dy == dy) || dy == 0.0f ||
        !InsideMap(engine->GetPointerPosition()))
        return;
    // Stored first, since ApplyZoom reads the zoom back from the HUD manager. One notch takes 1.5
    // to 1.75, and 1.9 stops at 2.
    g_HudManager->SetMapZoom(std::clamp(Zoom() + dy * ZOOM_PER_WHEEL_STEP, ZOOM_MIN, ZOOM_MAX));
    ApplyZoom();
}

void LoMap::TapMapAt(const MthVector2& at) {
    if (g_GameSession == nullptr || m_Widgets[MAP_SLOT] == nullptr)
        return;
    MthVector2 min{0.0f, 0.0f};
    MthVector2 max{0.0f, 0.0f};
    m_Widgets[MAP_SLOT]->GetClipBounds(&min, &max);
    int x = 0;
    int y = 0;
    int height = 0;
    // The point is passed relative to the map's minimum corner. A result of 0 means no tile was
    // found, and the main view stays where it is.
    if (g_GameSession->ParkMapScreenToTile(int(at.x - min.x), int(at.y - min.y), &x, &y, &height) != 0)
        g_GameSession->SetViewCentre(0, x, y, height, 2);
}

void LoMap::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    if (m_CurrentTab == 0)
        EditorEvent(sender, eventType);
    // A press while the window is sliding arms neither a pan nor a tap.
    if (eventType == GUI_EVENT_PRESS && sender == m_Widgets[MAP_SLOT] && !IsSliding()) {
        m_MapPressed = true;
        m_TapValid = true;
    }
    // The release of a touch that was down for less than a frame: the tap it was.
    if (eventType == GUI_EVENT_RELEASE && sender == m_Widgets[MAP_SLOT] && m_ReleasePending) {
        // The press event has set m_MapPressed by now, but no move was measured against it, so the
        // whole distance from landing to release is checked here. After an ordinary touch
        // m_ReleasePending is false, which keeps the tap from running twice.
        const bool tap =
            m_MapPressed && g_HudManager != nullptr && !g_HudManager->IsBeyondDragThreshold(m_PressStart, m_ReleaseAt);
        m_ReleasePending = false;
        m_MapPressed = false;
        m_TapValid = false;
        if (tap)
            TapMapAt(m_ReleaseAt);
    }
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_CurrentTab, nullptr, nullptr, sender, eventType, &tab)) {
    case InfoFrameAction::Close: CloseNow(); return;
    case InfoFrameAction::SwitchTab:
        // Set before BuildTab, which chooses the page by it; ClearTab must come between them
        // because both pages share slots.
        m_CurrentTab = tab;
        m_Tabs.Apply(m_CurrentTab);
        ClearTab();
        BuildTab();
        // The key makes the page taller: it stays on the screen, clear of the corner controls.
        if (g_HudTemplates != nullptr)
            g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
        // Back on tab 0 no tool is active.
        StopEditorTool();
        return;
    case InfoFrameAction::CurrentTabTapped: m_Tabs.Apply(m_CurrentTab); return;
    case InfoFrameAction::Rename:
    case InfoFrameAction::None: return;
    }
}

bool LoMap::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // The base update's result is returned either way; only the held button and the editor tools
    // wait until the window accepts input.
    if (!AcceptsInput())
        return finished;
    if (m_HeldWidget >= 0 && g_HudManager != nullptr && g_HudManager->IsMouseUI())
        if (GUIObject* held = GetWidget(m_HeldWidget))
            g_HudManager->ButtonSetOn(held);
    if (m_CurrentTab == 0)
        EditorUpdate(dt);
    return finished;
}

bool LoMap::HitTest(const MthVector2& point) { return drag_layout_covers(m_Frame, point) || EditorHitTest(point); }

bool LoMap::OwnsWidget(GUIObject* object) { return info_owns_widget(m_Widgets, object); }

void LoMap::ReleaseWidgets() {
    // The page's widgets go before the frame whose body they are attached to.
    ClearTab();
    lo_box_destroy(m_Frame.m_Shadow);
    lo_box_destroy(m_Frame.m_Root);
    // The slots below the page still point at frame parts and tab buttons, so they are only
    // forgotten here, not destroyed one by one.
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
    // Emptied because the destructor calls this method too: after an earlier release it must not
    // find pointers to destroyed widgets.
    m_Frame = DragLayoutParts{};
    m_Tabs.Forget();
}
