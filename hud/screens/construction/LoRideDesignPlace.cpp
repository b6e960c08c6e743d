// The design placement window: the plan preview, turning and mirroring, the cost, the ghost
// following the pointer, and the build's hand-over.
#include "hud/screens/construction/LoRideDesignPlace.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/files/track_design_place_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIObject.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/HudTutorialManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/PadActions.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/RideToolClose.h"
#include "hud/screens/construction/ToolWindowLook.h"

// Opens the session's design tool, draws the plan view it answers with, and turns map clicks,
// buttons, keys and controller actions into session calls. The shared ride tool holds what
// outlives one call here: the cost, the ghost's ride and whether the ghost has a position. Update
// drives each frame: controller first, then the labels, then the hover that moves the ghost, so a
// turn shows in the labels of the same frame. Each turn and each build copies the session's answer
// into the ride tool before the labels are read from it. The session's tool must have begun before
// turning or building is accepted, and m_ToolActive tracks that.
HUD_LAYOUT(LAYOUT_RIDE_DESIGN_PLACE, HUD_OPEN_WITH_STRING, lo_ride_design_place_create) {
    return new LoRideDesignPlace(args.m_Text);
}

namespace {

constexpr float PANEL_WIDTH = 196.0f;
constexpr float PANEL_HEIGHT = 68.0f;
constexpr float ICON = 20.0f;
// Measured centre to centre, so two 20-unit icons placed 24 apart leave a gap of 4.
constexpr float MIRROR_DROP = 24.0f;
constexpr size_t LABEL_BYTES = 160;
constexpr int IMAGE_ROTATE = 45;
constexpr int IMAGE_MIRROR = 275;
constexpr int KEY_FRAMES[4] = {3, 4, 4, 4};
constexpr int CURSOR_BUILD = 10;
constexpr int PICK_VIEW = 0;
constexpr int NO_RIDE = 255;

// Reads the global again at each call and may answer null, so callers test it or keep the result
// in a local for the length of a method.
HudRide* tool() { return g_HudRide; }
HelixEngine* engine() { return HelixEngine::GetInstance(); }
// The cast drops the fraction towards zero: 12.9 becomes 12 and -0.5 becomes 0.
int32_t whole(float v) { return int32_t(v); }
void release_sound() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
}
// The game's cost of the ghost (the record's field after the error text).
int64_t ghost_cost(const TrackDesignPlaceStatus& status) { return int64_t(int32_t(uint32_t(status.m_GhostResult))); }
void warn(const TrackDesignPlaceStatus& status) {
    if (g_HudManager == nullptr)
        return;
    // One byte larger than the record's own message field, so a message that fills the field still
    // has room for its terminator.
    char text[sizeof status.m_Message + 1];
    session_error_text(text, sizeof text, status.m_TextId, status.m_Message);
    // A build before the ghost was anywhere has no reason to tell.
    if (text[0] != '\0')
        g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
}
// A fresh press: down, and not held over from an earlier frame.

}  // namespace

// ---- Life -----------------------------------------------------------------------------------------------

LoRideDesignPlace::LoRideDesignPlace(const char* title) {
    if (g_HudManager != nullptr) {
        g_HudManager->PlayWindowSound();
        g_HudManager->CancelParkInfoModes();
    }
    m_ToolActive = false;
    // With no tile remembered, the first tile picked under the pointer counts as a change and gets
    // a ghost.
    m_HoverX = m_HoverY = m_HoverZ = -1;
    m_MouseButtonHeld = false;
    if (g_HudTutorialManager != nullptr)
        g_HudTutorialManager->SetConstructionKind(-1);
    BuildWidgets(title);
    // Has to follow BuildWidgets, which creates the frame's root; without templates there is no
    // root and nothing to clamp.
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
    // Fills the labels and the place button's state before the first real frame. A virtual call
    // made in a constructor resolves to this class's own Update, and a step of zero lets no time
    // pass.
    Update(0.0f);
}

LoRideDesignPlace::~LoRideDesignPlace() {
    // PressBack ends the tool itself and clears the flag, so the tool is ended here only when the
    // window goes some other way. Ending it twice could stop a tool that the reopened design list
    // relies on.
    if (m_ToolActive && g_GameSession != nullptr)
        g_GameSession->EndTrackDesignTool();
    m_ToolActive = false;
    ReleaseWidgets();
}

void LoRideDesignPlace::BuildWidgets(const char* title) {
    // Runs before any widget is made, because the preview needs the plan view's index and the
    // mirror icon needs m_CanMirror. Without a session the flag stays false, and turning,
    // mirroring and building all return early.
    if (g_GameSession != nullptr) {
        // Carries over the rotation held by the ride tool, so the design starts facing the way it
        // was last set there; without a tool it starts at 0.
        const int rotation = tool() != nullptr ? tool()->GetDesignRotation() : 0;
        const TrackDesignPlaceStatus& status = g_GameSession->BeginTrackDesignTool(rotation);
        m_ToolActive = true;
        m_PreviewView = status.m_PlanView;
        m_CanMirror = status.m_CannotMirror == 0;
        // The cost is the low 32 bits of the ghost result read as signed, so 0xFFFFFFFF arrives as
        // -1 and not as 4294967295.
        if (tool() != nullptr)
            tool()->SetDesignResult(ghost_cost(status), status.m_GhostRide);
    }
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_TOP_LEFT, false, false, true, true, WIDTH, HEIGHT);
    // Registers the frame's parts in the slot table, which is what lets SlotOf recognise the close
    // and back buttons when their events arrive.
    drag_frame_parts(m_Frame, m_Widgets);
    if (m_Frame.m_Title != nullptr) {
        char text[LABEL_BYTES];
        // The title is copied because FitText works on the buffer it is given. Anything past 159
        // bytes is cut here first, and a null title becomes an empty one.
        std::snprintf(text, sizeof text, "%s", title != nullptr ? title : "");
        // FitText keeps 28 free; the back button takes 18 more.
        t.FitText(text, sizeof text, m_Frame.m_Title, WIDTH - 18.0f);
        m_Frame.m_Title->SetText(text);
    }
    if (m_Frame.m_Body == nullptr)
        return;

    GUIView* panel = dynamic_cast<GUIView*>(lo_box_spawn(GUITYPE_VIEW, m_Layer));
    m_Widgets[RDPLACE_PREVIEW_PANEL] = panel;
    if (panel != nullptr) {
        screen_place(panel, m_Frame.m_Body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -PANEL_HEIGHT / 2.0f, PANEL_WIDTH,
                     PANEL_HEIGHT);
        panel->SetTexture(hud_ui_item(HUD_ITEM_UI), 13, false, true);
        panel->SetCanCollide(false);
        GUISimpleMiniView* view = GUISimpleMiniView::FromObject(lo_box_spawn(GUITYPE_SIMPLE_MINI_VIEW, m_Layer));
        m_Widgets[RDPLACE_PREVIEW] = view;
        if (view != nullptr) {
            screen_place(view, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, PREVIEW_WIDTH, PREVIEW_HEIGHT);
            // The mini view is given only the index of a view the session's design tool supplied,
            // so its drawing has to stop before that tool ends; PressBack keeps that order.
            view->SetDrawViewIndex(m_PreviewView);
            view->SetContentSize(true, false, PREVIEW_WIDTH, PREVIEW_HEIGHT, 1.0f);
            view->SetDrawEnabled(true);
            view->SetCanScissor(true);
            view->SetCanCollide(false);
        }
    }
    // On the preview's top right corner, the mirror under it.
    const float right = -(PANEL_WIDTH - PREVIEW_WIDTH) / 2.0f - ICON / 2.0f;
    // Both offsets add the margin between panel and preview to half an icon, so the icon's outer
    // edges line up with the preview's corner. A different panel or preview size moves the icons
    // along with it.
    const float top = -(PANEL_HEIGHT - PREVIEW_HEIGHT) / 2.0f - ICON / 2.0f;
    MakeIcon(RDPLACE_ROTATE, "RotateRight90", IMAGE_ROTATE, right, top);
    if (m_CanMirror)
        MakeIcon(RDPLACE_MIRROR, "MirrorImage", IMAGE_MIRROR, right, top - MIRROR_DROP);

    // In pointer mode there is no place button: a click on the map builds, and the cost text alone
    // carries the whole label. Code that fetches RDPLACE_PLACE must therefore accept null.
    if (!screen_pointer_mode()) {
        t.Reset();
        t.UseToolButtonStyle();
        t.SetTextButtonSize(PLACE_WIDTH, PLACE_HEIGHT);
        GUIButtonFrame* place =
            t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, m_Layer), m_Frame.m_Body, GUI_ANCHOR_CENTER,
                             GUI_ANCHOR_BOTTOM, "", "RideDesignPlace", 0.0f, PLACE_HEIGHT / 2.0f);
        m_Widgets[RDPLACE_PLACE] = place;
        // There is no position to build at yet; RefreshTexts enables the button once the ride tool
        // reports the ghost as placed.
        if (place != nullptr)
            place->SetEnabled(false);
    }
    // Over the place button's right end: made after it, so drawn above it.
    if (GUIText* cost = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, m_Layer))) {
        m_Widgets[RDPLACE_COST] = cost;
        screen_place(cost, m_Frame.m_Body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, -PLACE_WIDTH / 2.0f,
                     PLACE_HEIGHT / 2.0f, PLACE_WIDTH - 8.0f, PLACE_HEIGHT);
        cost->SetCharSize(TOOL_COST_CHAR_SIZE, TOOL_COST_CHAR_SIZE);
        cost->SetColorV(SCREEN_INK_BLACK);
        cost->SetFont(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr);
        cost->SetHorzJustify(GUIText::JUSTIFY_RIGHT);
        cost->SetVertJustify(GUIText::JUSTIFY_CENTER);
        // The text lies over the place button, so it must not take the touches meant for the
        // button beneath.
        cost->SetCanCollide(false);
        cost->SetText("");
    }
    t.SetDragLayoutHeight(m_Frame, HEIGHT);
}

GUIObject* LoRideDesignPlace::MakeIcon(int slot, const char* name, int image, float x, float y) {
    if (g_HudTemplates == nullptr || m_Frame.m_Body == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetButtonSize(ICON, ICON);
    // One image serves all four button states and only the key frame differs: frame 3 for the
    // first state, frame 4 for the other three.
    t.SetButtonFrames(image, image, image, image, KEY_FRAMES[0], KEY_FRAMES[1], KEY_FRAMES[2], KEY_FRAMES[3]);
    GUIButtonIcon* b = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, m_Layer), m_Frame.m_Body, GUI_ANCHOR_RIGHT,
                                    GUI_ANCHOR_TOP, name, x, y);
    if (b != nullptr)
        b->SetHasToolTip(true);
    // Stored even when the button could not be made; an empty slot is harmless because SlotOf
    // refuses a null sender.
    m_Widgets[slot] = b;
    return b;
}

void LoRideDesignPlace::ReleaseWidgets() {
    // Children before parents (the preview hangs from its panel, one slot before it), the rest
    // from the body, everything from the shadow and the root.
    ReleaseSlots(m_Widgets, RDPLACE_SLOTS);
}

int LoRideDesignPlace::SlotOf(const GUIObject* object) const {
    // Empty slots hold null, so without this test a null object would match the first unused slot
    // and be taken for a widget of this window.
    if (object == nullptr)
        return -1;
    for (int i = 0; i < RDPLACE_SLOTS; ++i)
        if (m_Widgets[i] == object)
            return i;
    return -1;
}

// Without a ride tool the answer is 255, so callers must compare with that value and not test for
// zero or a negative.
int LoRideDesignPlace::GetConstructionRide() const { return tool() != nullptr ? tool()->GetDesignRide() : NO_RIDE; }

// ---- Turning ---------------------------------------------------------------------------------------------

void LoRideDesignPlace::AfterTurn() {
    HudRide* ride = tool();
    if (ride == nullptr || g_GameSession == nullptr)
        return;
    const TrackDesignPlaceStatus& status = g_GameSession->GetTrackDesignPlaceStatus();
    // The new cost and ghost ride go to the tool first, then the ghost is refreshed, then the
    // labels, which read the cost back from the tool. Refreshing the labels earlier would show the
    // price from before the turn.
    ride->SetDesignResult(ghost_cost(status), status.m_GhostRide);
    ride->RefreshDesignGhost();
    RefreshTexts();
}

void LoRideDesignPlace::RotateLeft() {
    if (g_GameSession == nullptr || !m_ToolActive)
        return;
    g_GameSession->RotateTrackDesignLeft();
    AfterTurn();
}

void LoRideDesignPlace::RotateRight() {
    if (g_GameSession == nullptr || !m_ToolActive)
        return;
    g_GameSession->RotateTrackDesignRight();
    AfterTurn();
}

void LoRideDesignPlace::Mirror() {
    // A ride type that cannot be mirrored has no button; the controller is held to that too.
    if (g_GameSession == nullptr || !m_ToolActive || !m_CanMirror)
        return;
    g_GameSession->MirrorTrackDesign();
    AfterTurn();
}

// ---- Building --------------------------------------------------------------------------------------------

void LoRideDesignPlace::Build() {
    HudRide* ride = tool();
    // Whether the ghost has a position is not tested here. A map click may come before any
    // placement, and the session's answer then decides through its state.
    if (ride == nullptr || g_GameSession == nullptr || !m_ToolActive)
        return;
    screen_close_menus();
    // Copied at once: closing the tool ends the game's design tool.
    const TrackDesignPlaceStatus status = g_GameSession->PlaceTrackDesign();
    // A negative state is a refusal. The window and the session's tool stay open for another try,
    // but the ghost no longer counts as placed, so the label asks for a position again.
    if (status.m_State < 0) {
        warn(status);
        ride->ClearPlaced();
        RefreshTexts();
        return;
    }
    ride->SetDesignResult(ghost_cost(status), status.m_GhostRide);
    if (g_HudTutorialManager != nullptr)
        g_HudTutorialManager->ShowHint8();
    // The amount comes from the build's own cost field, not from the ghost result used for the
    // label, and appears at the position the build reported.
    if (g_Hud3DView != nullptr)
        g_Hud3DView->ShowFloatingCost(PICK_VIEW, int32_t(status.m_Cost), status.m_X, status.m_Y, status.m_Z);
    // The record names the ride by kind and index; the windows want its whole locator.
    const uint32_t index = uint32_t(status.m_Locator >> 8);
    // The index sits above the low 8 bits: a record value of 0x0503 gives index 5, and the session
    // turns that into the full locator.
    const Locator locator = g_GameSession->LocatorFromTypeAndIndex(LOCATOR_INFO_RIDE, index).m_Locator;
    // A nonzero value means the ride needs no further construction, so the tool closes and the
    // ride's information window opens. With zero the ride goes on to the construction window
    // further down.
    if (status.m_PlacedEntrance != 0) {
        // The click that built must not raise the new window's neighbour.
        if (screen_pointer_mode() && g_HudManager != nullptr)
            g_HudManager->SetSkipNextWindowRaise(true);
        ride_tool_close();
        if (locator_kind(locator) == LOCATOR_KIND_RIDE)
            HudGame::OpenRideInfoForObject(locator);
        else
            engine_log("LoRideDesignPlace: built ride %u not found", index);
        // Read after the tool has closed, since the close may change the construction mode.
        // Information windows come back only when no construction remains; a missing manager
        // counts as none.
        const bool none = g_HudManager == nullptr || g_HudManager->GetConstructionMode() == HUD_CONSTRUCTION_NONE;
        if (none && g_HudLayoutManager != nullptr)
            g_HudLayoutManager->RestoreInfoLayouts();
        return;
    }
    const RideConstructionState& state = g_GameSession->BeginRideConstruction(locator);
    // On failure the ride tool has not been handed the construction and this window stays open;
    // only the message is shown.
    if (state.m_Result < 0) {
        if (g_HudManager != nullptr) {
            char text[RIDE_CONSTRUCTION_MESSAGE_BYTES];
            hud_ride_error_text(text, sizeof text, state);
            g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
        }
        return;
    }
    // The construction is the tool's, as a new ride's is: closing the tool ends it.
    ride->TakeConstruction();
    // What follows uses only the local tool pointer and the session's state, no members of this
    // window, so it does not depend on when the close takes the window down.
    ride->CloseRideDesignPlace();
    ride->OpenRideConstruction(state, false, 0);
}

void LoRideDesignPlace::PressBack() {
    HudRide* ride = tool();
    // Drawing stops before the tool ends, because the preview shows that tool's plan view.
    if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(GetWidget(RDPLACE_PREVIEW)))
        view->SetDrawEnabled(false);
    if (m_ToolActive && g_GameSession != nullptr)
        g_GameSession->EndTrackDesignTool();
    // Cleared so that the destructor does not end the tool again after the design list has opened.
    m_ToolActive = false;
    if (ride == nullptr)
        return;
    ride->ClearPlaced();
    ride->CloseRideDesignPlace();
    // The ride tool remembers which vehicle entry and ride type the list was showing, so the
    // player returns to the same list.
    ride->OpenRideDesignList(ride->GetDesignListEntry(), ride->GetDesignListRideType());
}

bool LoRideDesignPlace::OnBack() {
    // Disabled first so that the button takes no second press while the window is on its way out.
    screen_enable(m_Frame.m_Close, false);
    ride_tool_close();
    build_bar_windows_after_tool();
    return true;
}

// ---- Input --------------------------------------------------------------------------------------------

void LoRideDesignPlace::OnTouchBegan(int, const MthVector2& point) {
    // Clicks over a window are excluded; otherwise pressing a button on this panel would also
    // build on the map behind it.
    if (screen_pointer_mode() && tool() != nullptr && AcceptsInput() && !screen_over_layout(point))
        Build();
}

void LoRideDesignPlace::OnInputPressed(int keyCode, int) {
    if (tool() == nullptr || !AcceptsInput() || g_HudManager == nullptr)
        return;
    // The rotate key is consumed here; every other key goes on to the shared cancel handling.
    if (g_HudManager->IsKeyForAction(keyCode, HUD_ACTION_ROTATE_CONSTRUCTION)) {
        release_sound();
        RotateRight();
    } else {
        screen_cancel_construction(this, keyCode);
    }
}

// While this is set PointerHover leaves the ghost where it is. The button number is ignored, so
// the release of any button clears it.
void LoRideDesignPlace::OnMouseButtonDown(int) { m_MouseButtonHeld = true; }
void LoRideDesignPlace::OnMouseButtonUp() { m_MouseButtonHeld = false; }

void LoRideDesignPlace::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    const int slot = SlotOf(sender);
    if (slot < 0)
        return;
    // Sliding off the larger hit area only undoes the pressed look that its press gave the close
    // button; no action runs.
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        if (slot == RDPLACE_CLOSE_HIT && g_HudManager != nullptr)
            g_HudManager->ReleaseButton(m_Frame.m_Close);
        return;
    }
    // The slot table also holds panels, texts and frame parts. Filtering them out keeps a touch on
    // those from making a click sound.
    const bool control = slot == RDPLACE_CLOSE || slot == RDPLACE_CLOSE_HIT || slot == RDPLACE_PLACE ||
                         slot == RDPLACE_ROTATE || slot == RDPLACE_MIRROR || slot == RDPLACE_BACK;
    if (!control)
        return;
    if (eventType == GUI_EVENT_PRESS) {
        screen_click();
        if (slot == RDPLACE_CLOSE_HIT && g_HudManager != nullptr)
            g_HudManager->PressButton(m_Frame.m_Close);
        return;
    }
    // Actions run on release, not on press, so a touch that slides away can still be abandoned.
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // Played before the action, because close, back and a successful build can take this window
    // down.
    release_sound();
    switch (slot) {
    case RDPLACE_CLOSE:
    case RDPLACE_CLOSE_HIT: OnBack(); break;
    case RDPLACE_PLACE: Build(); break;
    case RDPLACE_ROTATE: RotateRight(); break;
    case RDPLACE_MIRROR: Mirror(); break;
    case RDPLACE_BACK: PressBack(); break;
    default: break;
    }
}

// ---- Every frame ------------------------------------------------------------------------------------

bool LoRideDesignPlace::Update(float dt) {
    HudLayout::Update(dt);
    if (IsFinished())
        return true;
    ControllerUpdate();
    if (tool() != nullptr) {
        RefreshTexts();
        if (screen_pointer_mode())
            PointerHover();
    }
    return IsFinished();
}

void LoRideDesignPlace::RefreshTexts() {
    HudRide* ride = tool();
    // The labels keep their last wording while the window animates out, even though the tool's
    // placement may already have been cleared.
    if (ride == nullptr || IsAnimatingOut())
        return;
    GUIText* cost = GUIText::FromObject(GetWidget(RDPLACE_COST));
    const bool placed = ride->IsPlaced();
    const bool prices = !screen_no_money();
    char money[64];
    format_money_whole(money, sizeof money, ride->GetDesignCost());
    char label[LABEL_BYTES];
    // One text carries everything here: the request for a position in brackets, the build word
    // alone when money is off, or the build word, a colon and the cost.
    if (screen_pointer_mode()) {
        if (!placed)
            std::snprintf(label, sizeof label, "(%s)", hud_text("HUD_SCENERY_SELECT_POSITION"));
        else if (!prices)
            std::snprintf(label, sizeof label, "%s", hud_text("HUD_SCENERY_BUILD"));
        else
            std::snprintf(label, sizeof label, "%s: %s", hud_text("HUD_SCENERY_BUILD"), money);
        if (cost != nullptr) {
            cost->SetText(label);
            cost->SetCanDraw(true);
        }
        return;
    }
    GUIButtonFrame* place = GUIButtonFrame::FromObject(GetWidget(RDPLACE_PLACE));
    // Follows the ghost's state each frame, so losing the position disables the button without a
    // separate call.
    screen_enable(place, placed);
    GUIText* text = place != nullptr ? place->GetLabel() : nullptr;
    bool left = false;
    if (!placed) {
        std::snprintf(label, sizeof label, "(%s)", hud_text("HUD_SCENERY_SELECT_POSITION"));
    } else if (!prices) {
        std::snprintf(label, sizeof label, "%s", hud_text("HUD_SCENERY_BUILD"));
    } else {
        std::snprintf(label, sizeof label, "%s:", hud_text("HUD_SCENERY_BUILD"));
        left = true;
    }
    if (text != nullptr) {
        text->SetText(label);
        text->SetHorzJustify(left ? GUIText::JUSTIFY_LEFT : GUIText::JUSTIFY_CENTER);
        // With a price the wording starts 4 units inside the button's left edge, leaving the right
        // end to the cost text; otherwise it is centred.
        text->SetPositionXY(left ? -PLACE_WIDTH / 2.0f + 4.0f : 0.0f, 0.0f);
    }
    if (cost != nullptr) {
        cost->SetText(money);
        // A zero cost is not drawn beside the button, whereas the pointer mode's label prints it.
        cost->SetCanDraw(placed && prices && ride->GetDesignCost() != 0);
    }
}

void LoRideDesignPlace::PointerHover() {
    HudRide* ride = tool();
    HelixEngine* e = engine();
    if (ride == nullptr || e == nullptr || g_GameSession == nullptr || !AcceptsInput())
        return;
    const MthVector2 p = e->GetPointerPosition();
    if (screen_over_layout(p))
        return;
    // Set before the held-button test, so the build cursor stays on while the player drags with a
    // button down.
    if (g_HudManager != nullptr)
        g_HudManager->SetCursor(CURSOR_BUILD);
    if (m_MouseButtonHeld)
        return;
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(PICK_VIEW, whole(p.x), whole(p.y), PICK_HOVER);
    // A negative hit type means nothing was found under the pointer; the ghost then stays at its
    // last position.
    if (pick.m_HitType < 0)
        return;
    const int32_t x = pick.m_TileX, y = pick.m_TileY, z = int32_t(pick.m_TileZ);
    // Placing the ghost again every frame on the same tile would be wasted work. Height counts
    // too: moving from (10, 12, 3) to (10, 12, 4) is a change, while staying at (10, 12, 3)
    // returns here.
    if (x == m_HoverX && y == m_HoverY && z == m_HoverZ)
        return;
    // Remembered before the attempt and whatever its outcome, so a tile that refuses the ghost is
    // not tried again on every frame the pointer rests there.
    m_HoverX = x;
    m_HoverY = y;
    m_HoverZ = z;
    ride->ClearPlaced();
    // The pick above only detects a change of tile. The placement starts from the screen point
    // with its own pick mode, and its answer decides whether the labels offer a build.
    ride->SetPlaced(ride->PlaceDesignAtScreenPoint(p, PICK_PLACE));
    RefreshTexts();
}

void LoRideDesignPlace::ControllerUpdate() {
    HelixEngine* e = engine();
    // Controller turns are ignored while the pointer is over a window, as the hover is.
    if (e == nullptr || !e->HasGamepadBindings() || tool() == nullptr || screen_over_layout(e->GetPointerPosition()))
        return;
    bool acted = true;
    // At most one action runs per frame, with left tested before right and right before mirror.
    if (screen_pad_fires(e, PAD_ROTATE_LEFT))
        RotateLeft();
    else if (screen_pad_fires(e, PAD_ROTATE_RIGHT))
        RotateRight();
    else if (screen_pad_fires(e, PAD_MIRROR) && m_CanMirror)
        Mirror();
    else
        acted = false;
    if (acted)
        release_sound();
}

// ---- Frame ----------------------------------------------------------------------------------------------

GUIObject* LoRideDesignPlace::GetBodyPanel() const { return m_Frame.m_Main; }

bool LoRideDesignPlace::OwnsWidget(GUIObject* object) { return SlotOf(object) >= 0; }

void LoRideDesignPlace::OnScreenResized() {
    HudDragWindow::OnScreenResized();
    // The preview's content size is set again after the frame has adapted to the new screen, with
    // the same values as when it was built.
    if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(GetWidget(RDPLACE_PREVIEW)))
        view->SetContentSize(true, false, PREVIEW_WIDTH, PREVIEW_HEIGHT, 1.0f);
}
