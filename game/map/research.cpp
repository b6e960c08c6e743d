// Research and inventions.
#include "game/map/research.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/game_utils.h"
#include "game/core/le_fields.h"
#include "game/core/news.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/footpath_tool.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/map/scenery_group.h"
#include "game/map/scenery_lists.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"

namespace {

constexpr const char* INVENT_SOURCE = "GameCode/Game/Invent";
constexpr int INVENT_NULL_VEHICLE_LINE = 306;
constexpr int SHUFFLE_PASSES = 997;
// Progress is a 16-bit value and a stage completes when it overflows, so one stage is worth
// 65,536. A project still in the researching stage has two overflows ahead of it, one in the
// designing stage has one.
constexpr uint32_t STAGE_ONE_PROGRESS = 131072;  // two carries to go
constexpr uint32_t STAGE_TWO_PROGRESS = 65536;
// 512 steps of 128 month-progress units make 65,536, a whole month, so
// research_update_expected_date can turn a step count into months and a fraction.
constexpr uint32_t STEPS_PER_MONTH = 512;
constexpr uint32_t MONTH_PROGRESS_PER_STEP = 128;

ResearchState& state() { return g_GameState.m_Park.m_Research; }

// The level indexes RESEARCH_FUNDING_POINTS and g_ResearchFundingCost, so a stored value beyond
// the tables is read as the highest level instead of running past them. The stored byte itself is
// left as it is.
int funding_level() {
    const uint8_t level = state().m_FundingLevel;
    return level < RESEARCH_FUNDING_LEVELS ? level : RESEARCH_FUNDING_LEVELS - 1;
}

// ---- Availability tables ----------------------------------------------------------------

// Ride types (256 bits), ride objects (256 bits), the scenery items (1,792 bits), then
// the track pieces (two u32 per ride type, 128 types).
constexpr uint32_t RIDE_TYPE_BITS_OFFSET = 0;
constexpr uint32_t RIDE_OBJECT_BITS_OFFSET = 32;
constexpr uint32_t SCENERY_BITS_OFFSET = 64;
// 64 + 1,792 / 8 puts the track pieces at byte 288, and 128 types of 8 bytes end the block at
// 1,312. The assert ties that end to the size the park structure reserves, so changing one
// section's size without the other stops the build.
constexpr uint32_t TRACK_PIECES_OFFSET = SCENERY_BITS_OFFSET + RESEARCH_SCENERY_ITEM_BITS / 8;
static_assert(TRACK_PIECES_OFFSET + RESEARCH_TRACK_PIECE_TYPES * 8 == PARK_SIZE_RESEARCH_AVAILABILITY);

// Gives a raw byte pointer into the park structure, with no bounds check. The range checks are in
// the callers, mostly the public functions further down, so a new caller has to bring its own.
uint8_t* availability(uint32_t offset) {
    return reinterpret_cast<uint8_t*>(&g_GameState.m_Park) + PARK_OFFSET_RESEARCH_AVAILABILITY + offset;
}

// Bits count from the low end of each byte: bit 13 is mask 0x20 in byte 1 of the section.
bool get_bit(uint32_t offset, uint32_t bit) { return (availability(offset)[bit >> 3] & (1u << (bit & 7))) != 0; }
void set_bit(uint32_t offset, uint32_t bit) { availability(offset)[bit >> 3] |= uint8_t(1u << (bit & 7)); }

void copy_track_pieces(int rideType) {
    // Types without a feature entry, and types from 128 up, have no place in the track piece table
    // and are passed over. Without this check the write would land beyond the availability block.
    const RideTypeTrackFeaturesEntry* features = ride_type_track_features(rideType);
    if (!features || rideType >= RESEARCH_TRACK_PIECE_TYPES)
        return;
    // Both words are overwritten, not merged, so the type ends with exactly the pieces of its
    // feature entry, whatever was stored before.
    uint8_t* p = availability(TRACK_PIECES_OFFSET + uint32_t(rideType) * 8);
    write_le32(p, features->m_Features[0]);
    write_le32(p + 4, features->m_Features[1]);
}

// ---- List entries -------------------------------------------------------------------------

ResearchItem& entry(int index) { return g_GameState.m_Park.m_Inventions.m_Entries[index]; }
// An entry is five bytes: the item as a little-endian 32-bit number, then the category. The value
// is read as signed because markers and items share the field and callers also test for negative
// values.
int32_t item_at(int index) { return int32_t(read_le32(entry(index).m_Bytes)); }
uint8_t category_at(int index) { return entry(index).m_Bytes[4]; }
void set_entry(int index, int32_t item, uint8_t category) {
    write_le32(entry(index).m_Bytes, uint32_t(item));
    entry(index).m_Bytes[4] = category;
}

// Searches the whole array, also beyond the end-of-list marker, and returns the first match. Stale
// copies of a marker can lie after the live one, so the first match is the one that counts.
// Callers must handle -1.
int find(int32_t marker) {
    for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i)
        if (item_at(i) == marker)
            return i;
    return -1;
}

// Items compare by what they name: the editor's marks in the top byte do not count.
bool same_item(int32_t a, uint32_t b) {
    // Markers are ruled out on both sides before masking, because a marker stripped of its top
    // byte could pass for an item.
    return !research_item_is_marker(a) && !research_item_is_marker(int32_t(b)) &&
           (uint32_t(a) & RESEARCH_ITEM_IDENTITY_MASK) == (b & RESEARCH_ITEM_IDENTITY_MASK);
}

// The entries after `at`, up to the end of the list, move up by one over it.
void remove_at(int at, int end) {
    // The last step copies the end-of-list marker from `end` to `end - 1`; the old copy at `end`
    // stays behind. With at = 3 and end = 5, entries 4 and 5 land in 3 and 4. Marker positions the
    // caller held after `at` are one too high afterwards.
    for (int i = at; i < end; ++i)
        entry(i) = entry(i + 1);
}

// The entries from `at` to the end of the list move down by one; the caller checked
// that the end has room after it.
void insert_at(int at, int end, int32_t item, uint8_t category) {
    // Runs from the back so that no entry is overwritten before it has been copied. The first step
    // writes entry `end + 1`, which is why that index has to exist.
    for (int i = end; i >= at; --i)
        entry(i + 1) = entry(i);
    set_entry(at, item, category);
}

// Moves the entry at `from` to `to` (to <= from), the entries between moving down.
void move_up(int from, int to) {
    // The entry is saved first because the first step of the loop overwrites its place. When `to`
    // is the divider's index the divider moves down too, which puts the item on the invented side.
    const ResearchItem moved = entry(from);
    for (int i = from; i > to; --i)
        entry(i) = entry(i - 1);
    entry(to) = moved;
}

// The first entry before the end of research holding the item, -1 when none.
int find_before_end_of_research(uint32_t item) {
    // Covers the invented and the uninvented part alike, since the divider between them does not
    // stop the walk. The pairs after the end of research are not searched.
    for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
        const int32_t at = item_at(i);
        if (at == RESEARCH_ITEM_END_OF_RESEARCH || at == RESEARCH_ITEM_END_OF_LIST)
            return -1;
        if (same_item(at, item))
            return i;
    }
    return -1;
}

bool insert_before(int32_t marker, uint32_t item, uint8_t category) {
    // An item already listed counts as success and stays where it is, even on the other side of
    // the divider. Asking for an uninvented item to be inserted as invented therefore does not
    // move it.
    if (find_before_end_of_research(item) >= 0)
        return true;
    const int end = find(RESEARCH_ITEM_END_OF_LIST);
    const int at = find(marker);
    // Leftovers can lie beyond the end of the list, so a marker found after it does not count as
    // present.
    if (end < 0 || at < 0 || at > end) {
        engine_log("Research: the invention list has no markers; item %08x not added", unsigned(item));
        return false;
    }
    if (end + 1 >= RESEARCH_LIST_ENTRIES) {
        engine_log("Research: the invention list is full; item %08x not added", unsigned(item));
        return false;
    }
    // The item takes the marker's own index and pushes the marker down by one, so it becomes the
    // last entry of the part that the marker closes.
    insert_at(at, end, int32_t(item), category);
    return true;
}

// ---- Objects --------------------------------------------------------------------------------

const uint8_t* ride_object(int slot) {
    // A slot whose data are shorter than the fixed 450-byte record is treated as empty. That lets
    // the callers read any field of the record without checking the length again.
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_RIDE, slot);
    return data && plugin_slot_length(OBJECT_TYPE_RIDE, slot) >= OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE] ? data : nullptr;
}

uint32_t ride_object_flags(const uint8_t* object) { return read_le32(object + RIDE_OBJECT_FLAGS); }

bool ride_object_has_type(const uint8_t* object, int rideType) {
    // The 255 test keeps an unused position from matching, even if the caller asks for type 255.
    for (int i = 0; i < 3; ++i)
        if (object[RIDE_OBJECT_RIDE_TYPES + i] != 255 && object[RIDE_OBJECT_RIDE_TYPES + i] == rideType)
            return true;
    return false;
}

const uint8_t* scenery_group(int slot) {
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, slot);
    return data && plugin_slot_length(OBJECT_TYPE_SCENERY_GROUP, slot) >= OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENERY_GROUP]
               ? data
               : nullptr;
}

// The group's items, set or cleared in the scenery-item bitmap.
void mark_group_items(int slot, bool invented) {
    const uint8_t* items = scenery_group_items(slot);
    const int count = scenery_group_item_count(slot);
    // Item ids are two bytes each. The loop is bounded by the record's 128 places as well as by
    // the stored count, and a group without an item list changes nothing.
    for (int i = 0; items && i < count && i < SCENERY_GROUP_ITEM_MAX; ++i) {
        const uint16_t item = read_le16(items + 2 * i);
        if (invented)
            research_scenery_item_set_invented(item);
        else
            research_scenery_item_clear_invented(item);
    }
}

// Bit n is set while an uninvented item of category n is left. It is kept outside the park
// structure and is not updated when the list changes, so it holds the state of the last
// research_update_remaining_categories call.
uint16_t s_RemainingCategories;

void invent_ride(uint32_t item) {
    const int slot = research_item_object_slot(item);
    const int rideType = research_item_ride_type(item);
    const uint8_t* object = ride_object(slot);
    // Nothing has been marked at this point, so a missing object leaves the availability tables
    // unchanged.
    if (!object) {
        game_fatal_check(INVENT_SOURCE, INVENT_NULL_VEHICLE_LINE, "ERROR NULL VEHICLE DATA");
        return;
    }
    set_bit(RIDE_TYPE_BITS_OFFSET, uint32_t(rideType));
    copy_track_pieces(rideType);
    // The alternative type receives its track pieces but not its own invented bit.
    const uint8_t alternative = ride_type_alternative(rideType);
    if (alternative != RIDE_TYPE_NONE_ALTERNATIVE)
        copy_track_pieces(alternative);
    set_bit(RIDE_OBJECT_BITS_OFFSET, uint32_t(slot));

    const uint32_t flags = ride_object_flags(object);
    // Objects that are not invented alone come as a family: inventing one also makes available the
    // other loaded objects that share the ride type and do not have the flag either. An object
    // with the flag neither brings others nor is brought by them.
    if (!(flags & RIDE_OBJECT_FLAG_INVENTED_ALONE))
        for (int other = 0; other < OBJECT_SLOT_COUNTS[OBJECT_TYPE_RIDE]; ++other) {
            const uint8_t* o = ride_object(other);
            if (other != slot && o && !(ride_object_flags(o) & RIDE_OBJECT_FLAG_INVENTED_ALONE) &&
                ride_object_has_type(o, rideType))
                set_bit(RIDE_OBJECT_BITS_OFFSET, uint32_t(other));
        }

    const bool own_name = (flags & RIDE_OBJECT_FLAG_OWN_NAME) != 0;
    // The name argument has to be in the common arguments before the news item is added. An object
    // without its own name is announced under the name of its ride type.
    game_text_args_set_u16(g_CommonFormatArgs, 0,
                           own_name ? read_le16(object + RIDE_OBJECT_NAME) : uint16_t(TEXT_RIDE_TYPE_NAME + rideType));
    news_add_item(NEWS_TYPE_RESEARCH, TEXT_NEWS_NEW_RIDE, item);
    post_window_update(WINDOW_UPDATE_RESEARCH, 0);
    if (own_name) {
        footpath_tool_build_type_list();
        plugin_reset_preview_cache();
    }
}

void invent_scenery(uint32_t item, bool fromResearch) {
    const int slot = int(item & RESEARCH_ITEM_IDENTITY_MASK);
    // Only a group invented by research loads its members here. When research_reset replays the
    // list, the loaded objects are taken as they are.
    if (fromResearch)
        plugin_selection_refresh_group(slot);
    // Fetched after the refresh because that step can unload and load objects; a pointer or an
    // item list taken earlier might no longer be valid.
    const uint8_t* group = scenery_group(slot);
    if (!group)
        return;  // the refresh could not keep it loaded
    mark_group_items(slot, true);
    game_text_args_set_u16(g_CommonFormatArgs, 0, read_le16(group + SCENERY_GROUP_NAME));
    news_add_item(NEWS_TYPE_RESEARCH, TEXT_NEWS_NEW_SCENERY, item);
    post_window_update(WINDOW_UPDATE_INVENTION, 0);
    scenery_refresh_group_lists();
    footpath_tool_build_type_list();
    plugin_reset_preview_cache();
    // The counterpart of footpath_save_selected_type, which research_item_invented calls before
    // coming here.
    footpath_restore_selected_type();
}

}  // namespace

// ---- Availability tables ------------------------------------------------------------------

bool research_scenery_item_is_invented(uint16_t item) {
    // The id is the bit number: wall slot 5 is 0x205, or 517, which is bit 5 of byte 64 in the
    // section. Ids beyond the bitmap read as not invented.
    return item < RESEARCH_SCENERY_ITEM_BITS && get_bit(SCENERY_BITS_OFFSET, item);
}

void research_scenery_item_set_invented(uint16_t item) {
    if (item < RESEARCH_SCENERY_ITEM_BITS)
        set_bit(SCENERY_BITS_OFFSET, item);
}

void research_scenery_item_clear_invented(uint16_t item) {
    if (item < RESEARCH_SCENERY_ITEM_BITS)
        availability(SCENERY_BITS_OFFSET)[item >> 3] &= uint8_t(~(1u << (item & 7)));
}

// Sets the bits of all ids, including those that no loaded object uses. research_reset relies on
// this and then takes the groups' items away again.
void research_scenery_items_set_all() {
    uint8_t* bits = availability(SCENERY_BITS_OFFSET);
    for (uint32_t i = 0; i < RESEARCH_SCENERY_ITEM_BITS / 8; ++i)
        bits[i] = 0xFF;
}

bool research_ride_type_is_invented(int rideType) {
    return rideType >= 0 && rideType < 256 && get_bit(RIDE_TYPE_BITS_OFFSET, uint32_t(rideType));
}

bool research_ride_object_is_invented(int slot) {
    return slot >= 0 && slot < 256 && get_bit(RIDE_OBJECT_BITS_OFFSET, uint32_t(slot));
}

uint32_t research_track_pieces(int rideType, int word) {
    // The checks keep the read inside the table; a type or word outside it reads as having no
    // track pieces.
    if (rideType < 0 || rideType >= RESEARCH_TRACK_PIECE_TYPES || word < 0 || word > 1)
        return 0;
    return read_le32(availability(TRACK_PIECES_OFFSET + uint32_t(rideType) * 8 + uint32_t(word) * 4));
}

// ---- The invention list ---------------------------------------------------------------------

int32_t research_list_item(int index) {
    // An index outside the list reads as its end, so a caller walking until the end-of-list marker
    // stops there too.
    return index >= 0 && index < RESEARCH_LIST_ENTRIES ? item_at(index) : RESEARCH_ITEM_END_OF_LIST;
}

uint8_t research_list_category(int index) {
    return index >= 0 && index < RESEARCH_LIST_ENTRIES ? category_at(index) : 0;
}

void research_list_set(int index, int32_t item, uint8_t category) {
    if (index >= 0 && index < RESEARCH_LIST_ENTRIES)
        set_entry(index, item, category);
}

int research_list_find_marker(int32_t marker) { return find(marker); }

void research_list_set_empty() {
    // The three markers in this order are the smallest list the other functions can work with.
    // Later entries are not cleared; they do not matter because walks stop at the end marker and
    // find returns the first match.
    set_entry(0, RESEARCH_ITEM_DIVIDER, 0);
    set_entry(1, RESEARCH_ITEM_END_OF_RESEARCH, 0);
    set_entry(2, RESEARCH_ITEM_END_OF_LIST, 0);
}

bool research_insert_uninvented(uint32_t item, uint8_t category) {
    return insert_before(RESEARCH_ITEM_END_OF_RESEARCH, item, category);
}

bool research_insert_invented(uint32_t item, uint8_t category) {
    return insert_before(RESEARCH_ITEM_DIVIDER, item, category);
}

// Works on both parts of the list: the item itself before the end of research, then the swap pairs
// stored after it.
void research_remove_item(uint32_t item) {
    const int at = find_before_end_of_research(item);
    const int end = find(RESEARCH_ITEM_END_OF_LIST);
    if (end < 0)
        return;
    if (at >= 0)
        remove_at(at, end);
    // Looked up only now because removing the entry has moved this marker up by one.
    const int pairs = find(RESEARCH_ITEM_END_OF_RESEARCH);
    if (pairs < 0)
        return;
    for (int i = pairs + 1; i + 1 < RESEARCH_LIST_ENTRIES; i += 2) {
        const int32_t first = item_at(i);
        const int32_t second = item_at(i + 1);
        if (research_item_is_marker(first) || research_item_is_marker(second))
            return;
        if (same_item(first, item) || same_item(second, item)) {
            // Ends the list at the first pair that names the item, which drops that pair and all
            // pairs after it. With pairs (A,B), (C,D), (E,F), removing D leaves (A,B).
            set_entry(i, RESEARCH_ITEM_END_OF_LIST, 0);
            return;
        }
    }
}

void research_remove_object_items(int type, int slot, const uint8_t* data, uint32_t length) {
    if (type == OBJECT_TYPE_SCENERY_GROUP) {
        research_remove_item(uint32_t(slot));
        return;
    }
    // The record is passed in by the caller, not fetched from the slot. Only the three ride type
    // bytes are needed, so 15 bytes of data are enough.
    if (type != OBJECT_TYPE_RIDE || !data || length < RIDE_OBJECT_RIDE_TYPES + 3)
        return;
    for (int i = 0; i < 3; ++i) {
        const uint8_t rideType = data[RIDE_OBJECT_RIDE_TYPES + i];
        if (rideType != 255)
            research_remove_item(research_ride_item(rideType, slot));
    }
}

// `destination` counts positions as they are before the move, and the entry ends up in front of
// the one that stood there. `end` itself is allowed and means last in the list. On false nothing
// has changed.
bool research_move_item(int from, int destination) {
    const int end = find(RESEARCH_ITEM_END_OF_LIST);
    if (end < 0 || from < 0 || from >= end || destination < 0 || destination > end)
        return false;
    const ResearchItem moved = entry(from);
    remove_at(from, end);
    // Taking the entry out has shifted everything after it up by one. Moving from 2 to 5, the
    // target becomes 4, directly before the entry that was at 5.
    if (destination > from)
        --destination;
    // After the removal the end marker is at `end - 1`, so this loop starts there and puts it back
    // at `end`.
    for (int i = end - 1; i >= destination; --i)
        entry(i + 1) = entry(i);
    entry(destination) = moved;
    return true;
}

// Walks backwards from the end of research and drops a ride when an earlier entry has the same
// ride type, so the first occurrence survives. An invented ride therefore wins over an uninvented
// one of its type.
void research_remove_duplicate_ride_types() {
    // A ride item that takes part: its object has neither its own name nor is invented alone.
    auto plain_ride = [](int32_t item, int* rideType) {
        if (!research_item_is_ride(uint32_t(item)))
            return false;
        const uint8_t* object = ride_object(research_item_object_slot(uint32_t(item)));
        if (!object || (ride_object_flags(object) & (RIDE_OBJECT_FLAG_OWN_NAME | RIDE_OBJECT_FLAG_INVENTED_ALONE)))
            return false;
        *rideType = research_item_ride_type(uint32_t(item));
        return true;
    };
    int end_of_research = find(RESEARCH_ITEM_END_OF_RESEARCH);
    const int end = find(RESEARCH_ITEM_END_OF_LIST);
    if (end_of_research < 0 || end < end_of_research)
        return;
    // Index 0 has nothing before it and cannot be a duplicate, so the walk ends at 1.
    int i = end_of_research - 1;
    while (i >= 1) {
        int rideType = 0;
        bool duplicate = false;
        if (plain_ride(item_at(i), &rideType))
            for (int j = 0; j < i && !duplicate; ++j) {
                int earlier = 0;
                duplicate = plain_ride(item_at(j), &earlier) && earlier == rideType;
            }
        if (!duplicate) {
            --i;
            continue;
        }
        // The entry moving into its place is looked at in turn.
        remove_at(i, find(RESEARCH_ITEM_END_OF_LIST));
        // Keeps the local position in step with the marker that remove_at has just moved, so that
        // the walk does not go on into the end marker.
        --end_of_research;
        if (i >= end_of_research)
            i = end_of_research - 1;
    }
}

// Each always-selected scenery group that is loaded and listed gets the default mark and moves to
// the front of the list, which also puts it on the invented side of the divider.
void research_mark_default_groups() {
    int count = 0;
    const ObjectHeader* headers = plugin_selection_always_selected(&count);
    for (int h = 0; h < count; ++h) {
        int type = 0, slot = 0;
        if (!plugin_find_loaded(headers[h], &type, &slot) || type != OBJECT_TYPE_SCENERY_GROUP)
            continue;
        for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
            const int32_t item = item_at(i);
            if (item == RESEARCH_ITEM_END_OF_RESEARCH || item == RESEARCH_ITEM_END_OF_LIST)
                break;
            if (!research_item_is_marker(item) && (uint32_t(item) & RESEARCH_ITEM_IDENTITY_MASK) == uint32_t(slot)) {
                set_entry(i, int32_t(uint32_t(item) | RESEARCH_ITEM_DEFAULT_GROUP), category_at(i));
                // Every hit goes to index 0, so the groups end up in the reverse of their header
                // order: A then B gives B, A.
                move_up(i, 0);
                break;
            }
        }
    }
}

void research_editor_mark_used_items() {
    const int slots = OBJECT_SLOT_COUNTS[OBJECT_TYPE_RIDE];
    // The usage bits are rebuilt from the rides that exist now. Without clearing them first, the
    // object of a demolished ride would still count as in use.
    for (int s = 0; s < slots; ++s)
        if (uint8_t* usage = plugin_slot_selection(OBJECT_TYPE_RIDE, s))
            *usage &= uint8_t(~PLUGIN_USAGE_IN_USE);
    for (int r = 0; r < RIDE_COUNT; ++r)
        if (const Ride* ride = ride_get_used(r))
            if (uint8_t* usage = plugin_slot_selection(OBJECT_TYPE_RIDE, ride->m_Object))
                *usage |= PLUGIN_USAGE_IN_USE;
    auto in_use = [](int slot) {
        const uint8_t* usage = plugin_slot_selection(OBJECT_TYPE_RIDE, slot);
        return usage && (*usage & PLUGIN_USAGE_IN_USE) && ride_object(slot);
    };

    for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
        const int32_t item = item_at(i);
        if (item == RESEARCH_ITEM_END_OF_RESEARCH || item == RESEARCH_ITEM_END_OF_LIST)
            break;
        // Items marked by an earlier run are skipped, so repeated calls do not reorder them.
        if (!research_item_is_ride(uint32_t(item)) || (uint32_t(item) & RESEARCH_ITEM_USED_BY_RIDE))
            continue;
        const int slot = research_item_object_slot(uint32_t(item));
        const int rideType = research_item_ride_type(uint32_t(item));
        const uint8_t* object = ride_object(slot);
        bool used = object && in_use(slot) && ride_object_has_type(object, rideType);
        // If the item's own object is not in use, another object of the same ride type can stand
        // in for it, provided neither of the two is invented alone. This is the same family rule
        // as in invent_ride.
        if (!used && object && !(ride_object_flags(object) & RIDE_OBJECT_FLAG_INVENTED_ALONE))
            for (int s = 0; s < slots && !used; ++s) {
                const uint8_t* other = ride_object(s);
                used = other && in_use(s) && !(ride_object_flags(other) & RIDE_OBJECT_FLAG_INVENTED_ALONE) &&
                       ride_object_has_type(other, rideType);
            }
        if (!used)
            continue;
        set_entry(i, int32_t(uint32_t(item) | RESEARCH_ITEM_USED_BY_RIDE), category_at(i));
        // Moving the entry to the front shifts already examined entries down into place `i`, so
        // going on with `i + 1` skips nothing.
        move_up(i, 0);
    }
}

void research_strip_item_flags() {
    // Runs past the end of research, so the items in the swap pairs lose their marks as well.
    // Markers are left out because masking would destroy them.
    for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
        const int32_t item = item_at(i);
        if (item == RESEARCH_ITEM_END_OF_LIST)
            return;
        if (!research_item_is_marker(item))
            set_entry(i, int32_t(uint32_t(item) & RESEARCH_ITEM_IDENTITY_MASK), category_at(i));
    }
}

void research_shuffle() {
    const int divider = find(RESEARCH_ITEM_DIVIDER);
    const int end_of_research = find(RESEARCH_ITEM_END_OF_RESEARCH);
    // Only the uninvented items between the two markers are mixed; the invented part and the
    // markers keep their places.
    if (divider < 0 || end_of_research <= divider)
        return;
    for (int pass = SHUFFLE_PASSES; pass >= 1; --pass)
        for (int i = divider + 1; i + 1 < end_of_research; ++i)
            if ((game_random() ^ uint32_t(pass)) & 1) {
                const ResearchItem first = entry(i);
                entry(i) = entry(i + 1);
                entry(i + 1) = first;
            }
}

void research_sync_objects(int mode) {
    // Bit 1 of `mode` makes everything invented and takes precedence over bit 0, which makes
    // everything uninvented. With neither bit set, chance decides and each call draws one random
    // number.
    auto invented = [mode](uint32_t threshold, uint32_t mask) {
        if (mode & 2)
            return true;
        if (mode & 1)
            return false;
        return (game_random() & mask) > threshold;
    };
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_RIDE]; ++slot) {
        const uint8_t* object = ride_object(slot);
        if (!object)
            continue;
        // Drawn once per object, so all its ride types go to the same side. Values 129 to 255
        // pass, 127 of 256, or just under half.
        const bool as_invented = invented(128, 0xFF);
        const uint8_t category = object[RIDE_OBJECT_CATEGORIES];
        for (int i = 0; i < 3; ++i) {
            const uint8_t rideType = object[RIDE_OBJECT_RIDE_TYPES + i];
            if (rideType == 255)
                continue;
            const uint32_t item = research_ride_item(rideType, slot);
            if (as_invented)
                research_insert_invented(item, category);
            else
                research_insert_uninvented(item, category);
        }
    }
    for (int slot = 0; slot < RESEARCH_SCENERY_GROUP_SLOTS; ++slot) {
        if (!scenery_group(slot))
            continue;
        // The mask leaves the even numbers 0 to 254, and 86 to 254 pass: 85 of 128, about two
        // thirds.
        if (invented(85, 0xFE))
            research_insert_invented(uint32_t(slot), RESEARCH_CATEGORY_SCENERY);
        else
            research_insert_uninvented(uint32_t(slot), RESEARCH_CATEGORY_SCENERY);
    }
}

uint16_t research_get_item_name_id(uint32_t item) {
    if (research_item_is_marker(int32_t(item)))
        return 0;
    if (research_item_is_ride(item)) {
        const uint8_t* object = ride_object(research_item_object_slot(item));
        if (object && (ride_object_flags(object) & RIDE_OBJECT_FLAG_OWN_NAME))
            return read_le16(object + RIDE_OBJECT_NAME);
        return uint16_t(TEXT_RIDE_TYPE_NAME + research_item_ride_type(item));
    }
    // The number is checked before it is used as a slot, so an item beyond the group slots gives
    // 0, as does a group that is not loaded.
    const uint8_t* group = (item & RESEARCH_ITEM_IDENTITY_MASK) < uint32_t(RESEARCH_SCENERY_GROUP_SLOTS)
                               ? scenery_group(int(item & RESEARCH_ITEM_IDENTITY_MASK))
                               : nullptr;
    return group ? read_le16(group + SCENERY_GROUP_NAME) : 0;
}

// All or nothing: the list is kept as it is if each item up to the end marker is valid. One bad
// item, or no end marker at all, replaces it with the empty list.
void research_fix_after_load() {
    for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
        const int32_t item = item_at(i);
        if (item == RESEARCH_ITEM_END_OF_LIST)
            return;
        if (item == RESEARCH_ITEM_DIVIDER || item == RESEARCH_ITEM_END_OF_RESEARCH)
            continue;
        bool valid = false;
        if (item < 0) {
            valid = false;
        } else if (research_item_is_ride(uint32_t(item))) {
            const int rideType = research_item_ride_type(uint32_t(item));
            const uint8_t* object = ride_object(research_item_object_slot(uint32_t(item)));
            valid = object && rideType != 255 && ride_object_has_type(object, rideType);
        } else {
            // Compared without masking, so a scenery item must have lost its editor marks by the
            // time this runs. It need not name a loaded group.
            valid = item < RESEARCH_SCENERY_GROUP_SLOTS;
        }
        if (!valid)
            break;
    }
    research_list_set_empty();
}

// ---- Research ---------------------------------------------------------------------------------

void research_reset(bool shuffle) {
    if (shuffle) {
        const int pairs = find(RESEARCH_ITEM_END_OF_RESEARCH);
        if (pairs >= 0) {
            // One random number serves all pairs. It is rotated right by one for each pair and the
            // bit that arrives at the top decides, so the first pair uses bit 0, the second bit 1,
            // and the pattern repeats after 32 pairs.
            uint32_t bits = game_random();
            int i = pairs + 1;
            for (; i + 1 < RESEARCH_LIST_ENTRIES; i += 2) {
                const int32_t first = item_at(i);
                const int32_t second = item_at(i + 1);
                if (research_item_is_marker(first) || research_item_is_marker(second))
                    break;
                bits = bits >> 1 | bits << 31;
                if (!(bits & 0x80000000u))
                    continue;
                int a = -1, b = -1;
                for (int k = 0; k < pairs && (a < 0 || b < 0); ++k) {
                    if (a < 0 && same_item(item_at(k), uint32_t(first)))
                        a = k;
                    if (b < 0 && same_item(item_at(k), uint32_t(second)))
                        b = k;
                }
                // Both items must be found before the end of research. The search ignores the
                // divider, so a swap can exchange an invented item with an uninvented one;
                // categories travel with their entries.
                if (a >= 0 && b >= 0) {
                    const ResearchItem held = entry(a);
                    entry(a) = entry(b);
                    entry(b) = held;
                }
            }
            // Cuts the pairs off once they have been used, so a later reset does not swap them
            // again.
            if (pairs + 1 < RESEARCH_LIST_ENTRIES)
                set_entry(pairs + 1, RESEARCH_ITEM_END_OF_LIST, 0);
        }
    }

    uint8_t* types = availability(RIDE_TYPE_BITS_OFFSET);
    uint8_t* objects = availability(RIDE_OBJECT_BITS_OFFSET);
    for (int i = 0; i < 32; ++i) {
        types[i] = 0;
        objects[i] = 0;
    }
    // Everything is set first and the items of loaded groups are then cleared, so scenery that
    // belongs to no loaded group stays available from the start.
    research_scenery_items_set_all();
    for (int slot = 0; slot < RESEARCH_SCENERY_GROUP_SLOTS; ++slot)
        if (scenery_group(slot))
            mark_group_items(slot, false);

    // Replays the entries before the divider to rebuild the tables just cleared. This stops at the
    // divider, so uninvented items stay unavailable.
    for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
        const int32_t item = item_at(i);
        if (item == RESEARCH_ITEM_DIVIDER || item == RESEARCH_ITEM_END_OF_LIST)
            break;
        if (!research_item_is_marker(item))
            research_item_invented(uint32_t(item), false);
    }

    // Has to come after the replay, because research_item_invented records each item it handles as
    // the last one.
    state().m_LastInventedItem = -1;
    state().m_Stage = RESEARCH_STAGE_INITIAL;
    state().m_Progress = 0;
}

// Makes the loaded ride objects and their types available directly in the tables. The invention
// list is not touched and no news is added.
void research_offer_loaded_rides() {
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_RIDE]; ++slot) {
        const uint8_t* object = ride_object(slot);
        if (!object)
            continue;
        for (int i = 0; i < 3; ++i) {
            const uint8_t rideType = object[RIDE_OBJECT_RIDE_TYPES + i];
            if (rideType == 255)
                continue;
            set_bit(RIDE_TYPE_BITS_OFFSET, rideType);
            copy_track_pieces(rideType);
            const uint8_t alternative = ride_type_alternative(rideType);
            if (alternative != RIDE_TYPE_NONE_ALTERNATIVE)
                copy_track_pieces(alternative);
        }
        set_bit(RIDE_OBJECT_BITS_OFFSET, uint32_t(slot));
    }
}

void research_update() {
    if (g_EditorModeFlags & EDITOR_MODE_EDITORS)
        return;
    if (g_GameState.m_Park.m_ScenarioTicks & RESEARCH_UPDATE_TICK_MASK)
        return;
    ResearchState& r = state();
    // Added in 32 bits so that the overflow can be seen before the value is cut to 16. With 65,500
    // stored and 100 points the sum is 65,600: the stage is complete, and the remaining 64 is
    // discarded as the progress restarts at 0.
    const uint32_t sum = uint32_t(r.m_Progress) + RESEARCH_FUNDING_POINTS[funding_level()];
    r.m_Progress = uint16_t(sum);
    if (sum <= 0xFFFF)
        return;
    switch (r.m_Stage) {
    case RESEARCH_STAGE_RESEARCHING:
        r.m_Progress = 0;
        r.m_Stage = RESEARCH_STAGE_DESIGNING;
        research_update_expected_date();
        post_window_update(WINDOW_UPDATE_RESEARCH, 0);
        break;
    case RESEARCH_STAGE_DESIGNING:
        // The item was moved in front of the divider when it was chosen, so the list needs no
        // change here.
        research_item_invented(r.m_CurrentItem, true);
        r.m_Progress = 0;
        r.m_Stage = RESEARCH_STAGE_INITIAL;
        research_update_expected_date();
        research_update_remaining_categories();
        post_window_update(WINDOW_UPDATE_RESEARCH, 0);
        break;
    // The initial stage takes a full run of progress as well before the next item is chosen.
    default:
        research_choose_next();
        research_update_expected_date();
        break;
    }
}

int32_t research_funding_cost() {
    // The stage counts on its own because the item being researched already stands before the
    // divider. While the last one is in work, the list alone would look finished and funding would
    // wrongly cost nothing.
    bool left = state().m_Stage != RESEARCH_STAGE_INITIAL;
    const int divider = find(RESEARCH_ITEM_DIVIDER);
    if (!left && divider >= 0 && divider + 1 < RESEARCH_LIST_ENTRIES) {
        const int32_t next = item_at(divider + 1);
        left = next != RESEARCH_ITEM_END_OF_RESEARCH && next != RESEARCH_ITEM_END_OF_LIST;
    }
    return left ? g_ResearchFundingCost[funding_level()] : 0;
}

void research_charge_funding() {
    if (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY)
        return;
    // Each call takes a quarter of the cost, rounded down; a cost below 4 charges nothing.
    const int32_t cost = research_funding_cost() / 4;
    if (cost == 0)
        return;
    g_GameCommandExpenditureCategory = EXPENDITURE_RESEARCH;
    finance_payment(cost);
}

void research_item_invented(uint32_t item, bool fromResearch) {
    if (research_item_is_marker(int32_t(item)) || int32_t(item) < 0) {
        engine_log("Research: %08x is not an item to invent", unsigned(item));
        return;
    }
    const uint32_t group = item & RESEARCH_ITEM_IDENTITY_MASK;
    // Rides are not checked here, since invent_ride tests its own object. A scenery item without a
    // loaded group is turned away before anything is recorded.
    if (!research_item_is_ride(item) &&
        (group >= uint32_t(RESEARCH_SCENERY_GROUP_SLOTS) || !scenery_group(int(group)))) {
        engine_log("Research: scenery item %u names no loaded scenery group; not invented", unsigned(item));
        return;
    }
    state().m_LastInventedItem = int32_t(item);
    footpath_save_selected_type();
    if (research_item_is_ride(item))
        invent_ride(item);
    else
        invent_scenery(item, fromResearch);
}

// Takes the first uninvented item, in list order, whose category is among the priorities. If there
// is none, the first uninvented item is taken regardless of category.
void research_choose_next() {
    ResearchState& r = state();
    const int divider = find(RESEARCH_ITEM_DIVIDER);
    const int end_of_research = find(RESEARCH_ITEM_END_OF_RESEARCH);
    int chosen = -1;
    if (divider >= 0 && end_of_research > divider) {
        for (int i = divider + 1; i < end_of_research && chosen < 0; ++i) {
            const uint8_t category = category_at(i);
            if (category < 8 && (r.m_PriorityCategories >> category) & 1)
                chosen = i;
        }
        if (chosen < 0 && divider + 1 < end_of_research)
            chosen = divider + 1;
    }
    r.m_Progress = 0;
    // With nothing left the stage stays initial, so research_update tries again after the next
    // full run of progress.
    if (chosen < 0) {
        r.m_Stage = RESEARCH_STAGE_INITIAL;
    } else {
        r.m_CurrentItem = uint32_t(item_at(chosen));
        r.m_CurrentCategory = category_at(chosen);
        r.m_Stage = RESEARCH_STAGE_RESEARCHING;
        // The item takes the divider's index and the divider moves down by one. Its value and
        // category must be read before this, because `chosen` names another entry afterwards.
        move_up(chosen, divider);
    }
    post_window_update(WINDOW_UPDATE_RESEARCH, 0);
}

void research_update_expected_date() {
    ResearchState& r = state();
    r.m_ExpectedDay = RESEARCH_EXPECTED_NONE;
    const int level = funding_level();
    // Leaves the day at its "none" value. It also keeps level 0 away from the division below.
    if (r.m_Stage == RESEARCH_STAGE_INITIAL || level == 0)
        return;
    const uint32_t target = r.m_Stage == RESEARCH_STAGE_DESIGNING ? STAGE_TWO_PROGRESS : STAGE_ONE_PROGRESS;
    const uint32_t steps = (target - r.m_Progress) / RESEARCH_FUNDING_POINTS[level];
    // Example: 1,295 steps are 2 months and 271 steps, or 34,688 units. With 40,000 units of the
    // current month gone, f is 74,688, which carries one more month and leaves 9,152. The month is
    // then 3 ahead, wrapped within the year, and in a 31-day month the day is 9,152 x 31 / 65,536
    // = 4.
    const uint32_t f = (steps % STEPS_PER_MONTH) * MONTH_PROGRESS_PER_STEP + g_GameState.m_Date.m_MonthProgress;
    const uint32_t month =
        (uint32_t(g_GameState.m_Date.m_MonthYear % DATE_MONTHS_PER_YEAR) + steps / STEPS_PER_MONTH + f / 65536) %
        DATE_MONTHS_PER_YEAR;
    r.m_ExpectedMonth = uint8_t(month);
    r.m_ExpectedDay = uint8_t(((f % 65536) * uint32_t(date_days_in_month(int(month)))) / 65536);
}

void research_update_remaining_categories() {
    uint16_t mask = 0;
    const int divider = find(RESEARCH_ITEM_DIVIDER);
    // Without a divider the mask becomes 0. An item being researched stands before the divider, so
    // its category counts only if another uninvented item has it too.
    if (divider >= 0)
        for (int i = divider + 1; i < RESEARCH_LIST_ENTRIES; ++i) {
            const int32_t item = item_at(i);
            if (item == RESEARCH_ITEM_END_OF_RESEARCH || item == RESEARCH_ITEM_END_OF_LIST)
                break;
            const uint8_t category = category_at(i);
            if (category < 16)
                mask = uint16_t(mask | (1u << category));
        }
    s_RemainingCategories = mask;
}

uint16_t research_remaining_categories() { return s_RemainingCategories; }
