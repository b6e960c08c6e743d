#pragma once
// The screenshot pop-up (layout type 9): a small panel left of the pause menu with four sizes of
// picture. The three view sizes are taken at once for the photo library; the whole park only
// after a question, for the documents folder. The pause object opens and closes it (pause
// sub-state 3); the session takes the picture and the HUD manager shows the result. A tap
// while an earlier picture is still pending does nothing. Main thread only.

#include <cstdint>

#include "hud/screens/frontend/LoPause.h"

class GUIButtonFrame;

class LoScreenshot : public LoPausePanel {
public:
    static constexpr float PANEL_HEIGHT = 104.0f;
    static constexpr float PANEL_RIGHT = 100.0f;  // the panel's centre from the right edge
    // Yes/no dialog button labels of the whole-park question.
    static constexpr int CONFIRM_DIALOG_KIND = 11;
    static constexpr const char* CONFIRM_PREFIX = "ScreenShotConfirm";

    LoScreenshot();
    ~LoScreenshot() override;

    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void OnEvent(GUIObject* sender, int eventType) override;

    GUIButtonFrame* GetSmallButton() const { return m_SmallButton; }
    GUIButtonFrame* GetMediumButton() const { return m_MediumButton; }
    GUIButtonFrame* GetLargeButton() const { return m_LargeButton; }
    GUIButtonFrame* GetFullButton() const { return m_FullButton; }
    // The size code of the last size tapped; the whole park's answer takes it.
    int GetChosenSize() const { return m_ChosenSize; }

private:
    void BuildWidgets();
    GUIButtonFrame* MakeSizeButton(const char* labelKey, float y);
    // The size code of a size button, -1 for any other sender.
    int SizeCodeOf(GUIObject* sender) const;
    // The pop-up goes (through the pause object while there is one) with the pop-ups over it.
    void ClosePopUp();
    void TakeWholePark();
    void TakeViewPicture(int sizeCode);

    GUIButtonFrame* m_SmallButton = nullptr;
    GUIButtonFrame* m_MediumButton = nullptr;
    GUIButtonFrame* m_LargeButton = nullptr;
    GUIButtonFrame* m_FullButton = nullptr;
    int32_t m_ChosenSize = 0;
};
