#pragma once
// The game's views: a fixed list of view records, each a window onto the park with a
// centre, rotation, zoom, an object it may follow and the bitmap the park is painted
// into. The game interface owns the list and hands views out by index; every operation
// on an index out of range or a view not in use does nothing or returns its neutral
// value. Main thread only.
#include <cstdint>

#include "game/paint/drawing_target.h"

class IndexedBitmap;

constexpr int GAME_VIEW_SCROLL_RECORD_BYTES = 72;
// Bytes of the scroll record the void test reads: a drag and a pinch in progress.
constexpr int GAME_VIEW_SCROLL_DRAG_BYTE = 0;
constexpr int GAME_VIEW_SCROLL_PINCH_BYTE = 21;
constexpr int GAME_VIEW_ZOOM_LEVEL_MAX = 3;
constexpr int GAME_VIEW_ZOOM_STEP_MAX = 3;
// The ease counter of a fresh move; the remaining distance is (steps / 256) squared.
constexpr int32_t GAME_VIEW_EASE_START = 255;
// The palette index of the area outside the map, which the void test looks for.
constexpr uint8_t GAME_VIEW_VOID_COLOUR = 10;

// Move types of SetViewCentre and SetViewTarget; other values hold an ease where it is.
enum : int32_t {
    GAME_VIEW_MOVE_NONE = -1,
    GAME_VIEW_MOVE_JUMP = 0,
    GAME_VIEW_MOVE_EASE_SLOW = 1,  // 4 steps an update: 64 updates
    GAME_VIEW_MOVE_EASE = 2,       // 5 steps: 51 updates
    GAME_VIEW_MOVE_EASE_FAST = 3,  // 8 steps: 32 updates
};

// Filled by GetBitmapInfo; valid until the next call.
struct GameViewBitmapInfo {
    IndexedBitmap* m_Bitmap;
    int32_t m_Width;  // current size (buffer pixels)
    int32_t m_Height;
    int32_t m_ScreenX;
    int32_t m_ScreenY;
    int32_t m_RequestedWidth;  // on-screen size (screen pixels)
    int32_t m_RequestedHeight;
};

class GameView {
public:
    // Not in use; current size (w, h), centre and target at its middle; a w x h bitmap.
    GameView(int32_t width, int32_t height);
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // One update: the void test, then one step of the move; 1 when the centre changed.
    int UpdatePosition();
    // A new sub-level sizes the bitmap area from the base size; then the level.
    void SetZoom(int level, int step);

    int64_t m_FollowTarget = -1;  // unique id, -1 none
    int64_t m_AlternateTarget = -1;
    int32_t m_FollowKind = 0;  // move type while following
    uint8_t m_InUse = 0;
    uint8_t m_Flags = 0;  // 0 rendered by the frame pass; 1 a preview its owner draws
    uint8_t m_WideZoom = 0;
    uint8_t m_Main = 0;
    uint8_t m_VoidOnly = 0;  // the last update saw only the area outside the map
    int32_t m_LinkedView = -1;
    int32_t m_Width = 0;  // current size (buffer pixels)
    int32_t m_Height = 0;
    int32_t m_CentreX = 0;
    int32_t m_CentreY = 0;
    int32_t m_CentreZ = 0;  // height offset still being eased out
    int32_t m_TargetX = 0;
    int32_t m_TargetY = 0;
    int32_t m_TargetZ = 0;
    int32_t m_MoveType = GAME_VIEW_MOVE_NONE;
    int32_t m_PreviousX = 0;  // where the current move started
    int32_t m_PreviousY = 0;
    int32_t m_PreviousZ = 0;
    int32_t m_EaseSteps = 0;
    int32_t m_SkipVoidTest = 0;  // only the low byte counts
    float m_ZoomScale = 1.0f;
    uint8_t m_Rotation = 0;
    uint8_t m_ZoomLevel = 0;
    uint8_t m_ZoomStep = 0;  // sub-level at zoom level 0
    int32_t m_ScreenX = 0;
    int32_t m_ScreenY = 0;
    int32_t m_RequestedWidth = 0;
    int32_t m_RequestedHeight = 0;
    int32_t m_BaseWidth = 0;  // size at sub-level 0
    int32_t m_BaseHeight = 0;
    uint16_t m_RenderFlags = 0;
    IndexedBitmap* m_Bitmap = nullptr;
    uint8_t m_ScrollRecord[GAME_VIEW_SCROLL_RECORD_BYTES] = {};
    int32_t m_RenderCount = 0;

private:
    // Whether every sampled pixel of the bitmap area shows the area outside the map.
    bool SeesOnlyVoid() const;
};

class GameViewList {
public:
    // `count` records; view 0 holds mainWidth x mainHeight, the others width x height.
    GameViewList(int count, int32_t mainWidth, int32_t mainHeight, int32_t width, int32_t height);
    ~GameViewList();
    GameViewList(const GameViewList&) = delete;
    GameViewList& operator=(const GameViewList&) = delete;

    int Count() const { return m_Count; }
    // The record, null out of range (in use or not).
    GameView* View(int index);
    const GameView* View(int index) const;

    // The first free record from 0 (allowMain) or 1, marked in use and reset; -1 when
    // none is free. The caller sizes it.
    int AcquireView(int wideZoom, int allowMain);
    void ReleaseView(int index);
    void ReleaseAll();
    void ResetIterator() { m_Cursor = -1; }
    // The next view in use after the cursor, -1 at the end.
    int NextActiveView();

    // Null when the view is not in use.
    const GameViewBitmapInfo* GetBitmapInfo(int index);
    // The target for painting the view: its bitmap area and the screen rectangle around
    // its centre for its rotation and zoom; false when not in use.
    bool GetDrawingTarget(int index, DrawingTarget* target) const;
    // The same in the list's scratch target (valid until the next call); null when not in use.
    const DrawingTarget* GetDrawingTarget(int index);

    // Starts a move (type and skip flag kept); 1 when the centre changed at once.
    int SetViewCentre(int index, int32_t x, int32_t y, int32_t z, int32_t moveType, int32_t skipVoidTest);
    // A new target without restarting the move, then one update; 1 when the centre changed.
    int SetViewTarget(int index, int32_t x, int32_t y, int32_t z, int32_t moveType);
    // One update of the move; 1 when the centre changed.
    int UpdateView(int index);
    void GetViewCentre(int index, int32_t* x, int32_t* y) const;
    void GetViewTarget(int index, int32_t* x, int32_t* y, int32_t* z) const;
    int IsVoidOnly(int index) const;

    void SetFollowTarget(int index, int64_t uniqueId, int32_t kind);
    int64_t GetFollowTarget(int index) const;
    int32_t GetFollowKind(int index) const;
    // Every used view following the id stops (follow kind 0); -1 does nothing.
    void StopFollowing(int64_t uniqueId);
    // Every used view stops following (follow kind -1).
    void StopAllFollowing();
    void SetAlternateTarget(int index, int64_t uniqueId);
    int64_t GetAlternateTarget(int index) const;

    // Views other than 0 also take up their follow kind as move type and update once.
    void SetRotation(int index, int rotation);
    int GetRotation(int index) const;
    // Level 0 to 3; the sub-level (0 to 3) only at level 0.
    void SetZoomLevel(int index, int level, int step);
    // One step in (direction > 0) or out.
    void StepZoom(int index, int direction);
    // Stored as given; the level and sub-level follow from the view's scale table.
    void SetZoomScale(int index, float scale);
    int GetZoomLevel(int index) const;
    int GetZoomStep(int index) const;
    float GetZoomScale(int index) const;

    // Requested size (w, h); the current and base size the same when exact, else the
    // renderer's screen-to-buffer size; never above the view's bitmap size.
    void ResizeView(int index, int32_t width, int32_t height, int exact);
    void SetScreenOffset(int index, int32_t x, int32_t y);
    // Sub-regions of the view's bitmap (0 to 7).
    void SetRegion(int index, int region, int32_t offset, int32_t width, int32_t height);
    void ResetRegions(int index);
    // Selects the region and makes its size the requested, current and base size.
    void SelectRegion(int index, int region);
    // Palette entry 0 of the view's bitmap.
    void SetBackgroundColour(int index, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // The whole bitmap to 0 (the value is not used).
    void ClearBitmap(int index, uint8_t value);
    void SetViewFlags(int index, uint8_t flags);
    uint8_t GetViewFlags(int index) const;
    void SetLinkedView(int index, int32_t view);
    int32_t GetLinkedView(int index) const;
    void SetRenderFlags(int index, uint16_t flags);
    uint16_t GetRenderFlags(int index) const;
    void CountRender(int index);
    void ClearRenderCount(int index);
    int32_t GetRenderCount(int index) const;
    uint8_t* GetScrollRecord(int index);
    // Entries 1 to 255 (red, green, blue; alpha 255) of a 256 x 4-byte palette into the
    // bitmap of every used view whose flags byte equals `flags`.
    void SetPaletteForFlags(const uint8_t* palette, uint8_t flags);
    // Changes nothing any view operation uses.
    void ComputeScrollLimits(int mapSize) { (void)mapSize; }

private:
    GameView* Used(int index);
    const GameView* Used(int index) const;

    int m_Count = 0;
    int m_Cursor = -1;
    GameView** m_Views = nullptr;
    GameViewBitmapInfo m_BitmapInfo{};
    DrawingTarget m_Target{};
};
