#pragma once
// The scenario editor's and track designer's HUD object: its stage, taps on the world passed on
// by windows, closing its tools, and leaving the editor. Its bars and stages come with the
// editor's screens. Published in g_HudEditor while one exists.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/IExternalObject.h"

class HudEditor;
inline HudEditor* g_HudEditor = nullptr;

class HudEditor : public IExternalObject {
public:
    static constexpr int STAGE_SAVE_LANDSCAPE = 5;

    HudEditor();
    ~HudEditor() override;
    HudEditor(const HudEditor&) = delete;
    HudEditor& operator=(const HudEditor&) = delete;

    // True once the object has ended (HudManager then deletes it). A requested quit hands over
    // to the front end once the editor's main bar has gone; HudManager deletes this object on
    // the way, so nothing of it is used after that.
    bool Update(float dt) override;
    void MarkFinished() { m_Finished = 1; }

    // The editor's stage (5: the landscape is being saved).
    int GetStage() const { return m_Stage; }
    // Construction mode off; the terraform window, the tools, the pop-ups and the speed
    // selector close.
    void CloseAllTools();
    // Acts once: the main bar, the tools, the stage screens, the help box, the pop-ups and then
    // every screen close, input stops, and the editor is left for the front end.
    void QuitEditor();
    bool IsQuitting() const { return m_Quit != 0; }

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
    uint8_t m_Quit = 0;
};
