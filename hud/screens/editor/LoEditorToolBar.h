#pragma once
// What the editor's landscape bar and the track designer's bar share: free-standing controls
// over the park view on GUI layer 15, no window and no root. In the top right corner the two
// view rotations and the map button (held 0.3 s it opens the view options menu instead); in
// the bottom left corner a plate of three tool buttons that raise the tool's open screen or
// open the tool through the editor controller. Each bar says which tools it carries, what its
// first update opens and which keys it hears.

#include "hud/HudLayout.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIObject;
class GUIView;

class LoEditorToolBar : public HudLayout {
public:
    static constexpr int TOOL_COUNT = 3;
    static constexpr float HOLD_SECONDS = 0.3f;

    // A button on the tool plate and the screens that show its tool is open.
    struct ToolShape {
        const char* m_Id;
        int m_Image;
        int m_Backing;         // normal
        int m_BackingPressed;  // pressed, disabled and toggled
        float m_X;             // from the plate's left edge
        float m_IconRaise;
        const int* m_Screens;
        int m_ScreenCount;
    };

    ~LoEditorToolBar() override;

    void ReleaseWidgets() final;
    bool Update(float dt) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    bool HitTest(const MthVector2& point) override;
    // The corner's art takes the density of the UI scale now.
    void OnScreenResized() override;
    GUIObject* GetRoot() override { return nullptr; }

    GUIButtonIcon* GetRotateRight() const { return m_RotateRight; }
    GUIButtonIcon* GetRotateLeft() const { return m_RotateLeft; }
    GUIButtonIcon* GetMapButton() const { return m_Map; }
    GUIView* GetMapArea() const { return m_MapArea; }
    GUIButtonFrame* GetToolPlate() const { return m_Plate; }
    GUIButtonIcon* GetToolButton(int tool) const { return tool >= 0 && tool < TOOL_COUNT ? m_Tools[tool] : nullptr; }
    bool IsHolding() const { return m_Holding; }
    bool IsFirstUpdatePending() const { return m_FirstUpdatePending; }

protected:
    // `mapId` names the map button (null: unnamed); the tool table has TOOL_COUNT entries and
    // outlives the bar. `restackAlways`: the windows re-stack after every tool button while a
    // construction mode is on, not only when one starts.
    LoEditorToolBar(const char* mapId, const ToolShape* tools, bool restackAlways);

    void BuildWidgets();
    // Once, on the first update with the editor controller there.
    virtual void OnFirstUpdate() = 0;
    // Opens the tool (there is room for it and none of its screens is open).
    virtual void OpenTool(int tool) = 0;

    // View 0 a quarter turn (+1 right, -1 left), the mini views after it and the scenery
    // tool's piece with it.
    void Rotate(int turns);
    // The rotate-view key turns view 0 left, with the release sound; true when `keyCode` was it.
    bool TakeRotateKey(int keyCode);
    // A key action that opens a tool, as a release of the tool's button does.
    struct ToolHotkey {
        int m_Action;
        int m_Tool;
    };
    // The place in `keys` of the hotkey `keyCode` is for, its tool opened; -1 for none.
    int TakeToolKey(int keyCode, const ToolHotkey* keys, int count);
    // A tap on the map: the park map raised when open, else opened when there is room.
    void ShowMap();
    // A tool button's release.
    void ActivateTool(int tool);

private:
    void StartHold(GUIObject* held);
    void EndHold();
    void UpdateHold(float dt);
    // The button an invisible touch area stands for (null for anything else).
    GUIButtonIcon* ButtonOfArea(const GUIObject* area) const;
    int ToolOf(const GUIObject* sender) const;

    const char* m_MapId;
    const ToolShape* m_Shapes;
    bool m_RestackAlways;

    GUIView* m_RotateRightArea = nullptr;
    GUIButtonIcon* m_RotateRight = nullptr;
    GUIView* m_RotateLeftArea = nullptr;
    GUIButtonIcon* m_RotateLeft = nullptr;
    GUIView* m_MapArea = nullptr;
    GUIButtonIcon* m_Map = nullptr;
    GUIButtonFrame* m_Plate = nullptr;
    GUIButtonIcon* m_Tools[TOOL_COUNT] = {};

    bool m_FirstUpdatePending = true;
    bool m_Holding = false;
    float m_HoldTime = 0.0f;
    GUIObject* m_Held = nullptr;
};
