#pragma once
// The one object between the application and the procedural game. It owns the views and
// their caches, runs the game-mode machine (the park behind the title screen, park
// play, the editors, and the loads and saves that lead between them, one step a frame),
// drives the game tick while a park or editor runs, writes the per-frame status the
// screens read, and renders the views. The game session is its only client; there is
// one game interface, published in g_GameInterface. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>

class GameViewList;
struct DrawingTarget;
struct Locator;
struct PickResult;
class SpritePreviewCache;
class IndexedBitmap;
struct GameAudioView;
struct GuestTrailDisplay;
struct GameStatusRecord;
struct GameViewTexture;
struct FileExportRecord;
struct TrackDesignPlaceStatus;
struct TrackDesignPreview;
struct TrackDesignScenerySelectPick;
struct ScenarioListEntry;
struct LandOwnershipResult;
struct LandSurfaceList;
struct FootpathPanelRecord;
struct ImportStatusRecord;
struct ImportRefreshRecord;
struct SavedGameEntry;
struct ScenarioRecord;
struct NewsDisplayRecord;
struct SceneryToolRecord;
struct ScenerySelectorTabs;
struct RideSelectorTabs;
struct CursorInfoRecord;
struct WorldInfoRecord;
struct RideWindowData;
struct PersonWindowRecord;
struct TrainCarList;
struct CarRiderList;
struct ViewTargetRecord;
struct RideMechanicResult;
struct GuestListModel;
struct StaffListModel;
struct RideListModel;
struct FinanceWindowRecord;
struct MarketingWindowRecord;
struct ParkMapRecord;
struct PeepPickupDropResult;
struct RideConstructionState;
struct RideConstructionTitle;

// The current and requested mode.
enum GameMode : int32_t {
    GAME_MODE_NONE = 0,  // start-up running
    GAME_MODE_IDLE = 1,
    GAME_MODE_TITLE_PARK = 2,
    GAME_MODE_PARK = 3,
    GAME_MODE_SCENARIO_EDITOR = 4,
    GAME_MODE_TRACK_DESIGNER = 5,
    GAME_MODE_WORKSPACE_6 = 6,
    GAME_MODE_WORKSPACE_7 = 7,
    GAME_MODE_LOAD_FRONT_END = 8,
    GAME_MODE_LOAD_SCENARIO = 9,
    GAME_MODE_LOAD_SAVED_GAME = 10,
    GAME_MODE_RELOAD_SAVED_GAME = 11,  // a saved-park load asked for during one
    GAME_MODE_LOAD_INTO_EDITOR = 13,
    GAME_MODE_SAVE_SCENARIO = 14,
    GAME_MODE_SAVE_LANDSCAPE = 15,
    GAME_MODE_SAVE_WORKSPACE = 16,
    GAME_MODE_SAVE_GAME = 17,
    GAME_MODE_EDITOR_SWITCH = 24,
};

constexpr int GAME_INTERFACE_VIEW_COUNT = 15;
constexpr int32_t GAME_MAIN_VIEW_WIDTH = 2048;
constexpr int32_t GAME_MAIN_VIEW_HEIGHT = 2048;  // a 1080-line window's park whole
constexpr int32_t GAME_VIEW_WIDTH = 1024;
constexpr int32_t GAME_VIEW_HEIGHT = 512;
constexpr int32_t GAME_FILE_PREVIEW_SIZE = 512;
constexpr int GAME_INTERFACE_FILE_NAME_BYTES = 128;
// Modes whose number + 1 has a bit here draw a blank frame instead of the park.
constexpr uint32_t GAME_MODE_BLANK_MASK = 0x4FFEE07;
// Ticks due before the periodic dump, and before the background dump may be written.
constexpr int32_t GAME_PERIODIC_DUMP_TICKS = 1200;
constexpr int32_t GAME_BACKGROUND_DUMP_TICKS = 200;
// Below this many ticks before a weather change the coming weather is shown.
constexpr uint16_t GAME_WEATHER_SHOWN_AHEAD = 960;
// The main view's position and zoom kept while a park or editor runs: the savers store
// it with the file, and a park save goes on from it.
struct GameMainViewCapture {
    int32_t m_CentreX;
    int32_t m_CentreY;
    uint8_t m_ZoomLevel;
    uint8_t m_ZoomStep;
    uint8_t m_DetailLevel;  // zoom level, + 1 on the high-resolution renderer at sub-step 0, levels 0 to 2
};
const GameMainViewCapture& game_main_view_capture();

// A view's touch scroll, kept in the view's scroll record bytes (natural layout).
struct GameViewScroll {
    uint8_t m_DragActive;
    int32_t m_StartCentreX;
    int32_t m_StartCentreY;
    int32_t m_Dx;  // accumulated screen offset
    int32_t m_Dy;
    uint8_t m_PinchDuringDrag;
    uint8_t m_PinchActive;
    float m_StartZoomScale;
    float m_StartDistance;
    int32_t m_StartTouches[4];  // x1, y1, x2, y2
    int32_t m_StartMidX;        // relative to the display centre
    int32_t m_StartMidY;
    int32_t m_LastMidX;
    int32_t m_LastMidY;
    int32_t m_AnchorX;  // world point under the start midpoint
    int32_t m_AnchorY;
};

// A window change's answer: 0 applied, else the text id to show.
struct GameWindowChange {
    uint16_t m_Result;
};

// GetLastError's map-flag ids: show the copied text, or show the missing-message text.
constexpr int32_t GAME_ERROR_ID_TEXT = -16382;
constexpr int32_t GAME_ERROR_ID_NO_TEXT = -16383;

constexpr int GAME_VIEW_SUBJECT_NAME_BYTES = 128;
// What a view shows: the object it follows (or its alternate) and that object's name.
struct GameViewSubjectInfo {
    int64_t m_UniqueId;
    char m_Name[GAME_VIEW_SUBJECT_NAME_BYTES];
    uint8_t m_Alternate;
};

class GameInterface {
public:
    GameInterface();
    ~GameInterface();
    GameInterface(const GameInterface&) = delete;
    GameInterface& operator=(const GameInterface&) = delete;

    // The frame's driver: the start-up steps, then mode changes, the mode's step and the
    // status; dt in seconds. Nothing while the renderer is off or inactive. Start-up runs
    // one step a call, and calls again while the frame's budget lasts.
    void Update(GameStatusRecord& status, float dt);
    // The clock in seconds that the start-up budget is measured by: the monotonic clock
    // unless the host gives its own (an off-screen run's clock stands still within a
    // frame, so that run does all of its start-up in one frame and stays repeatable).
    void SetFrameClock(std::function<double()> now) { m_FrameClock = std::move(now); }
    // Renders and shows the views: 1 when the current mode shows the park, 0 when the
    // renderer is off or a blank frame was drawn.
    int RenderViews();

    // Requests take effect at the next Update. Names are cut to 127 characters.
    void RequestFrontEnd();
    // Shows the park already built in the game state (default_park_build) as the title
    // park: mode 2 without a file or a load, until the front end loads its title park file.
    void RequestBuiltTitlePark();
    // Plays the park already built in the game state: mode 3 without a file or a load.
    void RequestBuiltPark();
    void RequestScenario(const char* name, int location);
    void RequestSavedGame(const char* name, int location);
    void LoadSavedGameIntoEditor(const char* name, int location);
    void RequestEditorLoad(const char* name, int location, int designer);
    void RequestSaveScenarioFile(const char* name, int finished, int workspace);
    void SaveGame(const char* name);
    // The file (null for none) is opened once the editor is set up.
    void RequestScenarioEditor(const char* file, int location);
    void RequestTrackDesigner(const char* file, int location);
    void StartWorkspaceMode6();
    void StartWorkspaceMode7();
    // After a load or save: logs the memory report and requests the after-load mode.
    void FinishLoad();

    // The newest dump that may be resumed (QDS_NONE for none), and its resume stamp.
    uint8_t FindLatestQuickSave();
    void OpenQuickSave(const char* name, int location);

    void OnBecomeActive();
    // In park play and the editors, after more than 200 ticks, the background dump.
    void OnWillResignActive();
    void EnsureRendererActive();
    void ApplyRendererState();

    // Sets or clears the paused bit, then lets the sounds follow.
    void SetPaused(bool paused);
    bool IsPaused() const;
    // Taken as unsigned, at most 3; returns the speed in force.
    int SetGameSpeed(unsigned speed);
    int GetGameSpeed() const;
    uint8_t GetMainViewZoomLevel() const;
    uint8_t GetMainViewZoomStep() const;
    uint8_t GetMainViewDetailLevel() const;
    void MarkAllViewsDirty();

    // Operations the session and the frame pass use.
    void SetLanguage(int languageIndex);
    bool IsHighResolutionRenderer() const;
    void ClearViewOptionFlags();
    void SetInteractionMode(uint16_t mode) { m_InteractionMode = mode; }
    void SetViewOptionMask(uint16_t mask) { m_ViewOptionSuppressMask = mask; }
    // A world point as a screen point of the view; false (0, 0) when the view is not in use.
    bool WorldToViewPoint(int view, int32_t x, int32_t y, int32_t z, int32_t* sx, int32_t* sy);

    // ---- Views (an index not in use: nothing, 0, -1, 1.0 or null) ----
    int CreateView(int zoomKind);
    void ReleaseView(int view);
    void ResetViewRegions(int view);
    void SetViewRegion(int view, int region, int32_t x, int32_t y, int32_t width, int32_t height);
    void ResizeView(int view, int region);
    // The screen took a new size: the renderer's device and buffer sizes and view 0 follow it
    // (its top-left corner stays on the same place of the park).
    void ResizeMainView(int32_t width, int32_t height);
    void SetViewBackgroundColour(int view, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetViewFlags(int view, uint8_t flags);
    void SetViewLinkedView(int view, int other);
    void ClearViewBitmap(int view, uint8_t value);
    const DrawingTarget* GetViewState(int view);
    void SetSoundListenerView(int view);

    int GetViewZoomLevel(int view) const;
    int GetViewZoomStep(int view) const;
    void GetViewZoom(int view, int* level, int* step) const;
    float GetViewZoomScale(int view) const;
    void SetViewZoomScale(int view, float scale);
    void SetViewZoomLevel(int view, int level, int step);
    void ZoomViewIn(int view);
    void ZoomViewOut(int view);
    // High resolution: level 0, sub-step n; else n 0 is level 1 and n >= 1 level 0, sub-step n - 1.
    void StepViewZoom(int view, int n);
    void ResetViewZoom(int view);

    int GetViewRotation(int view) const;
    void SetViewRotation(int view, int rotation);
    // Turns about the point at the view's centre (the followed object stays centred).
    int RotateView(int view, int turns);
    int SetViewCentre(int view, int32_t x, int32_t y, int32_t z, int32_t smoothing);
    void CentreViewOnScreenPoint(int view, int32_t sx, int32_t sy, int32_t smoothing);
    void ZoomViewToObject(int view, const Locator& locator, uint32_t secondary, int32_t smoothing);
    void GetViewCentre(int view, int32_t* x, int32_t* y, int32_t* z) const;
    void SetViewFollowTarget(int view, int64_t uniqueId, int32_t kind);
    void SwapViewTargets(int view);
    void ClearViewAlternateTarget(int view, int64_t value);
    void StopViewsFollowing(int64_t uniqueId);
    void GetViewSubjectInfo(int view, int nameFlag, GameViewSubjectInfo* record);
    void SetViewScrollPosition(int view, int32_t x, int32_t y, int32_t z);

    void DrawView(int view, int32_t x, int32_t y, int32_t width, int32_t height);
    int DrawViewResized(int view, int region, int32_t x, int32_t y, int32_t width, int32_t height);
    int DrawViewWithShader(int view, float x, float y, float width, float height);
    int DrawViewSecondPath(int view, float x, float y, float width, float height);

    int32_t DisplayToViewDistance(int32_t d) const;
    float GetViewPixelScale(int view) const;
    // The map point under a screen point at `height`; zeros outside the view.
    void ScreenToTile(int view, int32_t sx, int32_t sy, int32_t height, int32_t* x, int32_t* y, int32_t* outHeight);
    // The screen-to-bitmap rule: false when the point is outside the view's bitmap.
    bool ScreenToBitmap(int view, int32_t sx, int32_t sy, int32_t* bx, int32_t* by);

    void LocateAtScreenPoint(int view, int32_t sx, int32_t sy, uint32_t mask, PickResult* result);
    void LocateLandAtScreenPoint(int view, int32_t sx, int32_t sy, int32_t height, PickResult* result);
    int PickTileEdgeAtScreenPoint(int view, int32_t sx, int32_t sy, int32_t* x, int32_t* y, int32_t* height,
                                  uint8_t* edge, int* kind, int flags);
    int LocateRideEntranceAtScreenPoint(int view, int32_t sx, int32_t sy, int station, int side, PickResult* result);
    // Recolours the scenery, wall, banner or large piece under the point (a colour of
    // LOCATOR_KEEP_COLOUR keeps that one); `result` gets what was found.
    void RepaintAtScreenPoint(int view, int32_t sx, int32_t sy, int colour1, int colour2, int colour3,
                              PickResult* result);
    // Gives the whole track piece under the point colour scheme `scheme` (0..3) when the piece
    // belongs to `ride`; true when a piece was painted. No command, no cost.
    bool PaintRideTrackAtScreenPoint(int view, int32_t sx, int32_t sy, int ride, int scheme);
    void LocatorFromTypeAndIndex(int type, uint32_t index, PickResult* result);
    int64_t GetLocatorUniqueId(const Locator& locator);
    // With a ride's secondary index (512 + train: its first car); -1 when it names nothing.
    int64_t GetLocatorUniqueId(const Locator& locator, uint32_t secondary);

    GameViewScroll BeginViewScroll(int view);
    GameViewScroll ScrollView(int view, int32_t dx, int32_t dy, int32_t flag);
    GameViewScroll ApplyViewScroll(int view);
    void ScrollViewByZoomSteps(int view, int32_t a, int32_t b);
    int UpdateViewScroll(int view, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t height,
                         float scale);
    GameViewScroll EndViewScroll(int view);

    // ---- General and files (game_interface_ops.cpp) ----
    const char* GetVersionString() const;
    int GetScreenshotScale(int sizeCode) const;
    bool HasInvalidParkData() const;
    void ClearInvalidParkData();
    bool IsGameInitialised() const;
    void OnCloudDocumentLoaded(const void* document);
    int IsCloudDocumentReady() const { return 1; }
    int CanSaveOverExisting() const { return 1; }
    // Entries of a built-in scenario group whose scenario was completed.
    int CountCompletedInGroup(int group) const;
    // Entries of a built-in scenario group that may be played.
    int CountUnlockedInGroup(int group) const;
    ScenarioListEntry* GetScenarioGroupHead(int group) const;
    // A file-safe copy of the text in a static buffer (until the next call).
    const char* MakeSafeFileName(const char* text);
    // The same copy in a buffer of its own, so that the two may be held at once.
    const char* SanitiseFileName(const char* text);
    // The name of the park file in hand, the current park's name and the editor file's name.
    const char* GetFileDisplayName() const;
    const char* GetScenarioFileName() const;
    const char* GetParkFileName() const;
    // The saved-park list read again from the documents folder.
    void RefreshSavedGames();
    // The cloud copy's hand-over points: a received file (the cloud thread) and the end
    // of an upload.
    void ReceiveCloudFile(const char* path);
    void OnCloudWriteDone(bool success);
    void ReportScenarioGroupCompletion();
    // Saved parks, scenarios and workspaces of the documents folder by name without the
    // extension; renames refuse an existing or unsafe new name (0).
    bool SavedParkExists(const char* name) const;
    void DeleteSavedPark(const char* name);
    bool HasFreeSavedGameEntry() const;
    int RenameSavedPark(const char* from, const char* to);
    bool ScenarioFileExists(const char* name) const;
    bool DeleteScenarioFile(const char* name);
    int RenameScenarioFile(const char* from, const char* to);
    bool LandscapeFileExists(const char* name) const;
    bool DeleteWorkspaceFile(const char* name);
    int RenameWorkspaceFile(const char* from, const char* to);
    // Reserved characters of the text become "_", in place.
    void ReplaceReservedFileCharacters(char* text);

    // ---- Options: "views" setters mark every view dirty, the others return the getter ----
    void SetCurrency(int currency);
    int GetCurrency() const;
    void SetMusicOn(bool on);
    bool GetMusicOption() const;
    bool IsMusicPlaying() const;
    void SetSoundOn(bool on);
    bool GetSoundOption() const;
    void SetMessageSoundOn(bool on);
    bool GetMessageSoundOption() const;
    bool IsMessageSoundOn() const;
    void SetButtonSoundOn(bool on);
    bool GetButtonSoundOption() const;
    bool AreButtonSoundsOn() const;
    void SetMeasurementUnits(int units);
    int GetMeasurementUnits() const;
    void SetTemperatureUnits(int units);
    int GetTemperatureUnits() const;
    void SetHeightMarkers(int on);
    bool GetHeightMarkers() const;
    void SetSmoothing(bool on);
    bool GetSmoothing() const;
    void SetExportPlugIns(bool on);
    bool GetExportPlugIns() const;
    void SetGridlines(int mode);
    int GetGridlines() const;
    void SetConstructionMarkers(int on);
    int GetConstructionMarkers() const;
    void SetRealNames(bool on);
    bool GetRealNames() const;
    // Empties the scrolling-text slots: their texts are drawn in the old case.
    void SetUppercaseBanners(bool on);
    bool GetUppercaseBanners() const;
    void SetViewOptionFlags(uint16_t flags);
    uint16_t GetViewOptionFlags() const;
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

    // ---- Editor ----
    void SyncGameFlagsToHud();
    int ValidateObjectSelection();
    int EditorPreviousStage();
    int EditorNextStage();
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
    void UpdateParkEntranceTool(const Locator& locator);
    void RotateParkEntranceTool(int direction);
    void PlaceParkEntrance();
    void RemoveParkEntranceWithTool();
    void ChangeMapSize(int step);
    void ShuffleInventions();
    void MoveInvention(int entry, int target);
    void ShowInventionPreview(int entry);

    // ---- Selection and errors ----
    void SetPickHighlight(bool on);
    void ClearMarkedElements();
    void ClearSelectionRect();
    void ClearSelectionList();
    // Marker kinds are given as seen on screen and turned into map directions by the
    // main view's rotation.
    // Without `wholeTiles` the land tool moves the marked corner of the tile.
    void SetSelectionMarkers(int tileX, int tileY, int size, int kind, int wholeTiles = 1);
    // The last error's text id and (length > 0) its text, cut to fit and ended; with the
    // map flag the id says whether there is text to show.
    void GetLastError(int32_t* id, char* text, int length, int mapFlag) const;
    void GetLastCommandPosition(int32_t* x, int32_t* y, int32_t* z) const;
    void GetSelectionCentreLand(bool water, int* x, int* y, int* height) const;
    void GetLandInfoAt(int tileX, int tileY, int* x, int* y, int* height) const;
    // The busiest ride's first station tile (most riders and queuing guests); false without rides.
    bool GetBusiestRideStation(int* tileX, int* tileY) const;

    // ---- Terraform, scenery and news ----
    void BuildLandSurfaceList(LandSurfaceList* record);
    void GetLandToolCosts(int32_t* raiseCost, int32_t* lowerCost);
    void ApplyLandTool(int raise, int32_t* cost);
    void GetWaterToolCosts(int32_t* raiseCost, int32_t* lowerCost);
    void ApplyWaterTool(int raise, int32_t* cost);
    // -1 leaves a style as it is; `test` only asks the cost.
    void SetSurfaceStyle(int surface, int edge, int test, int32_t* cost, uint8_t* result);
    void GetLandHeightForUi(int32_t x, int32_t y, int* low, int* high);
    void ApplyClearScenery(bool test, int32_t* cost);
    void BeginSceneryTool();
    void CancelSceneryTool();
    void RemoveSceneryGhosts();
    // Places with the pause check lifted: the cost or the no-result value.
    int32_t PlaceScenery(int x, int y, int z, int flags, int quadrant, int kind, int slot, int rotation, int colours,
                         int* heightUp, int* heightDown, int* windowKind);
    void BuyLandOrRights(int32_t x, int32_t y, int land, LandOwnershipResult* record);

    // ---- Footpath tool ----
    void BeginPathTool(FootpathPanelRecord* record);
    void EndPathTool();
    void SelectPathType(int index);
    void HandlePathConstructionBoxButton(int button);

    // ---- Located objects ----
    // `test` set: only the cost is asked.
    void DestroyLocatedObject(const Locator& locator, int test, int32_t* cost);

    // ---- Guests and staff ----
    // The staff member's sprite index, 0xFFFF for nobody.
    uint16_t FindNearestStaff(int type, int32_t x, int32_t y);
    // The pick-up of a person: the locator's index is the sprite index.
    void PickUpGuest(const Locator& locator);
    // `flag` 0 takes the drop height from the ground at (x, y), else `z`.
    void TestGuestDrop(int flag, int32_t x, int32_t y, int32_t z);
    void DropPickedGuest(PeepPickupDropResult* record);
    // Puts the person back only when it is the one held.
    void ReleasePickedGuest(const Locator& locator);

    // ---- Window changes of located objects: only for their own locator kind ----
    // Ride and person changes act on the window's own record (its selected colour scheme
    // and set, its view, its lists), filled first when it shows another object or nothing
    // yet; the record then holds the refusal's text id (0 applied). Without a record a
    // scratch one filled for the object serves.
    RideWindowData* RideWindowAdjustString(const Locator& locator, RideWindowData* record, int id, const char* text);
    RideWindowData* RideWindowAdjustValue(const Locator& locator, RideWindowData* record, int id, int32_t value);
    RideWindowData* RideWindowAdjustBool(const Locator& locator, RideWindowData* record, int id, bool on);
    RideWindowData* RideWindowAdjustMenuOption(const Locator& locator, RideWindowData* record, int id, int32_t choice);
    PersonWindowRecord* PersonWindowAdjustString(const Locator& locator, PersonWindowRecord* record, int id,
                                                 const char* text);
    PersonWindowRecord* PersonWindowAdjustValue(const Locator& locator, PersonWindowRecord* record, int id,
                                                int32_t value);
    PersonWindowRecord* PersonWindowAdjustBool(const Locator& locator, PersonWindowRecord* record, int id, bool on);
    PersonWindowRecord* PersonWindowAdjustMenuOption(const Locator& locator, PersonWindowRecord* record, int id,
                                                     int32_t choice);
    GameWindowChange* ParkWindowAdjustString(const Locator& locator, GameWindowChange* record, int id,
                                             const char* text);
    GameWindowChange* ParkWindowAdjustValue(const Locator& locator, GameWindowChange* record, int id, int32_t value);
    GameWindowChange* ParkWindowAdjustBool(const Locator& locator, GameWindowChange* record, int id, bool on);

    // ---- Forwards of the files, previews, news, rides, locators, people, lists, finance and
    // park map families (game_interface_forwards.cpp) ----
    int GetFileListPeakCount() const;
    ScenarioListEntry* GetScenarioGroup(int n) const;
    ScenarioListEntry* GetLandscapeList() const;
    ScenarioListEntry* GetWorkspaceList() const;
    ScenarioListEntry* GetScenarioFileList() const;
    SavedGameEntry* GetSavedGameList() const;
    ScenarioRecord* GetScenarioRecord(int n) const;
    void SetScenarioWinnerName(const char* name);
    int GetDebugOptionCount() const;
    const char* GetDebugOptionName(int n) const;
    bool IsDebugOptionOn(int n) const;
    bool IsDebugOptionHeader(int n) const;
    void PressDebugOption(int n);
    void SetGameAudioSuppressed(bool on);
    void PickRandomViewTarget(int kind, ViewTargetRecord* record);
    void ResetSpritePreviewCache();

    void SetPreviewBackgroundColour(uint32_t rgba);
    void SetPreviewAlpha(uint8_t alpha);
    void SetSpritePreviewMode(uint32_t mode);
    // Colours 0 to 31, remapped in the next previews.
    void SetSpritePreviewColours(int colour0, int colour1, int colour2);
    // Kind 0 the person, 1 what it carries; bit 0 of the flags draws inset by half a texel.
    void DrawGuestSpritePreview(int guest, int frame, int kind, float x, float y, float width, float height, int flags);
    void DrawItemPreview(int item, int variant, float x, float y, float width, float height, int flags);
    void DrawFixedPreview(float x, float y, float width, float height, int flags);
    uint8_t GetHandymanColour() const;
    uint8_t GetMechanicColour() const;

    void BeginSceneryRemoval(SceneryToolRecord* record);
    // The locator's element, its hit kind and its tile.
    void SelectSceneryForRemoval(const Locator& locator);
    void ClearScenerySelection();
    int32_t RemoveSelectedScenery();
    void BeginSceneryPick(SceneryToolRecord* record);
    void SelectSceneryPick(const Locator& locator);
    void ClearSceneryPick();
    int32_t ApplySceneryPick();
    // Rebuilds the selector groups; the cached previews of the old groups are dropped.
    ScenerySelectorTabs* RebuildSceneryGroups();
    // Display records of the archive into `records`; `count` gets the archived items.
    void GetNewsArchive(NewsDisplayRecord* records, int capacity, int* count);
    void ArchiveFrontNewsItem();

    // The new ride's index or 255.
    uint8_t CreateRide(int type, int variant);
    // Ride construction on the caller's record; the requests that change the construction
    // refresh the record after the call and return it.
    void CreateRideConstructionPreview(RideConstructionState* record);
    void StartNewRideConstruction(int ride, int32_t a, int32_t b, RideConstructionState* record);
    void StartRideConstructionEdit(int ride, RideConstructionState* record);
    void StartRideConstructionAtLocator(const Locator& locator, RideConstructionState* record);
    // The ride of a picked entrance, exit or closed ride's piece; 255 for anything else.
    int GetLocatorRideIndex(const Locator& locator);
    void EndRideConstruction();
    int GetConstructionRide();
    // False (the locator untouched) when no ride with a reference tile is being built.
    bool GetConstructionRideLocator(Locator* locator);
    // The station of the track under the point, then the entrance cursor on the tile under
    // the point at that station's height.
    RideConstructionState* SelectConstructionPositionAtScreenPoint(int view, int32_t sx, int32_t sy);
    // The construction ghost moved to the tile under the screen point.
    RideConstructionState* UpdateRideConstructionAtScreenPoint(int view, int32_t sx, int32_t sy);
    RideConstructionState* UpdateRideConstructionAtTile(int32_t x, int32_t y, int32_t height, int32_t sx, int32_t sy);
    void GetRideConstructionTitle(RideConstructionTitle* record);
    RideConstructionState* RideConstructionButton(int button);
    RideConstructionState* SelectSpecialTrackPiece(int piece);
    void BeginTrackDesignScenerySelect();
    void EndTrackDesignScenerySelect();
    // Ride designs: the source ride and its scenery, the file operations, the lists and
    // previews, and the placement tool (hover at a tile, place where it hovered).
    void SetTrackDesignSourceRide(int ride);
    const char* GetTrackDesignRideName();
    void ToggleTrackDesignScenery(uint8_t* result, const TrackDesignScenerySelectPick& pick);
    void SelectNearbyTrackDesignScenery();
    void ClearTrackDesignScenery();
    int GetTrackDesignSceneryCount();
    int TrackDesignFileExists(const char* name);
    int DeleteTrackDesignFile(const char* name);
    void SaveTrackDesign(uint8_t* result, int with_scenery, const char* name);
    int RenameTrackDesign(int index, const char* name);
    int DeleteTrackDesign(int index);
    void CreateTrackDesignPreviewViews(int width, int height);
    void ReleaseTrackDesignPreviewViews();
    int BuildTrackDesignList(int slot, int ride_type, int export_list);
    const char* GetTrackDesignName(int index);
    // On failure the record is marked not loaded and named "FAILTOLOAD".
    int LoadTrackDesignPreview(TrackDesignPreview* preview, int index, int rotation, int with_scenery);
    void InitTrackDesignPreview(TrackDesignPreview* preview, int rotation);
    int UpdateTrackDesignPreview(TrackDesignPreview* preview, int with_scenery);
    void BeginTrackDesignTool(int rotation, TrackDesignPlaceStatus* status);
    void PlaceTrackDesignAt(int x, int y);
    void RefreshTrackDesignTool();
    void RotateTrackDesignLeft();
    void RotateTrackDesignRight();
    void MirrorTrackDesign();
    void EndTrackDesignTool();
    // The staff patrol tool: a whole staff type's areas shown, or one member's to edit.
    void BeginStaffTypePatrolTool(int type);
    void BeginStaffPatrolTool(const Locator& locator);
    void EndStaffPatrolTool();
    void ToggleStaffPatrolTile(int32_t x, int32_t y);
    // Whether the scenario file (or the saved park) may be played.
    bool CheckScenarioFile(const char* name, int location);
    RideSelectorTabs* GetRideSelectorGroups();
    void PlacePathAt(int x, int y, int z, int direction, bool entrance);
    void UpdatePathArrows();

    void GetWorldInfo(const Locator& locator, WorldInfoRecord* record);
    void GetWorldInfo(const Locator& locator, WorldInfoRecord* record, int32_t page);
    void GetCursorInfo(const Locator& locator, CursorInfoRecord* record);
    int GetLocatorTrainHead(const Locator& locator);
    void GetLocatorTrainCars(const Locator& locator, TrainCarList* list);
    void GetLocatorCarRiders(const Locator& locator, CarRiderList* list);
    int GetLocatorStationEntrance(const Locator& locator);
    uint16_t SetBannerText(const Locator& locator, const char* text);
    void SetBannerNoEntry(const Locator& locator, bool on);
    void SetBannerColour(const Locator& locator, int colour);
    void SetBannerTextColour(const Locator& locator, int colour);
    uint16_t SetSignText(const Locator& locator, const char* text);
    void SetSignColour(const Locator& locator, int colour);
    void SetSignTextColour(const Locator& locator, int colour);
    // Rides only; for any other kind the record's first field is cleared.
    void GetRideMechanicLocator(const Locator& locator, RideMechanicResult* record);
    // Draws the ride record's preview of the kind (1 vehicles, 4 colours) into its own view.
    void RenderRideVehiclePreview(WorldInfoRecord* record, int kind, float seconds);
    // The record stops being refreshed; a ride record's preview view is released.
    void CloseWorldInfo(WorldInfoRecord* record);

    void CancelGuestPickUp();
    // The person the guest window follows; the clear selects nobody.
    void SelectPerson(uint16_t sprite);
    void ClearPersonSelection();
    // The trail window's record of the person, and the text of one of its events (UTF-8,
    // cut to `length` bytes).
    void GetGuestTrail(int sprite, GuestTrailDisplay* record);
    void GetTrailEventText(int sprite, int type, int parameter, char* buffer, size_t length);

    // List windows: each answers the list's model.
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
    // The ride's 64-byte cached name.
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

    // ---- File exchange (game_interface_exchange.cpp) ----
    // Export of a documents file as an attachment: BeginExport, ExportFile, then the
    // mailer takes the path, then ClearExportStatus. ExportFile returns the state.
    void BeginExport(FileExportRecord* record);
    void ClearExportStatus(FileExportRecord* record);
    int32_t ExportFile(FileExportRecord* record, const char* name, int location);
    // Received files ("sc_", "sv_", "td_") are taken one at a time: each candidate is
    // imported under its target name or skipped, until the state is FILE_IMPORT_NONE.
    void ScanImportFiles(ImportStatusRecord* record);
    void ResetImportStatus(ImportStatusRecord* record);
    int32_t CountImportFiles();
    void FindNextImportFile(ImportStatusRecord* record);
    // Returns whether the safe name with the kind's extension exists already.
    uint8_t SetImportFileName(ImportStatusRecord* record, const char* text);
    // One rename of the candidate onto its target (replacing a file of that name); a
    // failed rename leaves both files and the candidate pending.
    void ImportFile(ImportStatusRecord* record);
    void SkipImportFile(ImportStatusRecord* record);
    // Park files with upper-case extensions get lower-case ones, under a free name.
    void NormaliseImportNames();
    // Counts the ride designs and lets the design index follow.
    void CheckDesignCount();
    void BeginImportRefresh(ImportRefreshRecord* record);
    void ClearImportRefresh(ImportRefreshRecord* record);
    void StepImportRefresh(ImportRefreshRecord* record);

    GameViewList* GetViewList() { return m_ViewList; }
    SpritePreviewCache* GetSpritePreviewCache() { return m_PreviewCache; }
    int32_t GetCurrentMode() const { return m_CurrentMode; }
    int32_t GetRequestedMode() const { return m_RequestedMode; }
    int32_t GetAfterLoadMode() const { return m_AfterLoadMode; }
    const char* GetFileName() const { return m_FileName; }
    int32_t GetFileLocation() const { return m_FileLocation; }
    uint16_t GetInteractionMode() const { return m_InteractionMode; }
    uint16_t GetViewOptionMask() const { return m_ViewOptionSuppressMask; }
    int32_t GetTicksSincePeriodicDump() const { return m_TicksSincePeriodicDump; }
    int32_t GetTicksSinceBackgroundDump() const { return m_TicksSinceBackgroundDump; }
    bool IsRendererOn() const { return m_RendererOn != 0; }
    const GameViewTexture* GetFilePreviewTexture() const { return m_FilePreviewTexture; }

private:
    void StartUpStep(GameStatusRecord& status);
    double FrameClockNow() const;
    void CaptureMainView();
    void ChangeMode(GameStatusRecord& status);
    void SetUpMode(GameStatusRecord& status);
    void RunModeStep(GameStatusRecord& status, float dt);
    void PlayStep(GameStatusRecord& status, float dt);
    void FillParkStatus(GameStatusRecord& status) const;
    void AcquireMainView();
    void AcquireEditorView();
    void CentreOnSavedView();
    void CentreOnDefault();
    void FinishViewSetUp();
    void CheckPendingEditorFile(GameStatusRecord& status);
    void FailLoad(GameStatusRecord& status, uint8_t kind, int32_t error);
    void SetRequest(int32_t requested, int32_t afterLoad, const char* name, int location);
    void UpdateViewForFrame(int view);

    GameViewList* m_ViewList = nullptr;
    SpritePreviewCache* m_PreviewCache = nullptr;
    IndexedBitmap* m_FilePreviewBitmap = nullptr;  // made once bitmaps are in the game
    GameViewTexture* m_FilePreviewTexture = nullptr;
    uint8_t m_ActivatedOnce = 0;
    uint8_t m_RendererOn = 0;
    uint8_t m_RendererReleased = 0;
    int32_t m_TicksSincePeriodicDump = 0;
    int32_t m_TicksSinceBackgroundDump = 0;
    int32_t m_CurrentMode = GAME_MODE_NONE;
    int32_t m_RequestedMode = GAME_MODE_NONE;
    int32_t m_AfterLoadMode = -1;
    char m_FileName[GAME_INTERFACE_FILE_NAME_BYTES] = {};
    int32_t m_FileLocation = 0;
    uint16_t m_InteractionMode = 0;
    uint16_t m_ViewOptionSuppressMask = 0;
    std::function<double()> m_FrameClock;
};

// The part of a frame that start-up steps may fill, in seconds.
constexpr double GAME_INTERFACE_START_UP_BUDGET = 0.008;

extern GameInterface* g_GameInterface;

// Destroys any game interface, makes a new one and publishes it.
GameInterface* game_interface_create();
void game_interface_destroy();

// The tick's view-state service: the drawing area of a view of the game interface and
// its zoom; false when there is no game interface or the view is not in use.
bool game_interface_view_state(int view, GameAudioView* area, int* zoomLevel, int* zoomStep);
