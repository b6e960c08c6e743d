#pragma once
// The pause menu (layout type 6): a narrow column of text buttons at the right edge of the
// screen over a dark strip, opened by the pause object (HudPause). Its buttons switch the pause
// object's sub-screens (options, screenshot, load, save), one at a time, and ask before the
// player quits to the front end. Each button shows its toggled look while its own sub-screen is
// open. Without a pause object a button plays its sound only.

#include <cstdint>

#include "hud/HudLayout.h"

class GUIButtonFrame;
class GUIFrameView;
class GUIView;

class LoPause : public HudLayout {
public:
    static constexpr int STRIP_LAYER = 3;
    static constexpr int LAYER = 15;
    static constexpr int STRIP_REGION = 199;
    static constexpr int PANEL_REGION = 13;
    static constexpr float STRIP_WIDTH = 120.0f;
    static constexpr float PANEL_WIDTH = 64.0f;
    static constexpr float PANEL_HEIGHT = 129.0f;
    static constexpr float BUTTON_WIDTH = 60.0f;
    static constexpr float BUTTON_HEIGHT = 25.0f;
    // Yes/no dialog button labels of the quit question.
    static constexpr int QUIT_DIALOG_KIND = 8;

    // Builds at once and shows the looks of the pause object's sub-state.
    LoPause();
    ~LoPause() override;

    void ReleaseWidgets() override;
    // Base update, then the button looks; the finished flag.
    bool Update(float dt) override;
    // Inside the panel while it is drawn.
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    void OnEvent(GUIObject* sender, int eventType) override;

    // Each button toggled while its sub-screen is open, normal otherwise.
    void RefreshButtons();
    // The options button's action (the gamepad's options key uses it).
    void PressOptions();

    GUIFrameView* GetPanel() const { return m_Panel; }
    GUIView* GetStrip() const { return m_Strip; }
    GUIButtonFrame* GetOptionsButton() const { return m_OptionsButton; }
    GUIButtonFrame* GetScreenshotButton() const { return m_ScreenshotButton; }
    GUIButtonFrame* GetLoadButton() const { return m_LoadButton; }
    GUIButtonFrame* GetSaveButton() const { return m_SaveButton; }
    GUIButtonFrame* GetQuitButton() const { return m_QuitButton; }

private:
    void BuildGame();
    GUIButtonFrame* MakeMenuButton(const char* id, const char* labelKey, float y, bool fitLabel);
    // Closes the other sub-screens, then closes the chosen one when it was open, else opens it.
    void SwitchSubScreen(int state);
    void AskQuit();
    bool IsMenuButton(GUIObject* sender) const;

    GUIFrameView* m_Panel = nullptr;
    GUIView* m_Strip = nullptr;
    GUIButtonFrame* m_OptionsButton = nullptr;
    GUIButtonFrame* m_ScreenshotButton = nullptr;
    GUIButtonFrame* m_LoadButton = nullptr;
    GUIButtonFrame* m_SaveButton = nullptr;
    GUIButtonFrame* m_QuitButton = nullptr;
};
