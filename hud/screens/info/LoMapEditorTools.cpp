// The park map window's scenario editor tools: land ownership with the map size, park
// entrances and the guests' start, each placed from the park view and applied through the
// session's editor calls. Every call's record goes to the editor HUD as its current record.
#include <algorithm>
#include <cstdio>

#include "engine/HelixEngine.h"
#include "game/core/editor_types.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/info/LoMap.h"

namespace {

// The session kind for which SetUpEditorTools leaves the map tools hidden, even when an editor HUD
// exists.
constexpr int STATUS_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;
// Height of the tool buttons, the ownership list and the panels' text buttons. PlaceToolButtons
// also takes half of it to find the row's centre, so a new value moves the row as well.
constexpr float ROW = 20.0f;
constexpr float TOOL_LABEL_SCALE = 0.65f;
constexpr float SIZE_CHAR_SIZE = 0.65f;
constexpr float SIZE_BACKING[4] = {0.95f, 0.9f, 0.85f, 0.9f};  // light under the dark value
// Size of the label buffers, terminator included. snprintf cuts a longer translation at 159 bytes
// instead of overrunning.
constexpr int LABEL_BYTES = 160;
// Format for the ownership pop-up's name prefix, filled from the map's subject. Opening the pop-up
// and recognising its answer both build the prefix from it, so the two match only while they share
// this format.
constexpr const char* POPUP_PREFIX = "%llX";

// Indexed like TOOL_KEYS and the tool button slots. Index i belongs to tool mode i + 1, which is
// what a press on the button passes to ChooseTool, so a reorder here must follow the mode values.
constexpr const char* TOOL_NAMES[LoMap::TOOL_COUNT] = {"MapTabLand", "MapTabEntrance", "MapTabGuest"};
constexpr const char* TOOL_KEYS[LoMap::TOOL_COUNT] = {"HUD_MAP_LAND", "HUD_MAP_ENTRANCE", "HUD_MAP_GUESTS"};
constexpr int OWNERSHIP_TYPES = 5;
// The index is the ownership type itself: it is compared with the record's m_OwnershipType and
// sent to SetLandOwnershipType. Moving a row would give a type another type's text.
constexpr const char* OWNERSHIP_KEYS[OWNERSHIP_TYPES] = {
    "HUD_MAP_NOT_OWNED_NOT_FOR_SALE",       "HUD_MAP_LAND_OWNED",
    "HUD_MAP_CONSTRUCTION_RIGHTS_OWNED",    "HUD_MAP_LAND_FOR_SALE",
    "HUD_MAP_CONSTRUCTION_RIGHTS_FOR_SALE",
};
// Tiles along one side of the square map. Both limits are inclusive in MapSizeStepAllowed.
constexpr int MAP_TILES_MIN = 50;
constexpr int MAP_TILES_MAX = 256;

void release_sound() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
}
// Takes an empty slot or a widget of another type without effect, since the cast then yields null.
// The centring and position are set again with each text.
void set_label(GUIObject* w, const char* text) {
    if (auto* button = dynamic_cast<GUIButtonFrame*>(w))
        if (GUIText* label = button->GetLabel()) {
            label->SetText(text);
            label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
            label->SetPositionXY(0.0f, 0.0f);
        }
}
// "(%s)" round a hint when the tool has no place yet.
void set_action_label(GUIObject* w, bool valid, const char* actionKey, const char* hintKey) {
    // Reserves room for the brackets too: a long hint is cut at its end, which loses the closing
    // bracket first.
    char text[LABEL_BYTES];
    if (valid)
        std::snprintf(text, sizeof text, "%s", hud_text(actionKey));
    else
        std::snprintf(text, sizeof text, "(%s)", hud_text(hintKey));
    set_label(w, text);
}
// A screen point as the session's picks take it.
int32_t whole(float v) { return int32_t(v); }

// Gives null both for a missing session and for a negative hit type, so callers need one test
// before reading the tile. The float coordinates lose their fraction on the way: 12.9 is picked as
// 12.
const PickResult* pick(const MthVector2& at, uint32_t mask) {
    if (g_GameSession == nullptr)
        return nullptr;
    const PickResult& result = g_GameSession->LocateAtScreenPoint(0, whole(at.x), whole(at.y), mask);
    return result.m_HitType >= 0 ? &result : nullptr;
}

// Quarter turns back without a negative remainder at 0.
int turn_back(int direction) { return ((direction % 4) + 4 + 3) % 4; }

}  // namespace

// ---- Shared reads ---------------------------------------------------------------------------------

const char* LoMap::OwnershipText(int type) {
    // Any type outside 0 to 4 reads "Unknown". RefreshEditorTools relies on this when it passes -1
    // for want of a record.
    return type >= 0 && type < OWNERSHIP_TYPES ? hud_text(OWNERSHIP_KEYS[type]) : "Unknown";
}

// Tests the size the map has now, not the size after the step. At 256 a step up still passes here,
// and the session's ChangeMapSize gives the answer to it; a size of 49 stops steps in both
// directions.
bool LoMap::MapSizeStepAllowed(const EditorStateRecord* record) {
    return record != nullptr && record->m_MapSize >= MAP_TILES_MIN && record->m_MapSize <= MAP_TILES_MAX;
}

// The result may be an empty string, and both callers then give up rather than open or match a
// pop-up without a name.
void LoMap::OwnershipPopupPrefix(char* out, size_t capacity) const {
    info_subject_name(out, capacity, POPUP_PREFIX, GetSubject());
}

// Keeps the pointer, not a copy, and shares it with the editor HUD. A refused record is stored as
// well, since it still describes the editor's state; a null one leaves the earlier record in place
// and counts as refused.
bool LoMap::TakeEditorRecord(const EditorStateRecord* record) {
    if (record == nullptr)
        return false;
    m_EditorRecord = record;
    if (g_HudEditor != nullptr)
        g_HudEditor->SetStateRecord(record);
    return record->m_Accepted != 0;
}

// The refusal text comes from the record, so a null record returns false without a warning.
bool LoMap::TakeAndWarn(const EditorStateRecord* record, bool warn) {
    const bool accepted = TakeEditorRecord(record);
    if (!accepted && warn && record != nullptr)
        info_warn(record->m_RefusalText);
    return accepted;
}

// ---- Set-up and ending ----------------------------------------------------------------------------

void LoMap::SetUpEditorTools() {
    // Off by default: the tools appear only with both an editor HUD and a session, and only when
    // the session's kind is not the track designer's.
    m_ToolsShown = false;
    m_ToolMode = TOOL_NONE;
    if (g_HudEditor != nullptr && g_GameSession != nullptr) {
        if (g_GameSession->GetStatus().m_Kind != STATUS_TRACK_DESIGNER) {
            m_ToolsShown = true;
            m_ToolMode = TOOL_LAND;
            // The session's land tool is begun together with m_ToolMode, because EndEditorTool
            // later picks the matching end call from that mode.
            TakeEditorRecord(g_GameSession->BeginLandOwnershipTool());
        }
    }
    m_ToolSize = TOOL_SIZE_MIN;
    m_ToolPositionValid = false;
    m_RemoveMode = false;
    m_ActionApplied = false;
    ForgetLastPick();
    m_GuestStartDirection = 0;
    m_SizeRepeat.Clear();
}

// With tile coordinates counted from 0, -1 matches no pick, so the next touch cannot pass for a
// second touch on the same spot.
void LoMap::ForgetLastPick() {
    m_LastPickX = -1;
    m_LastPickY = -1;
    m_LastPickZ = 0;
}

// Clears the placing state, then ends the session's tool named by m_ToolMode. It must therefore
// run before the mode changes; otherwise the wrong tool would be ended, or none. The mode itself
// is left for the caller to set.
void LoMap::EndEditorTool() {
    m_ToolPositionValid = false;
    m_SameSpot = false;
    m_RemoveMode = false;
    ForgetLastPick();
    if (g_GameSession == nullptr)
        return;
    switch (m_ToolMode) {
    case TOOL_LAND: TakeEditorRecord(g_GameSession->EndLandOwnershipTool()); break;
    case TOOL_ENTRANCE: TakeEditorRecord(g_GameSession->EndParkEntranceTool()); break;
    case TOOL_GUESTS: TakeEditorRecord(g_GameSession->EndGuestSpawnTool()); break;
    default: break;
    }
}

// The mode is cleared last, since EndEditorTool reads it.
void LoMap::StopEditorTool() {
    EndEditorTool();
    m_ToolMode = TOOL_NONE;
}

// ---- Building -------------------------------------------------------------------------------------

bool LoMap::BuildEditorTools() {
    if (!m_ToolsShown)
        return false;
    // The tool row takes 22 units under the map and the panel follows. With a map 200 high and a
    // panel of 40, m_ToolTop is 222 and the page 262 high.
    m_ToolTop = m_MapHeight + 22.0f;
    BuildToolButtons();
    // Measured downwards from the body's top, hence negative. MakeToolPanel reads it, so it has to
    // be set before BuildToolPanel.
    m_ToolPanelY = -(m_MapHeight + 21.0f);
    BuildToolPanel();
    // The panel's buttons are mostly made with empty labels; this call fills them in and sets what
    // is shown and enabled.
    RefreshEditorTools();
    SetPageWidth(m_Width);
    SetPageHeight(m_ToolTop + m_ToolPanelHeight);
    ApplyToolButtons();
    return true;
}

void LoMap::BuildToolButtons() {
    if (g_HudTemplates == nullptr || m_Frame.m_Body == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    for (int i = 0; i < TOOL_COUNT; ++i) {
        // Any earlier button goes first, so building again does not leave two in one place.
        lo_box_destroy(m_Widgets[TOOL_BUTTON_SLOT + i]);
        m_Widgets[TOOL_BUTTON_SLOT + i] = nullptr;
        // The template object is shared and holds its settings between calls, so each button
        // starts from Reset and sets its own before MakeTextButton.
        t.Reset();
        t.UseToolButtonStyle();
        t.SetTextButtonFrames(15, 15, 11, 11);
        t.SetTextButtonLabelScale(TOOL_LABEL_SCALE, TOOL_LABEL_SCALE);
        t.SetTextButtonSize(m_Width / 3.0f - 2.0f, ROW);
        // On the window's own layer: above it (the selectors' rows lie lower) the row would
        // take the touches meant for an ownership pop-up opened over it, and show through
        // windows in front of the map.
        GUIButtonFrame* button =
            t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer), m_Frame.m_Body, GUI_ANCHOR_CENTER,
                             GUI_ANCHOR_TOP, hud_text(TOOL_KEYS[i]), TOOL_NAMES[i], 0.0f, 0.0f);
        if (button == nullptr)
            continue;
        // Toggle buttons keep a state between presses, which ApplyToolButtons uses to mark the
        // chosen tool.
        button->SetToggle(true);
        set_label(button, hud_text(TOOL_KEYS[i]));
        m_Widgets[TOOL_BUTTON_SLOT + i] = button;
    }
    // The buttons are made at 0, 0; their real places come from the same method that relayouts
    // use.
    PlaceToolButtons();
}

void LoMap::PlaceToolButtons() {
    // With a width of 210 each button is 68 wide and their centres stand at -68, 0 and 68. The
    // three cover 204 units, which leaves 3 free on each side.
    const float b = m_Width / 3.0f - 2.0f;
    for (int i = 0; i < TOOL_COUNT; ++i)
        if (GUIObject* button = m_Widgets[TOOL_BUTTON_SLOT + i]) {
            button->SetSize(b, ROW);
            // Between the map's bottom (3 under its height) and the panel's top.
            button->SetPositionXY(float(i - 1) * b, -(m_MapHeight + 2.0f + ROW / 2.0f));
        }
}

// Works from the highest slot down so that the panel, in the lowest one, goes after the widgets
// standing on it. Emptying the slots matters as much: events are matched against them, and a stale
// pointer could claim a new widget's events.
void LoMap::ClearToolPanel() {
    for (int i = WIDGET_SLOTS - 1; i >= TOOL_PANEL_SLOT; --i) {
        lo_box_destroy(m_Widgets[i]);
        m_Widgets[i] = nullptr;
    }
}

// Replaces the panel by the one for the current mode. The height is first set to the no-panel
// value, so with no tool chosen the page shrinks back to the map and the tool row; MakeToolPanel
// overwrites it otherwise.
void LoMap::BuildToolPanel() {
    m_ToolPanelHeight = NO_PANEL_HEIGHT;
    ClearToolPanel();
    switch (m_ToolMode) {
    case TOOL_LAND: BuildLandPanel(); break;
    case TOOL_ENTRANCE: BuildEntrancePanel(); break;
    case TOOL_GUESTS: BuildGuestPanel(); break;
    default: break;
    }
    // Only now is the height of the new panel known.
    SetPageHeight(m_ToolTop + m_ToolPanelHeight);
}

namespace {

// The y given is the panel's top edge, while the view is placed by its centre: a top of -221 and a
// height of 40 put it at -241.
GUIView* make_panel(int layer, GUIObject* body, float y, float width, float height) {
    return info_make_view(layer, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, y - height / 2.0f, width, height,
                          SCREEN_INK_NONE);
}

// Placed from the panel's bottom right corner, with an empty label that the caller or
// RefreshEditorTools fills. Without the templates or a panel it returns null and the slot stays
// empty.
GUIButtonFrame* make_text_button(int layer, GUIObject* panel, bool red, float width, float x, float y) {
    if (g_HudTemplates == nullptr || panel == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    if (red)
        t.UseToolButtonStyleB();
    else
        t.UseToolButtonStyle();
    if (screen_pointer_mode()) {
        // No backing with a pointer: the label stands on the dark panel, in its pale ink.
        t.UseLightTextButtonTints();
        t.SetTextButtonLabelColourNormal(SCREEN_INK_PALE[0], SCREEN_INK_PALE[1], SCREEN_INK_PALE[2],
                                         SCREEN_INK_PALE[3]);
    }
    t.SetTextButtonSize(width, ROW);
    return t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, layer), panel, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, "",
                            nullptr, x, y);
}

// The image is the same in all four of its frames; only the backing differs, with normal for the
// first and other for the remaining three.
GUIButtonIcon* make_icon_button(int layer, GUIObject* panel, int image, int normal, int other, int horz, int vert,
                                float x, float y) {
    if (g_HudTemplates == nullptr || panel == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetButtonFrames(image, image, image, image, normal, other, other, other);
    // A disabled button vanishes.
    t.SetButtonTintDisabled(1.0f, 0.85f, 0.25f, 0.0f);
    t.SetButtonIconTintDisabled(0.75f, 0.7f, 0.65f, 0.0f);
    return t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, layer), panel, horz, vert, nullptr, x, y);
}

GUIText* make_text(int layer, GUIObject* parent, int horz, float x, float y, const float ink[4], int justify) {
    GUIText* text = screen_text(layer, parent, horz, GUI_ANCHOR_CENTER, x, y, SIZE_CHAR_SIZE, ink, justify);
    if (text == nullptr)
        return nullptr;
    // Stays blank until RefreshEditorTools has a value for it.
    text->SetText("");
    return text;
}

}  // namespace

// Records the height before making the view, because BuildToolPanel sizes the page from it and
// BuildLandPanel derives its first row from it. A null return tells the builders to add nothing.
GUIObject* LoMap::MakeToolPanel(float height) {
    m_ToolPanelHeight = height;
    m_Widgets[TOOL_PANEL_SLOT] = make_panel(m_Layer, m_Frame.m_Body, m_ToolPanelY, m_Width - 4.0f, height);
    return m_Widgets[TOOL_PANEL_SLOT];
}

void LoMap::BuildLandPanel() {
    GUIObject* panel = MakeToolPanel(LAND_PANEL_HEIGHT);
    if (panel == nullptr)
        return;
    const float p = m_Width;
    // The map size row: "Map size:" [-] [WxH] [+], its buttons' tops a unit under the panel's
    // (the tool row above reaches a unit into the panel; at the panel's top they overlapped).
    const float rowY = m_ToolPanelHeight / 2.0f - 11.0f;
    // rowY counts up from the panel's centre: in a panel 100 high it is 39, which is 11 under the
    // top edge.
    m_Widgets[SIZE_LABEL_SLOT] =
        make_text(m_Layer, panel, GUI_ANCHOR_LEFT, 4.0f, rowY, SCREEN_INK_DIM, GUIText::JUSTIFY_LEFT);
    m_Widgets[SIZE_BOX_SLOT] =
        info_make_view(m_Layer, panel, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, -48.0f, rowY, 56.0f, 16.0f, SIZE_BACKING);
    // The text's parent is the backing box, so the box has to be made first.
    m_Widgets[SIZE_TEXT_SLOT] = make_text(m_Layer, m_Widgets[SIZE_BOX_SLOT], GUI_ANCHOR_CENTER, 0.0f, 0.0f,
                                          SCREEN_INK_DARK, GUIText::JUSTIFY_CENTER);
    m_Widgets[MAP_SMALLER_SLOT] =
        make_icon_button(m_Layer, panel, 20, 127, 128, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, -88.0f, rowY);
    m_Widgets[MAP_LARGER_SLOT] =
        make_icon_button(m_Layer, panel, 21, 131, 132, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, -10.0f, rowY);

    // The ownership list, the brush size and the action.
    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        t.SetListButtonSize(p - 26.0f, ROW);
        // Positions are to the button's centre. For a width p of 226 the list is 200 wide and
        // centred at -102, so it ends 2 units from the panel's right edge and leaves a strip on
        // the left for the icon buttons.
        m_Widgets[OWNERSHIP_LIST_SLOT] =
            t.MakeListButton(lo_box_spawn(GUITYPE_BUTTON_BAR, m_Layer), panel, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "",
                             nullptr, false, -(p - 26.0f) / 2.0f - 2.0f, -32.0f);
    }
    // These two stand in the strip left of the list and the action button, level with them. They
    // change the brush, not the map size.
    m_Widgets[TOOL_SMALLER_SLOT] =
        make_icon_button(m_Layer, panel, 115, 1, 2, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 10.0f, 32.0f);
    m_Widgets[TOOL_LARGER_SLOT] =
        make_icon_button(m_Layer, panel, 116, 1, 2, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 10.0f, 10.0f);
    m_Widgets[LAND_ACTION_SLOT] = make_text_button(m_Layer, panel, false, p - 26.0f, -(p - 26.0f) / 2.0f - 2.0f, 10.0f);
}

void LoMap::BuildEntrancePanel() {
    GUIObject* panel = MakeToolPanel(SMALL_PANEL_HEIGHT);
    if (panel == nullptr)
        return;
    const float p = m_Width;
    const float x = -(p - 26.0f) / 2.0f - 2.0f;
    // Placing and removing share one spot. RefreshEditorTools shows one of the two according to
    // m_RemoveMode, so they must keep the same size and position.
    m_Widgets[ENTRANCE_PLACE_SLOT] = make_text_button(m_Layer, panel, false, p - 26.0f, x, 10.0f);
    m_Widgets[ENTRANCE_REMOVE_SLOT] = make_text_button(m_Layer, panel, true, p - 26.0f, x, 10.0f);
    // Set once here, as this button has no hint form and RefreshEditorTools does not label it
    // again.
    set_label(m_Widgets[ENTRANCE_REMOVE_SLOT], hud_text("HUD_SCENERY_REMOVE"));
    m_Widgets[ENTRANCE_ROTATE_SLOT] =
        make_icon_button(m_Layer, panel, 45, 1, 2, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 10.0f, 10.0f);
}

void LoMap::BuildGuestPanel() {
    GUIObject* panel = MakeToolPanel(SMALL_PANEL_HEIGHT);
    if (panel == nullptr)
        return;
    const float p = m_Width;
    const bool pointer = screen_pointer_mode();
    // Without a rotate button the action can take the strip on the left too: for p of 226 it is
    // 220 wide with a pointer and 200 with touch.
    const float width = pointer ? p - 6.0f : p - 26.0f;
    m_Widgets[GUEST_SET_SLOT] = make_text_button(m_Layer, panel, false, width, -width / 2.0f - 1.0f, 10.0f);
    // The pointer gives the direction from what it points at; a touch turns it here.
    if (!pointer)
        m_Widgets[GUEST_ROTATE_SLOT] =
            make_icon_button(m_Layer, panel, 45, 1, 2, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 10.0f, 10.0f);
}

// The chosen tool's button gets false and the others true. In mode 2, for example, button 1 gets
// false and buttons 0 and 2 get true; with no tool chosen all three get true.
void LoMap::ApplyToolButtons() {
    for (int i = 0; i < TOOL_COUNT; ++i)
        if (auto* button = dynamic_cast<GUIButton*>(m_Widgets[TOOL_BUTTON_SLOT + i]))
            button->SetToggleState(m_ToolMode != i + 1);
}

// Brings the current panel in line with the record, the brush size and the placing flags. It
// changes nothing in the session, so it can be called after any step, but it has to follow
// BuildToolPanel, whose new widgets know no state.
void LoMap::RefreshEditorTools() {
    if (!m_ToolsShown || m_CurrentTab != 0)
        return;
    // Until some call has answered with a record, the session's own is read.
    const EditorStateRecord* record = m_EditorRecord != nullptr
                                          ? m_EditorRecord
                                          : (g_GameSession != nullptr ? &g_GameSession->GetEditorRecord() : nullptr);
    const bool valid = m_ToolPositionValid;
    switch (m_ToolMode) {
    case TOOL_LAND: {
        char text[LABEL_BYTES];
        if (auto* label = GUIText::FromObject(m_Widgets[SIZE_LABEL_SLOT])) {
            std::snprintf(text, sizeof text, "%s:", hud_text("HUD_MAP_MAP_SIZE"));
            label->SetText(text);
        }
        if (auto* size = GUIText::FromObject(m_Widgets[SIZE_TEXT_SLOT])) {
            // Without a record the box reads "0x0".
            const int tiles = record != nullptr ? record->m_MapSize : 0;
            std::snprintf(text, sizeof text, "%dx%d", tiles, tiles);
            size->SetText(text);
        }
        if (g_HudTemplates != nullptr && m_Widgets[OWNERSHIP_LIST_SLOT] != nullptr)
            g_HudTemplates->SetListButtonLabel(m_Widgets[OWNERSHIP_LIST_SLOT],
                                               OwnershipText(record != nullptr ? record->m_OwnershipType : -1));
        // Each brush button goes at its end of the range, and both go while there is no place: at
        // the smallest size with a valid place only the larger one shows.
        const bool smaller = m_ToolSize > TOOL_SIZE_MIN && valid;
        const bool larger = m_ToolSize < TOOL_SIZE_MAX && valid;
        screen_show(m_Widgets[TOOL_SMALLER_SLOT], smaller);
        screen_enable(m_Widgets[TOOL_SMALLER_SLOT], smaller);
        screen_show(m_Widgets[TOOL_LARGER_SLOT], larger);
        screen_enable(m_Widgets[TOOL_LARGER_SLOT], larger);
        screen_enable(m_Widgets[LAND_ACTION_SLOT], valid);
        set_action_label(m_Widgets[LAND_ACTION_SLOT], valid, "HUD_MAP_UPDATE_OWNERSHIP", "HUD_SCENERY_SELECT_POSITION");
        break;
    }
    case TOOL_ENTRANCE:
        screen_show(m_Widgets[ENTRANCE_ROTATE_SLOT], valid);
        screen_enable(m_Widgets[ENTRANCE_ROTATE_SLOT], valid);
        // Exactly one of the two is shown. The place button stays visible without a valid place,
        // disabled and with the hint as its label, while the remove button is always usable when
        // shown.
        screen_show(m_Widgets[ENTRANCE_PLACE_SLOT], !m_RemoveMode);
        screen_enable(m_Widgets[ENTRANCE_PLACE_SLOT], !m_RemoveMode && valid);
        screen_show(m_Widgets[ENTRANCE_REMOVE_SLOT], m_RemoveMode);
        screen_enable(m_Widgets[ENTRANCE_REMOVE_SLOT], m_RemoveMode);
        set_action_label(m_Widgets[ENTRANCE_PLACE_SLOT], valid, "HUD_MAP_PLACE_PARK_ENTRANCE",
                         "HUD_SCENERY_SELECT_POSITION");
        break;
    case TOOL_GUESTS:
        // With a pointer this slot is empty, since BuildGuestPanel makes no rotate button then.
        screen_show(m_Widgets[GUEST_ROTATE_SLOT], valid);
        screen_enable(m_Widgets[GUEST_ROTATE_SLOT], valid);
        screen_enable(m_Widgets[GUEST_SET_SLOT], valid);
        set_action_label(m_Widgets[GUEST_SET_SLOT], valid, "HUD_MAP_SET_GUEST_START_POSITION",
                         "HUD_MAP_SELECT_START_POSITION");
        break;
    default: break;
    }
}

// ---- Choosing a tool ------------------------------------------------------------------------------

void LoMap::ChooseTool(int mode) {
    release_sound();
    // Must come before m_ToolMode changes, as it ends whichever tool the mode still names.
    EndEditorTool();
    bool begun = false;
    if (mode == m_ToolMode) {
        m_ToolMode = TOOL_NONE;
    } else if (g_GameSession != nullptr) {
        m_ToolMode = mode;
        begun = true;
        switch (mode) {
        case TOOL_LAND: TakeEditorRecord(g_GameSession->BeginLandOwnershipTool()); break;
        case TOOL_ENTRANCE: TakeEditorRecord(g_GameSession->BeginParkEntranceTool()); break;
        case TOOL_GUESTS: TakeEditorRecord(g_GameSession->BeginGuestSpawnTool()); break;
        default: break;
        }
    }
    BuildToolPanel();
    ApplyToolButtons();
    RefreshEditorTools();
    // Only a newly begun tool displaces other construction tools. Switching a map tool off leaves
    // them alone.
    if (begun)
        CloseOtherConstructionTool();
}

// Acts on the construction modes from terraform to scenery and ignores the rest. It relies on
// those values lying next to each other, with path between or beside them.
void LoMap::CloseOtherConstructionTool() {
    if (g_HudManager == nullptr)
        return;
    const int mode = g_HudManager->GetConstructionMode();
    if (mode < HUD_CONSTRUCTION_TERRAFORM || mode > HUD_CONSTRUCTION_SCENERY)
        return;
    if (mode == HUD_CONSTRUCTION_TERRAFORM) {
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_TERRAFORM);
    } else if (g_HudEditor != nullptr) {
        if (mode == HUD_CONSTRUCTION_PATH)
            g_HudEditor->ClosePathTool();
        else
            g_HudEditor->CloseSceneryTool();
    }
    if (g_HudLayoutManager == nullptr)
        return;
    // The mode is read again, because closing the tool may have changed it. If a construction mode
    // is still set the info windows are arranged for it; otherwise they are restored.
    if (g_HudManager->GetConstructionMode() != HUD_CONSTRUCTION_NONE)
        g_HudLayoutManager->ArrangeInfoLayouts(-1);
    else
        g_HudLayoutManager->RestoreInfoLayouts();
}

// ---- Panel actions --------------------------------------------------------------------------------

void LoMap::MapSizeStep(int step) {
    if (g_GameSession == nullptr)
        return;
    const EditorStateRecord* record = m_EditorRecord != nullptr ? m_EditorRecord : &g_GameSession->GetEditorRecord();
    if (!MapSizeStepAllowed(record))
        return;
    const bool accepted = TakeAndWarn(g_GameSession->ChangeMapSize(step), m_SizeWarningAllowed);
    // A held button would raise the same warning at each refused repeat, so the first refusal
    // silences the rest. The next press allows a warning again.
    if (!accepted)
        m_SizeWarningAllowed = false;
    RefreshEditorTools();
}

// A step past either end leaves the size as it is. The session hears of the new size at once only
// when a place is set; otherwise the next pick sends it.
void LoMap::ChangeToolSize(int step) {
    release_sound();
    m_ToolSize = std::clamp(m_ToolSize + step, TOOL_SIZE_MIN, TOOL_SIZE_MAX);
    if (m_ToolPositionValid && m_EditorRecord != nullptr && g_GameSession != nullptr)
        TakeAndWarn(g_GameSession->SetLandOwnershipToolArea(m_EditorRecord->m_LandToolX, m_EditorRecord->m_LandToolY,
                                                            m_ToolSize));
    RefreshEditorTools();
}

void LoMap::RotateTool() {
    release_sound();
    if (g_GameSession == nullptr)
        return;
    // The entrance's direction is read from the record, while the guests' is kept in
    // m_GuestStartDirection so that it lasts from one pick to the next.
    if (m_ToolMode == TOOL_ENTRANCE) {
        const int direction = m_EditorRecord != nullptr ? m_EditorRecord->m_EntranceDirection : 0;
        // One quarter turn back: 0 becomes (0 + 4 + 3) % 4 = 3, and 3 becomes 2.
        TakeAndWarn(g_GameSession->RotateParkEntranceTool(turn_back(direction)));
    } else if (m_ToolMode == TOOL_GUESTS) {
        // Turned even without a valid place; the next touch pick then uses the new direction.
        m_GuestStartDirection = turn_back(m_GuestStartDirection);
        if (m_ToolPositionValid && m_EditorRecord != nullptr)
            TakeAndWarn(g_GameSession->SetGuestSpawnToolPosition(m_EditorRecord->m_GuestStartX,
                                                                 m_EditorRecord->m_GuestStartY,
                                                                 m_EditorRecord->m_GuestStartZ, m_GuestStartDirection));
    }
    RefreshEditorTools();
}

// A pointer opens the list on the press with dragSelect true, a touch on the release with false.
// The rows follow the ownership types, so the index of the answer is the type.
void LoMap::OpenOwnershipPopup(bool dragSelect) {
    GUIObject* list = m_Widgets[OWNERSHIP_LIST_SLOT];
    if (g_HudLayoutManager == nullptr || list == nullptr)
        return;
    char prefix[64];
    OwnershipPopupPrefix(prefix, sizeof prefix);
    if (prefix[0] == '\0')
        return;
    TextSelectorEntryList rows{};
    rows.m_Count = OWNERSHIP_TYPES;
    const int type = m_EditorRecord != nullptr ? m_EditorRecord->m_OwnershipType : -1;
    // With no record, or a type outside the list, no row is marked.
    rows.m_Selected = type >= 0 && type < OWNERSHIP_TYPES ? uint8_t(type) : TextSelectorEntryList::NO_SELECTION;
    for (int i = 0; i < OWNERSHIP_TYPES; ++i)
        std::snprintf(rows.m_Entries[i].m_Text, sizeof rows.m_Entries[i].m_Text, "%s", OwnershipText(i));
    g_HudLayoutManager->OpenTextSelector(list, prefix, &rows, dragSelect);
}

// Returns true when the sender is one of the tool widgets, even if the event does nothing, so that
// EditorEvent does not go on to read it as a pop-up answer. Presses give the click; the work is
// mostly done on release.
bool LoMap::OnToolPanelEvent(GUIObject* sender, int eventType) {
    const bool pointer = screen_pointer_mode();
    const bool press = eventType == GUI_EVENT_PRESS;
    const bool activated = eventType == GUI_EVENT_RELEASE;
    for (int i = 0; i < TOOL_COUNT; ++i)
        if (sender == m_Widgets[TOOL_BUTTON_SLOT + i]) {
            if (press)
                screen_click();
            else if (activated)
                ChooseTool(i + 1);
            return true;
        }
    int slot = -1;
    // Starts one above the panel's own slot, so a touch on the bare panel is not taken for a
    // control.
    for (int i = TOOL_PANEL_SLOT + 1; i < WIDGET_SLOTS; ++i)
        if (m_Widgets[i] != nullptr && sender == m_Widgets[i])
            slot = i;
    if (slot < 0)
        return false;
    if (g_GameSession == nullptr)
        return true;

    // These buttons repeat while held. The press arms the repeat, EditorUpdate makes the held
    // steps, and leaving the button or losing focus cancels. On release TakeActivation decides
    // whether a step is still due.
    if (m_ToolMode == TOOL_LAND && (slot == MAP_SMALLER_SLOT || slot == MAP_LARGER_SLOT)) {
        if (press) {
            m_SizeRepeat.Press(sender);
            m_SizeWarningAllowed = true;
            screen_click();
        } else if (eventType == GUI_EVENT_TOUCH_LEAVE || eventType == GUI_EVENT_FOCUS_LOST) {
            m_SizeRepeat.Cancel();
        } else if (activated && m_SizeRepeat.TakeActivation()) {
            MapSizeStep(slot == MAP_LARGER_SLOT ? 1 : -1);
            release_sound();
        }
        return true;
    }
    // The mode is tested with the slot, so a button counts as an action only under its own tool.
    const bool actionButton =
        (m_ToolMode == TOOL_LAND && slot == LAND_ACTION_SLOT) ||
        (m_ToolMode == TOOL_ENTRANCE && (slot == ENTRANCE_PLACE_SLOT || slot == ENTRANCE_REMOVE_SLOT)) ||
        (m_ToolMode == TOOL_GUESTS && slot == GUEST_SET_SLOT);
    if (press) {
        if (m_ToolMode == TOOL_LAND && slot == OWNERSHIP_LIST_SLOT) {
            screen_click();
            if (pointer) {
                // A pointer may press, drag to a row and let go in one movement, so the list opens
                // now and the release ends the drag.
                m_HeldWidget = slot;
                OpenOwnershipPopup(true);
            }
        } else if (!actionButton || !pointer) {
            screen_click();
        }
        return true;
    }
    if (!activated)
        return true;
    if (actionButton) {
        // The pointer acts in the park view; a touch acts here. An entrance's spot is picked
        // anew after it.
        if (!pointer) {
            release_sound();
            if (m_ToolMode == TOOL_ENTRANCE)
                ForgetLastPick();
            ApplyToolAction();
        }
        return true;
    }
    switch (m_ToolMode) {
    case TOOL_LAND:
        if (slot == TOOL_SMALLER_SLOT || slot == TOOL_LARGER_SLOT) {
            ChangeToolSize(slot == TOOL_LARGER_SLOT ? 1 : -1);
        } else if (slot == OWNERSHIP_LIST_SLOT) {
            release_sound();
            if (pointer) {
                if (g_HudLayoutManager != nullptr)
                    g_HudLayoutManager->EndTextSelectorDrag();
            } else {
                OpenOwnershipPopup(false);
            }
        }
        break;
    case TOOL_ENTRANCE:
        if (slot == ENTRANCE_ROTATE_SLOT)
            RotateTool();
        break;
    case TOOL_GUESTS:
        if (slot == GUEST_ROTATE_SLOT)
            RotateTool();
        break;
    default: break;
    }
    return true;
}

// Takes the tool widgets' events first. What remains matters only as a release while the land tool
// is active, when it may come from a row of the ownership pop-up.
void LoMap::EditorEvent(GUIObject* sender, int eventType) {
    if (!m_ToolsShown || sender == nullptr)
        return;
    if (OnToolPanelEvent(sender, eventType))
        return;
    // An answer of the ownership pop-up.
    if (eventType != GUI_EVENT_RELEASE || m_ToolMode != TOOL_LAND || g_GameSession == nullptr)
        return;
    char prefix[64];
    OwnershipPopupPrefix(prefix, sizeof prefix);
    if (prefix[0] == '\0')
        return;
    // Rows 0 to 4 set the type, while -2 and anything from 5 up only release the list button.
    // Other negative values are not treated as an answer and change nothing.
    const int n = HudLayoutManager::GetTextSelectorIndex(sender, prefix);
    GUIObject* list = m_Widgets[OWNERSHIP_LIST_SLOT];
    if (n >= 0 && n < OWNERSHIP_TYPES) {
        TakeEditorRecord(g_GameSession->SetLandOwnershipType(n));
        RefreshEditorTools();
        if (g_HudManager != nullptr && list != nullptr)
            g_HudManager->ButtonSetOff(list);
    } else if ((n == -2 || n >= OWNERSHIP_TYPES) && g_HudManager != nullptr && list != nullptr) {
        // Dismissed, or a row the list does not hold: the type stays.
        g_HudManager->ButtonSetOff(list);
    }
}

// ---- Placing and applying -------------------------------------------------------------------------

void LoMap::PickToolPlace(const MthVector2& at, bool fromTouch) {
    if (g_GameSession == nullptr)
        return;
    switch (m_ToolMode) {
    case TOOL_LAND:
        if (const PickResult* ground = pick(at, PICK_GROUND)) {
            const int x = ground->m_TileX;
            const int y = ground->m_TileY;
            // The place counts only if the session accepts the area, which depends on the brush
            // size as well as the tile.
            m_ToolPositionValid = TakeAndWarn(g_GameSession->SetLandOwnershipToolArea(x, y, m_ToolSize), fromTouch);
        }
        break;
    case TOOL_ENTRANCE: {
        m_RemoveMode = false;
        // The session resolves the screen point itself here, so no ground pick is made.
        const EditorStateRecord* record = g_GameSession->UpdateParkEntranceToolAtScreenPoint(whole(at.x), whole(at.y));
        if (TakeAndWarn(record, fromTouch) && record != nullptr) {
            // An x of -1 means there is no ghost to place. With a ghost, tool state 2 turns the
            // action into a removal.
            m_ToolPositionValid = record->m_EntranceGhostX != -1;
            m_RemoveMode = m_ToolPositionValid && record->m_EntranceToolState == 2;
        }
        break;
    }
    case TOOL_GUESTS: {
        const PickResult* place = pick(at, fromTouch ? PICK_GUEST_TOUCH : PICK_GUEST_POINTER);
        // When the narrower pick finds nothing, plain ground will do.
        if (place == nullptr)
            place = pick(at, PICK_GROUND);
        if (place == nullptr)
            break;
        // The touch direction comes from the rotate button, the pointer's from the edge it points
        // at. The edge is capped at 3, so a value of 7 gives 3.
        const int direction = fromTouch ? m_GuestStartDirection : std::min<int>(place->m_Edge, 3);
        const EditorStateRecord* record =
            g_GameSession->SetGuestSpawnToolPosition(place->m_TileX, place->m_TileY, int(place->m_TileZ), direction);
        TakeAndWarn(record, fromTouch);
        // Judged by the coordinate in the record rather than by acceptance: a refused call still
        // leaves a valid place if the record holds a start.
        m_ToolPositionValid = record != nullptr && uint32_t(record->m_GuestStartX) != EDITOR_GUEST_START_NONE;
        break;
    }
    default: break;
    }
}

// Applies the tool at the place already set. Land keeps its place afterwards, which lets a drag go
// on painting; an entrance or a guest start drops it even when refused, so a new pick is needed
// before the next one.
bool LoMap::ApplyToolAction() {
    if (g_GameSession == nullptr)
        return false;
    bool accepted = false;
    switch (m_ToolMode) {
    case TOOL_LAND: accepted = TakeAndWarn(g_GameSession->ApplyLandOwnership()); break;
    case TOOL_ENTRANCE:
        // m_RemoveMode chooses the call, so it is cleared only afterwards.
        accepted = TakeAndWarn(m_RemoveMode ? g_GameSession->RemoveParkEntranceWithTool()
                                            : g_GameSession->PlaceParkEntrance());
        m_RemoveMode = false;
        m_ToolPositionValid = false;
        break;
    case TOOL_GUESTS:
        accepted = TakeAndWarn(g_GameSession->PlaceGuestSpawn());
        m_ToolPositionValid = false;
        break;
    default: return false;
    }
    RefreshEditorTools();
    return accepted;
}

// ---- Park view input ------------------------------------------------------------------------------

void LoMap::EditorTouchBegan(int, const MthVector2& at) {
    if (!m_ToolsShown || m_ToolMode == TOOL_NONE)
        return;
    if (screen_pointer_mode()) {
        if (!screen_over_layout(at) && m_ToolPositionValid && ApplyToolAction())
            m_ActionApplied = true;
        return;
    }
    m_TapEligible = true;
    m_ActionApplied = false;
    if (screen_over_layout(at))
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    // A second finger makes this no tap for applying, so the same-spot test is left out.
    if (engine == nullptr || engine->GetTouchCount() != 1)
        return;
    m_SameSpot = false;
    if (const PickResult* ground = pick(at, PICK_GROUND)) {
        const int z = int(ground->m_TileZ);
        // Compared before the stored pick is overwritten. Touching tile 12, 8 at height 14 twice
        // gives a match; the same tile at another height does not.
        m_SameSpot = ground->m_TileX == m_LastPickX && ground->m_TileY == m_LastPickY && z == m_LastPickZ;
        m_LastPickX = ground->m_TileX;
        m_LastPickY = ground->m_TileY;
        m_LastPickZ = z;
    }
    // A match alone is not enough: the earlier tap must also have left a valid place.
    if (m_ToolPositionValid && m_SameSpot && ApplyToolAction())
        m_ActionApplied = true;
}

void LoMap::EditorTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    if (!m_ToolsShown || m_ToolMode == TOOL_NONE || g_HudManager == nullptr)
        return;
    if (!screen_pointer_mode()) {
        // Once the finger has gone too far the touch no longer counts as a tap, and
        // EditorTouchEnded places nothing.
        if (g_HudManager->IsBeyondDragThreshold(from, to))
            m_TapEligible = false;
        return;
    }
    // Dragging paints ownership.
    if (m_ToolMode != TOOL_LAND || !m_ToolPositionValid || screen_over_layout(to))
        return;
    // Each move applies the ownership at the place last found by EditorUpdate; the touch point
    // itself serves only for the window test above.
    if (ApplyToolAction())
        m_ActionApplied = true;
}

void LoMap::EditorTouchEnded(int, const MthVector2& at) {
    if (!m_ToolsShown || m_ToolMode == TOOL_NONE)
        return;
    // A touch that has just applied the tool must not place it again as it lifts.
    if (!screen_pointer_mode() && m_TapEligible && !m_ActionApplied && !screen_over_layout(at)) {
        // Cleared first, so a pick that misses leaves no place behind.
        m_ToolPositionValid = false;
        PickToolPlace(at, true);
        RefreshEditorTools();
    }
    // After an action the spot is forgotten, so the next touch there does not apply again at once.
    if (m_ActionApplied)
        ForgetLastPick();
    m_ActionApplied = false;
}

// Runs the parts that depend on time: giving way to another construction tool, the held size
// buttons and the pointer's picking.
void LoMap::EditorUpdate(float dt) {
    if (!m_ToolsShown)
        return;
    // Another construction tool opened: the map tool gives way.
    if (m_ToolMode != TOOL_NONE && g_HudEditor != nullptr && g_HudManager != nullptr &&
        g_HudManager->GetConstructionMode() != HUD_CONSTRUCTION_NONE) {
        // This sets the mode to none, so the block does not run again on the next update. The
        // rebuilt panel is then empty and the page shorter.
        StopEditorTool();
        BuildToolPanel();
        ApplyToolButtons();
        RefreshEditorTools();
    }
    // The repeat hands back the held button when a step is due, and any button but the larger one
    // steps down.
    if (GUIObject* held = m_SizeRepeat.Update(dt))
        MapSizeStep(held == m_Widgets[MAP_LARGER_SLOT] ? 1 : -1);
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_ToolMode == TOOL_NONE || !screen_pointer_mode() || engine == nullptr)
        return;
    // Where the mouse is, pressed or not.
    const MthVector2 at = engine->GetPointerPosition();
    // Over a window the last place stands. Clearing it would hide the brush size buttons, which
    // need a valid place, just as the pointer reached them.
    if (screen_over_layout(at))
        return;
    m_ToolPositionValid = false;
    PickToolPlace(at, false);
    RefreshEditorTools();
}

// Covers the three tool buttons only, edges included, and only while the first tab is open.
bool LoMap::EditorHitTest(const MthVector2& point) {
    if (!m_ToolsShown || m_CurrentTab != 0)
        return false;
    for (int i = 0; i < TOOL_COUNT; ++i)
        if (GUIObject* button = m_Widgets[TOOL_BUTTON_SLOT + i]) {
            MthVector2 min{0.0f, 0.0f};
            MthVector2 max{0.0f, 0.0f};
            button->GetClipBounds(&min, &max);
            if (point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y)
                return true;
        }
    return false;
}

void LoMap::EditorRelayout() {
    if (!m_ToolsShown)
        return;
    // The page is the map, the tool row and the panel as built (-2 without one), so the map
    // keeps its height through any number of relayouts.
    m_MapHeight = m_Height - m_ToolPanelHeight - 22.0f;
    // The map height above is taken from the old panel's height, so it must be worked out before
    // BuildToolPanel resets that. A page of 262 with a panel of 40 gives 262 - 40 - 22 = 200
    // again.
    m_ToolTop = m_MapHeight + 22.0f;
    m_ToolPanelY = -(m_MapHeight + 21.0f);
    PlaceToolButtons();
    // The panel is made again for the width; its states follow the tool.
    BuildToolPanel();
    // The new widgets start blank, so the current place, brush size and remove mode are shown on
    // them again.
    RefreshEditorTools();
}
