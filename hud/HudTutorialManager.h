#pragma once
// The tutorial hints: numbered hint screens (layout type 51) shown once each, at fixed moments
// of a park being played, when certain screens open and when certain controls are used. The
// game session keeps the set of hints already seen. HudGame makes, updates and deletes the one
// instance, published in g_HudTutorialManager while it exists. Main thread only.

#include <cstdint>

#include "hud/IExternalObject.h"

class HudTutorialManager;
inline HudTutorialManager* g_HudTutorialManager = nullptr;

class HudTutorialManager : public IExternalObject {
public:
    static constexpr int IDLE_HINT = 10;
    static constexpr float IDLE_SECONDS = 10.0f;

    HudTutorialManager();
    ~HudTutorialManager() override;
    HudTutorialManager(const HudTutorialManager&) = delete;
    HudTutorialManager& operator=(const HudTutorialManager&) = delete;

    // While a park is played the timed chain runs; with the option off the timers rest at 0.
    // Always false.
    bool Update(float dt) override;
    // An activated control (24) may have a hint.
    void OnEvent(GUIObject* sender, int eventType) override;

    // Opens hint n unless the option is off or it was seen: open hints leave first, and the
    // hint is marked seen once its screen opened.
    void ShowHint(int n);
    // The hint screen went away: both timers 0, no hint shown.
    void ResetHintTimer();
    // The layout manager opened a screen of the type.
    void OnLayoutOpened(int type);
    // Once per frame from the game while a ride is being built, with code 10.
    void UpdateIdleHint(int code);

    // Hints the construction screens ask for.
    void ShowHint8() { ShowHint(8); }
    void ShowHint12() { ShowHint(12); }
    void ShowHint15() { ShowHint(15); }
    void ShowHint18() { ShowHint(18); }
    void ShowHint19() { ShowHint(19); }
    // Hint 16, only while the stored construction kind is 2.
    void ShowHint16InRideMode();

    // The ride construction screen stores its kind; -1 (as HudGame stores when a ride window
    // opens) has no hint.
    void SetConstructionKind(int kind) { m_ConstructionKind = kind; }
    int GetConstructionKind() const { return m_ConstructionKind; }

    float GetChainTimer() const { return m_ChainTimer; }
    float GetIdleTimer() const { return m_IdleTimer; }
    bool IsHintShown() const { return m_HintShown; }

private:
    void UpdateHintChain(float dt);
    // A hint, loading hint or keyboard is open, or the game is paused.
    bool IsBlocked() const;

    float m_ChainTimer = 0.0f;
    float m_IdleTimer = 0.0f;
    bool m_HintShown = false;
    int32_t m_ConstructionKind = -1;
};
