// The small operations the session reaches the game through: nearly all forward one call
// and hand back its answer; the few that do more say so.
#include <cstring>

#include "game/core/editor.h"
#include "game/core/editor_map_tools.h"
#include "game/core/game_command.h"
#include "game/core/game_config.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/locator_edit.h"
#include "game/core/locator_types.h"
#include "game/core/map_selection.h"
#include "game/core/park.h"
#include "game/core/screenshot.h"
#include "game/core/scrolling_text.h"
#include "game/core/window_update.h"
#include "game/files/cloud_files.h"
#include "game/files/file_names.h"
#include "game/files/park_file.h"
#include "game/files/received_files.h"
#include "game/files/scenario_list.h"
#include "game/map/footpath_tool.h"
#include "game/map/land.h"
#include "game/map/land_ownership.h"
#include "game/map/scenery_clear.h"
#include "game/map/scenery_tool.h"
#include "game/map/water.h"
#include "game/paint/game_view_list.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/person_window.h"
#include "game/peeps/staff_find.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_window.h"
#include "game/rides/ride_window_data.h"

namespace {

// Marker kinds as seen on screen become map directions under the view's rotation.
int turned_marker_kind(int kind, int rotation) {
    if (kind >= 0 && kind <= 3)
        return (kind - rotation + 4) & 3;
    if (kind >= 6 && kind <= 9)
        return ((kind - rotation + 2 + 4) & 3) + 6;
    if (kind >= 10 && kind <= 13)
        return ((kind - rotation + 2 + 4) & 3) + 10;
    return kind;
}

}  // namespace

// ---- General and files ----

const char* GameInterface::GetVersionString() const { return game_version_string(); }
int GameInterface::GetScreenshotScale(int sizeCode) const { return game_get_screenshot_scale(sizeCode); }
bool GameInterface::HasInvalidParkData() const { return game_has_invalid_park_data(); }
void GameInterface::ClearInvalidParkData() { game_clear_invalid_park_data(); }
bool GameInterface::IsGameInitialised() const { return game_is_game_initialised(); }
void GameInterface::OnCloudDocumentLoaded(const void*) {}

int GameInterface::CountCompletedInGroup(int group) const {
    int count = 0;
    for (const ScenarioListEntry* e = GetScenarioGroupHead(group); e; e = scenario_list_entry_next(e))
        count += scenario_list_entry_completed(e) ? 1 : 0;
    return count;
}

int GameInterface::CountUnlockedInGroup(int group) const {
    int count = 0;
    for (const ScenarioListEntry* e = GetScenarioGroupHead(group); e; e = scenario_list_entry_next(e))
        count += e->m_Unlocked ? 1 : 0;
    return count;
}

ScenarioListEntry* GameInterface::GetScenarioGroupHead(int group) const {
    if (group < 0 || group >= SCENARIO_GROUP_COUNT)
        return nullptr;
    return scenario_list_group_head(group);
}

const char* GameInterface::MakeSafeFileName(const char* text) {
    static char s_Name[FILE_SAFE_NAME_BYTES];
    file_make_safe_name(s_Name, text);
    return s_Name;
}

const char* GameInterface::SanitiseFileName(const char* text) {
    static char s_Name[FILE_SAFE_NAME_BYTES];
    file_make_safe_name(s_Name, text);
    return s_Name;
}

const char* GameInterface::GetFileDisplayName() const { return file_get_display_name(); }
const char* GameInterface::GetScenarioFileName() const { return park_file_current_park_name(); }
const char* GameInterface::GetParkFileName() const { return park_file_editor_file_name(); }

void GameInterface::RefreshSavedGames() {
    saved_games_list_clear();
    saved_games_list_scan();
}

void GameInterface::ReceiveCloudFile(const char* path) { cloud_receive_file(path); }
void GameInterface::OnCloudWriteDone(bool success) { cloud_upload_done(success); }
void GameInterface::ReportScenarioGroupCompletion() { scenario_groups_report_completion(); }
bool GameInterface::SavedParkExists(const char* name) const { return saved_game_exists(name); }
void GameInterface::DeleteSavedPark(const char* name) { saved_games_remove_entry(name); }
bool GameInterface::HasFreeSavedGameEntry() const { return saved_games_has_free_entry(); }
int GameInterface::RenameSavedPark(const char* from, const char* to) { return saved_game_rename(from, to); }
bool GameInterface::ScenarioFileExists(const char* name) const { return scenario_file_exists(name); }
bool GameInterface::DeleteScenarioFile(const char* name) { return scenario_file_delete(name); }
int GameInterface::RenameScenarioFile(const char* from, const char* to) { return scenario_file_rename(from, to); }
bool GameInterface::LandscapeFileExists(const char* name) const { return workspace_file_exists(name); }
bool GameInterface::DeleteWorkspaceFile(const char* name) { return workspace_file_delete(name); }
int GameInterface::RenameWorkspaceFile(const char* from, const char* to) { return workspace_file_rename(from, to); }
void GameInterface::ReplaceReservedFileCharacters(char* text) { file_replace_reserved_chars(text); }

// ---- Options ----

void GameInterface::SetCurrency(int currency) { game_set_currency(currency); }
int GameInterface::GetCurrency() const { return game_get_currency(); }
void GameInterface::SetMusicOn(bool on) { game_set_music_on(on); }
bool GameInterface::GetMusicOption() const { return game_get_music_option(); }
bool GameInterface::IsMusicPlaying() const { return game_is_music_playing(); }
void GameInterface::SetSoundOn(bool on) { game_set_sound_on(on); }
bool GameInterface::GetSoundOption() const { return game_get_sound_option(); }
void GameInterface::SetMessageSoundOn(bool on) { game_set_message_sound_on(on); }
bool GameInterface::GetMessageSoundOption() const { return game_get_message_sound_option(); }
bool GameInterface::IsMessageSoundOn() const { return game_is_message_sound_on(); }
void GameInterface::SetButtonSoundOn(bool on) { game_set_button_sound_on(on); }
bool GameInterface::GetButtonSoundOption() const { return game_get_button_sound_option(); }
bool GameInterface::AreButtonSoundsOn() const { return game_are_button_sounds_on(); }

void GameInterface::SetMeasurementUnits(int units) {
    game_set_measurement_units(units);
    views_mark_all_dirty();
}
int GameInterface::GetMeasurementUnits() const { return game_get_measurement_units(); }
void GameInterface::SetTemperatureUnits(int units) { game_set_temperature_units(units); }
int GameInterface::GetTemperatureUnits() const { return game_get_temperature_units(); }
void GameInterface::SetHeightMarkers(int on) {
    game_set_height_markers(on);
    views_mark_all_dirty();
}
bool GameInterface::GetHeightMarkers() const { return game_get_height_markers(); }
void GameInterface::SetSmoothing(bool on) {
    game_set_smoothing(on);
    views_mark_all_dirty();
}
bool GameInterface::GetSmoothing() const { return game_get_smoothing(); }
void GameInterface::SetExportPlugIns(bool on) {
    game_set_export_plugins(on);
    views_mark_all_dirty();
}
bool GameInterface::GetExportPlugIns() const { return option_get_export_plugins(); }
void GameInterface::SetGridlines(int mode) {
    game_set_gridlines(mode);
    views_mark_all_dirty();
}
int GameInterface::GetGridlines() const { return game_get_gridlines(); }
void GameInterface::SetConstructionMarkers(int on) {
    game_set_construction_markers(on);
    views_mark_all_dirty();
}
int GameInterface::GetConstructionMarkers() const { return game_get_construction_markers(); }
void GameInterface::SetRealNames(bool on) { game_set_real_names(on); }
bool GameInterface::GetRealNames() const { return game_get_real_names(); }
void GameInterface::SetUppercaseBanners(bool on) {
    game_set_uppercase_banners(on);
    // The option's own setter leaves the file alone; a change the player made must last.
    game_config_save();
    scrolling_text_invalidate_all();
    views_mark_all_dirty();
}
bool GameInterface::GetUppercaseBanners() const { return game_get_uppercase_banners(); }
void GameInterface::SetViewOptionFlags(uint16_t flags) {
    game_set_view_option_flags(flags);
    views_mark_all_dirty();
}
uint16_t GameInterface::GetViewOptionFlags() const { return game_get_view_option_flags(); }

bool GameInterface::SetLoadingTips(bool on) {
    game_set_loading_tips(on);
    return GetLoadingTips();
}
bool GameInterface::GetLoadingTips() const { return game_get_loading_tips(); }
bool GameInterface::SetLoadingFacts(bool on) {
    game_set_loading_facts(on);
    return GetLoadingFacts();
}
bool GameInterface::GetLoadingFacts() const { return game_get_loading_facts(); }
int GameInterface::SetLoadingTipIndex(int index) {
    game_set_loading_tip_index(index);
    return GetLoadingTipIndex();
}
int GameInterface::GetLoadingTipIndex() const { return game_get_loading_tip_index(); }
bool GameInterface::SetCloudSave(bool on) {
    game_set_cloud_save(on);
    return GetCloudSave();
}
bool GameInterface::GetCloudSave() const { return game_get_cloud_save(); }
bool GameInterface::SetTutorialHints(bool on) {
    game_set_tutorial_hints(on);
    game_config_save();  // as for upper case: the option's setter does not save
    return GetTutorialHints();
}
bool GameInterface::GetTutorialHints() const { return game_get_tutorial_hints(); }
void GameInterface::ResetTutorialHintsSeen() { game_reset_tutorial_hints_seen(); }
bool GameInterface::MarkTutorialHintSeen(int hint) {
    game_mark_tutorial_hint_seen(hint);
    return IsTutorialHintSeen(hint);
}
bool GameInterface::IsTutorialHintSeen(int hint) const { return game_is_tutorial_hint_seen(hint); }
bool GameInterface::SetGuestIncome(bool on) {
    game_set_guest_income(on);
    return GetGuestIncome();
}
bool GameInterface::GetGuestIncome() const { return game_get_guest_income(); }
bool GameInterface::SetReverseRightMouse(bool on) {
    game_set_reverse_right_mouse(on);
    return GetReverseRightMouse();
}
bool GameInterface::GetReverseRightMouse() const { return game_get_reverse_right_mouse(); }
bool GameInterface::SetTouchScreenUI(bool on) {
    game_set_touch_screen_ui(on);
    return GetTouchScreenUI();
}
bool GameInterface::GetTouchScreenUI() const { return game_get_touch_screen_ui(); }
uint32_t GameInterface::SetViewScrollSpeed(uint32_t step) {
    game_set_view_scroll_speed(step);
    return GetViewScrollSpeed();
}
uint32_t GameInterface::GetViewScrollSpeed() const { return game_get_view_scroll_speed(); }
uint32_t GameInterface::SetTooltipDelay(uint32_t step) {
    game_set_tooltip_delay(step);
    return GetTooltipDelay();
}
uint32_t GameInterface::GetTooltipDelay() const { return game_get_tooltip_delay(); }

// ---- Editor ----

void GameInterface::SyncGameFlagsToHud() { sync_game_flags_to_hud(); }
int GameInterface::ValidateObjectSelection() { return editor_validate_object_selection(); }
int GameInterface::EditorPreviousStage() { return editor_change_stage(-1); }
int GameInterface::EditorNextStage() { return editor_change_stage(1); }
int GameInterface::ToggleObjectSelection(int entry) { return editor_toggle_object_selection(entry); }
void GameInterface::ShowObjectPreview(int entry) { editor_show_object_preview(entry); }
int GameInterface::EditorAdjustValue(int id, int32_t value) { return editor_adjust_value(id, value); }
int GameInterface::EditorAdjustBool(int id, bool on) { return editor_adjust_bool(id, on); }
int GameInterface::EditorAdjustString(int id, const char* text) { return editor_adjust_string(id, text); }
int GameInterface::EditorAdjustMenuOption(int id, int entry) { return editor_adjust_menu_option(id, entry); }
void GameInterface::BeginLandOwnershipTool() { editor_begin_land_ownership_tool(); }
void GameInterface::EndLandOwnershipTool() { editor_end_land_ownership_tool(); }
void GameInterface::ApplyLandOwnership() { editor_apply_land_ownership(); }
void GameInterface::SetLandOwnershipToolArea(int x, int y, int size) {
    editor_set_land_ownership_tool_area(x, y, size);
}
void GameInterface::SetLandOwnershipType(int type) { editor_set_land_ownership_type(type); }
void GameInterface::BeginGuestSpawnTool() { editor_begin_guest_spawn_tool(); }
void GameInterface::EndGuestSpawnTool() { editor_end_guest_spawn_tool(); }
void GameInterface::PlaceGuestSpawn() { editor_place_guest_spawn(); }
void GameInterface::SetGuestSpawnToolPosition(int x, int y, int z, int direction) {
    editor_set_guest_spawn_tool_position(x, y, z, direction);
}
void GameInterface::BeginParkEntranceTool() { editor_begin_park_entrance_tool(); }
void GameInterface::EndParkEntranceTool() { editor_end_park_entrance_tool(); }
void GameInterface::UpdateParkEntranceTool(const Locator& locator) { editor_update_park_entrance_tool(locator); }
void GameInterface::RotateParkEntranceTool(int direction) { editor_rotate_park_entrance_tool(direction); }
void GameInterface::PlaceParkEntrance() { editor_place_park_entrance(); }
void GameInterface::RemoveParkEntranceWithTool() { editor_remove_park_entrance_with_tool(); }
void GameInterface::ChangeMapSize(int step) { editor_change_map_size(step); }
void GameInterface::ShuffleInventions() { editor_shuffle_inventions(); }
void GameInterface::MoveInvention(int entry, int target) { editor_move_invention(entry, target); }
void GameInterface::ShowInventionPreview(int entry) { draw_invention_preview(entry); }

// ---- Selection and errors ----

void GameInterface::SetPickHighlight(bool on) { game_set_pick_highlight(on); }
void GameInterface::ClearMarkedElements() { game_clear_marked_elements(); }
void GameInterface::ClearSelectionRect() {
    selection_rect_clear();
    views_mark_all_dirty();
}
void GameInterface::ClearSelectionList() {
    selection_list_clear();
    views_mark_all_dirty();
}

void GameInterface::SetSelectionMarkers(int tileX, int tileY, int size, int kind, int wholeTiles) {
    const int turned = turned_marker_kind(kind, view_current_rotation() & 3);
    selection_rect_set(tileX, tileY, size, turned);
    // The land tools move the marked corner, or whole tiles over an area; one tile with whole
    // tiles marked (size 0) is the smoothing of the land around it.
    MapSelection& s = g_MapSelection;
    if (wholeTiles == 0) {
        s.m_CornerMode = true;
        s.m_Corner = uint8_t(turned & 3);
    } else {
        s.m_CornerMode = size >= 1;
        s.m_Corner = uint8_t(MAP_SELECTION_WHOLE_TILES);
    }
    views_mark_all_dirty();
}

void GameInterface::GetLastError(int32_t* id, char* text, int length, int mapFlag) const {
    int32_t value = g_GameCommandErrorReason;
    if (length > 0 && text) {
        const char* message = game_command_error_text();
        size_t n = message ? std::strlen(message) : 0;
        if (n > size_t(length - 1))
            n = size_t(length - 1);
        if (n)
            std::memcpy(text, message, n);
        text[n] = 0;
    }
    if (mapFlag)
        value = length > 0 ? GAME_ERROR_ID_TEXT : GAME_ERROR_ID_NO_TEXT;
    if (id)
        *id = value;
}

void GameInterface::GetLastCommandPosition(int32_t* x, int32_t* y, int32_t* z) const {
    if (x)
        *x = g_GameCommandPosition.m_X;
    if (y)
        *y = g_GameCommandPosition.m_Y;
    if (z)
        *z = g_GameCommandPosition.m_Z;
}

void GameInterface::GetSelectionCentreLand(bool water, int* x, int* y, int* height) const {
    game_get_selection_centre_land(water, x, y, height);
}

void GameInterface::GetLandInfoAt(int tileX, int tileY, int* x, int* y, int* height) const {
    game_get_land_info_at(tileX, tileY, x, y, height);
}

bool GameInterface::GetBusiestRideStation(int* tileX, int* tileY) const {
    return ride_find_busiest_station(tileX, tileY);
}

// ---- Terraform, scenery, located objects, staff ----

void GameInterface::BuildLandSurfaceList(LandSurfaceList* record) { land_tool_build_surface_list(record); }
void GameInterface::GetLandToolCosts(int32_t* raiseCost, int32_t* lowerCost) {
    land_tool_get_costs(raiseCost, lowerCost);
}
void GameInterface::ApplyLandTool(int raise, int32_t* cost) { land_tool_apply(raise != 0, cost, false); }
void GameInterface::GetWaterToolCosts(int32_t* raiseCost, int32_t* lowerCost) {
    water_tool_get_costs(raiseCost, lowerCost);
}
void GameInterface::ApplyWaterTool(int raise, int32_t* cost) { water_tool_apply(raise != 0, cost, false); }

void GameInterface::SetSurfaceStyle(int surface, int edge, int test, int32_t* cost, uint8_t* result) {
    bool changed = false;
    const int32_t c = land_tool_set_surface_style(surface, edge, test != 0, &changed);
    if (cost)
        *cost = c;
    if (result)
        *result = changed ? 1 : 0;
}

void GameInterface::GetLandHeightForUi(int32_t x, int32_t y, int* low, int* high) {
    land_get_height_for_ui(x, y, low, high, true);
}

void GameInterface::ApplyClearScenery(bool test, int32_t* cost) { scenery_clear_tool_apply(test, cost); }

void GameInterface::BeginSceneryTool() { scenery_tool_reset(); }
void GameInterface::CancelSceneryTool() { scenery_tool_cancel(); }
void GameInterface::RemoveSceneryGhosts() { scenery_tool_remove_ghosts(); }
int32_t GameInterface::PlaceScenery(int x, int y, int z, int flags, int quadrant, int kind, int slot, int rotation,
                                    int colours, int* heightUp, int* heightDown, int* windowKind) {
    return scenery_tool_place_unpaused(x, y, z, flags, quadrant, kind, slot, rotation, colours, heightUp, heightDown,
                                       windowKind);
}

void GameInterface::BuyLandOrRights(int32_t x, int32_t y, int land, LandOwnershipResult* record) {
    land_ownership_command_ui(land != 0, x, y, record);
}

void GameInterface::BeginPathTool(FootpathPanelRecord* record) { footpath_tool_open(record); }
void GameInterface::EndPathTool() { footpath_tool_close(); }
void GameInterface::SelectPathType(int index) { footpath_tool_select_type(index); }
void GameInterface::HandlePathConstructionBoxButton(int button) { ::HandlePathConstructionBoxButton(button); }

void GameInterface::DestroyLocatedObject(const Locator& locator, int test, int32_t* cost) {
    locator_destroy(locator, test != 0, cost);
}

uint16_t GameInterface::FindNearestStaff(int type, int32_t x, int32_t y) {
    return staff_find_nearest_of_type(type, x, y);
}

// ---- Window changes of located objects ----

namespace {

// The window's record shows the object before its lists and selections are read.
RideWindowData* ride_record_for(int ride, RideWindowData* record) {
    if (record && (record->m_Filled == 0 || record->m_RideIndex != uint8_t(ride)))
        ride_window_fill_data(ride, record);
    return record;
}

PersonWindowRecord* person_record_for(int sprite, PersonWindowRecord* record) {
    if (record && (record->m_Filled == 0 || record->m_Sprite != uint16_t(sprite)))
        peep_fill_window_data(sprite, record);
    return record;
}

}  // namespace

#define RIDE_WINDOW_CHANGE(Method, Type, Handler, Pass)                                                         \
    RideWindowData* GameInterface::Method(const Locator& locator, RideWindowData* record, int id, Type value) { \
        if (locator_kind(locator) != LOCATOR_KIND_RIDE)                                                         \
            return record;                                                                                      \
        const int ride = int(locator_index(locator));                                                           \
        if (record)                                                                                             \
            Handler(ride, ride_record_for(ride, record), id, Pass);                                             \
        else                                                                                                    \
            Handler(ride, id, Pass);                                                                            \
        return record;                                                                                          \
    }

RIDE_WINDOW_CHANGE(RideWindowAdjustString, const char*, ride_window_adjust_string, value)
RIDE_WINDOW_CHANGE(RideWindowAdjustValue, int32_t, ride_window_adjust_value, value)
RIDE_WINDOW_CHANGE(RideWindowAdjustBool, bool, ride_window_adjust_boolu8, uint8_t(value ? 1 : 0))
RIDE_WINDOW_CHANGE(RideWindowAdjustMenuOption, int32_t, ride_window_adjust_menuoption, value)

#undef RIDE_WINDOW_CHANGE

#define PERSON_WINDOW_CHANGE(Method, Type, Handler)                                                       \
    PersonWindowRecord* GameInterface::Method(const Locator& locator, PersonWindowRecord* record, int id, \
                                              Type value) {                                               \
        if (locator_kind(locator) == LOCATOR_KIND_PERSON) {                                               \
            const int sprite = int(locator_index(locator));                                               \
            Handler(sprite, person_record_for(sprite, record), id, value);                                \
        }                                                                                                 \
        return record;                                                                                    \
    }

PERSON_WINDOW_CHANGE(PersonWindowAdjustString, const char*, person_window_adjust_string)
PERSON_WINDOW_CHANGE(PersonWindowAdjustValue, int32_t, person_window_adjust_value)
PERSON_WINDOW_CHANGE(PersonWindowAdjustBool, bool, person_window_adjust_bool)
PERSON_WINDOW_CHANGE(PersonWindowAdjustMenuOption, int32_t, person_window_adjust_menu)

#undef PERSON_WINDOW_CHANGE

#define GAME_WINDOW_CHANGE(Method, Kind, Type, Call)                                                                \
    GameWindowChange* GameInterface::Method(const Locator& locator, GameWindowChange* record, int id, Type value) { \
        if (record && locator_kind(locator) == (Kind))                                                              \
            record->m_Result = Call;                                                                                \
        return record;                                                                                              \
    }

GAME_WINDOW_CHANGE(ParkWindowAdjustString, LOCATOR_KIND_PARK, const char*, park_window_adjust_string(id, value))
GAME_WINDOW_CHANGE(ParkWindowAdjustValue, LOCATOR_KIND_PARK, int32_t, park_window_adjust_value(id, value))
GAME_WINDOW_CHANGE(ParkWindowAdjustBool, LOCATOR_KIND_PARK, bool, park_window_adjust_bool(id, value))

#undef GAME_WINDOW_CHANGE
