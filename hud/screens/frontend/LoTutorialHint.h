#pragma once
// A tutorial hint (layout type 51, opened with the hint number N by HudTutorialManager::ShowHint):
// a panel at the bottom centre with the hint's text and a toggle that switches tutorial help on
// and off (the tutorial-hints option). It fades by itself 17 seconds after it opened
// ("HintOutAnim"), quickly on a tap after the first 1.2 seconds or when the next hint opens
// (SelectTab, "HintOutFastAnim"); after a tap it still takes the clicks at its place for a
// double click's time. The update after a close starts the tutorial manager's idle timer again.
// Main thread only.
//
// While an open window covers its place above the bottom bars it stands under the top bar, or
// narrowed beside the window; where neither band has room, as a column beside the windows.
//
// Ids: the panel "TutorialHintPanel", the toggle "TutorialHintHelp", its words
// "TutorialHintHelpText" (a click on them is a click on the toggle).

#include <cstdint>

#include "hud/screens/frontend/LoLoadingHint.h"

class GUIButtonIcon;

class LoTutorialHint : public LoHintPanel {
public:
    static constexpr float CLOSE_SECONDS = 17.0f;
    static constexpr float TAP_SECONDS = 1.2f;  // a tap before this does nothing
    // Dismissed by a tap, it fades fast and still takes the clicks at its place this long: the
    // second click of a double click, after the fade, built the ride being placed under it.
    static constexpr float TAP_HOLD_SECONDS = 0.5f;
    static constexpr int KEY_BYTES = 128;

    // The hint sound, then the panel for hint n.
    explicit LoTutorialHint(int n);
    ~LoTutorialHint() override;

    void Setup() override;
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    // Any tab: dismissed with the fast fade, unless it is fading already.
    void SelectTab(int tab) override;
    // Escape: dismissed as a tap on the panel dismisses it, at any age (a key is no stray touch).
    bool OnCancelKey() override;
    // The toggle follows the option.
    void RefreshOptions() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnScreenResized() override;

    int GetHintNumber() const { return m_HintNumber; }
    const char* GetKey() const { return m_Key; }
    GUIButtonIcon* GetHelpToggle() const { return m_HelpToggle; }
    float GetShownTime() const { return m_ShownTime; }
    GUIText* GetHelpLabel() const { return m_HelpLabel; }
    GUIView* GetHelpWords() const { return m_HelpWords; }
    LoHintPlace GetPlace() const { return m_Spot.m_Place; }
    const LoHintSpot& GetSpot() const { return m_Spot; }

private:
    void Dismiss(const char* animation);
    // The fast fade, input off, then closed once TAP_HOLD_SECONDS are over.
    void DismissByTap();
    // Out from under the open windows: under the top bar while one covers the usual place.
    void KeepClearOfWindows();

    GUIButtonIcon* m_HelpToggle = nullptr;
    GUIText* m_HelpLabel = nullptr;
    GUIView* m_HelpWords = nullptr;  // the clear strip under the words that takes their clicks
    float m_ShownTime = 0.0f;
    uint8_t m_Closing = 0;
    float m_TapHold = 0.0f;  // seconds the dismissed hint still takes clicks; 0 when not held
    int32_t m_HintNumber = 0;
    char m_Key[KEY_BYTES] = {};
    LoHintSpot m_Spot;
    float m_UsualWidth = 0.0f;  // as built, or as the last resize made it
    float m_LabelWidth = 0.0f;  // the toggle's words on one line (units)
    bool m_Placed = false;
    bool m_PlacedInAnim = false;  // placed while an animation held the panel
};
