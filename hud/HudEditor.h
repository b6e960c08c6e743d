#pragma once
// The scenario editor's and track designer's HUD object, as far as HudManager reaches it: its
// stage, taps on the world passed on by windows, and its end. Its bars and stages come with
// the editor's screens; this is its least form until then. Published in g_HudEditor while one
// exists.

#include "engine/Mth.h"
#include "hud/IExternalObject.h"

class HudEditor;
inline HudEditor* g_HudEditor = nullptr;

class HudEditor : public IExternalObject {
public:
    HudEditor() { g_HudEditor = this; }
    ~HudEditor() override {
        if (g_HudEditor == this)
            g_HudEditor = nullptr;
    }
    HudEditor(const HudEditor&) = delete;
    HudEditor& operator=(const HudEditor&) = delete;

    // True once the object has ended (HudManager then deletes it).
    bool Update(float dt) override {
        (void)dt;
        return m_Finished != 0;
    }
    void MarkFinished() { m_Finished = 1; }

    // The editor's stage (5: the landscape is being saved).
    int GetStage() const { return m_Stage; }
    // A tap on the world passed on by a window (nothing yet).
    void OpenInfoAtPoint(const MthVector2& point, int view) {
        (void)point;
        (void)view;
    }
    // A finished load no longer pending; a save-then-quit becomes a quit (nothing yet).
    void ClearFinishedLoad() {}
    void ContinueQuitAfterSave() {}

private:
    int m_Stage = 0;
    uint8_t m_Finished = 0;
};
