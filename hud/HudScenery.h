#pragma once
// The scenery placement tool, as far as the park HUD reaches it: made and deleted by HudGame,
// asked each frame whether it should close, and told to clear its ghost and turn what it places.
// Its placement comes with the construction tools; this is its least form until then.
// Published in g_HudScenery while one exists.

#include <cstdint>

class HudScenery;
inline HudScenery* g_HudScenery = nullptr;

class HudScenery {
public:
    HudScenery() { g_HudScenery = this; }
    ~HudScenery() {
        if (g_HudScenery == this)
            g_HudScenery = nullptr;
    }
    HudScenery(const HudScenery&) = delete;
    HudScenery& operator=(const HudScenery&) = delete;

    // True when the tool should close (never yet).
    bool UpdateQuickRemove() { return false; }
    void ClearGhost() {}
    void RotateNext() {}
    void RotatePrev() {}
    // The flag the tool tests before it cancels the scenery selector's modes.
    uint8_t GetSelectorModesFlag() const { return m_SelectorModes; }

private:
    uint8_t m_SelectorModes = 0;
};
