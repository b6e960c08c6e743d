#pragma once
// The magnifier (layout type 44): a framed loupe floating above a finger resting on the park.
// It shows a live close-up of the park around the point under the finger with a crosshair and
// names the object at the crosshair in two short lines. The park HUD opens and closes it; it
// has no controls and only follows the pointer.

#include "engine/Mth.h"
#include "game/core/locator_types.h"
#include "hud/HudLayout.h"

class GUIFrameView;
class GUIMiniView;
class GUIObject;
class GUIText;
class GUIView;

class LoMag : public HudLayout {
public:
    static constexpr float SIZE = 128.0f;
    static constexpr float VIEW_SIZE = 124.0f;
    static constexpr float OFFSET = 88.0f;  // above the pointer, x UI scale
    static constexpr float TEXT_SIZE = 0.7f;
    static constexpr float TEXT_WIDTH = SIZE - 8.0f;
    static constexpr int ROOT_LAYER = 17;
    static constexpr int FRAME_LAYER = 1;
    static constexpr int LINE_BYTES = 128;

    // The close-up starts on the object picked where the finger rested.
    explicit LoMag(const Locator& located);
    ~LoMag() override;

    void ReleaseWidgets() override;
    bool Update(float dt) override;
    // Follows the pointer, re-centres the close-up and names what lies at the crosshair.
    void Refresh() override;
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    GUIObject* GetHighlightTarget() override;
    void OnEvent(GUIObject* sender, int eventType) override;

    // ---- Read back ------------------------------------------------------------------------------
    GUIView* GetRootView() const { return m_Root; }
    GUIFrameView* GetPanel() const { return m_Panel; }
    GUIMiniView* GetMiniView() const { return m_MiniView; }
    GUIView* GetTopBar() const { return m_TopBar; }
    GUIView* GetBottomBar() const { return m_BottomBar; }
    GUIText* GetTopText() const { return m_TopText; }
    GUIText* GetBottomText() const { return m_BottomText; }
    static constexpr int CROSS_LINES = 4;
    GUIView* GetCrossLine(int i) const { return i >= 0 && i < CROSS_LINES ? m_Cross[i] : nullptr; }

private:
    void Build(const Locator& located);
    // A plain view in the panel, on the magnifier's layer.
    GUIView* PanelView(int horz, int vert, float x, float y, float w, float h, const float colour[4]);
    GUIView* MakeLine(float width, float height, const float colour[4]);
    GUIView* MakeBar(int vert, float y);
    GUIText* MakeText(int vert, float y);
    // Fills the scratch record for the locator; false when it names nothing. The record is
    // handed back to the session at once, whatever it held.
    bool FillInfo(const Locator& locator);
    void ShowLine(GUIText* text, GUIView* bar, const char* line, const float colour[4]);

    GUIView* m_Root = nullptr;
    GUIFrameView* m_Panel = nullptr;
    GUIView* m_Inner = nullptr;
    GUIView* m_TopBar = nullptr;
    GUIView* m_BottomBar = nullptr;
    GUIText* m_TopText = nullptr;
    GUIText* m_BottomText = nullptr;
    GUIMiniView* m_MiniView = nullptr;
    // The crosshair's four lines, children of the panel (gone with it).
    GUIView* m_Cross[CROSS_LINES] = {};
    float m_Width = SIZE;
    WorldInfoRecord m_Info{};
};
