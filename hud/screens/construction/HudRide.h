#pragma once
// The ride tool: the in-world object of construction mode 4. HudGame (or the editor
// controller) makes it when the player starts building a ride and deletes it when the building
// ends; at most one exists, published in g_HudRide. It keeps the HUD's copy of the game's
// construction state (every ride-building screen reads it from here), turns taps on the park
// into first-piece, entrance, exit and design positioning, and owns the life of a construction:
// it ends the game's construction when it goes, closes the ride-building screens and, when it
// started the construction for a ride's window, reopens that window. Main thread only.

#include <cstdint>

#include "engine/Mth.h"
#include "game/core/list_models_types.h"
#include "game/rides/ride_construction_types.h"
#include "hud/IExternalObject.h"

class HudLayout;
class HudRide;
inline HudRide* g_HudRide = nullptr;

constexpr int HUD_RIDE_CODES = RIDE_CONSTRUCTION_CODES;  // 62 per-code bytes
constexpr int HUD_RIDE_SPECIAL_MAX = DROPDOWN_LIST_MAX;  // 64 special pieces
constexpr uint8_t HUD_RIDE_SPECIAL_NONE = DROPDOWN_NONE;
constexpr int64_t HUD_RIDE_COST_NONE = RIDE_CONSTRUCTION_COST_NONE;

// Pick masks of the ride tools.
enum : uint32_t {
    HUD_RIDE_PICK_LAND = 0x1,
    HUD_RIDE_PICK_TRACK = 0x4,
    HUD_RIDE_PICK_LAND_VARIANT = 0x1000,
    HUD_RIDE_PICK_GHOSTS = 0x20000,
    HUD_RIDE_PICK_NEIGHBOURS = 0x80000,
    HUD_RIDE_PICK_TAP = HUD_RIDE_PICK_LAND | HUD_RIDE_PICK_LAND_VARIANT,  // 0x1001
};

class HudRide : public IExternalObject {
public:
    // Becomes the current ride tool with the game speed reset and nothing chosen. With the
    // selector the ride selector (layout 26) opens at once; without (a ride's window edits an
    // existing ride) the selector item is 0, so taps count.
    explicit HudRide(bool withSelector);
    // Reopens the ride's window when this tool owned the construction (and the window is not
    // open, and the 7-window rule leaves room), ends the game's construction, stops being the
    // current tool and closes the ride-building screens (26 to 29, 31) and the pop-ups.
    ~HudRide() override;
    HudRide(const HudRide&) = delete;
    HudRide& operator=(const HudRide&) = delete;

    // ---- Screens ----------------------------------------------------------------------------------
    // The copy of a record the game answered with (see the cpp for what is left out).
    void CopyState(const RideConstructionState& state);
    // Owns the construction, then the game creates the ride; the game's record.
    const RideConstructionState& CreateRide(int vehicleEntry, int rideType, int32_t a, int32_t b);
    // The construction window (layout 29) for the record (an open one is raised). When
    // `active` (a ride's window opened it) the tool owns the construction and the main view
    // centres on the cursor. The window, or null.
    HudLayout* OpenRideConstruction(const RideConstructionState& state, bool active, uint64_t subject);
    void CloseRideConstruction();
    void OpenRideSelector();
    void CloseRideSelector();
    void OpenRideDesignList(int vehicleEntry, int rideType);
    void CloseRideDesignList();
    void OpenRideDesignPlace(const char* designName);
    void CloseRideDesignPlace();
    // Ends the game's construction when this tool owns it.
    void EndConstruction();
    // Back to nothing chosen (the selector reopens on it).
    void ResetSelection();
    void ClearPlaced() { m_Placed = false; }
    // No positioning tap is awaited (first piece, entrance, exit).
    void ClearPositioning() { m_PositioningFirst = m_PlacingEntrance = m_PlacingExit = false; }

    // The construction window is open and the game waits for a positioning tap (first piece,
    // entrance or exit) / for nothing of that.
    bool IsPositioning() const;
    bool IsBuilding() const;
    // The per-code bytes; false for a code outside 0..61.
    bool IsPieceShown(int code) const { return Byte(m_Shown, code); }
    bool IsPieceAvailable(int code) const { return Byte(m_Available, code); }
    bool IsPieceSelected(int code) const { return Byte(m_Selected, code); }
    bool IsPieceUsable(int code) const { return IsPieceShown(code) && IsPieceAvailable(code); }
    // One of the eight curve codes (12..19) is available.
    bool HasAnyCurveAvailable() const;

    // ---- Positioning --------------------------------------------------------------------------------
    // A positioning tap or hover at the screen point (mask | 0x80000): the entrance or exit
    // side while one is placed, else the picked tile. True when the game took it; a refusal
    // shows its text for 2 s (not in pointer mode).
    bool UpdateAtScreenPoint(const MthVector2& point, uint32_t mask);
    // The same on the land tile under the point at a fixed height.
    bool UpdateAtLandPoint(const MthVector2& point, int32_t height);
    // The design ghost at the picked tile; the design cost, or 0 after a refusal.
    bool PlaceDesignAtScreenPoint(const MthVector2& point, uint32_t mask);
    // The design ghost again on its tile (only while placed); a refusal always shows and leaves
    // no ghost.
    void RefreshDesignGhost();
    // The design tool's cost and ghost ride as a record of the game's left them.
    void SetDesignResult(int64_t cost, uint8_t ride) {
        m_DesignCost = cost;
        m_DesignRide = ride;
    }
    // The construction of a ride built from a design is this tool's, as a created ride's is:
    // the tool ends it when it goes.
    void TakeConstruction() { m_ConstructionOwned = true; }

    // ---- Special pieces -------------------------------------------------------------------------------
    // Words are lower case; a name contains a word when it holds it case-insensitively.
    // False with no selection (even for no words); true for no words; else the selected
    // name holds every word.
    bool SelectedSpecialMatches(const char* const* words, int count) const;
    // Some buildable entry holds every word.
    bool HasSpecialMatching(const char* const* words, int count) const;
    bool IsSmallHelixSelected() const;
    bool IsLargeHelixSelected() const;

    // ---- Touches (touch mode; the pointer path belongs to the window) ----------------------------------
    void OnTouchBegan(int index, const MthVector2& point) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& point) override;

    // ---- Fields --------------------------------------------------------------------------------------
    int GetSelectorTab() const { return m_SelectorTab; }
    void SetSelectorTab(int tab) { m_SelectorTab = tab; }
    int GetSelectorItem() const { return m_SelectorItem; }
    void SetSelectorItem(int item) { m_SelectorItem = item; }
    uint8_t GetChosenRideType() const { return m_ChosenRideType; }
    uint8_t GetChosenVehicle() const { return m_ChosenVehicle; }
    int32_t GetCreationA() const { return m_CreationA; }
    int32_t GetCreationB() const { return m_CreationB; }
    void SetChosen(uint8_t rideType, uint8_t vehicle, int32_t a, int32_t b) {
        m_ChosenRideType = rideType;
        m_ChosenVehicle = vehicle;
        m_CreationA = a;
        m_CreationB = b;
    }
    const char* GetRideName() const { return m_RideName; }
    bool IsPlaced() const { return m_Placed; }
    void SetPlaced(bool placed) { m_Placed = placed; }
    int64_t GetPieceCost() const { return m_PieceCost; }
    int64_t GetLastCharge() const { return m_LastCharge; }
    int32_t GetCursorX() const { return m_CursorX; }
    int32_t GetCursorY() const { return m_CursorY; }
    int32_t GetCursorZ() const { return m_CursorZ; }
    int32_t GetNextHeightUp() const { return m_NextHeightUp; }
    int32_t GetNextHeightDown() const { return m_NextHeightDown; }
    int GetRide() const { return m_Ride; }
    uint8_t GetDesignRide() const { return m_DesignRide; }
    int64_t GetDesignCost() const { return m_DesignCost; }
    bool IsPositioningFirstPiece() const { return m_PositioningFirst; }
    bool IsPlacingEntrance() const { return m_PlacingEntrance; }
    bool IsPlacingExit() const { return m_PlacingExit; }
    bool HasAlternativeTrack() const { return m_HasAlternativeTrack; }
    bool IsBrakesSelected() const { return m_BrakesSelected; }
    bool IsBoosterSelected() const { return m_BoosterSelected; }
    int32_t GetPieceSpeed() const { return m_PieceSpeed; }
    bool IsLaunchedBooster() const { return m_LaunchedBooster; }
    int32_t GetSeatAngle() const { return m_SeatAngle; }
    bool IsPlaceButtonHidden() const { return m_HidePlaceButton; }
    bool HasLargeTurnIcons() const { return m_LargeTurnIcons; }
    bool IsHelixSelected() const { return m_HelixSelected; }
    int32_t GetDesignListEntry() const { return m_DesignListEntry; }
    // The quarter turn the design list showed the chosen design at; placement starts from it.
    int GetDesignRotation() const { return m_DesignRotation; }
    void SetDesignRotation(int rotation) { m_DesignRotation = rotation & 3; }
    int32_t GetDesignListRideType() const { return m_DesignListRideType; }
    // The construction window was opened for an existing ride (its window's button).
    bool IsActive() const { return m_Active; }
    // Off also gives the construction back: a ride window that ended it itself.
    void SetActive(bool active) {
        m_Active = active;
        if (!active)
            m_ConstructionOwned = false;
    }
    uint64_t GetSubject() const { return m_InfoSubject; }
    bool IsConstructionOwned() const { return m_ConstructionOwned; }
    bool IsReopenInfo() const { return m_ReopenInfo; }
    void SetReopenInfo(bool reopen) { m_ReopenInfo = reopen; }
    bool IsTapCandidate() const { return m_TapCandidate; }
    int32_t GetDesignTileX() const { return m_DesignX; }
    int32_t GetDesignTileY() const { return m_DesignY; }
    int32_t GetDesignTileZ() const { return m_DesignZ; }
    int GetSpecialCount() const { return m_Special.m_Count; }
    uint8_t GetSpecialSelected() const { return m_Special.m_Selected; }
    // Entry n (null outside the list's count).
    const DropdownEntry* GetSpecial(int n) const {
        return n >= 0 && n < m_Special.m_Count && n < HUD_RIDE_SPECIAL_MAX ? &m_Special.m_Entries[n] : nullptr;
    }
    // The selected entry, or null.
    const DropdownEntry* GetSelectedSpecial() const { return GetSpecial(m_Special.m_Selected); }
    // A cost is set when it is neither 0 nor the no-value marker.
    static bool IsCostSet(int64_t cost) { return cost != 0 && cost != HUD_RIDE_COST_NONE; }

private:
    static bool Byte(const uint8_t* bytes, int code) { return code >= 0 && code < HUD_RIDE_CODES && bytes[code] != 0; }
    // The record's two error texts as a 2-second bubble.
    static void ShowError(const RideConstructionState& state);
    // A construction answer kept; false (a refusal shown) when the game refused the spot.
    bool TakeAnswer(const RideConstructionState* state);
    // The entrance or exit being placed, at a screen point.
    bool PlaceGateAtScreenPoint(const MthVector2& point);

    int32_t m_SelectorTab = -1;
    int32_t m_SelectorItem = -1;
    uint8_t m_ChosenRideType = 0;
    uint8_t m_ChosenVehicle = 0;
    int32_t m_CreationA = 0;
    int32_t m_CreationB = 0;
    char m_RideName[RIDE_CONSTRUCTION_NAME_BYTES] = {};
    bool m_Placed = false;
    int64_t m_PieceCost = HUD_RIDE_COST_NONE;
    int64_t m_LastCharge = 0;
    int32_t m_CursorX = -1;
    int32_t m_CursorY = 0;
    int32_t m_CursorZ = 0;
    int32_t m_NextHeightUp = -1;
    int32_t m_NextHeightDown = -1;
    uint8_t m_Ride = RIDE_CONSTRUCTION_NO_RIDE;
    uint8_t m_DesignRide = RIDE_CONSTRUCTION_NO_RIDE;
    int64_t m_DesignCost = 0;
    bool m_PositioningFirst = false;
    bool m_PlacingEntrance = false;
    bool m_PlacingExit = false;
    bool m_HasAlternativeTrack = false;
    bool m_BrakesSelected = false;
    bool m_BoosterSelected = false;
    int32_t m_PieceSpeed = 0;
    bool m_LaunchedBooster = false;
    int32_t m_SeatAngle = 0;
    bool m_HidePlaceButton = false;
    bool m_LargeTurnIcons = false;
    bool m_HelixSelected = false;
    int32_t m_DesignListEntry = -1;
    int32_t m_DesignListRideType = -1;
    int m_DesignRotation = 0;
    bool m_Active = false;
    uint64_t m_InfoSubject = 0;
    bool m_ConstructionOwned = false;
    bool m_ReopenInfo = true;
    bool m_TapCandidate = false;
    int m_TapTouch = -1;  // the touch that began the candidate
    int32_t m_DesignX = 0;
    int32_t m_DesignY = 0;
    int32_t m_DesignZ = 0;
    uint8_t m_Shown[HUD_RIDE_CODES] = {};
    uint8_t m_Available[HUD_RIDE_CODES] = {};
    uint8_t m_Selected[HUD_RIDE_CODES] = {};
    DropdownList m_Special{};
};

// The record's title and reason as one warning text.
void hud_ride_error_text(char* buffer, size_t capacity, const RideConstructionState& state);
