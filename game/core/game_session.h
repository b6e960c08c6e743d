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
    const FileExportRecord& GetExportStatus() const { return m_Export; }
    // Normalises the names, lets the design index follow, and counts the received files.
    int32_t PrepareImport();
    const ImportStatusRecord& GetImportStatus() const { return m_Import; }
    const ImportRefreshRecord& GetImportRefresh() const { return m_ImportRefresh; }

    // ---- Editor (game_session_editor.cpp): each refills the editor record after and
    // returns it; the HUD's copy of the game flags follows too ----
    // The HUD's copy of the game flags, then the editor record, refilled.
    const EditorStateRecord* SyncGameFlagsToHud();
    const EditorStateRecord* BeginLandOwnershipTool();
    const EditorStateRecord* EndLandOwnershipTool();
    const EditorStateRecord* BeginGuestSpawnTool();
    const EditorStateRecord* EndGuestSpawnTool();
    const EditorStateRecord* BeginParkEntranceTool();
    const EditorStateRecord* EndParkEntranceTool();
    // Moves the entrance ghost to what lies under the main view's point.
    const EditorStateRecord* UpdateParkEntranceToolAtScreenPoint(int32_t sx, int32_t sy);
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
    // Cleared when no ride with a reference tile is being built.
    const Locator& GetConstructionRideLocator();

    // Code 7 with the cost, or -15 with the game's error text.
    const ToolResult& DestroyLocatedObject(const Locator& locator, int a);
    // Null when nobody of the type is found (the kept locator is then unchanged).
    const Locator* FindNearestStaff(int type, int32_t x, int32_t y);

    // ---- Pass-through calls: the game interface's answer unchanged, or the session's own
    // record filled by it. Declared once, a line each, in the list, which
    // game_session_forwards.cpp defines ----
#define SESSION_FORWARD(R, NAME, PARAMS, QUAL, ARGS) R NAME PARAMS QUAL;
#define SESSION_CALL(R, NAME, PARAMS, QUAL, ...) R NAME PARAMS QUAL;
#define SESSION_CALL_THEN(R, NAME, PARAMS, QUAL, CALL, ...) R NAME PARAMS QUAL;
#define SESSION_STATIC(R, NAME, PARAMS, ...) static R NAME PARAMS;
#include "game/core/game_session_forwards.inc"

    // ---- General, options and views that do more than pass on (game_session_calls.cpp) ----
    // A copy of the record kept here, null when there is none.
    const ScenarioRecord* GetScenarioRecord(int n);
    // Every view is redrawn after: options change what they show.
    void PressDebugOption(int n);
    int HasStorageSpace(uint64_t bytes) const;
    // Only logged: the snapshot's record says the rest.
    void OnSnapshotComplete(int reason);

    // One bit of the view option flags word.
    void SetViewOption(int bit, bool on);
    bool GetViewOption(int bit) const;

    // The moves below first stop the view following (the smoothing is the kind).
    int SetViewCentre(int view, int32_t x, int32_t y, int32_t z, int32_t smoothing);
    void CentreViewOnScreenPoint(int view, int32_t sx, int32_t sy, int32_t smoothing);
    void ZoomMainViewToObject(const Locator& locator, uint32_t secondary, int32_t smoothing);
    void ZoomViewToObject(int view, const Locator& locator, uint32_t secondary, int32_t smoothing);
    const ViewTargetRecord& PickRandomViewTarget(int kind);
    const PickResult& LocatorFromTypeAndIndex(int type, uint32_t index);
    // The low byte is the type, the next 16 bits the index.
    const PickResult& LocatorFromUniqueId(int64_t uniqueId);
    const PickResult& GetPickResult() const { return m_Pick; }

    // The research status record, refilled by GetResearchStatus.
    ResearchStatusTexts m_ResearchStatus{};

    // Scenery removal and pick (game_session_tools.cpp): the selections take the
    // locator's element and tile.
    void BeginSceneryRemoval();
    void BeginSceneryPickTool();
    void EndSceneryPickTool();
    const SceneryToolRecord& GetSceneryRemovalRecord() const { return m_SceneryRemoval; }
    const SceneryToolRecord& GetSceneryPickRecord() const { return m_SceneryPick; }

    // The design-scenery selection: on and off with its input mode.
    void BeginTrackDesignScenerySelect();
    void EndTrackDesignScenerySelect();

    // The staff patrol tool, with its input mode.
    void BeginStaffTypePatrolTool(int type);
    void BeginStaffPatrolTool(const Locator& locator);
    void EndStaffPatrolTool();

    // Ride designs: the placement tool (each step answers the placement record), the preview,
    // the lists and the save.
    const TrackDesignPlaceStatus& BeginTrackDesignTool(int rotation);
    void EndTrackDesignTool();
    const TrackDesignPlaceStatus& GetTrackDesignPlaceStatus() const { return m_DesignPlace; }
    // The design of the source ride under `name`, with the selected scenery when asked; the
    // result byte (1 saved) and its message. The write replaces an older file only once the
    // new one is complete.
    const uint8_t* SaveTrackDesign(int withScenery, const char* name);

    // The design save's source ride and the scenery saved with it (game_session_designs.cpp).
    // The selection for the ride's design: the source ride set, then the selection input mode.
    void BeginTrackDesignScenerySelect(int ride);
    // Adds or removes the picked scenery item (a locator of a map element; anything else does
    // nothing). Byte 0 is 1 when done, 0 when refused with the text after it.
    const uint8_t* ToggleTrackDesignScenery(const Locator& locator);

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

    // Guests and staff: a cancelled pick-up clears the drop marker too.
    void CancelGuestPickUp();
    // Tests a drop where the main view's point meets a footpath (or the land too, while the
    // underground view is off); nothing when the point meets neither.
    void MovePickedGuest(int32_t sx, int32_t sy);
    const PeepPickupDropResult& GetGuestDropResult() const { return m_GuestDrop; }
    // The session's trail record: a new person's trail, or the stored person's again.
    const GuestTrailDisplay& SelectGuestTrail(uint16_t person);
    // The sprite slot holds a person (the trail overlay lets go of anyone who left).
    bool IsPersonPresent(uint16_t sprite) const;
    const GuestTrailDisplay& RefreshGuestTrail();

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
    // "Screen snapshot - size %d"; the picture of the main view's area at the size code. The
    // saved name, or null when no picture was made.
    const char* TakeScreenSnapshot(int sizeCode);
    // What a size code asks of the screenshot pop-up: 1 (ask first, then the documents folder)
    // for the whole park (0), 2 (the photo library at once) for the view sizes 1 to 3, 0 else.
    static int GetScreenshotAction(int sizeCode);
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
