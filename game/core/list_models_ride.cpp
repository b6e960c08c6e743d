/*
 * Maintains a sorted list of the rides of one class, with a page of formatted rows, in a single
 * static model. Gathering stores ride indices, sorting builds an order over them, and filling
 * turns a range of sorted positions into text, so the three must run in that sequence. Change
 * flags rise as the list or its rows are rewritten and stay up until the reader clears them. Names
 * go through a cache that sorting and row filling share. A window update gathers again and
 * compares count and hash to choose between dropping the page and refreshing one row.
 */
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/list_models.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {
constexpr uint16_t ALL_RIDES = 0xFFFF;
constexpr int32_t RIDE_WINDOW_REFRESH_CODE = 7;
constexpr uint8_t LAST_SHOP_COLUMN = RIDE_LIST_PROFIT;
constexpr uint32_t TAB_BASE_IMAGE = 5235;
constexpr char FREE_SLOT_NAME[] = "-blank-";

RideListModel s_Model;

struct RideNameCache {
    // Zero means the text for that slot must be formatted before use.
    uint8_t m_Cached[RIDE_COUNT];
    char m_Names[RIDE_COUNT][RIDE_LIST_NAME_BYTES];
};
RideNameCache s_Names;
char s_NoName[RIDE_LIST_NAME_BYTES];

// Formats unconditionally, so it also serves as the refresh after a rename. The caller must keep
// ride within 0 to RIDE_COUNT - 1. An unused slot is cached too, so a ride that later takes the
// slot needs another call or a cleared cache.
void cache_ride_name(int ride) {
    char* out = s_Names.m_Names[ride];
    if (const Ride* r = ride_get_used(ride))
        ride_format_name(*r, out, RIDE_LIST_NAME_BYTES);
    else
        string_copy_bounded(out, FREE_SLOT_NAME, RIDE_LIST_NAME_BYTES);
    s_Names.m_Cached[ride] = 1;
}

void forget_ride_names() { s_Names = RideNameCache{}; }

// Shops, stalls and facilities offer only the first four columns.
uint8_t bounded_column(int n) {
    // Clamped before narrowing, since 256 would otherwise wrap to column 0: -3 gives 0 and 300
    // gives 255.
    const int value = n < 0 ? 0 : n > 255 ? 255 : n;
    if (s_Model.m_Class != RIDE_CLASS_RIDE && value > LAST_SHOP_COLUMN)
        return LAST_SHOP_COLUMN;
    return uint8_t(value);
}

// The stations that have an entrance.
int32_t total_queue_length(const Ride& ride) {
    // Lengths 3, 5 and 4 with no entrance at the middle station give 7.
    int32_t total = 0;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        if (ride.m_Entrances[s] != RIDE_TILE_NONE)
            total += ride.m_QueueLengths[s];
    return total;
}

// A ride without any entrance reports 0.
int32_t longest_queue_time(const Ride& ride) {
    int32_t longest = 0;
    for (int s = 0; s < RIDE_STATION_COUNT; ++s)
        if (ride.m_Entrances[s] != RIDE_TILE_NONE && ride.m_QueueTimes[s] > longest)
            longest = ride.m_QueueTimes[s];
    return longest;
}

// A year is eight months, hence the shift by three: built in month 3, now month 20, gives 17 >> 3
// = 2. The build date is read as signed 16 bits, so 0xFFF8 counts as month -8.
int32_t age_years(const Ride& ride) {
    const int32_t now = g_GameState.m_Date.m_MonthYear;
    return (now - int32_t(int16_t(ride.m_BuildDate))) >> 3;
}

bool sells_nothing(const Ride& ride) { return ride_object_shop_item(ride.m_Object) == SHOP_ITEM_NONE; }

// Larger values sort first. The status column is ordered by name instead, so its value here is
// never compared.
int32_t sort_value(int index, uint8_t key) {
    const Ride& ride = g_GameState.m_Park.m_Rides[index];
    switch (key) {
    case RIDE_LIST_STATUS: return index;
    case RIDE_LIST_POPULARITY: return ride.m_Popularity;
    case RIDE_LIST_SATISFACTION: return ride.m_Satisfaction;
    case RIDE_LIST_PROFIT: return ride.m_ProfitPerHour;
    case RIDE_LIST_QUEUE_LENGTH: return total_queue_length(ride);
    case RIDE_LIST_QUEUE_TIME: return longest_queue_time(ride);
    case RIDE_LIST_RELIABILITY: return ride.m_Reliability;
    case RIDE_LIST_DOWN_TIME: return ride.m_Downtime;
    case RIDE_LIST_FAVOURITE: return ride.m_FavouriteCount;
    case RIDE_LIST_AGE: return age_years(ride);
    // Scaled by 16 like the displayed cost, so a stored 25 counts as 400 in both places.
    default: return int32_t(ride.m_RunningCost) * 16;
    }
}

// The value column's text id, its first argument word filled.
uint16_t value_text(int index, uint8_t column, GameTextArgs& args) {
    const Ride& ride = g_GameState.m_Park.m_Rides[index];
    switch (column) {
    case RIDE_LIST_STATUS: return ride_get_status_text(index, args, 0);
    case RIDE_LIST_POPULARITY:
        // Tested before scaling, because the marker times four would be printed as if it were a
        // real figure.
        if (ride.m_Popularity == RIDE_POPULARITY_NONE)
            return TEXT_POPULARITY_UNKNOWN;
        // A stored 20 is shown as 80.
        game_text_args_set_u16(args, 0, uint16_t(ride.m_Popularity * 4));
        return TEXT_POPULARITY;
    case RIDE_LIST_SATISFACTION:
        if (ride.m_Satisfaction == RIDE_SATISFACTION_NONE)
            return TEXT_SATISFACTION_UNKNOWN;
        game_text_args_set_u16(args, 0, uint16_t(ride.m_Satisfaction * 5));
        return TEXT_SATISFACTION;
    case RIDE_LIST_PROFIT:
        if (ride.m_ProfitPerHour == RIDE_MONEY_NONE)
            return 0;
        game_text_args_set_u32(args, 0, uint32_t(ride.m_ProfitPerHour));
        return TEXT_PROFIT_PER_HOUR;
    case RIDE_LIST_QUEUE_LENGTH: {
        const int32_t total = total_queue_length(ride);
        game_text_args_set_u16(args, 0, uint16_t(total));
        return total == 0 ? TEXT_QUEUE_EMPTY : total == 1 ? TEXT_QUEUE_ONE_GUEST : TEXT_QUEUE_GUESTS;
    }
    case RIDE_LIST_QUEUE_TIME: {
        const int32_t longest = longest_queue_time(ride);
        game_text_args_set_u16(args, 0, uint16_t(longest));
        return longest == 1 ? TEXT_QUEUE_TIME_MINUTE : TEXT_QUEUE_TIME_MINUTES;
    }
    case RIDE_LIST_RELIABILITY:
        if (!sells_nothing(ride))
            return 0;
        // Only the high byte is shown: 0x5A80 reads as 90. Sorting uses the full value, so two
        // rides that both show 90 can still have a definite order.
        game_text_args_set_u16(args, 0, uint16_t(ride.m_Reliability >> 8));
        return TEXT_RELIABILITY;
    case RIDE_LIST_DOWN_TIME:
        if (!sells_nothing(ride))
            return 0;
        game_text_args_set_u16(args, 0, ride.m_Downtime);
        return TEXT_DOWN_TIME;
    case RIDE_LIST_FAVOURITE:
        if (ride_type_class(ride.m_Type) != RIDE_CLASS_RIDE)
            return 0;
        game_text_args_set_u16(args, 0, ride.m_FavouriteCount);
        return ride.m_FavouriteCount == 1 ? TEXT_FAVOURITE_OF_ONE : TEXT_FAVOURITE_OF;
    case RIDE_LIST_AGE: {
        const int32_t years = age_years(ride);
        game_text_args_set_u16(args, 0, uint16_t(years));
        return years == 0 ? TEXT_AGE_THIS_YEAR : years == 1 ? TEXT_AGE_LAST_YEAR : TEXT_AGE_YEARS;
    }
    case RIDE_LIST_RUNNING_COST:
        if (ride.m_RunningCost == RIDE_RUNNING_COST_NONE)
            return TEXT_RUNNING_COST_UNKNOWN;
        game_text_args_set_u32(args, 0, uint32_t(ride.m_RunningCost) * 16);
        return TEXT_RUNNING_COST_PER_HOUR;
    default: return 0;
    }
}

// Needs row.m_Ride set beforehand. Both the model's flag and the row's own flag are raised, so a
// reader can test the first and then look for the rows concerned.
void row_text(RideListRow& row) {
    s_Model.m_RowsChanged = 1;
    row.m_Changed = 1;
    row.m_Name = ride_list_cached_ride_name(row.m_Ride);
    const Ride& ride = g_GameState.m_Park.m_Rides[row.m_Ride];
    row.m_Crashed = (ride.m_Lifecycle & RIDE_LIFECYCLE_CRASHED) ? 1 : 0;
    row.m_BrokenDown = (ride.m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) ? 1 : 0;
    GameTextArgs args;
    // Some branches of value_text return without writing an argument, so the block must start out
    // cleared.
    game_text_args_clear(args);
    const uint16_t id = value_text(row.m_Ride, s_Model.m_InfoColumn, args);
    // Shown as it is, like the cached names: in display form (a currency sign or an accented
    // letter of the game's set would otherwise reach the window as a stray byte).
    char text[RIDE_LIST_VALUE_BYTES];
    format_string(id, text, sizeof(text), &args);
    game_charset_to_utf8(text, row.m_Value, sizeof(row.m_Value));
}

// Count and hash go to the caller's variables so that they can be compared with the stored ones,
// but m_Listed is overwritten at once. A closed list yields 0 and 0.
void collect(int32_t& count, uint32_t& hash) {
    count = 0;
    hash = 0;
    if (s_Model.m_Class == RIDE_LIST_CLOSED)
        return;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride& ride = g_GameState.m_Park.m_Rides[i];
        if (!ride_is_used(ride) || ride_type_class(ride.m_Type) != s_Model.m_Class)
            continue;
        s_Model.m_Listed[count++] = uint8_t(i);
        // Depends on order as well as content: rides 2 and 5 give 2, then 2 * 33 ^ 5 = 71.
        hash = hash * 33 ^ uint32_t(i);
    }
}

// m_SortOrder holds positions in m_Listed, not ride indices. With m_Listed 4, 9, 12 and order 2,
// 0, 1, position 0 is ride 12.
uint8_t listed_ride(int position) { return s_Model.m_Listed[s_Model.m_SortOrder[position]]; }

// Permutes m_SortOrder only; m_Listed stays in ride index order.
void sort() {
    const int32_t count = s_Model.m_Count;
    if (count <= 0)
        return;
    const uint8_t key = s_Model.m_SortKey;
    // Values are fetched once per ride, so the nested loops below only compare stored numbers.
    if (key < RIDE_LIST_COLUMN_COUNT)
        for (int32_t i = 0; i < count; ++i)
            s_Model.m_SortValues[i] = sort_value(s_Model.m_Listed[i], key);
    for (int32_t i = 0; i < count; ++i)
        s_Model.m_SortOrder[i] = uint8_t(i);
    // A selection sort: ties keep the earlier candidate, but the swaps make it unstable.
    for (int32_t j = 0; j + 1 < count; ++j) {
        int32_t best = j;
        for (int32_t k = j + 1; k < count; ++k) {
            const uint8_t kp = s_Model.m_SortOrder[k];
            const uint8_t bp = s_Model.m_SortOrder[best];
            // Names run ascending and numbers descending. Both comparisons are strict, so an equal
            // candidate does not replace the best one.
            const bool better = key == RIDE_LIST_STATUS ? string_compare_natural_nocase(
                                                              ride_list_cached_ride_name(s_Model.m_Listed[kp]),
                                                              ride_list_cached_ride_name(s_Model.m_Listed[bp])) < 0
                                                        : s_Model.m_SortValues[kp] > s_Model.m_SortValues[bp];
            if (better)
                best = k;
        }
        const uint8_t swap = s_Model.m_SortOrder[j];
        s_Model.m_SortOrder[j] = s_Model.m_SortOrder[best];
        s_Model.m_SortOrder[best] = swap;
    }
}

// Repeats the last request with the number of rows it really produced; an empty page stays empty.
void refill_page() {
    if (s_Model.m_RowCount > 0)
        ride_list_fill_rows(s_Model.m_FirstRow, s_Model.m_RowCount);
}

// Row contents are left in place; m_RowCount alone says how many are valid.
void empty_page() {
    s_Model.m_FirstRow = 0;
    s_Model.m_RowCount = 0;
}
}  // namespace

RideListModel* ride_list_model() { return &s_Model; }

void ride_list_open() {
    for (int tab = 0; tab < RIDE_LIST_TABS; ++tab) {
        ObjectPreviewRecord& record = s_Model.m_TabImages[tab];
        record.m_Category = OBJECT_PREVIEW_RIDE_TAB;
        // ride_list_tab_image picks its image range by this number.
        record.m_Kind = uint8_t(tab);
        record.m_OneImage = 1;
        record.m_OwnImage = 0;
    }
    ride_list_select_class(RIDE_CLASS_RIDE);
}

// The column and sort key survive for the next opening. The list flag is raised so that the reader
// notices the list is now empty.
void ride_list_close() {
    s_Model.m_ListChanged = 1;
    s_Model.m_RowsChanged = 0;
    s_Model.m_Class = RIDE_LIST_CLOSED;
    s_Model.m_Count = 0;
    s_Model.m_Hash = 0;
    empty_page();
}

void ride_list_select_class(int listClass) {
    s_Model.m_ListChanged = 1;
    s_Model.m_Count = 0;
    empty_page();
    // An out-of-range class falls back to rides.
    s_Model.m_Class = listClass < 0 || listClass > RIDE_CLASS_FACILITY ? uint8_t(RIDE_CLASS_RIDE) : uint8_t(listClass);
    if (s_Model.m_Class != RIDE_CLASS_RIDE && s_Model.m_InfoColumn > LAST_SHOP_COLUMN) {
        s_Model.m_InfoColumn = RIDE_LIST_STATUS;
        s_Model.m_SortKey = RIDE_LIST_STATUS;
    }
    // collect reads m_Class, and sort reads the count that collect stores, so neither call can
    // move up. No rows are filled until ride_list_fill_rows is called.
    collect(s_Model.m_Count, s_Model.m_Hash);
    sort();
}

// Only the value text depends on the column, so the order is left alone.
void ride_list_set_info_type(int infoType) {
    s_Model.m_InfoColumn = bounded_column(infoType);
    refill_page();
}

void ride_list_set_sort(int key) {
    s_Model.m_SortKey = bounded_column(key);
    sort();
    // The same positions may now hold other rides.
    refill_page();
}

void ride_list_open_close_all(int open) {
    // Copied first: each command posts its own updates, which re-collect the list.
    uint8_t rides[256];
    // Read once, because a command can change m_Count while the second loop runs.
    const int32_t count = s_Model.m_Count;
    for (int32_t i = 0; i < count; ++i)
        rides[i] = listed_ride(i);
    for (int32_t i = 0; i < count; ++i)
        game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, rides[i], open ? 1 : 0, -1, -1);
}

void ride_list_fill_rows(int first, int count) {
    s_Model.m_FirstRow = first;
    s_Model.m_RowCount = 0;
    if (count < 1)
        return;
    const int n = count < RIDE_LIST_ROWS ? count : RIDE_LIST_ROWS;
    // The end is counted from the unclamped first, so first -2 with n 8 fills positions 0 to 5.
    // First 5 with n 8 in a list of 7 fills two rows, and m_RowCount ends at 2.
    for (int i = first < 0 ? 0 : first; i < first + n && i < s_Model.m_Count; ++i) {
        RideListRow& row = s_Model.m_Rows[s_Model.m_RowCount++];
        row.m_Ride = listed_ride(i);
        row_text(row);
    }
}

void ride_list_clear_changes() {
    s_Model.m_ListChanged = 0;
    s_Model.m_RowsChanged = 0;
    for (RideListRow& row : s_Model.m_Rows)
        row.m_Changed = 0;
}

// Never returns null. The pointer leads to static storage that a later rename overwrites in place,
// so a caller that needs the old text must copy it.
const char* ride_list_cached_ride_name(int ride) {
    if (ride < 0 || ride >= RIDE_COUNT) {
        s_NoName[0] = 0;
        return s_NoName;
    }
    if (!s_Names.m_Cached[ride])
        cache_ride_name(ride);
    return s_Names.m_Names[ride];
}

void ride_list_update_ride_name(int ride) {
    if (ride < 0 || ride >= RIDE_COUNT)
        return;
    cache_ride_name(ride);
    // A new name can move the ride only when names are the sort key. ride_list_set_sort also
    // refills the page.
    if (s_Model.m_SortKey == RIDE_LIST_STATUS)
        ride_list_set_sort(RIDE_LIST_STATUS);
}

void ride_list_on_window_update(uint16_t ride) {
    // Names are refreshed before the closed test, so the cache stays current while no list is
    // open.
    if (ride == ALL_RIDES)
        forget_ride_names();
    else if (ride < RIDE_COUNT)
        cache_ride_name(ride);
    if (s_Model.m_Class == RIDE_LIST_CLOSED)
        return;
    int32_t count = 0;
    uint32_t hash = 0;
    collect(count, hash);
    // Another set with the same count and hash keeps its old order and rows until the
    // next full reload; accepted.
    if (ride == ALL_RIDES || count != s_Model.m_Count || hash != s_Model.m_Hash) {
        s_Model.m_ListChanged = 1;
        s_Model.m_RowsChanged = 0;
        empty_page();
        s_Model.m_Count = count;
        s_Model.m_Hash = hash;
        // Must follow the store of m_Count, which sort uses as its length.
        sort();
        return;
    }
    // Same set of rides: only the row showing this ride is rewritten, and the order is not
    // recomputed even if its sort value moved.
    for (int32_t i = 0; i < s_Model.m_RowCount; ++i)
        if (s_Model.m_Rows[i].m_Ride == ride)
            row_text(s_Model.m_Rows[i]);
}

void ride_list_tab_image(ObjectPreviewRecord* record, int animate, uint32_t clock) {
    if (record == nullptr)
        return;
    SpriteGroup& g = record->m_Group;
    g.m_Count = 1;
    g.m_Images[0] = TAB_BASE_IMAGE;
    switch (record->m_Kind) {
    // Sixteen images, each held for four clock steps: clock 70 gives 17 % 16 = 1, so image 5478.
    case 0: g.m_Images[0] = animate ? 5477 + (clock / 4) % 16 : 5477; break;
    // The still image, 5390, is the fifth of the animated range rather than its first.
    case 1: g.m_Images[0] = animate ? 5386 + (clock / 4) % 16 : 5390; break;
    // Seven images over 28 clock steps: clock 30 gives 2 / 4 = 0, so image 5402 again.
    case 2: g.m_Images[0] = animate ? 5402 + (clock % 28) / 4 : 5402; break;
    default: break;
    }
}

// The chosen column and sort key are carried across the wipe. Without name_rides, names are
// formatted on first request.
void ride_list_reset(bool name_rides) {
    const uint8_t column = s_Model.m_InfoColumn;
    const uint8_t key = s_Model.m_SortKey;
    s_Model = RideListModel{};
    s_Model.m_InfoColumn = column;
    s_Model.m_SortKey = key;
    // Sets the closed marker explicitly after the wipe, along with the list flag.
    ride_list_close();
    forget_ride_names();
    if (name_rides)
        for (int i = 0; i < RIDE_COUNT; ++i)
            cache_ride_name(i);
}

void ride_list_tick() {
    for (int i = 0; i < RIDE_COUNT; ++i) {
        Ride& ride = g_GameState.m_Park.m_Rides[i];
        if (ride.m_WindowRefresh == 0)
            continue;
        // Cleared before the refresh call, so several marks since the last tick cause one refresh,
        // and a mark set during the call is kept.
        ride.m_WindowRefresh = 0;
        // The ride index sits above the low byte that holds the code: ride 3 gives 7 + 768 = 775.
        hud_bridge_refresh_window(hud_bridge_get(), RIDE_WINDOW_REFRESH_CODE + i * 256, 0, 0);
    }
}
