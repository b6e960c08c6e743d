#include "hud/screens/editor/HudEditor.h"

#include "hud/HudHelp.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"

namespace {

void close_type(int type) {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->CloseLayoutsOfType(type);
}

constexpr int STAGE_SCREENS[] = {
    LAYOUT_EDITOR_OBJECT,    LAYOUT_EDITOR_LANDSCAPE,      LAYOUT_EDITOR_INVENTION,      LAYOUT_EDITOR_OPTIONS,
    LAYOUT_EDITOR_OBJECTIVE, LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_SAVE_LANDSCAPE, LAYOUT_EDITOR_TRACK_DESIGNER,
    LAYOUT_EDITOR_LOAD,      LAYOUT_EDITOR_SAVE,
};

}  // namespace

HudEditor::HudEditor() { g_HudEditor = this; }

HudEditor::~HudEditor() {
    if (g_HudEditor == this)
        g_HudEditor = nullptr;
}

bool HudEditor::Update(float dt) {
    (void)dt;
    if (m_Quit == 1 && g_HudManager != nullptr) {
        // The main bar's closing animation ends first, as when a park is left.
        if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_EDITOR_MAIN01))
            return false;
        m_Quit = 2;
        g_HudManager->OnReturnToFrontend();  // deletes this object
        return false;
    }
    return m_Finished != 0;
}

void HudEditor::CloseAllTools() {
    if (g_HudManager != nullptr)
        g_HudManager->SetConstructionMode(HUD_CONSTRUCTION_NONE);
    close_type(LAYOUT_TERRAFORM);
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    close_type(LAYOUT_SPEED_SELECTOR);
}

void HudEditor::QuitEditor() {
    if (m_Quit != 0)
        return;
    m_Quit = 1;
    close_type(LAYOUT_EDITOR_MAIN01);
    CloseAllTools();
    for (int type : STAGE_SCREENS)
        close_type(type);
    if (g_HudHelp != nullptr)
        g_HudHelp->HideHelpPopup();
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    if (g_HudLayoutManager != nullptr) {
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot)
            if (HudLayout* layout = g_HudLayoutManager->GetLayout(slot))
                g_HudLayoutManager->CloseLayout(layout);
        g_HudLayoutManager->SetInputEnabledAll(false);
    }
}
