#pragma once
// The facade through which the user interface reaches the game. Screens never touch game
// state: they call the session, which forwards to the game interface and keeps in its own
// body the records the screens read back (the per-frame status, the quick-resume answer,
// the tool results), the key-binding table and the tools' on/off flags. There is one
// session, published in g_GameSession. Main thread only.
#include <cstdint>

#include "game/core/file_exchange_types.h"
#include "game/core/game_session_types.h"
#include "game/core/key_bindings.h"
#include "game/core/locator_types.h"
#include "game/files/records.h"
#include "game/map/footpath_tool.h"
#include "game/map/land_ownership.h"

class GameInterface;

constexpr int GAME_SAVE_NAME_BYTES = 64;
constexpr int32_t TOOL_RESULT_BUY = 14;
constexpr int32_t TOOL_RESULT_PATH_TOOL = 12;
constexpr int32_t TOOL_RESULT_TERRAFORM_PREVIEW = 3;
constexpr int TERRAFORM_SIZE_MAX = 7;
constexpr int TERRAFORM_SURFACE_STYLE_MAX = 13;
constexpr int TERRAFORM_EDGE_STYLE_MAX = 3;
constexpr int32_t TOOL_RESULT_CLEAR_PREVIEW = 5;
constexpr int CLEAR_SCENERY_SIZE_MIN = 1;
constexpr int CLEAR_SCENERY_SIZE_MAX = 5;

// The buy tools' record, room kept after the result for the screens' own fields.
struct BuyToolRecord {
    LandOwnershipResult m_Result;
    uint8_t m_Tail[8];
};
static_assert(sizeof(BuyToolRecord) >= 544);

// The game's shared no-result value (a failed game command).
extern int32_t g_GameNoResult;
constexpr int32_t GAME_NO_RESULT = int32_t(0x80000000u);

// HUD statistics counters the session bumps.
enum : int {
    GAME_COUNTER_UPDATES = 0,
    GAME_COUNTER_RENDERS = 1,
};

class GameSession {
public:
    GameSession() = default;
    // Destroys the game interface.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Makes the game interface, chooses the language, loads the key bindings, clears the
    // status and the tool flags, and lets removed objects stop the views following them.
    void CreateGame(int languageIndex);
    void Update(float dt);
    void Render();
    // Only at status kinds 18 and 19: switches to the after-load mode and returns true.
    bool FinishLoad();
    GameInterface* GetGameInterface() const;
    const GameStatusRecord& GetStatus() const { return m_Status; }

    void OnBecomeActive();
    void OnWillResignActive();
    void EnsureRendererActive();
    // Returns the paused bit as it now stands.
    bool SetPaused(bool paused);
    bool IsPaused() const;
    int SetGameSpeed(unsigned speed);
    int GetGameSpeed() const;

    // Mode requests; each writes its status kind at once.
    void StartFrontEnd();
    void StartScenario(const char* name, int location);
    void LoadParkFile(const char* name, int location);
    void LoadSavedGameIntoEditor(const char* name, int location);
    void LoadIntoScenarioEditor(const char* name, int location);
    void LoadIntoTrackDesigner(const char* name, int location);
    void StartScenarioEditor();
    void StartScenarioEditorWithFile(const char* file, int location);
    void StartTrackDesigner();
    void StartTrackDesignerWithFile(const char* file, int location);
    void StartWorkspaceMode6();
    void StartWorkspaceMode7();
    // Base names: ".sc6", ".rd6" or ".sv6" is added; a long base name is cut so that
    // the extension always fits the 64-byte name.
    void SaveScenario(const char* baseName);
    void SaveLandscape(const char* baseName);
    void SaveWorkspace(const char* baseName);
    void SaveGame(const char* baseName);

    // Finds the newest dump that may be resumed, stamps it and says what it holds.
    const QuickResumeRecord& ResumeQuickSave();
    const QuickResumeRecord& GetResumeRecord() const { return m_Resume; }

    // The interaction mode of the first active tool; with no tool active and the flag
    // set, the view option flags are cleared too.
    void RefreshInputMode(int clearViewOptions);

    // Key bindings (key_bindings.cpp).
    void LoadKeymap();
    // Writes "keymap.cfg" only when something changed since the last load or save.
    void SaveKeymap();
    // -1 for a slot above 63 (taken as unsigned).
    int32_t GetKeyBinding(int slot) const;
    // Slots outside 0 to 63 change nothing.
    void SetKeyBinding(int slot, int32_t value);
    void ResetKeyBindings();
    // Pairs until a slot of -1; pairs outside 0 to 63 are skipped.
    void ApplyDefaultKeyBindings(const KeyBindingPair* list);
    int CountKeyBindings() const;
    bool KeyBindingsDirty() const { return m_KeyBindingsDirty != 0; }

    // Tool flags (0 off); the tools' begin and end methods set them.
    struct ToolFlags {
        uint8_t m_Terraform;
        uint8_t m_ClearScenery;
        uint8_t m_Scenery;
        uint8_t m_RideConstruction;
        uint8_t m_DesignTool;
        uint8_t m_DesignScenerySelection;
        uint8_t m_PathTool;
        uint8_t m_Patrol;
        uint8_t m_BuyLand;
        uint8_t m_BuyRights;
        uint8_t m_LandOwnership;
        uint8_t m_GuestSpawn;
        uint8_t m_ParkEntrance;
    };
    ToolFlags GetToolFlags() const;
    void SetToolFlags(const ToolFlags& flags);

    // File exchange (game_session_exchange.cpp): the records stay here for the screens.
    void BeginExport();
    void ClearExportStatus();
    int32_t ExportFile(const char* name, int location);
    const FileExportRecord& GetExportStatus() const { return m_Export; }
    void ScanImportFiles();
    void ResetImportStatus();
    int32_t CountImportFiles();
    // Normalises the names, lets the design index follow, and counts the received files.
    int32_t PrepareImport();
    uint8_t SetImportFileName(const char* text);
    void ImportFile();
    void SkipImportFile();
    const ImportStatusRecord& GetImportStatus() const { return m_Import; }
    void BeginImportRefresh();
    void ClearImportRefresh();
    void StepImportRefresh();
    const ImportRefreshRecord& GetImportRefresh() const { return m_ImportRefresh; }

    // ---- Editor (game_session_editor.cpp): each syncs the game flags to the HUD after ----
    int EditorPreviousStage();
    int EditorNextStage();
    int ValidateObjectSelection();
    int ToggleObjectSelection(int entry);
    void ShowObjectPreview(int entry);
    int EditorAdjustValue(int id, int32_t value);
    int EditorAdjustBool(int id, bool on);
    int EditorAdjustString(int id, const char* text);
    int EditorAdjustMenuOption(int id, int entry);
    void BeginLandOwnershipTool();
    void EndLandOwnershipTool();
    void ApplyLandOwnership();
    void SetLandOwnershipToolArea(int x, int y, int size);
    void SetLandOwnershipType(int type);
    void BeginGuestSpawnTool();
    void EndGuestSpawnTool();
    void PlaceGuestSpawn();
    void SetGuestSpawnToolPosition(int x, int y, int z, int direction);
    void BeginParkEntranceTool();
    void EndParkEntranceTool();
    void RotateParkEntranceTool(int direction);
    void PlaceParkEntrance();
    void RemoveParkEntranceWithTool();
    void ChangeMapSize(int step);
    void ShuffleInventions();
    void MoveInvention(int entry, int target);
    void ShowInventionPreview(int entry);

    // ---- Tools (game_session_tools.cpp) ----
    // Terraform: land or water over an area; size 0 moves one corner of one tile (land).
    void BeginLandTool();
    void BeginWaterTool();
    void EndTerraformTool();
    void ClearTerraformSelection();
    const TerraformRecord& SetTerraformToolPosition(int32_t x, int32_t y, int size, int corner, int half);
    void SetTerraformApplying(int flag);
    void RefreshTerraformMarkers();
    // The cost preview, with the pause lifted for its tests only.
    void UpdateTerraformGhost();
    const TerraformRecord& UpdateTerraformSelection();
    // In land mode the enabled styles are painted too and their cost is added.
    const TerraformRecord& RaiseTerraform();
    const TerraformRecord& LowerTerraform();
    const TerraformRecord& SetTerraformSurfaceStyle(int style);
    const TerraformRecord& SetTerraformEdgeStyle(int style);
    const TerraformRecord& SetTerraformSurfaceEnabled(int flag);
    const TerraformRecord& SetTerraformEdgeEnabled(int flag);
    const TerraformRecord& ApplyTerraformStyle();
    const TerraformRecord& GetTerraformRecord() const { return m_Terraform; }

    void BeginClearSceneryTool();
    void EndClearSceneryTool();
    void ResetClearSceneryArea();
    // Sizes below 1 become 1, above 5 become 5; the cost preview follows.
    const ClearSceneryRecord& SetClearSceneryArea(int32_t x, int32_t y, int size);
    // The test cost, with the pause lifted for the test only.
    const ClearSceneryRecord& RefreshClearSceneryCost();
    const ClearSceneryRecord& ApplyClearScenery();
    const ClearSceneryRecord& GetClearSceneryRecord() const { return m_ClearScenery; }
    int GetClearScenerySize() const { return m_ClearScenerySize; }

    void BeginSceneryTool();
    void EndSceneryTool();
    void ResetSceneryPlacement();
    // Code 8 for a ghost (bit 0 of ghostFlag), 9 placed, -16 refused with the error text.
    const SceneryPlacementRecord& PlaceScenery(int x, int y, int z, int flags, int quadrant, int kind, int slot,
                                               int rotation, int colours, int ghostFlag);
    const SceneryPlacementRecord& GetSceneryRecord() const { return m_Scenery; }

    void BeginPathTool();
    void EndPathTool();
    void ClearPathToolMessage();
    const FootpathPanelRecord& GetPathToolRecord() const { return m_PathRecord; }

    void BeginBuyLandTool();
    void BeginBuyRightsTool();
    void EndBuyLandTool();
    void EndBuyRightsTool();
    const BuyToolRecord& BuyLandAt(int32_t x, int32_t y);
    const BuyToolRecord& BuyRightsAt(int32_t x, int32_t y);
    const BuyToolRecord& GetBuyRecord() const { return m_Buy; }

    // Code 7 with the cost, or -15 with the game's error text.
    const ToolResult& DestroyLocatedObject(const Locator& locator, int a);
    // Null when nobody of the type is found (the kept locator is then unchanged).
    const Locator* FindNearestStaff(int type, int32_t x, int32_t y);

private:
    void SaveScenarioFile(const char* baseName, const char* extension, int finished, int workspace);
    void ClearToolFlags();
    const TerraformRecord& TerraformChange(bool raise);
    // Paints the enabled styles (a test when asked): the cost, or the no-result value.
    int32_t PaintTerraformStyles(bool test, uint8_t* result);
    void ReadTerraformCentre();

    // Members in the order of the design; the records of later tools join them in place.
    GameStatusRecord m_Status;
    QuickResumeRecord m_Resume;
    // pick result, world-info record and train record: with the view picks and locators
    ToolResult m_DestroyResult;
    int32_t m_DestroyX;
    int32_t m_DestroyY;
    int32_t m_DestroyZ;
    // ride construction title and design-scenery toggle records: with their tools
    Locator m_MechanicLocator;
    // guest drop result: with the pick-up
    Locator m_NearestStaffLocator;
    // view-target, view-subject and snapshot name records: with the view operations
    ScenarioRecord m_ScenarioRecord;
    // person trail record: with the trails
    TerraformRecord m_Terraform;
    uint8_t m_TerraformActive;
    uint8_t m_TerraformLandMode;
    uint8_t m_TerraformApplying;
    int32_t m_TerraformAreaX;  // -1: no position
    int32_t m_TerraformAreaY;
    int32_t m_TerraformCentreX;
    int32_t m_TerraformCentreY;
    int32_t m_TerraformSize;
    int32_t m_TerraformCorner;
    ClearSceneryRecord m_ClearScenery;
    uint8_t m_ClearSceneryActive;
    int32_t m_ClearSceneryX;
    int32_t m_ClearSceneryY;
    int32_t m_ClearScenerySize;
    SceneryPlacementRecord m_Scenery;
    PickResult m_SignPick;
    uint8_t m_SceneryActive;
    uint8_t m_RideConstructionActive;
    Locator m_ConstructionRideLocator;
    uint8_t m_DesignToolActive;
    uint8_t m_DesignScenerySelection;
    uint8_t m_PathToolActive;
    FootpathPanelRecord m_PathRecord;
    uint8_t m_PatrolToolActive;
    uint8_t m_BuyLandActive;
    uint8_t m_BuyRightsActive;
    BuyToolRecord m_Buy;
    uint8_t m_LandOwnershipActive;
    uint8_t m_GuestSpawnActive;
    uint8_t m_ParkEntranceActive;
    FileExportRecord m_Export;
    ImportStatusRecord m_Import;
    ImportRefreshRecord m_ImportRefresh;
    int32_t m_KeyBindings[KEY_BINDING_SLOTS];
    uint8_t m_KeyBindingsDirty;
    // cursor-info record: with the locators

    // ---- Drawing (game_session_draw.cpp): the park map, object pictures, the file preview ----
public:
    static constexpr int FILE_PREVIEW_SIZE = 512;
    static constexpr int FILE_PREVIEW_PALETTE_BYTES = 256 * 3;  // blue, green, red
    // A park file's preview block: width and height (u16, both 512), the pixels, the palette.
    static constexpr size_t FILE_PREVIEW_BLOCK_BYTES = 4 + size_t(FILE_PREVIEW_SIZE) * FILE_PREVIEW_SIZE + 768;
    static constexpr int SNAPSHOT_NAME_BYTES = 256;

    // Composes the park map's picture and draws it with its lower-left corner at (x, y).
    void DrawParkMap(int32_t x, int32_t y);
    // The picture of a preview record in the rectangle through the sprite preview cache; the
    // frame is the time x 32 as a byte.
    void DrawObjectButtonImage(const struct SpritePreviewRecord* entry, int animate, int flags, float time, float x,
                               float y, float width, float height);
    // "Screen snapshot - size %d"; the picture of the main view's area at the size code. The
    // saved name, or null when no picture was made.
    const char* TakeScreenSnapshot(int sizeCode);
    // A preview block as a park file holds it; anything but a whole 512 x 512 block is
    // refused with a line and leaves no preview. The grey factor greys the palette at draw.
    bool LoadFilePreview(const uint8_t* block, size_t size, int greyFactor);
    void ClearFilePreview();
    bool HasFilePreview() const { return m_FilePreview.m_Present != 0; }
    // The centred part of the preview (the crop clamped to 512 x 512) at the rectangle, its
    // palette alpha from `alpha` (0 to 1). Nothing without a preview or a renderer.
    void DrawFilePreview(float x, float y, float width, float height, int32_t cropWidth, int32_t cropHeight,
                         float alpha);

private:
    struct FilePreview {
        uint8_t m_Present;
        uint8_t m_GreyFactor;
        uint8_t m_Pixels[FILE_PREVIEW_SIZE * FILE_PREVIEW_SIZE];
        uint8_t m_Palette[FILE_PREVIEW_PALETTE_BYTES];
    };
    FilePreview m_FilePreview;
    char m_SnapshotName[SNAPSHOT_NAME_BYTES];
};

extern GameSession* g_GameSession;

// Deletes any previous session, sets the shared no-result value and publishes a new,
// value-initialised session.
GameSession* game_session_create();
void game_session_destroy();
