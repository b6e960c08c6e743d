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

    void OnBecomeActive();
    // In park play and the editors, after more than 200 ticks, the background dump.
    void OnWillResignActive();
    void EnsureRendererActive();
    void ApplyRendererState();
    // The texture the file screens' pictures are drawn through, where there is none yet.
    void MakeFilePreviewTexture();

    // Sets or clears the paused bit, then lets the sounds follow.
    void SetPaused(bool paused);
    bool IsPaused() const;
    uint8_t GetMainViewZoomLevel() const;
    uint8_t GetMainViewZoomStep() const;
    uint8_t GetMainViewDetailLevel() const;
    void MarkAllViewsDirty();

    // Operations the session and the frame pass use.
    bool IsHighResolutionRenderer() const;
    void SetInteractionMode(uint16_t mode) { m_InteractionMode = mode; }
    void SetViewOptionMask(uint16_t mask) { m_ViewOptionSuppressMask = mask; }
    // A world point as a screen point of the view; false (0, 0) when the view is not in use.
    bool WorldToViewPoint(int view, int32_t x, int32_t y, int32_t z, int32_t* sx, int32_t* sy);

    // ---- Views (an index not in use: nothing, 0, -1, 1.0 or null) ----
    int CreateView(int zoomKind);
    void SetViewRegion(int view, int region, int32_t x, int32_t y, int32_t width, int32_t height);
    // The screen took a new size: the renderer's device and buffer sizes and view 0 follow it
    // (its top-left corner stays on the same place of the park).
    void ResizeMainView(int32_t width, int32_t height);
    void SetViewBackgroundColour(int view, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetSoundListenerView(int view);

    void GetViewZoom(int view, int* level, int* step) const;
    float GetViewZoomScale(int view) const;
    void SetViewZoomScale(int view, float scale);
    void SetViewZoomLevel(int view, int level, int step);
    void ZoomViewIn(int view);
    void ZoomViewOut(int view);
    // High resolution: level 0, sub-step n; else n 0 is level 1 and n >= 1 level 0, sub-step n - 1.
    void StepViewZoom(int view, int n);
    void ResetViewZoom(int view);

    void SetViewRotation(int view, int rotation);
    // Turns about the point at the view's centre (the followed object stays centred).
    int RotateView(int view, int turns);
    int SetViewCentre(int view, int32_t x, int32_t y, int32_t z, int32_t smoothing);
    void CentreViewOnScreenPoint(int view, int32_t sx, int32_t sy, int32_t smoothing);
    void ZoomViewToObject(int view, const Locator& locator, uint32_t secondary, int32_t smoothing);
    void GetViewCentre(int view, int32_t* x, int32_t* y, int32_t* z) const;
    void SwapViewTargets(int view);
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

    GameViewScroll BeginViewScroll(int view);
    GameViewScroll ScrollView(int view, int32_t dx, int32_t dy, int32_t flag);
    GameViewScroll ApplyViewScroll(int view);
    void ScrollViewByZoomSteps(int view, int32_t a, int32_t b);
    int UpdateViewScroll(int view, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t height,
                         float scale);
    GameViewScroll EndViewScroll(int view);

    // ---- General and files (game_interface_ops.cpp) ----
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
    // The saved-park list read again from the documents folder.
    void RefreshSavedGames();
    // That list and the scenario, landscape and workspace lists read again from their folders.
    void RefreshFileLists();

    // ---- Options: "views" setters mark every view dirty, the others return the getter ----
    void SetMeasurementUnits(int units);
    void SetHeightMarkers(int on);
    void SetSmoothing(bool on);
    void SetExportPlugIns(bool on);
    void SetGridlines(int mode);
    void SetConstructionMarkers(int on);
    // Empties the scrolling-text slots: their texts are drawn in the old case.
    void SetUppercaseBanners(bool on);
    void SetViewOptionFlags(uint16_t flags);
    bool SetTutorialHints(bool on);
    bool MarkTutorialHintSeen(int hint);

    // ---- Selection and errors ----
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

    // ---- Terraform, scenery and news ----
    // -1 leaves a style as it is; `test` only asks the cost.
    void SetSurfaceStyle(int surface, int edge, int test, int32_t* cost, uint8_t* result);
    // `test` set: only the cost is asked.
    void DestroyLocatedObject(const Locator& locator, int test, int32_t* cost);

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

    // ---- Pass-through calls: each hands one call to the game code (or to the views or the
    // preview cache) and answers what that answers. Declared once, a line each, in the list,
    // which game_interface_forwards.cpp defines ----
#define INTERFACE_CALL(R, NAME, PARAMS, QUAL, ...) R NAME PARAMS QUAL;
#define INTERFACE_CALL_THEN(R, NAME, PARAMS, QUAL, CALL, ...) R NAME PARAMS QUAL;
#include "game/core/game_interface_forwards.inc"

    // ---- Previews, scenery groups, news, rides, located objects, people and lists that do more
    // than pass on (game_interface_calls.cpp) ----
    // Kind 0 the person, 1 what it carries; bit 0 of the flags draws inset by half a texel.
    void DrawGuestSpritePreview(int guest, int frame, int kind, float x, float y, float width, float height, int flags);
    void DrawItemPreview(int item, int variant, float x, float y, float width, float height, int flags);
    void DrawFixedPreview(float x, float y, float width, float height, int flags);
    uint8_t GetHandymanColour() const;
    uint8_t GetMechanicColour() const;

    // Rebuilds the selector groups; the cached previews of the old groups are dropped.
    ScenerySelectorTabs* RebuildSceneryGroups();
    // Display records of the archive into `records`; `count` gets the archived items.
    void GetNewsArchive(NewsDisplayRecord* records, int capacity, int* count);

    void StartRideConstructionAtLocator(const Locator& locator, RideConstructionState* record);
    // False (the locator untouched) when no ride with a reference tile is being built.
    bool GetConstructionRideLocator(Locator* locator);
    // The station of the track under the point, then the entrance cursor on the tile under
    // the point at that station's height.
    RideConstructionState* SelectConstructionPositionAtScreenPoint(int view, int32_t sx, int32_t sy);
    // The construction ghost moved to the tile under the screen point.
    RideConstructionState* UpdateRideConstructionAtScreenPoint(int view, int32_t sx, int32_t sy);
    RideConstructionState* UpdateRideConstructionAtTile(int32_t x, int32_t y, int32_t height, int32_t sx, int32_t sy);
    // These change the construction: the record is refreshed after the call and returned.
    RideConstructionState* RideConstructionButton(int button);
    RideConstructionState* SelectSpecialTrackPiece(int piece);
    // On failure the record is marked not loaded and named "FAILTOLOAD".
    int LoadTrackDesignPreview(TrackDesignPreview* preview, int index, int rotation, int with_scenery);
    void BeginTrackDesignTool(int rotation, TrackDesignPlaceStatus* status);
    // Whether the scenario file (or the saved park) may be played (game_interface_staff.cpp).
    bool CheckScenarioFile(const char* name, int location);

    void GetWorldInfo(const Locator& locator, WorldInfoRecord* record);
    void GetWorldInfo(const Locator& locator, WorldInfoRecord* record, int32_t page);
    void GetCursorInfo(const Locator& locator, CursorInfoRecord* record);
    void GetLocatorTrainCars(const Locator& locator, TrainCarList* list);
    void GetLocatorCarRiders(const Locator& locator, CarRiderList* list);
    // Rides only; for any other kind the record's first field is cleared.
    void GetRideMechanicLocator(const Locator& locator, RideMechanicResult* record);
    // Draws the ride record's preview of the kind (1 vehicles, 4 colours) into its own view.
    void RenderRideVehiclePreview(WorldInfoRecord* record, int kind, float seconds);
    // The record stops being refreshed; a ride record's preview view is released.
    void CloseWorldInfo(WorldInfoRecord* record);

    // The trail window's record of the person, and the text of one of its events (UTF-8,
    // cut to `length` bytes).
    void GetGuestTrail(int sprite, GuestTrailDisplay* record);
    void GetTrailEventText(int sprite, int type, int parameter, char* buffer, size_t length);

    StaffListModel* SetStaffListUniformColour(int type, int colour);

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
