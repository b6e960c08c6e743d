#pragma once
// The pause menu (layout type 6): a narrow column of text buttons at the right edge of the
// screen over a dark strip, opened by the pause object (HudPause). Its buttons switch the pause
// object's sub-screens (options, screenshot, load, save), one at a time, and ask before the
// player quits to the front end. Each button shows its toggled look while its own sub-screen is
// open. Without a pause object a button plays its sound only. While the editor runs the menu is
// its editor variant instead (options, load and save of the landscape or of the designer's
// file, quit), opened by the editor's main bar without a pause object; it keeps its own
// sub-state.

#include <cstdint>

#include "hud/HudLayout.h"

class GUIButtonFrame;
class GUIFrameView;
class GUIObject;
class GUIView;

// The templates set for a button of the menu's look: a key button of the menu's size, its label
// scaled down; a screen adds its own tints before it makes the button.
void pause_button_style();
// A button of that look on `panel` at (0, y) with its label centred, held at its size unless
// `fitLabel`. Needs the templates.
GUIButtonFrame* pause_button(int layer, GUIObject* panel, const char* labelKey, const char* id, float y, bool fitLabel);

// A panel of the menu's look (the menu itself, the screenshot pop-up): the panel is the root and
// what a point hits while it is drawn; the buttons hang from it.
class LoPausePanel : public HudLayout {
public:
    static constexpr int LAYER = 15;
    static constexpr int PANEL_REGION = 13;
    static constexpr float PANEL_WIDTH = 64.0f;
    static constexpr float BUTTON_WIDTH = 60.0f;
    static constexpr float BUTTON_HEIGHT = 25.0f;

    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;

    GUIFrameView* GetPanel() const { return m_Panel; }

protected:
    GUIFrameView* m_Panel = nullptr;
};

class LoPause : public LoPausePanel {
public:
    static constexpr int STRIP_LAYER = 3;
    static constexpr int EDITOR_LAYER = 17;
    static constexpr int STRIP_REGION = 199;
    static constexpr float STRIP_WIDTH = 120.0f;
    static constexpr float PANEL_HEIGHT = 129.0f;
    static constexpr float EDITOR_PANEL_HEIGHT = 104.0f;
    static constexpr float EDITOR_SHORT_PANEL_HEIGHT = 54.0f;  // a save-landscape screen was open
    static constexpr float WARNING_SECONDS = 2.0f;
    // Yes/no dialog button labels of the quit question.
    static constexpr int QUIT_DIALOG_KIND = 8;

    // Builds at once and shows the looks of the pause object's sub-state.
    LoPause();
    ~LoPause() override;

    void ReleaseWidgets() override;
    // Base update, then the button looks; the finished flag.
    bool Update(float dt) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    // Escape in a park: the open sub-screen (options, screenshot, load, save) closes as its
    // button's second press closes it; with none open the game runs on, as the main bar's pause
    // button's second press has it.
    bool OnCancelKey() override;

    // Each button toggled while its sub-screen is open, normal otherwise.
    void RefreshButtons();
    // The options button's action (the gamepad's options key uses it).
    void PressOptions();

    GUIView* GetStrip() const { return m_Strip; }
    GUIButtonFrame* GetOptionsButton() const { return m_OptionsButton; }
    GUIButtonFrame* GetScreenshotButton() const { return m_ScreenshotButton; }
    GUIButtonFrame* GetLoadButton() const { return m_LoadButton; }
    GUIButtonFrame* GetSaveButton() const { return m_SaveButton; }
    GUIButtonFrame* GetQuitButton() const { return m_QuitButton; }
    bool IsEditorVariant() const { return m_Editor != 0; }
    int GetEditorSubState() const { return m_EditorSubState; }
    GUIButtonFrame* GetEditorOptionsButton() const { return m_EditorOptionsButton; }
    GUIButtonFrame* GetEditorLoadLandscapeButton() const { return m_EditorLoadLandscapeButton; }
    GUIButtonFrame* GetEditorSaveLandscapeButton() const { return m_EditorSaveLandscapeButton; }
    GUIButtonFrame* GetDesignerLoadButton() const { return m_DesignerLoadButton; }
    GUIButtonFrame* GetDesignerSaveButton() const { return m_DesignerSaveButton; }
    GUIButtonFrame* GetEditorQuitButton() const { return m_EditorQuitButton; }

private:
    void BuildGame();
    void BuildEditor();
    void BuildStrip();
    GUIButtonFrame* MakeMenuButton(const char* id, const char* labelKey, float y, bool fitLabel);
    GUIButtonFrame* MakeEditorButton(const char* id, const char* labelKey, float fromTop);
    void RefreshEditorButtons();
    // The editor variant's clicks; true when the sender was one of its rows.
    bool OnEditorClick(GUIObject* sender);
    // Toggles an editor file screen: closed at once when open (sub-state 0), else opened.
    void ToggleEditorScreen(int type, int state, bool withArg);
    void CloseEditorScreensBut(int keep);
    // Closes the other sub-screens, then closes the chosen one when it was open, else opens it.
    void SwitchSubScreen(int state);
    void AskQuit();
    bool IsMenuButton(GUIObject* sender) const;

    GUIView* m_Strip = nullptr;
    GUIButtonFrame* m_OptionsButton = nullptr;
    GUIButtonFrame* m_ScreenshotButton = nullptr;
    GUIButtonFrame* m_LoadButton = nullptr;
    GUIButtonFrame* m_SaveButton = nullptr;
    GUIButtonFrame* m_QuitButton = nullptr;
    GUIButtonFrame* m_EditorOptionsButton = nullptr;
    GUIButtonFrame* m_EditorLoadLandscapeButton = nullptr;
    GUIButtonFrame* m_EditorSaveLandscapeButton = nullptr;
    GUIButtonFrame* m_DesignerLoadButton = nullptr;
    GUIButtonFrame* m_DesignerSaveButton = nullptr;
    GUIButtonFrame* m_EditorQuitButton = nullptr;
    // 0 none; 1 options; 2 load landscape; 3 save landscape; 4 designer load; 5 designer save.
    int32_t m_EditorSubState = 0;
    uint8_t m_Editor = 0;
};
