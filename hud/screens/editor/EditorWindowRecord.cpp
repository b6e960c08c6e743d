/*
 * Reads the editor record through g_HudEditor when that has one and otherwise through the session,
 * writes it only through g_HudEditor, and places a window frame from the engine's screen size.
 */
#include "hud/screens/editor/EditorWindowRecord.h"

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIView.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/editor/HudEditor.h"

const EditorStateRecord* editor_window_record() {
    if (g_HudEditor != nullptr && g_HudEditor->GetStateRecord() != nullptr)
        return g_HudEditor->GetStateRecord();
    return g_GameSession != nullptr ? &g_GameSession->GetEditorRecord() : nullptr;
}

void editor_window_store(const EditorStateRecord* record) {
    if (g_HudEditor != nullptr && record != nullptr)
        g_HudEditor->SetStateRecord(record);
}

// Half the screen height plus the scaled offset: with height 1000, scale 2 and aboveCentre 100 the
// root stands at 500 + 200 = 700.
void editor_window_place(const DragLayoutParts& frame, float aboveCentre) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || frame.m_Root == nullptr)
        return;
    // The root stands at the window's top centre.
    frame.m_Root->SetPositionXYScaled(
        float(engine->GetConfig().m_ScreenWidth) / 2.0f,
        float(engine->GetConfig().m_ScreenHeight) / 2.0f + aboveCentre * screen_ui_scale(), false, false);
}
