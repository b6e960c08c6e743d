// The game interface's calls of the preview, scenery group, news, ride, located object, people and
// list families that do more than hand one call on: the checks of the caller's record, the
// refresh after a construction change, the second call a draw or a list change needs.
#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_interface.h"
#include "game/core/list_models.h"
#include "game/core/list_models_staff.h"
#include "game/core/list_windows.h"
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
#include "game/map/footpath_tool.h"
#include "game/map/park_map.h"
#include "game/map/ride_selector.h"
#include "game/map/scenery_lists.h"
#include "game/map/scenery_tool.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_pickup.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_window_preview.h"

namespace {

// The picture the preview operations fill and draw; the cache keeps what it paints.
SpritePreviewRecord s_Preview;

// Both numbers are positions in the park's m_StaffColours array and are used by the two colour
// getters below, so they must keep to the order in which that array is laid out.
constexpr int STAFF_TYPE_HANDYMAN = 0;
constexpr int STAFF_TYPE_MECHANIC = 1;

}  // namespace

// ---- Sprite previews ----

void GameInterface::DrawGuestSpritePreview(int guest, int frame, int kind, float x, float y, float width, float height,
                                           int flags) {
    // One record serves all three preview draws, so each refills it before handing its address to
    // the cache. Drawing without this step would use the subject left by the previous call.
    sprite_group_set_peep(s_Preview, kind, guest, frame);
    m_PreviewCache->Draw(&s_Preview, 0, flags & 1, x, y, width, height);
}

void GameInterface::DrawItemPreview(int item, int variant, float x, float y, float width, float height, int flags) {
    sprite_group_set_item(s_Preview, item, variant);
    // Only the lowest bit of flags reaches the cache: 3 passes as 1, and 2 passes as 0.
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

ScenerySelectorTabs* GameInterface::RebuildSceneryGroups() {
    scenery_group_build_selector();
    // The cache is reset after the groups are rebuilt and before the tabs are returned, so the
    // caller doesn't draw the new tabs from previews painted for the old ones.
    m_PreviewCache->Reset();
    return game_scenery_tab_state();
}

void GameInterface::GetNewsArchive(NewsDisplayRecord* records, int capacity, int* count) {
    // A null array or a capacity of zero turns the call into a plain count, so a caller can ask
    // for the number, make room and call again. Otherwise the number is whatever the display build
    // returned.
    const int archived = records && capacity > 0 ? news_archive_build_display(records, capacity) : news_archive_count();
    if (count)
        *count = archived;
}

// ---- Rides, ride construction and ride designs ----

void GameInterface::StartRideConstructionAtLocator(const Locator& locator, RideConstructionState* record) {
    // The selection has to come before the refresh, which works on the state as it stands when
    // called. The other construction calls below keep the same order: change first, refresh
    // second.
    ride_construction_select_locator(locator, record);
    ride_construction_refresh();
}
bool GameInterface::GetConstructionRideLocator(Locator* locator) {
    return locator && ride_construction_get_locator(locator);
}

// Works in two passes over the same screen point: a pick that may find a piece of track and note
// its station, then a conversion to a tile that places the cursor. The second pass runs whether or
// not the first hit anything.
RideConstructionState* GameInterface::SelectConstructionPositionAtScreenPoint(int view, int32_t sx, int32_t sy) {
    constexpr uint32_t TRACK_PICK_MASK = 4;
    PickResult pick{};
    LocateAtScreenPoint(view, sx, sy, TRACK_PICK_MASK, &pick);
    // Both tests are needed before the element is looked up: a negative hit type means the pick
    // found nothing, and only a flag of 1 marks a locator that names a tile element.
    if (pick.m_HitType >= 0 && pick.m_Locator.m_ElementFlag == 1)
        ride_construction_note_station(locator_element(pick.m_Locator));
    int32_t x = 0, y = 0, height = 0;
    // The station height is asked for after the station has been noted, so the conversion uses the
    // height that holds after the pick.
    ScreenToTile(view, sx, sy, ride_construction_station_height(), &x, &y, &height);
    ride_construction_set_cursor(x, y, height);
    ride_construction_refresh();
    // The pointer is the construction state's own record and not a copy, read after the refresh so
    // that the caller sees the refreshed values.
    return g_RideConstruction.m_Record;
}

// Unlike the selection above, this does no track pick and acts as a tap on the tile instead of
// only setting the cursor.
RideConstructionState* GameInterface::UpdateRideConstructionAtScreenPoint(int view, int32_t sx, int32_t sy) {
    int32_t x = 0, y = 0, height = 0;
    ScreenToTile(view, sx, sy, ride_construction_station_height(), &x, &y, &height);
    ride_construction_tap(x, y, height);
    ride_construction_refresh();
    return g_RideConstruction.m_Record;
}

// Enters the tap path with a tile already known, so no view or station height is involved. The
// last two arguments are accepted and ignored.
RideConstructionState* GameInterface::UpdateRideConstructionAtTile(int32_t x, int32_t y, int32_t height, int32_t,
                                                                   int32_t) {
    ride_construction_tap(x, y, height);
    ride_construction_refresh();
    return g_RideConstruction.m_Record;
}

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
int GameInterface::LoadTrackDesignPreview(TrackDesignPreview* preview, int index, int rotation, int with_scenery) {
    const int loaded = track_design_load_at(preview, index, rotation, with_scenery);
    // On failure the record is marked as not loaded and given a fixed name, so a window that shows
    // it has a text to display and doesn't present the design as usable.
    if (!loaded && preview) {
        preview->m_Loaded = 0;
        preview->m_Name = TRACK_DESIGN_FAILED_TO_LOAD;
    }
    return loaded;
}
void GameInterface::BeginTrackDesignTool(int rotation, TrackDesignPlaceStatus* status) {
    // The tool is given the views before it begins, so they are already in place when the first
    // status is worked out.
    track_design_tool_set_views(m_ViewList);
    track_design_tool_begin(rotation, status);
}

// ---- Located objects ----

void GameInterface::GetWorldInfo(const Locator& locator, WorldInfoRecord* record) {
    // The short form is the long one with the "no argument" page, which keeps the null check in
    // one place.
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
void GameInterface::GetLocatorTrainCars(const Locator& locator, TrainCarList* list) {
    if (list)
        locator_train_cars(locator, list);
}
void GameInterface::GetLocatorCarRiders(const Locator& locator, CarRiderList* list) {
    if (list)
        locator_car_riders(locator, list);
}

void GameInterface::GetRideMechanicLocator(const Locator& locator, RideMechanicResult* record) {
    if (!record)
        return;
    // Only a ride can have a mechanic to report. For every other kind the found mark is cleared,
    // so a record reused from an earlier call doesn't keep its old answer.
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
    // The record leaves the registry first, so the registry doesn't hold a record whose ride
    // preview has already been released.
    locator_registry_remove(record);
    ride_window_release_preview(&record->m_Ride);
}

// ---- Guests and staff ----

void GameInterface::GetGuestTrail(int sprite, GuestTrailDisplay* record) {
    // The trail call takes a reference, so a null record must be stopped here, before it is
    // dereferenced.
    if (record)
        guest_trail_get(sprite, *record);
}
void GameInterface::GetTrailEventText(int sprite, int type, int parameter, char* buffer, size_t length) {
    // A length of zero is turned away as well, since such a buffer couldn't hold even the
    // terminating zero.
    if (buffer && length > 0)
        guest_trail_event_text(sprite, type, parameter, buffer, length);
}

// ---- List windows ----

StaffListModel* GameInterface::SetStaffListUniformColour(int type, int colour) {
    // The type is selected first so that the model returned at the end is the list of the staff
    // whose colour has just changed.
    staff_list_select_type(type);
    staff_list_set_uniform_colour(type, colour);
    return staff_list_model();
}
