// The ride construction window: the frame, the controls of each window type, the command
// codes and the refresh that decides what is shown.
#include "hud/screens/construction/LoRideConstruction.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIObject.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/HudTutorialManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/RideToolClose.h"
#include "hud/screens/construction/ToolWindowLook.h"

// Creates the ride construction window, lays out its controls by window type and turns presses
// into numeric command codes for the game session. Controls sit in m_Widgets under a slot number,
// and SLOT_CODES links a slot to its code. A release runs from OnEvent through ActivateControl and
// SendCode to Execute, which copies the answered state into the shared HudRide. RefreshButtons
// then works out visibility, positions, labels and window height from that copy. The build step
// has to come first, because a refresh only adjusts widgets that exist and passes over empty
// slots.
HUD_LAYOUT(LAYOUT_RIDE_CONSTRUCTION, HUD_OPEN_RIDE_CONSTRUCTION, lo_ride_construction_create) {
    // The constructor takes the state by reference, so a request without a record ends here with
    // no window.
    if (args.m_Construction == nullptr)
        return nullptr;
    return new LoRideConstruction(*args.m_Construction);
}

namespace {

// Used twice: to open the text selector and to recognise its rows when one is pressed. Both calls
// must pass the same text, or a chosen row is not matched to this window.
constexpr const char* SPECIAL_PREFIX = "RideConstruction";
// Indexed by window type, so the type has to be range-checked first; the constructor does this and
// falls back to UNKNOWN_WIDTH.
constexpr float WIDTHS[LoRideConstruction::WINDOW_TYPES] = {122.0f, 144.0f, 144.0f, 124.0f, 144.0f, 144.0f};
constexpr float UNKNOWN_WIDTH = 512.0f;
constexpr float FRAME_HEIGHT = 100.0f;
constexpr float MAZE_HEIGHT = 110.0f;
// Added to PLACE_HEIGHT to give the full height of a type, for example 136 more for type 5. Entry
// 0 is a filler, since type 0 takes MAZE_HEIGHT instead.
constexpr float TYPE_EXTRA[LoRideConstruction::WINDOW_TYPES] = {0.0f, 4.0f, 26.0f, 48.0f, 92.0f, 136.0f};
constexpr float ICON = 20.0f;
constexpr size_t LABEL_BYTES = 160;
constexpr int HINT_PLACE = 12;

// Backing frames: Normal, Down, Disabled, Off (the toggled look).
constexpr int ROW_FRAMES[4] = {1, 2, 2, 124};
constexpr int KEY_FRAMES[4] = {3, 4, 4, 4};
// Differs from ROW_FRAMES in the third entry: a disabled form button keeps backing 1, its normal
// one, instead of the pressed-looking 2.
constexpr int FORM_FRAMES[4] = {1, 2, 1, 124};
constexpr int BACKWARD_FRAMES[4] = {127, 127, 127, 127};
constexpr int FORWARD_FRAMES[4] = {131, 131, 131, 131};

// The command code each slot sends; 0 for none. Codes 29 and 30 are shared by the roll and
// the speed buttons.
struct SlotCode {
    int m_Slot;
    int m_Code;
};
// A slot may appear once, because the lookup stops at its first match, while a code may repeat.
// The roll and speed buttons can share 29 and 30 because a refresh shows the speed pair only for a
// brake or booster piece, and hides the roll buttons then.
constexpr SlotCode SLOT_CODES[] = {
    {RIDECONS_PLACE, 7},
    {RIDECONS_ROTATE, 1},
    {RIDECONS_HEIGHT_UP, 2},
    {RIDECONS_HEIGHT_DOWN, 3},
    {RIDECONS_ENTRANCE, 5},
    {RIDECONS_EXIT, 6},
    {RIDECONS_DIR_L3, 15},
    {RIDECONS_DIR_L2, 14},
    {RIDECONS_DIR_L1, 13},
    {RIDECONS_DIR_L0, 12},
    {RIDECONS_DIR_ST, 11},
    {RIDECONS_DIR_R0, 16},
    {RIDECONS_DIR_R1, 17},
    {RIDECONS_DIR_R2, 18},
    {RIDECONS_DIR_R3, 19},
    {RIDECONS_SLOPE_D3, 26},
    {RIDECONS_SLOPE_D2, 25},
    {RIDECONS_SLOPE_D1, 24},
    {RIDECONS_SLOPE_FL, 23},
    {RIDECONS_SLOPE_U1, 20},
    {RIDECONS_SLOPE_U2, 21},
    {RIDECONS_SLOPE_U3, 22},
    {RIDECONS_CHAIN, 27},
    {RIDECONS_ROLL_L1, 28},
    {RIDECONS_ROLL_ST, 29},
    {RIDECONS_ROLL_R1, 30},
    {RIDECONS_SPEED_UP, 29},
    {RIDECONS_SPEED_DOWN, 30},
    {RIDECONS_SEAT_UP, 33},
    {RIDECONS_SEAT_DOWN, 34},
    {RIDECONS_DELETE, 8},
    {RIDECONS_FORWARD, 9},
    {RIDECONS_BACKWARD, 10},
    {RIDECONS_FORM_NORMAL, 31},
    {RIDECONS_FORM_ALT, 32},
    {RIDECONS_MAZE_BUILD, 36},
    {RIDECONS_MAZE_MOVE, 38},
    {RIDECONS_MAZE_FILL, 37},
    {RIDECONS_MAZE_UPPER_RIGHT, 39},
    {RIDECONS_MAZE_UPPER_LEFT, 42},
    {RIDECONS_MAZE_LOWER_RIGHT, 40},
    {RIDECONS_MAZE_LOWER_LEFT, 41},
};

// The nine direction buttons: slot, name, image, and the packing order on their side.
struct RowButton {
    int m_Slot;
    const char* m_Name;
    int m_Image;
};
// L1 and L0 start with the same image 95, and R1 and R0 with 98. The refresh changes L1 to 94 and
// R1 to 97 while the tool reports large turn icons, which tells the two turns apart.
constexpr RowButton DIRECTIONS[] = {
    {RIDECONS_DIR_ST, "RideConsDirectionST", 92}, {RIDECONS_DIR_L3, "RideConsDirectionL3", 93},
    {RIDECONS_DIR_L2, "RideConsDirectionL2", 94}, {RIDECONS_DIR_L1, "RideConsDirectionL1", 95},
    {RIDECONS_DIR_L0, "RideConsDirectionL0", 95}, {RIDECONS_DIR_R3, "RideConsDirectionR3", 96},
    {RIDECONS_DIR_R2, "RideConsDirectionR2", 97}, {RIDECONS_DIR_R1, "RideConsDirectionR1", 98},
    {RIDECONS_DIR_R0, "RideConsDirectionR0", 98},
};
// The order decides the packing: the first drawn slot lands next to straight and hidden ones leave
// no gap. With only L2 and L0 drawn, L2 goes to -20 and L0 to -40.
constexpr int LEFT_TURNS[] = {RIDECONS_DIR_L3, RIDECONS_DIR_L2, RIDECONS_DIR_L1, RIDECONS_DIR_L0};
constexpr int RIGHT_TURNS[] = {RIDECONS_DIR_R3, RIDECONS_DIR_R2, RIDECONS_DIR_R1, RIDECONS_DIR_R0};
constexpr RowButton SLOPES[] = {
    {RIDECONS_SLOPE_FL, "RideConsSlopeFL", 101}, {RIDECONS_SLOPE_D1, "RideConsSlopeD1", 100},
    {RIDECONS_SLOPE_D2, "RideConsSlopeD2", 172}, {RIDECONS_SLOPE_D3, "RideConsSlopeD3", 224},
    {RIDECONS_SLOPE_U1, "RideConsSlopeU1", 102}, {RIDECONS_SLOPE_U2, "RideConsSlopeU2", 173},
    {RIDECONS_SLOPE_U3, "RideConsSlopeU3", 223}, {RIDECONS_CHAIN, "RideConsSlopeChain", 117},
};
constexpr int DOWN_SLOPES[] = {RIDECONS_SLOPE_D1, RIDECONS_SLOPE_D2, RIDECONS_SLOPE_D3};
constexpr int UP_SLOPES[] = {RIDECONS_SLOPE_U1, RIDECONS_SLOPE_U2, RIDECONS_SLOPE_U3};
constexpr int SLOPE_SLOTS[] = {RIDECONS_SLOPE_D3, RIDECONS_SLOPE_D2, RIDECONS_SLOPE_D1, RIDECONS_SLOPE_FL,
                               RIDECONS_SLOPE_U1, RIDECONS_SLOPE_U2, RIDECONS_SLOPE_U3};
constexpr float DIRECTION_Y = -34.0f;
constexpr float SLOPE_Y = -78.0f;
constexpr float CHAIN_X = 60.0f;

// The cast gives null for a missing widget as well as for one that is not a button, so both count
// as not enabled.
bool enabled(GUIObject* w) {
    GUIButton* b = dynamic_cast<GUIButton*>(w);
    return b != nullptr && b->IsEnabled();
}
// A toggle shows its chosen look in the Off state.
void selected_look(GUIObject* w, bool selected) {
    if (GUIButton* b = dynamic_cast<GUIButton*>(w))
        if (b->GetCanToggle())
            b->SetToggleState(!selected);
}
// Null when the object is not a framed button, so callers test the result before they set text.
GUIText* label_of(GUIObject* button) {
    if (GUIButtonFrame* frame = GUIButtonFrame::FromObject(button))
        return frame->GetLabel();
    return nullptr;
}
HudRide* tool() { return g_HudRide; }
// These four queries answer false while no tool exists, which lets the refresh code ask about a
// code without testing the tool each time.
bool usable(int code) { return tool() != nullptr && tool()->IsPieceUsable(code); }
bool shown_code(int code) { return tool() != nullptr && tool()->IsPieceShown(code); }
bool available(int code) { return tool() != nullptr && tool()->IsPieceAvailable(code); }
bool selected_code(int code) { return tool() != nullptr && tool()->IsPieceSelected(code); }

}  // namespace

// Turns a slot into its command, for example RIDECONS_DELETE into 8. Slots outside the table, such
// as the special-piece list, give 0. ActivateControl relies on that value to tell them from
// command buttons, so 0 must not become a real code.
int LoRideConstruction::CodeOfSlot(int slot) {
    for (const SlotCode& s : SLOT_CODES)
        if (s.m_Slot == slot)
            return s.m_Code;
    return 0;
}

// ---- Construction -----------------------------------------------------------------------------------

LoRideConstruction::LoRideConstruction(const RideConstructionState& state) {
    m_GamepadCommandDone = false;
    if (g_HudManager != nullptr) {
        g_HudManager->PlayWindowSound();
        g_HudManager->CancelParkInfoModes();
    }
    m_HoverX = m_HoverY = -1;
    m_PointerButtonHeld = m_PointerHeightDrag = m_TouchHeightDrag = m_LandLock = false;
    m_DragSelectWidget = -1;
    // A missing 3D view is recorded as scrolling enabled.
    m_SavedViewScroll = g_Hud3DView == nullptr || g_Hud3DView->IsScrollEnabled();
    // Taken before anything is built, since the widgets below are spawned on this layer.
    m_Layer = AcquireInfoLayer();
    // No real height equals -1, so the first Resize is not skipped as unchanged.
    m_FrameWidth = m_FrameHeight = -1.0f;
    m_PlaceHeight = PLACE_HEIGHT;
    m_WindowType = state.m_LayoutKind;
    const bool known = m_WindowType >= 0 && m_WindowType < WINDOW_TYPES;
    // The back button belongs to a window opened without an active tool, where PressBack can
    // return to the ride selector.
    const bool back = tool() == nullptr || !tool()->IsActive();
    m_FrameWidth = known ? WIDTHS[m_WindowType] : UNKNOWN_WIDTH;
    if (g_HudTemplates != nullptr)
        g_HudTemplates->BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_TOP_LEFT, false, false, true, back,
                                             m_FrameWidth, FRAME_HEIGHT);
    drag_frame_parts(m_Frame, m_Widgets);
    // Must come before BuildControls: the place button's mini view is bound to m_PreviewView while
    // it is being built.
    if (g_GameSession != nullptr)
        m_PreviewView = g_GameSession->CreateRideConstructionPreview().m_PreviewView;
    if (g_HudTemplates != nullptr) {
        g_HudTemplates->Reset();
        g_HudTemplates->SetButtonFrames(1, 2, 1, 2, 1, 2, 1, 2);
        g_HudTemplates->SetButtonLabelScale(1.0f, 1.0f);
        g_HudTemplates->SetPanelFrame(12);
    }
    // The preview's view was made after the record was written: the copy takes the record as
    // the window opened on it.
    if (tool() != nullptr)
        tool()->CopyState(state);
    m_Ride = state.m_Ride;
    if (g_HudTutorialManager != nullptr)
        g_HudTutorialManager->SetConstructionKind(m_WindowType);
    // The state was copied into the tool above because building reads it: the title takes the ride
    // name and the track types ask whether there is alternative track.
    if (known) {
        BuildControls();
    } else {
        engine_log("LoRideConstruction Error : Unknown type");
        // No controls are built for an unknown type, but the refresh below still ends in Resize
        // and derives its height from m_BaseHeight, so a value is needed here too.
        m_BaseHeight = FRAME_HEIGHT;
    }
    RefreshButtons();
    // Done after the refresh, which may have changed the height, so that the clamp works with the
    // size the window opens at.
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
}

LoRideConstruction::~LoRideConstruction() {
    ReleaseWidgets();
    if (g_Hud3DView != nullptr) {
        // Scroll and zoom are switched on again here, so a lock set while the window was open ends
        // with it.
        g_Hud3DView->SetScrollEnabled(true);
        g_Hud3DView->SetZoomEnabled(true);
    }
}

void LoRideConstruction::BuildTitle() {
    GUIText* title = m_Frame.m_Title;
    if (title == nullptr)
        return;
    char text[LABEL_BYTES];
    std::snprintf(text, sizeof text, "%s %s", tool() != nullptr ? tool()->GetRideName() : "",
                  hud_text("HUD_RIDE_CONSTRUCTION"));
    // FitText keeps 28 free; with the back button 18 more.
    const float room = m_FrameWidth - (m_Frame.m_Back != nullptr ? 18.0f : 0.0f);
    // The fitting works on the buffer, so it has to run before SetText. At type 1 with a back
    // button the room passed is 144 - 18 = 126.
    if (g_HudTemplates != nullptr)
        g_HudTemplates->FitText(text, sizeof text, title, room);
    title->SetText(text);
}

// Expects a type from 0 to WINDOW_TYPES - 1. The default branch serves the three track types, and
// the type also indexes TYPE_EXTRA.
void LoRideConstruction::BuildControls() {
    BuildTitle();
    switch (m_WindowType) {
    case 0: BuildType0(); break;
    case 1: BuildType1(); break;
    case 2: BuildType2(); break;
    default: BuildTrackTypes(); break;
    }
    // This is the height with all rows in place. Each refresh starts from it and subtracts the
    // rows that are not needed, so it must not be changed by a refresh.
    m_BaseHeight = m_WindowType == 0 ? MAZE_HEIGHT : PLACE_HEIGHT + TYPE_EXTRA[m_WindowType];
    Resize(m_BaseHeight);
}

// Builds one icon button and files it under its slot. Without templates, a frame body or a valid
// slot it returns null and leaves the table alone. The one image serves all four states, so a
// change of state shows only in the backing frames.
GUIObject* LoRideConstruction::MakeIcon(int slot, const char* name, int image, const int (&backing)[4], bool toggle,
                                        int horz, int vert, float x, float y, float size) {
    if (g_HudTemplates == nullptr || m_Frame.m_Body == nullptr || slot < 0 || slot >= RIDECONS_SLOTS)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // The template object is shared and keeps its settings between buttons; the reset stops the
    // previous button's size and frames from carrying over.
    t.Reset();
    t.SetButtonSize(size, size);
    t.SetButtonFrames(image, image, image, image, backing[0], backing[1], backing[2], backing[3]);
    GUIButtonIcon* b = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer), m_Frame.m_Body, horz, vert, name, x, y);
    // Toggling has to be on for selected_look to act on the button; without it the chosen look is
    // never set.
    if (b != nullptr && toggle)
        b->SetToggle(true);
    m_Widgets[slot] = b;
    return b;
}

// Makes an empty label for the refresh to fill. The slot is written only when the text was made,
// so a failure leaves the previous entry in place.
GUIText* LoRideConstruction::MakeText(int slot, GUIObject* parent, int horz, int vert, float x, float y, float width,
                                      float height) {
    GUIText* text =
        screen_text(m_Layer, parent, horz, vert, x, y, TOOL_COST_CHAR_SIZE, SCREEN_INK_BLACK, GUIText::JUSTIFY_CENTER);
    if (text == nullptr)
        return nullptr;
    text->SetSize(width, height);
    text->SetText("");
    m_Widgets[slot] = text;
    return text;
}

void LoRideConstruction::BuildPlaceButton(float width, float height, float y, bool named, bool preview) {
    if (g_HudTemplates == nullptr || m_Frame.m_Body == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // Kept because the refresh needs both later: the width places the left-aligned label, and the
    // height says how much the window can shrink when the button is hidden.
    m_PlaceWidth = width;
    m_PlaceHeight = height;
    t.Reset();
    t.UseToolButtonStyle();
    t.SetTextButtonSize(width, height);
    GUIButtonFrame* place =
        t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer), m_Frame.m_Body, GUI_ANCHOR_CENTER,
                         GUI_ANCHOR_BOTTOM, "", named ? "RideConsPlace" : "", 0.0f, y);
    m_Widgets[RIDECONS_PLACE] = place;
    if (place == nullptr)
        return;
    // Starts disabled; the refresh enables it once the tool reports the place command as
    // available.
    place->SetEnabled(false);
    if (GUIText* cost =
            MakeText(RIDECONS_COST, place, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, -4.0f, 4.0f, width / 2.0f, 12.0f)) {
        cost->SetHorzJustify(GUIText::JUSTIFY_RIGHT);
        cost->SetVertJustify(GUIText::JUSTIFY_BOTTOM);
    }
    if (!preview)
        return;
    // The picture is 4 narrower and 24 lower than the button. The offset of -h / 2 - 2 leaves 2
    // free above it, so 22 remain below for the label and the cost.
    const float w = width - 4.0f, h = height - 24.0f;
    GUIView* panel = dynamic_cast<GUIView*>(lo_box_spawn(GUITYPE_VIEW, m_Layer));
    m_Widgets[RIDECONS_PREVIEW_PANEL] = panel;
    if (panel == nullptr)
        return;
    screen_place(panel, place, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -h / 2.0f - 2.0f, w, h);
    panel->SetTexture(hud_ui_item(HUD_ITEM_UI), 13, false, true);
    panel->SetMasterAlpha(0.0f);
    // Neither the panel nor the view inside it collides, so the picture does not take touches
    // meant for the place button under it.
    panel->SetCanCollide(false);
    GUISimpleMiniView* view = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, m_Layer));
    m_Widgets[RIDECONS_PREVIEW] = view;
    if (view == nullptr)
        return;
    screen_place(view, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, w, h);
    view->SetDrawViewIndex(m_PreviewView);
    view->SetContentSize(true, false, PREVIEW_CONTENT, PREVIEW_CONTENT, PREVIEW_SCALE);
    view->SetDrawEnabled(true);
    view->SetCanScissor(true);
    view->SetCanCollide(false);
}

void LoRideConstruction::BuildEntranceExit() {
    if (g_HudTemplates == nullptr || m_Frame.m_Body == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    const float body = m_Frame.m_Body->GetWidth();
    // Type 0 uses fixed numbers, the others split the body. For a body 140 wide, w is 67 and x is
    // 35.5, so the left button spans 2 to 69 and the mirrored right one 71 to 138, with 2 between
    // them.
    const float w = m_WindowType == 0 ? 59.0f : body / 2.0f - 3.0f;
    const float x = m_WindowType == 0 ? 31.5f : w / 2.0f + 2.0f;
    struct Side {
        int m_Slot;
        const char* m_Name;
        const char* m_Label;
        int m_Anchor;
        float m_X;
    };
    const Side sides[2] = {{RIDECONS_ENTRANCE, "RideConsEntrance", "HUD_RIDE_ENTRANCE", GUI_ANCHOR_LEFT, x},
                           {RIDECONS_EXIT, "RideConsExit", "HUD_RIDE_EXIT", GUI_ANCHOR_RIGHT, -x}};
    for (const Side& s : sides) {
        t.Reset();
        t.UseKeyButtonStyle();
        t.SetTextButtonSize(w, 20.0f);
        GUIButtonFrame* b = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer), m_Frame.m_Body, s.m_Anchor,
                                             GUI_ANCHOR_TOP, hud_text(s.m_Label), s.m_Name, s.m_X, -12.0f);
        if (b != nullptr) {
            // Lets the refresh show which end is being placed through the toggled look.
            b->SetToggle(true);
            if (GUIText* label = b->GetLabel()) {
                label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
                label->SetPositionXY(0.0f, 0.0f);
            }
        }
        m_Widgets[s.m_Slot] = b;
    }
}

void LoRideConstruction::BuildType0() {
    BuildEntranceExit();
    // Each row holds slot, image and x offset. The offsets are 20 apart, the width of one icon, so
    // the three buttons touch without overlapping.
    const int maze[3][3] = {
        {RIDECONS_MAZE_BUILD, 231, -20}, {RIDECONS_MAZE_MOVE, 230, 0}, {RIDECONS_MAZE_FILL, 232, 20}};
    const char* names[3] = {"MazeConsBuild", "MazeConsMove", "MazeConsFillIn"};
    for (int i = 0; i < 3; ++i)
        MakeIcon(maze[i][0], names[i], maze[i][1], FORM_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP,
                 float(maze[i][2]), DIRECTION_Y);
    struct Arrow {
        int m_Slot, m_Image, m_Backing;
        float m_X, m_Y;
    };
    // The icons are 30 wide but their centres are only 20 apart, so neighbouring boxes overlap by
    // 10 and the four arrows form a tight cluster.
    const Arrow arrows[4] = {{RIDECONS_MAZE_UPPER_RIGHT, 88, 42, 10.0f, -56.0f},
                             {RIDECONS_MAZE_UPPER_LEFT, 91, 43, -10.0f, -56.0f},
                             {RIDECONS_MAZE_LOWER_RIGHT, 89, 41, 10.0f, -76.0f},
                             {RIDECONS_MAZE_LOWER_LEFT, 90, 40, -10.0f, -76.0f}};
    for (const Arrow& a : arrows) {
        const int backing[4] = {a.m_Backing, a.m_Backing, a.m_Backing, a.m_Backing};
        MakeIcon(a.m_Slot, "MazeConsBuildDir", a.m_Image, backing, false, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, a.m_X,
                 a.m_Y, 30.0f);
    }
    // The size given here is only the starting one: the refresh switches this button between 100
    // and 120 wide.
    BuildPlaceButton(120.0f, 20.0f, 12.0f, false, false);
    MakeIcon(RIDECONS_HEIGHT_UP, "RideConsHeightUp", 250, KEY_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -12.0f,
             -12.0f);
    MakeIcon(RIDECONS_HEIGHT_DOWN, "RideConsHeightDown", 251, KEY_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
             -12.0f, -32.0f);
}

void LoRideConstruction::BuildType1() {
    BuildPlaceButton(100.0f, PLACE_HEIGHT, 56.0f, false, true);
    MakeIcon(RIDECONS_ROTATE, "RotateRight90", 45, KEY_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -12.0f, -12.0f);
    MakeIcon(RIDECONS_DELETE, "", 87, KEY_FRAMES, false, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 12.0f, 12.0f);
    MakeIcon(RIDECONS_HEIGHT_UP, "RideConsHeightUp", 250, KEY_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -12.0f,
             -32.0f);
    MakeIcon(RIDECONS_HEIGHT_DOWN, "RideConsHeightDown", 251, KEY_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP,
             -12.0f, -52.0f);
}

// Shared by type 2 and the track types. These buttons are anchored to the bottom edge, so they
// stay beside the place button when a refresh changes the window's height.
void LoRideConstruction::BuildTurnAndHeights() {
    MakeIcon(RIDECONS_ROTATE, "RotateRight90", 45, KEY_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, -12.0f,
             100.0f);
    MakeIcon(RIDECONS_HEIGHT_UP, "RideConsHeightUp", 250, KEY_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM,
             -12.0f, 78.0f);
    MakeIcon(RIDECONS_HEIGHT_DOWN, "RideConsHeightDown", 251, KEY_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM,
             -12.0f, 58.0f);
}

void LoRideConstruction::BuildType2() {
    BuildEntranceExit();
    const float body = m_Frame.m_Body != nullptr ? m_Frame.m_Body->GetWidth() : m_FrameWidth;
    // 46 less than the body leaves 23 on either side of the centred button. The delete icon, 20
    // wide with its centre at 12, spans 2 to 22 and so fits in the left margin; the turn and
    // height buttons use the right one.
    BuildPlaceButton(body - 46.0f, PLACE_HEIGHT, 56.0f, true, true);
    BuildTurnAndHeights();
    MakeIcon(RIDECONS_DELETE, "", 87, KEY_FRAMES, false, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 12.0f, 12.0f);
}

// Builds types 3, 4 and 5 as growing sets: all get the special list, stepping, delete, both ends
// and the place button, types 4 and 5 add directions, roll, seat and speed, and only type 5 adds
// slopes. Slots that a type leaves out stay empty.
void LoRideConstruction::BuildTrackTypes() {
    const int type = m_WindowType;
    HudTemplates* t = g_HudTemplates;
    if (t == nullptr || m_Frame.m_Body == nullptr)
        return;
    // The special-piece drop-down.
    t->Reset();
    t->SetListButtonSize(type == 3 ? 120.0f : 140.0f, 20.0f);
    t->SetListButtonFrames(65, 65, 65, 65);
    t->SetListButtonLabelColourNormal(SCREEN_INK_PALE[0], SCREEN_INK_PALE[1], SCREEN_INK_PALE[2], SCREEN_INK_PALE[3]);
    m_Widgets[RIDECONS_SPECIAL] =
        t->MakeListButton(lo_box_spawn(GUITYPE_BUTTON_BAR, m_Layer), m_Frame.m_Body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP,
                          hud_text("HUD_RIDE_SPECIAL"), "", false, 0.0f, type == 3 ? DIRECTION_Y : -56.0f);
    // Decides where the two form slots go. With alternative track they sit in the bottom row;
    // otherwise types 4 and 5 make them in the roll row with other names and images. Only one of
    // the two places runs, so a slot is never filled twice.
    const bool alternative = tool() != nullptr && tool()->HasAlternativeTrack();
    if (alternative) {
        MakeIcon(RIDECONS_FORM_NORMAL, "RideConsNormal", 243, FORM_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM,
                 -10.0f, SPEED_ROW_Y);
        MakeIcon(RIDECONS_FORM_ALT, "RideConsAlt", 242, FORM_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 10.0f,
                 SPEED_ROW_Y);
    }
    MakeIcon(RIDECONS_BACKWARD, "RideConsBackward", 111, BACKWARD_FRAMES, false, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM,
             12.0f, 100.0f);
    MakeIcon(RIDECONS_FORWARD, "RideConsForward", 112, FORWARD_FRAMES, false, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM,
             -12.0f, 100.0f);
    MakeIcon(RIDECONS_DELETE, "RideConsDelete", 87, KEY_FRAMES, false, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 12.0f,
             12.0f);
    BuildEntranceExit();
    BuildPlaceButton(m_Frame.m_Body->GetWidth() - 46.0f, PLACE_HEIGHT, 56.0f, true, true);
    BuildTurnAndHeights();
    // Type 3 has no direction row, which is why its special list was placed at DIRECTION_Y above.
    if (type == 3)
        return;
    // All nine start on the same spot; the refresh spreads out those that are shown.
    for (const RowButton& d : DIRECTIONS)
        MakeIcon(d.m_Slot, d.m_Name, d.m_Image, ROW_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, DIRECTION_Y);
    if (type == 5)
        for (const RowButton& s : SLOPES)
            MakeIcon(s.m_Slot, s.m_Name, s.m_Image, ROW_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP,
                     s.m_Slot == RIDECONS_CHAIN ? CHAIN_X : 0.0f, SLOPE_Y);
    // Type 4 has no slope row, so its roll row moves up into that space. The refresh repeats this
    // choice when it places the roll buttons, and the two must agree.
    const float roll = type == 4 ? -78.0f : -100.0f;
    MakeIcon(RIDECONS_ROLL_L1, "RideConsRollL1", 119, ROW_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, -20.0f,
             roll);
    MakeIcon(RIDECONS_ROLL_ST, "RideConsRollST", 118, ROW_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, roll);
    MakeIcon(RIDECONS_ROLL_R1, "RideConsRollR1", 120, ROW_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 20.0f, roll);
    if (!alternative) {
        MakeIcon(RIDECONS_FORM_NORMAL, "RideConsStandard", 270, FORM_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP,
                 -42.0f, roll);
        MakeIcon(RIDECONS_FORM_ALT, "RideConsSubmerged", 271, FORM_FRAMES, true, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP,
                 42.0f, roll);
    }
    // The seat group takes 10 to 60 on the roll row, with its text at 35 in the middle. The
    // refresh moves the roll buttons left when the group is shown.
    MakeIcon(RIDECONS_SEAT_UP, "RideConsSeatPos", 114, KEY_FRAMES, false, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 60.0f,
             roll);
    MakeIcon(RIDECONS_SEAT_DOWN, "RideConsSeatPos", 113, KEY_FRAMES, false, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 10.0f,
             roll);
    MakeText(RIDECONS_SEAT_TEXT, m_Frame.m_Body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 35.0f, roll, 30.0f, 16.0f);
    m_SpeedRowY = SPEED_ROW_Y;
    MakeIcon(RIDECONS_SPEED_UP, "RideConsBreakSpeed", 21, KEY_FRAMES, false, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM,
             40.0f, m_SpeedRowY);
    MakeIcon(RIDECONS_SPEED_DOWN, "RideConsBreakSpeed", 20, KEY_FRAMES, false, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM,
             -40.0f, m_SpeedRowY);
    MakeText(RIDECONS_SPEED_TEXT, m_Frame.m_Body, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 0.0f, m_SpeedRowY, 60.0f,
             16.0f);
}

void LoRideConstruction::ReleaseWidgets() {
    // Children before parents: the preview and the cost hang from the place button, the
    // controls from the body, everything from the shadow and the root.
    for (int slot : {RIDECONS_PREVIEW, RIDECONS_PREVIEW_PANEL, RIDECONS_COST})
        if (m_Widgets[slot] != nullptr) {
            lo_box_destroy(m_Widgets[slot]);
            // Cleared so that ReleaseSlots, which is handed the whole table next, finds no pointer
            // to a destroyed widget.
            m_Widgets[slot] = nullptr;
        }
    ReleaseSlots(m_Widgets, RIDECONS_SLOTS);
}

// ---- Small steps ------------------------------------------------------------------------------------------

void LoRideConstruction::SetIconImage(int slot, int image) {
    GUIButtonIcon* b = GUIButtonIcon::FromObject(GetWidget(slot));
    DataTexture* sheet = hud_ui_item(HUD_ITEM_UI);
    if (b == nullptr || sheet == nullptr)
        return;
    // The image is stored per state, so it is set for all of them; RefreshState then brings the
    // change to the state that is showing.
    for (int i = 0; i < HUD_STYLE_STATE_COUNT; ++i)
        b->SetStateImage(HUD_STYLE_BUTTON_STATES[i], sheet, image, false, nullptr, nullptr, nullptr, nullptr, 0, false,
                         nullptr);
    b->RefreshState();
}

// Used where one button changes its meaning, such as the second up slope, which becomes
// RideConsHelixUp while a helix is selected.
void LoRideConstruction::SetName(int slot, const char* name) {
    GUIObject* w = GetWidget(slot);
    if (w == nullptr)
        return;
    w->SetId(name);
    w->SetHasToolTip(true);
}

void LoRideConstruction::PlaceAt(int slot, float x, float y) {
    if (GUIObject* w = GetWidget(slot))
        w->SetPositionXY(x, y);
}

void LoRideConstruction::Resize(float height) {
    // A refresh calls this each time it completes, mostly with an unchanged height, and the test
    // avoids laying out the frame again.
    if (height == m_FrameHeight)
        return;
    m_FrameHeight = height;
    SetFrameHeight(height);
}

int LoRideConstruction::SlotOf(const GUIObject* object) const {
    // Empty slots hold null, so without this test a null object would match the first empty slot
    // and look like a real control.
    if (object == nullptr)
        return -1;
    for (int i = 0; i < RIDECONS_SLOTS; ++i)
        if (m_Widgets[i] == object)
            return i;
    return -1;
}

int LoRideConstruction::GetConstructionRide() const { return tool() != nullptr ? tool()->GetRide() : 255; }

bool LoRideConstruction::IsPlacingEntranceOrExit() const {
    return tool() != nullptr && (tool()->IsPlacingEntrance() || tool()->IsPlacingExit());
}

// ---- Commands ------------------------------------------------------------------------------------------

bool LoRideConstruction::SendCode(int code) {
    // The per-code arrays hold 62 entries; codes past the game's 42 have no command.
    if (code < 1 || code > RIDE_CODE_MAZE_DIRECTION_3 || code == RIDE_CODE_NONE) {
        engine_log("LoRideConstruction: code %d not sent", code);
        return false;
    }
    if (g_GameSession == nullptr || tool() == nullptr)
        return false;
    // A command can be sent while another is still running. Only the outermost call clears
    // m_Sending, so the flag that holds back Refresh stays set until the first command has its
    // answer.
    const bool outer = !m_Sending;
    m_Sending = true;
    const RideConstructionState& state = g_GameSession->RideConstructionButton(code);
    // Cleared before Execute, so a refresh asked for while the answer is handled is no longer held
    // back.
    if (outer)
        m_Sending = false;
    return Execute(state, true);
}

bool LoRideConstruction::Execute(const RideConstructionState& state, bool withSound) {
    HudRide* ride = tool();
    if (ride == nullptr)
        return false;
    if (withSound && g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    // Copied before the result is looked at, because RefreshButtons and the tests below read the
    // tool rather than the state passed in.
    ride->CopyState(state);
    RefreshButtons();
    if (ride->IsPositioningFirstPiece() || ride->IsPlacingEntrance() || ride->IsPlacingExit())
        screen_close_type(LAYOUT_TERRAFORM);
    // Zero counts as success; only a negative result leads to the warning.
    if (state.m_Result >= 0) {
        if (state.m_EffectCost != 0 && g_Hud3DView != nullptr)
            g_Hud3DView->ShowFloatingCost(0, int32_t(state.m_EffectCost), state.m_EffectX, state.m_EffectY,
                                          state.m_EffectZ);
        // The finished tool is closed after the cost was shown, and the windows for the time after
        // a tool come last.
        if (state.m_Complete != 0) {
            screen_close_type(LAYOUT_TERRAFORM);
            ride_tool_close();
            build_bar_windows_after_tool();
        }
        return true;
    }
    // Never fatal: the copied flags stay in force and the text shows where the cursor is.
    if (g_HudManager != nullptr) {
        char text[RIDE_CONSTRUCTION_MESSAGE_BYTES];
        hud_ride_error_text(text, sizeof text, state);
        // An x of -1 marks an error without a place in the park, which gets a plain warning
        // instead of one at a world position.
        if (state.m_PositionX == -1)
            g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
        else
            g_HudManager->ShowWarningAtWorldPos(text, state.m_PositionX, state.m_PositionY, state.m_PositionZ,
                                                TOOL_MESSAGE_SECONDS);
    }
    return false;
}

void LoRideConstruction::Refresh() {
    // The game asks for a refresh in the middle of some commands; the command's own answer
    // comes after it.
    if (m_Sending || tool() == nullptr || g_GameSession == nullptr)
        return;
    SendCode(RIDE_CODE_REFRESH);
}

void LoRideConstruction::OnNotify(int kind, const char*, const char*) {
    if (kind != HUD_EVENT_RIDE_CONSTRUCTION || tool() == nullptr || g_GameSession == nullptr)
        return;
    // Takes the session's current status without the rest of Execute: no sound, no floating cost
    // and no warning.
    tool()->CopyState(g_GameSession->GetRideConstructionStatus());
    RefreshButtons();
}

bool LoRideConstruction::OnBack() {
    screen_close_type(LAYOUT_TERRAFORM);
    if (tool() != nullptr)
        tool()->ClearPlaced();
    // The close button is switched off before the tool is closed, so that it cannot be pressed a
    // second time while the window goes away.
    screen_enable(m_Frame.m_Close, false);
    ride_tool_close();
    build_bar_windows_after_tool();
    return true;
}

// Has two outcomes. With an active tool it closes the tool much as OnBack does; otherwise it ends
// this construction and opens the ride selector again.
void LoRideConstruction::PressBack() {
    screen_close_type(LAYOUT_TERRAFORM);
    HudRide* ride = tool();
    if (ride == nullptr)
        return;
    if (ride->IsActive()) {
        ride->ClearPlaced();
        ride_tool_close();
        // The info layouts return only if no construction mode is left after the tool closed;
        // another mode still running keeps them away.
        if (g_HudManager == nullptr || g_HudManager->GetConstructionMode() == HUD_CONSTRUCTION_NONE)
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->RestoreInfoLayouts();
        return;
    }
    // A new ride: back to the selector, keeping the tool.
    ride->EndConstruction();
    ride->CloseRideConstruction();
    ride->ResetSelection();
    ride->OpenRideSelector();
}

// ---- The refresh -------------------------------------------------------------------------------------------

void LoRideConstruction::RefreshButtons() {
    // The order of the steps matters. Later steps hide what earlier ones showed, and many ask
    // screen_drawn about widgets set a few steps before. Positions and anchors also persist from
    // one refresh to the next, so a step that moves something has to set it in both cases.
    HudRide* ride = tool();
    if (ride == nullptr || IsAnimatingOut())
        return;
    const int type = m_WindowType;
    const bool track = type >= 3 && type <= 5;
    const bool placingEnd = ride->IsPlacingEntrance() || ride->IsPlacingExit();
    auto w = [this](int slot) { return GetWidget(slot); };
    auto usable_slot = [](int slot) { return usable(CodeOfSlot(slot)); };
    auto look = [&](int slot) { selected_look(w(slot), selected_code(CodeOfSlot(slot))); };
    char label[LABEL_BYTES];

    // 1. The place button.
    GUIObject* place = w(RIDECONS_PLACE);
    bool placeOn = available(RIDE_CODE_PLACE);
    // An entrance or exit also needs a chosen spot; until then the button stays disabled and asks
    // for a position.
    if (placingEnd && !ride->IsPlaced())
        placeOn = false;
    screen_enable(place, placeOn);
    screen_show(place, shown_code(RIDE_CODE_PLACE) && !ride->IsPlaceButtonHidden());
    // Set only when a cost will be shown: the label then moves to the left edge, because the cost
    // takes the right half of the button.
    bool leftLabel = false;
    if (placeOn) {
        if (ride->IsPlacingEntrance()) {
            std::snprintf(label, sizeof label, "%s", hud_text("HUD_RIDE_BUILD_ENTRANCE"));
        } else if (ride->IsPlacingExit()) {
            std::snprintf(label, sizeof label, "%s", hud_text("HUD_RIDE_BUILD_EXIT"));
        } else if (HudRide::IsCostSet(ride->GetPieceCost())) {
            std::snprintf(label, sizeof label, "%s:", hud_text("HUD_SCENERY_BUILD"));
            leftLabel = true;
        } else {
            std::snprintf(label, sizeof label, "%s", hud_text("HUD_SCENERY_BUILD"));
        }
    } else {
        const char* key = "HUD_SCENERY_SELECT_POSITION";
        if (ride->IsPlacingEntrance())
            key = type == 0 ? "HUD_RIDE_SELECT_ENTRANCE_POSITION_1" : "HUD_RIDE_SELECT_ENTRANCE_POSITION";
        else if (ride->IsPlacingExit())
            key = type == 0 ? "HUD_RIDE_SELECT_EXIT_POSITION_1" : "HUD_RIDE_SELECT_EXIT_POSITION";
        std::snprintf(label, sizeof label, "(%s)", hud_text(key));
    }
    if (GUIText* text = label_of(place)) {
        text->SetText(label);
        text->SetHorzJustify(leftLabel ? GUIText::JUSTIFY_LEFT : GUIText::JUSTIFY_CENTER);
        // Type 0 has a low button, so its label is centred. On the taller ones it sits 10 above
        // the bottom edge, below the preview. At a width of 100 a left label starts at -50 + 4 =
        // -46.
        const float y = type == 0 ? 0.0f : -m_PlaceHeight / 2.0f + 10.0f;
        text->SetPositionXY(leftLabel ? -m_PlaceWidth / 2.0f + 4.0f : 0.0f, y);
    }

    // 2. and 3. Rotate and the height buttons.
    screen_show(w(RIDECONS_ROTATE), usable(RIDE_CODE_ROTATE_RIGHT));
    look(RIDECONS_ROTATE);
    // Type 0 has no rotate button, so its height buttons depend on their own commands alone. In
    // the other types they appear only together with rotate, whose visibility was set just above.
    const bool heights = type == 0 || screen_drawn(w(RIDECONS_ROTATE));
    screen_show(w(RIDECONS_HEIGHT_UP), heights && available(RIDE_CODE_HEIGHT_UP));
    screen_show(w(RIDECONS_HEIGHT_DOWN), heights && available(RIDE_CODE_HEIGHT_DOWN));

    // 4. Entrance and exit.
    for (int slot : {RIDECONS_ENTRANCE, RIDECONS_EXIT}) {
        screen_show(w(slot), usable_slot(slot));
        look(slot);
    }
    if (type == 2 && g_HudTutorialManager != nullptr && selected_code(RIDE_CODE_ENTRANCE))
        g_HudTutorialManager->ShowHint15();

    // 5. Stepping and delete.
    for (int slot : {RIDECONS_BACKWARD, RIDECONS_DELETE, RIDECONS_FORWARD})
        screen_show(w(slot), usable_slot(slot));

    // 6. The direction row, packed outwards from straight.
    for (const RowButton& d : DIRECTIONS) {
        screen_show(w(d.m_Slot), usable_slot(d.m_Slot));
        look(d.m_Slot);
    }
    PlaceAt(RIDECONS_DIR_ST, 0.0f, DIRECTION_Y);
    m_LayoutX = 0.0f;
    for (int slot : LEFT_TURNS)
        if (screen_drawn(w(slot))) {
            m_LayoutX -= ICON;
            PlaceAt(slot, m_LayoutX, DIRECTION_Y);
        }
    m_LayoutX = 0.0f;
    for (int slot : RIGHT_TURNS)
        if (screen_drawn(w(slot))) {
            m_LayoutX += ICON;
            PlaceAt(slot, m_LayoutX, DIRECTION_Y);
        }

    // 7. The slope row; the chain keeps its place and the row makes room for it.
    for (const RowButton& s : SLOPES) {
        screen_show(w(s.m_Slot), usable_slot(s.m_Slot));
        look(s.m_Slot);
    }
    // The chain stays at 60, the place a third up slope would take. With three drawn, right is 60
    // and 60 + 20 reaches 80, so the row moves left by 20 and the slopes end at 40. With two drawn
    // the sum is 60 and nothing moves.
    float shift = 0.0f;
    {
        float right = 0.0f;
        for (int slot : UP_SLOPES)
            if (screen_drawn(w(slot)))
                right += ICON;
        if (screen_drawn(w(RIDECONS_CHAIN)) && right + ICON >= 80.0f)
            shift = -ICON;
    }
    PlaceAt(RIDECONS_SLOPE_FL, shift, SLOPE_Y);
    m_LayoutX = 0.0f;
    for (int slot : DOWN_SLOPES)
        if (screen_drawn(w(slot))) {
            m_LayoutX -= ICON;
            PlaceAt(slot, m_LayoutX + shift, SLOPE_Y);
        }
    m_LayoutX = 0.0f;
    for (int slot : UP_SLOPES)
        if (screen_drawn(w(slot))) {
            m_LayoutX += ICON;
            PlaceAt(slot, m_LayoutX + shift, SLOPE_Y);
        }
    PlaceAt(RIDECONS_CHAIN, CHAIN_X, SLOPE_Y);

    // 8. The roll row and the seat buttons.
    const float roll = type == 4 ? -78.0f : -100.0f;
    for (int slot : {RIDECONS_ROLL_L1, RIDECONS_ROLL_ST, RIDECONS_ROLL_R1, RIDECONS_SEAT_UP, RIDECONS_SEAT_DOWN}) {
        screen_show(w(slot), usable_slot(slot));
        look(slot);
    }
    // With the seat buttons drawn the roll group centres on -40, so its right button covers -30 to
    // -10 and clears the lower seat button, which starts at 0.
    const float centre = screen_drawn(w(RIDECONS_SEAT_UP)) ? -40.0f : 0.0f;
    PlaceAt(RIDECONS_ROLL_L1, centre - ICON, roll);
    PlaceAt(RIDECONS_ROLL_ST, centre, roll);
    PlaceAt(RIDECONS_ROLL_R1, centre + ICON, roll);

    // 9. and 10. The track forms and the maze controls.
    for (int slot : {RIDECONS_FORM_NORMAL, RIDECONS_FORM_ALT}) {
        screen_show(w(slot), usable_slot(slot));
        look(slot);
    }
    // As soon as one maze mode can be used, the shown modes stay visible and the unavailable ones
    // are only disabled. When none can be used, each falls back to the usual test and the row can
    // disappear.
    const bool anyMaze =
        available(RIDE_CODE_MAZE_BUILD) || available(RIDE_CODE_MAZE_FILL) || available(RIDE_CODE_MAZE_MOVE);
    for (int slot : {RIDECONS_MAZE_BUILD, RIDECONS_MAZE_MOVE, RIDECONS_MAZE_FILL}) {
        screen_show(w(slot), anyMaze ? shown_code(CodeOfSlot(slot)) : usable_slot(slot));
        screen_enable(w(slot), available(CodeOfSlot(slot)));
        look(slot);
    }
    for (int slot :
         {RIDECONS_MAZE_UPPER_RIGHT, RIDECONS_MAZE_UPPER_LEFT, RIDECONS_MAZE_LOWER_RIGHT, RIDECONS_MAZE_LOWER_LEFT})
        screen_show(w(slot), usable_slot(slot));

    // 11. The special-piece drop-down.
    if (GUIObject* special = w(RIDECONS_SPECIAL)) {
        const DropdownEntry* chosen = ride->GetSelectedSpecial();
        if (g_HudTemplates != nullptr)
            g_HudTemplates->SetListButtonLabel(special,
                                               chosen != nullptr ? chosen->m_Text : hud_text("HUD_RIDE_SPECIAL"));
        screen_show(special, ride->GetSpecialCount() > 0);
        if (GUIButtonBar* bar = GUIButtonBar::FromObject(special)) {
            // The drop-down is not a toggle button here, so its chosen look comes from another
            // frame, 269 in place of 65.
            const int frame = selected_code(RIDE_CODE_SPECIAL_CHOSEN) ? 269 : 65;
            bar->SetStateImage(GUI_BUTTON_STATE_NORMAL, nullptr, 0, false, nullptr, SCREEN_INK_PALE, nullptr,
                               hud_ui_item(HUD_ITEM_UI), frame, nullptr);
            bar->RefreshState();
        }
    }

    // 12. The seat angle.
    if (GUIText* seat = GUIText::FromObject(w(RIDECONS_SEAT_TEXT))) {
        const bool on = shown_code(RIDE_CODE_SEAT_UP) || shown_code(RIDE_CODE_SEAT_DOWN);
        if (on) {
            const int angle = ride->GetSeatAngle();
            // A plus is added only above zero, since the number brings its own minus: 45 becomes
            // +45 and -45 stays as it is, each followed by the UTF-8 degree sign.
            std::snprintf(label, sizeof label, "%s%d%s", angle > 0 ? "+" : "", angle, "\xC2\xB0");
        } else {
            label[0] = '\0';
        }
        seat->SetText(label);
        screen_show(seat, on);
    }

    // 13. The speed pair of a brake or booster piece replaces the roll and seat controls.
    GUIText* speed = GUIText::FromObject(w(RIDECONS_SPEED_TEXT));
    // Has to follow the roll and seat steps, because it hides the buttons they may just have
    // shown. The other branch empties and hides the speed controls, so they do not outlast the
    // piece.
    if (ride->IsBrakesSelected() || ride->IsBoosterSelected()) {
        char text[HUD_MONEY_TEXT_BYTES * 2];
        format_speed(text, sizeof text, ride->GetPieceSpeed());
        if (speed != nullptr)
            speed->SetText(text);
        // Brakes are tested first and win if both are reported; a launched booster gets a name of
        // its own.
        const char* name = ride->IsBrakesSelected()    ? "RideConsBreakSpeed"
                           : ride->IsLaunchedBooster() ? "RideConsLSMSpeed"
                                                       : "RideConsBoostSpeed";
        for (int slot : {RIDECONS_SPEED_UP, RIDECONS_SPEED_DOWN}) {
            SetName(slot, name);
            screen_show(w(slot), true);
        }
        screen_show(speed, true);
        for (int slot : {RIDECONS_SEAT_UP, RIDECONS_SEAT_DOWN, RIDECONS_SEAT_TEXT, RIDECONS_ROLL_L1, RIDECONS_ROLL_ST,
                         RIDECONS_ROLL_R1})
            screen_show(w(slot), false);
    } else {
        if (speed != nullptr)
            speed->SetText("");
        screen_show(speed, false);
        screen_show(w(RIDECONS_SPEED_UP), false);
        screen_show(w(RIDECONS_SPEED_DOWN), false);
    }

    // 14. The bottom row while stepping through existing track with nothing to build.
    float height = m_BaseHeight;
    bool placeHidden = false;
    if (track) {
        // Both stepping directions but nothing to place: the place button gives way to a single
        // row with backward, delete and forward. The window loses the button's height except for
        // the 20 that this row needs.
        if (available(RIDE_CODE_FORWARD) && available(RIDE_CODE_BACKWARD) && !available(RIDE_CODE_PLACE)) {
            screen_show(place, false);
            placeHidden = true;
            height -= m_PlaceHeight - 20.0f;
            PlaceAt(RIDECONS_DELETE, 0.0f, 12.0f);
            if (GUIObject* d = w(RIDECONS_DELETE))
                d->SetHorzAnchor(GUI_ANCHOR_CENTER);
            PlaceAt(RIDECONS_BACKWARD, 12.0f, 12.0f);
            PlaceAt(RIDECONS_FORWARD, -12.0f, 12.0f);
        } else {
            // Undoes the other branch. Without it the delete button would stay centred and the
            // stepping buttons in the bottom row after the place button had returned.
            if (GUIObject* d = w(RIDECONS_DELETE))
                d->SetHorzAnchor(GUI_ANCHOR_LEFT);
            PlaceAt(RIDECONS_DELETE, 12.0f, 12.0f);
            PlaceAt(RIDECONS_BACKWARD, 12.0f, 100.0f);
            PlaceAt(RIDECONS_FORWARD, -12.0f, 100.0f);
        }
    }

    // 15. The speed row.
    if (type == 4 || type == 5) {
        // The speed row sits above the place button, so it drops by 88 when that button is hidden.
        // It is computed from the constant each time, so repeated refreshes do not add up.
        m_SpeedRowY = placeHidden ? SPEED_ROW_Y - 88.0f : SPEED_ROW_Y;
        PlaceAt(RIDECONS_SPEED_TEXT, 0.0f, m_SpeedRowY);
        PlaceAt(RIDECONS_SPEED_UP, 40.0f, m_SpeedRowY);
        PlaceAt(RIDECONS_SPEED_DOWN, -40.0f, m_SpeedRowY);
    }

    // 16. The window's height.
    if ((type == 0 || track) && placingEnd) {
        // While an entrance or exit is being placed, the piece and maze controls are hidden,
        // whatever the earlier steps decided.
        for (const RowButton& d : DIRECTIONS)
            screen_show(w(d.m_Slot), false);
        for (const RowButton& s : SLOPES)
            screen_show(w(s.m_Slot), false);
        for (int slot :
             {RIDECONS_SPECIAL, RIDECONS_ROLL_L1, RIDECONS_ROLL_ST, RIDECONS_ROLL_R1, RIDECONS_SPEED_UP,
              RIDECONS_SPEED_DOWN, RIDECONS_SPEED_TEXT, RIDECONS_SEAT_UP, RIDECONS_SEAT_DOWN, RIDECONS_SEAT_TEXT,
              RIDECONS_MAZE_BUILD, RIDECONS_MAZE_MOVE, RIDECONS_MAZE_FILL, RIDECONS_MAZE_UPPER_RIGHT,
              RIDECONS_MAZE_UPPER_LEFT, RIDECONS_MAZE_LOWER_RIGHT, RIDECONS_MAZE_LOWER_LEFT})
            screen_show(w(slot), false);
        // The height removed for each window type, for example 110 for type 5. Types 1 and 2 do
        // not reach this branch, so their zeros only keep the index aligned. The result starts
        // again from m_BaseHeight and replaces any cut made by the stepping row.
        const float less[6] = {64.0f, 0.0f, 0.0f, 22.0f, 62.0f, 110.0f};
        height = m_BaseHeight - less[type];
    } else if (type == 4 || type == 5) {
        // Each missing row takes 20 off, on top of a cut already made for the stepping row. A type
        // 5 window without bank buttons and without form buttons in the bottom row loses 40.
        if (!shown_code(RIDE_CODE_BANK_LEFT) && !shown_code(RIDE_CODE_NO_BANK) && !shown_code(RIDE_CODE_BANK_RIGHT))
            height -= 20.0f;
        if (type == 5 && (!ride->HasAlternativeTrack() ||
                          (!screen_drawn(w(RIDECONS_FORM_NORMAL)) && !screen_drawn(w(RIDECONS_FORM_ALT)))))
            height -= 20.0f;
    } else if (type == 0) {
        bool maze = false;
        // Looks for any available maze command, modes and directions alike. If there is one, the
        // maze controls replace the place button; otherwise the window shrinks, by 20 less when a
        // height button is shown.
        for (int code = RIDE_CODE_MAZE_BUILD; code <= RIDE_CODE_MAZE_DIRECTION_3; ++code)
            maze = maze || available(code);
        if (maze) {
            screen_show(place, false);
            height = m_BaseHeight - 20.0f;
        } else {
            const bool heightButton = screen_drawn(w(RIDECONS_HEIGHT_UP)) || screen_drawn(w(RIDECONS_HEIGHT_DOWN));
            height = m_BaseHeight - (heightButton ? 66.0f : 86.0f);
        }
    } else if (type == 2) {
        // Nothing can be placed and both ends are offered, so the place button is dropped and the
        // window closes up around the remaining buttons.
        if (!enabled(place) && !ride->IsPositioningFirstPiece() && !placingEnd && screen_drawn(w(RIDECONS_ENTRANCE)) &&
            screen_drawn(w(RIDECONS_EXIT))) {
            screen_show(place, false);
            height = m_BaseHeight - 86.0f;
        }
    }
    // Called once, after the branches have settled the height, so the frame does not pass through
    // sizes in between.
    Resize(height);

    // 17. The preview.
    const bool preview = shown_code(RIDE_CODE_PLACE) && (available(RIDE_CODE_PLACE) || placingEnd);
    screen_show(w(RIDECONS_PREVIEW_PANEL), preview);
    screen_show(w(RIDECONS_PREVIEW), preview);

    // 18. and 19. The turn icons and the helix buttons.
    SetIconImage(RIDECONS_DIR_L1, ride->HasLargeTurnIcons() ? 94 : 95);
    SetIconImage(RIDECONS_DIR_R1, ride->HasLargeTurnIcons() ? 97 : 98);
    // Names and images are set both ways on each refresh, so the two slope buttons return to
    // normal when the helix is no longer selected.
    const bool helix = ride->IsHelixSelected();
    SetName(RIDECONS_SLOPE_D2, helix ? "RideConsHelixDown" : "RideConsSlopeD2");
    SetIconImage(RIDECONS_SLOPE_D2, helix ? 267 : 172);
    SetName(RIDECONS_SLOPE_U2, helix ? "RideConsHelixUp" : "RideConsSlopeU2");
    SetIconImage(RIDECONS_SLOPE_U2, helix ? 268 : 173);

    // 20. The maze window's place button beside a height button.
    if (type == 0 && place != nullptr) {
        // A height button beside it, or a button ready to be pressed, calls for the 100 wide form.
        // It moves 10 left to free the right column, and its label is then left-aligned at -46,
        // which overrides the first step.
        const bool narrow =
            screen_drawn(w(RIDECONS_HEIGHT_UP)) || screen_drawn(w(RIDECONS_HEIGHT_DOWN)) || enabled(place);
        m_PlaceWidth = narrow ? 100.0f : 120.0f;
        place->SetSize(m_PlaceWidth, 20.0f);
        // The drawn frame keeps a size of its own and has to be changed together with the button.
        if (GUIButtonFrame* frame = GUIButtonFrame::FromObject(place))
            if (GUIFrameView* part = frame->GetFrame())
                part->SetFrameSize(m_PlaceWidth, 20.0f);
        place->SetPositionXY(narrow ? -10.0f : 0.0f, narrow ? 22.0f : 12.0f);
        if (narrow)
            if (GUIText* text = label_of(place)) {
                text->SetHorzJustify(GUIText::JUSTIFY_LEFT);
                text->SetVertJustify(GUIText::JUSTIFY_CENTER);
                text->SetPositionXY(-46.0f, 0.0f);
            }
    }

    // 21. The hint for the first build of a track ride.
    if ((type == 4 || type == 5) && g_HudTutorialManager != nullptr && screen_drawn(place) && enabled(place))
        g_HudTutorialManager->ShowHint18();

    // 22. The cost.
    if (GUIText* cost = GUIText::FromObject(w(RIDECONS_COST))) {
        char text[HUD_MONEY_TEXT_BYTES];
        text[0] = '\0';
        // An unset cost leaves the text empty and hides it, so no amount from an earlier piece
        // remains.
        const bool on = HudRide::IsCostSet(ride->GetPieceCost());
        if (on)
            format_money_whole(text, sizeof text, ride->GetPieceCost());
        cost->SetText(text);
        screen_show(cost, on);
    }
}

// ---- Events ----------------------------------------------------------------------------------------------

void LoRideConstruction::OpenSpecialPieces(bool dragSelect) {
    HudRide* ride = tool();
    GUIObject* button = GetWidget(RIDECONS_SPECIAL);
    if (ride == nullptr || button == nullptr || g_HudLayoutManager == nullptr)
        return;
    // A selector still open is closed first, so the new list does not join an old one.
    screen_close_type(LAYOUT_TEXT_SELECTOR);
    TextSelectorEntryList list{};
    // The list holds at most MAX_ENTRIES rows; further pieces are left out.
    const int count = std::min(ride->GetSpecialCount(), int(TextSelectorEntryList::MAX_ENTRIES));
    list.m_Count = uint8_t(count);
    for (int i = 0; i < count; ++i) {
        const DropdownEntry* e = ride->GetSpecial(i);
        // A missing entry leaves its zeroed row blank but in place, so the row numbers still match
        // the piece numbers sent back to the game.
        if (e == nullptr)
            continue;
        // The precision stops the copy at the size of the source field, so the text there does not
        // need a terminating zero.
        std::snprintf(list.m_Entries[i].m_Text, sizeof list.m_Entries[i].m_Text, "%.*s", int(sizeof e->m_Text),
                      e->m_Text);
        list.m_Entries[i].m_Disabled = e->m_Flag != 0 ? 1 : 0;
    }
    const uint8_t chosen = ride->GetSpecialSelected();
    // A selection outside the copied rows is passed on as no selection.
    list.m_Selected = chosen < count ? chosen : TextSelectorEntryList::NO_SELECTION;
    if (dragSelect)
        m_DragSelectWidget = RIDECONS_SPECIAL;
    g_HudLayoutManager->OpenTextSelector(button, SPECIAL_PREFIX, &list, dragSelect);
}

void LoRideConstruction::SpecialReply(GUIObject* sender) {
    // Answers -1 for a sender that is not a row of this window's selector, which makes it harmless
    // to pass other objects in here.
    const int n = HudLayoutManager::GetTextSelectorIndex(sender, SPECIAL_PREFIX);
    if (n == -1 || tool() == nullptr)
        return;
    if (n >= 0 && n < tool()->GetSpecialCount() && g_GameSession != nullptr) {
        tool()->CopyState(g_GameSession->SelectSpecialTrackPiece(n));
        RefreshButtons();
    } else if (n >= 0) {
        // The selector names 64 rows whatever the list holds.
        engine_log("LoRideConstruction: special piece %d of %d ignored", n, tool()->GetSpecialCount());
    }
    // Reached for any recognised row, also for one that was ignored, so the drop-down button does
    // not stay pressed.
    if (g_HudManager != nullptr)
        g_HudManager->ButtonSetOff(GetWidget(RIDECONS_SPECIAL));
}

void LoRideConstruction::PressControl(int slot) {
    GUIObject* w = GetWidget(slot);
    if (w == nullptr || g_HudManager == nullptr)
        return;
    // Runs the same path as a real tap, so the checks and sounds of OnEvent apply here as well.
    OnEvent(w, GUI_EVENT_PRESS);
    OnEvent(w, GUI_EVENT_RELEASE);
}

void LoRideConstruction::ActivateControl(int slot, GUIObject* sender) {
    HudRide* ride = tool();
    if (ride == nullptr)
        return;
    auto release = [] {
        if (g_HudManager != nullptr)
            g_HudManager->PlayReleaseSoundPanned();
    };
    switch (slot) {
    case RIDECONS_CLOSE:
    case RIDECONS_CLOSE_HIT:
        release();
        OnBack();
        return;
    case RIDECONS_BACK:
        release();
        PressBack();
        return;
    case RIDECONS_SPECIAL:
        release();
        // In pointer mode the list was already opened by the press, so the release only ends the
        // drag. Otherwise the release is what opens it.
        if (screen_pointer_mode()) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->EndTextSelectorDrag();
        } else {
            OpenSpecialPieces(false);
        }
        return;
    case RIDECONS_PLACE:
        screen_close_menus();
        // The placed mark is cleared before the command, so the refresh that follows the answer
        // works without the old one.
        ride->ClearPlaced();
        SendCode(RIDE_CODE_PLACE);
        if (m_WindowType == 1 && g_HudTutorialManager != nullptr)
            g_HudTutorialManager->ShowHint12();
        return;
    case RIDECONS_ENTRANCE:
    case RIDECONS_EXIT:
        // A spot chosen earlier must not count for the new end: the refresh keeps the place button
        // disabled until the tool is placed again.
        ride->ClearPlaced();
        SendCode(CodeOfSlot(slot));
        return;
    case RIDECONS_DELETE:
        screen_close_menus();
        SendCode(RIDE_CODE_DELETE);
        return;
    default: break;
    }
    const int code = CodeOfSlot(slot);
    // A slot without a command sends nothing. SpecialReply ignores the sender unless it is a row
    // of the special list.
    if (code == 0) {
        SpecialReply(sender);
        return;
    }
    if (code >= RIDE_CODE_GENTLE_UP && code <= RIDE_CODE_LIFT && m_WindowType == 5 && g_HudTutorialManager != nullptr &&
        screen_drawn(GetWidget(RIDECONS_CHAIN)))
        g_HudTutorialManager->ShowHint19();
    SendCode(code);
}

void LoRideConstruction::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || tool() == nullptr || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    // Rows of the text selector are not in the slot table and give -1 here; their release is
    // passed to SpecialReply further down.
    const int slot = SlotOf(sender);
    if (eventType == GUI_EVENT_PRESS) {
        if (slot < 0)
            return;
        if (g_HudManager != nullptr) {
            g_HudManager->PlayClickSound();
            // The touch area and the visible close button are separate objects, so the visible one
            // is pressed by hand. Leaving the area releases it again without closing the window.
            if (slot == RIDECONS_CLOSE_HIT)
                g_HudManager->PressButton(m_Frame.m_Close);
        }
        // Opened on the press, not the release, so that one drag can run from the button to a row.
        if (slot == RIDECONS_SPECIAL && screen_pointer_mode())
            OpenSpecialPieces(true);
        return;
    }
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        if (slot == RIDECONS_CLOSE_HIT && g_HudManager != nullptr)
            g_HudManager->ReleaseButton(m_Frame.m_Close);
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (slot < 0) {
        SpecialReply(sender);
        return;
    }
    ActivateControl(slot, sender);
}

// ---- Frame ------------------------------------------------------------------------------------------------

bool LoRideConstruction::OwnsWidget(GUIObject* object) { return SlotOf(object) >= 0; }

void LoRideConstruction::OnScreenResized() {
    HudDragWindow::OnScreenResized();
    // The base class handles the frame first; the content size of the preview is then set again
    // with the same values used when it was built.
    if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(GetWidget(RIDECONS_PREVIEW)))
        view->SetContentSize(true, false, PREVIEW_CONTENT, PREVIEW_CONTENT, PREVIEW_SCALE);
}
