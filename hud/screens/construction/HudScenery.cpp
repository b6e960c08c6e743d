// The scenery tool object.
#include "hud/screens/construction/HudScenery.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIManager.h"
#include "hud/Hud3DView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudText.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/construction/LoScenerySelector.h"
#include "hud/screens/construction/ToolWindowLook.h"

namespace {

// The view index passed to the game session and the 3D view in this code, for picks, point
// conversion and floating costs alike.
constexpr int VIEW = 0;
constexpr int COLOURS = 32;  // palette colours 0..31
// Words of the HUD tool state: the terraform window's tab first, then these.
constexpr int STATE_ROTATION = 1;
// Three words in a row hold the colours, so colours 2 and 3 are read and written at STATE_COLOUR1
// + 1 and + 2.
constexpr int STATE_COLOUR1 = 2;
constexpr const char* PAINT_EVENT_NAME = "InfoRidePaintOnScenery";
// Quick remove (controller) acts only zoomed in beyond this scale.
constexpr float QUICK_REMOVE_ZOOM = 0.6f;
constexpr int ACTION_QUICK_REMOVE = 12;
constexpr int ACTION_REMOVE = 14;
constexpr int ACTION_LEAVE_REMOVE = 39;
constexpr int CURSOR_QUICK_REMOVE = 12;
// Passed as the direction when the piece goes by neither edge nor quadrant, or when the pick gave
// none. It lies inside the 0..3 range of real directions, so it cannot serve as a "no direction"
// test.
constexpr int DIRECTION_NONE = 2;
// A pick's edge and quarter bytes hold this when they have no value. The target fields store -1
// instead, so convert before comparing.
constexpr uint8_t PICK_NONE = 255;

HelixEngine* engine() { return HelixEngine::GetInstance(); }
int touch_count() {
    HelixEngine* e = engine();
    return e != nullptr ? e->GetTouchCount() : 0;
}
int32_t sx_of(const MthVector2& p) { return int32_t(std::lround(p.x)); }
int32_t sy_of(const MthVector2& p) { return int32_t(std::lround(p.y)); }

// Rounded down (towards minus infinity) to a whole step.
int floor_step(int v) { return v >= 0 ? v / HUD_SCENERY_STEP * HUD_SCENERY_STEP : -((-v + 7) / 8) * 8; }

// A miss still comes back as a result object, marked by a negative hit type. Its other fields are
// not read before this test passes.
bool found(const PickResult& p) { return p.m_HitType >= 0; }

HudLayout* selector() {
    return g_HudLayoutManager != nullptr ? g_HudLayoutManager->FindLayout(LAYOUT_SCENERY_SELECTOR) : nullptr;
}

// The selector's modifier keys (pointer mode): Shift asks the many-step search, the other
// key locks the height.
bool shift_held() {
    const LoScenerySelector* s = lo_scenery_selector();
    return s != nullptr && s->IsKey16Held();
}
bool height_lock_held() {
    const LoScenerySelector* s = lo_scenery_selector();
    return s != nullptr && s->IsKey17Held();
}

// A fresh press: down, and its input not yet marked as handled.
void pad_mark_handled(HelixEngine* e, int action) {
    const GamepadActionState state = e->GamepadGetActionState(action);
    if (state.m_Input != nullptr)
        state.m_Input->m_Flag = 1;
}

// Tells whether two picks hit the same element. TakeTarget uses it to recognise a second tap, so a
// difference in one of these fields turns the tap into a fresh selection.
bool same_element(const Locator& a, const Locator& b) {
    return a.m_Id == b.m_Id && a.m_ElementFlag == b.m_ElementFlag && a.m_PickKind == b.m_PickKind &&
           a.m_Key.m_X == b.m_Key.m_X && a.m_Key.m_Y == b.m_Key.m_Y && a.m_Key.m_Z == b.m_Key.m_Z &&
           a.m_Key.m_Byte0 == b.m_Key.m_Byte0 && std::memcmp(a.m_Key.m_Bytes4To7, b.m_Key.m_Bytes4To7, 4) == 0;
}

// Out of range becomes colour 0, not the nearest end: 40 gives 0, not 31. It guards the values
// restored from the tool state, while the colour setters refuse bad values instead.
int clamp_colour(int c) { return c >= 0 && c < COLOURS ? c : 0; }

int screen_height() {
    HelixEngine* e = engine();
    return e != nullptr ? e->GetConfig().m_ScreenHeight : 0;
}

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------

HudScenery::HudScenery() {
    // Published before the selector opens below, so code that runs during the opening can already
    // reach the tool.
    g_HudScenery = this;
    if (g_HudManager != nullptr) {
        g_HudManager->ResetGameSpeed();
        // The destructor writes these words back, so the next scenery tool starts with the last
        // rotation and colours. Masking and clamping keep stored values within 0..3 and 0..31.
        const int32_t* state = g_HudManager->GetToolState();
        m_Rotation = state[STATE_ROTATION] & 3;
        m_Colour1 = clamp_colour(state[STATE_COLOUR1]);
        m_Colour2 = clamp_colour(state[STATE_COLOUR1 + 1]);
        m_Colour3 = clamp_colour(state[STATE_COLOUR1 + 2]);
    }
    // The game's tool first: its start forgets the ghosts it placed, and the window's first
    // update places one under a pointer that stands over the park.
    if (g_GameSession != nullptr)
        g_GameSession->BeginSceneryTool();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayoutWithArg(LAYOUT_SCENERY_SELECTOR, 0, false);
    if (g_HudEventManager != nullptr)
        g_HudEventManager->PushEvent(HUD_EVENT_PAINT_MODE, PAINT_EVENT_NAME, "");
    // Starting values for the saved view switches. BeginHeightDrag takes them afresh for each
    // drag.
    if (g_Hud3DView != nullptr) {
        m_SavedScroll = g_Hud3DView->IsScrollEnabled();
        m_SavedZoom = g_Hud3DView->IsZoomEnabled();
    }
}

HudScenery::~HudScenery() {
    // A mode still on is ended in the game first, before EndSceneryTool below. The calls are made
    // directly rather than through the mode setters, and the flags are cleared afterwards.
    if (g_GameSession != nullptr) {
        if (m_RemoveMode)
            g_GameSession->ClearMarkedElements();
        if (m_RepairMode)
            g_GameSession->EndSceneryPickTool();
    }
    m_RemoveMode = m_RepairMode = false;
    m_RemoveTargetValid = m_RepairTargetValid = m_GhostValid = false;
    g_HudSceneryQuickRemove = false;
    if (g_HudManager != nullptr) {
        int32_t* state = g_HudManager->GetToolState();
        state[STATE_ROTATION] = m_Rotation;
        state[STATE_COLOUR1] = m_Colour1;
        state[STATE_COLOUR1 + 1] = m_Colour2;
        state[STATE_COLOUR1 + 2] = m_Colour3;
    }
    if (g_GameSession != nullptr)
        g_GameSession->EndSceneryTool();
    // Cleared only while it still names this object, so a tool that has since published itself is
    // not lost. It happens before the windows close, so their closing code does not find this tool
    // there.
    if (g_HudScenery == this)
        g_HudScenery = nullptr;
    if (g_HudLayoutManager != nullptr) {
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_SCENERY_SELECTOR);
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_COLOUR_SELECTOR);
    }
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    // Whatever a drag left, the park view scrolls and pinches again.
    if (g_Hud3DView != nullptr) {
        g_Hud3DView->SetScrollEnabled(true);
        g_Hud3DView->SetZoomEnabled(true);
    }
}

// ---- Colours and rotation -----------------------------------------------------------------------

void HudScenery::SetColour1(int colour) {
    // A bad colour leaves the old one in place. The setter does not redraw the ghost: the new
    // colour reaches the game with the next Place call.
    if (colour < 0 || colour >= COLOURS) {
        engine_log("Scenery tool: colour %d refused", colour);
        return;
    }
    m_Colour1 = colour;
}

void HudScenery::SetColour2(int colour) {
    if (colour < 0 || colour >= COLOURS) {
        engine_log("Scenery tool: colour %d refused", colour);
        return;
    }
    m_Colour2 = colour;
}

void HudScenery::SetColour3(int colour) {
    if (colour < 0 || colour >= COLOURS) {
        engine_log("Scenery tool: colour %d refused", colour);
        return;
    }
    m_Colour3 = colour;
}

// Packs the three colours into one number, 8 bits each, colour 1 lowest: 1, 2 and 3 give 1 + 512 +
// 196608 = 197121. No masking is needed because the colours stay within 0..31.
int HudScenery::Colours() const { return m_Colour1 | m_Colour2 << 8 | m_Colour3 << 16; }

void HudScenery::RotateGhostNext() {
    // The mask wraps the quarter turns: 3 + 1 = 4 becomes 0.
    m_Rotation = (m_Rotation + 1) & 3;
    // In pointer mode a refusal caused by the turn is not announced. PlaceGhost drops this flag
    // when a ghost is refused, not when one succeeds.
    if (screen_pointer_mode())
        m_SuppressNextMessage = true;
    PlaceGhost(false);
}

void HudScenery::RotateGhostPrev() {
    // Adding 3 under the mask is one turn back without a negative value: 0 becomes 3, and 2
    // becomes 1.
    m_Rotation = (m_Rotation + 3) & 3;
    if (screen_pointer_mode())
        m_SuppressNextMessage = true;
    PlaceGhost(false);
}

// Turns the ghost and also has the selector turn its previews. RotateGhostNext alone leaves the
// selector untold.
void HudScenery::RotateNext() {
    RotateGhostNext();
    NotifySelector(0);
}

void HudScenery::RotatePrev() {
    RotateGhostPrev();
    NotifySelector(0);
}

void HudScenery::NotifySelector(int what) {
    // The selector turns its previews (0) or refreshes its height buttons (1).
    if (LoScenerySelector* s = lo_scenery_selector())
        s->OnToolChanged(what);
}

void HudScenery::CancelSelectorModes() {
    if (HudLayout* s = selector())
        s->CancelModes(0);
}

// ---- Modes --------------------------------------------------------------------------------------

void HudScenery::SetRemoveMode(bool on) {
    // The game is told only on a real change of mode. Entering drops the placement ghost and the
    // target, so a tap from before the change cannot count as the first of the two that remove
    // something. Repair mode is not touched here.
    if (on && !m_RemoveMode) {
        if (g_GameSession != nullptr) {
            g_GameSession->BeginSceneryRemoval();
            g_GameSession->ResetSceneryPlacement();
        }
        m_GhostValid = false;
        ForgetTarget();
    } else if (!on && m_RemoveMode) {
        if (g_GameSession != nullptr)
            g_GameSession->ClearMarkedElements();
    }
    m_RemoveMode = on;
    // Runs even when the mode stays the same, so each call disarms whatever was selected.
    m_RemoveTargetValid = m_RepairTargetValid = m_GhostValid = false;
}

void HudScenery::SetRepairMode(bool on) {
    // The counterpart of SetRemoveMode for the game's scenery pick tool: begin and end are sent on
    // a change only, and a target chosen before the change does not survive it.
    if (on && !m_RepairMode) {
        if (g_GameSession != nullptr) {
            g_GameSession->BeginSceneryPickTool();
            g_GameSession->ResetSceneryPlacement();
        }
        m_GhostValid = false;
        ForgetTarget();
    } else if (!on && m_RepairMode) {
        if (g_GameSession != nullptr)
            g_GameSession->EndSceneryPickTool();
    }
    m_RepairMode = on;
    m_RemoveTargetValid = m_RepairTargetValid = m_GhostValid = false;
}

void HudScenery::ForgetTarget() {
    // A tile of -1 means no target. The message position is deliberately left out of this reset:
    // messages and costs can still be shown at the last spot after the target is gone.
    m_TargetX = m_TargetY = -1;
    m_BaseHeight = 0;
    m_TargetEdge = m_TargetQuadrant = -1;
    m_HasElement = false;
    m_TargetElement = Locator{};
}

// A picked element becomes the target; the same spot again (tile, height, element) arms the
// second tap.
void HudScenery::TakeTarget(const PickResult& pick) {
    // Must be worked out before the fields below are overwritten, or each pick would match itself.
    // With no earlier element it is false, so the first tap selects and the second on the same
    // element acts.
    m_SameSpot = m_HasElement && pick.m_TileX == m_TargetX && pick.m_TileY == m_TargetY &&
                 int(pick.m_TileZ) == m_BaseHeight && same_element(pick.m_Locator, m_TargetElement);
    // The message position follows the target, so a refusal that comes after this call appears at
    // the picked spot.
    m_TargetX = m_MessageX = pick.m_TileX;
    m_TargetY = m_MessageY = pick.m_TileY;
    m_BaseHeight = m_ReferenceHeight = m_MessageZ = int(pick.m_TileZ);
    m_TargetEdge = pick.m_Edge == PICK_NONE ? -1 : pick.m_Edge;
    m_TargetQuadrant = pick.m_Quarter == PICK_NONE ? -1 : pick.m_Quarter;
    m_TargetElement = pick.m_Locator;
    m_HasElement = true;
}

void HudScenery::ClearGhost() {
    // Takes the ghost off the park and forgets the target as well, so PlaceGhost has nothing to
    // work on until a new pick is made.
    m_GhostValid = false;
    if (g_GameSession != nullptr)
        g_GameSession->ResetSceneryPlacement();
    ForgetTarget();
}

// ---- Messages and costs -------------------------------------------------------------------------

void HudScenery::ShowMessage(const char* text) const {
    if (g_HudManager == nullptr || text == nullptr)
        return;
    // With either coordinate at -1 no spot in the park is known, and the warning is shown without
    // a world position.
    if (m_MessageX != -1 && m_MessageY != -1)
        g_HudManager->ShowWarningAtWorldPos(text, m_MessageX, m_MessageY, m_MessageZ, TOOL_MESSAGE_SECONDS);
    else
        g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
}

void HudScenery::ShowRecordMessage(int code, int messageId, const char* text) const {
    // A message id of 0 means the record has none, and the result code picks the text instead.
    char message[TOOL_RESULT_TEXT_BYTES] = {};
    session_error_text(message, sizeof message, messageId != 0 ? messageId : code, text);
    ShowMessage(message);
}

void HudScenery::ShowFloatingCost(int64_t cost, int x, int y, int z) const {
    if (g_Hud3DView != nullptr)
        g_Hud3DView->ShowFloatingCost(VIEW, int32_t(cost), x, y, z);
}

bool HudScenery::IsObjectAt(const MthVector2& point, uint32_t mask) const {
    // A pure question: it picks at the point but leaves the target and the same-spot state alone,
    // so a touch can be tested before deciding what it means.
    return g_GameSession != nullptr && found(g_GameSession->LocateAtScreenPoint(VIEW, sx_of(point), sy_of(point),
                                                                                mask | HUD_SCENERY_PICK_NEIGHBOURS));
}

// ---- Placement ----------------------------------------------------------------------------------

int HudScenery::PlacementFlags(int flags) const {
    // Adds the many-step search. Ground mode has it in both input modes. Otherwise Shift decides
    // in pointer mode, and a set height decides in touch mode.
    if (m_GroundMode)
        return flags | HUD_SCENERY_PLACE_MANY_STEPS;
    if (screen_pointer_mode() ? shift_held() : m_HeightSet)
        return flags | HUD_SCENERY_PLACE_MANY_STEPS;
    return flags;
}

const SceneryPlacementRecord& HudScenery::Place(int height, int flags) {
    // Every placing, probing and building call goes through here with the current target, item,
    // rotation and colours. The session is not checked, so callers must do that first. The last
    // argument is nonzero when the ghost bit is among the flags.
    return g_GameSession->PlaceScenery(m_TargetX, m_TargetY, height, flags, m_PlacementDirection, m_ItemKind,
                                       m_ItemVariant, m_Rotation, Colours(), flags & HUD_SCENERY_PLACE_GHOST);
}

const SceneryPlacementRecord& HudScenery::ProbeAround(int height, int hereFlags) {
    // Probes one step above and one below to learn where the piece could go next; 0 stands for no
    // room. Each answer is read before the next call, and the height itself is asked last so that
    // the returned record is the one for it.
    const SceneryPlacementRecord& above = Place(height + HUD_SCENERY_STEP, HUD_SCENERY_PLACE_PROBE);
    m_FreeHeightAbove = above.m_Head.m_Code >= 0 ? above.m_HeightUp : 0;
    const SceneryPlacementRecord& below = Place(height - HUD_SCENERY_STEP, HUD_SCENERY_PLACE_PROBE);
    m_FreeHeightBelow = below.m_Head.m_Code >= 0 ? below.m_HeightDown : 0;
    return Place(height, hereFlags);
}

bool HudScenery::LocateTarget(const MthVector2& point, uint32_t mask, bool keepOnFailure) {
    if (g_GameSession == nullptr)
        return false;
    // Three choices steer the pick. "reset" puts the offset back to 0, "match" takes the height of
    // whatever is tapped, and "plane" keeps the ghost at its absolute height while it moves. With
    // no height set, or with a fixed-height piece, reset stays true and the other two false.
    bool reset = true;
    bool match = false;
    bool plane = false;
    if (m_GroundMode) {
        reset = m_FixedHeight;
        match = !m_FixedHeight && m_HeightSet && m_MatchPending;
    } else if (m_HeightSet && !m_FixedHeight) {
        match = m_MatchPending;
        plane = !m_MatchPending;
        reset = false;
    }
    if (match) {
        const PickResult& p =
            g_GameSession->LocateAtScreenPoint(VIEW, sx_of(point), sy_of(point), HUD_SCENERY_PICK_ANY_HEIGHT);
        if (found(p)) {
            // The picked height becomes an offset from the target's base, in whole steps: base 64
            // and a pick at 100 give 36, which becomes 32 with a step of 8. The offset may be
            // negative but not below -base, which would be under height 0.
            m_HeightOffset = floor_step(int(p.m_TileZ) - m_BaseHeight);
            if (m_HeightOffset < -m_BaseHeight)
                m_HeightOffset = -m_BaseHeight;
            m_GhostValid = true;
            PlaceGhost(false);
        }
        // The match is used up by one tap, hit or miss. The target tile does not move and
        // m_SameSpot is not set here, so this tap cannot build the piece.
        m_MatchPending = false;
        return true;
    }
    // The pick: on the plane of the absolute height once a ghost stood, else the usual one.
    PickResult pick{};
    bool picked = false;
    bool onPlane = false;
    // The plane lies at the ghost's absolute height: reference 64 with offset 32 picks at 96. If
    // the plane is missed, the usual pick below is used.
    if (plane && m_GhostPlacedOnce) {
        const PickResult& p = g_GameSession->LocateLandAtScreenPoint(VIEW, sx_of(point), sy_of(point),
                                                                     m_ReferenceHeight + m_HeightOffset);
        if (found(p)) {
            pick = p;
            picked = onPlane = true;
        }
    }
    if (!picked) {
        const PickResult& p =
            g_GameSession->LocateAtScreenPoint(VIEW, sx_of(point), sy_of(point), mask | HUD_SCENERY_PICK_NEIGHBOURS);
        if (!found(p))
            return false;
        pick = p;
    }
    // A plane pick is cut down to the corner of its 32-unit tile: 100 becomes 96. The usual pick
    // keeps its coordinates as they are.
    const int x = onPlane ? pick.m_TileX & ~31 : pick.m_TileX;
    const int y = onPlane ? pick.m_TileY & ~31 : pick.m_TileY;
    const int height = int(pick.m_TileZ);
    const int edge = pick.m_Edge == PICK_NONE ? -1 : pick.m_Edge;
    const int quadrant = pick.m_Quarter == PICK_NONE ? -1 : pick.m_Quarter;
    // The second-tap test, made while the target fields still hold the previous pick. Tile and
    // base height must agree, and -1 means there was no target.
    bool same =
        (x & ~31) == (m_TargetX & ~31) && (y & ~31) == (m_TargetY & ~31) && m_TargetX != -1 && height == m_BaseHeight;
    // For a piece placed by edge, another edge of the same tile is another spot, and likewise for
    // quadrants. When both or neither of the flags are set, the tile and height decide alone.
    if (m_EdgePlacement && !m_QuadrantPlacement)
        same = same && edge == m_TargetEdge;
    else if (m_QuadrantPlacement && !m_EdgePlacement)
        same = same && quadrant == m_TargetQuadrant;
    m_SameSpot = same;
    // Off reset, the offset is adjusted so that the absolute height survives a change of ground:
    // base 64 with offset 32 is 96, and on ground 80 the offset becomes 64 + 32 - 80 = 16. Before
    // the first ghost there is no earlier base to adjust from.
    if (reset)
        m_HeightOffset = 0;
    else if (m_GhostPlacedOnce)
        m_HeightOffset = floor_step(m_HeightOffset + m_PreviousBase - height);
    if (m_HeightOffset < -height)
        m_HeightOffset = -height;
    // Kept so that a refused ghost can restore it, since ground mode zeroes the offset further
    // down.
    const int offsetAfterMove = m_HeightOffset;
    m_TargetX = x;
    m_TargetY = y;
    m_MessageX = x;
    m_MessageY = y;
    m_MessageZ = height;
    m_BaseHeight = m_ReferenceHeight = m_PreviousBase = height;
    m_TargetEdge = edge;
    m_TargetQuadrant = quadrant;
    m_TargetElement = pick.m_Locator;
    m_HasElement = true;
    // The target is already recorded at this point, so choosing an item later can place its ghost
    // here without a new pick.
    if (m_SelectedItem < 0)
        return false;
    m_ItemPlaced = true;
    int flags =
        m_ClusterMode && m_CanCluster ? HUD_SCENERY_PLACE_GHOST | HUD_SCENERY_PLACE_CLUSTER : HUD_SCENERY_PLACE_GHOST;
    // The raw edge or quarter byte is used here, not the converted -1, so that a missing value is
    // recognised below and replaced by DIRECTION_NONE.
    int direction = DIRECTION_NONE;
    if (m_EdgePlacement && !m_QuadrantPlacement)
        direction = pick.m_Edge;
    else if (m_QuadrantPlacement && !m_EdgePlacement)
        direction = pick.m_Quarter;
    m_PlacementDirection = direction == PICK_NONE ? DIRECTION_NONE : direction & 3;
    int d = reset || m_GroundMode ? 0 : m_HeightOffset;
    m_LastOffsetUsed = d;
    // Called for its side effect: it refreshes the free heights above and below. Its returned
    // record is not used.
    ProbeAround(m_BaseHeight + d, PlacementFlags(HUD_SCENERY_PLACE_PROBE));
    if (!reset) {
        flags = PlacementFlags(flags);
        // Ground mode starts the search from the ground each time, so no offset is carried along.
        if (m_GroundMode) {
            m_HeightOffset = 0;
            d = 0;
        }
    }
    // In pointer mode the height-lock key overrides both the base height and the offset.
    const int at = screen_pointer_mode() && height_lock_held() ? m_LockedHeight : m_BaseHeight + d;
    const SceneryPlacementRecord& r = Place(at, flags);
    // With keepOnFailure a refusal still counts as placed, at cost 0 and without a message.
    // OnTouchEnded asks for this with additions on a footpath, so a refused path spot does not
    // fall through to the land pick.
    if (r.m_Head.m_Code >= 0 || keepOnFailure) {
        m_Cost = int32_t(r.m_Head.m_Code >= 0 ? r.m_Head.m_Cost : 0);
        m_GhostPlacedOnce = true;
        return true;
    }
    m_HeightOffset = offsetAfterMove;
    ShowRecordMessage(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message);
    return false;
}

bool HudScenery::PlaceGhost(bool lowering) {
    // Nothing chosen, nothing to show: an empty tab places no ghost.
    if (!HasTarget() || m_SelectedItem < 0 || g_GameSession == nullptr)
        return false;
    // The offset counts only for a set height outside ground mode on a piece without a fixed
    // height. In other cases the stored offset is ignored, not erased.
    int d = m_HeightSet && !m_GroundMode && !m_FixedHeight ? m_HeightOffset : 0;
    const int flags = PlacementFlags(HUD_SCENERY_PLACE_GHOST);
    const SceneryPlacementRecord& here = ProbeAround(m_BaseHeight + d, PlacementFlags(HUD_SCENERY_PLACE_TEST));
    // A piece being lowered that has no room beneath it drops to offset 0, the base height,
    // instead of staying in the air. This record must be read before the next Place call.
    if (lowering && here.m_Head.m_Code >= 0 && here.m_HeightDown <= 0) {
        m_HeightOffset = 0;
        d = 0;
    }
    const SceneryPlacementRecord& r = Place(m_BaseHeight + d, flags);
    if (r.m_Head.m_Code >= 0) {
        // Success leaves m_SuppressNextMessage as it was, so the silence lasts until a ghost is
        // refused.
        m_Cost = int32_t(r.m_Head.m_Cost);
        m_GhostValid = true;
        return true;
    }
    if (!m_SuppressNextMessage)
        ShowRecordMessage(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message);
    m_GhostValid = false;
    m_SuppressNextMessage = false;
    return false;
}

bool HudScenery::ProbeCurrentHeight() {
    // Tests the current height and refreshes cost and free heights without placing a ghost. It
    // answers false when no valid ghost stands, and its callers must then cope with free heights
    // that were not refreshed.
    if (!m_GhostValid || g_GameSession == nullptr)
        return false;
    const int d = !m_GroundMode && m_HeightSet && !m_FixedHeight ? m_HeightOffset : 0;
    const SceneryPlacementRecord& r = Place(m_BaseHeight + d, PlacementFlags(HUD_SCENERY_PLACE_TEST));
    if (r.m_Head.m_Code < 0) {
        ShowRecordMessage(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message);
        return false;
    }
    m_Cost = int32_t(r.m_Head.m_Cost);
    m_FreeHeightAbove = r.m_HeightUp;
    m_FreeHeightBelow = r.m_HeightDown;
    return true;
}

void HudScenery::SnapHeight() {
    // Moves the piece to the free height above it. Free heights are absolute, so the base is taken
    // off: 112 above a base of 64 gives offset 48. If the ghost is refused there, the old offset
    // returns.
    const int old = m_HeightOffset;
    if (ProbeCurrentHeight() && m_FreeHeightAbove > 0)
        m_HeightOffset = floor_step(m_FreeHeightAbove - m_BaseHeight);
    if (!PlaceGhost(false))
        m_HeightOffset = old;
}

void HudScenery::Raise(int step) {
    // Snapping first makes the step start from a height the game offered. After the step, the
    // probe's free height above replaces the stepped value, or the old offset returns when there
    // is none. If the probe itself fails, the stepped offset is tried as it is.
    SnapHeight();
    const int old = m_HeightOffset;
    m_HeightOffset = old + step;
    if (ProbeCurrentHeight())
        m_HeightOffset = m_FreeHeightAbove > 0 ? floor_step(m_FreeHeightAbove - m_BaseHeight) : old;
    if (!PlaceGhost(false))
        m_HeightOffset = old;
}

void HudScenery::Lower(int step) {
    const int old = m_HeightOffset;
    m_HeightOffset = old - step;
    // Never under height 0.
    if (m_HeightOffset < -m_BaseHeight)
        m_HeightOffset = -m_BaseHeight;
    // Mirrors Raise with the free height below. The ghost is then placed as a lowering, which lets
    // PlaceGhost drop the piece to its base height.
    if (ProbeCurrentHeight())
        m_HeightOffset = m_FreeHeightBelow > 0 ? floor_step(m_FreeHeightBelow - m_BaseHeight) : old;
    if (!PlaceGhost(true))
        m_HeightOffset = old;
}

void HudScenery::Build() {
    // Needs a ghost the game accepted, so a refused spot cannot be built on by calling this
    // directly.
    if (!m_GhostValid || g_GameSession == nullptr)
        return;
    if (m_FixedHeight && selector() != nullptr)
        CancelSelectorModes();
    // Reads as (ground mode or height set) ? fixed height : true. So a plain placement has no
    // offset, and with ground mode or a set height a fixed-height piece has none either.
    const bool noOffset = m_GroundMode || m_HeightSet ? m_FixedHeight : true;
    screen_close_menus();
    int flags = m_ClusterMode && m_CanCluster ? HUD_SCENERY_PLACE_CLUSTER : HUD_SCENERY_PLACE_BUILD;
    // Ground mode builds from the base height even when noOffset is false, but it still takes the
    // many-step flag below.
    const int d = noOffset || m_GroundMode ? 0 : m_HeightOffset;
    if (!noOffset)
        flags = PlacementFlags(flags);
    const SceneryPlacementRecord& r = Place(m_BaseHeight + d, flags);
    if (r.m_Head.m_Code < 0) {
        // The spot is no longer buildable, so the ghost must be placed again before another
        // attempt.
        m_GhostValid = false;
        ShowRecordMessage(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message);
        return;
    }
    // Taken out of the record now, because the window opened below picks again before the cost is
    // shown.
    const int64_t cost = r.m_Head.m_Cost;
    const int cx = r.m_LastX, cy = r.m_LastY, cz = r.m_LastZ;
    if (r.m_Sign != nullptr && g_HudLayoutManager != nullptr) {
        // A copy: opening a window picks again.
        const Locator object = r.m_Sign->m_Locator;
        const int kind = locator_kind(object);
        // Room is asked for only when the built object is a banner or a sign, so other pieces do
        // not disturb the open windows.
        if ((kind == LOCATOR_KIND_BANNER || kind == LOCATOR_KIND_SIGN) && g_HudLayoutManager->MakeRoomForInfoWindow()) {
            int32_t sx = 0, sy = 0;
            // Puts the pointer on the new object before its window opens. The view's y is flipped
            // for the HUD: in a screen 768 high, 100 becomes 768 - 1 - 100 = 667.
            if (g_HudManager != nullptr && g_GameSession->WorldToViewPoint(VIEW, cx, cy, cz, &sx, &sy))
                g_HudManager->SetPointerPosition(MthVector2{float(sx), float(screen_height() - 1 - sy)});
            g_HudLayoutManager->OpenInfoLayout(kind == LOCATOR_KIND_BANNER ? LAYOUT_INFO_BANNER : LAYOUT_INFO_SIGN,
                                               object, true);
        }
    }
    ShowFloatingCost(cost, cx, cy, cz);
    // A fixed-height piece drops its target, so the next one needs a new pick. For other pieces
    // the ghost may be refused over what was just built, and that one message is held back.
    if (!m_GroundMode && !m_HeightSet) {
        if (m_FixedHeight) {
            m_GhostValid = false;
            ForgetTarget();
        } else {
            m_SuppressNextMessage = true;
        }
    }
}

// ---- Removal and repair -------------------------------------------------------------------------

bool HudScenery::SelectRemoveTarget(const MthVector2& point, uint32_t mask) {
    if (g_GameSession == nullptr)
        return false;
    const PickResult& p =
        g_GameSession->LocateAtScreenPoint(VIEW, sx_of(point), sy_of(point), mask | HUD_SCENERY_PICK_NEIGHBOURS);
    // Tapping empty ground clears the game's selection as well as the target here, so the two stay
    // in step and the next hit counts as a first tap.
    if (!found(p)) {
        g_GameSession->ClearScenerySelection();
        m_RemoveTargetValid = false;
        ForgetTarget();
        m_SameSpot = false;
        return false;
    }
    const PickResult pick = p;
    // Comes before the game is asked, so that m_SameSpot is ready for the caller and a refusal is
    // shown at this element.
    TakeTarget(pick);
    const SceneryToolRecord& r = g_GameSession->SelectSceneryForRemoval(pick.m_Locator);
    if (r.m_Head.m_Code < 0)
        ShowRecordMessage(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message);
    // A target counts only when the game accepts it and gives a cost. The value and name are
    // copied out, so they stay readable after the record changes.
    if (r.m_Head.m_Code >= 0 && r.m_HasCost) {
        m_RemoveTargetValid = true;
        m_RemoveValue = int32_t(r.m_Head.m_Cost);
        std::snprintf(m_RemoveName, sizeof m_RemoveName, "%s", r.m_Name);
        return true;
    }
    // The target itself stays recorded here, but with m_RemoveTargetValid off a second tap selects
    // again instead of removing.
    g_GameSession->ClearScenerySelection();
    m_RemoveTargetValid = false;
    return false;
}

void HudScenery::RemoveTarget() {
    screen_close_menus();
    if (g_GameSession != nullptr) {
        // Works on the game's own selection, not on the target fields. The record is fetched
        // afterwards, so it describes this removal.
        const int32_t cost = g_GameSession->RemoveSelectedScenery();
        const SceneryToolRecord& r = g_GameSession->GetSceneryRemovalRecord();
        if (r.m_Head.m_Code < 0)
            ShowRecordMessage(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message);
        else if (cost == GAME_NO_RESULT)
            engine_log("Scenery tool: nothing selected to remove");
        else
            // The removal record carries no position: the amount floats at the target.
            ShowFloatingCost(cost, m_MessageX + 16, m_MessageY + 16, m_MessageZ);
    }
    // Cleared after failure too, so each removal starts with a fresh selection.
    m_RemoveTargetValid = false;
    ForgetTarget();
    m_SameSpot = false;
}

bool HudScenery::SelectRepairTarget(const MthVector2& point, uint32_t mask) {
    if (g_GameSession == nullptr)
        return false;
    // Unlike removal, the mask is used exactly as the caller gave it, without the neighbours bit.
    const PickResult& p = g_GameSession->LocateAtScreenPoint(VIEW, sx_of(point), sy_of(point), mask);
    if (!found(p)) {
        g_GameSession->ClearSceneryPick();
        m_RepairTargetValid = false;
        ForgetTarget();
        m_SameSpot = false;
        return false;
    }
    const PickResult pick = p;
    // Menus close only once something was hit; a tap on nothing leaves them open.
    screen_close_menus();
    TakeTarget(pick);
    const SceneryToolRecord& r = g_GameSession->SelectSceneryPick(pick.m_Locator);
    if (r.m_Head.m_Code < 0)
        ShowRecordMessage(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message);
    if (r.m_Head.m_Code >= 0 && r.m_HasCost) {
        m_RepairTargetValid = true;
        m_RepairValue = int32_t(r.m_Head.m_Cost);
        std::snprintf(m_RepairName, sizeof m_RepairName, "%s", r.m_Name);
        return true;
    }
    g_GameSession->ClearSceneryPick();
    m_RepairTargetValid = false;
    return false;
}

void HudScenery::RepairTarget() {
    screen_close_menus();
    if (g_GameSession != nullptr) {
        // The selection made by SelectRepairTarget is applied. This record does carry a position,
        // so the cost is shown there and not at the message position.
        const int32_t cost = g_GameSession->ApplySceneryPick();
        const SceneryToolRecord& r = g_GameSession->GetSceneryPickRecord();
        if (r.m_Head.m_Code < 0)
            ShowRecordMessage(r.m_Head.m_Code, r.m_Head.m_MessageId, r.m_Head.m_Message);
        else if (cost == GAME_NO_RESULT)
            engine_log("Scenery tool: nothing selected to repair");
        else
            ShowFloatingCost(cost, r.m_X, r.m_Y, r.m_Z);
    }
    m_RepairTargetValid = false;
    ForgetTarget();
    m_SameSpot = false;
}

void HudScenery::RepaintAtScreenPoint(const MthVector2& point) {
    // While focus mode is active, taps do not repaint.
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsFocusModeActive())
        return;
    if (g_GameSession != nullptr)
        g_GameSession->RepaintAtScreenPoint(VIEW, sx_of(point), sy_of(point), m_Colour1, m_Colour2, m_Colour3);
}

// ---- The height drag ----------------------------------------------------------------------------

bool HudScenery::BeginHeightDrag(float y) {
    // A drag needs a valid ghost of a chosen, adjustable piece, no other mode, and room in at
    // least one direction. Otherwise the touch stays an ordinary one.
    if (m_FixedHeight || m_RemoveMode || m_RepairMode || !m_GhostValid || m_SelectedItem < 0 || m_PaintMode ||
        (m_FreeHeightAbove <= 0 && m_FreeHeightBelow <= 0))
        return false;
    // The snap below is a trial: only the offset it finds is kept, in m_DragSnappedOffset. The
    // offset and free heights are put back so that a touch that never moves changes none of them.
    const int offset = m_HeightOffset;
    const int above = m_FreeHeightAbove;
    const int below = m_FreeHeightBelow;
    SnapHeight();
    m_HeightDragActive = true;
    if (g_Hud3DView != nullptr) {
        // The park must not scroll or zoom under the finger while the piece moves. EndHeightDrag
        // restores what is saved here.
        m_SavedScroll = g_Hud3DView->IsScrollEnabled();
        m_SavedZoom = g_Hud3DView->IsZoomEnabled();
        g_Hud3DView->SetScrollEnabled(false);
        g_Hud3DView->SetZoomEnabled(false);
    }
    m_DragStartY = y;
    m_DragSnappedOffset = m_HeightOffset;
    m_HeightOffset = offset;
    m_FreeHeightAbove = above;
    m_FreeHeightBelow = below;
    m_DragBaseOffset = offset;
    m_DragMoved = false;
    return true;
}

bool HudScenery::DragHeightTo(float y) {
    if (!m_HeightDragActive || g_GameSession == nullptr)
        return false;
    // Measured from where the drag began, not from the last move, so rounding does not build up
    // over many small moves.
    const int distance = g_GameSession->DisplayToViewDistance(int32_t(std::trunc(y - m_DragStartY)));
    const int d = floor_step(m_DragBaseOffset + distance);
    // Movement within the same step changes nothing, and does not yet count as a drag for the tap
    // test in OnTouchMoved.
    if (d == m_HeightOffset)
        return false;
    if (!m_DragMoved) {
        m_DragMoved = true;
        // The first upward step makes the snapped offset the base of the rest of the drag, so
        // later distances are counted from there.
        if (d > m_HeightOffset) {
            m_DragBaseOffset = m_DragSnappedOffset;
            SnapHeight();
        }
    }
    // Without these two switches PlaceGhost would ignore the offset. The selector is told so that
    // its height buttons follow.
    m_GroundMode = false;
    m_HeightSet = true;
    NotifySelector(1);
    const int old = m_HeightOffset;
    // The object never goes under height 0.
    m_HeightOffset = d < -m_BaseHeight ? -m_BaseHeight : d;
    // An unchanged height after the clamp counts as down. The new height is kept only if the probe
    // accepts it and there is room in the direction of the drag.
    const bool down = m_HeightOffset <= old;
    if (ProbeCurrentHeight() && (down ? m_FreeHeightBelow > 0 : m_FreeHeightAbove > 0))
        SnapHeight();
    else
        m_HeightOffset = old;
    if (!PlaceGhost(true))
        m_HeightOffset = old;
    return m_HeightOffset != old;
}

void HudScenery::EndHeightDrag() {
    // OnTouchEnded calls this for every finger, drag or not. Without the test, old saved values
    // would overwrite the view's current switches.
    if (!m_HeightDragActive)
        return;
    m_HeightDragActive = false;
    if (g_Hud3DView != nullptr) {
        g_Hud3DView->SetScrollEnabled(m_SavedScroll);
        g_Hud3DView->SetZoomEnabled(m_SavedZoom);
    }
}

// ---- Touches ------------------------------------------------------------------------------------

void HudScenery::OnTouchBegan(int index, const MthVector2& point) {
    if (screen_pointer_mode())
        return;
    // A touch on the HUD is no part of the park's gesture: it leaves a finger's tap on the park
    // as it was. A second finger on the park makes the gesture a pinch, no tap.
    if (screen_over_layout(point))
        return;
    m_TapPending = false;
    // Returns with the tap already cancelled, so lifting either finger of a pinch places nothing.
    if (touch_count() > 1)
        return;
    // The tap stays pending even when a height drag begins below, so pressing the ghost without
    // moving it can still build.
    m_TapPending = true;
    m_TapTouch = index;
    if (!m_FixedHeight && !m_RemoveMode && !m_RepairMode && m_GhostValid && m_SelectedItem >= 0 && !m_PaintMode &&
        (m_FreeHeightAbove > 0 || m_FreeHeightBelow > 0) && IsObjectAt(point, HUD_SCENERY_PICK_GHOST_OF_REMOVABLE))
        BeginHeightDrag(point.y);
}

void HudScenery::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    if (screen_pointer_mode())
        return;
    if (m_HeightDragActive)
        DragHeightTo(to.y);
    // A drag that changed the height is no tap, however short: its release neither moves
    // nor builds the piece.
    if ((m_HeightDragActive && m_DragMoved) ||
        (g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to)))
        m_TapPending = false;
}

void HudScenery::OnTouchEnded(int index, const MthVector2& point) {
    if (screen_pointer_mode())
        return;
    // Comes before the finger is checked, so the view's scrolling returns even when another finger
    // is the one that lifts.
    EndHeightDrag();
    // Only the end of the touch that began the tap ends it, placing or not: a touch begun on
    // the HUD is never told here, and must not find a tap that ended over a window still
    // pending (a hint that faded under the finger let such a touch place).
    if (index != m_TapTouch)
        return;
    // Taken and cleared before the returns below, so no exit leaves a tap pending.
    const bool tap = m_TapPending;
    m_TapPending = false;
    m_TapTouch = -1;
    if (screen_over_layout(point) || !tap)
        return;
    if (m_PaintMode) {
        RepaintAtScreenPoint(point);
        m_GhostValid = false;
        m_SameSpot = false;
        return;
    }
    // Both are earned anew by this tap. The selection and placement calls below set m_SameSpot
    // from their own pick.
    m_GhostValid = false;
    m_SameSpot = false;
    if (m_RemoveMode) {
        // The first tap selects and shows the cost; the second on the same element removes it.
        // m_RemoveTargetValid is tested too, since the game may refuse an element that was picked
        // twice.
        m_GhostValid = SelectRemoveTarget(point, HUD_SCENERY_PICK_REMOVABLE);
        if (m_RemoveTargetValid && m_SameSpot)
            RemoveTarget();
        return;
    }
    if (m_RepairMode) {
        m_GhostValid = SelectRepairTarget(point, HUD_SCENERY_PICK_ADDITION);
        if (m_RepairTargetValid && m_SameSpot)
            RepairTarget();
        return;
    }
    if (m_SelectedItem < 0)
        return;
    bool placed = false;
    // Banners and additions look for a footpath first and try the land if that fails. For an
    // addition, a path that was hit counts as placed even when the game refuses it, so the land is
    // tried only after a miss.
    if (m_ItemKind == HUD_SCENERY_KIND_BANNER || m_ItemKind == HUD_SCENERY_KIND_ADDITION) {
        placed = LocateTarget(point, HUD_SCENERY_PICK_FOOTPATH, m_ItemKind == HUD_SCENERY_KIND_ADDITION);
        if (!placed)
            placed = LocateTarget(point, HUD_SCENERY_PICK_LAND, false);
    } else {
        placed = LocateTarget(point, HUD_SCENERY_PICK_LAND, false);
    }
    m_GhostValid = placed;
    // The first tap leaves a ghost to look at; a second on the same spot builds.
    if (!placed || !m_SameSpot)
        return;
    // After Build this object may be gone, so no member may be touched until the published pointer
    // is compared with the saved address.
    HudScenery* self = this;
    Build();
    // Building may have closed the tool (a window that opens can close construction).
    if (g_HudScenery == self)
        PlaceGhost(false);
}

// ---- Quick remove -------------------------------------------------------------------------------

bool HudScenery::UpdateQuickRemove() {
    HelixEngine* e = engine();
    // Controller only. Every path of this method returns false, so the result does not tell
    // whether something was removed.
    if (e == nullptr || !e->HasGamepadBindings())
        return false;
    // The button is asked about last, after the cheaper conditions on mode and zoom have passed.
    if (!m_RemoveMode && g_GameSession != nullptr && g_GameSession->GetViewZoomScale(VIEW) > QUICK_REMOVE_ZOOM &&
        screen_pad_fires(e, ACTION_QUICK_REMOVE)) {
        GUIManager* gui = e->GetGUIManager();
        const MthVector2 pointer = g_HudManager != nullptr ? g_HudManager->GetPointerPosition() : MthVector2{-1, -1};
        // A press with the pointer over a HUD object belongs to that object and does not start
        // quick remove.
        if (gui == nullptr || gui->FindObjectAt(pointer) == nullptr) {
            SetRemoveMode(true);
            g_HudSceneryQuickRemove = true;
            m_SavedCursor = m_CursorKind;
        }
    }
    if (!g_HudSceneryQuickRemove)
        return false;
    // Remove mode left some other way (the panel's Delete): quick remove ends with it.
    const bool leave = screen_pad_fires(e, ACTION_LEAVE_REMOVE);
    // Leaving wins when both actions fire in the same update, so nothing is removed.
    const bool remove = !leave && screen_pad_fires(e, ACTION_REMOVE);
    if (!m_RemoveMode || leave || remove) {
        // Removal must come before remove mode ends, because ending it clears the elements marked
        // in the game. One removal also ends quick remove.
        if (remove)
            RemoveTarget();
        SetRemoveMode(false);
        m_RemoveTargetValid = m_RepairTargetValid = m_GhostValid = false;
        g_HudSceneryQuickRemove = false;
        m_CursorKind = m_SavedCursor;
        // Marks the press as handled, so code that checks the mark does not act on it again.
        if (remove)
            pad_mark_handled(e, ACTION_REMOVE);
        return false;
    }
    // Set again on each update while quick remove lasts, so the cursor holds even if something
    // else changed it.
    m_CursorKind = CURSOR_QUICK_REMOVE;
    return false;
}
