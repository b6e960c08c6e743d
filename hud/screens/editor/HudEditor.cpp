#include "hud/screens/editor/HudEditor.h"

#include "game/core/editor_state_record.h"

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
    if (m_PendingAction == EDITOR_PENDING_QUIT && g_HudManager != nullptr) {
        // The main bar's closing animation ends first, as when a park is left.
        if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_EDITOR_MAIN01))
            return false;
        m_PendingAction = EDITOR_PENDING_LEAVING;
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
    if (m_PendingAction != EDITOR_PENDING_NONE)
        return;
    m_PendingAction = EDITOR_PENDING_QUIT;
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

// Filled in with the editor's screens.
int HudEditor::GetStage() const { return m_StateRecord != nullptr ? int(m_StateRecord->m_Stage) : 0; }
void HudEditor::NextStage() {}
void HudEditor::PreviousStage() {}
void HudEditor::OpenStageLayout() {}
void HudEditor::CloseStageLayouts() {}
void HudEditor::OpenTerraform() {}
void HudEditor::OpenSceneryTool() {}
void HudEditor::OpenPathTool() {}
void HudEditor::OpenRideTool(int flag) { (void)flag; }
void HudEditor::CloseSceneryTool() {}
void HudEditor::ClosePathTool() {}
void HudEditor::CloseRideTool() {}
void HudEditor::RequestSaveLandscape(const char* name) { (void)name; }
void HudEditor::RequestSaveWorkspace(const char* name) { (void)name; }
void HudEditor::RequestSaveScenario(const char* name) { (void)name; }
void HudEditor::RequestLoadIntoScenarioEditor(const char* name, int32_t location) {
    (void)name;
    (void)location;
}
void HudEditor::RequestLoadSavedGame(const char* name, int32_t location) {
    (void)name;
    (void)location;
}
void HudEditor::RequestLoadIntoTrackDesigner(const char* name, int32_t location) {
    (void)name;
    (void)location;
}
void HudEditor::ClearFinishedLoad() {}
void HudEditor::ContinueQuitAfterSave() {}
void HudEditor::OpenInfoAtPoint(const MthVector2& point, int view) {
    (void)point;
    (void)view;
}
void HudEditor::OnTouchBegan(int index, const MthVector2& position) {
    (void)index;
    (void)position;
}
void HudEditor::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    (void)from;
    (void)to;
}
void HudEditor::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
}
void HudEditor::OnInputPressed(int keyCode, int modifiers) {
    (void)keyCode;
    (void)modifiers;
}
void HudEditor::OnInputReleased(int keyCode, int modifiers) {
    (void)keyCode;
    (void)modifiers;
}
void HudEditor::OnMouseWheel(float dx, float dy) {
    (void)dx;
    (void)dy;
}
void HudEditor::OnMouseButtonDown(int button) { (void)button; }
void HudEditor::OnMouseButtonUp() {}
void HudEditor::OnEvent(GUIObject* sender, int eventType) {
    (void)sender;
    (void)eventType;
}
