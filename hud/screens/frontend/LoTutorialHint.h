#pragma once
// A tutorial hint (layout type 51, opened with the hint number N by HudTutorialManager::ShowHint):
// a panel at the bottom centre with the hint's text and a toggle that switches tutorial help on
// and off (the tutorial-hints option). It fades by itself 17 seconds after it opened
// ("HintOutAnim"), quickly on a tap after the first 1.2 seconds or when the next hint opens
// (SelectTab, "HintOutFastAnim"); the update after a close starts the tutorial manager's idle
// timer again. Main thread only.
//
// Ids: the panel "TutorialHintPanel", the toggle "TutorialHintHelp".

#include <cstdint>

#include "hud/screens/frontend/LoLoadingHint.h"

class GUIButtonIcon;

class LoTutorialHint : public LoHintPanel {
public:
    static constexpr float CLOSE_SECONDS = 17.0f;
    static constexpr float TAP_SECONDS = 1.2f;  // a tap before this does nothing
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

    int GetHintNumber() const { return m_HintNumber; }
    const char* GetKey() const { return m_Key; }
    GUIButtonIcon* GetHelpToggle() const { return m_HelpToggle; }
    float GetShownTime() const { return m_ShownTime; }

private:
    void Dismiss(const char* animation);

    GUIButtonIcon* m_HelpToggle = nullptr;
    GUIText* m_HelpLabel = nullptr;
    float m_ShownTime = 0.0f;
    uint8_t m_Closing = 0;
    int32_t m_HintNumber = 0;
    char m_Key[KEY_BYTES] = {};
};
