#pragma once
// The footpath construction tool, as far as the park HUD reaches it: made and deleted by
// HudGame. Its construction comes with the construction tools; this is its least form until
// then. Published in g_HudPath while one exists.

class HudPath;
inline HudPath* g_HudPath = nullptr;

class HudPath {
public:
    HudPath() { g_HudPath = this; }
    ~HudPath() {
        if (g_HudPath == this)
            g_HudPath = nullptr;
    }
    HudPath(const HudPath&) = delete;
    HudPath& operator=(const HudPath&) = delete;
};
