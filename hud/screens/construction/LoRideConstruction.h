#pragma once
// The ride construction window (layout 29): the movable window in which a ride is built piece
// by piece. It shows the controls the game's construction state allows for the ride type and
// the selected piece, sends each control's command code to the game session, and shows what
// comes back (costs, the refusal bubble, the floating cost, closing when the game says the
// ride is finished). It reads the state only from the ride tool (HudRide), into which every
// returned record is copied first; it never changes game state itself.
//
// Six window types (the game chooses one per ride type): 0 maze, 1 shops and facilities, 2
// flat rides, 3 to 5 track rides with growing sets of rows. Every GUI object the window makes
// has a slot of 98, released together.
//
// LoRideConstruction.cpp holds the window, its controls and the refresh;
// LoRideConstructionInput.cpp its touch, pointer, keyboard and controller input.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"

class GUIObject;
class GUISimpleMiniView;
class GUIText;
struct RideConstructionState;

// Widget slots. 0..9 are the movable window's frame.
enum RideConsSlot : int {
    RIDECONS_SHADOW = 0,
    RIDECONS_ROOT = 1,  // the title panel, "DragLayoutTitle"
    RIDECONS_MAIN = 2,  // the body frame
    RIDECONS_TITLE_BAR = 3,
    RIDECONS_TITLE = 4,
    RIDECONS_CLOSE = 5,
    RIDECONS_CLOSE_HIT = 6,
    RIDECONS_BACK = 7,
    RIDECONS_STRIP = 8,
    RIDECONS_BODY = 9,
    RIDECONS_PLACE = 10,
    RIDECONS_COST = 11,
    RIDECONS_PREVIEW_PANEL = 12,
    RIDECONS_PREVIEW = 13,
    RIDECONS_ROTATE = 14,
    RIDECONS_HEIGHT_UP = 16,
    RIDECONS_HEIGHT_DOWN = 17,
    RIDECONS_ENTRANCE = 18,
    RIDECONS_EXIT = 20,
    RIDECONS_DIR_L3 = 22,
    RIDECONS_DIR_L2 = 24,
    RIDECONS_DIR_L1 = 26,
    RIDECONS_DIR_L0 = 28,
    RIDECONS_DIR_ST = 30,
    RIDECONS_DIR_R0 = 32,
    RIDECONS_DIR_R1 = 34,
    RIDECONS_DIR_R2 = 36,
    RIDECONS_DIR_R3 = 38,
    RIDECONS_SPECIAL = 40,
    RIDECONS_SLOPE_D3 = 42,
    RIDECONS_SLOPE_D2 = 44,
    RIDECONS_SLOPE_D1 = 46,
    RIDECONS_SLOPE_FL = 48,
    RIDECONS_SLOPE_U1 = 50,
    RIDECONS_SLOPE_U2 = 52,
    RIDECONS_SLOPE_U3 = 54,
    RIDECONS_CHAIN = 56,
    RIDECONS_ROLL_L1 = 58,
    RIDECONS_ROLL_ST = 60,
    RIDECONS_ROLL_R1 = 62,
    RIDECONS_SPEED_UP = 64,
    RIDECONS_SPEED_DOWN = 66,
    RIDECONS_SPEED_TEXT = 68,
    RIDECONS_SEAT_UP = 69,
    RIDECONS_SEAT_DOWN = 71,
    RIDECONS_SEAT_TEXT = 73,
    RIDECONS_DELETE = 74,
    RIDECONS_FORWARD = 76,
    RIDECONS_BACKWARD = 78,
    RIDECONS_FORM_NORMAL = 80,
    RIDECONS_FORM_ALT = 82,
    RIDECONS_MAZE_BUILD = 84,
    RIDECONS_MAZE_MOVE = 86,
    RIDECONS_MAZE_FILL = 88,
    RIDECONS_MAZE_UPPER_RIGHT = 90,
    RIDECONS_MAZE_UPPER_LEFT = 92,
    RIDECONS_MAZE_LOWER_RIGHT = 94,
    RIDECONS_MAZE_LOWER_LEFT = 96,
    RIDECONS_SLOTS = 98,
};

class LoRideConstruction : public HudDragWindow {
public:
    static constexpr int WINDOW_TYPES = 6;
    static constexpr float PLACE_HEIGHT = 108.0f;
    static constexpr float SPEED_ROW_Y = 124.0f;
    static constexpr float PREVIEW_CONTENT = 192.0f;
    static constexpr float PREVIEW_SCALE = 1.2f;

    // Window sound, park information modes cancelled, the frame of the record's window type,
    // its controls, the refresh, and the window clamped on screen.
    explicit LoRideConstruction(const RideConstructionState& state);
    // Releases the widgets; the park view scrolls and pinches again.
    ~LoRideConstruction() override;

    // ---- HudLayout operations ---------------------------------------------------------------------
    // Input (LoRideConstructionInput.cpp).
    void OnTouchBegan(int index, const MthVector2& point) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& point) override;
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnInputReleased(int keyCode, int modifiers) override;
    void OnMouseButtonDown(int button) override;
    void OnMouseButtonUp() override;
    bool Update(float dt) override;
    // The controls' presses and activations, and the drop-down's replies.
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    // After a game window update: code 35, executed with sound.
    void Refresh() override;
    bool OwnsWidget(GUIObject* object) override;
    // Kind 9: the game recomputed the state; it is copied and the controls refreshed.
    void OnNotify(int kind, const char* name, const char* text) override;
    // The close button: the ride tool closes.
    bool OnBack() override;
    void OnScreenResized() override;
    int GetConstructionCode() override { return GetConstructionRide(); }
    bool IsConstructionPending() override { return IsPlacingEntranceOrExit(); }

    // ---- The window's steps -----------------------------------------------------------------------
    // The tool's ride, 255 without a tool.
    int GetConstructionRide() const;
    bool IsPlacingEntranceOrExit() const;
    // Sends one command code (1..42 only; anything else logs and sends nothing) and executes
    // the answer with sound; false when nothing was sent or the game refused.
    bool SendCode(int code);
    // The answer to every command: copy, refresh, floating cost or refusal bubble, and the
    // finished flag's close. Whether the result was 0 or more.
    bool Execute(const RideConstructionState& state, bool withSound);
    // Shows, hides, packs and labels the controls from the tool's copy of the state.
    void RefreshButtons();
    // The special-piece drop-down (text selector "RideConstruction").
    void OpenSpecialPieces(bool dragSelect);
    // A press then an activation of the control, as a tap on it gives.
    void PressControl(int slot);

    // ---- Reading back -----------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < RIDECONS_SLOTS ? m_Widgets[slot] : nullptr; }
    // The slot of a widget, -1 when it is none of the window's.
    int SlotOf(const GUIObject* object) const;
    // The command code of a slot (0 when the slot has none).
    static int CodeOfSlot(int slot);
    int GetWindowType() const { return m_WindowType; }
    float GetBaseHeight() const { return m_BaseHeight; }
    float GetFrameHeight() const { return m_FrameHeight; }
    float GetFrameWidth() const { return m_FrameWidth; }
    int GetPreviewView() const { return m_PreviewView; }
    GUIObject* GetTitleBar() const { return m_Widgets[RIDECONS_TITLE_BAR]; }
    GUIObject* GetBodyPanel() const { return m_Widgets[RIDECONS_MAIN]; }
    bool IsTapCandidate() const { return m_TapCandidate; }
    bool IsTouchHeightDrag() const { return m_TouchHeightDrag; }
    int GetDragHeight() const { return m_DragHeight; }
    bool IsGamepadCommandDone() const { return m_GamepadCommandDone; }
    void SetGamepadCommandDone(bool done) { m_GamepadCommandDone = done; }
    bool IsLandLock() const { return m_LandLock; }
    int GetLandLockHeight() const { return m_LandLockHeight; }
    bool IsPointerHeightDrag() const { return m_PointerHeightDrag; }

private:
    void BuildControls();
    void BuildType0();
    void BuildType1();
    void BuildType2();
    // The turn and the height buttons at the body's bottom right, over the place button.
    void BuildTurnAndHeights();
    void BuildTrackTypes();
    void BuildPlaceButton(float width, float height, float y, bool named, bool preview);
    void BuildEntranceExit();
    void BuildTitle();
    GUIObject* MakeIcon(int slot, const char* name, int image, const int (&backing)[4], bool toggle, int horz, int vert,
                        float x, float y, float size = 20.0f);
    GUIText* MakeText(int slot, GUIObject* parent, int horz, int vert, float x, float y, float width, float height);
    void SetIconImage(int slot, int image);
    void SetName(int slot, const char* name);
    void PlaceAt(int slot, float x, float y);
    void Resize(float height);
    void ActivateControl(int slot, GUIObject* sender);
    void PressBack();
    void SpecialReply(GUIObject* sender);
    // Input helpers (LoRideConstructionInput.cpp).
    void PointerUpdate();
    void ControllerUpdate();
    void HeightDragTo(float y, const MthVector2& point);
    void EndTouchHeightDrag();
    bool ContinueFromTrackAt(const MthVector2& point, bool withRefresh);

    GUIObject* m_Widgets[RIDECONS_SLOTS] = {};
    int32_t m_Layer = 0;
    int32_t m_PreviewView = -1;
    float m_FrameWidth = -1.0f;
    float m_FrameHeight = -1.0f;
    float m_BaseHeight = 0.0f;
    float m_PlaceWidth = 0.0f;
    float m_PlaceHeight = PLACE_HEIGHT;
    int32_t m_WindowType = 0;
    bool m_TapCandidate = false;
    uint8_t m_Ride = 255;
    float m_LayoutX = 0.0f;
    float m_SpeedRowY = SPEED_ROW_Y;
    int32_t m_HoverX = -1;
    int32_t m_HoverY = -1;
    int32_t m_HoverZ = 0;
    bool m_PointerButtonHeld = false;
    MthVector2 m_PointerPosition{-1.0f, -1.0f};
    bool m_PointerHeightDrag = false;
    float m_DragStartY = 0.0f;
    int32_t m_DragStartHeight = 0;
    int32_t m_DragHeight = 0;
    bool m_TouchHeightDrag = false;
    bool m_SavedViewScroll = true;
    bool m_ClickCandidate = false;
    int32_t m_DragSelectWidget = -1;
    bool m_LandLock = false;
    int32_t m_LandLockHeight = 0;
    bool m_GamepadCommandDone = false;
    bool m_Sending = false;    // a command of this window is being handled
    bool m_ShiftHeld = false;  // modifier keys as the key events tell them
    bool m_ControlHeld = false;
    bool m_Picking = false;  // controller piece picking is on

    friend class LoRideConstructionAccess;
};
