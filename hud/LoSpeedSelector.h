#pragma once
// The speed selector (layout type 34): four game-speed buttons on a small panel beside the
// speed control, the current speed in yellow, with wider invisible touch areas so the edge
// buttons are easy to hit. Opened through HudManager::OpenSpeedSelector
// (HudLayoutManager::OpenSelector: prefix, current speed 0 to 3 or 255 for none, pause-menu
// flag). A button answers as "<prefix>SpeedSelector<n>" (its touch area as
// "<prefix>SpeedSelectorFake<n>"), a tap outside as "<prefix>SpeedSelectorNone"; from the
// pause menu there is no catcher and a choice also closes the pause menus.

#include <cstdint>

#include "hud/LoPopupSelector.h"

class LoSpeedSelector : public LoPopupSelector {
public:
    static constexpr int SPEEDS = 4;
    static constexpr int BUTTON_REGION = 246;  // + speed

    LoSpeedSelector(const char* prefix, int currentSpeed, int pauseMenu);
    ~LoSpeedSelector() override;

    // With drag select on: a release inside a button with one hovered chooses it (button 0
    // when the pointer has not moved since drag select began); else where the press began, or
    // on the opener (a click), drag select ends and the selector stays open; else the catcher.
    // A choice closes the selector two frames later.
    void OnTouchEnded(int index, const MthVector2& position) override;
    // 21 hovers a button; without drag select 23 clicks, 24 chooses (release sound, the pause
    // menus closed from the pause menu) and closes, 22 on a touch area lifts its button.
    void OnEvent(GUIObject* sender, int eventType) override;
    // Left to the pause menu it shows with, which Escape closes (and this with it).
    bool OnCancelKey() override { return false; }
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    // Inside the catcher or the panel.
    bool HitTest(const MthVector2& point) override;
    // Sides 1 to 4 of the opener, inside the safe area's size.
    void AttachTo(GUIObject* anchor, int side, float margin) override;

    GUIButton* GetButton(int speed) const { return speed >= 0 && speed < SPEEDS ? m_Buttons[speed] : nullptr; }
    GUIView* GetTouchArea(int speed) const { return speed >= 0 && speed < SPEEDS ? m_TouchAreas[speed] : nullptr; }

private:
    void BuildButtons(int currentSpeed);
    int ButtonIndex(GUIObject* object) const;
    int TouchAreaIndex(GUIObject* object) const;

    GUIButton* m_Buttons[SPEEDS] = {};
    GUIView* m_TouchAreas[SPEEDS] = {};  // children of the panel
    int32_t m_PauseMenu = 0;
};
