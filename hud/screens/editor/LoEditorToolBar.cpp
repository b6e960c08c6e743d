/*
 * Builds the corner buttons and tool plate shared by the editor bars and turns touches and keys
 * into view turns, map openings and tool openings. The constructor makes the widgets, while the
 * derived bar's first opening waits for Update to find the editor controller. OnEvent sorts
 * presses, leaves and releases; hotkeys for tools are fed through it as releases. A press on the
 * map starts a hold that Update times, and a leave, a drag, a map tap or the opened menu ends it.
 */
#include "hud/screens/editor/LoEditorToolBar.h"

#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudScenery.h"
#include "hud/screens/editor/HudEditor.h"

namespace {

constexpr int LAYER = 15;
constexpr float BUTTON_SIZE = 24.0f;
constexpr float ICON_SIZE = 30.0f;
constexpr int MAP_SCREENS[] = {LAYOUT_MAP};

// An invisible touch area that enlarges a button; it takes touches outside any parent.
GUIView* make_area(GUIObject* parent, int horz, int vert, float x, float y, float w, float h) {
    GUIView* area = screen_view(LAYER, parent, horz, vert, x, y, w, h, SCREEN_INK_CLEAR);
    if (area == nullptr)
        return nullptr;
    area->SetCanCollide(true);
    area->SetCheckParentCollision(false);
    return area;
}

// The shared look: default panel colour, the editor and tab button styles (their warm backings),
// white icons. (The "icon tint" setters tint the backings: white ones left the white icons
// unseen.)
void reset_style(HudTemplates& t) {
    // The templates are one shared object, so settings left by an earlier button are cleared
    // before this look goes on. Calling it again between groups of buttons does the same for the
    // bar's own settings.
    t.Reset();
    t.UseDefaultPanelColour();
    t.UseEditorButtonStyle();
    t.UseTabButtonStyle();
    t.SetButtonTintNormal(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonTintPressed(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonTintDisabled(1.0f, 1.0f, 1.0f, 1.0f);
    t.SetButtonTintToggled(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

// The tool table is stored before BuildWidgets reads it. OnFirstUpdate cannot be called from here,
// because the derived part of the bar does not exist yet.
LoEditorToolBar::LoEditorToolBar(const char* mapId, const ToolShape* tools, bool restackAlways)
    : m_MapId(mapId), m_Shapes(tools), m_RestackAlways(restackAlways) {
    BuildWidgets();
}

// ReleaseWidgets is final, so the call from the destructor runs the same code as a call from
// outside.
LoEditorToolBar::~LoEditorToolBar() { ReleaseWidgets(); }

void LoEditorToolBar::BuildWidgets() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    reset_style(t);

    // Top right: the rotations, then the map over its wide area.
    const BuildBarCorner corner = build_bar_corner();
    const BuildBarPlace &rr = corner.m_RotateRight, &rra = corner.m_RotateRightArea;
    const BuildBarPlace &rl = corner.m_RotateLeft, &rla = corner.m_RotateLeftArea;
    const BuildBarPlace &map = corner.m_Map, &mapArea = corner.m_MapArea;
    m_RotateRightArea =
        make_area(nullptr, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, rra.m_X, rra.m_Y, rra.m_Width, rra.m_Height);
    t.SetButtonSize(rr.m_Width, rr.m_Height);
    build_bar_corner_button_style(t, BUILD_BAR_ROTATE_RIGHT_ICON, false);
    m_RotateRight = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), nullptr, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
                                 "Main01RotateRight", rr.m_X, rr.m_Y);
    m_RotateLeftArea =
        make_area(nullptr, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, rla.m_X, rla.m_Y, rla.m_Width, rla.m_Height);
    build_bar_corner_button_style(t, BUILD_BAR_ROTATE_LEFT_ICON, false);
    m_RotateLeft = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), nullptr, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
                                "Main01RotateLeft", rl.m_X, rl.m_Y);
    m_MapArea = make_area(nullptr, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, mapArea.m_X, mapArea.m_Y, mapArea.m_Width,
                          mapArea.m_Height);
    // Drops the rotation buttons' style before the map button gets its own size and frames. The
    // map uses one icon and one backing for all four button states.
    reset_style(t);
    t.SetButtonSize(map.m_Width, map.m_Height);
    const int mapIcon = build_bar_corner_region(BUILD_BAR_MAP_ICON);
    const int mapBacking = build_bar_corner_region(BUILD_BAR_MAP_BACKING);
    t.SetButtonFrames(mapIcon, mapIcon, mapIcon, mapIcon, mapBacking, mapBacking, mapBacking, mapBacking);
    m_Map = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), nullptr, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, m_MapId,
                         map.m_X, map.m_Y);

    // Bottom left: the plate the tools sit on.
    reset_style(t);
    // The plate's width of 72 is three buttons of BUTTON_SIZE 24.
    m_Plate = build_bar_plate(t, LAYER, 72.0f, 40.0f);
    // Without a plate or a table the bar keeps its corner buttons and the tool slots stay null,
    // which ToolOf and GetToolButton allow for.
    if (m_Plate == nullptr || m_Shapes == nullptr)
        return;
    t.SetButtonSize(BUTTON_SIZE, BUTTON_SIZE);
    // A tool in use lit as the park's build bar lights it.
    t.SetButtonIconTintToggled(0.95f, 0.9f, 0.85f, 1.0f);
    for (int i = 0; i < TOOL_COUNT; ++i) {
        const ToolShape& s = m_Shapes[i];
        t.SetButtonFrames(s.m_Image, s.m_Image, s.m_Image, s.m_Image, s.m_Backing, s.m_BackingPressed,
                          s.m_BackingPressed, s.m_BackingPressed);
        m_Tools[i] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), m_Plate, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER,
                                  s.m_Id, s.m_X, 0.0f);
        build_bar_tool_icon(m_Tools[i], ICON_SIZE, s.m_IconRaise);
    }
}

void LoEditorToolBar::OnScreenResized() {
    for (GUIObject* button : {m_RotateRight, m_RotateLeft, m_Map})
        build_bar_corner_restyle(button);
}

void LoEditorToolBar::ReleaseWidgets() {
    // The plate's children go with it.
    GUIObject* roots[] = {m_RotateRightArea, m_RotateRight, m_RotateLeftArea, m_RotateLeft, m_MapArea, m_Map, m_Plate};
    for (GUIObject* root : roots)
        lo_box_destroy(root);
    // Cleared so that a second call, such as the destructor's after an earlier release, meets no
    // stale pointers.
    m_RotateRightArea = m_RotateLeftArea = m_MapArea = nullptr;
    m_RotateRight = m_RotateLeft = m_Map = nullptr;
    m_Plate = nullptr;
    for (GUIButtonIcon*& tool : m_Tools)
        tool = nullptr;
    // m_Held may point at the map button or area just destroyed, so the hold must not outlive
    // them.
    EndHold();
}

bool LoEditorToolBar::HitTest(const MthVector2& point) {
    // The corner is tested by its enlarged touch areas and the tools by their plate. Touches
    // between two tool buttons therefore still count as the bar's.
    return hud_widget_covers(m_RotateRightArea, point) || hud_widget_covers(m_RotateLeftArea, point) ||
           hud_widget_covers(m_MapArea, point) || hud_widget_covers(m_Plate, point);
}

// Maps only the areas: a corner button passed in itself gives null. OnEvent relies on that to tell
// a touch on the area from one on the button.
GUIButtonIcon* LoEditorToolBar::ButtonOfArea(const GUIObject* area) const {
    if (area == nullptr)
        return nullptr;
    if (area == m_RotateRightArea)
        return m_RotateRight;
    if (area == m_RotateLeftArea)
        return m_RotateLeft;
    if (area == m_MapArea)
        return m_Map;
    return nullptr;
}

int LoEditorToolBar::ToolOf(const GUIObject* sender) const {
    // The null test matters when the tools were not built: a null sender would otherwise equal the
    // first empty slot and count as tool 0.
    for (int i = 0; i < TOOL_COUNT; ++i)
        if (sender != nullptr && sender == m_Tools[i])
            return i;
    return -1;
}

void LoEditorToolBar::StartHold(GUIObject* held) {
    m_Holding = true;
    m_HoldTime = 0.0f;
    m_Held = held;
}

void LoEditorToolBar::EndHold() {
    m_Holding = false;
    m_HoldTime = 0.0f;
    m_Held = nullptr;
}

void LoEditorToolBar::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    // A drag is no long press.
    if (m_Holding && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        EndHold();
}

void LoEditorToolBar::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    HudManager& hud = *g_HudManager;
    GUIButtonIcon* button = ButtonOfArea(sender);
    const bool map = sender == m_Map || sender == m_MapArea;
    switch (eventType) {
    case GUI_EVENT_PRESS:
        // An area's press has to be passed to its button to show there. A press on the button
        // itself, or on a tool, only needs the click sound.
        if (button != nullptr)
            hud.PressButton(button);
        else if (sender == m_Map || sender == m_RotateRight || sender == m_RotateLeft || ToolOf(sender) >= 0)
            hud.PlayClickSound();
        if (map)
            StartHold(sender);
        return;
    case GUI_EVENT_TOUCH_LEAVE:
        if (button != nullptr)
            hud.ReleaseButton(button);
        // A finger that slid off the map must not open the view options menu later.
        if (map)
            EndHold();
        return;
    case GUI_EVENT_RELEASE: break;
    default: return;
    }
    if (sender == m_RotateRight || sender == m_RotateRightArea || sender == m_RotateLeft ||
        sender == m_RotateLeftArea) {
        hud.PlayReleaseSoundPanned();
        Rotate(sender == m_RotateRight || sender == m_RotateRightArea ? 1 : -1);
    } else if (map) {
        ShowMap();
    } else if (const int tool = ToolOf(sender); tool >= 0) {
        ActivateTool(tool);
    }
    // Reached after every accepted release, including those of the rotations, map and tools, since
    // no branch above returns.
    build_bar_answer_view_option(sender);
}

bool LoEditorToolBar::TakeRotateKey(int keyCode) {
    if (g_HudManager == nullptr || !g_HudManager->IsKeyForAction(keyCode, HUD_ACTION_ROTATE_VIEW))
        return false;
    g_HudManager->PlayReleaseSoundCentred();
    Rotate(-1);
    return true;
}

int LoEditorToolBar::TakeToolKey(int keyCode, const ToolHotkey* keys, int count) {
    for (int k = 0; k < count && g_HudManager != nullptr; ++k)
        if (g_HudManager->IsKeyForAction(keyCode, keys[k].m_Action)) {
            // Sent as a button release, so the key passes the same TakeEvent check as a touch. The
            // result is the place in keys, not the tool number, and it is returned even if that
            // check refuses the event.
            OnEvent(GetToolButton(keys[k].m_Tool), GUI_EVENT_RELEASE);
            return k;
        }
    return -1;
}

void LoEditorToolBar::Rotate(int turns) {
    if (g_GameSession == nullptr)
        return;
    // Only the sign of turns counts: 1 sends 1, and -1 sends 255, which is -1 in eight bits.
    g_GameSession->RotateView(0, turns > 0 ? 1 : 255);
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UpdateMiniViews();
    // With a scenery tool open, its piece turns in the same direction as the view.
    if (HudScenery* scenery = g_HudEditor != nullptr ? g_HudEditor->GetSceneryTool() : nullptr) {
        if (turns > 0)
            scenery->RotateNext();
        else
            scenery->RotatePrev();
    }
}

void LoEditorToolBar::ShowMap() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    // A tap shorter than the hold time ends the timer here; left running, it would open the view
    // options menu over the map.
    EndHold();
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr)
        return;
    if (HudLayout* open = build_bar_open_screen(MAP_SCREENS))
        build_bar_raise(open);
    else if (layouts->MakeRoomForInfoWindow())
        layouts->OpenLayout(LAYOUT_MAP, true);
}

void LoEditorToolBar::ActivateTool(int tool) {
    HudManager* hud = g_HudManager;
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (hud == nullptr || layouts == nullptr || g_HudEditor == nullptr || m_Shapes == nullptr || tool < 0 ||
        tool >= TOOL_COUNT)
        return;
    hud->PlayReleaseSoundPanned();
    // Read before a tool is raised or opened, since opening one can change the mode.
    // build_bar_settle_windows needs the earlier value to tell whether a construction mode has
    // just started.
    const int before = hud->GetConstructionMode();
    const ToolShape& s = m_Shapes[tool];
    if (HudLayout* open = build_bar_open_screen(s.m_Screens, s.m_ScreenCount))
        build_bar_raise(open);
    else if (layouts->MakeRoomForInfoWindow())
        // Room means the oldest window really went: a pinned one asked to close stays.
        OpenTool(tool);
    build_bar_settle_windows(before, m_RestackAlways);
}

bool LoEditorToolBar::Update(float dt) {
    HudLayout::Update(dt);
    // Until the editor controller exists the hold does not advance and the first update stays
    // pending, so OnFirstUpdate can use the controller.
    if (g_HudEditor == nullptr)
        return IsFinished();
    // An array of GUIButtonIcon pointers does not convert to one of GUIObject pointers, so the row
    // is copied.
    GUIObject* row[TOOL_COUNT];
    for (int i = 0; i < TOOL_COUNT; ++i)
        row[i] = m_Tools[i];
    build_bar_update_gamepad(m_Tools[1], row, TOOL_COUNT);
    if (m_FirstUpdatePending) {
        // Cleared before the call, so an update reached from inside OnFirstUpdate does not open
        // the first tool twice.
        m_FirstUpdatePending = false;
        OnFirstUpdate();
    }
    UpdateHold(dt);
    return IsFinished();
}

void LoEditorToolBar::UpdateHold(float dt) {
    if (!m_Holding)
        return;
    m_HoldTime += dt;
    // The time must pass HOLD_SECONDS, not just reach it. With frames of 0.125 s the sums are
    // 0.125, 0.25 and 0.375, so the menu opens on the third.
    if (m_HoldTime <= HOLD_SECONDS)
        return;
    if (g_HudManager != nullptr)
        g_HudManager->OpenViewOptionsMenu(m_Held, BUILD_BAR_VIEW_OPTIONS_PREFIX);
    // Lifting the finger must not also show the map.
    GUIObject* lifted[] = {m_Map, m_MapArea};
    build_bar_ignore_release(lifted, 2);
    // Ends the hold so the menu opens once per press and not again on each later frame.
    EndHold();
}
