/*
 * Switches a preview window between a record's picture and the "no image" text.
 */
#include "hud/screens/editor/EditorPreview.h"

#include <cstdio>

#include "game/core/editor_types.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"

void EditorPreviewWindow::ShowPreviewPicture(const EditorStateRecord* record) {
    const bool image = record != nullptr && record->m_PreviewNoImage == 0 && record->m_PreviewView >= 0;
    if (m_NoImage != nullptr) {
        char shown[256] = "";
        if (!image)
            std::snprintf(shown, sizeof shown, "(%s)", hud_text("HUD_EDITOR_NO_IMAGE"));
        m_NoImage->SetText(shown);
    }
    if (m_PreviewView != nullptr) {
        // `image` is true only with a record, so the index can be read directly; -1 goes in when
        // there is no picture.
        m_PreviewView->SetDrawViewIndex(image ? record->m_PreviewView : -1);
        m_PreviewView->SetDrawEnabled(image);
    }
}
