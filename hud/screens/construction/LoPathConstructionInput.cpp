// The footpath window's per-frame update, its pointer mode and the game controller. Pointer
// mode previews under the hovering pointer, builds on click (and along a drag with the button
// held) and removes on a secondary click; the controller cycles types and kinds, turns the
// run's direction and slope, and builds or takes back run pieces.
#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIObject.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudText.h"
#include "hud/screens/common/PadActions.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/construction/HudPath.h"
#include "hud/screens/construction/LoPathConstruction.h"

namespace {

// Cursors while the pointer is over the park.
constexpr int CURSOR_PIECE = 13;
constexpr int CURSOR_CHOOSE_START = 10;

constexpr int MESSAGE_BYTES = 512;

HelixEngine* engine() { return HelixEngine::GetInstance(); }

// A fresh press: down, and its input not marked as already handled (held on).
bool pad_fires(HelixEngine* e, int action) {
    const GamepadActionState state = e->GamepadGetActionState(action);
    return (state.m_State & 1u) != 0 && (state.m_Input == nullptr || state.m_Input->m_Flag == 0);
}

bool pad_held(HelixEngine* e, int action) { return (e->GamepadGetActionState(action).m_State & 1u) != 0; }

// Screen codes of the run's directions, turned a quarter either way; the opposite direction.
int turned_left(int code) { return code == 2 ? 5 : code - 1; }   // 2 5 4 3 2
int turned_right(int code) { return code == 5 ? 2 : code + 1; }  // 2 3 4 5 2
int opposite(int code) { return code == 2 ? 4 : code == 4 ? 2 : code == 3 ? 5 : 3; }

}  // namespace

// ---- Every frame ------------------------------------------------------------------------------------

bool LoPathConstruction::Update(float dt) {
    HudLayout::Update(dt);
    HelixEngine* e = engine();
    if (g_HudPath != nullptr && g_GameSession != nullptr) {
        if (e != nullptr && e->HasGamepadBindings() && !screen_over_layout(e->GetPointerPosition())) {
            ControllerActions();
            if (m_Mode == PATH_TAB_RUN) {
                EndRunCheck();
                RunButtons();
                TurnDirection();
                ChangeSlope();
            }
        }
    }
    // Read again: a simulated tap reaches every layout and could end the tool.
    HudPath* tool = g_HudPath;
    if (tool != nullptr && g_GameSession != nullptr) {
        // The direction buttons are screen directions: a turned view turns them at once.
        const int rotation = g_GameSession->GetViewRotation(0);
        if (rotation != m_LastViewRotation) {
            m_LastViewRotation = rotation;
            g_GameSession->UpdatePathArrows();
            tool->CopyState(g_GameSession->GetPathToolRecord());
            RefreshButtons();
        }
        const FootpathPanelRecord& record = g_GameSession->GetPathToolRecord();
        // The run page follows the game's tool (its ghost, costs and arrows change each tick).
        if (m_Mode == PATH_TAB_RUN) {
            tool->CopyState(record);
            ShowCosts();
            RefreshButtons();
        }
        if (hud_path_message_pending(record)) {
            // In pointer mode the messages come from the hover preview: never shown.
            if (!screen_pointer_mode()) {
                char text[MESSAGE_BYTES];
                session_error_text(text, sizeof text, record.m_Status, record.m_Text);
                tool->ShowMessage(text, record.m_ErrorX, record.m_ErrorY, record.m_ErrorZ);
            }
            g_GameSession->ClearPathToolMessage();
        }
    }
    if (screen_pointer_mode())
        UpdateHover();
    if (screen_pointer_mode() && e != nullptr && !screen_over_layout(e->GetPointerPosition())) {
        if (m_Mode == PATH_TAB_PIECE)
            g_HudManager->SetCursor(CURSOR_PIECE);
        else if (!m_RunStarted)
            g_HudManager->SetCursor(CURSOR_CHOOSE_START);
    }
    return IsFinished();
}

// ---- Pointer mode -----------------------------------------------------------------------------------

void LoPathConstruction::ForgetLastHover() {
    m_HoverX = m_HoverY = m_HoverHeight = m_HoverEdge = -1;
    m_HoverRefusal[0] = '\0';
}

void LoPathConstruction::UpdateHover() {
    HudPath* tool = g_HudPath;
    HelixEngine* e = engine();
    if (tool == nullptr || e == nullptr || (m_Mode == PATH_TAB_RUN && m_RunStarted))
        return;
    // A secondary press that moved is a drag, not a click (the step of one frame).
    const MthVector2 p = e->GetPointerPosition();
    if (m_SecondaryClickPending && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(p, m_LastPointer))
        m_SecondaryClickPending = false;
    m_LastPointer = p;
    if (m_SecondaryHeld || screen_over_layout(p) || screen_layout_open(LAYOUT_TERRAFORM))
        return;
    int32_t x = 0, y = 0, height = 0;
    uint8_t edge = 0;
    int entrance = 0;
    if (!hud_path_pick(p, &x, &y, &height, &edge, &entrance))
        return;
    const bool moved = x != m_HoverX || y != m_HoverY || height != m_HoverHeight ||
                       (m_Mode == PATH_TAB_RUN && int(edge) != m_HoverEdge);
    if (moved) {
        tool->SetLastPlacementOk(false);
        tool->SetLastPlacementOk(tool->PlaceAtScreenPoint(p));
        // The preview's refusal is not shown while the pointer only passes over: cleared before
        // any action could show it, and kept for a click on the spot.
        m_HoverRefusal[0] = '\0';
        if (g_GameSession != nullptr && hud_path_message_pending(g_GameSession->GetPathToolRecord())) {
            const FootpathPanelRecord& record = g_GameSession->GetPathToolRecord();
            session_error_text(m_HoverRefusal, sizeof m_HoverRefusal, record.m_Status, record.m_Text);
            m_HoverRefusalX = record.m_ErrorX;
            m_HoverRefusalY = record.m_ErrorY;
            m_HoverRefusalZ = record.m_ErrorZ;
            g_GameSession->ClearPathToolMessage();
        }
        RefreshButtons();
        const bool focus = g_HudLayoutManager != nullptr && g_HudLayoutManager->IsFocusModeActive();
        if (!focus && m_PrimaryHeld)
            TryPointAction();
    }
    m_HoverX = x;
    m_HoverY = y;
    m_HoverHeight = height;
    m_HoverEdge = edge;
}

void LoPathConstruction::TryPointAction() {
    HudPath* tool = g_HudPath;
    if (tool == nullptr || !tool->IsLastPlacementOk() || m_Mode != PATH_TAB_PIECE) {
        RefreshButtons();
        return;
    }
    const int code = FirstVisiblePieceAction(false);
    if (code >= 0) {
        screen_close_menus();
        Send(code);
    }
    RefreshButtons();
    ForgetLastTap();
}

void LoPathConstruction::PointerKindPress(bool footpath) { SetKind(footpath, true, true); }

void LoPathConstruction::PointerTouchBegan(const MthVector2& point) {
    m_PrimaryHeld = true;
    if (screen_over_layout(point))
        return;
    TryPointAction();
    // A click where the game refused the piece says why, as a tap would: a click that did
    // nothing and said nothing left the player guessing (outside the park, on a ride).
    if (m_Mode == PATH_TAB_PIECE && m_HoverRefusal[0] != '\0' && g_HudPath != nullptr)
        g_HudPath->ShowMessage(m_HoverRefusal, m_HoverRefusalX, m_HoverRefusalY, m_HoverRefusalZ);
}

void LoPathConstruction::PointerTouchEnded(const MthVector2& point) {
    m_PrimaryHeld = false;
    if (m_SwallowNextTouchEnd) {
        m_SwallowNextTouchEnd = false;
        return;
    }
    if (screen_over_layout(point) || screen_layout_open(LAYOUT_TERRAFORM))
        return;
    HudPath* tool = g_HudPath;
    if (tool == nullptr) {
        RefreshButtons();
        return;
    }
    if (!m_RunStarted) {
        if (tool->IsLastPlacementOk() && m_Mode == PATH_TAB_RUN && tool->IsStartReady()) {
            m_RunStarted = true;
            screen_close_menus();
            Send(PATH_BOX_RUN_BUILD);
        }
        RefreshButtons();
        return;
    }
    if (m_Mode == PATH_TAB_RUN) {
        // A click during a run takes the clicked piece as a new start.
        int32_t x = 0, y = 0, height = 0;
        uint8_t edge = 0;
        int entrance = 0;
        if (hud_path_pick(point, &x, &y, &height, &edge, &entrance)) {
            m_LastTapX = x;
            m_LastTapY = y;
            m_LastTapHeight = height;
        }
        tool->SetLastPlacementOk(false);
        tool->SetLastPlacementOk(tool->PlaceAtScreenPoint(point));
        if (tool->IsStartReady()) {
            screen_close_menus();
            Send(PATH_BOX_RUN_BUILD);
        }
    }
    RefreshButtons();
}

// Only the secondary button comes here: the primary one is a touch. The host sends the
// primary button's number for a primary press too, which is no secondary click.
void LoPathConstruction::OnMouseButtonDown(int button) {
    if (!AcceptsInput() || button == 0)
        return;
    m_SecondaryHeld = true;
    m_SecondaryClickPending = true;
}

void LoPathConstruction::OnMouseButtonUp() {
    if (!AcceptsInput())
        return;
    m_SecondaryHeld = false;
    if (m_SecondaryClickPending) {
        HudPath* tool = g_HudPath;
        if (tool != nullptr && tool->IsLastPlacementOk() && m_Mode == PATH_TAB_PIECE && screen_drawn(m_Remove)) {
            screen_close_menus();
            Send(PATH_BOX_REMOVE);
            RefreshButtons();
            ForgetLastTap();
            ForgetLastHover();
        } else {
            RefreshButtons();
        }
    }
    m_SecondaryClickPending = false;
}

// ---- Controller -------------------------------------------------------------------------------------

void LoPathConstruction::SimulatedTap(GUIObject* button) {
    if (button == nullptr || g_HudManager == nullptr)
        return;
    g_HudManager->OnEvent(button, GUI_EVENT_PRESS);
    g_HudManager->OnEvent(button, GUI_EVENT_RELEASE);
}

void LoPathConstruction::ControllerActions() {
    HelixEngine* e = engine();
    HudPath* tool = g_HudPath;
    if (e == nullptr || tool == nullptr || g_GameSession == nullptr)
        return;
    if (pad_fires(e, PAD_KIND_A) || pad_fires(e, PAD_KIND_B)) {
        SimulatedTap(GetKindButton(!m_FootpathSelected));
        if (g_HudPath == nullptr)
            return;
    }
    const bool previous = pad_fires(e, PAD_TYPE_PREVIOUS);
    const bool next = pad_fires(e, PAD_TYPE_NEXT);
    for (const bool forward : {false, true}) {
        if (!(forward ? next : previous) || g_HudPath == nullptr)
            continue;
        const HudPathTypeBlock& types = g_HudPath->GetTypes();
        const int count = types.m_Count < HUD_PATH_TYPES ? types.m_Count : HUD_PATH_TYPES;
        if (count <= 0)
            continue;
        const int selected = types.m_Selected;
        int index;
        if (forward)
            index = selected < 0 || selected >= count - 1 ? 0 : selected + 1;
        else
            index = selected <= 0 || selected >= count ? count - 1 : selected - 1;
        g_GameSession->SelectPathType(index);
        SimulatedTap(GetKindButton(m_FootpathSelected));
    }
}

void LoPathConstruction::EndRunCheck() {
    HelixEngine* e = engine();
    HudPath* tool = g_HudPath;
    if (e == nullptr || tool == nullptr || !m_RunStarted)
        return;
    if (!pad_fires(e, PAD_END_RUN) || pad_fires(e, PAD_END_RUN_BLOCK_A) || pad_fires(e, PAD_END_RUN_BLOCK_B))
        return;
    m_RunStarted = false;
    tool->SetStartShown(false);
    tool->SetPieceBuilt(false);
    tool->SetStartReady(false);
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_TERRAFORM);
}

void LoPathConstruction::RunButtons() {
    if (m_Mode != PATH_TAB_RUN) {
        m_SwallowNextTouchEnd = false;
        return;
    }
    if (!m_RunStartedStored) {
        m_RunStartedSeen = m_RunStarted;
        m_RunStartedStored = true;
    }
    const bool justStarted = m_RunStarted && !m_RunStartedSeen;
    m_RunStartedSeen = m_RunStarted;
    // The press that started the run also ends a touch: that touch end is not a click.
    if (justStarted) {
        m_SwallowNextTouchEnd = true;
        return;
    }
    HelixEngine* e = engine();
    HudPath* tool = g_HudPath;
    if (e == nullptr || tool == nullptr || g_GameSession == nullptr || !tool->IsConstructing() || !m_RunStarted) {
        m_SwallowNextTouchEnd = false;
        return;
    }
    if (pad_held(e, PAD_BUILD_NEXT))
        m_SwallowNextTouchEnd = true;
    if (pad_fires(e, PAD_BUILD_NEXT)) {
        if (g_HudManager != nullptr)
            g_HudManager->PlayReleaseSoundPanned();
        screen_close_menus();
        g_GameSession->HandlePathConstructionBoxButton(PATH_BOX_RUN_BUILD);
        const FootpathPanelRecord& record = g_GameSession->GetPathToolRecord();
        if (!hud_path_message_pending(record))
            tool->SetPieceBuilt(true);
        m_SwallowNextTouchEnd = true;
        ApplyState(record);
    }
    if (pad_fires(e, PAD_REMOVE_LAST) && m_Remove != nullptr) {
        OnEvent(m_Remove, GUI_EVENT_RELEASE);
        m_SwallowNextTouchEnd = true;
    }
}

void LoPathConstruction::TurnDirection() {
    HelixEngine* e = engine();
    HudPath* tool = g_HudPath;
    if (e == nullptr || tool == nullptr)
        return;
    const bool left = pad_fires(e, PAD_TURN_LEFT);
    const bool right = pad_fires(e, PAD_TURN_RIGHT);
    if (left == right)
        return;
    int current = -1;
    for (int code = PATH_BOX_DIRECTION_FIRST; code <= PATH_BOX_DIRECTION_LAST; ++code)
        if (tool->GetButtonState(code) == FOOTPATH_BUTTON_SELECTED)
            current = code;
    if (current < 0)
        return;
    int chosen;
    if (tool->GetButtonState(5) != FOOTPATH_BUTTON_OFF && tool->GetButtonState(2) != FOOTPATH_BUTTON_OFF)
        chosen = left ? turned_left(current) : turned_right(current);
    else
        chosen = opposite(current);
    if (GUIObject* button = GetDirectionButton(chosen))
        OnEvent(button, GUI_EVENT_RELEASE);
}

void LoPathConstruction::ChangeSlope() {
    HelixEngine* e = engine();
    HudPath* tool = g_HudPath;
    if (e == nullptr || tool == nullptr)
        return;
    const bool up = pad_fires(e, PAD_SLOPE_UP);
    const bool down = pad_fires(e, PAD_SLOPE_DOWN);
    if (up == down)
        return;
    int current = -1;
    for (int code = PATH_BOX_SLOPE_DOWN; code <= PATH_BOX_SLOPE_UP; ++code)
        if (tool->GetButtonState(code) == FOOTPATH_BUTTON_SELECTED)
            current = code;
    if (current < 0)
        return;
    const int chosen = up ? current + 1 : current - 1;
    if (chosen < PATH_BOX_SLOPE_DOWN || chosen > PATH_BOX_SLOPE_UP)
        return;
    if (GUIObject* button = GetSlopeButton(chosen))
        OnEvent(button, GUI_EVENT_RELEASE);
}
