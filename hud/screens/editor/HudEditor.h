#pragma once
// The scenario editor's and track designer's HUD object, in place of the park HUD while an
// editor mode runs: it owns the park-view input and at most one in-world tool, opens the
// stage bar and the stage screens, moves between stages, and runs saves, loads and the quit
// only once the screen that asked for them has closed. Published in g_HudEditor while one
// exists.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/IExternalObject.h"

struct EditorStateRecord;
class Hud3DView;
class HudPath;
class HudRide;
class HudScenery;

class HudEditor;
inline HudEditor* g_HudEditor = nullptr;

// What waits for its asking screen to close (or for the game to finish it).
// The settings the editor's option and objective windows send through the session's
// EditorAdjust* calls: the game's EditorSetting (HudEditor.cpp asserts each), named for what
// the windows mean by them.
enum HudEditorSetting : int {
    SETTING_NO_MONEY = 0,
    SETTING_FORBID_MARKETING = 1,
    SETTING_CASH = 2,
    SETTING_LOAN = 3,
    SETTING_MAXIMUM_LOAN = 4,
    SETTING_INTEREST_RATE = 5,
    SETTING_PREFER_LESS_INTENSE = 6,
    SETTING_PREFER_MORE_INTENSE = 7,
    SETTING_GUEST_CASH = 8,
    SETTING_GUEST_HAPPINESS = 9,
    SETTING_GUEST_HUNGER = 10,
    SETTING_GUEST_THIRST = 11,
    SETTING_FORBID_TREE_REMOVAL = 12,
    SETTING_FORBID_LANDSCAPE = 13,
    SETTING_FORBID_HIGH_CONSTRUCTION = 14,
    SETTING_HARDER_PARK_RATING = 15,
    SETTING_HARDER_GUEST_GENERATION = 16,
    SETTING_ENTRY_TYPE = 17,
    SETTING_LAND_PRICE = 18,
    SETTING_RIGHTS_PRICE = 19,
    SETTING_ENTRY_PRICE = 20,
    SETTING_OBJECTIVE = 21,
    SETTING_BRAND = 21,  // the brand toggle's switch (EditorAdjustBool), not the objective menu
    SETTING_VALUE_A = 22,
    SETTING_VALUE_B = 23,
    SETTING_DATE = 24,
    SETTING_CLIMATE = 25,
    SETTING_PARK_NAME = 26,
    SETTING_SCENARIO_NAME = 27,
    SETTING_GROUP = 28,
    SETTING_DESCRIPTION = 29,
};

enum EditorPendingAction : int32_t {
    EDITOR_PENDING_NONE = 0,
    EDITOR_PENDING_QUIT = 3,
    EDITOR_PENDING_LEAVING = 4,
    EDITOR_PENDING_SAVE_LANDSCAPE = 5,
    EDITOR_PENDING_SAVE_WORKSPACE = 6,
    EDITOR_PENDING_SAVE_SCENARIO = 7,
    EDITOR_PENDING_LOAD_EDITOR = 8,
    EDITOR_PENDING_LOADING_EDITOR = 9,
    EDITOR_PENDING_LOAD_SAVED_GAME = 10,
    EDITOR_PENDING_LOADING_SAVED_GAME = 11,
    EDITOR_PENDING_LOAD_DESIGNER = 12,
    EDITOR_PENDING_LOADING_DESIGNER = 13,
    EDITOR_PENDING_SAVING_SCENARIO = 14,
};

class HudEditor : public IExternalObject {
public:
    // The stage word of the record.
    static constexpr int STAGE_OBJECT_SELECTION = 0;
    static constexpr int STAGE_LANDSCAPE = 1;
    static constexpr int STAGE_INVENTIONS = 2;
    static constexpr int STAGE_OPTIONS = 3;
    static constexpr int STAGE_OBJECTIVE = 4;
    static constexpr int STAGE_SAVE_LANDSCAPE = 5;
    static constexpr int STAGE_TRACK_DESIGNER = 6;
    static constexpr int STAGE_DESIGN_MANAGER = 7;
    static constexpr int NAME_BYTES = 64;
    static constexpr int CURSOR_HAND = 6;

    HudEditor();
    ~HudEditor() override;
    HudEditor(const HudEditor&) = delete;
    HudEditor& operator=(const HudEditor&) = delete;

    // The per-frame step; never ends the object itself (HudManager deletes it once the
    // front end runs).
    bool Update(float dt) override;
    void MarkFinished() { m_Finished = 1; }

    // ---- The record: every caller of an editor operation of the session stores its answer ----
    void SetStateRecord(const EditorStateRecord* record) { m_StateRecord = record; }
    const EditorStateRecord* GetStateRecord() const { return m_StateRecord; }

    // ---- Stages ----
    int GetStage() const;
    void NextStage();
    void PreviousStage();
    void OpenStageLayout();
    void CloseStageLayouts();

    // ---- Tools: opening one closes every other first ----
    void CloseAllTools();
    void OpenTerraform();
    void OpenSceneryTool();
    void OpenPathTool();
    void OpenRideTool(int flag);
    void CloseSceneryTool();
    void ClosePathTool();
    void CloseRideTool();
    HudScenery* GetSceneryTool() const { return m_SceneryTool; }
    HudPath* GetPathTool() const { return m_PathTool; }
    HudRide* GetRideTool() const { return m_RideTool; }
    Hud3DView* GetViewInput() const { return m_ViewInput; }

    // ---- Saves, loads and the quit, run once the asking screen has gone ----
    void RequestSaveLandscape(const char* name);
    void RequestSaveWorkspace(const char* name);
    void RequestSaveScenario(const char* name);
    void RequestLoadIntoScenarioEditor(const char* name, int32_t location);
    void RequestLoadSavedGame(const char* name, int32_t location);
    void RequestLoadIntoTrackDesigner(const char* name, int32_t location);
    // Acts once.
    void QuitEditor();
    bool IsQuitting() const {
        return m_PendingAction == EDITOR_PENDING_QUIT || m_PendingAction == EDITOR_PENDING_LEAVING;
    }
    int32_t GetPendingAction() const { return m_PendingAction; }
    // A finished load: the next update rebuilds the stage bar and the stage screen.
    void ClearFinishedLoad();
    // A finished scenario save becomes the quit.
    void ContinueQuitAfterSave();
    // A save the game could not make: after a scenario save the next update brings the stage
    // bar and the stage screen back over the kept workspace (the others closed nothing).
    void OnSaveFailed();
    bool IsStarted() const { return m_Started != 0; }

    // A tap on the world: the sign, banner or (in the track designer) ride window.
    void OpenInfoAtPoint(const MthVector2& point, int view);

    // ---- Engine events ----
    void OnTouchBegan(int index, const MthVector2& position) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnInputReleased(int keyCode, int modifiers) override;
    void OnMouseWheel(float dx, float dy) override;
    void OnMouseButtonDown(int button) override;
    void OnMouseButtonUp() override;
    void OnEvent(GUIObject* sender, int eventType) override;

private:
    void StartEditor();
    void CreateViewInput();
    // The waiting save, load or quit once its screen has gone; true when this object is gone.
    bool RunPendingAction();
    void ChangeStage(bool forward);
    // False (with a line) while another action is pending or when the name does not fit.
    bool TakeRequest(const char* name, char* into);
    void RequestLoad(int32_t action, const char* name, int32_t location);
    void TearDownForRequest(bool designerBar);
    void OpenInfoFor(const MthVector2& point, int view);
    void UpdatePointer(float dt);
    void PointerConstructionClick(const MthVector2& point, bool selector);
    bool DraggingWithPointer() const;

    const EditorStateRecord* m_StateRecord = nullptr;
    int32_t m_PendingAction = EDITOR_PENDING_NONE;
    char m_SaveName[NAME_BYTES] = {};
    char m_LoadName[NAME_BYTES] = {};
    int32_t m_LoadLocation = 0;
    Hud3DView* m_ViewInput = nullptr;
    HudScenery* m_SceneryTool = nullptr;
    HudPath* m_PathTool = nullptr;
    HudRide* m_RideTool = nullptr;
    MthVector2 m_LastPointer{};
    uint8_t m_Started = 0;
    uint8_t m_TapPending = 0;
    uint8_t m_ClickPending = 0;
    uint8_t m_StillClick = 0;
    uint8_t m_Finished = 0;
};
