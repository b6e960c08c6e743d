#pragma once
// The ride window (layout type 37): a movable information window with up to ten picture tabs
// (those of the record's tab mask, packed) and a page per tab. Everything shown comes from the
// one world-info record the game refills on every change and window update; every change goes
// through the session's four ride-window adjust calls.
//
// Files: the frame, the title, the tab dispatch, the list-button protocol and the held +/-
// state here (LoInfoRide.cpp); the shared spinner and switch rows (LoInfoRideRows.cpp); one
// file per tab: main (LoInfoRideMain.cpp), operating (LoInfoRideOperating.cpp), maintenance
// (LoInfoRideMaintenance.cpp), vehicles (LoInfoRideVehicles.cpp), colours and music
// (LoInfoRideColours.cpp), ratings (LoInfoRideRatings.cpp), graphs (LoInfoRideGraphs.cpp), income
// and customers (LoInfoRideIncome.cpp). A tab not built yet logs "LoInfoRide Error : Unknown tab".
//
// Widgets: slots 0 to 9 the frame, 10 to 19 the tab buttons, 20 spare, 21 to 215 the current
// tab's widgets (destroyed together by ClearTab). A tab names its own slots from TAB_SLOT up.

#include <cstdint>

#include "game/core/list_models_types.h"
#include "game/core/locator_types.h"
#include "game/rides/ride_window_data_types.h"
#include "game/rides/ride_window_types.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GUIMiniView;
class GUIObject;

class LoInfoRide : public HudDragWindow {
public:
    static constexpr int WIDGET_SLOTS = 216;
    static constexpr int TAB_BUTTON_SLOT = 10;
    static constexpr int TAB_COUNT = RIDE_WINDOW_TAB_COUNT;
    static constexpr int TAB_SLOT = 21;  // the first of the current tab's slots
    static constexpr int TAB_SLOTS = WIDGET_SLOTS - TAB_SLOT;
    static constexpr int NAME_BYTES = 32;
    static constexpr float BASE_WIDTH = 228.0f;
    static constexpr float BASE_HEIGHT = 170.0f;
    // The tabs' drop-down lists are this high with the mouse.
    static constexpr float LIST_HEIGHT = 16.0f;
    // By touch the tabs' lists, spinner rows and switches are as tall as a finger needs: the
    // lists' and the rows' heights, and what each row's step grows by.
    static float ListHeight();
    static float RowHeight();
    static float Taller();

    // The controls the four ride-window adjust calls take: the game's RideWindowControl
    // (LoInfoRide.cpp asserts each), named for what the window means by them.
    enum RideControl : int {
        STRING_NAME = 0,
        VALUE_VIEW = 1,  // the window's own view
        VALUE_STATUS = 2,
        MENU_VIEW = 4,
        MENU_TYPE = 5,
        MENU_TRAINS = 6,
        MENU_CARS = 7,
        MENU_MODE = 8,
        VALUE_CIRCUITS = 9,
        VALUE_LIFT = 10,
        BOOL_WAIT_FOR = 11,
        MENU_LOAD = 12,
        BOOL_LEAVE = 13,
        BOOL_MIN_WAIT = 14,
        VALUE_MIN_WAIT = 15,
        BOOL_MAX_WAIT = 16,
        VALUE_MAX_WAIT = 17,
        BOOL_SYNC = 18,
        VALUE_MODE = 19,
        MENU_INSPECTION = 20,
        MENU_SCHEME = 21,
        VALUE_TRACK_COLOUR = 22,  // + 0 main, 1 additional, 2 supports
        MENU_ENTRANCE = 25,
        MENU_MAZE = 26,
        MENU_METHOD = 27,           // the vehicles' colour scheme
        MENU_CHOICE = 28,           // the vehicle whose colours show
        VALUE_VEHICLE_COLOUR = 29,  // + 0 to 2
        BOOL_MUSIC = 32,
        MENU_MUSIC = 33,
        VALUE_PRICE = 38,
        BOOL_SAME_PRICE = 39,
        VALUE_SECOND_PRICE = 40,
        BOOL_SECOND_SAME_PRICE = 41,
    };

    // A spinner row in consecutive slots from its first: label, value box, value text, - and +;
    // a switch row adds the leading switch after them.
    enum SpinnerRowSlot : int {
        ROW_LABEL = 0,
        ROW_BOX = 1,
        ROW_VALUE = 2,
        ROW_MINUS = 3,
        ROW_PLUS = 4,
        ROW_SWITCH = 5,
    };
    static constexpr int SPINNER_ROW_SLOTS = 5;
    static constexpr int SWITCH_SPINNER_ROW_SLOTS = 6;
    static constexpr float ROW_HEIGHT = 16.0f;

    // How UpdateSpinnerRow shows a value.
    enum SpinnerFormat : int {
        SPIN_SPEED_SCALED = 0,  // value x 9 / 4 as a speed
        SPIN_SPEED = 1,
        SPIN_MONEY = 2,  // 0: "HUD_FREE"
        SPIN_SECONDS = 3,
        SPIN_MINUTES_SECONDS = 4,
    };

    // The main tab's widgets.
    enum MainSlot : int {
        MAIN_VIEW = TAB_SLOT,
        MAIN_VIEW_FRAME,
        MAIN_VIEW_LIST,
        MAIN_STATE,
        MAIN_CONSTRUCT,
        MAIN_DEMOLISH,
        MAIN_STATUS_BAR,
        MAIN_STATUS_TEXT,
        MAIN_LOCATE,
        MAIN_LINK_ICON,
        MAIN_LINK_TARGET,
        MAIN_SLOT_END,
    };

    // `picked`: a world pick (the view list aimed at the picked train or station), placed at the
    // pointer. Otherwise a reference (a list row, a message): placed at the free spot, and the
    // entrance hint armed for the third frame.
    LoInfoRide(const Locator& locator, bool picked);
    // The game stops tracking the record; the widgets go.
    ~LoInfoRide() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchBegan(int index, const MthVector2& at) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    void OnNotify(int kind, const char* name, const char* text) override;
    bool Update(float dt) override;
    // A game window update for this ride: refilled; a freed ride closes the window at once.
    void Refresh() override;
    bool MiniViewHitTest(const MthVector2& point) override;
    GUIObject* GetMiniView() override;
    bool OwnsWidget(GUIObject* object) override;
    // The layout's tab slot is the ride window's train: what the HUD's "open the ride's window
    // on a train" (a crash) reaches, as ShowTrain.
    void SelectTab(int train) override { ShowTrain(train); }
    // Switches to the tab (rebuilt even when it is current); a tab the ride lacks is ignored.
    void ShowTab(int tab);
    int GetCurrentTab() override { return m_CurrentTab; }
    // The ride picked again in the world: tab 0 (a car pick then opens its riders' windows one
    // per tap) and the picked train or station aimed at. False while the pick is not the
    // window's (paint mode of the colours tab).
    bool OnWorldPick(const Locator& picked) override;
    void OnSubjectTapped(const Locator& subject) override { OnWorldPick(subject); }
    // Paint mode and the design's scenery selection: world taps are the window's.
    bool IsBusy() override { return m_PaintMode || m_SelectingScenery; }
    // The mini view is the HUD's linked view.
    bool HasMiniView() override { return m_MiniViewLinked; }
    // Links the mini view (switching to tab 0 first).
    void ShowMiniView() override { LinkMiniView(); }
    // The game let its views go: the mini view takes a new one at the next frame.
    void ReleaseMiniView() override;
    void OnScreenResized() override;

    // Aims the view list at train n (its entry 512 + n); nothing for n < 0 or no such entry.
    void ShowTrain(int train);
    void LinkMiniView();
    // What the status button asks for: by the status (0 closed, 1 open, 2 testing; any other as
    // closed), whether the ride crashed and can be tested, and whether the track designer runs.
    static int NextStatusOf(int status, bool crashed, bool testable, bool designer);
    bool IsShop() const { return m_Info.m_Ride.m_Stall != 0; }

    // ---- Read back (and by the tabs) ------------------------------------------------------------
    const RideWindowData& Data() const { return m_Info.m_Ride; }
    const Locator& GetLocator() const { return m_Locator; }
    const char* GetTitle() const { return m_TitleBuffer; }
    const InfoTabRow& GetTabs() const { return m_Tabs; }
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    float GetWindowWidth() const { return m_Width; }
    float GetWindowHeight() const { return m_Height; }
    bool IsFocused() const { return m_Focused; }
    bool IsMiniViewLinked() const { return m_MiniViewLinked; }
    int GetBuildCount() const { return m_BuildCount; }
    // The status button's picture.
    int GetStateFrame() const { return m_StateFrame; }

    // ---- Frame ------------------------------------------------------------------------------------
private:
    void FillInfo();
    const char* RideName() const;
    void BuildFrame(int placement);
    void ShowTitle();
    GUIObject* TitleObject() const;
    void SelectViewOfLocator(const Locator& pick);
    // The window's view moved to entry `entry` of the view list and the tab refreshed (a refusal
    // shown); nothing for no entry.
    void ShowViewEntry(int entry);
    void OpenRiderWindow(const Locator& pick);
    // The ride freed: the window closes and nothing after reads the record.
    bool CloseIfGone();

public:
    // ---- For the tabs -----------------------------------------------------------------------------
    RideWindowData& Record() { return m_Info.m_Ride; }
    WorldInfoRecord& Info() { return m_Info; }
    int GetLayer() const { return m_Layer; }
    GUIObject* GetBody() const;
    // A tab slot (TAB_SLOT .. 215); null outside.
    GUIObject*& Slot(int slot);
    void SetWindowWidth(float width);
    void SetWindowHeight(float height);
    // The current tab's build (held state, timers and selector owner cleared first), per-frame
    // step, refresh and events.
    void BuildTab();
    void ClearTab();
    void UpdateTab();
    void TickTab(float dt);
    void OnTabEvent(GUIObject* sender, int eventType);
    void OnTabNotify(int kind, const char* name, const char* text);
    void LeaveTab();
    void UpdateTabButtons();
    // The refilled record's refusal as a 2-second warning.
    void ShowAdjustError();

    // A list button shows the selected entry's text, "HUD_RIDE_NO_SELECTED_ENTRY" or
    // "HUD_RIDE_NO_ENTRIES"; enabled only with an entry selected.
    void SetEntryButtonText(int slot, const DropdownList& list);
    // The list button enabled exactly while the control bit is set.
    void EnableByControlFlag(int slot, uint32_t bit);

    // The list-button protocol. `prefixFormat` holds one "%llX" for the subject id.
    // The list button's press and release: in touch mode the release opens the selector; in
    // pointer mode the press opens it with drag-select (the button its owner, shown pressed
    // each frame) and the release ends the drag. True when the event was the button's.
    bool HandleListButton(GUIObject* sender, int eventType, int slot, const char* prefixFormat,
                          const DropdownList& list);
    void OpenListSelector(int slot, const char* prefixFormat, const DropdownList& list, bool dragSelect);
    // A selector answer for the list: -1 when the sender is not its selector's; -2 dismissed
    // (or an index past the list's count); else the entry, sent as menu `menuId` with the
    // refusal shown. The owner button is released for both.
    int HandleListAnswer(GUIObject* sender, int eventType, int slot, const char* prefixFormat, int menuId,
                         const DropdownList& list);
    // The name the format makes for this window's subject ("" when it does not fit).
    const char* SubjectName(const char* format);
    bool IsOwnName(const char* name, const char* format) const;

    // Held +/- buttons: a press starts the hold (click sound); a leave or focus loss ends it.
    void StartHold(GUIObject* button);
    void EndHold() { m_Hold.Cancel(); }
    // The activation of a held button: true when it should step (no repeat happened).
    bool TakeHeldActivation() { return m_Hold.TakeActivation(); }
    // The frame's repeated step: the held button when due, else null.
    GUIObject* StepHold(float dt) { return m_Hold.Update(dt); }
    const InfoHoldRepeat& GetHold() const { return m_Hold; }

    // ---- Shared rows (LoInfoRideRows.cpp) ------------------------------------------------------
    void BuildSpinnerRow(GUIObject* parent, int firstSlot, const char* name, float y, float width,
                         float height = ROW_HEIGHT);
    void BuildSwitchSpinnerRow(GUIObject* parent, int firstSlot, const char* name, float y, float width,
                               float height = ROW_HEIGHT);
    // Shown with the control bit (label, value in the format, +/- unless fixed), else hidden.
    void UpdateSpinnerRow(int firstSlot, const char* label, int format, const ValueRange& spinner, uint32_t bit,
                          const char* name);
    // The value text of a spinner in a format.
    static void FormatSpinnerValue(int format, int32_t value, char* out, size_t capacity);
    // - or + of the row pressed: one step towards the range, sent as value `valueId`. Nothing at
    // the limits. True when a value was sent.
    bool StepSpinner(GUIObject* pressed, int firstSlot, const ValueRange& spinner, int valueId);
    // A switch row's events: the steps above and the switch sent as bool `boolId`.
    bool OnSwitchSpinnerEvent(GUIObject* sender, int eventType, int firstSlot, const ValueRange& spinner, int valueId,
                              int boolId);
    void UpdateSwitchRow(int firstSlot, const char* label, bool on, uint32_t bit);

    // ---- Tab 0, main (LoInfoRideMain.cpp) ------------------------------------------------------
    void BuildMainTab();
    void BuildMainView();
    void LayoutMainTab();
    void TickMainTab(float dt);
    void RefreshMainTab();
    void OnMainTabEvent(GUIObject* sender, int eventType);
    void OnMainNotify(int kind, const char* name, const char* text);

    // ---- Tab 2, operating (LoInfoRideOperating.cpp) --------------------------------------------
    void BuildOperatingTab();
    void TickOperatingTab(float dt);
    void RefreshOperatingTab();
    void OnOperatingTabEvent(GUIObject* sender, int eventType);

    // ---- Tab 3, maintenance (LoInfoRideMaintenance.cpp) ----------------------------------------
    void BuildMaintenanceTab();
    void TickMaintenanceTab(float dt);
    void RefreshMaintenanceTab();
    void OnMaintenanceTabEvent(GUIObject* sender, int eventType);

    // ---- Tab 1, vehicles (LoInfoRideVehicles.cpp) -----------------------------------------
    void BuildVehiclesTab();
    void TickVehiclesTab(float dt);
    void RefreshVehiclesTab();
    void OnVehiclesTabEvent(GUIObject* sender, int eventType);
    void OnVehiclesNotify(int kind, const char* name, const char* text);
    // The tab goes (another tab, the window closing).
    void LeaveVehiclesTab();
    // Vehicles tab state.
    static constexpr int VH_TYPE_TEXT = TAB_SLOT;      // one vehicle type: its name
    static constexpr int VH_TYPE_LIST = TAB_SLOT + 1;  // else the list
    static constexpr int VH_DESCRIPTION = TAB_SLOT + 2;
    static constexpr int VH_CAPACITY_LABEL = TAB_SLOT + 3;
    static constexpr int VH_CAPACITY_VALUE = TAB_SLOT + 4;
    static constexpr int VH_FACTOR_LABEL = TAB_SLOT + 5;  // excitement, intensity, nausea
    static constexpr int VH_FACTOR_VALUE = TAB_SLOT + 8;
    static constexpr int VH_STRIP = TAB_SLOT + 11;
    static constexpr int VH_TRAINS_LIST = TAB_SLOT + 12;
    static constexpr int VH_CARS_LIST = TAB_SLOT + 13;
    static constexpr int VH_SLOT_END = TAB_SLOT + 14;

    // ---- Tab 4, colours (LoInfoRideColours.cpp) -------------------------------------------
    void BuildColoursTab();
    void TickColoursTab(float dt);
    void RefreshColoursTab();
    void OnColoursTabEvent(GUIObject* sender, int eventType);
    void OnColoursNotify(int kind, const char* name, const char* text);
    // The tab goes (another tab, the window closing).
    void LeaveColoursTab();
    // Colours tab state.
    void OnColoursTouchBegan(const MthVector2& at);
    void OnColoursTouchMoved(const MthVector2& to);
    void OnColoursTouchEnded(const MthVector2& at);
    // Paint mode on (the hint shown, the lower rows hidden, the other windows told) or off.
    void SetPaintMode(bool on);
    // A swatch in a palette colour; 255 hides it.
    void ShowColourSwatch(int slot, uint8_t colour);
    // The selected scheme painted on the piece under the point, unless a window covers it.
    void PaintAt(const MthVector2& at);
    // A swatch's press and release open the colour selector; true when the event was its.
    bool HandleSwatchButton(GUIObject* sender, int eventType, int slot, const char* prefixFormat, uint8_t colour);
    // A colour answer for the swatch: -1 not its; -2 dismissed; else the colour, sent as value
    // `valueId` (only a colour of the palette offered).
    int HandleSwatchAnswer(GUIObject* sender, int eventType, int slot, const char* prefixFormat, int valueId);
    static constexpr int CL_TRACK_PREVIEW = TAB_SLOT;
    static constexpr int CL_SCHEME_LIST = TAB_SLOT + 1;
    static constexpr int CL_PAINT = TAB_SLOT + 2;
    static constexpr int CL_PAINT_HINT = TAB_SLOT + 3;
    static constexpr int CL_TRACK_SWATCH = TAB_SLOT + 4;  // main, additional, support
    static constexpr int CL_MAZE_PREVIEW = TAB_SLOT + 7;
    static constexpr int CL_MAZE_LIST = TAB_SLOT + 8;
    static constexpr int CL_ENTRANCE_LIST = TAB_SLOT + 9;
    static constexpr int CL_ENTRANCE_PREVIEW = TAB_SLOT + 10;
    static constexpr int CL_VEHICLE_PREVIEW = TAB_SLOT + 11;
    static constexpr int CL_VEHICLE_METHOD = TAB_SLOT + 12;
    static constexpr int CL_VEHICLE_SWATCH = TAB_SLOT + 13;  // body, trim, additional
    static constexpr int CL_VEHICLE_CHOICE = TAB_SLOT + 16;
    static constexpr int CL_SLOT_END = TAB_SLOT + 17;
    bool IsPaintMode() const { return m_PaintMode; }
    bool m_PaintTapArmed = false;
    MthVector2 m_PaintTapAt{};

    // ---- Tab 5, music (LoInfoRideColours.cpp) ---------------------------------------------
    void BuildMusicTab();
    void TickMusicTab(float dt);
    void RefreshMusicTab();
    void OnMusicTabEvent(GUIObject* sender, int eventType);
    void OnMusicNotify(int kind, const char* name, const char* text);
    // The tab goes (another tab, the window closing).
    void LeaveMusicTab();
    // Music tab state.
    static constexpr int MU_SWITCH = TAB_SLOT;
    static constexpr int MU_LABEL = TAB_SLOT + 1;
    static constexpr int MU_STYLE_LIST = TAB_SLOT + 2;
    static constexpr int MU_SLOT_END = TAB_SLOT + 3;

    // ---- Tab 6, ratings and design save (LoInfoRideRatings.cpp) ---------------------------
    void BuildRatingsTab();
    void TickRatingsTab(float dt);
    void RefreshRatingsTab();
    void OnRatingsTabEvent(GUIObject* sender, int eventType);
    void OnRatingsNotify(int kind, const char* name, const char* text);
    // The tab goes (another tab, the window closing).
    void LeaveRatingsTab();
    // Ratings tab state.
    // The result rows in their order: a row's caption and value in two slots from RT_ROWS.
    enum RatingsRow : int {
        RATING_EXCITEMENT,
        RATING_INTENSITY,
        RATING_NAUSEA,
        RATING_MAX_SPEED,
        RATING_AVERAGE_SPEED,
        RATING_RIDE_TIME,
        RATING_RIDE_LENGTH,
        RATING_GOLF_HOLES,
        RATING_POSITIVE_G,
        RATING_NEGATIVE_G,
        RATING_LATERAL_G,
        RATING_AIR_TIME,
        RATING_DROPS,
        RATING_HIGHEST_DROP,
        RATING_INVERSIONS,
        RATING_ROW_COUNT,
    };
    static constexpr int RT_BADGE = TAB_SLOT;
    static constexpr int RT_NO_RESULTS = TAB_SLOT + 1;
    static constexpr int RT_SAVE = TAB_SLOT + 2;
    static constexpr int RT_ROWS = TAB_SLOT + 3;
    static constexpr int RatingsCaptionSlot(int row) { return RT_ROWS + 2 * row; }
    static constexpr int RatingsValueSlot(int row) { return RT_ROWS + 2 * row + 1; }
    // The scenery page, built in the tab's place while scenery is chosen for a design.
    static constexpr int SC_TITLE = RT_ROWS + 2 * RATING_ROW_COUNT;
    static constexpr int SC_NEARBY = SC_TITLE + 1;
    static constexpr int SC_RESET = SC_TITLE + 2;
    static constexpr int SC_CANCEL = SC_TITLE + 3;
    static constexpr int SC_SAVE_DESIGN = SC_TITLE + 4;
    static constexpr int RT_SLOT_END = SC_TITLE + 5;
    // The save button and, on the scenery page, the reset button shown as the record says.
    void UpdateDesignButtons();
    void BuildScenerySelectPage();
    // Once per page: the HUD's flag, the game's selection mode and the count.
    void BeginScenerySelect();
    // Only while selecting; also on closing, on a tab switch and when the ride goes.
    void EndScenerySelect();
    void OnRatingsTouchBegan(int index, const MthVector2& at);
    void OnRatingsTouchMoved(int index, const MthVector2& from, const MthVector2& to);
    void OnRatingsTouchEnded(int index, const MthVector2& at);
    bool IsSelectingScenery() const { return m_SelectingScenery; }
    bool IsOnScenerySelectPage() const { return m_ScenerySelectPage; }
    int GetDesignSceneryCount() const { return m_DesignSceneryCount; }
    void ShowRatings();
    void PressSaveDesign();
    bool RefuseBrandedSave();
    void PickDesignScenery(const MthVector2& at);
    bool m_ResultsShown = false;  // the test-results bit when the tab was built
    bool m_ScenerySelectPage = false;
    bool m_SelectingScenery = false;
    bool m_WithScenery = false;
    bool m_SceneryTapCandidate = false;
    int m_DesignSceneryCount = 0;

    // ---- Tab 7, graphs (LoInfoRideGraphs.cpp) ---------------------------------------------
    void BuildGraphsTab();
    void TickGraphsTab(float dt);
    void RefreshGraphsTab();
    void OnGraphsTabEvent(GUIObject* sender, int eventType);
    void OnGraphsNotify(int kind, const char* name, const char* text);
    // The tab goes (another tab, the window closing).
    void LeaveGraphsTab();
    // Graphs tab state.
    static constexpr int GRAPH_COUNT = 4;
    static constexpr float GRAPH_CONTENT_WIDTH = (BASE_WIDTH - 4.0f) * 8.0f;  // eight window widths
    static constexpr int GRAPH_TIME_LABELS_MAX = 48;
    static constexpr int GRAPH_VALUE_LABELS_MAX = 64;
    static constexpr int GR_PANEL = TAB_SLOT;
    static constexpr int GR_SCROLLER = TAB_SLOT + 1;
    static constexpr int GR_GRAPH = TAB_SLOT + 2;
    static constexpr int GR_MARKER = TAB_SLOT + 3;
    static constexpr int GR_TITLE = TAB_SLOT + 4;
    static constexpr int GR_BUTTONS = TAB_SLOT + 5;  // four, by the offered graphs
    static constexpr int GR_DATA_PANEL = GR_BUTTONS + GRAPH_COUNT;
    static constexpr int GR_DATA_TEXT = GR_DATA_PANEL + 1;
    static constexpr int GR_VALUE_STRIP = GR_DATA_PANEL + 2;
    static constexpr int GR_TIME_LABELS = GR_VALUE_STRIP + 1;
    static constexpr int GR_VALUE_LABELS = GR_TIME_LABELS + GRAPH_TIME_LABELS_MAX;
    static constexpr int GR_SLOT_END = GR_VALUE_LABELS + GRAPH_VALUE_LABELS_MAX;
    void LayoutGraphsTab();
    void SelectGraph();
    void BuildTimeAxis();
    void BuildValueAxis();
    void DestroyTimeAxis();
    void DestroyValueAxis();
    void SetAxisLabelsAlpha(bool visible);
    int GetSelectedGraph() const { return m_SelectedGraph; }
    bool IsGraphFollowing() const { return m_GraphFollowing; }
    bool AreGraphAxesVisible() const { return m_GraphAxesVisible; }
    int GetTimeLabelCount() const { return m_TimeLabelCount; }
    int GetValueLineCount() const { return m_ValueLineCount; }
    float GetGraphContentWidth() const { return m_GraphContentWidth; }
    float GetGraphContentHeight() const { return m_GraphContentHeight; }
    int m_SelectedGraph = -1;  // kept while the window lives
    bool m_GraphFollowing = true;
    bool m_GraphAxesVisible = false;
    bool m_GraphHadMeasurement = false;
    int m_TimeLabelCount = 0;
    int m_ValueLabelCount = 0;
    int m_ValueLineCount = 0;
    float m_GraphGridY = 10.0f;
    float m_GraphScaleX = 1.5f;
    float m_GraphScaleY = 2.0f;
    float m_GraphYOffset = 0.0f;
    float m_GraphContentWidth = GRAPH_CONTENT_WIDTH;
    float m_GraphContentHeight = 120.0f;
    float m_GraphScrollerWidth = 224.0f;
    float m_GraphScrollerHeight = 120.0f;

    // ---- Tab 8, income (LoInfoRideIncome.cpp) ---------------------------------------------
    void BuildIncomeTab();
    void TickIncomeTab(float dt);
    void RefreshIncomeTab();
    void OnIncomeTabEvent(GUIObject* sender, int eventType);
    void OnIncomeNotify(int kind, const char* name, const char* text);
    // The tab goes (another tab, the window closing).
    void LeaveIncomeTab();
    // Income tab state.
    // A label row in consecutive slots: the caption, then the value after it.
    static constexpr int LABEL_ROW_CAPTION = 0;
    static constexpr int LABEL_ROW_VALUE = 1;
    static constexpr int LABEL_ROW_SLOTS = 2;
    // The income tab's widgets: per price its spinner row, same-price switch row and profit
    // row, then the four money rows.
    static constexpr int IN_PRICE = TAB_SLOT;
    static constexpr int IN_SAME_PRICE = IN_PRICE + SPINNER_ROW_SLOTS;
    static constexpr int IN_ITEM_PROFIT = IN_SAME_PRICE + 2;
    static constexpr int IN_PRICE_ROWS = SPINNER_ROW_SLOTS + 2 + LABEL_ROW_SLOTS;
    static constexpr int IN_SECOND_PRICE = IN_PRICE + IN_PRICE_ROWS;
    static constexpr int IN_SECOND_SAME_PRICE = IN_SAME_PRICE + IN_PRICE_ROWS;
    static constexpr int IN_SECOND_ITEM_PROFIT = IN_ITEM_PROFIT + IN_PRICE_ROWS;
    static constexpr int IN_INCOME = IN_PRICE + 2 * IN_PRICE_ROWS;
    static constexpr int IN_RUNNING_COST = IN_INCOME + LABEL_ROW_SLOTS;
    static constexpr int IN_PROFIT = IN_RUNNING_COST + LABEL_ROW_SLOTS;
    static constexpr int IN_TOTAL_PROFIT = IN_PROFIT + LABEL_ROW_SLOTS;
    static constexpr int IN_SLOT_END = IN_TOTAL_PROFIT + LABEL_ROW_SLOTS;
    // A label row of the income or customers tab: caption and empty value, or nothing.
    void BuildLabelRow(GUIObject* parent, int firstSlot, const char* caption, float y, float width);
    // Shown or hidden with its value.
    void ShowLabelRow(int firstSlot, bool shown, const char* value);

    // ---- Tab 9, customers (LoInfoRideIncome.cpp) ------------------------------------------
    void BuildCustomersTab();
    void TickCustomersTab(float dt);
    void RefreshCustomersTab();
    void OnCustomersTabEvent(GUIObject* sender, int eventType);
    void OnCustomersNotify(int kind, const char* name, const char* text);
    // The tab goes (another tab, the window closing).
    void LeaveCustomersTab();
    // Customers tab state.
    // The customers tab's label rows (a shop has no queue or favourite rows, and a row per
    // item it sells), then its guest-list buttons (a shop has only the first).
    static constexpr int CU_CUSTOMERS = TAB_SLOT;
    static constexpr int CU_POPULARITY = CU_CUSTOMERS + LABEL_ROW_SLOTS;
    static constexpr int CU_SATISFACTION = CU_POPULARITY + LABEL_ROW_SLOTS;
    static constexpr int CU_QUEUE_TIME = CU_SATISFACTION + LABEL_ROW_SLOTS;
    static constexpr int CU_ITEMS_SOLD = CU_QUEUE_TIME + LABEL_ROW_SLOTS;  // two rows
    static constexpr int CU_TOTAL_CUSTOMERS = CU_ITEMS_SOLD + 2 * LABEL_ROW_SLOTS;
    static constexpr int CU_FAVOURITE = CU_TOTAL_CUSTOMERS + LABEL_ROW_SLOTS;
    static constexpr int CU_BUILT = CU_FAVOURITE + LABEL_ROW_SLOTS;
    static constexpr int CU_GUESTS_THOUGHTS = CU_BUILT + LABEL_ROW_SLOTS;
    static constexpr int CU_GUESTS_ON = CU_GUESTS_THOUGHTS + 1;
    static constexpr int CU_GUESTS_QUEUE = CU_GUESTS_ON + 1;
    static constexpr int CU_SLOT_END = CU_GUESTS_QUEUE + 1;
    // The guest list with a ride filter for this ride: the open list re-filtered and
    // highlighted, else one opened when there is room for it.
    void ShowGuestsOfRide(int filterType);

    // ---- Operating and maintenance tabs: slots and row helpers ---------------------------------
    // A plain switch row in consecutive slots: the switch, then its label. Slot numbers of the
    // two tabs below are plain ints so that a row's first slot and an offset add up.
    static constexpr int SWITCH_ROW_SWITCH = 0;
    static constexpr int SWITCH_ROW_LABEL = 1;
    static constexpr int SWITCH_ROW_SLOTS = 2;
    // The operating tab's widgets; a row's slots are its first and those after it.
    static constexpr int OP_MODE_LIST = TAB_SLOT;
    static constexpr int OP_MODE_VALUE = OP_MODE_LIST + 1;
    static constexpr int OP_CIRCUITS = OP_MODE_VALUE + SPINNER_ROW_SLOTS;
    static constexpr int OP_LIFT_SPEED = OP_CIRCUITS + SPINNER_ROW_SLOTS;
    static constexpr int OP_BLOCK_LABEL = OP_LIFT_SPEED + SPINNER_ROW_SLOTS;
    static constexpr int OP_BLOCK_VALUE = OP_BLOCK_LABEL + 1;
    static constexpr int OP_WAIT_FOR = OP_BLOCK_VALUE + 1;  // a switch row
    static constexpr int OP_WAIT_FOR_LIST = OP_WAIT_FOR + SWITCH_ROW_SLOTS;
    static constexpr int OP_LEAVE = OP_WAIT_FOR_LIST + 1;  // a switch row
    static constexpr int OP_MIN_WAIT = OP_LEAVE + SWITCH_ROW_SLOTS;
    static constexpr int OP_MAX_WAIT = OP_MIN_WAIT + SWITCH_SPINNER_ROW_SLOTS;
    static constexpr int OP_SYNC = OP_MAX_WAIT + SWITCH_SPINNER_ROW_SLOTS;  // a switch row
    static constexpr int OP_SLOT_END = OP_SYNC + SWITCH_ROW_SLOTS;
    // The maintenance tab's widgets.
    static constexpr int MT_RELIABILITY_LABEL = TAB_SLOT;
    static constexpr int MT_RELIABILITY_BAR = TAB_SLOT + 1;
    static constexpr int MT_RELIABILITY_VALUE = TAB_SLOT + 2;
    static constexpr int MT_DOWNTIME_LABEL = TAB_SLOT + 3;
    static constexpr int MT_DOWNTIME_BAR = TAB_SLOT + 4;
    static constexpr int MT_DOWNTIME_VALUE = TAB_SLOT + 5;
    static constexpr int MT_SINCE_LABEL = TAB_SLOT + 6;
    static constexpr int MT_SINCE_VALUE = TAB_SLOT + 7;
    static constexpr int MT_INSPECTION_LABEL = TAB_SLOT + 8;
    static constexpr int MT_INSPECTION_LIST = TAB_SLOT + 9;
    static constexpr int MT_CALL_MECHANIC = TAB_SLOT + 10;  // absent while the editor runs
    static constexpr int MT_MECHANIC_IMAGE = TAB_SLOT + 11;
    static constexpr int MT_BREAKDOWN_LABEL = TAB_SLOT + 12;
    static constexpr int MT_BREAKDOWN_VALUE = TAB_SLOT + 13;
    static constexpr int MT_MECHANIC_STATUS = TAB_SLOT + 14;
    static constexpr int MT_SLOT_END = TAB_SLOT + 15;
    void BuildSwitchRow(GUIObject* parent, int firstSlot, const char* name, float y, float width);
    // A row's switch shown with the control bit, in the state.
    void SetRowSwitch(int slot, bool on, uint32_t bit);
    // Where one step of - or + takes the value: towards the range only (a step may go past the
    // limit: the game keeps the ride within it); the value itself at the limit it moves to.
    static int32_t SpinnerTarget(const ValueRange& spinner, bool up);
    bool IsRowStepButton(GUIObject* sender, int firstSlot) const;
    // A plain spinner row's events: the hold on press, its end on leave or focus loss, one step
    // on an activation that repeated nothing. True when the sender is the row's.
    bool OnSpinnerEvent(GUIObject* sender, int eventType, int firstSlot, const ValueRange& spinner, int valueId);
    // The switch's shown state sent as bool `boolId`, the refusal shown, the tab refreshed.
    bool SendSwitch(GUIObject* sender, int boolId);
    // A switch's events: the press clicks, the release sends the switch as bool `boolId`. True
    // when the sender is the switch in `switchSlot`.
    bool OnSwitchEvent(GUIObject* sender, int eventType, int switchSlot, int boolId);
    // A list's answer (HandleListAnswer) taken: the tab built anew when its rows depend on the
    // list (`rebuild`), else updated. True when the sender was the list's answer.
    bool TakeListAnswer(GUIObject* sender, int eventType, int slot, const char* prefixFormat, int menuId,
                        const DropdownList& list, bool rebuild);
    // The mechanic fixing the ride (or the nearest free one): its window raised or opened; the
    // game's text as a warning when there is none.
    void CallMechanic();
    Locator m_MechanicLocator{};

    // The maintenance tab's refresh clock.
    float m_MaintenanceTimer = 0.0f;

private:
    // A tab's steps: build, refresh, per frame, events, notices and leave (null: the tab has no
    // such step).
    struct TabSteps {
        int m_Tab;
        void (LoInfoRide::*m_Build)();
        void (LoInfoRide::*m_Refresh)();
        void (LoInfoRide::*m_Tick)(float dt);
        void (LoInfoRide::*m_Event)(GUIObject* sender, int eventType);
        void (LoInfoRide::*m_Notify)(int kind, const char* name, const char* text);
        void (LoInfoRide::*m_Leave)();
    };
    // The current tab's steps; null outside the tabs.
    const TabSteps* CurrentSteps() const;

    // ---- Main tab (LoInfoRideMain.cpp) -----------------------------------------------------------
    GUIMiniView* MainView() const;
    void RefreshMainStatus();
    void EndOwnConstruction();
    void PressConstruct();
    void PressLocate();
    void PressDemolish();
    void OnDemolishConfirmed();
    void CycleViewEntry();
    void ToggleLink();
    int NextStatus() const;
    int64_t FollowTarget();

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    InfoTabRow m_Tabs;
    InfoTitleTap m_TitleTap;
    InfoHoldRepeat m_Hold;
    // The game's tab pictures copied to where their pointers are aligned.
    alignas(8) uint8_t m_TabPictures[TAB_COUNT][RIDE_WINDOW_TAB_BUTTON_BYTES] = {};
    Locator m_Locator{};
    WorldInfoRecord m_Info{};
    bool m_InfoOpen = false;
    char m_TitleBuffer[NAME_BYTES] = {};
    char m_NameScratch[96] = {};
    TextSelectorEntryList m_SelectorList{};
    int32_t m_PickX = 0;
    int32_t m_PickY = 0;
    int32_t m_PickZ = 0;
    int m_Layer = -1;
    float m_Width = BASE_WIDTH;
    float m_Height = BASE_HEIGHT;
    float m_RememberedWidth = -1.0f;
    float m_RememberedHeight = -1.0f;
    int m_CurrentTab = 0;
    int m_BuildCount = 0;
    int m_SelectorOwner = -1;
    int m_StateFrame = -1;
    bool m_Focused = false;
    bool m_MiniViewLinked = false;
    bool m_RebindPending = false;
    bool m_PaintMode = false;
    bool m_EntranceCheckArmed = false;
    int m_EntranceCheckFrames = 0;
    float m_MiniWidth = 224.0f;
    float m_MiniHeight = 118.0f;
};
