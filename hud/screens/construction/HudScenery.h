#pragma once
// The scenery tool: the in-world object of construction mode 3. HudGame (or the editor
// controller) makes it through its open-scenery-tool operation and deletes it through its close
// operation; at most one exists, published in g_HudScenery. It places small scenery, walls,
// large scenery, footpath additions and banners with a ghost preview (tap once for the ghost,
// tap the same spot again to build), adjusts their height, repaints, removes and repairs. The
// scenery selector window (layout 25), which it opens and closes, chooses what it places and
// calls its operations; every change to the park is one GameSession call. Heights are in game
// height units, 8 a step; money in tenths of the currency unit. Main thread only.

#include <cstdint>

#include "engine/Mth.h"
#include "game/core/locator_types.h"
#include "hud/IExternalObject.h"

struct SceneryPlacementRecord;
class HudScenery;
inline HudScenery* g_HudScenery = nullptr;
// Quick remove (controller): remove mode entered from the park view, left by the next action.
inline bool g_HudSceneryQuickRemove = false;

// Item kinds as the selector copies them in: every kind but these two is placed on land.
constexpr uint8_t HUD_SCENERY_KIND_ADDITION = 1;
constexpr uint8_t HUD_SCENERY_KIND_BANNER = 4;
constexpr int HUD_SCENERY_STEP = 8;  // one height step
constexpr int HUD_SCENERY_NAME_BYTES = 256;

// Pick masks of GameSession::LocateAtScreenPoint the scenery screens use.
enum : uint32_t {
    HUD_SCENERY_PICK_FOOTPATH = 0x20,
    HUD_SCENERY_PICK_ADDITION = 0x40,       // footpath additions (repair)
    HUD_SCENERY_PICK_LAND = 0x1001,         // land, with the land-pick variant
    HUD_SCENERY_PICK_REMOVABLE = 0x770,     // small scenery, footpath, addition, wall, large scenery, banner
    HUD_SCENERY_PICK_GHOSTS = 0x20000,      // ghost elements only
    HUD_SCENERY_PICK_NEIGHBOURS = 0x80000,  // the alternative list of pick offsets
    HUD_SCENERY_PICK_GHOST_OF_REMOVABLE = HUD_SCENERY_PICK_GHOSTS | HUD_SCENERY_PICK_REMOVABLE,  // 0x20770
    HUD_SCENERY_PICK_ANY_HEIGHT = 0x81775,  // anything with a height
    HUD_SCENERY_PICK_LAND_NEIGHBOURS = 0x81001,
};

// Flags of GameSession::PlaceScenery.
enum : int {
    HUD_SCENERY_PLACE_BUILD = 0,
    HUD_SCENERY_PLACE_GHOST = 1,
    HUD_SCENERY_PLACE_CLUSTER = 2,
    HUD_SCENERY_PLACE_TEST = 4,        // builds nothing, reports the free heights above and below
    HUD_SCENERY_PLACE_MANY_STEPS = 8,  // with 4: up to 128 heights 8 apart
    HUD_SCENERY_PLACE_PROBE = 12,
};

class HudScenery : public IExternalObject {
public:
    // Becomes the current tool with the game speed reset, nothing chosen and no target; the
    // rotation and colours from the HUD tool state; opens the selector, begins the game's
    // tool and tells the windows that paint mode is on for scenery.
    HudScenery();
    // Ends the removal or pick mode, writes the rotation and colours back, ends the game's
    // tool, stops being the current tool, closes the selector, the colour selector and the
    // pop-ups, and gives the park view its scrolling and pinch zoom back.
    ~HudScenery() override;
    HudScenery(const HudScenery&) = delete;
    HudScenery& operator=(const HudScenery&) = delete;

    // ---- What is placed (the selector writes these) ---------------------------------------------
    int GetSelectedItem() const { return m_SelectedItem; }
    void SetSelectedItem(int item) { m_SelectedItem = item; }
    uint8_t GetItemKind() const { return m_ItemKind; }
    void SetItemKind(uint8_t kind) { m_ItemKind = kind; }
    uint8_t GetItemVariant() const { return m_ItemVariant; }
    void SetItemVariant(uint8_t variant) { m_ItemVariant = variant; }
    bool IsEdgePlacement() const { return m_EdgePlacement; }
    void SetEdgePlacement(bool on) { m_EdgePlacement = on; }
    bool IsQuadrantPlacement() const { return m_QuadrantPlacement; }
    void SetQuadrantPlacement(bool on) { m_QuadrantPlacement = on; }
    bool CanRotate() const { return m_CanRotate; }
    void SetCanRotate(bool on) { m_CanRotate = on; }
    bool CanCluster() const { return m_CanCluster; }
    void SetCanCluster(bool on) { m_CanCluster = on; }
    bool IsFixedHeight() const { return m_FixedHeight; }
    void SetFixedHeight(bool on) { m_FixedHeight = on; }
    bool CanRepair() const { return m_CanRepair; }
    void SetCanRepair(bool on) { m_CanRepair = on; }
    // Bits 0, 1, 2: the item takes colour 1, 2, 3.
    uint8_t GetColourMask() const { return m_ColourMask; }
    void SetColourMask(uint8_t mask) { m_ColourMask = mask; }
    int GetCursorKind() const { return m_CursorKind; }
    void SetCursorKind(int kind) { m_CursorKind = kind; }
    // The cost of placing at the target (from the last probe or ghost; the item's price when
    // the selector chooses it) and the item's list price, which only the selector reads.
    int32_t GetCost() const { return m_Cost; }
    void SetCost(int32_t cost) { m_Cost = cost; }
    int32_t GetListPrice() const { return m_ListPrice; }
    void SetListPrice(int32_t price) { m_ListPrice = price; }

    // ---- Rotation and colours -------------------------------------------------------------------
    int GetRotation() const { return m_Rotation; }
    int GetColour1() const { return m_Colour1; }
    int GetColour2() const { return m_Colour2; }
    int GetColour3() const { return m_Colour3; }
    // Palette colours 0..31; anything else is refused with a line.
    void SetColour1(int colour);
    void SetColour2(int colour);
    void SetColour3(int colour);
    // A quarter turn on / back, the ghost placed again.
    void RotateGhostNext();
    void RotateGhostPrev();
    // The same, then the open selector turns its previews (the bars' and keys' rotate).
    void RotateNext();
    void RotatePrev();

    // ---- Modes ----------------------------------------------------------------------------------
    bool IsPaintMode() const { return m_PaintMode; }
    void SetPaintMode(bool on) { m_PaintMode = on; }
    bool IsClusterMode() const { return m_ClusterMode; }
    void SetClusterMode(bool on) { m_ClusterMode = on; }
    bool IsRemoveMode() const { return m_RemoveMode; }
    // On: the game's removal selection begins and the ghost and target go; off: the marked
    // elements are cleared. Either way no removal, repair or ghost is left valid.
    void SetRemoveMode(bool on);
    bool IsRepairMode() const { return m_RepairMode; }
    // The same with the game's repair pick.
    void SetRepairMode(bool on);
    // Ground mode: placed on the ground at offset 0.
    bool IsGroundMode() const { return m_GroundMode; }
    void SetGroundMode(bool on) { m_GroundMode = on; }
    // The next tap takes its height from the object tapped.
    bool IsMatchPending() const { return m_MatchPending; }
    void SetMatchPending(bool on) { m_MatchPending = on; }
    // The player set a height: the target keeps its absolute height as it moves.
    bool IsHeightSet() const { return m_HeightSet; }
    void SetHeightSet(bool on) { m_HeightSet = on; }
    // The tool's flag the tutorial hints test: the item's height cannot be changed.
    uint8_t GetSelectorModesFlag() const { return m_FixedHeight ? 1 : 0; }

    // ---- Heights --------------------------------------------------------------------------------
    int GetHeightOffset() const { return m_HeightOffset; }
    void SetHeightOffset(int offset) { m_HeightOffset = offset; }
    int GetBaseHeight() const { return m_BaseHeight; }
    int GetReferenceHeight() const { return m_ReferenceHeight; }
    // The nearest free heights above and below from the last probe; 0 none (-1 before any).
    int GetFreeHeightAbove() const { return m_FreeHeightAbove; }
    int GetFreeHeightBelow() const { return m_FreeHeightBelow; }
    bool HasFreeHeightAbove() const { return m_FreeHeightAbove > 0; }
    bool HasFreeHeightBelow() const { return m_FreeHeightBelow > 0; }
    // The height LocateTarget places at while key 17 is held in pointer mode.
    int GetLockedHeight() const { return m_LockedHeight; }
    void SetLockedHeight(int height) { m_LockedHeight = height; }
    int GetLastOffsetUsed() const { return m_LastOffsetUsed; }

    // ---- State the screens read -----------------------------------------------------------------
    bool IsGhostValid() const { return m_GhostValid; }
    void SetGhostValid(bool on) { m_GhostValid = on; }
    bool IsItemPlaced() const { return m_ItemPlaced; }
    void SetItemPlaced(bool on) { m_ItemPlaced = on; }
    bool IsSameSpot() const { return m_SameSpot; }
    bool IsSuppressNextMessage() const { return m_SuppressNextMessage; }
    void SetSuppressNextMessage(bool on) { m_SuppressNextMessage = on; }
    bool IsRemoveTargetValid() const { return m_RemoveTargetValid; }
    int32_t GetRemoveValue() const { return m_RemoveValue; }
    const char* GetRemoveName() const { return m_RemoveName; }
    bool IsRepairTargetValid() const { return m_RepairTargetValid; }
    int32_t GetRepairValue() const { return m_RepairValue; }
    const char* GetRepairName() const { return m_RepairName; }
    bool HasTarget() const { return m_TargetX != -1 || m_TargetY != -1; }
    int GetTargetX() const { return m_TargetX; }
    int GetTargetY() const { return m_TargetY; }
    int GetTargetEdge() const { return m_TargetEdge; }
    int GetTargetQuadrant() const { return m_TargetQuadrant; }
    int GetPlacementDirection() const { return m_PlacementDirection; }
    bool IsGhostPlacedOnce() const { return m_GhostPlacedOnce; }
    bool IsTapPending() const { return m_TapPending; }
    bool IsHeightDragActive() const { return m_HeightDragActive; }

    // ---- Operations -----------------------------------------------------------------------------
    // The ghost at the object or land under the point (mask as GameSession picks). With
    // `keepOnFailure` a refused ghost still counts as placed. Whether a ghost was placed.
    bool LocateTarget(const MthVector2& point, uint32_t mask, bool keepOnFailure);
    // The ghost again at the target; `lowering` lets a probe with no free height below take the
    // offset back to 0. False without a target or when refused.
    bool PlaceGhost(bool lowering = false);
    // The free heights at the ghost's height; false without a valid ghost or when refused.
    bool ProbeCurrentHeight();
    // Up to the nearest free height.
    void SnapHeight();
    void Raise(int step = HUD_SCENERY_STEP);
    void Lower(int step = HUD_SCENERY_STEP);
    // Builds at the ghost: the floating cost, and a new banner's or sign's window beside it.
    void Build();
    // The ghost gone and the target forgotten.
    void ClearGhost();
    // Removal: the element under the point becomes the target (true when it can be removed);
    // RemoveTarget removes it with the refund floating.
    bool SelectRemoveTarget(const MthVector2& point, uint32_t mask = HUD_SCENERY_PICK_REMOVABLE);
    void RemoveTarget();
    // Repair of a broken footpath addition, the same way.
    bool SelectRepairTarget(const MthVector2& point, uint32_t mask = HUD_SCENERY_PICK_ADDITION);
    void RepairTarget();
    // Recolours the object under the point with the three colours (not in controller focus mode).
    void RepaintAtScreenPoint(const MthVector2& point);
    // A 2-second warning at the last target, or plain without one.
    void ShowMessage(const char* text) const;
    // Something of the mask (plus the alternative pick offsets) lies under the point.
    bool IsObjectAt(const MthVector2& point, uint32_t mask) const;

    // ---- The height drag (a touch on the ghost; key 16 in pointer mode) -------------------------
    // Starts from screen height `y` when the item's height can change, no removal, repair or
    // paint runs, an item is chosen and its ghost stands with a free height known; the park
    // view's scrolling and pinch go off until it ends. (A touch starts it only on the ghost.)
    // True when it started.
    bool BeginHeightDrag(float y);
    // A step to screen height `y`: the offset follows in whole steps (rounded down to 8),
    // never under height 0, settled by the probes. The first change also tells the open
    // selector (OnToolChanged 1). True when the offset changed.
    bool DragHeightTo(float y);
    // The park view's scrolling and pinch as they were when the drag began.
    void EndHeightDrag();

    // Every frame from the owner (controller quick remove). Always false.
    bool UpdateQuickRemove();

    // Touch mode taps and height drags; all ignored in pointer mode (the selector handles it).
    void OnTouchBegan(int index, const MthVector2& point) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& point) override;

private:
    int PlacementFlags(int flags) const;
    int Colours() const;
    const SceneryPlacementRecord& Place(int height, int flags);
    void ForgetTarget();
    void TakeTarget(const PickResult& pick);
    void ShowRecordMessage(int code, int messageId, const char* text) const;
    void ShowFloatingCost(int64_t cost, int x, int y, int z) const;
    void CancelSelectorModes();
    void NotifySelector(int what);
    // The probes one step above and below `height`, then the test here with `hereFlags`.
    const SceneryPlacementRecord& ProbeAround(int height, int hereFlags);

    int m_SelectedItem = -1;
    int m_Rotation = 0;
    int m_Colour1 = 0;
    int m_Colour2 = 0;
    int m_Colour3 = 0;
    uint8_t m_ItemKind = 0;
    uint8_t m_ItemVariant = 0;
    int m_TargetX = -1;
    int m_TargetY = -1;
    int m_BaseHeight = 0;
    int m_ReferenceHeight = 0;
    int m_HeightOffset = 0;
    int m_PreviousBase = 0;
    bool m_EdgePlacement = false;
    bool m_QuadrantPlacement = false;
    bool m_CanRotate = false;
    bool m_CanCluster = false;
    bool m_FixedHeight = false;
    bool m_CanRepair = false;
    uint8_t m_ColourMask = 0;
    bool m_GhostValid = false;
    bool m_ItemPlaced = false;
    bool m_SameSpot = false;
    bool m_RemoveTargetValid = false;
    bool m_RepairTargetValid = false;
    int32_t m_RemoveValue = 0;
    char m_RemoveName[HUD_SCENERY_NAME_BYTES] = {};
    int32_t m_RepairValue = 0;
    char m_RepairName[HUD_SCENERY_NAME_BYTES] = {};
    int m_PlacementDirection = 2;
    int m_TargetEdge = -1;
    int m_TargetQuadrant = -1;
    bool m_HasElement = false;
    Locator m_TargetElement{};
    int32_t m_Cost = 0;
    int32_t m_ListPrice = 0;
    bool m_GhostPlacedOnce = false;
    int m_CursorKind = 0;
    int m_SavedCursor = -1;
    int m_FreeHeightBelow = -1;
    int m_FreeHeightAbove = -1;
    int m_MessageX = -1;
    int m_MessageY = -1;
    int m_MessageZ = 0;
    bool m_PaintMode = false;
    bool m_RemoveMode = false;
    bool m_RepairMode = false;
    bool m_ClusterMode = false;
    bool m_GroundMode = false;
    bool m_MatchPending = false;
    bool m_HeightSet = false;
    bool m_TapPending = false;
    int m_TapTouch = -1;  // the touch that began the pending tap
    bool m_HeightDragActive = false;
    bool m_SavedScroll = true;
    bool m_SavedZoom = true;
    bool m_SuppressNextMessage = false;
    float m_DragStartY = 0.0f;
    int m_DragBaseOffset = 0;
    int m_DragSnappedOffset = 0;
    bool m_DragMoved = false;
    int m_LockedHeight = 0;
    int m_LastOffsetUsed = 0;
};
