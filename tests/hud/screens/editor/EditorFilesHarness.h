#pragma once
// The editor's options window and file browsers over a running editor HUD: HudEditor made over
// the harness park at the asked stage, a Documents folder of its own (apart from the resources
// folder) and fixture files written into it, by the project's chunk code (small files without
// preview or summary) or by the game's own saves (with them).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/editor_state_record.h"
#include "game/core/game_session.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/saved_games.h"
#include "game/files/scenario_list.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/editor/EditorFileBrowser.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/ScenarioFileFixtures.h"
#include "tests/support/TempDir.h"

class EditorFilesHarness : public FrontEndHarness {
protected:
    static constexpr uint8_t KIND_SCENARIO_EDITOR = GAME_STATUS_PLAYING_FIRST + 2;
    static constexpr uint8_t KIND_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;
    static constexpr uint8_t LANDSCAPE_STAGE = EDITOR_STAGE_LANDSCAPE;
    static constexpr uint8_t WORKSPACE_STAGE = EDITOR_STAGE_WORKSPACE_MARK | EDITOR_STAGE_TRACK_DESIGNER;

    EditorFilesHarness() {
        for (int type : {LAYOUT_EDITOR_OPTIONS, LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_LOAD})
            UseRegisteredScreen(type);
        // The editor's other screens are not under test here.
        StubLayoutShape rootless;
        rootless.m_Root = false;
        for (int type = LAYOUT_EDITOR_MAIN01; type <= LAYOUT_EDITOR_SAVE; ++type)
            if (type != LAYOUT_EDITOR_OPTIONS && type != LAYOUT_EDITOR_LOAD_LANDSCAPE && type != LAYOUT_EDITOR_LOAD)
                Stub(type, rootless);
    }

    void SetUp() override {
        FrontEndHarness::SetUp();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Docs.Path().c_str());
    }

    // HudEditor running at the stage, the record refilled and handed to it.
    void EnterEditor(uint8_t stage, uint8_t kind = KIND_SCENARIO_EDITOR) {
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Docs.Path().c_str());
        Hud()->DeleteModeObjects();
        Hud()->CreateHudEditor();
        Status().m_Kind = kind;
        editor_set_stage(stage);
        Refresh();
        Frames(1);
    }
    HudEditor* Editor() const { return Hud()->GetHudEditor(); }
    const EditorStateRecord& Refresh() {
        const EditorStateRecord* record = m_Session->SyncGameFlagsToHud();
        if (Editor() != nullptr)
            Editor()->SetStateRecord(record);
        return *record;
    }
    const EditorStateRecord& Record() const { return m_Session->GetEditorRecord(); }

    // ---- Fixture files ----------------------------------------------------------------------------
    // A scenario-kind file with header and info only (no preview, no summary); `shown` is the
    // name its info carries.
    void WriteScenarioKind(const std::string& file, uint8_t stage, const std::string& shown = "") {
        const std::string name = shown.empty() ? file.substr(0, file.rfind('.')) : shown;
        ASSERT_TRUE(m_Docs.Write(file, scenario_fixture_file(scenario_fixture_info(name.c_str(), 4, stage)))) << file;
    }
    void WriteLandscape(const std::string& name, const std::string& shown = "") {
        WriteScenarioKind(name + ".sc6", LANDSCAPE_STAGE, shown);
    }
    void WriteWorkspace(const std::string& name) { WriteScenarioKind(name + ".rd6", WORKSPACE_STAGE); }
    void WriteScenario(const std::string& name) { WriteScenarioKind(name + ".sc6", EDITOR_STAGE_FINISHED); }
    // A saved park with neither preview nor summary.
    void BarePark(const std::string& name) {
        ASSERT_TRUE(m_Docs.Write(name + ".sv6", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    }
    // The harness park saved by the game's own saves (preview and summary included), past the
    // session's scripted files.
    void SavePark(const std::string& name) {
        RealFiles([&] {
            int error = 0;
            ASSERT_TRUE(game_save_begin((name + ".sv6").c_str(), FILER_PATH_DOCUMENTS) != 0) << name;
            ASSERT_EQ(park_file_fixture_run(game_save_step, &error), 1) << name << " error " << error;
        });
    }
    void SaveScenarioFile(const std::string& file, bool workspace) {
        editor_set_file_kind(false, workspace);
        RealFiles([&] {
            int error = 0;
            ASSERT_TRUE(scenario_save_begin(file.c_str(), FILER_PATH_DOCUMENTS, false, workspace) != 0) << file;
            ASSERT_EQ(park_file_fixture_run(scenario_save_step, &error), 1) << file << " error " << error;
        });
    }
    template <typename Body>
    void RealFiles(Body body) {
        const ParkFileProvider* scripted = &park_file_provider();
        park_file_provider_set(nullptr);
        body();
        park_file_provider_set(scripted);
    }
    // The session's lists read the folder again.
    void Rescan() {
        scenario_list_scan();
        m_Session->RefreshSavedGames();
    }
    std::string Bytes(const std::string& file) const { return read_file(m_Docs.File(file)); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(m_Docs.File(file)); }

    // ---- Reading back -----------------------------------------------------------------------------
    std::string TextOf(GUIObject* widget) const {
        GUIText* text = widget != nullptr ? GUIText::FromObject(widget) : nullptr;
        return text != nullptr ? text->GetText() : "?";
    }
    static bool Shown(GUIObject* widget) { return widget != nullptr && widget->GetCanDraw(); }
    std::string Message() const {
        auto* dialog = static_cast<LoDialog*>(FindLayout(LAYOUT_DIALOG));
        return dialog != nullptr && dialog->GetMessage() != nullptr ? dialog->GetMessage() : "";
    }
    LoDialogYesNo* Question() const { return static_cast<LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO)); }
    bool PopUpOpen() const { return FindLayout(LAYOUT_TEXT_SELECTOR) != nullptr; }
    int ReleaseSounds() const {
        int n = 0;
        for (const HudHarnessSound& s : Sounds())
            n += s.m_Channel == 2 ? 1 : 0;
        return n;
    }
    void Settle() { Wait(HudHarnessResources::ANIM_SECONDS + 0.2f); }
    // The keyboard's answer, and the keyboard gone as its OK button leaves it.
    void TypeRename(const char* requester, const char* text) {
        Type(requester, text);
        Frames(2);
        Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
        Settle();
    }

    TempDir m_Docs;
};

// The browsers' shared reading back.
class EditorBrowserHarness : public EditorFilesHarness {
protected:
    EditorFileBrowser* Browser(int type) const {
        auto* screen = static_cast<EditorFileBrowser*>(FindLayout(type));
        return screen != nullptr && !screen->IsFinished() ? screen : nullptr;
    }
    EditorFileBrowser* Open(int type) {
        Rescan();
        if (Layouts()->OpenLayout(type, false) == nullptr)
            return nullptr;
        Frames(2);
        return Browser(type);
    }
    bool ConfirmEnabled(EditorFileBrowser* b) const {
        auto* confirm = static_cast<GUIButtonFrame*>(b->GetWidget(EditorFileBrowser::CONFIRM));
        return confirm != nullptr && confirm->IsEnabled();
    }
    std::string ConfirmLabel(EditorFileBrowser* b) const {
        auto* confirm = static_cast<GUIButtonFrame*>(b->GetWidget(EditorFileBrowser::CONFIRM));
        return confirm != nullptr && confirm->GetLabel() != nullptr ? confirm->GetLabel()->GetText() : "?";
    }
    std::vector<std::string> Labels(EditorFileBrowser* b) const {
        std::vector<std::string> labels;
        for (int row = 0; row < b->GetRowCount(); ++row) {
            GUIView* view = b->GetRow(row);
            GUIText* label = view != nullptr ? GUIText::FromObject(view->GetFirstChild()) : nullptr;
            labels.push_back(label != nullptr ? label->GetText() : "?");
        }
        return labels;
    }
    // The preview drawn: it is given the file's picture size only when it is on.
    static bool PreviewOn(EditorFileBrowser* b) {
        GUIPreviewView* preview = GUIPreviewView::FromObject(b->GetWidget(EditorFileBrowser::PREVIEW));
        return preview != nullptr && preview->GetPreviewValues()[0] > 0;
    }
};
