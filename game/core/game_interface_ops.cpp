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
    // Adding 4 keeps the sum from going negative for a rotation of 0 to 3, and the mask wraps it
    // to four directions. Kind 1 at rotation 3 gives (1 - 3 + 4) & 3 = 2.
    if (kind >= 0 && kind <= 3)
        return (kind - rotation + 4) & 3;
    // The range starts at 6, which leaves 2 when divided by 4, so the extra 2 brings its first
    // kind to direction 0 before the 6 is added back. At rotation 0 kind 6 stays 6; at rotation 1
    // kind 7 becomes 6.
    if (kind >= 6 && kind <= 9)
        return ((kind - rotation + 2 + 4) & 3) + 6;
    // The same sum fits here because 10 also leaves 2 when divided by 4. Kind 10 at rotation 1
    // gives (10 - 1 + 6) & 3 = 3, so 13: the turn wraps inside the range.
    if (kind >= 10 && kind <= 13)
        return ((kind - rotation + 2 + 4) & 3) + 10;
    // Kinds outside the three ranges, such as 4, 5 or a negative one, have no direction to turn
    // and pass through unchanged.
    return kind;
}

}  // namespace

// ---- General and files ----

void GameInterface::OnCloudDocumentLoaded(const void*) {}

int GameInterface::CountCompletedInGroup(int group) const {
    int count = 0;
    // A group number out of range gives a null head, so the loop doesn't run and the count is 0.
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
    // This check is also what lets the two counts above take any group number without a test of
    // their own.
    if (group < 0 || group >= SCENARIO_GROUP_COUNT)
        return nullptr;
    return scenario_list_group_head(group);
}

const char* GameInterface::MakeSafeFileName(const char* text) {
    // The text lives in a static buffer, so the caller doesn't free it and must copy it before
    // calling this method again, which overwrites it.
    static char s_Name[FILE_SAFE_NAME_BYTES];
    file_make_safe_name(s_Name, text);
    return s_Name;
}

const char* GameInterface::SanitiseFileName(const char* text) {
    // This buffer is separate from the one in MakeSafeFileName, so a result from each method can
    // be held at the same time.
    static char s_Name[FILE_SAFE_NAME_BYTES];
    file_make_safe_name(s_Name, text);
    return s_Name;
}

void GameInterface::RefreshSavedGames() {
    // The list is emptied before the scan so that it is filled afresh from the files found now.
    saved_games_list_clear();
    saved_games_list_scan();
}

void GameInterface::RefreshFileLists() {
    RefreshSavedGames();
    scenario_list_scan();
}

// ---- Options ----

void GameInterface::SetMeasurementUnits(int units) {
    // The option is changed before the views are marked, so that the repaint uses the new value.
    // The option setters below follow the same order, and without the second call a view could
    // keep showing the old setting.
    game_set_measurement_units(units);
    views_mark_all_dirty();
}
void GameInterface::SetHeightMarkers(int on) {
    game_set_height_markers(on);
    views_mark_all_dirty();
}
void GameInterface::SetSmoothing(bool on) {
    game_set_smoothing(on);
    views_mark_all_dirty();
}
void GameInterface::SetExportPlugIns(bool on) {
    game_set_export_plugins(on);
    views_mark_all_dirty();
}
void GameInterface::SetGridlines(int mode) {
    game_set_gridlines(mode);
    views_mark_all_dirty();
}
void GameInterface::SetConstructionMarkers(int on) {
    game_set_construction_markers(on);
    views_mark_all_dirty();
}
void GameInterface::SetUppercaseBanners(bool on) {
    game_set_uppercase_banners(on);
    // The option's own setter leaves the file alone; a change the player made must last.
    game_config_save();
    // Scrolling banner texts made with the old case are dropped before the views are marked, so
    // the repaint doesn't pick them up again.
    scrolling_text_invalidate_all();
    views_mark_all_dirty();
}
void GameInterface::SetViewOptionFlags(uint16_t flags) {
    game_set_view_option_flags(flags);
    views_mark_all_dirty();
}

bool GameInterface::SetTutorialHints(bool on) {
    game_set_tutorial_hints(on);
    game_config_save();  // as for upper case: the option's setter does not save
    // The answer is read back from the option and not taken from the argument, so the caller
    // learns the setting actually in force.
    return GetTutorialHints();
}
bool GameInterface::MarkTutorialHintSeen(int hint) {
    game_mark_tutorial_hint_seen(hint);
    return IsTutorialHintSeen(hint);
}

// ---- Selection and errors ----

void GameInterface::ClearSelectionRect() {
    selection_rect_clear();
    views_mark_all_dirty();
}
void GameInterface::ClearSelectionList() {
    selection_list_clear();
    views_mark_all_dirty();
}

void GameInterface::SetSelectionMarkers(int tileX, int tileY, int size, int kind, int wholeTiles) {
    // The mask brings the view's rotation into 0 to 3, the range turned_marker_kind needs for its
    // sums to stay positive.
    const int turned = turned_marker_kind(kind, view_current_rotation() & 3);
    selection_rect_set(tileX, tileY, size, turned);
    // The land tools move the marked corner, or whole tiles over an area; one tile with whole
    // tiles marked (size 0) is the smoothing of the land around it.
    MapSelection& s = g_MapSelection;
    // With no whole tiles asked for, one corner is marked, taken from the low two bits of the
    // turned kind: kind 1 at rotation 3 turns to 2 and marks corner 2. These fields are written
    // after selection_rect_set, so the values chosen here are the ones that stand.
    if (wholeTiles == 0) {
        s.m_CornerMode = true;
        s.m_Corner = uint8_t(turned & 3);
    } else {
        // Size 0 switches corner mode off and size 1 or more switches it on, while the corner is
        // set to the whole-tiles value in both cases.
        s.m_CornerMode = size >= 1;
        s.m_Corner = uint8_t(MAP_SELECTION_WHOLE_TILES);
    }
    views_mark_all_dirty();
}

// Each output is optional: a null id or text is skipped. The text is cut to fit the buffer, and
// mapFlag decides whether id receives the raw reason or one of two general ids.
void GameInterface::GetLastError(int32_t* id, char* text, int length, int mapFlag) const {
    int32_t value = g_GameCommandErrorReason;
    if (length > 0 && text) {
        const char* message = game_command_error_text();
        size_t n = message ? std::strlen(message) : 0;
        // One byte is kept back for the terminating zero: with a length of 10 and a message of 25
        // bytes, 9 are copied.
        if (n > size_t(length - 1))
            n = size_t(length - 1);
        // With no message the count is 0 and the copy is skipped, as memcpy must not be given a
        // null source. The terminator is still written, which leaves an empty string.
        if (n)
            std::memcpy(text, message, n);
        text[n] = 0;
    }
    // The raw reason is replaced by an id that depends only on whether length is above zero, so a
    // caller that sets mapFlag doesn't see the reason itself.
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

// ---- Terraform, scenery, located objects, staff ----

void GameInterface::SetSurfaceStyle(int surface, int edge, int test, int32_t* cost, uint8_t* result) {
    bool changed = false;
    // The return value is the cost, while whether anything changed comes back separately through
    // the flag, which starts as false. The caller can therefore tell a change that costs nothing
    // from no change at all.
    const int32_t c = land_tool_set_surface_style(surface, edge, test != 0, &changed);
    if (cost)
        *cost = c;
    if (result)
        *result = changed ? 1 : 0;
}

// The answer of the destroy is dropped: the caller reads the cost.
void GameInterface::DestroyLocatedObject(const Locator& locator, int test, int32_t* cost) {
    locator_destroy(locator, test != 0, cost);
}

// ---- Window changes of located objects ----

namespace {

// The window's record shows the object before its lists and selections are read.
RideWindowData* ride_record_for(int ride, RideWindowData* record) {
    // The record is filled only if it is still empty or shows another ride, so repeated changes to
    // one ride don't refill it. The ride number is narrowed to the width of the record's field for
    // the comparison. A null record is returned as null.
    if (record && (record->m_Filled == 0 || record->m_RideIndex != uint8_t(ride)))
        ride_window_fill_data(ride, record);
    return record;
}

// Follows the ride version, but compares 16 bits of the sprite number. The person window methods
// pass the result straight to their handler, so a null record reaches the handler as null.
PersonWindowRecord* person_record_for(int sprite, PersonWindowRecord* record) {
    if (record && (record->m_Filled == 0 || record->m_Sprite != uint16_t(sprite)))
        peep_fill_window_data(sprite, record);
    return record;
}

}  // namespace

// Generates a method that returns the record untouched when the locator isn't a ride. The handler
// is overloaded: with a record, ride_record_for runs as its argument and so fills the record
// before the change is applied; without one, the shorter form changes the ride alone. Pass is
// pasted in as text, so it can be any expression that uses the method's parameter called value.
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

// The four methods differ only in the type they take and the handler they call. The bool one also
// converts its value to 1 or 0 in a byte, the form its handler is given.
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
