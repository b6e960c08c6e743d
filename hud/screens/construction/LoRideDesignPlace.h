#pragma once
// The design placement window (layout 28): a small movable window that goes with placing a saved
// ride design in the park. It shows the design's plan in its current orientation, turns and
// mirrors it, shows what building it costs and builds it. The ghost on the map belongs to the
// ride tool (HudRide): in touch mode a tap on the park moves it (the tool hears the tap), in
// pointer mode it follows the pointer and a click builds. After the build the window hands over
// to the new ride's window (the ride is complete) or to the construction window (the ride still
// needs building). Opened by the design list, whose window its back button brings back.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"

class GUIObject;

// Widget slots. 0..9 are the movable window's frame.
enum RideDesignPlaceSlot : int {
    RDPLACE_SHADOW = 0,
    RDPLACE_ROOT = 1,
    RDPLACE_MAIN = 2,
    RDPLACE_TITLE_BAR = 3,
    RDPLACE_TITLE = 4,
    RDPLACE_CLOSE = 5,
    RDPLACE_CLOSE_HIT = 6,
    RDPLACE_BACK = 7,
    RDPLACE_STRIP = 8,
    RDPLACE_BODY = 9,
    RDPLACE_PREVIEW_PANEL = 10,
    RDPLACE_PREVIEW = 11,
    RDPLACE_ROTATE = 12,  // "RotateRight90"
    RDPLACE_MIRROR = 13,  // "MirrorImage", only for a ride type that can be mirrored
    RDPLACE_PLACE = 14,   // touch mode only
    RDPLACE_COST = 15,
    RDPLACE_SLOTS = 16,
};

class LoRideDesignPlace : public HudDragWindow {
public:
    static constexpr float WIDTH = 199.0f;
    static constexpr float HEIGHT = 92.0f;
    static constexpr float PREVIEW_WIDTH = 192.0f;
    static constexpr float PREVIEW_HEIGHT = 64.0f;
    static constexpr float PLACE_WIDTH = 196.0f;
    static constexpr float PLACE_HEIGHT = 20.0f;
    // What the pointer locates and what the tool places on.
    static constexpr uint32_t PICK_HOVER = 0x81001;
    static constexpr uint32_t PICK_PLACE = 0x1001;

    // `title`: the window's title (the design list passes the design's name in quotes). Window
    // sound, park overlays cancelled, the game's design tool started with the tool's rotation,
    // the window built and clamped on screen, one update.
    explicit LoRideDesignPlace(const char* title);
    // Ends the game's design tool when it is still running.
    ~LoRideDesignPlace() override;

    // ---- HudLayout operations ---------------------------------------------------------------------
    // Pointer mode: a click on the park builds (in touch mode the tool hears the taps).
    void OnTouchBegan(int index, const MthVector2& point) override;
    void OnInputPressed(int keyCode, int modifiers) override;
    // A held button freezes the ghost.
    void OnMouseButtonDown(int button) override;
    void OnMouseButtonUp() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    // The controller, the texts, and in pointer mode the ghost following the pointer.
    bool Update(float dt) override;
    bool OwnsWidget(GUIObject* object) override;
    // The close request: the ride tool closes (and with it this window).
    bool OnBack() override;
    void OnScreenResized() override;
    int GetConstructionCode() override { return GetConstructionRide(); }

    // ---- The window's steps -----------------------------------------------------------------------
    // The ghost's ride, 255 without a ride tool.
    int GetConstructionRide() const;
    // Builds the design at the ghost's tile and hands over to the ride's window or the
    // construction window; a refusal shows as a warning and the tool keeps running.
    void Build();
    // A quarter turn either way, or the mirror image; the ghost comes back on its tile only when
    // one stood there.
    void RotateLeft();
    void RotateRight();
    void Mirror();
    // Back to the design list, the tool ended.
    void PressBack();

    // ---- Reading back -----------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < RDPLACE_SLOTS ? m_Widgets[slot] : nullptr; }
    int SlotOf(const GUIObject* object) const;
    bool IsToolActive() const { return m_ToolActive; }
    bool CanMirror() const { return m_CanMirror; }
    int GetPreviewView() const { return m_PreviewView; }
    int32_t GetHoverX() const { return m_HoverX; }
    int32_t GetHoverY() const { return m_HoverY; }
    int32_t GetHoverZ() const { return m_HoverZ; }
    bool IsMouseButtonHeld() const { return m_MouseButtonHeld; }
    GUIObject* GetBodyPanel() const;

private:
    void BuildWidgets(const char* title);
    GUIObject* MakeIcon(int slot, const char* name, int image, float x, float y);
    // The tool's record after a turn or mirror, then the ghost again where it stood.
    void AfterTurn();
    void RefreshTexts();
    void PointerHover();
    void ControllerUpdate();

    GUIObject* m_Widgets[RDPLACE_SLOTS] = {};
    int32_t m_Layer = 0;
    int32_t m_PreviewView = -1;
    bool m_ToolActive = false;
    bool m_CanMirror = false;
    int32_t m_HoverX = -1;
    int32_t m_HoverY = -1;
    int32_t m_HoverZ = -1;
    bool m_MouseButtonHeld = false;
};
