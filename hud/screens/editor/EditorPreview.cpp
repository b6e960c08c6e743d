#include "hud/screens/editor/EditorPreview.h"

#include <cstdio>

#include "game/core/editor_types.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"

void editor_show_preview(const EditorStateRecord* record, GUIText* noImage, GUISimpleMiniView* view) {
    const bool image = record != nullptr && record->m_PreviewNoImage == 0 && record->m_PreviewView >= 0;
    if (noImage != nullptr) {
        char shown[256] = "";
        if (!image)
            std::snprintf(shown, sizeof shown, "(%s)", hud_text("HUD_EDITOR_NO_IMAGE"));
        noImage->SetText(shown);
    }
    if (view != nullptr) {
        view->SetDrawViewIndex(image ? record->m_PreviewView : -1);
        view->SetDrawEnabled(image);
    }
}
