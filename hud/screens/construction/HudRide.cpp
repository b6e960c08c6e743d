// The ride tool object.
#include "hud/screens/construction/HudRide.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/files/track_design_place_types.h"
#include "hud/HudEditor.h"
#include "hud/HudGame.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudText.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/construction/ToolWindowLook.h"

namespace {

constexpr int PICK_VIEW = 0;
constexpr int MAX_INFO_WINDOWS = 7;
constexpr int VIEW_SMOOTHING = 2;
// Both words must occur in a special piece's name, in either order and any case, for it to count
// as that helix.
constexpr const char* HELIX_SMALL[] = {"helix", "small"};
constexpr const char* HELIX_LARGE[] = {"helix", "large"};

int touch_count() {
    HelixEngine* e = HelixEngine::GetInstance();
    return e != nullptr ? e->GetTouchCount() : 0;
}
// The cast cuts toward zero, so 10.9 becomes 10 and -0.5 becomes 0.
int32_t whole(float v) { return int32_t(v); }

// The layout manager forgets the reopening when it closes windows itself.
void clear_reopen() {
    // The layout manager is given this as a plain function with no object, so the tool is found
    // through g_HudRide. Once the destructor has cleared that pointer, the call does nothing.
    if (g_HudRide != nullptr)
        g_HudRide->SetReopenInfo(false);
}

// Case-insensitive: `word` occurs in `name`; an empty word is in every non-empty name.
bool name_contains(const char* name, const char* word) {
    if (name == nullptr || name[0] == '\0')
        return false;
    if (word == nullptr || word[0] == '\0')
        return true;
    const size_t n = std::strlen(name), w = std::strlen(word);
    // Tries each start at which the whole word still fits. For "Large Helix" and "helix" n is 11
    // and w is 5, so i runs to 6, where the match is found. A word longer than the name never
    // enters the loop, which also keeps name[i + k] inside the string.
    for (size_t i = 0; i + w <= n; ++i) {
        size_t k = 0;
        while (k < w && std::tolower(static_cast<unsigned char>(name[i + k])) ==
                            std::tolower(static_cast<unsigned char>(word[k])))
            ++k;
        if (k == w)
            return true;
    }
    return false;
}

// The ghost's cost: the record's cost field (the one after it is what a build charged).
int64_t design_cost(const TrackDesignPlaceStatus& status) { return int64_t(int32_t(uint32_t(status.m_GhostResult))); }

bool name_contains_all(const char* name, const char* const* words, int count) {
    // Stops at the first missing word. A count of 0 accepts any name, even a null one; a null word
    // list with a positive count accepts any non-empty name.
    for (int i = 0; i < count; ++i)
        if (!name_contains(name, words != nullptr ? words[i] : nullptr))
            return false;
    return true;
}

}  // namespace

// Writes into the caller's buffer, using the record's message id together with its message text.
void hud_ride_error_text(char* buffer, size_t capacity, const RideConstructionState& state) {
    session_error_text(buffer, capacity, state.m_MessageId, state.m_MessageText);
}

// ---- Life ---------------------------------------------------------------------------------------------

HudRide::HudRide(bool withSelector) {
    // The tool is published before the selector opens, so a window that looks for g_HudRide while
    // opening finds it.
    g_HudRide = this;
    HudLayoutManager::SetRideReopenClear(clear_reopen);
    if (g_HudManager != nullptr)
        g_HudManager->ResetGameSpeed();
    if (!withSelector) {
        // Without the selector nothing would choose an item, and -1 makes UpdateAtScreenPoint and
        // UpdateAtLandPoint refuse every point. Item 0 lets them through.
        m_SelectorItem = 0;
        return;
    }
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_RIDE_SELECTOR, true);
}

HudRide::~HudRide() {
    // The info window is reopened before the construction ends, because its ride is read from the
    // session's construction locator. It needs a construction this tool owns and a reopening that
    // has not been cleared.
    if (m_ConstructionOwned && m_ReopenInfo && g_GameSession != nullptr && g_HudLayoutManager != nullptr) {
        const Locator locator = g_GameSession->GetConstructionRideLocator();
        const bool ride = locator_kind(locator) == LOCATOR_KIND_RIDE;
        if (ride && g_HudLayoutManager->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, m_InfoSubject) == nullptr) {
            bool room = true;
            // With 7 info windows open the oldest has to close first; with 6 there is already
            // room. If none could be closed, the reopening is dropped.
            if (g_HudLayoutManager->CountLayoutsOfCategory(HUD_CATEGORY_INFO) >= MAX_INFO_WINDOWS)
                room = g_HudLayoutManager->CloseOldestInfoLayout();
            if (room) {
                // The click that ends the construction must not raise another window.
                if (screen_pointer_mode() && g_HudManager != nullptr)
                    g_HudManager->SetSkipNextWindowRaise(true);
                HudGame::OpenRideInfoForObject(locator);
                // The other info windows come back only when no construction mode is set and no
                // construction window is open. This tool's own window counts too, as it is closed
                // further down.
                const bool none =
                    g_HudManager == nullptr || g_HudManager->GetConstructionMode() == HUD_CONSTRUCTION_NONE;
                if (none && !screen_layout_open(LAYOUT_RIDE_CONSTRUCTION))
                    g_HudLayoutManager->RestoreInfoLayouts();
            }
        }
    }
    if (m_ConstructionOwned && g_GameSession != nullptr)
        g_GameSession->EndRideConstruction();
    // Ownership and the global pointer are cleared before the windows close. A closing window that
    // calls EndConstruction then ends nothing a second time, and one that looks for g_HudRide no
    // longer finds this tool.
    m_ConstructionOwned = false;
    if (g_HudRide == this)
        g_HudRide = nullptr;
    for (int type : {LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_RIDE_CONSTRUCTION,
                     LAYOUT_COLOUR_SELECTOR})
        screen_close_type(type);
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
}

// ---- The state ------------------------------------------------------------------------------------------

// Everything but the result, the error texts, the window type, the finished flag and the
// floating cost's place, which the screens read from the record itself. A refused record is
// copied too: its flags stay in force.
void HudRide::CopyState(const RideConstructionState& s) {
    m_PositioningFirst = s.m_Placing != 0;
    m_PlacingEntrance = s.m_PlacingEntrance != 0;
    m_PlacingExit = s.m_PlacingExit != 0;
    m_PieceCost = s.m_Cost;
    m_LastCharge = s.m_EffectCost;
    std::memcpy(m_RideName, s.m_RideName, sizeof m_RideName);
    // The name is copied as raw bytes, so the last one is forced to zero for readers that expect a
    // terminated string.
    m_RideName[sizeof m_RideName - 1] = '\0';
    m_Ride = s.m_Ride;
    m_HasAlternativeTrack = s.m_SpecialListUsable != 0;
    m_LargeTurnIcons = s.m_BothTurnGroups != 0;
    m_HelixSelected = s.m_HelixButtons != 0;
    m_BrakesSelected = s.m_BrakeSpeedButtons != 0;
    m_BoosterSelected = s.m_BoosterSpeedButtons != 0;
    m_PieceSpeed = s.m_SpeedShown;
    m_LaunchedBooster = s.m_LaunchSpeedButtons != 0;
    m_SeatAngle = s.m_SeatRotationShown;
    m_HidePlaceButton = s.m_NoPiece != 0;
    m_CursorX = s.m_PositionX;
    m_CursorY = s.m_PositionY;
    m_CursorZ = s.m_PositionZ;
    m_NextHeightUp = s.m_AboveHeight;
    m_NextHeightDown = s.m_BelowHeight;
    // The three button arrays are copied by the size of the members here, so the record's arrays
    // must be at least as large. What the record calls enabled is kept as available.
    std::memcpy(m_Shown, s.m_Shown, sizeof m_Shown);
    std::memcpy(m_Available, s.m_Enabled, sizeof m_Available);
    std::memcpy(m_Selected, s.m_Selected, sizeof m_Selected);
    m_Special = s.m_SpecialPieces;
    // The count is kept within the list: entries past it are never read.
    if (m_Special.m_Count > HUD_RIDE_SPECIAL_MAX)
        m_Special.m_Count = HUD_RIDE_SPECIAL_MAX;
    // The selection is checked against the count already limited above, so it can't point past the
    // list. The no-selection value is left out of the test because it stands for no index.
    if (m_Special.m_Selected != HUD_RIDE_SPECIAL_NONE && m_Special.m_Selected >= m_Special.m_Count)
        m_Special.m_Selected = HUD_RIDE_SPECIAL_NONE;
    // Every entry is terminated, used or not, since name_contains measures these texts with
    // strlen.
    for (DropdownEntry& e : m_Special.m_Entries)
        e.m_Text[sizeof e.m_Text - 1] = '\0';
}

const RideConstructionState& HudRide::CreateRide(int vehicleEntry, int rideType, int32_t a, int32_t b) {
    // From here on the destructor or EndConstruction has to end the session's construction.
    m_ConstructionOwned = true;
    return g_GameSession->CreateRide(rideType, vehicleEntry, a, b);
}

HudLayout* HudRide::OpenRideConstruction(const RideConstructionState& state, bool active, uint64_t subject) {
    // An inactive opening neither takes ownership nor gives it up: m_ConstructionOwned keeps its
    // earlier value, and the view stays where it is.
    m_Active = active;
    if (active) {
        m_ConstructionOwned = true;
        // An x of -1 marks a record without a position, so there is nothing to centre the view on.
        if (state.m_PositionX != -1 && g_GameSession != nullptr)
            g_GameSession->SetViewCentre(PICK_VIEW, state.m_PositionX, state.m_PositionY, state.m_PositionZ,
                                         VIEW_SMOOTHING);
    }
    m_InfoSubject = subject;
    if (g_HudLayoutManager == nullptr)
        return nullptr;
    // A construction window that is already open is reused: the tool's copy is refreshed and the
    // window raised. Otherwise the record goes to the layout manager with the opening, and no copy
    // is made here.
    if (HudLayout* open = g_HudLayoutManager->FindLayout(LAYOUT_RIDE_CONSTRUCTION)) {
        CopyState(state);
        open->Raise();
        return open;
    }
    return g_HudLayoutManager->OpenRideConstruction(LAYOUT_RIDE_CONSTRUCTION, state, true);
}

void HudRide::CloseRideConstruction() { screen_close_type(LAYOUT_RIDE_CONSTRUCTION); }

void HudRide::OpenRideSelector() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_RIDE_SELECTOR, true);
}
void HudRide::CloseRideSelector() { screen_close_type(LAYOUT_RIDE_SELECTOR); }

void HudRide::OpenRideDesignList(int vehicleEntry, int rideType) {
    // The pair is kept in the tool as well as handed to the window, and stays after the list
    // closes.
    m_DesignListEntry = vehicleEntry;
    m_DesignListRideType = rideType;
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayoutWithTwoArgs(LAYOUT_RIDE_DESIGN, vehicleEntry, rideType, true);
}
void HudRide::CloseRideDesignList() { screen_close_type(LAYOUT_RIDE_DESIGN); }

void HudRide::OpenRideDesignPlace(const char* designName) {
    // No design has a spot yet, so RefreshDesignGhost does nothing until a placement succeeds.
    m_Placed = false;
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayoutWithString(LAYOUT_RIDE_DESIGN_PLACE, designName != nullptr ? designName : "",
                                                 true);
}
void HudRide::CloseRideDesignPlace() { screen_close_type(LAYOUT_RIDE_DESIGN_PLACE); }

void HudRide::EndConstruction() {
    // Clearing ownership makes a second call harmless, and the destructor then skips its own
    // ending and the reopening of the info window.
    if (m_ConstructionOwned && g_GameSession != nullptr)
        g_GameSession->EndRideConstruction();
    m_ConstructionOwned = false;
}

void HudRide::ResetSelection() {
    // With the item at -1 both update methods refuse points until a new one is chosen.
    m_SelectorItem = -1;
    m_Placed = false;
    m_PositioningFirst = m_PlacingEntrance = m_PlacingExit = false;
    m_RideName[0] = '\0';
    std::memset(m_Shown, 0, sizeof m_Shown);
    std::memset(m_Available, 0, sizeof m_Available);
}

bool HudRide::IsPositioning() const {
    // While the construction window is open, exactly one of IsPositioning and IsBuilding is true.
    // With it closed both are false, whatever the flags say.
    return screen_layout_open(LAYOUT_RIDE_CONSTRUCTION) && (m_PositioningFirst || m_PlacingEntrance || m_PlacingExit);
}

bool HudRide::IsBuilding() const {
    return screen_layout_open(LAYOUT_RIDE_CONSTRUCTION) && !m_PositioningFirst && !m_PlacingEntrance && !m_PlacingExit;
}

bool HudRide::HasAnyCurveAvailable() const {
    // This relies on the curve codes being consecutive from the first to the last; a code added
    // between them is counted as a curve.
    for (int code = RIDE_CODE_LEFT_SMALL; code <= RIDE_CODE_RIGHT_DIAGONAL; ++code)
        if (IsPieceAvailable(code))
            return true;
    return false;
}

// ---- Positioning ------------------------------------------------------------------------------------------

void HudRide::ShowError(const RideConstructionState& state) {
    if (g_HudManager == nullptr)
        return;
    char text[RIDE_CONSTRUCTION_MESSAGE_BYTES];
    hud_ride_error_text(text, sizeof text, state);
    g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
}

// Every positioning path ends here, so the tool's copy is refreshed before the caller learns the
// outcome. A result of 0 or more is an acceptance, a negative one a refusal.
bool HudRide::TakeAnswer(const RideConstructionState* state) {
    if (state == nullptr)
        return false;
    CopyState(*state);
    if (state->m_Result >= 0)
        return true;
    // A pointer's ghost shows the refusal already; a finger gets the warning.
    if (!screen_pointer_mode())
        ShowError(*state);
    return false;
}

bool HudRide::UpdateAtScreenPoint(const MthVector2& point, uint32_t mask) {
    if (m_SelectorItem == -1 || g_GameSession == nullptr)
        return false;
    // While a gate is being placed, the point goes to the entrance or exit and the mask is not
    // used.
    if (m_PlacingEntrance || m_PlacingExit)
        return PlaceGateAtScreenPoint(point);
    const PickResult& pick =
        g_GameSession->LocateAtScreenPoint(PICK_VIEW, whole(point.x), whole(point.y), mask | HUD_RIDE_PICK_NEIGHBOURS);
    // Nothing was hit: the copied state stays as it was and no warning appears. The caller gets
    // the same false as for a refusal.
    if (pick.m_HitType < 0)
        return false;
    const int32_t x = pick.m_TileX, y = pick.m_TileY, z = int32_t(pick.m_TileZ);
    return TakeAnswer(&g_GameSession->UpdateRideConstructionAtScreenPoint(x, y, z, whole(point.x), whole(point.y)));
}

bool HudRide::UpdateAtLandPoint(const MthVector2& point, int32_t height) {
    if (m_SelectorItem == -1 || g_GameSession == nullptr)
        return false;
    if (m_PlacingEntrance || m_PlacingExit)
        return PlaceGateAtScreenPoint(point);
    const PickResult& pick = g_GameSession->LocateLandAtScreenPoint(PICK_VIEW, whole(point.x), whole(point.y), height);
    if (pick.m_HitType < 0)
        return false;
    const int32_t x = pick.m_TileX, y = pick.m_TileY;
    // The caller's height is passed on, not one from the pick, so the piece stays at that level
    // while the point moves over the land.
    return TakeAnswer(
        &g_GameSession->UpdateRideConstructionAtScreenPoint(x, y, height, whole(point.x), whole(point.y)));
}

bool HudRide::PlaceGateAtScreenPoint(const MthVector2& point) {
    // The session is used unchecked: both callers have tested it before coming here.
    return TakeAnswer(
        &g_GameSession->SelectConstructionPositionAtScreenPoint(PICK_VIEW, whole(point.x), whole(point.y)));
}

bool HudRide::PlaceDesignAtScreenPoint(const MthVector2& point, uint32_t mask) {
    if (g_GameSession == nullptr)
        return false;
    const PickResult& pick =
        g_GameSession->LocateAtScreenPoint(PICK_VIEW, whole(point.x), whole(point.y), mask | HUD_RIDE_PICK_NEIGHBOURS);
    if (pick.m_HitType < 0)
        return false;
    // The spot is stored before the game answers, since RefreshDesignGhost later asks for the same
    // tile without a screen point.
    m_DesignX = pick.m_TileX;
    m_DesignY = pick.m_TileY;
    m_DesignZ = int32_t(pick.m_TileZ);
    const TrackDesignPlaceStatus& status = g_GameSession->PlaceTrackDesignAt(m_DesignX, m_DesignY);
    if (status.m_State >= 0) {
        // The cost's low 32 bits are read as signed before widening, so 0xFFFFFF9C becomes -100
        // and not 4294967196.
        m_DesignCost = design_cost(status);
        m_DesignRide = status.m_GhostRide;
        return true;
    }
    m_DesignCost = 0;
    if (!screen_pointer_mode() && g_HudManager != nullptr) {
        // One byte more than the message field leaves room for a terminator after a completely
        // filled message.
        char text[sizeof status.m_Message + 1];
        session_error_text(text, sizeof text, status.m_TextId, status.m_Message);
        g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
    }
    return false;
}

void HudRide::RefreshDesignGhost() {
    // Only a design that has been placed is asked for again; the stored tile means nothing before
    // that.
    if (!m_Placed || g_GameSession == nullptr)
        return;
    const TrackDesignPlaceStatus& status = g_GameSession->PlaceTrackDesignAt(m_DesignX, m_DesignY);
    if (status.m_State >= 0) {
        m_DesignCost = design_cost(status);
        m_DesignRide = status.m_GhostRide;
        return;
    }
    m_DesignCost = 0;
    // A refusal ends the placement, so later refreshes stop here and the warning isn't repeated.
    // Unlike the first placing, it is shown in pointer mode too.
    m_Placed = false;
    if (g_HudManager != nullptr) {
        char text[sizeof status.m_Message + 1];
        session_error_text(text, sizeof text, status.m_TextId, status.m_Message);
        g_HudManager->ShowWarning(text, TOOL_MESSAGE_SECONDS);
    }
}

// ---- Special pieces -------------------------------------------------------------------------------------

bool HudRide::SelectedSpecialMatches(const char* const* words, int count) const {
    const DropdownEntry* selected = GetSelectedSpecial();
    if (m_Special.m_Selected == HUD_RIDE_SPECIAL_NONE || selected == nullptr)
        return false;
    // With no words to look for, having a valid selection is enough.
    if (count <= 0)
        return true;
    return name_contains_all(selected->m_Text, words, count);
}

bool HudRide::HasSpecialMatching(const char* const* words, int count) const {
    for (int i = 0; i < m_Special.m_Count && i < HUD_RIDE_SPECIAL_MAX; ++i) {
        const DropdownEntry& e = m_Special.m_Entries[i];
        // Flagged entries are passed over, the same flag that selector rows show as disabled.
        // SelectedSpecialMatches does not look at it.
        if (e.m_Flag != 0)
            continue;
        if (count <= 0 || name_contains_all(e.m_Text, words, count))
            return true;
    }
    return false;
}

bool HudRide::IsSmallHelixSelected() const { return SelectedSpecialMatches(HELIX_SMALL, 2); }
bool HudRide::IsLargeHelixSelected() const { return SelectedSpecialMatches(HELIX_LARGE, 2); }

// ---- Touches ----------------------------------------------------------------------------------------------

void HudRide::OnTouchBegan(int index, const MthVector2& point) {
    if (screen_pointer_mode())
        return;
    // A second finger leaves an earlier candidate as it is; only a drag clears it.
    if (touch_count() == 1 && !screen_over_layout(point)) {
        // The touch's index is kept with the candidate, so that the end of another finger can't
        // complete the tap.
        m_TapCandidate = true;
        m_TapTouch = index;
    }
}

void HudRide::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    if (screen_pointer_mode())
        return;
    // Per step: a slow drag of short steps is still a tap.
    if (g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_TapCandidate = false;
}

void HudRide::OnTouchEnded(int index, const MthVector2& point) {
    // Only the end of the touch that began the candidate ends it, placing or not: a touch begun
    // on the HUD is never told here, and must not find the last tap still a candidate (a hint
    // that faded under the finger let such a touch position the piece).
    if (screen_pointer_mode() || index != m_TapTouch)
        return;
    // The candidate is used up before anything is placed. If finger 0 began the tap and finger 1
    // lifts first, the test above returns and finger 0 stays the candidate.
    const bool tap = m_TapCandidate;
    m_TapCandidate = false;
    m_TapTouch = -1;
    if (screen_over_layout(point) || !tap)
        return;
    // Cleared first, so a refused tap, or one with neither window waiting for a position, leaves
    // nothing placed. The design window is asked before the construction window.
    m_Placed = false;
    if (screen_layout_open(LAYOUT_RIDE_DESIGN_PLACE))
        m_Placed = PlaceDesignAtScreenPoint(point, HUD_RIDE_PICK_TAP);
    else if (m_SelectorItem != -1 && IsPositioning())
        m_Placed = UpdateAtScreenPoint(point, HUD_RIDE_PICK_TAP);
}
