#pragma once
// The build menu bar (layout type 3): four icon buttons in a bottom corner that raise the open
// screen of the terraform, scenery, footpath or ride tool, or else switch the park HUD to that
// tool. HudGame opens it with the main bar; it keeps no game state of its own (the mode lives in
// HudManager, the tools in HudGame).

#include "hud/HudLayout.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIObject;
class GUIView;

class LoMain02 : public HudLayout {
public:
    enum Button { TERRAFORM, SCENERY, PATH, RIDES, BUTTON_COUNT };
    // Within these units left of and below the panel a touch still counts as on the bar.
    static constexpr float HIT_MARGIN = 64.0f;

    LoMain02();
    ~LoMain02() override;

    void BuildWidgets();
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnInputPressed(int keyCode, int modifiers) override;
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;

    GUIButtonFrame* GetPanel() const { return m_Panel; }
    GUIButtonIcon* GetButton(int b) const { return b >= 0 && b < BUTTON_COUNT ? m_Buttons[b] : nullptr; }
    GUIView* GetArea(int b) const { return b >= 0 && b < BUTTON_COUNT ? m_Areas[b] : nullptr; }

private:
    // The button of a button or its touch area; -1 for anything else.
    int ButtonOf(const GUIObject* sender) const;
    // Raises the tool's open screen, or opens the tool when there is room.
    void Activate(int button);

    GUIButtonFrame* m_Panel = nullptr;
    GUIButtonIcon* m_Buttons[BUTTON_COUNT] = {};
    GUIView* m_Areas[BUTTON_COUNT] = {};
};
