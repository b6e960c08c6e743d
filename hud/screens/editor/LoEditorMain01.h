#pragma once
// The editor's permanent bar (layout type 52) in the scenario editor, the track designer and
// the track design manager: a plate at the bottom centre naming the current stage with a back
// and a next arrow, and a corner panel whose pause button opens the editor's pause menu and,
// in the track designer, the game-speed pop-up. HudEditor opens it when an editor mode starts
// and closes it when the editor quits, loads or saves a scenario. Not a window: no category,
// no frame, no root.

#include "hud/HudLayout.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIObject;
class GUIText;
class GUIView;

class LoEditorMain01 : public HudLayout {
public:
    static constexpr float HOLD_SECONDS = 0.3f;
    static constexpr float BLINK_ON_SECONDS = 0.2f;
    static constexpr float BLINK_PERIOD_SECONDS = 0.4f;
    // The first speed icon of the UI sheet; speeds 1 to 3 follow it.
    static constexpr int SPEED_ICON_REGION = 246;
    static constexpr int KEY_ACTION_PAUSE = 9;
    static constexpr int PAD_SPEED_UP = 31;
    static constexpr int PAD_SPEED_DOWN = 32;
    static constexpr int SPEED_COUNT = 4;

    LoEditorMain01();
    ~LoEditorMain01() override;

    void BuildWidgets();
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnInputPressed(int keyCode, int modifiers) override;
    bool HitTest(const MthVector2& point) override;
    void OnScreenResized() override;

    GUIText* GetTitleText() const { return m_TitleText; }
    GUIButtonFrame* GetStagePlate() const { return m_StagePlate; }
    GUIButtonIcon* GetBackButton() const { return m_BackButton; }
    GUIButtonIcon* GetNextButton() const { return m_NextButton; }
    GUIView* GetCornerPanel() const { return m_CornerPanel; }
    GUIButtonIcon* GetPauseButton() const { return m_PauseButton; }
    GUIView* GetSpeedIcon() const { return m_SpeedIcon; }
    GUIView* GetSpeedTouchArea() const { return m_SpeedTouchArea; }
    bool IsBackShown() const { return m_BackShown; }
    bool IsNextShown() const { return m_NextShown; }
    bool IsHolding() const { return m_Holding; }
    // The cancel key as a press of the pause button: it opens the pause menu (whose quit leads
    // out of the editor) or ends the pause. False when the button takes nothing.
    bool PressPauseForKey();

private:
    // The title and the arrows' ids of the stage, the arrows shown or hidden on a change.
    void RefreshStage(int stage, bool designer, bool fromPark);
    void RefreshArrow(GUIButtonIcon* arrow, bool wanted, bool& wasShown);
    // The pause press held in the track designer opens the speed pop-up once it is long enough.
    void UpdateHold(float dt, bool designer);
    void RefreshSpeedIcon(float dt, int stage);
    // Gamepad pause and options, and the two speed steps.
    void UpdateGamepad();
    void StepSpeed(int step);
    void CancelHold();
    void SyncPauseToggle();
    void OnPauseActivated();
    void OpenSpeedPopUp(int flag, bool dragSelect);
    // An entry of the editor's speed pop-up sets the speed and closes the menus.
    void OnSpeedAnswer(GUIObject* sender);
    bool IsSpeedControl(const GUIObject* sender) const;

    GUIText* m_TitleText = nullptr;
    GUIButtonFrame* m_StagePlate = nullptr;
    GUIButtonIcon* m_BackButton = nullptr;
    GUIButtonIcon* m_NextButton = nullptr;
    GUIView* m_CornerPanel = nullptr;
    GUIButtonIcon* m_PauseButton = nullptr;
    GUIView* m_SpeedIcon = nullptr;
    GUIView* m_SpeedTouchArea = nullptr;

    bool m_BackShown = false;
    bool m_NextShown = false;
    bool m_BackWasShown = false;
    bool m_NextWasShown = false;
    float m_HoldTime = 0.0f;
    bool m_Holding = false;
    GUIObject* m_HeldButton = nullptr;
    float m_BlinkTime = 0.0f;
    // The speed steps' pad buttons as last frame saw them.
    bool m_PadUpHeld = false;
    bool m_PadDownHeld = false;
};
