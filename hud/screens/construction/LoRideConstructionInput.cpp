// The ride construction window's input: touches on the park (the first piece's height drag, a
// tap on this ride's track), the pointer (hover, click, Shift height drag, Ctrl land lock), the
// keys and the controller. Everything ends in the window's own controls or the tool.
#include <cstdint>

#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "gui/GUIObject.h"
#include "gui/GUISimpleMiniView.h"
#include "hud/Hud3DView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/common/PadActions.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/LoRideConstruction.h"

namespace {

constexpr int KEY_SHIFT = 16;
constexpr int KEY_CONTROL = 17;
constexpr int CURSOR_BUILD = 10;
// The ghost flag separates these two masks. With it, a touch can grab the unbuilt first piece;
// without it, a tap or the controller's picking resolves to built track only.
constexpr uint32_t PICK_GHOST_TRACK = HUD_RIDE_PICK_TRACK | HUD_RIDE_PICK_GHOSTS | HUD_RIDE_PICK_NEIGHBOURS;  // 0xA0004
constexpr uint32_t PICK_REAL_TRACK = HUD_RIDE_PICK_TRACK | HUD_RIDE_PICK_NEIGHBOURS;                          // 0x80004
constexpr uint32_t PICK_HOVER = HUD_RIDE_PICK_LAND | HUD_RIDE_PICK_NEIGHBOURS;                                // 0x80001
constexpr uint32_t PICK_LAND_LOCK = 0x81775;
// Clearing the low four bits rounds down, below zero as well: 107 becomes 96 and -5 becomes -16.
// START_MASK clears three bits, so the same 107 becomes 104.
constexpr int32_t TOUCH_STEP_MASK = ~15;  // the touch height drag moves in 16-unit steps
constexpr int32_t START_MASK = ~7;

// The lists the controller steps through (slots of the window).
constexpr int DIRECTION_LIST[] = {RIDECONS_DIR_L0, RIDECONS_DIR_L1, RIDECONS_DIR_L2, RIDECONS_DIR_L3, RIDECONS_DIR_ST,
                                  RIDECONS_DIR_R3, RIDECONS_DIR_R2, RIDECONS_DIR_R1, RIDECONS_DIR_R0};
constexpr int BANK_LIST[] = {RIDECONS_ROLL_L1, RIDECONS_ROLL_ST, RIDECONS_ROLL_R1};
constexpr int SLOPE_LIST[] = {RIDECONS_SLOPE_D3, RIDECONS_SLOPE_D2, RIDECONS_SLOPE_D1, RIDECONS_SLOPE_FL,
                              RIDECONS_SLOPE_U1, RIDECONS_SLOPE_U2, RIDECONS_SLOPE_U3};
// The counts must match the list lengths, because the stepping loops use them as their bounds.
// STRAIGHT_INDEX and FLAT_INDEX are the positions of DIR_ST and SLOPE_FL, and must move with them
// if a list is reordered.
constexpr int DIRECTION_COUNT = 9;
constexpr int SLOPE_COUNT = 7;
constexpr int BANK_COUNT = 3;
constexpr int STRAIGHT_INDEX = 4;
constexpr int FLAT_INDEX = 3;

HelixEngine* engine() { return HelixEngine::GetInstance(); }
// The cast drops the fraction towards zero: 12.9 gives 12 and -0.5 gives 0.
int32_t whole(float v) { return int32_t(v); }
HudRide* tool() { return g_HudRide; }
// Only the selector item is tested here; whether something is being positioned is the next
// function's test, so PointerUpdate asks both.
bool chosen_and_positioning(const HudRide* ride) { return ride != nullptr && ride->GetSelectorItem() != -1; }
bool positioning(const HudRide* ride) {
    return ride != nullptr && (ride->IsPositioningFirstPiece() || ride->IsPlacingEntrance() || ride->IsPlacingExit());
}

// A fresh press: down, and not held over from an earlier frame.

int code_of(int slot) { return LoRideConstruction::CodeOfSlot(slot); }
// Availability comes from the tool's copy of the state, not from the widget. A press that changes
// the state therefore changes the answer at once, and the stepping code relies on this by asking
// again after its presses. Without a tool nothing is available or selected.
bool slot_available(int slot) { return tool() != nullptr && tool()->IsPieceAvailable(code_of(slot)); }
bool slot_selected(int slot) { return tool() != nullptr && tool()->IsPieceSelected(code_of(slot)); }

// The result is an index into the list, not a slot. It is the first selected entry, or -1 when
// none is selected or the tool is gone, so callers must test it before indexing.
template <size_t N>
int selected_index(const int (&list)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (slot_selected(list[i]))
            return int(i);
    return -1;
}

}  // namespace

// ---- Touch ------------------------------------------------------------------------------------------

void LoRideConstruction::OnTouchBegan(int, const MthVector2& point) {
    HudRide* ride = tool();
    if (screen_pointer_mode()) {
        // A click in the park builds at the ghost.
        if (ride != nullptr && AcceptsInput() && positioning(ride) && !screen_over_layout(point) &&
            GetWidget(RIDECONS_PLACE) != nullptr)
            PressControl(RIDECONS_PLACE);
        // Pointer mode stops here: the tap flag and the height drag below belong to touch. Clicks
        // on track are handled in OnMouseButtonUp instead.
        return;
    }
    // Only a lone touch that starts off the layouts can become a tap. OnTouchMoved withdraws it
    // once the finger passes the drag threshold, and OnTouchEnded reads what is left.
    HelixEngine* e = engine();
    if (e != nullptr && e->GetTouchCount() == 1 && !screen_over_layout(point))
        m_TapCandidate = true;
    if (!chosen_and_positioning(ride) || !ride->IsPositioningFirstPiece() || g_GameSession == nullptr)
        return;
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(0, whole(point.x), whole(point.y), PICK_GHOST_TRACK);
    if (pick.m_HitType < 0)
        return;
    // The first piece's ghost: vertical movement changes its height, the view stays put.
    m_TouchHeightDrag = true;
    if (g_Hud3DView != nullptr) {
        // The scroll setting is saved before it is switched off, since EndTouchHeightDrag puts
        // both scrolling and zooming back from this one flag.
        m_SavedViewScroll = g_Hud3DView->IsScrollEnabled();
        g_Hud3DView->SetScrollEnabled(false);
        g_Hud3DView->SetZoomEnabled(false);
    }
    // The drag is measured from these two start values for its whole length. m_DragHeight is
    // different: it is the last height reached, the one a refused step falls back to.
    m_DragStartY = point.y;
    m_DragStartHeight = ride->GetCursorZ();
    m_DragHeight = m_DragStartHeight & START_MASK;
}

void LoRideConstruction::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    if (screen_pointer_mode())
        return;
    if (g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_TapCandidate = false;
    if (m_TouchHeightDrag)
        HeightDragTo(to.y, to);
}

// Shared by the touch drag and the pointer's Shift drag. The height is worked out from the total
// distance since the start, not added up move by move, so rounding never accumulates. With a start
// height of 104 and a converted distance of 20, 124 is masked to 112.
void LoRideConstruction::HeightDragTo(float y, const MthVector2& point) {
    HudRide* ride = tool();
    if (ride == nullptr || g_GameSession == nullptr)
        return;
    const int32_t d = g_GameSession->DisplayToViewDistance(whole(y - m_DragStartY));
    const int32_t height = (m_DragStartHeight + d) & TOUCH_STEP_MASK;
    // Moves within the same 16-unit step end here, so the game session is asked only when the
    // height really changes.
    if (height == m_DragHeight)
        return;
    // Only the way a drawn height button would go.
    const int slot = height < m_DragHeight ? RIDECONS_HEIGHT_DOWN : RIDECONS_HEIGHT_UP;
    // The buttons serve as the limit: if the refresh has not drawn the one for this direction, the
    // drag cannot go that way either.
    if (!screen_drawn(GetWidget(slot)))
        return;
    const int32_t x = ride->GetCursorX(), ty = ride->GetCursorY();
    const RideConstructionState* state =
        &g_GameSession->UpdateRideConstructionAtScreenPoint(x, ty, height, whole(point.x), whole(point.y));
    // A negative result means the height was refused. The update is then repeated at the last
    // accepted height, so that the tool copies a record for that height and not the refusal. If
    // 112 is refused at 96, the ghost stays at 96, and the next move tries 112 again.
    if (state->m_Result >= 0)
        m_DragHeight = height;
    else
        state =
            &g_GameSession->UpdateRideConstructionAtScreenPoint(x, ty, m_DragHeight, whole(point.x), whole(point.y));
    // The copy has to come before the refresh, because RefreshButtons reads the tool's copy and
    // not this record.
    ride->CopyState(*state);
    RefreshButtons();
}

// Also called for touches that never started a drag. The flag is then already false and the view
// simply gets the saved setting again, which is true until a first drag stores another.
void LoRideConstruction::EndTouchHeightDrag() {
    m_TouchHeightDrag = false;
    if (g_Hud3DView != nullptr) {
        g_Hud3DView->SetScrollEnabled(m_SavedViewScroll);
        g_Hud3DView->SetZoomEnabled(m_SavedViewScroll);
    }
}

// Makes the piece under the point the one to build on from, for a tap and for a click alike. It
// returns false, with the tool's state unchanged, when there is no tool or session, no track is
// hit, or the track belongs to another ride.
bool LoRideConstruction::ContinueFromTrackAt(const MthVector2& point, bool withRefresh) {
    HudRide* ride = tool();
    if (ride == nullptr || g_GameSession == nullptr)
        return false;
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(0, whole(point.x), whole(point.y), PICK_REAL_TRACK);
    if (pick.m_HitType < 0)
        return false;
    // The locator is copied by value, so the session calls that follow do not depend on the pick
    // result, which is held only by reference.
    const Locator locator = pick.m_Locator;
    // Only this ride's track: another ride's piece is no place to go on from.
    if (g_GameSession->GetLocatorRideIndex(locator) != m_Ride)
        return false;
    ride->ClearPlaced();
    ride->CopyState(g_GameSession->BeginRideConstructionFromLocator(locator));
    if (withRefresh)
        RefreshButtons();
    // The preview is created after construction has moved to the tapped piece, and the mini view
    // must be given the returned index to draw it.
    m_PreviewView = g_GameSession->CreateRideConstructionPreview().m_PreviewView;
    if (GUISimpleMiniView* view = GUISimpleMiniView::FromObject(GetWidget(RIDECONS_PREVIEW)))
        view->SetDrawViewIndex(m_PreviewView);
    return true;
}

void LoRideConstruction::OnTouchEnded(int, const MthVector2& point) {
    // Cleared before the pointer mode return, so in both modes Update stops holding the
    // drop-down's button down once the touch ends.
    m_DragSelectWidget = -1;
    if (screen_pointer_mode())
        return;
    // A height drag ends with its touch, wherever the finger is lifted: over the window too.
    if (m_TouchHeightDrag)
        EndTouchHeightDrag();
    if (HitTest(point))
        return;
    RefreshButtons();
    EndTouchHeightDrag();
    HudRide* ride = tool();
    // While an entrance or exit is being placed, a tap on the track must not move construction to
    // another piece.
    if (screen_over_layout(point) || ride == nullptr || !m_TapCandidate || ride->IsPlacingEntrance() ||
        ride->IsPlacingExit())
        return;
    ContinueFromTrackAt(point, true);
}

// ---- Keys and the pointer buttons ------------------------------------------------------------------

void LoRideConstruction::OnInputPressed(int keyCode, int) {
    if (!AcceptsInput() || g_HudManager == nullptr)
        return;
    HudRide* ride = tool();
    if (screen_pointer_mode() && ride != nullptr) {
        HelixEngine* e = engine();
        // Without an engine the position falls back to (-1, -1), the same value m_PointerPosition
        // starts with.
        const MthVector2 p = e != nullptr ? e->GetPointerPosition() : MthVector2{-1.0f, -1.0f};
        if (keyCode == KEY_CONTROL) {
            m_ControlHeld = true;
            // Control fixes the height of whatever is under the pointer. From then on
            // PointerUpdate slides the first piece across the map at that height instead of
            // following the ground. If nothing is hit, no lock is set.
            if (!screen_over_layout(p) && ride->IsPositioningFirstPiece() && g_GameSession != nullptr) {
                const PickResult& pick = g_GameSession->LocateAtScreenPoint(0, whole(p.x), whole(p.y), PICK_LAND_LOCK);
                if (pick.m_HitType >= 0) {
                    m_LandLock = true;
                    m_LandLockHeight = int32_t(pick.m_TileZ);
                }
            }
        } else if (keyCode == KEY_SHIFT) {
            m_ShiftHeld = true;
            m_PointerHeightDrag = false;
            if (!screen_over_layout(p) && ride->IsPositioningFirstPiece()) {
                m_PointerHeightDrag = true;
                m_DragStartY = p.y;
                // The Shift drag starts from the locked height when Control has set one, otherwise
                // from the last height the hover found. The lock is read first and cleared
                // afterwards; the other order would always give the hover height.
                m_DragStartHeight = m_LandLock ? m_LandLockHeight : m_HoverZ;
                m_DragHeight = m_DragStartHeight & START_MASK;
                m_LandLock = false;
            }
        }
    }
    // This part runs outside pointer mode too. Any key other than the rotate key, Shift and
    // Control included, is passed on to the shared cancel handling.
    if (g_HudManager->IsKeyForAction(keyCode, HUD_ACTION_ROTATE_CONSTRUCTION)) {
        PressControl(RIDECONS_ROTATE);
    } else {
        screen_cancel_construction(this, keyCode);
    }
}

// There is no AcceptsInput test here, unlike on the press, so a modifier let go while the window
// takes no input does not stay marked as held.
void LoRideConstruction::OnInputReleased(int keyCode, int) {
    if (keyCode == KEY_CONTROL) {
        m_ControlHeld = false;
        m_LandLock = false;
    } else if (keyCode == KEY_SHIFT) {
        m_ShiftHeld = false;
        m_PointerHeightDrag = false;
        // Shift cleared the lock when its drag began. If Control is still down, the lock comes
        // back at the height stored earlier, which the drag did not change.
        if (m_ControlHeld)
            m_LandLock = true;
    }
}

void LoRideConstruction::OnMouseButtonDown(int) {
    if (!AcceptsInput())
        return;
    // While this is set PointerUpdate does nothing, so the ghost does not follow the pointer
    // during a press.
    m_PointerButtonHeld = true;
    m_ClickCandidate = true;
}

void LoRideConstruction::OnMouseButtonUp() {
    m_PointerButtonHeld = false;
    HelixEngine* e = engine();
    if (e == nullptr)
        return;
    const MthVector2 p = e->GetPointerPosition();
    if (HitTest(p))
        return;
    RefreshButtons();
    // A release that ends a drag of the view is not a click, so it must not select track.
    const bool dragged = g_HudManager != nullptr && g_HudManager->IsViewDragging();
    if (screen_over_layout(p) || tool() == nullptr || !m_ClickCandidate || dragged)
        return;
    ContinueFromTrackAt(p, true);
}

// ---- Every frame ------------------------------------------------------------------------------------

bool LoRideConstruction::Update(float dt) {
    HudLayout::Update(dt);
    if (tool() != nullptr && !IsFinished()) {
        // The drop-down opened by press-and-drag keeps its button looking pressed.
        if (m_DragSelectWidget >= 0 && g_HudManager != nullptr)
            g_HudManager->ButtonSetOn(GetWidget(m_DragSelectWidget));
        if (screen_pointer_mode())
            PointerUpdate();
        // The tool is looked up again because the pointer step may have ended it. IsFinished is
        // likewise read afresh at the end, so a close caused by this frame's input is reported in
        // the same frame.
        if (tool() != nullptr)
            ControllerUpdate();
    }
    return IsFinished();
}

void LoRideConstruction::PointerUpdate() {
    // After a controller command the pointer is left out until PAD_POINTER fires. Otherwise the
    // hover code below would place the ghost from the pointer again on the next frame and override
    // what the controller did.
    if (m_GamepadCommandDone) {
        engine_log("Getting here");
        return;
    }
    HudRide* ride = tool();
    HelixEngine* e = engine();
    if (m_PointerButtonHeld || ride == nullptr || e == nullptr || g_GameSession == nullptr)
        return;
    const MthVector2 p = e->GetPointerPosition();
    if (m_ClickCandidate && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(m_PointerPosition, p))
        m_ClickCandidate = false;
    m_PointerPosition = p;
    const bool over = screen_over_layout(p);
    // The three modes exclude each other in this order: Shift drag, Control lock, plain hover. The
    // height drag alone carries on over a layout; the other two need the pointer to be off it.
    if (m_PointerHeightDrag) {
        HeightDragTo(p.y, p);
    } else if (m_LandLock) {
        if (!over) {
            // The placed mark is cleared first and set again only from the new update's answer.
            // When no item is chosen, or nothing is being positioned, it therefore stays cleared.
            ride->ClearPlaced();
            if (chosen_and_positioning(ride) && positioning(ride))
                ride->SetPlaced(ride->UpdateAtLandPoint(p, m_LandLockHeight));
            RefreshButtons();
        }
    } else if (!over) {
        const PickResult& pick = g_GameSession->LocateAtScreenPoint(0, whole(p.x), whole(p.y), PICK_HOVER);
        const bool found = pick.m_HitType >= 0;
        // The values are taken out of the pick result before the tool's own update runs, since the
        // result is only a reference.
        const int32_t hx = pick.m_TileX, hy = pick.m_TileY, hz = int32_t(pick.m_TileZ);
        ride->ClearPlaced();
        if (chosen_and_positioning(ride) && positioning(ride)) {
            ride->SetPlaced(ride->UpdateAtScreenPoint(p, HUD_RIDE_PICK_LAND));
            RefreshButtons();
        }
        // A miss keeps the previous hover values, so a Shift press with the pointer off the map
        // still starts from the last height found.
        if (found) {
            m_HoverX = hx;
            m_HoverY = hy;
            m_HoverZ = hz;
        }
    }
    if (!over && chosen_and_positioning(tool()) && positioning(tool()) && g_HudManager != nullptr)
        g_HudManager->SetCursor(CURSOR_BUILD);
}

// ---- The controller ---------------------------------------------------------------------------------

void LoRideConstruction::ControllerUpdate() {
    // The order of the steps decides what a button means. A placed ghost takes the whole frame,
    // then picking, then confirm and delete. Forward, backward and the curve, slope, bank and
    // special steps run only when none of those has returned.
    HelixEngine* e = engine();
    if (e == nullptr || !e->HasGamepadBindings() || g_GameSession == nullptr)
        return;
    // A pointer move readies the controller for its next command.
    if (screen_pad_fires(e, PAD_POINTER))
        m_GamepadCommandDone = false;
    if (g_GameSession->IsPaused() || screen_over_layout(e->GetPointerPosition()) ||
        (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_TERRAFORM)))
        return;
    HudRide* ride = tool();
    if (ride == nullptr)
        return;
    auto fires = [e](int action) { return screen_pad_fires(e, action); };
    // Some window types lack some controls, so a slot without a widget is skipped.
    auto press = [this](int slot) {
        if (GetWidget(slot) != nullptr)
            PressControl(slot);
    };

    // A ghost stands on the map: turn it, raise it, lower it, build it.
    if (ride->IsPlaced()) {
        if (fires(PAD_CONFIRM) && ride->IsPieceAvailable(RIDE_CODE_PLACE)) {
            press(RIDECONS_PLACE);
            return;
        }
        // The pad's control action goes through the key handlers, so the land lock follows the
        // same rules for both devices.
        if (fires(PAD_CONTROL_DOWN))
            OnInputPressed(KEY_CONTROL, 0);
        if (fires(PAD_CONTROL_UP))
            OnInputReleased(KEY_CONTROL, 0);
        // Holds the last answer only. Several commands may be sent in one frame, but a single
        // Execute shows the result, with one sound and one refresh.
        const RideConstructionState* state = nullptr;
        if (screen_drawn(GetWidget(RIDECONS_ROTATE))) {
            if (fires(PAD_ROTATE_LEFT)) {
                // A quarter turn anticlockwise: three clockwise.
                for (int i = 0; i < 3; ++i)
                    state = &g_GameSession->RideConstructionButton(RIDE_CODE_ROTATE_RIGHT);
            } else if (fires(PAD_ROTATE_RIGHT)) {
                state = &g_GameSession->RideConstructionButton(RIDE_CODE_ROTATE_RIGHT);
            }
        }
        // This can follow a turn in the same frame and then replaces its answer. When both height
        // actions fire, up wins.
        if (fires(PAD_HEIGHT_UP) && screen_drawn(GetWidget(RIDECONS_HEIGHT_UP)))
            state = &g_GameSession->RideConstructionButton(RIDE_CODE_HEIGHT_UP);
        else if (fires(PAD_HEIGHT_DOWN) && screen_drawn(GetWidget(RIDECONS_HEIGHT_DOWN)))
            state = &g_GameSession->RideConstructionButton(RIDE_CODE_HEIGHT_DOWN);
        if (state != nullptr) {
            Execute(*state, true);
            m_GamepadCommandDone = true;
        }
        return;
    }

    // Piece picking, confirm and delete end the frame's handling when they act.
    if (fires(PAD_PICK_ON) && !ride->IsPlacingEntrance() && !ride->IsPlacingExit())
        m_Picking = true;
    // Tested after the switch-on, so picking ends up off when both fire in one frame.
    if (fires(PAD_PICK_OFF) || fires(PAD_PICK_DONE))
        m_Picking = false;
    if (m_Picking) {
        if (g_HudManager != nullptr)
            g_HudManager->SetCursor(CURSOR_BUILD);
        // The cursor position is read before construction restarts from the locator, as it is what
        // the new state is compared with. While the pointer rests on one piece the positions are
        // equal, and the controls are not refreshed each frame.
        const int32_t x = ride->GetCursorX(), y = ride->GetCursorY(), z = ride->GetCursorZ();
        const PickResult& pick = g_GameSession->LocateAtScreenPoint(0, whole(e->GetPointerPosition().x),
                                                                    whole(e->GetPointerPosition().y), PICK_REAL_TRACK);
        if (pick.m_HitType >= 0 && g_GameSession->GetLocatorRideIndex(pick.m_Locator) == m_Ride) {
            const Locator locator = pick.m_Locator;
            const RideConstructionState& state = g_GameSession->BeginRideConstructionFromLocator(locator);
            if (state.m_PositionX != x || state.m_PositionY != y || state.m_PositionZ != z) {
                ride->CopyState(state);
                RefreshButtons();
                Refresh();
            }
        }
        return;
    }
    if (fires(PAD_CONFIRM)) {
        // Confirm builds when the place command is available, and otherwise moves one piece
        // forward. It ends the frame even if neither is possible.
        if (ride->IsPieceAvailable(RIDE_CODE_PLACE))
            press(RIDECONS_PLACE);
        else if (ride->IsPieceAvailable(RIDE_CODE_FORWARD))
            press(RIDECONS_FORWARD);
        return;
    }
    if (fires(PAD_DELETE) && ride->IsPieceAvailable(RIDE_CODE_DELETE)) {
        press(RIDECONS_DELETE);
        return;
    }
    // A pressed control may end the tool: it is looked up again after each.
    if (fires(PAD_FORWARD) && tool() != nullptr && tool()->IsPieceAvailable(RIDE_CODE_FORWARD))
        press(RIDECONS_FORWARD);
    if (fires(PAD_BACKWARD) && tool() != nullptr && tool()->IsPieceAvailable(RIDE_CODE_BACKWARD))
        press(RIDECONS_BACKWARD);

    // Curve stepping: 46 towards the list's start, 47 towards its end.
    auto reselect_helix = [&]() {
        // Read before the presses, because they replace the selected helix. The helix becomes a
        // flat, banked curve: R1 for a small one and R2 for a large one, or the left pair when the
        // right bank is not available.
        const bool small = tool() != nullptr && tool()->IsSmallHelixSelected();
        press(RIDECONS_DIR_ST);
        press(RIDECONS_SLOPE_FL);
        if (slot_available(RIDECONS_ROLL_R1)) {
            press(RIDECONS_ROLL_R1);
            press(small ? RIDECONS_DIR_R1 : RIDECONS_DIR_R2);
        } else {
            press(RIDECONS_ROLL_L1);
            press(small ? RIDECONS_DIR_L1 : RIDECONS_DIR_L2);
        }
    };
    auto step_curve = [&](int step) {
        HudRide* r = tool();
        if (r == nullptr)
            return;
        if (r->IsSmallHelixSelected() || r->IsLargeHelixSelected()) {
            reselect_helix();
            return;
        }
        int d = selected_index(DIRECTION_LIST);
        // With a special piece or no direction selected, straight is pressed first to give the
        // step a starting point.
        if (d < 0 || r->GetSpecialSelected() != HUD_RIDE_SPECIAL_NONE) {
            press(RIDECONS_DIR_ST);
            d = selected_index(DIRECTION_LIST);
        }
        int changedSlope = -1;
        // Nothing can curve with the present bank and slope, so these are changed until something
        // can. The bank comes first: a banked piece is levelled, and a level one is banked towards
        // the step, index 0 for -1 and index 2 for 1.
        if (tool() != nullptr && !tool()->HasAnyCurveAvailable()) {
            const int bank = selected_index(BANK_LIST);
            if (bank >= 0 && bank != 1) {
                press(BANK_LIST[1]);
            } else if (bank == 1) {
                const int next = 1 + (step < 0 ? -1 : 1);
                if (slot_available(BANK_LIST[next]))
                    press(BANK_LIST[next]);
            }
            if (tool() != nullptr && !tool()->HasAnyCurveAvailable()) {
                // The bank change did not help, so the old bank is pressed again before the slope
                // is tried.
                if (bank >= 0)
                    press(BANK_LIST[bank]);
                const int s = selected_index(SLOPE_LIST);
                if (s >= 0) {
                    int lo = s, hi = s;
                    for (int i = 0; i < s; ++i)
                        if (slot_available(SLOPE_LIST[i])) {
                            lo = i;
                            break;
                        }
                    for (int i = SLOPE_COUNT - 1; i >= s; --i)
                        if (slot_available(SLOPE_LIST[i])) {
                            hi = i;
                            break;
                        }
                    // The slope moves one place towards the side with more room. At index 1 with 0
                    // to 6 available, 1 is less than 5, so the target is 2. At index 5 it is 4. A
                    // tie goes down, so 3 gives 2.
                    int target = (s - lo) < (hi - s) ? s + 1 : s - 1;
                    if (target >= 0 && target < SLOPE_COUNT && slot_available(SLOPE_LIST[target])) {
                        press(SLOPE_LIST[target]);
                        changedSlope = s;
                    }
                }
            }
        }
        if (d < 0)
            return;
        // Unavailable curves are skipped. From straight at index 4, a step of 1 tries R3, R2, R1
        // and then R0, and a step of -1 goes through the left curves in the same way.
        for (int i = d + step; i >= 0 && i < DIRECTION_COUNT; i += step)
            if (slot_available(DIRECTION_LIST[i])) {
                press(DIRECTION_LIST[i]);
                return;
            }
        // Reached only when no curve was found, so the slope changed for the search is put back.
        if (changedSlope >= 0)
            press(SLOPE_LIST[changedSlope]);
    };
    if (fires(PAD_CURVE_LEFT))
        step_curve(-1);
    if (fires(PAD_CURVE_RIGHT))
        step_curve(1);

    // Slope stepping.
    const bool forward = tool() != nullptr && tool()->IsPieceUsable(RIDE_CODE_FORWARD);
    const bool backward = tool() != nullptr && tool()->IsPieceUsable(RIDE_CODE_BACKWARD);
    // Slopes are stepped only when at most one of forward and backward is usable. If backward is,
    // the two actions trade places, and the wanted helix word flips with them through `up !=
    // backward`.
    if (!(forward && backward) && tool() != nullptr) {
        const int upAction = backward ? PAD_SLOPE_A : PAD_SLOPE_B;
        const int downAction = backward ? PAD_SLOPE_B : PAD_SLOPE_A;
        auto step_slope = [&](bool up) {
            HudRide* r = tool();
            if (r == nullptr)
                return;
            const bool towardsUp = up != backward;
            const char* words[2] = {"helix", towardsUp ? "up" : "down"};
            if (r->SelectedSpecialMatches(words, 2)) {
                reselect_helix();
                return;
            }
            int s = selected_index(SLOPE_LIST);
            if (s < 0 || r->GetSpecialSelected() != HUD_RIDE_SPECIAL_NONE) {
                press(RIDECONS_DIR_ST);
                s = selected_index(SLOPE_LIST);
            }
            const char* helix[1] = {"helix"};
            const int d = selected_index(DIRECTION_LIST);
            // A curve is kept only if the ride offers a helix; otherwise the piece is straightened
            // before its slope changes.
            if (d >= 0 && d != STRAIGHT_INDEX && tool() != nullptr && !tool()->HasSpecialMatching(helix, 1))
                press(RIDECONS_DIR_ST);
            if (s < 0)
                s = FLAT_INDEX;
            const int step = up ? 1 : -1;
            for (int i = s + step; i >= 0 && i < SLOPE_COUNT; i += step)
                if (slot_available(SLOPE_LIST[i])) {
                    press(SLOPE_LIST[i]);
                    return;
                }
        };
        if (fires(upAction))
            step_slope(true);
        if (fires(downAction))
            step_slope(false);
    }

    // Bank stepping; without a flat slope the bank actions step the curve.
    if (tool() != nullptr && !tool()->IsPieceAvailable(RIDE_CODE_FLAT)) {
        if (fires(PAD_BANK_LEFT))
            step_curve(-1);
        if (fires(PAD_BANK_RIGHT))
            step_curve(1);
    } else {
        for (int action : {PAD_BANK_LEFT, PAD_BANK_RIGHT}) {
            if (!fires(action) || tool() == nullptr)
                continue;
            const int b = selected_index(BANK_LIST);
            // With no bank selected this gives -1, which the range test rejects. A step past
            // either end is rejected there too, so banks do not wrap.
            const int next = b < 0 ? -1 : b + (action == PAD_BANK_LEFT ? -1 : 1);
            if (next < 0 || next >= BANK_COUNT)
                continue;
            if (!slot_available(BANK_LIST[next])) {
                if (!slot_available(RIDECONS_DIR_ST))
                    continue;
                // Straightening may make the bank available, so it is asked for again. If it still
                // is not, the piece stays straight.
                press(RIDECONS_DIR_ST);
                if (!slot_available(BANK_LIST[next]))
                    continue;
            }
            press(BANK_LIST[next]);
        }
    }

    // Special-piece cycling: the next (or previous) entry that can be built, wrapping.
    for (int action : {PAD_SPECIAL_NEXT, PAD_SPECIAL_PREVIOUS}) {
        HudRide* r = tool();
        if (!fires(action) || r == nullptr || r->GetSpecialCount() == 0)
            continue;
        const int count = r->GetSpecialCount();
        const int start = r->GetSpecialSelected() < count ? r->GetSpecialSelected() : 0;
        // Going back is written as count - 1 so the index never drops below zero: with 5 entries,
        // 0 goes to (0 + 4) % 5 = 4.
        const int step = action == PAD_SPECIAL_NEXT ? 1 : count - 1;
        int i = start;
        do {
            i = (i + step) % count;
            const DropdownEntry* entry = r->GetSpecial(i);
            if (entry != nullptr && entry->m_Flag == 0)
                break;
        } while (i != start);
        // The loop also ends on coming back to the start, where nothing may have matched, so the
        // entry is tested once more before it is used.
        const DropdownEntry* entry = r->GetSpecial(i);
        if (entry == nullptr || entry->m_Flag != 0)
            continue;
        // A copy is kept for the log line, because the state the entry points into is replaced
        // before the line is written.
        const DropdownEntry found = *entry;
        r->CopyState(g_GameSession->SelectSpecialTrackPiece(i));
        RefreshButtons();
        engine_log("Special found: %s, %d", found.m_Text, int(found.m_Value));
    }
}
