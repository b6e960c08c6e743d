#pragma once
// The in-game HUD object, as far as the layout manager and HudManager reach it: whether a park
// is being played (a HudGame exists), the touch-candidate mark, the main bars hidden and shown
// by the two-finger hold, taps on the park passed on by windows, and its end. Its views, tools,
// bars and pending actions come with the in-game HUD; this is its least form until then.
// Published in g_HudGame while one exists.

#include "engine/Mth.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/IExternalObject.h"

class HudGame;
inline HudGame* g_HudGame = nullptr;

class HudGame : public IExternalObject {
public:
    HudGame() { g_HudGame = this; }
    ~HudGame() override {
        if (g_HudGame == this)
            g_HudGame = nullptr;
    }
    HudGame(const HudGame&) = delete;
    HudGame& operator=(const HudGame&) = delete;

    // True once the object has ended (HudManager then deletes it).
    bool Update(float dt) override {
        (void)dt;
        return m_Finished != 0;
    }
    void MarkFinished() { m_Finished = 1; }

    // A touch began that may become a tap on the park.
    void SetTouchCandidate(int candidate) { m_TouchCandidate = candidate; }
    int GetTouchCandidate() const { return m_TouchCandidate; }
    // The HUD back after the two-finger hold: the invisible main layout goes.
    void ShowHud() {
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_MAIN03_INVISIBLE);
    }
    // The main bars close at once.
    void CloseMainBars() {
        if (g_HudLayoutManager == nullptr)
            return;
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_MAIN01);
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_MAIN02);
    }
    // The invisible main layout that stands in for the bars while the HUD is hidden.
    void OpenInvisibleMain() {
        if (g_HudLayoutManager != nullptr && !g_HudLayoutManager->IsLayoutOpen(LAYOUT_MAIN03_INVISIBLE))
            g_HudLayoutManager->OpenLayout(LAYOUT_MAIN03_INVISIBLE, false);
    }
    // The pause menu's HUD closes (none opens yet).
    void ClosePauseHud() {}
    // A tap on the park a window passed on (nothing yet).
    void OnTapWorld(const MthVector2& point, int view) {
        (void)point;
        (void)view;
    }

private:
    int m_TouchCandidate = 0;
    uint8_t m_Finished = 0;
};
