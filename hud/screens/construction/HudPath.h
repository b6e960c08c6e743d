#pragma once
// The footpath tool: the in-world object of construction mode 2. HudGame (or the editor
// controller) makes it through its open-path-tool operation and deletes it through its close
// operation. It starts and ends the game's footpath tool, keeps a snapshot of the tool's
// record for the footpath window (layout 30), and turns a tap on the park into a placement.
// Everything else (kinds, types, directions, slopes, building by buttons) belongs to the
// window. Published in g_HudPath while one exists. Main thread only.

#include <cstdint>

#include "engine/Mth.h"
#include "game/map/footpath_tool_types.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/IExternalObject.h"

class HudPath;
inline HudPath* g_HudPath = nullptr;

constexpr int HUD_PATH_BOX_BUTTONS = FOOTPATH_PANEL_BUTTONS;  // box codes 0 to 16
constexpr int HUD_PATH_TYPES = FOOTPATH_TOOL_TYPE_CAPACITY;   // at most 16 types
constexpr int32_t HUD_PATH_COST_NONE = FOOTPATH_TOOL_COST_NONE;

// The record's type part, as the footpath window and the type lists read it: each type's
// picture as a footpath and as a queue line, in the form the picture buttons draw.
struct HudPathTypeBlock {
    uint8_t m_Count = 0;      // at most HUD_PATH_TYPES
    int32_t m_Selected = -1;  // index into the list; -1 when the selected type is not listed
    uint8_t m_Ids[HUD_PATH_TYPES] = {};
    SpritePreviewRecord m_PathEntries[HUD_PATH_TYPES] = {};
    SpritePreviewRecord m_QueueEntries[HUD_PATH_TYPES] = {};
};

class HudPath : public IExternalObject {
public:
    // Resets the game speed, begins the game's tool and copies its record, becomes the
    // current footpath tool and opens the footpath window.
    HudPath();
    // Ends the game's tool, stops being the current tool, closes the footpath window, the
    // button selector and the pop-ups.
    ~HudPath() override;
    HudPath(const HudPath&) = delete;
    HudPath& operator=(const HudPath&) = delete;

    // The record's costs, preview view, type block and button states.
    void CopyState(const FootpathPanelRecord& record);
    // A start is shown on the run tab and a piece was built or a placement found a tile.
    bool IsConstructing() const;
    // The cached state of box button 0..16 (0 hidden, 1 available, 2 current); 0 for any
    // other index.
    int GetButtonState(int index) const;
    // Picks the tile edge under the point on view 0 and hands it to the game's tool; false
    // when nothing (land, path, entrance) is under the point.
    bool PlaceAtScreenPoint(const MthVector2& point);
    // A 2-second warning at the world position, or plain when x or y is -1.
    void ShowMessage(const char* text, int x, int y, int z);

    // Touch mode taps; all ignored in pointer mode.
    void OnTouchBegan(int index, const MthVector2& point) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& point) override;

    // ---- The snapshot -----------------------------------------------------------------------
    int32_t GetNextPieceCost() const { return m_NextPieceCost; }
    int32_t GetBuildCost() const { return m_BuildCost; }
    int32_t GetRemoveCost() const { return m_RemoveCost; }
    int32_t GetChangeCost() const { return m_ChangeCost; }
    int32_t GetPreviewView() const { return m_PreviewView; }
    const HudPathTypeBlock& GetTypes() const { return m_Types; }
    // A cost is set when it is neither 0 nor the no-result value.
    static bool IsCostSet(int32_t cost) { return cost != 0 && cost != HUD_PATH_COST_NONE; }

    // ---- Flags the window sets and reads ------------------------------------------------------
    bool IsStartShown() const { return m_StartShown; }
    void SetStartShown(bool on) { m_StartShown = on; }
    bool IsPieceBuilt() const { return m_PieceBuilt; }
    void SetPieceBuilt(bool on) { m_PieceBuilt = on; }
    bool IsTapPending() const { return m_TapPending; }
    void SetTapPending(bool on) { m_TapPending = on; }
    // The touch that ended last (the window asks within the same end) was a tap on the park.
    bool IsTapEnded() const { return m_TapEnded; }
    void SetTapEnded(bool on) { m_TapEnded = on; }
    bool IsLastPlacementOk() const { return m_LastPlacementOk; }
    void SetLastPlacementOk(bool on) { m_LastPlacementOk = on; }
    bool IsStartReady() const { return m_StartReady; }
    void SetStartReady(bool on) { m_StartReady = on; }
    bool IsSuppressNextMessage() const { return m_SuppressNextMessage; }
    void SetSuppressNextMessage(bool on) { m_SuppressNextMessage = on; }

private:
    int32_t m_NextPieceCost = HUD_PATH_COST_NONE;
    int32_t m_BuildCost = HUD_PATH_COST_NONE;
    int32_t m_RemoveCost = HUD_PATH_COST_NONE;
    int32_t m_ChangeCost = HUD_PATH_COST_NONE;
    int32_t m_PreviewView = -1;
    HudPathTypeBlock m_Types;
    int32_t m_ButtonStates[HUD_PATH_BOX_BUTTONS] = {};
    bool m_StartShown = false;
    bool m_PieceBuilt = false;
    bool m_TapPending = false;
    int m_TapTouch = -1;      // the touch that began the pending tap
    bool m_TapEnded = false;  // the last touch the tool heard end was a tap
    bool m_LastPlacementOk = false;
    bool m_StartReady = false;
    bool m_SuppressNextMessage = false;
};

// ---- Reading the session's footpath record --------------------------------------------------
// A refusal waits in the record to be shown once.
bool hud_path_message_pending(const FootpathPanelRecord& record);
// The tile edge under a screen point on view 0 (alternative pick offsets); false when none.
bool hud_path_pick(const MthVector2& point, int32_t* x, int32_t* y, int32_t* height, uint8_t* edge, int* entrance);
