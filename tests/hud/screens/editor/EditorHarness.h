#pragma once
// The scenario editor and the track designer as an author reaches them: the game starts on the
// title park, the front end asks for the editor, the session switches (status kind 5, or 6 in the
// designer) and HudEditor runs. On the headless GL engine, since the session runs only with its
// renderer up. The object list is a small fixture set written by the object file writer: the
// objects a scenario needs (a footpath, a ride, a park entrance, water) and one more ride and a
// shrub. Editor screens that are not in the build yet stand in as rootless stubs, so a screen
// that lands is used at once.
//
// Use: derive a fixture (a GL test file), call EnterScenarioEditor() or EnterTrackDesigner() at
// the start of a test (each ASSERTs on its way; check HasFatalFailure() after), then read the
// record (Record()), move stages (Editor()->NextStage() or GoToStage(n)) and tick (Frames, Wait).
// Object(name) gives the list index ToggleObjectSelection takes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/editor_state_record.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "hud/AppManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/editor/HudEditor.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/ObjectFileBuilder.h"
#include "tests/support/TempDir.h"

class EditorHarness : public FrontEndHarness {
public:
    static constexpr uint8_t STATUS_SCENARIO_EDITOR = GAME_STATUS_PLAYING_FIRST + 2;  // 5
    static constexpr uint8_t STATUS_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;   // 6
    static constexpr uint8_t STATUS_EXPORT = GAME_STATUS_PLAYING_FIRST + 5;           // 8

    // The fixture objects by identifier (also their names in the list).
    static constexpr const char* PATH = "EPATH";
    static constexpr const char* RIDE = "ERIDE";
    static constexpr const char* OTHER_RIDE = "ERIDE2";
    static constexpr const char* ENTRANCE = "EENTR";
    static constexpr const char* WATER = "EWATER";
    static constexpr const char* SHRUB = "ESHRUB";

protected:
    EditorHarness() {
        m_Options.m_Gl = true;
        Stub(LAYOUT_DIALOG);
        StubLayoutShape rootless;
        rootless.m_Root = false;
        for (int type = LAYOUT_EDITOR_MAIN01; type <= LAYOUT_EDITOR_SAVE; ++type)
            if (HudLayoutRegistry::Find(type) == nullptr)
                Stub(type, rootless);
    }

    // Object files of the build's resource folder to list with the fixture's (set before entering).
    std::vector<std::string> m_ShippedObjects;

    // The scenario editor entered from the front end: stage 0, status kind 5, HudEditor made.
    void EnterScenarioEditor() { Enter(false); }
    // The track designer entered from the front end: status kind 6, at stage 6 (the game
    // selects every object itself there).
    void EnterTrackDesigner() { Enter(true); }

    HudEditor* Editor() const { return Hud()->GetHudEditor(); }
    int Kind() const { return m_Session->GetStatus().m_Kind; }
    // The session's record as the last editor call left it.
    const EditorStateRecord& Record() const { return m_Session->GetEditorRecord(); }
    // The record refilled now (as every editor call does) and handed to the controller.
    const EditorStateRecord& Refresh() {
        const EditorStateRecord* record = m_Session->SyncGameFlagsToHud();
        if (Editor() != nullptr)
            Editor()->SetStateRecord(record);
        return *record;
    }
    // A screen opened with argument 0 through the opener its type takes (as the controller does).
    HudLayout* OpenScreen(int type) {
        const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
        if (entry != nullptr && (entry->m_Forms & HUD_OPEN_WITH_ARG) == 0)
            return Layouts()->OpenLayout(type, false);
        return Layouts()->OpenLayoutWithArg(type, 0, false);
    }
    bool Open(int type) const {
        const HudLayout* layout = FindLayout(type);
        return layout != nullptr && !layout->IsFinished();
    }

    // The list index of a fixture object (what ToggleObjectSelection takes), -1 when missing.
    static int Object(const char* identifier) {
        for (int i = 0; i < plugin_list_count(); ++i) {
            const ObjectListEntry* entry = plugin_list_entry(i);
            if (entry != nullptr && entry->m_DisplayName != nullptr && std::string(entry->m_DisplayName) == identifier)
                return i;
        }
        return -1;
    }
    // Whether the session's record shows the object ticked.
    bool Selected(const char* identifier) {
        const int index = Object(identifier);
        const EditorStateRecord& record = Refresh();
        for (int i = 0; i < record.m_ObjectEntryCount; ++i)
            if (record.m_ObjectEntries[i].m_Index == index)
                return record.m_ObjectEntries[i].m_Selected != 0;
        return false;
    }
    // Ticks the object (through the session, the record handed on); false when it was refused.
    bool Select(const char* identifier) {
        const int index = Object(identifier);
        if (index < 0)
            return false;
        const EditorStateRecord* record = m_Session->ToggleObjectSelection(index);
        if (Editor() != nullptr)
            Editor()->SetStateRecord(record);
        return record->m_Accepted != 0;
    }
    // What the object stage needs to move on: one of each required type (the designer's
    // object stage needs a ride and water).
    void SelectRequiredObjects(bool designer = false) {
        for (const char* id :
             designer ? std::vector<const char*>{RIDE, WATER} : std::vector<const char*>{PATH, RIDE, ENTRANCE, WATER})
            EXPECT_TRUE(Select(id)) << id;
    }

    // The editor put straight into a stage (no checks), the record refilled and the stage's
    // screens opened as a stage change opens them.
    void GoToStage(uint8_t stage) {
        editor_set_stage(stage);
        editor_enter_stage();
        Refresh();
        if (Editor() != nullptr) {
            Editor()->CloseStageLayouts();
            Editor()->OpenStageLayout();
        }
        Frames(1);
    }

    template <typename Condition>
    bool RunUntil(Condition done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i)
            Frames(1);
        return done();
    }

private:
    void WriteObjects() {
        filer_set_search_path(FILER_PATH_EXTENDED, m_Extended.Path().c_str());
        ObjectFileWriter ride(OBJECT_TYPE_RIDE, RIDE, RIDE);
        ObjectFileWriter other(OBJECT_TYPE_RIDE, OTHER_RIDE, OTHER_RIDE);
        for (ObjectFileWriter* w : {&ride, &other}) {
            w->SetU8(RIDE_OBJECT_RIDE_TYPES, 0);
            w->SetU8(RIDE_OBJECT_RIDE_TYPES + 1, 255);
            w->SetU8(RIDE_OBJECT_RIDE_TYPES + 2, 255);
        }
        const std::vector<ObjectFileWriter> set = {
            ObjectFileWriter(OBJECT_TYPE_FOOTPATH, PATH, PATH),
            ride,
            other,
            ObjectFileWriter(OBJECT_TYPE_PARK_ENTRANCE, ENTRANCE, ENTRANCE),
            ObjectFileWriter(OBJECT_TYPE_WATER, WATER, WATER),
            ObjectFileWriter(OBJECT_TYPE_SMALL_SCENERY, SHRUB, SHRUB),
        };
        for (const ObjectFileWriter& w : set)
            object_file_write(m_Objects.Path(), w);
        // The game's own objects a test asks for, beside the fixture's.
        for (const std::string& file : m_ShippedObjects) {
            std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            ASSERT_FALSE(bytes.empty()) << file;
            ASSERT_TRUE(m_Objects.Write(file, bytes)) << file;
        }
        filer_set_search_path(FILER_PATH_RESOURCES, m_Objects.Path().c_str());
        plugin_data_init();
        // The cache check counts the files the rebuild then lists.
        if (plugin_list_load_cache() != 1) {
            plugin_list_rebuild_begin();
            for (int i = 0; i < 100 && !plugin_list_rebuild_step(); ++i) {
            }
        }
        // The game reads an object's file again whenever it loads one (a preview, the selection
        // applied): the resources stay on the objects' folder, with the front end's park beside them.
        ASSERT_TRUE(m_Objects.Write("quandle park.sea", "title"));
    }

    void Enter(bool designer) {
        // The launch: start-up, the front end and its title park's (scripted) load.
        ASSERT_TRUE(m_Dir.Write("quandle park.sea", "title"));
        App()->OnDidBecomeActive();
        ASSERT_TRUE(RunUntil([this] { return Hud()->IsHudStarted(); }, 600));
        ASSERT_TRUE(RunUntil([this] { return Kind() == GAME_STATUS_PLAYING_FIRST && Front() != nullptr; }));
        WriteObjects();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(plugin_list_count(), 6 + int(m_ShippedObjects.size()));
        if (designer)
            Front()->RequestTrackDesigner();
        else
            Front()->RequestScenarioEditor();
        const uint8_t kind = designer ? STATUS_TRACK_DESIGNER : STATUS_SCENARIO_EDITOR;
        ASSERT_TRUE(RunUntil([this, kind] { return Kind() == kind && Editor() != nullptr; }, 240))
            << "status " << Kind();
        Frames(1);
        Refresh();
    }

    TempDir m_Objects;
    TempDir m_Extended;
};
