#pragma once
// The tutorial hints, as far as the layout manager reaches them: it tells them of every
// layout it opens. Their timed chain, triggers and seen-set come with the help pop-ups; this
// is the least form until then. Published in g_HudTutorialManager while one exists.

#include "hud/IExternalObject.h"

class HudTutorialManager;
inline HudTutorialManager* g_HudTutorialManager = nullptr;

class HudTutorialManager : public IExternalObject {
public:
    HudTutorialManager() { g_HudTutorialManager = this; }
    ~HudTutorialManager() override {
        if (g_HudTutorialManager == this)
            g_HudTutorialManager = nullptr;
    }

    // A layout of the type was opened (nothing yet).
    void OnLayoutOpened(int type) { (void)type; }
    // The game's idle code for the current hint (nothing yet).
    void UpdateIdleHint(int code) { (void)code; }
    // The construction mode the hints follow; -1 when a ride window opened from the park.
    void SetTrackedConstructionMode(int mode) { m_TrackedConstructionMode = mode; }
    int GetTrackedConstructionMode() const { return m_TrackedConstructionMode; }

private:
    int m_TrackedConstructionMode = 0;
};
