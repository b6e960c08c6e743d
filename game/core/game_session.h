#pragma once
// The facade through which the user interface reaches the game. Screens never touch game
// state: they call the session, which forwards to the game interface and keeps in its own
// body the records the screens read back (the per-frame status, the quick-resume answer,
// the tool results), the key-binding table and the tools' on/off flags. There is one
// session, published in g_GameSession. Main thread only.
#include <cstdint>

#include "game/core/editor_state_record.h"
#include "game/core/file_exchange_types.h"
#include "game/core/game_interface.h"
#include "game/core/game_session_types.h"
#include "game/core/key_bindings_types.h"
#include "game/core/locator_preview_types.h"
#include "game/core/locator_types.h"
#include "game/files/records.h"
#include "game/files/track_design_place.h"
#include "game/files/track_design_preview.h"
#include "game/map/footpath_tool.h"
#include "game/map/land_ownership.h"
#include "game/map/scenery_tool.h"
#include "game/paint/sprite_preview_types.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_pickup.h"
#include "game/rides/research_texts.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_window_preview.h"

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
    // Scans the documents folder for received files; the import status record, its total the
    // number of files waiting.
    const ImportStatusRecord& ScanImportFiles();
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

    // ---- Editor (game_session_editor.cpp): each refills the editor record after and
    // returns it; the HUD's copy of the game flags follows too ----
    const EditorStateRecord* EditorPreviousStage();
    const EditorStateRecord* EditorNextStage();
    int ValidateObjectSelection();
    const EditorStateRecord* ToggleObjectSelection(int entry);
    const EditorStateRecord* ShowObjectPreview(int entry);
    const EditorStateRecord* EditorAdjustValue(int id, int32_t value);
    const EditorStateRecord* EditorAdjustBool(int id, bool on);
    const EditorStateRecord* EditorAdjustString(int id, const char* text);
    const EditorStateRecord* EditorAdjustMenuOption(int id, int entry);
    const EditorStateRecord* BeginLandOwnershipTool();
    const EditorStateRecord* EndLandOwnershipTool();
    const EditorStateRecord* ApplyLandOwnership();
    const EditorStateRecord* SetLandOwnershipToolArea(int x, int y, int size);
    const EditorStateRecord* SetLandOwnershipType(int type);
    const EditorStateRecord* BeginGuestSpawnTool();
    const EditorStateRecord* EndGuestSpawnTool();
    const EditorStateRecord* PlaceGuestSpawn();
    const EditorStateRecord* SetGuestSpawnToolPosition(int x, int y, int z, int direction);
    const EditorStateRecord* BeginParkEntranceTool();
    const EditorStateRecord* EndParkEntranceTool();
    // Moves the entrance ghost to what lies under the main view's point.
    const EditorStateRecord* UpdateParkEntranceToolAtScreenPoint(int32_t sx, int32_t sy);
    const EditorStateRecord* RotateParkEntranceTool(int direction);
    const EditorStateRecord* PlaceParkEntrance();
    const EditorStateRecord* RemoveParkEntranceWithTool();
    const EditorStateRecord* ChangeMapSize(int step);
    const EditorStateRecord* ShuffleInventions();
    const EditorStateRecord* MoveInvention(int entry, int target);
    const EditorStateRecord* ShowInventionPreview(int entry);
    // The record as last refilled.
    const EditorStateRecord& GetEditorRecord() const { return m_EditorRecord; }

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

    // Ride construction: the state record stays here for the construction screens. Construction
    // is active from CreateRide on, even when the ride cannot be made (-18 with the error), until
    // the screen ends it.
    const RideConstructionState& CreateRide(int type, int variant, int32_t a, int32_t b);
    // -18 with the error while a construction is active (that one goes on).
    const RideConstructionState& BeginRideConstruction(const Locator& locator);
    // Construction of the picked piece; the view options it switches on stay on with the old ones.
    const RideConstructionState& BeginRideConstructionFromLocator(const Locator& locator);
    void EndRideConstruction();
    const RideConstructionState& GetRideConstructionStatus() const { return m_Construction; }
    const RideConstructionState& SelectConstructionPositionAtScreenPoint(int view, int32_t sx, int32_t sy);
    const RideConstructionState& UpdateRideConstructionAtScreenPoint(int view, int32_t sx, int32_t sy);
    // The construction moved to a tile (world units) and height the caller picked (first-piece
    // positioning, the maze cursor); the screen point goes with it.
    const RideConstructionState& UpdateRideConstructionAtScreenPoint(int32_t x, int32_t y, int32_t height, int32_t sx,
                                                                     int32_t sy);
    const RideConstructionTitle& GetRideConstructionTitle();
    const RideConstructionState& RideConstructionButton(int button);
    const RideConstructionState& SelectSpecialTrackPiece(int piece);
    const RideConstructionState& CreateRideConstructionPreview();
    int GetLocatorRideIndex(const Locator& locator);
    int GetConstructionRide();
    // Cleared when no ride with a reference tile is being built.
    const Locator& GetConstructionRideLocator();

    // Code 7 with the cost, or -15 with the game's error text.
    const ToolResult& DestroyLocatedObject(const Locator& locator, int a);
    // Null when nobody of the type is found (the kept locator is then unchanged).
    const Locator* FindNearestStaff(int type, int32_t x, int32_t y);

    // ---- Forwards (game_session_forwards.cpp): the game interface's answer unchanged, or
    // the session's own record filled by it ----
    // The HUD's copy of the game flags, then the editor record, refilled.
    const EditorStateRecord* SyncGameFlagsToHud();
    int GetFileListPeakCount() const;
    bool HasInvalidParkData() const;
    void ClearInvalidParkData();
    int CountCompletedInGroup(int group) const;
    int CountUnlockedInGroup(int group) const;
    ScenarioListEntry* GetScenarioGroupHead(int group) const;
    ScenarioListEntry* GetScenarioGroup(int n) const;
    ScenarioListEntry* GetLandscapeList() const;
    ScenarioListEntry* GetWorkspaceList() const;
    ScenarioListEntry* GetScenarioFileList() const;
    SavedGameEntry* GetSavedGameList() const;
    void OnCloudDocumentLoaded(const void* document);
    int IsCloudDocumentReady() const;
    int CanSaveOverExisting() const;
    // A copy of the record kept here, null when there is none.
    const ScenarioRecord* GetScenarioRecord(int n);
    void SetScenarioWinnerName(const char* name);
    const char* MakeSafeFileName(const char* text);
    const char* SanitiseFileName(const char* text);
    const char* GetFileDisplayName() const;
    const char* GetScenarioFileName() const;
    const char* GetParkFileName() const;
    void RefreshSavedGames();
    void ReceiveCloudFile(const char* path);
    void OnCloudWriteDone(bool success);
    void ReportScenarioGroupCompletion();
    bool SavedParkExists(const char* name) const;
    void DeleteSavedPark(const char* name);
    bool HasFreeSavedGameEntry() const;
    int RenameSavedPark(const char* from, const char* to);
    bool ScenarioFileExists(const char* name) const;
    bool DeleteScenarioFile(const char* name);
    int RenameScenarioFile(const char* from, const char* to);
    bool LandscapeFileExists(const char* name) const;
    // A workspace (".rd6") of that name, without its extension, in the documents folder.
    bool WorkspaceFileExists(const char* name) const;
    bool DeleteWorkspaceFile(const char* name);
    int RenameWorkspaceFile(const char* from, const char* to);
    void ReplaceReservedFileCharacters(char* text);
    int GetDebugOptionCount() const;
    const char* GetDebugOptionName(int n) const;
    bool IsDebugOptionOn(int n) const;
    bool IsDebugOptionHeader(int n) const;
    // Every view is redrawn after: options change what they show.
    void PressDebugOption(int n);
    int GetScreenshotScale(int sizeCode) const;
    bool IsGameInitialised() const;
    const char* GetVersionString() const;
    void SetGameAudioSuppressed(bool on);
    int HasStorageSpace(uint64_t bytes) const;
    // Only logged: the snapshot's record says the rest.
    void OnSnapshotComplete(int reason);

    // Options: each setter answers the value in force.
    int SetCurrency(int currency);
    int GetCurrency() const;
    bool SetMusicOn(bool on);
    bool GetMusicOption() const;
    bool IsMusicPlaying() const;
    bool SetSoundOn(bool on);
    bool GetSoundOption() const;
    bool SetMessageSoundOn(bool on);
    bool GetMessageSoundOption() const;
    bool IsMessageSoundOn() const;
    bool SetButtonSoundOn(bool on);
    bool GetButtonSoundOption() const;
    bool AreButtonSoundsOn() const;
    int SetMeasurementUnits(int units);
    int GetMeasurementUnits() const;
    int SetTemperatureUnits(int units);
    int GetTemperatureUnits() const;
    bool SetHeightMarkers(int on);
    bool GetHeightMarkers() const;
    bool SetSmoothing(bool on);
    bool GetSmoothing() const;
    bool SetExportPlugIns(bool on);
    bool GetExportPlugIns() const;
    int SetGridlines(int mode);
    int GetGridlines() const;
    int SetConstructionMarkers(int on);
    int GetConstructionMarkers() const;
    bool SetRealNames(bool on);
    bool GetRealNames() const;
    bool SetUppercaseBanners(bool on);
    bool GetUppercaseBanners() const;
    // One bit of the view option flags word.
    void SetViewOption(int bit, bool on);
    bool GetViewOption(int bit) const;
    bool SetLoadingTips(bool on);
    bool GetLoadingTips() const;
    bool SetLoadingFacts(bool on);
    bool GetLoadingFacts() const;
    int SetLoadingTipIndex(int index);
    int GetLoadingTipIndex() const;
    bool SetCloudSave(bool on);
    bool GetCloudSave() const;
    bool SetTutorialHints(bool on);
    bool GetTutorialHints() const;
    void ResetTutorialHintsSeen();
    bool MarkTutorialHintSeen(int hint);
    bool IsTutorialHintSeen(int hint) const;
    bool SetGuestIncome(bool on);
    bool GetGuestIncome() const;
    bool SetReverseRightMouse(bool on);
    bool GetReverseRightMouse() const;
    bool SetTouchScreenUI(bool on);
    bool GetTouchScreenUI() const;
    uint32_t SetViewScrollSpeed(uint32_t step);
    uint32_t GetViewScrollSpeed() const;
    uint32_t SetTooltipDelay(uint32_t step);
    uint32_t GetTooltipDelay() const;

    // Views: the picks fill the session's pick result.
    int CreateView(int zoomKind);
    void ReleaseView(int view);
    void SetViewLinkedView(int view, int other);
    void SetSoundListenerView(int view);
    void GetViewZoom(int view, int* level, int* step) const;
    float GetViewZoomScale(int view) const;
    void SetViewZoomScale(int view, float scale);
    void ZoomViewIn(int view);
    // The window took a new size (pixels): the park view fills it.
    void ResizeMainView(int32_t width, int32_t height);
    void ZoomViewOut(int view);
    void ResetViewZoom(int view);
    int GetViewRotation(int view) const;
    void SetViewRotation(int view, int rotation);
    int RotateView(int view, int turns);
    float GetViewPixelScale(int view) const;
    bool WorldToViewPoint(int view, int32_t x, int32_t y, int32_t z, int32_t* sx, int32_t* sy);
    int32_t DisplayToViewDistance(int32_t d) const;
    int64_t GetLocatorUniqueId(const Locator& locator);
    int64_t GetLocatorUniqueId(const Locator& locator, uint32_t secondary);
    void SetViewFollowTarget(int view, int64_t uniqueId, int32_t kind);
    void SwapViewTargets(int view);
    void ClearViewAlternateTarget(int view, int64_t value);
    void StopViewsFollowing(int64_t uniqueId);
    void DrawView(int view, int32_t x, int32_t y, int32_t width, int32_t height);
    void DrawViewAt(int view, int32_t x, int32_t y, int32_t width, int32_t height);
    int DrawViewWithShader(int view, float x, float y, float width, float height);
    int DrawViewResized(int view, int region, int32_t x, int32_t y, int32_t width, int32_t height);
    GameViewScroll BeginViewScroll(int view);
    GameViewScroll ScrollView(int view, int32_t dx, int32_t dy, int32_t flag);
    GameViewScroll ApplyViewScroll(int view);
    void ScrollViewByZoomSteps(int view, int32_t a, int32_t b);
    int UpdateViewScroll(int view, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t height,
                         float scale);
    GameViewScroll EndViewScroll(int view);
    // The moves below first stop the view following (the smoothing is the kind).
    int SetViewCentre(int view, int32_t x, int32_t y, int32_t z, int32_t smoothing);
    void CentreViewOnScreenPoint(int view, int32_t sx, int32_t sy, int32_t smoothing);
    void ZoomMainViewToObject(const Locator& locator, uint32_t secondary, int32_t smoothing);
    void ZoomViewToObject(int view, const Locator& locator, uint32_t secondary, int32_t smoothing);
    void SetViewScrollOrigin(int view, int32_t x, int32_t y);
    const GameViewSubjectInfo& GetViewSubjectInfo(int view, int nameFlag);
    const ViewTargetRecord& PickRandomViewTarget(int kind);
    const PickResult& LocateAtScreenPoint(int view, int32_t sx, int32_t sy, uint32_t mask);
    const PickResult& LocateLandAtScreenPoint(int view, int32_t sx, int32_t sy, int32_t height);
    int PickTileEdgeAtScreenPoint(int view, int32_t sx, int32_t sy, int32_t* x, int32_t* y, int32_t* height,
                                  uint8_t* edge, int* kind, int flags);
    const PickResult& LocateRideEntranceAtScreenPoint(int view, int32_t sx, int32_t sy, int station, int side);
    const PickResult& RepaintAtScreenPoint(int view, int32_t sx, int32_t sy, int colour1, int colour2, int colour3);
    // The ride window's paint mode: the track piece under the point takes the colour scheme
    // when it is the ride's own.
    bool PaintRideTrackAtScreenPoint(int view, int32_t sx, int32_t sy, int ride, int scheme);
    const PickResult& LocatorFromTypeAndIndex(int type, uint32_t index);
    // The low byte is the type, the next 16 bits the index.
    const PickResult& LocatorFromUniqueId(int64_t uniqueId);
    const PickResult& GetPickResult() const { return m_Pick; }
    void GetLandInfoAt(int tileX, int tileY, int* x, int* y, int* height) const;
    bool GetBusiestRideStation(int* tileX, int* tileY) const;

    // Sprite previews.
    void SetPreviewBackgroundColour(uint32_t rgba);
    void SetPreviewAlpha(uint8_t alpha);
    void SetSpritePreviewMode(uint32_t mode);
    void SetSpritePreviewColours(int colour0, int colour1, int colour2);
    void DrawGuestPreview(int guest, int frame, float x, float y, float width, float height, int flags);
    void DrawCarriedItemPreview(int guest, int frame, float x, float y, float width, float height, int flags);
    void DrawItemPreview(int item, int variant, float x, float y, float width, float height, int flags);
    void DrawFixedPreview(float x, float y, float width, float height, int flags);
    uint8_t GetHandymanColour() const;
    uint8_t GetMechanicColour() const;

    void ClearMarkedElements();
    ScenerySelectorTabs* RebuildSceneryGroups();
    void GetNewsArchive(NewsDisplayRecord* records, int capacity, int* count);
    void ArchiveFrontNewsItem();
    RideSelectorTabs* GetRideSelectorGroups();

    // Research status (the ride selector's research page): the session's record refilled from
    // the park's research state at each call.
    const ResearchStatusTexts& GetResearchStatus();
    ResearchStatusTexts m_ResearchStatus{};

    void SelectPathType(int index);
    void HandlePathConstructionBoxButton(int button);
    void PlacePathAt(int x, int y, int z, int direction, bool entrance);
    void UpdatePathArrows();

    // Scenery removal and pick (game_session_tools.cpp): the selections take the
    // locator's element and tile.
    void BeginSceneryRemoval();
    const SceneryToolRecord& SelectSceneryForRemoval(const Locator& locator);
    void ClearScenerySelection();
    int32_t RemoveSelectedScenery();
    void BeginSceneryPickTool();
    void EndSceneryPickTool();
    const SceneryToolRecord& SelectSceneryPick(const Locator& locator);
    void ClearSceneryPick();
    int32_t ApplySceneryPick();
    const SceneryToolRecord& GetSceneryRemovalRecord() const { return m_SceneryRemoval; }
    const SceneryToolRecord& GetSceneryPickRecord() const { return m_SceneryPick; }

    // The design-scenery selection: on and off with its input mode.
    void BeginTrackDesignScenerySelect();
    void EndTrackDesignScenerySelect();

    // The staff patrol tool, with its input mode.
    void BeginStaffTypePatrolTool(int type);
    void BeginStaffPatrolTool(const Locator& locator);
    void EndStaffPatrolTool();
    void ToggleStaffPatrolTile(int32_t x, int32_t y);
    bool CheckScenarioFile(const char* name, int location);

    // Ride designs: the placement tool (each step answers the placement record), the preview,
    // the lists and the save.
    const TrackDesignPlaceStatus& BeginTrackDesignTool(int rotation);
    const TrackDesignPlaceStatus& PlaceTrackDesignAt(int x, int y);
    const TrackDesignPlaceStatus& RefreshTrackDesignTool();
    const TrackDesignPlaceStatus& RotateTrackDesignLeft();
    const TrackDesignPlaceStatus& RotateTrackDesignRight();
    const TrackDesignPlaceStatus& MirrorTrackDesign();
    void EndTrackDesignTool();
    const TrackDesignPlaceStatus& GetTrackDesignPlaceStatus() const { return m_DesignPlace; }
    void CreateTrackDesignPreviewViews(int width, int height);
    void CreateTrackDesignPreviewViews2(int width, int height);
    int BuildTrackDesignList(int ride_type, int variant);
    int BuildTrackDesignExportList();
    const TrackDesignPreview& LoadTrackDesignPreview(int index, int rotation, int with_scenery);
    // The design of the source ride under `name`, with the selected scenery when asked; the
    // result byte (1 saved) and its message. The write replaces an older file only once the
    // new one is complete.
    const uint8_t* SaveTrackDesign(int withScenery, const char* name);

    // The design screens' calls on the current list, the preview held and the user designs'
    // files (game_session_designs.cpp). Names are without ".td6".
    // "<<NO TRACK DESIGN AT THIS INDEX" past the end of the list.
    const char* GetTrackDesignName(int index);
    // The source ride's name in safe form, "NoRideName" without one.
    const char* GetTrackDesignRideName();
    // The preview held, turned to `rotation` (mod 4) and its view; not measured again.
    const TrackDesignPreview& InitTrackDesignPreview(int rotation);
    // The preview held, measured again with or without the design's scenery.
    const TrackDesignPreview& UpdateTrackDesignPreview(int withScenery);
    void ReleaseTrackDesignPreviewViews();
    // -3 empty or unsafe name, -2 not a user design, -1 the name is taken (or the rename
    // failed), 0 renamed. Never replaces a file.
    int RenameTrackDesign(int index, const char* name);
    // -1 not a user design, 0 deleted.
    int DeleteTrackDesign(int index);
    // Deletes the user design of that name; 1 when a file went.
    int DeleteTrackDesignFile(const char* name);
    // 1 a shipped design of the name exists, else 2 a user design, else 0.
    int TrackDesignFileExists(const char* name);

    // The design save's source ride and the scenery saved with it (game_session_designs.cpp).
    void SetTrackDesignSourceRide(int ride);
    // The selection for the ride's design: the source ride set, then the selection input mode.
    void BeginTrackDesignScenerySelect(int ride);
    void SelectNearbyTrackDesignScenery();
    void ClearTrackDesignScenery();
    // Adds or removes the picked scenery item (a locator of a map element; anything else does
    // nothing). Byte 0 is 1 when done, 0 when refused with the text after it.
    const uint8_t* ToggleTrackDesignScenery(const Locator& locator);
    int GetTrackDesignSceneryCount();

    // The placement tool's build: the design built for real at the tile the ghost was last
    // placed on (up to seven heights); the placement record with the charge and the new ride.
    const TrackDesignPlaceStatus& PlaceTrackDesign();

    // Located objects: the session's world-info record is refilled after each change.
    const WorldInfoRecord& GetWorldInfo(const Locator& locator);
    WorldInfoRecord* GetWorldInfo(const Locator& locator, WorldInfoRecord* record);
    // `page`: the page a person's window shows (-1 keeps the one last told), which the
    // person's fill reads.
    WorldInfoRecord* GetWorldInfo(const Locator& locator, WorldInfoRecord* record, int32_t page);
    const CursorInfoRecord& GetCursorInfo(const Locator& locator);
    int GetLocatorTrainHead(const Locator& locator);
    const TrainCarList& GetLocatorTrainCars(const Locator& locator);
    // The guests riding in the picked car (none for any other pick).
    const CarRiderList& GetLocatorCarRiders(const Locator& locator);
    int GetLocatorStationEntrance(const Locator& locator);
    const WorldInfoRecord& SetBannerText(const Locator& locator, const char* text);
    const WorldInfoRecord& SetBannerNoEntry(const Locator& locator, bool on);
    const WorldInfoRecord& SetBannerColour(const Locator& locator, int colour);
    const WorldInfoRecord& SetBannerTextColour(const Locator& locator, int colour);
    const WorldInfoRecord& SetSignText(const Locator& locator, const char* text);
    const WorldInfoRecord& SetSignColour(const Locator& locator, int colour);
    const WorldInfoRecord& SetSignTextColour(const Locator& locator, int colour);
    // Window changes: the caller's record is refilled for the locator after the change;
    // the change's own answer stays in GetWindowChange.
    WorldInfoRecord* RideWindowAdjustValue(const Locator& locator, WorldInfoRecord* record, int id, int32_t value);
    WorldInfoRecord* RideWindowAdjustBool(const Locator& locator, WorldInfoRecord* record, int id, bool on);
    WorldInfoRecord* RideWindowAdjustString(const Locator& locator, WorldInfoRecord* record, int id, const char* text);
    WorldInfoRecord* RideWindowAdjustMenuOption(const Locator& locator, WorldInfoRecord* record, int id,
                                                int32_t choice);
    WorldInfoRecord* PersonWindowAdjustValue(const Locator& locator, WorldInfoRecord* record, int id, int32_t value);
    WorldInfoRecord* PersonWindowAdjustBool(const Locator& locator, WorldInfoRecord* record, int id, bool on);
    WorldInfoRecord* PersonWindowAdjustString(const Locator& locator, WorldInfoRecord* record, int id,
                                              const char* text);
    WorldInfoRecord* PersonWindowAdjustMenuOption(const Locator& locator, WorldInfoRecord* record, int id,
                                                  int32_t choice);
    WorldInfoRecord* ParkWindowAdjustValue(const Locator& locator, WorldInfoRecord* record, int id, int32_t value);
    WorldInfoRecord* ParkWindowAdjustBool(const Locator& locator, WorldInfoRecord* record, int id, bool on);
    WorldInfoRecord* ParkWindowAdjustString(const Locator& locator, WorldInfoRecord* record, int id, const char* text);
    const GameWindowChange& GetWindowChange() const { return m_WindowChange; }
    const RideMechanicResult& GetRideMechanicLocator(const Locator& locator);
    void RenderRideVehiclePreview(WorldInfoRecord* record, int kind, float seconds);
    void CloseWorldInfo(WorldInfoRecord* record);

    // Guests and staff: a cancelled pick-up clears the drop marker too.
    void CancelGuestPickUp();
    void PickUpGuest(const Locator& locator);
    // Tests a drop where the main view's point meets a footpath (or the land too, while the
    // underground view is off); nothing when the point meets neither.
    void MovePickedGuest(int32_t sx, int32_t sy);
    const PeepPickupDropResult& DropPickedGuest();
    void ReleasePickedGuest(const Locator& locator);
    const PeepPickupDropResult& GetGuestDropResult() const { return m_GuestDrop; }
    void ClearPersonSelection();
    // The session's trail record: a new person's trail, or the stored person's again.
    const GuestTrailDisplay& SelectGuestTrail(uint16_t person);
    // The sprite slot holds a person (the trail overlay lets go of anyone who left).
    bool IsPersonPresent(uint16_t sprite) const;
    const GuestTrailDisplay& RefreshGuestTrail();
    // One event's text in the session's 256-byte buffer.
    const char* GetTrailEventText(int person, int type, int parameter);

    // List windows, finance, marketing and the park map.
    void MarkListWindowOpen(int list);
    StaffListModel* OpenStaffList();
    StaffListModel* CloseStaffList();
    StaffListModel* ClearStaffListChanges();
    StaffListModel* BuildStaffList(int type);
    StaffListModel* SetStaffListUniformColour(int type, int colour);
    StaffListModel* HireStaff(int type);
    StaffListModel* FillStaffListRows(int first, int count);
    StaffListModel* GetStaffListData();
    GuestListModel* OpenGuestList();
    GuestListModel* CloseGuestList();
    GuestListModel* ClearGuestListChanges();
    GuestListModel* SetGuestListViewMode(int mode);
    GuestListModel* SetGuestListGroupMode(int kind);
    GuestListModel* SetGuestListRideFilter(int filter, int ride);
    GuestListModel* SetGuestListThoughtFilter(int thought);
    GuestListModel* FilterGuestListByGroup(int row);
    GuestListModel* FillGuestListRows(int first, int count);
    GuestListModel* GetGuestListData();
    RideListModel* OpenRideList();
    RideListModel* CloseRideList();
    RideListModel* RefreshRideListNames();
    RideListModel* ClearRideListChanges();
    RideListModel* SelectRideListClass(int listClass);
    RideListModel* SetRideListInfoType(int infoType);
    RideListModel* SortRideList(int key);
    RideListModel* OpenOrCloseAllRides(int open);
    RideListModel* FillRideListRows(int first, int count);
    RideListModel* GetRideListModel();
    const char* GetCachedRideName(int ride);
    FinanceWindowRecord* OpenFinanceWindow();
    FinanceWindowRecord* GetFinanceWindowData();
    FinanceWindowRecord* FinanceButton(int button);
    FinanceWindowRecord* FinanceToggle(int button, bool on);
    FinanceWindowRecord* FinanceMenuChoice(int menu, int choice);
    FinanceWindowRecord* CloseFinanceWindow();
    MarketingWindowRecord* OpenMarketingWindow(int campaign);
    MarketingWindowRecord* RefreshMarketingWindow();
    MarketingWindowRecord* SetCampaignValue(int id, int weeks);
    MarketingWindowRecord* SetCampaignMenuChoice(int id, int entry);
    MarketingWindowRecord* StartMarketingCampaign();
    MarketingWindowRecord* CloseMarketingWindow();
    const ParkMapRecord* OpenParkMap(int width, int height, float scale);
    const ParkMapRecord* SetParkMapView(int width, int height, float scale);
    const ParkMapRecord* SetMapWindowScale(float scale);
    const ParkMapRecord* SetParkMapMode(int mode);
    const ParkMapRecord* ScrollParkMap(float dx, float dy);
    void CloseParkMap();
    int ParkMapScreenToTile(int sx, int sy, int* tileX, int* tileY, int* height);

private:
    // The trail record before anybody is shown.
    static GuestTrailDisplay NoTrail() {
        GuestTrailDisplay d{};
        d.m_Sprite = 0xFFFF;
        return d;
    }
    void SaveScenarioFile(const char* baseName, const char* extension, int finished, int workspace);
    // The HUD's copy of the game flags, then every part of the editor record.
    const EditorStateRecord* RefillEditorRecord();
    void ClearToolFlags();
    const TerraformRecord& TerraformChange(bool raise);
    // Paints the enabled styles (a test when asked): the cost, or the no-result value.
    int32_t PaintTerraformStyles(bool test, uint8_t* result);
    void ReadTerraformCentre();

    // Members in their file-record order; the records of later tools join them in place.
    GameStatusRecord m_Status;
    QuickResumeRecord m_Resume;
    PickResult m_Pick;
    EditorStateRecord m_EditorRecord;
    WorldInfoRecord m_WorldInfo;
    TrainCarList m_TrainCars;
    CarRiderList m_CarRiders;
    ToolResult m_DestroyResult;
    int32_t m_DestroyX;
    int32_t m_DestroyY;
    int32_t m_DestroyZ;
    RideConstructionTitle m_ConstructionTitle{};
    // design-scenery toggle record: with its tool
    RideMechanicResult m_Mechanic;
    PeepPickupDropResult m_GuestDrop;
    GuestTrailDisplay m_Trail = NoTrail();
    TrackDesignPlaceStatus m_DesignPlace{};
    TrackDesignPreview m_DesignPreview{};
    uint8_t m_DesignSaveResult[257] = {};
    uint8_t m_DesignSceneryResult[257] = {};
    char m_TrailText[256] = {};
    Locator m_NearestStaffLocator;
    ViewTargetRecord m_ViewTarget;
    GameViewSubjectInfo m_ViewSubject;
    // snapshot name record: with the snapshot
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
    SceneryToolRecord m_SceneryRemoval;
    SceneryToolRecord m_SceneryPick;
    uint8_t m_SceneryActive;
    uint8_t m_RideConstructionActive;
    RideConstructionState m_Construction;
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
    CursorInfoRecord m_CursorInfo;
    GameWindowChange m_WindowChange;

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
    // A picture a screen filled itself: each frame's size over its images and where each
    // image's top-left lies inside it.
    static void MeasureSpritePreview(SpritePreviewRecord& record);
    // A group's first images as a one-frame picture; the identity bytes are its cache key's
    // upper half.
    static void SpritePreviewFromGroup(const SpriteGroup& group, uint8_t identityA, uint8_t identityB,
                                       SpritePreviewRecord* out);
    // The image group on a game object's button, animated from `time` when asked.
    static void FillObjectButtonImage(ObjectPreviewRecord* record, int animate, uint32_t time);
    // "Screen snapshot - size %d"; the picture of the main view's area at the size code. The
    // saved name, or null when no picture was made.
    const char* TakeScreenSnapshot(int sizeCode);
    // What a size code asks of the screenshot pop-up: 1 (ask first, then the documents folder)
    // for the whole park (0), 2 (the photo library at once) for the view sizes 1 to 3, 0 else.
    static int GetScreenshotAction(int sizeCode);
    // The flags of the last measured track design (TRACK_DESIGN_MEASURE_*).
    static uint8_t GetTrackDesignMeasureFlags();

    // ---- Game queries outside the park's records (game_session_forwards.cpp) ----
    // A game text in its display (UTF-8) form; the buffer is reused by the next call.
    static const char* GetGameText(uint16_t id);
    // The map's size in tiles per side.
    static int GetMapSize();
    // True while the scenario editor or the track designer runs.
    static bool IsEditorActive();
    // The folder of a file layer search path (FILER_PATH_*); null or empty when not set.
    static const char* GetSearchPathFolder(int path);
    // The cloud container's documents folder, whose files may be named by absolute path.
    static void SetCloudFolder(const char* directory);
    // Builds the park shown at start-up; false (the reason logged) when it could not be built.
    static bool BuildDefaultPark();
    // A preview block as a park file holds it; anything but a whole 512 x 512 block is
    // refused with a line and leaves no preview. The grey factor greys the palette at draw.
    bool LoadFilePreview(const uint8_t* block, size_t size, int greyFactor);
    // The preview block of a park or scenario file (location 0 or 1, read through the file
    // layer, descrambled as the game's loader reads it) at the offset its list entry found.
    // A file without one, or one that is short or damaged, leaves no preview: a line, false.
    bool LoadFilePreview(const char* name, int location, const struct FileExtensionInfo& info, int greyFactor);
    void ClearFilePreview();
    bool HasFilePreview() const { return m_FilePreview.m_Present != 0; }
    int GetFilePreviewGrey() const { return m_FilePreview.m_GreyFactor; }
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
