#pragma once
// The in-game main bar (layout type 2): rating, guests, cash, profit, park value, date,
// temperature and weather read from the session's status every frame; the buttons that open
// the park and list windows, pause, rotate and zoom the park view. HudGame opens it with the
// build menu bar while a park is played and closes it when the HUD is hidden or the park left.

#include "game/core/locator_types.h"
#include "hud/HudLayout.h"

class GUIButton;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUILoadingBar;
class GUIObject;
class GUIText;
class GUIView;

// The widget handles, not owned: ReleaseWidgets destroys them and clears them all at once.
struct LoMain01Widgets {
    GUIButtonFrame* m_MainBar = nullptr;
    GUIButtonFrame* m_ParkInfoBar = nullptr;
    GUILoadingBar* m_RatingBar = nullptr;
    GUIView* m_RatingCaps[2] = {};
    GUIFrameView* m_RatingPanel = nullptr;
    GUIText* m_RatingLabel = nullptr;
    GUIText* m_RatingText = nullptr;
    GUIView* m_ParkArea = nullptr;
    GUIButtonIcon* m_Park = nullptr;
    GUIView* m_GuestsArea = nullptr;
    GUIButtonIcon* m_Guests = nullptr;
    GUIView* m_Trend = nullptr;
    GUIText* m_GuestText = nullptr;
    GUIView* m_StaffArea = nullptr;
    GUIButtonIcon* m_Staff = nullptr;
    GUIView* m_Uniform[2] = {};
    GUIView* m_RidesArea = nullptr;
    GUIButtonIcon* m_Rides = nullptr;
    GUIButtonFrame* m_FinanceBar = nullptr;
    GUIView* m_FinanceArea = nullptr;
    GUIButtonIcon* m_Finance = nullptr;
    GUIText* m_CashText = nullptr;
    GUIFrameView* m_FinancePanel = nullptr;
    GUIText* m_ProfitLabel = nullptr;
    GUIText* m_ProfitText = nullptr;
    GUIText* m_ValueLabel = nullptr;
    GUIText* m_ValueText = nullptr;
    GUIView* m_DateArea = nullptr;
    GUIButtonFrame* m_DateButton = nullptr;
    GUIText* m_DateText = nullptr;
    GUIText* m_TemperatureText = nullptr;
    GUIView* m_Weather[3] = {};
    GUIView* m_PauseArea = nullptr;
    GUIButtonIcon* m_Pause = nullptr;
    GUIView* m_SpeedIndicator = nullptr;
    GUIView* m_SpeedIndicatorArea = nullptr;
    GUIView* m_RotateRightArea = nullptr;
    GUIButtonIcon* m_RotateRight = nullptr;
    GUIView* m_RotateLeftArea = nullptr;
    GUIButtonIcon* m_RotateLeft = nullptr;
    GUIView* m_MapArea = nullptr;
    GUIButtonIcon* m_Map = nullptr;
    GUIButtonIcon* m_Magnifier = nullptr;
};

class LoMain01 : public HudLayout, private LoMain01Widgets {
public:
    static constexpr float HOVER_SECONDS = 2.0f;
    static constexpr float ZOOM_FAR = 1.0f;
    static constexpr float ZOOM_NEAR = 0.15f;
    static constexpr float LONG_PRESS_SECONDS = 0.3f;
    static constexpr float BLINK_ON_SECONDS = 0.2f;
    static constexpr float BLINK_PERIOD_SECONDS = 0.4f;
    static constexpr int VIEW_OPTIONS = 10;

    LoMain01();
    ~LoMain01() override;

    void BuildWidgets();
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    // The keys of the bars' controls: rotate view turns the park as the left rotation button
    // does, the map and pause keys click their buttons, the speed keys step the game's speed
    // (normal to fastest, no further).
    void OnInputPressed(int keyCode, int modifiers) override;
    bool HitTest(const MthVector2& point) override;
    void OnScreenResized() override;
    // Ends a guest trail this bar's follow panel started.
    void SelectTab(int tab) override;
    // The follow panel while it shows: a tap on it is no tap on the park.
    bool HitTestExtra(const MthVector2& point) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;

    bool HasMoneyWidgets() const { return m_FinanceBar != nullptr; }
    GUIButtonFrame* GetMainBar() const { return m_MainBar; }
    GUIButtonFrame* GetDateButton() const { return m_DateButton; }
    GUIButtonIcon* GetPauseButton() const { return m_Pause; }
    GUILoadingBar* GetRatingBar() const { return m_RatingBar; }
    GUIText* GetGuestText() const { return m_GuestText; }
    GUIText* GetCashText() const { return m_CashText; }
    GUIText* GetProfitText() const { return m_ProfitText; }
    GUIText* GetValueText() const { return m_ValueText; }
    GUIText* GetRatingText() const { return m_RatingText; }
    GUIText* GetDateText() const { return m_DateText; }
    GUIText* GetTemperatureText() const { return m_TemperatureText; }
    GUIView* GetTrendIcon() const { return m_Trend; }
    GUIView* GetWeatherIcon(int i) const { return i >= 0 && i < 3 ? m_Weather[i] : nullptr; }
    GUIView* GetUniformView(int i) const { return i >= 0 && i < 2 ? m_Uniform[i] : nullptr; }
    GUIFrameView* GetRatingPanel() const { return m_RatingPanel; }
    GUIFrameView* GetFinancePanel() const { return m_FinancePanel; }
    GUIButtonFrame* GetFollowPanel() const { return m_Follow.m_Panel; }
    GUIText* GetFollowText() const { return m_Follow.m_Text; }
    bool IsTrailShown() const { return m_TrailShown; }
    GUIView* GetSpeedIndicator() const { return m_SpeedIndicator; }
    GUIView* GetSpeedIndicatorArea() const { return m_SpeedIndicatorArea; }
    bool IsSpeedPressPending() const { return m_SpeedPopupPending; }
    bool IsViewOptionsPressPending() const { return m_ViewOptionsPending; }

private:
    // The readouts, the pause toggle, the pop-up presses and the speed indicator, every frame.
    void RefreshBars(float dt);
    // Pointer mode: a hover on `source` slides the panel in after its delay; the pointer off
    // both, a shown panel fades.
    void RefreshHover(GUIFrameView* panel, GUIObject* source, bool& pending, float dt);
    // A slid-in panel fades once a window opens or is raised: it would stand over that window.
    void HidePanelsUnderNewWindows();
    // The window of the type raised, or opened when there is room.
    static void RaiseOrOpen(int type);
    void OpenParkWindow();
    void Magnify();
    void Rotate(bool right);
    void TogglePause();
    void SyncPauseToggle();
    bool OverButton(const MthVector2& point) const;
    // The button an invisible area stands for (null when it is none).
    GUIObject* ButtonOfArea(GUIObject* area) const;

    // Long presses, the pop-ups they open and the speed indicator (LoMain01Popups.cpp).
    void StartSpeedPress(GUIObject* button);
    void StartViewOptionsPress(GUIObject* button);
    void CancelSpeedPress();
    void CancelViewOptionsPress();
    void UpdateLongPresses(float dt);
    void RefreshSpeedIndicator(float dt);
    // True when the sender is the speed indicator or its area (the event is then handled).
    bool OnSpeedIndicatorEvent(GUIObject* sender, int eventType);
    void OpenSpeedPopUp(bool dragSelect);
    // The pop-ups answer by name after every click.
    void OnPopUpAnswer(GUIObject* sender);

    float m_HoverTimer = 0.0f;
    uint32_t m_WindowsFronted = 0;
    bool m_FinanceHoverPending = false;
    bool m_RatingHoverPending = false;
    bool m_MagnifierZoomingIn = true;
    int m_WeatherFrames[2] = {52, 52};
    float m_SpeedPopupTimer = 0.0f;
    bool m_SpeedPopupPending = false;
    GUIObject* m_SpeedPopupButton = nullptr;
    float m_SpeedBlinkTimer = 0.0f;
    float m_ViewOptionsTimer = 0.0f;
    bool m_ViewOptionsPending = false;
    GUIObject* m_ViewOptionsButton = nullptr;

    // The follow panel (LoMain01Follow.cpp): what view 0 follows, its window on a tap, and the
    // trail controls of a followed guest. Handles not owned, the panel their root.
    struct FollowWidgets {
        GUIButtonFrame* m_Panel = nullptr;
        GUIText* m_Text = nullptr;
        GUIButtonIcon* m_Activities = nullptr;  // toggle on: no trail
        GUIView* m_TrailBacking = nullptr;
        GUIButtonIcon* m_TrailPrev = nullptr;
        GUIButtonIcon* m_TrailNext = nullptr;
    };
    void BuildFollowPanel();
    void FitFollowPanel();
    // Ends a trail this bar started, then destroys the panel.
    void ReleaseFollowPanel();
    void RefreshFollowPanel();
    // True when the sender is one of the panel's widgets (the event is then handled).
    bool OnFollowEvent(GUIObject* sender, int eventType);
    void OpenFollowedWindow();
    void ToggleTrail();
    void HideTrail();

    FollowWidgets m_Follow;
    bool m_FollowPanelShown = false;
    float m_FollowPanelHeight = 24.0f;
    bool m_TrailShown = false;
    WorldInfoRecord m_WorldInfo = {};
};
