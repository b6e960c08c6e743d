#pragma once
// The editor as an author reaches it (EditorHarness), with the objective window and the save
// windows read back, and scenario, landscape and workspace files put into the temp Documents
// folder or a separate folder of the application's own files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/editor.h"
#include "game/core/editor_state_record.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/files/scenario_list.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/editor/EditorSaveWindow.h"
#include "hud/screens/editor/LoEditorObjective.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "platform/host/AtomicFile.h"
#include "tests/hud/screens/editor/EditorHarness.h"
#include "tests/support/ScenarioFileFixtures.h"
#include "tests/support/TempDir.h"

class EditorSaveHarness : public EditorHarness {
protected:
    // Stage bytes of the files the lists sort: finished, an unfinished landscape, a workspace.
    static constexpr uint8_t FINISHED = 0xFF;
    static constexpr uint8_t LANDSCAPE = 1;
    static constexpr uint8_t WORKSPACE = 0x80 | 6;

    EditorSaveHarness() { UseRegisteredScreen(LAYOUT_DIALOG); }
    void TearDown() override {
        atomic_file_fail_after(-1);
        ScriptedFiles();
        EditorHarness::TearDown();
    }

    // The game's own saves and loads from now on, in place of the harness's scripted ones.
    void GameFiles() {
        if (m_Scripted == nullptr)
            m_Scripted = &park_file_provider();
        park_file_provider_set(nullptr);
    }
    void ScriptedFiles() {
        if (m_Scripted != nullptr)
            park_file_provider_set(m_Scripted);
    }

    // The built UI art and font in place of the harness's stand-ins (before the window opens).
    void LoadUiArt() { Hud()->GetResourceManager()->LoadResources(); }
    // The application's own files from a folder of their own from now on.
    void SeparateShippedFiles() {
        filer_set_search_path(FILER_PATH_RESOURCES, m_Shipped.Path().c_str());
        scenario_list_scan();
    }
    // A small scenario file (its stage byte says what it is), the lists scanned again.
    void Put(bool documents, const std::string& file, const char* name, uint8_t stage) {
        const TempDir& folder = documents ? m_Dir : m_Shipped;
        ASSERT_TRUE(folder.Write(file, scenario_fixture_file(scenario_fixture_info(name, 4, stage))));
        scenario_list_scan();
    }
    std::string Bytes(const std::string& file) const { return read_file(m_Dir.File(file)); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(m_Dir.File(file)); }

    // ---- The objective stage ----
    // From the options stage on by the session's step (which fills the objective lists), the
    // stage's window open. `prepare` runs at the options stage first.
    template <typename Prepare>
    void OpenObjectiveStage(Prepare prepare) {
        GoToStage(EDITOR_STAGE_OPTIONS);
        prepare();
        Editor()->SetStateRecord(m_Session->EditorNextStage());
        ASSERT_EQ(Record().m_Stage, uint32_t(EDITOR_STAGE_OBJECTIVE));
        Editor()->CloseStageLayouts();
        Editor()->OpenStageLayout();
        if (!Open(LAYOUT_EDITOR_OBJECTIVE)) {
            ASSERT_NE(Layouts()->OpenLayout(LAYOUT_EDITOR_OBJECTIVE, false), nullptr);
        }
        Frames(2);
        ASSERT_NE(Objective(), nullptr);
    }
    void OpenObjectiveStage() {
        OpenObjectiveStage([] {});
    }
    LoEditorObjective* Objective() const {
        auto* window = static_cast<LoEditorObjective*>(FindLayout(LAYOUT_EDITOR_OBJECTIVE));
        return window != nullptr && !window->IsFinished() ? window : nullptr;
    }
    // The objective list's entry of an objective type, -1 when it is not offered.
    int ObjectiveEntry(int type) const {
        const DropdownList& list = Record().m_ObjectiveList;
        for (int i = 0; i < list.m_Count; ++i)
            if (list.m_Entries[i].m_Value == type)
                return i;
        return -1;
    }
    // The objective chosen by its list button and the selector.
    void ChooseObjective(int type) {
        const int entry = ObjectiveEntry(type);
        ASSERT_GE(entry, 0) << "type " << type;
        ASSERT_TRUE(Tap("EdtObjectiveObjective"));
        ASSERT_TRUE(Choose("EditorObjectiveObjective", entry));
        Frames(1);
    }
    std::string Text(const GUIText* text) const { return text != nullptr ? text->GetText() : "<none>"; }
    std::string ListLabel(LoEditorObjective::ListButton list) const {
        GUIButtonBar* bar = Objective()->GetListButton(list);
        return bar != nullptr && bar->GetLabel() != nullptr ? bar->GetLabel()->GetText() : "<none>";
    }

    // ---- The save windows ----
    EditorSaveWindow* SaveWindow(int type) const {
        auto* window = static_cast<EditorSaveWindow*>(FindLayout(type));
        return window != nullptr && !window->IsFinished() ? window : nullptr;
    }
    std::string NameLabel(int type) const {
        GUIButtonBar* bar = GUIButtonBar::FromObject(SaveWindow(type)->GetWidget(EditorSaveWindow::NAME_BUTTON));
        return bar != nullptr && bar->GetLabel() != nullptr ? bar->GetLabel()->GetText() : "<none>";
    }
    bool SaveEnabled(int type) const {
        auto* save = static_cast<GUIButtonFrame*>(SaveWindow(type)->GetWidget(EditorSaveWindow::SAVE_BUTTON));
        return save != nullptr && save->IsEnabled();
    }
    // The picker's rows as shown, in order.
    std::vector<std::string> Rows(int type, const char* textId) const {
        std::vector<std::string> rows;
        const EditorSaveWindow* window = SaveWindow(type);
        for (int i = 0; window != nullptr && i < window->GetRowCount(); ++i) {
            GUIView* row = window->GetRow(i);
            GUIText* text = row != nullptr ? GUIText::FromObject(row->FindChildById(textId, false)) : nullptr;
            rows.push_back(text != nullptr ? text->GetText() : "<none>");
        }
        return rows;
    }
    // A touch at the screen's bottom-left corner, outside every panel.
    void TapCorner() {
        const MthVector2 at{4.0f, 4.0f};
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    void Settle() { Wait(HudHarnessResources::ANIM_SECONDS + 0.2f); }

    TempDir m_Shipped;
    const ParkFileProvider* m_Scripted = nullptr;
};
