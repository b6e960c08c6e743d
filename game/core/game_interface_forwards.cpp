// The families of operations that hand one call to the game code and its answer back:
// file lists, sprite previews, scenery removal and pick, news, rides, located objects,
// people, the list windows, finance, marketing and the park map.
#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/debug_option_list.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_interface.h"
#include "game/core/list_models.h"
#include "game/core/list_models_staff.h"
#include "game/core/list_windows.h"
#include "game/core/locator_edit.h"
#include "game/core/locator_info.h"
#include "game/core/locator_objects.h"
#include "game/core/locator_registry.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/files/park_load.h"
#include "game/files/records.h"
#include "game/files/track_design_index.h"
#include "game/files/track_design_place.h"
#include "game/files/track_design_preview.h"
#include "game/files/track_design_save.h"
#include "game/files/track_design_scenery.h"
#include "game/map/footpath_tool.h"
#include "game/map/park_map.h"
#include "game/map/ride_selector.h"
#include "game/map/scenery_lists.h"
#include "game/map/scenery_tool.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_list_select.h"
#include "game/peeps/peep_pickup.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_window_preview.h"

namespace {

// The picture the preview operations fill and draw; the cache keeps what it paints.
SpritePreviewRecord s_Preview;

constexpr int STAFF_TYPE_HANDYMAN = 0;
constexpr int STAFF_TYPE_MECHANIC = 1;

// The tools tell a footpath's addition from the footpath by their own filter.
int hit_kind(const Locator& locator) {
    return locator.m_PickKind == LOCATOR_PICK_PATH_ADDITION ? SCENERY_TOOL_FILTER_ADDITIONS : locator_kind(locator);
}

TileElement* element_named(const Locator& locator) {
    return locator.m_ElementFlag == 1 ? locator_element(locator) : nullptr;
}

}  // namespace

// ---- General and files ----

int GameInterface::GetFileListPeakCount() const { return file_entry_list_peak_count(); }
ScenarioListEntry* GameInterface::GetScenarioGroup(int n) const { return game_get_scenario_group(n); }
ScenarioListEntry* GameInterface::GetLandscapeList() const { return game_get_landscape_list(); }
ScenarioListEntry* GameInterface::GetWorkspaceList() const { return game_get_workspace_list(); }
ScenarioListEntry* GameInterface::GetScenarioFileList() const { return game_get_scenario_file_list(); }
SavedGameEntry* GameInterface::GetSavedGameList() const { return game_get_saved_game_list(); }
ScenarioRecord* GameInterface::GetScenarioRecord(int n) const { return records_get(n); }
void GameInterface::SetScenarioWinnerName(const char* name) { scenario_set_winner_name(name); }
int GameInterface::GetDebugOptionCount() const { return debug_options_count(); }
const char* GameInterface::GetDebugOptionName(int n) const { return debug_option_name(n); }
bool GameInterface::IsDebugOptionOn(int n) const { return debug_option_is_on(n); }
bool GameInterface::IsDebugOptionHeader(int n) const { return debug_option_is_header(n); }
void GameInterface::PressDebugOption(int n) { debug_option_press(n); }
void GameInterface::SetGameAudioSuppressed(bool on) { game_set_game_audio_suppressed(on); }
void GameInterface::PickRandomViewTarget(int kind, ViewTargetRecord* record) { locator_pick_view_target(kind, record); }
void GameInterface::ResetSpritePreviewCache() { m_PreviewCache->Reset(); }

// ---- Sprite previews ----

void GameInterface::SetPreviewBackgroundColour(uint32_t rgba) { m_PreviewCache->SetBackgroundColour(rgba); }
void GameInterface::SetPreviewAlpha(uint8_t alpha) { m_PreviewCache->SetAlpha(alpha); }
void GameInterface::SetSpritePreviewMode(uint32_t mode) { m_PreviewCache->SetMode(mode); }
void GameInterface::SetSpritePreviewColours(int colour0, int colour1, int colour2) {
    m_PreviewCache->SetRemapColours(uint8_t(colour0), uint8_t(colour1), uint8_t(colour2));
}

void GameInterface::DrawGuestSpritePreview(int guest, int frame, int kind, float x, float y, float width, float height,
                                           int flags) {
    sprite_group_set_peep(s_Preview, kind, guest, frame);
    m_PreviewCache->Draw(&s_Preview, 0, flags & 1, x, y, width, height);
}

void GameInterface::DrawItemPreview(int item, int variant, float x, float y, float width, float height, int flags) {
    sprite_group_set_item(s_Preview, item, variant);
    m_PreviewCache->Draw(&s_Preview, 0, flags & 1, x, y, width, height);
}

void GameInterface::DrawFixedPreview(float x, float y, float width, float height, int flags) {
    sprite_group_set_fixed(s_Preview);
    m_PreviewCache->Draw(&s_Preview, 0, flags & 1, x, y, width, height);
}

uint8_t GameInterface::GetHandymanColour() const {
    return g_GameState.m_Park.m_Values.m_StaffColours[STAFF_TYPE_HANDYMAN];
}
uint8_t GameInterface::GetMechanicColour() const {
    return g_GameState.m_Park.m_Values.m_StaffColours[STAFF_TYPE_MECHANIC];
}

// ---- Scenery removal and pick, news ----

void GameInterface::BeginSceneryRemoval(SceneryToolRecord* record) { scenery_remove_tool_begin(record); }
void GameInterface::SelectSceneryForRemoval(const Locator& locator) {
    scenery_remove_tool_select(hit_kind(locator), element_named(locator), locator.m_X, locator.m_Y);
}
void GameInterface::ClearScenerySelection() { scenery_remove_tool_clear(); }
int32_t GameInterface::RemoveSelectedScenery() { return scenery_remove_tool_apply(); }
void GameInterface::BeginSceneryPick(SceneryToolRecord* record) { scenery_pick_tool_begin(record); }
void GameInterface::SelectSceneryPick(const Locator& locator) {
    scenery_pick_tool_select(hit_kind(locator), element_named(locator), locator.m_X, locator.m_Y);
}
void GameInterface::ClearSceneryPick() { scenery_pick_tool_clear(); }
int32_t GameInterface::ApplySceneryPick() { return scenery_pick_tool_apply(); }

ScenerySelectorTabs* GameInterface::RebuildSceneryGroups() {
    scenery_group_build_selector();
    m_PreviewCache->Reset();
    return game_scenery_tab_state();
}

void GameInterface::GetNewsArchive(NewsDisplayRecord* records, int capacity, int* count) {
    const int archived = records && capacity > 0 ? news_archive_build_display(records, capacity) : news_archive_count();
    if (count)
        *count = archived;
}
void GameInterface::ArchiveFrontNewsItem() { news_archive_head(); }

// ---- Rides and the footpath tool ----

uint8_t GameInterface::CreateRide(int type, int variant) { return ride_create(type, variant); }

void GameInterface::CreateRideConstructionPreview(RideConstructionState* record) {
    ride_construction_create_preview_view(record);
}
void GameInterface::StartNewRideConstruction(int ride, int32_t a, int32_t b, RideConstructionState* record) {
    ride_construction_start_new(ride, a, b, record);
}
void GameInterface::StartRideConstructionEdit(int ride, RideConstructionState* record) {
    ride_construction_start_edit(ride, record);
}
void GameInterface::StartRideConstructionAtLocator(const Locator& locator, RideConstructionState* record) {
    ride_construction_select_locator(locator, record);
    ride_construction_refresh();
}
int GameInterface::GetLocatorRideIndex(const Locator& locator) { return ride_construction_ride_of_element(locator); }
void GameInterface::EndRideConstruction() { ride_construction_end(); }
int GameInterface::GetConstructionRide() { return ride_construction_get_ride(); }
bool GameInterface::GetConstructionRideLocator(Locator* locator) {
    return locator && ride_construction_get_locator(locator);
}

RideConstructionState* GameInterface::SelectConstructionPositionAtScreenPoint(int view, int32_t sx, int32_t sy) {
    constexpr uint32_t TRACK_PICK_MASK = 4;
    PickResult pick{};
    LocateAtScreenPoint(view, sx, sy, TRACK_PICK_MASK, &pick);
    if (pick.m_HitType >= 0 && pick.m_Locator.m_ElementFlag == 1)
        ride_construction_note_station(locator_element(pick.m_Locator));
    int32_t x = 0, y = 0, height = 0;
    ScreenToTile(view, sx, sy, ride_construction_station_height(), &x, &y, &height);
    ride_construction_set_cursor(x, y, height);
    ride_construction_refresh();
    return g_RideConstruction.m_Record;
}

RideConstructionState* GameInterface::UpdateRideConstructionAtScreenPoint(int view, int32_t sx, int32_t sy) {
    int32_t x = 0, y = 0, height = 0;
    ScreenToTile(view, sx, sy, ride_construction_station_height(), &x, &y, &height);
    ride_construction_tap(x, y, height);
    ride_construction_refresh();
    return g_RideConstruction.m_Record;
}

RideConstructionState* GameInterface::UpdateRideConstructionAtTile(int32_t x, int32_t y, int32_t height, int32_t,
                                                                   int32_t) {
    ride_construction_tap(x, y, height);
    ride_construction_refresh();
    return g_RideConstruction.m_Record;
}

void GameInterface::GetRideConstructionTitle(RideConstructionTitle* record) { ride_construction_get_title(record); }

RideConstructionState* GameInterface::RideConstructionButton(int button) {
    ride_construction_button(button);
    ride_construction_refresh();
    return g_RideConstruction.m_Record;
}

RideConstructionState* GameInterface::SelectSpecialTrackPiece(int piece) {
    ride_construction_select_special_piece(piece);
    ride_construction_refresh();
    return g_RideConstruction.m_Record;
}
void GameInterface::BeginTrackDesignScenerySelect() { track_design_scenery_select_begin(track_design_source_ride()); }
void GameInterface::EndTrackDesignScenerySelect() { track_design_scenery_select_end(); }
void GameInterface::SetTrackDesignSourceRide(int ride) { track_design_set_source_ride(ride); }
const char* GameInterface::GetTrackDesignRideName() { return track_design_current_ride_name(); }
void GameInterface::ToggleTrackDesignScenery(uint8_t* result, const TrackDesignScenerySelectPick& pick) {
    track_design_scenery_toggle(result, pick);
}
void GameInterface::SelectNearbyTrackDesignScenery() { track_design_scenery_select_near(); }
void GameInterface::ClearTrackDesignScenery() { track_design_scenery_clear(); }
int GameInterface::GetTrackDesignSceneryCount() { return track_design_scenery_count(); }
int GameInterface::TrackDesignFileExists(const char* name) { return track_design_file_exists(name); }
int GameInterface::DeleteTrackDesignFile(const char* name) { return track_design_file_delete(name); }
void GameInterface::SaveTrackDesign(uint8_t* result, int with_scenery, const char* name) {
    track_design_save(result, with_scenery, name);
}
int GameInterface::RenameTrackDesign(int index, const char* name) { return track_design_rename(index, name); }
int GameInterface::DeleteTrackDesign(int index) { return track_design_delete(index); }
void GameInterface::CreateTrackDesignPreviewViews(int width, int height) {
    track_design_preview_views_create(m_ViewList, width, height);
}
void GameInterface::ReleaseTrackDesignPreviewViews() { track_design_preview_views_destroy(); }
int GameInterface::BuildTrackDesignList(int slot, int ride_type, int export_list) {
    return track_design_list_build(ride_type, slot, export_list);
}
const char* GameInterface::GetTrackDesignName(int index) { return track_design_name_at(index); }
int GameInterface::LoadTrackDesignPreview(TrackDesignPreview* preview, int index, int rotation, int with_scenery) {
    const int loaded = track_design_load_at(preview, index, rotation, with_scenery);
    if (!loaded && preview) {
        preview->m_Loaded = 0;
        preview->m_Name = TRACK_DESIGN_FAILED_TO_LOAD;
    }
    return loaded;
}
void GameInterface::InitTrackDesignPreview(TrackDesignPreview* preview, int rotation) {
    track_design_preview_init(preview, rotation);
}
int GameInterface::UpdateTrackDesignPreview(TrackDesignPreview* preview, int with_scenery) {
    return track_design_preview_update(preview, with_scenery);
}
void GameInterface::BeginTrackDesignTool(int rotation, TrackDesignPlaceStatus* status) {
    track_design_tool_set_views(m_ViewList);
    track_design_tool_begin(rotation, status);
}
void GameInterface::PlaceTrackDesignAt(int x, int y) { track_design_tool_hover(x, y); }
void GameInterface::RefreshTrackDesignTool() { track_design_tool_place(); }
void GameInterface::RotateTrackDesignLeft() { track_design_tool_rotate_left(); }
void GameInterface::RotateTrackDesignRight() { track_design_tool_rotate_right(); }
void GameInterface::MirrorTrackDesign() { track_design_tool_mirror(); }
void GameInterface::EndTrackDesignTool() { track_design_tool_end(); }

RideSelectorTabs* GameInterface::GetRideSelectorGroups() {
    ride_selector_build_lists();
    return game_ride_selector_groups();
}

void GameInterface::PlacePathAt(int x, int y, int z, int direction, bool entrance) {
    footpath_tool_place_unpaused(x, y, z, direction, entrance);
}
void GameInterface::UpdatePathArrows() { footpath_tool_update_arrows(); }

// ---- Located objects ----

void GameInterface::GetWorldInfo(const Locator& locator, WorldInfoRecord* record) {
    GetWorldInfo(locator, record, LOCATOR_PERSON_ARGUMENT_NONE);
}
void GameInterface::GetWorldInfo(const Locator& locator, WorldInfoRecord* record, int32_t page) {
    if (record)
        locator_world_info(locator, record, page);
}
void GameInterface::GetCursorInfo(const Locator& locator, CursorInfoRecord* record) {
    if (record)
        locator_cursor_info(locator, record);
}
int GameInterface::GetLocatorTrainHead(const Locator& locator) { return locator_train_head(locator); }
void GameInterface::GetLocatorTrainCars(const Locator& locator, TrainCarList* list) {
    if (list)
        locator_train_cars(locator, list);
}
void GameInterface::GetLocatorCarRiders(const Locator& locator, CarRiderList* list) {
    if (list)
        locator_car_riders(locator, list);
}
int GameInterface::GetLocatorStationEntrance(const Locator& locator) { return locator_station_entrance(locator); }
uint16_t GameInterface::SetBannerText(const Locator& locator, const char* text) {
    return locator_set_banner_text(locator, text);
}
void GameInterface::SetBannerNoEntry(const Locator& locator, bool on) { locator_set_banner_no_entry(locator, on); }
void GameInterface::SetBannerColour(const Locator& locator, int colour) { locator_set_banner_colour(locator, colour); }
void GameInterface::SetBannerTextColour(const Locator& locator, int colour) {
    locator_set_banner_text_colour(locator, colour);
}
uint16_t GameInterface::SetSignText(const Locator& locator, const char* text) {
    return locator_set_sign_text(locator, text);
}
void GameInterface::SetSignColour(const Locator& locator, int colour) { locator_set_sign_colour(locator, colour); }
void GameInterface::SetSignTextColour(const Locator& locator, int colour) {
    locator_set_sign_text_colour(locator, colour);
}

void GameInterface::GetRideMechanicLocator(const Locator& locator, RideMechanicResult* record) {
    if (!record)
        return;
    if (locator_kind(locator) == LOCATOR_KIND_RIDE)
        ride_get_mechanic_locator(int(locator_index(locator)), record);
    else
        record->m_Found = 0;
}

void GameInterface::RenderRideVehiclePreview(WorldInfoRecord* record, int kind, float seconds) {
    if (record)
        ride_window_render_vehicle_preview(&record->m_Ride, kind, seconds);
}

void GameInterface::CloseWorldInfo(WorldInfoRecord* record) {
    if (!record)
        return;
    locator_registry_remove(record);
    ride_window_release_preview(&record->m_Ride);
}

// ---- Guests and staff ----

void GameInterface::CancelGuestPickUp() { peep_pickup_cancel(); }
void GameInterface::SelectPerson(uint16_t sprite) { peep_list_select(sprite); }
void GameInterface::ClearPersonSelection() { peep_list_select(PEEP_LIST_NONE); }
void GameInterface::GetGuestTrail(int sprite, GuestTrailDisplay* record) {
    if (record)
        guest_trail_get(sprite, *record);
}
void GameInterface::GetTrailEventText(int sprite, int type, int parameter, char* buffer, size_t length) {
    if (buffer && length > 0)
        guest_trail_event_text(sprite, type, parameter, buffer, length);
}
void GameInterface::PickUpGuest(const Locator& locator) { peep_pickup_begin(uint16_t(locator_index(locator))); }
void GameInterface::TestGuestDrop(int flag, int32_t x, int32_t y, int32_t z) { peep_pickup_test_drop(flag, x, y, z); }
void GameInterface::DropPickedGuest(PeepPickupDropResult* record) { peep_pickup_drop(record); }
void GameInterface::ReleasePickedGuest(const Locator& locator) {
    peep_pickup_cancel_if(uint16_t(locator_index(locator)));
}

// ---- List windows ----

void GameInterface::MarkListWindowOpen(int list) { list_windows_mark_open(list); }

StaffListModel* GameInterface::OpenStaffList() {
    staff_list_open();
    return staff_list_model();
}
StaffListModel* GameInterface::CloseStaffList() {
    staff_list_close();
    return staff_list_model();
}
StaffListModel* GameInterface::ClearStaffListChanges() {
    staff_list_clear_changes();
    return staff_list_model();
}
StaffListModel* GameInterface::BuildStaffList(int type) {
    staff_list_select_type(type);
    return staff_list_model();
}
StaffListModel* GameInterface::SetStaffListUniformColour(int type, int colour) {
    staff_list_select_type(type);
    staff_list_set_uniform_colour(type, colour);
    return staff_list_model();
}
StaffListModel* GameInterface::HireStaff(int type) {
    staff_list_hire(type);
    return staff_list_model();
}
StaffListModel* GameInterface::FillStaffListRows(int first, int count) {
    staff_list_fill_rows(first, count);
    return staff_list_model();
}
StaffListModel* GameInterface::GetStaffListData() { return staff_list_model(); }

GuestListModel* GameInterface::OpenGuestList() {
    guest_list_open();
    return guest_list_model();
}
GuestListModel* GameInterface::CloseGuestList() {
    guest_list_close();
    return guest_list_model();
}
GuestListModel* GameInterface::ClearGuestListChanges() {
    guest_list_clear_changes();
    return guest_list_model();
}
GuestListModel* GameInterface::SetGuestListViewMode(int mode) {
    guest_list_set_view_mode(mode);
    return guest_list_model();
}
GuestListModel* GameInterface::SetGuestListGroupMode(int kind) {
    guest_list_set_summary_kind(kind);
    return guest_list_model();
}
GuestListModel* GameInterface::SetGuestListRideFilter(int filter, int ride) {
    guest_list_set_ride_filter(filter, ride);
    return guest_list_model();
}
GuestListModel* GameInterface::SetGuestListThoughtFilter(int thought) {
    guest_list_set_thought_filter(thought);
    return guest_list_model();
}
GuestListModel* GameInterface::FilterGuestListByGroup(int row) {
    guest_list_filter_by_group(row);
    return guest_list_model();
}
GuestListModel* GameInterface::FillGuestListRows(int first, int count) {
    guest_list_fill_rows(first, count);
    return guest_list_model();
}
GuestListModel* GameInterface::GetGuestListData() { return guest_list_model(); }

RideListModel* GameInterface::OpenRideList() {
    ride_list_open();
    return ride_list_model();
}
RideListModel* GameInterface::CloseRideList() {
    ride_list_close();
    return ride_list_model();
}
RideListModel* GameInterface::RefreshRideListNames() {
    ride_list_on_window_update(0xFFFF);
    return ride_list_model();
}
RideListModel* GameInterface::ClearRideListChanges() {
    ride_list_clear_changes();
    return ride_list_model();
}
RideListModel* GameInterface::SelectRideListClass(int listClass) {
    ride_list_select_class(listClass);
    return ride_list_model();
}
RideListModel* GameInterface::SetRideListInfoType(int infoType) {
    ride_list_set_info_type(infoType);
    return ride_list_model();
}
RideListModel* GameInterface::SortRideList(int key) {
    ride_list_set_sort(key);
    return ride_list_model();
}
RideListModel* GameInterface::OpenOrCloseAllRides(int open) {
    ride_list_open_close_all(open);
    return ride_list_model();
}
RideListModel* GameInterface::FillRideListRows(int first, int count) {
    ride_list_fill_rows(first, count);
    return ride_list_model();
}
RideListModel* GameInterface::GetRideListModel() { return ride_list_model(); }
const char* GameInterface::GetCachedRideName(int ride) { return ride_list_cached_ride_name(ride); }

// ---- Finance and marketing ----

FinanceWindowRecord* GameInterface::OpenFinanceWindow() { return finance_window_open(); }
FinanceWindowRecord* GameInterface::GetFinanceWindowData() { return finance_window_refresh(); }
FinanceWindowRecord* GameInterface::FinanceButton(int button) { return finance_window_button(button); }
FinanceWindowRecord* GameInterface::FinanceToggle(int button, bool on) { return finance_window_toggle(button, on); }
FinanceWindowRecord* GameInterface::FinanceMenuChoice(int menu, int choice) {
    return finance_window_menu(menu, choice);
}
FinanceWindowRecord* GameInterface::CloseFinanceWindow() { return finance_window_close(); }
MarketingWindowRecord* GameInterface::OpenMarketingWindow(int campaign) { return marketing_window_open(campaign); }
MarketingWindowRecord* GameInterface::RefreshMarketingWindow() { return marketing_window_refresh(); }
MarketingWindowRecord* GameInterface::SetCampaignValue(int id, int weeks) {
    return marketing_set_campaign_length(id, weeks);
}
MarketingWindowRecord* GameInterface::SetCampaignMenuChoice(int id, int entry) {
    return marketing_set_campaign_target(id, entry);
}
MarketingWindowRecord* GameInterface::StartMarketingCampaign() { return marketing_start_selected_campaign(); }
MarketingWindowRecord* GameInterface::CloseMarketingWindow() { return marketing_window_close(); }

// ---- Park map ----

const ParkMapRecord* GameInterface::OpenParkMap(int width, int height, float scale) {
    return park_map_open(width, height, scale);
}
const ParkMapRecord* GameInterface::SetParkMapView(int width, int height, float scale) {
    return park_map_set_view(width, height, scale);
}
const ParkMapRecord* GameInterface::SetMapWindowScale(float scale) { return park_map_set_scale(scale); }
const ParkMapRecord* GameInterface::SetParkMapMode(int mode) { return park_map_set_mode(mode); }
const ParkMapRecord* GameInterface::ScrollParkMap(float dx, float dy) { return park_map_scroll(dx, dy); }
void GameInterface::CloseParkMap() { park_map_close(); }
int GameInterface::ParkMapScreenToTile(int sx, int sy, int* tileX, int* tileY, int* height) {
    return park_map_screen_to_tile(sx, sy, tileX, tileY, height);
}
