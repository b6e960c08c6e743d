// The scenery group lists and the scenery selector.
#include "game/map/scenery_lists.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/map/scenery_group.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_data.h"
#include "text_ids.h"

namespace {

// Sorts the invented scenery items into one list per group and one for items without a group, then
// makes the scenery selector's tabs from them. scenery_build_group_lists refills the lists from
// the loaded groups, the items' own records and the research state; scenery_group_build_selector
// runs it first and then fills the tabs. An id holds the kind in its high byte and the slot in its
// low byte, and bit n of m_ToResearch marks group n as having something left to research. Lists
// and tabs are static, so the next build overwrites them.
struct SceneryLists {
    // One place more than the capacity, so the end mark still fits behind a full list.
    uint16_t m_Ids[SCENERY_LIST_COUNT][SCENERY_LIST_CAPACITY + 1];
    int m_Counts[SCENERY_LIST_COUNT];
    uint32_t m_ToResearch;
};

SceneryLists s_Lists;
ScenerySelectorTabs s_Tabs;

void clear_lists() {
    for (int n = 0; n < SCENERY_LIST_COUNT; ++n) {
        s_Lists.m_Counts[n] = 0;
        // The mark in the first place is enough to empty a list; ids behind it are stale and not
        // read.
        s_Lists.m_Ids[n][0] = SCENERY_LIST_END;
    }
    s_Lists.m_ToResearch = 0;
}

bool list_contains(int list, uint16_t id) {
    for (int i = 0; i < s_Lists.m_Counts[list]; ++i)
        if (s_Lists.m_Ids[list][i] == id)
            return true;
    return false;
}

// A full list takes no more.
void append(int list, uint16_t id) {
    int& count = s_Lists.m_Counts[list];
    if (count >= SCENERY_LIST_CAPACITY)
        return;
    s_Lists.m_Ids[list][count++] = id;
    // The end mark moves along with each append, so a reader that goes by the mark and one that
    // goes by the count see the same list.
    s_Lists.m_Ids[list][count] = SCENERY_LIST_END;
}

const uint8_t* group_data(int slot) {
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, slot);
    return data && plugin_slot_length(OBJECT_TYPE_SCENERY_GROUP, slot) >= OBJECT_RECORD_BYTES[OBJECT_TYPE_SCENERY_GROUP]
               ? data
               : nullptr;
}

uint16_t group_item(const uint8_t* group, int i) { return read_le16(group + SCENERY_GROUP_ITEMS + 2 * i); }
int group_item_count(const uint8_t* group) {
    const int n = group[SCENERY_GROUP_ITEM_COUNT];
    // The count is a byte and could name more items than the record has room for; the cap keeps
    // group_item inside the item array.
    return n < SCENERY_GROUP_ITEM_MAX ? n : SCENERY_GROUP_ITEM_MAX;
}

// The object data of an item, null when its slot holds nothing or the data are short.
struct KindInfo {
    int m_Type;
    uint32_t m_GroupSlot;  // offset of the group slot recorded at init
};

bool kind_info(int kind, KindInfo* info) {
    switch (kind) {
    case SCENERY_SELECTOR_KIND_SMALL: *info = {OBJECT_TYPE_SMALL_SCENERY, SMALL_SCENERY_GROUP_SLOT}; return true;
    case SCENERY_SELECTOR_KIND_ADDITION: *info = {OBJECT_TYPE_PATH_ADDITION, PATH_ADDITION_GROUP_SLOT}; return true;
    case SCENERY_SELECTOR_KIND_WALL: *info = {OBJECT_TYPE_WALL, WALL_GROUP_SLOT}; return true;
    case SCENERY_SELECTOR_KIND_LARGE: *info = {OBJECT_TYPE_LARGE_SCENERY, LARGE_SCENERY_GROUP_SLOT}; return true;
    case SCENERY_SELECTOR_KIND_BANNER: *info = {OBJECT_TYPE_BANNER, BANNER_GROUP_SLOT}; return true;
    default: return false;
    }
}

// Id 0x0407 splits into kind 4 and slot 7. An unknown kind, an empty slot and a record too short
// for its fixed fields all give null, so a caller needs one test before it reads fields.
const uint8_t* item_data(uint16_t id) {
    KindInfo info{};
    if (!kind_info(id >> 8, &info))
        return nullptr;
    const int slot = id & 0xFF;
    const uint8_t* data = plugin_slot_data(info.m_Type, slot);
    return data && plugin_slot_length(info.m_Type, slot) >= OBJECT_RECORD_BYTES[info.m_Type] ? data : nullptr;
}

void object_name(uint16_t nameId, char* out) { get_string(nameId, out, SCENERY_SELECTOR_NAME_BYTES); }

void set_images(ScenerySelectorItem& item, const uint32_t images[4]) {
    item.m_Preview.m_Count = SPRITE_GROUP_IMAGE_MAX;
    for (int i = 0; i < SPRITE_GROUP_IMAGE_MAX; ++i)
        item.m_Preview.m_Images[i] = images[i];
}

// The item kinds in the order their own group names are looked at.
constexpr int NAMING_ORDER[] = {SCENERY_SELECTOR_KIND_SMALL, SCENERY_SELECTOR_KIND_LARGE, SCENERY_SELECTOR_KIND_WALL,
                                SCENERY_SELECTOR_KIND_BANNER, SCENERY_SELECTOR_KIND_ADDITION};

}  // namespace

// ---- The lists ---------------------------------------------------------------------------------

void scenery_refresh_group_lists() { scenery_build_group_lists(); }

// The members each group lists go in first and the items that name their group themselves follow,
// so listed members keep the group's own order at the front. The research bits are set in the
// first pass and corrected before the second.
void scenery_build_group_lists() {
    clear_lists();
    for (int n = 0; n < RESEARCH_SCENERY_GROUP_SLOTS; ++n) {
        const uint8_t* group = group_data(n);
        if (!group)
            continue;
        for (int i = 0; i < group_item_count(group); ++i) {
            const uint16_t id = group_item(group, i);
            // A single member that isn't invented sets the group's bit; the invented ones are
            // listed all the same.
            if (research_scenery_item_is_invented(id))
                append(n, id);
            else
                s_Lists.m_ToResearch |= 1u << n;
        }
    }
    // Groups already among the invented research items have nothing left to research.
    for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
        const int32_t item = research_list_item(i);
        // The entries before the divider are the invented ones, so the walk ends there. The end of
        // the list is tested too, because entries after it carry no meaning.
        if (item == RESEARCH_ITEM_DIVIDER || item == RESEARCH_ITEM_END_OF_LIST)
            break;
        if (research_item_is_marker(item) || research_item_is_ride(uint32_t(item)))
            continue;
        // The mask drops the editor's marks: 0x20000003 gives slot 3. The range check has to come
        // before the shift, as shifting a 32-bit value by 32 or more is undefined.
        const uint32_t slot = uint32_t(item) & RESEARCH_ITEM_IDENTITY_MASK;
        if (slot < uint32_t(RESEARCH_SCENERY_GROUP_SLOTS))
            s_Lists.m_ToResearch &= ~(1u << slot);
    }
    // Items that name their group themselves.
    for (int kind : NAMING_ORDER) {
        KindInfo info{};
        kind_info(kind, &info);
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[info.m_Type]; ++slot) {
            const uint16_t id = uint16_t(kind << 8 | slot);
            const uint8_t* data = item_data(id);
            if (!data || !research_scenery_item_is_invented(id))
                continue;
            // The group slot the item's record holds. A value at or above the number of group
            // slots means the item names no group, though a group may still list it.
            const uint8_t group = data[info.m_GroupSlot];
            if (group < RESEARCH_SCENERY_GROUP_SLOTS) {
                // A group that lists the item among its members has it already.
                if (!list_contains(group, id))
                    append(group, id);
                continue;
            }
            bool listed = false;
            // Searches the group lists only. An item found in one of them already has a tab and
            // would otherwise show up a second time among the ungrouped.
            for (int n = 0; n < SCENERY_LIST_UNGROUPED && !listed; ++n)
                listed = list_contains(n, id);
            if (!listed)
                append(SCENERY_LIST_UNGROUPED, id);
        }
    }
}

const uint16_t* scenery_group_list(int list, int* count) {
    if (list < 0 || list >= SCENERY_LIST_COUNT) {
        if (count)
            *count = 0;
        return nullptr;
    }
    if (count)
        *count = s_Lists.m_Counts[list];
    // An empty list still gives a valid pointer, to its end mark; null is returned only for a list
    // number out of range.
    return s_Lists.m_Ids[list];
}

uint32_t scenery_groups_to_research() { return s_Lists.m_ToResearch; }

void scenery_mark_all_invented() { research_scenery_items_set_all(); }

// ---- Item records ---------------------------------------------------------------------------------

namespace {

constexpr uint32_t SMALL_FLAG_FULL_TILE = 1u << 0;
constexpr uint32_t SMALL_FLAG_ROTATABLE = 1u << 3;
constexpr uint32_t SMALL_FLAG_SECOND_LAYER = 1u << 7;
constexpr uint32_t SMALL_FLAG_GLASS = 1u << 9;
constexpr uint32_t SMALL_FLAG_PRIMARY_COLOUR = 1u << 10;
constexpr uint32_t SMALL_FLAG_RAISED_HEIGHTS = 1u << 17;
constexpr uint32_t SMALL_FLAG_SECONDARY_COLOUR = 1u << 19;

constexpr uint8_t WALL_FLAG_PRIMARY_COLOUR = 0x01;
constexpr uint8_t WALL_FLAG_TWO_SIDED = 0x02;
constexpr uint8_t WALL_FLAG_DOOR = 0x10;
constexpr uint8_t WALL_FLAG_TWO_COLOURS = 0x40;
constexpr uint8_t WALL_FLAG_THREE_COLOURS = 0x80;
constexpr uint8_t WALL_NO_SCROLLING_TEXT = 255;
constexpr uint32_t WALL_GLASS_STEP = 6;
// Text walls show their sides and faces; doors one of two frames per direction.
constexpr uint32_t WALL_TEXT_IMAGES[4] = {1, 6, 7, 0};
constexpr uint32_t WALL_DOOR_IMAGES[4] = {0, 2, 0, 2};

constexpr uint8_t LARGE_FLAG_PRIMARY_COLOUR = 0x01;
constexpr uint8_t LARGE_FLAG_SECONDARY_COLOUR = 0x02;
constexpr uint8_t BANNER_FLAG_RECOLOURABLE = 0x01;

// The tool cursors of the kinds whose records name none.
constexpr uint8_t CURSOR_PATH_ADDITION = 0;
constexpr uint8_t CURSOR_WALL = 0;
constexpr uint8_t CURSOR_BANNER = 0;

// The primary flag decides whether the image is recoloured at all. Alone it sets the remap and the
// colour map bits; together with the secondary flag it sets the remap bit only. A secondary flag
// without the primary one leaves the image plain.
uint32_t small_colour_mode(uint32_t flags, uint32_t image) {
    if (!(flags & SMALL_FLAG_PRIMARY_COLOUR))
        return image;
    if (flags & SMALL_FLAG_SECONDARY_COLOUR)
        return image | IMAGE_ID_REMAP_COLOURS;
    return image | IMAGE_ID_REMAP_COLOURS | IMAGE_ID_COLOUR_MAP;
}

}  // namespace

void scenery_selector_item_small(ScenerySelectorItem& item, const uint8_t* data) {
    const uint32_t flags = read_le32(data + SMALL_SCENERY_FLAGS);
    const uint32_t first = read_le32(data + SMALL_SCENERY_FIRST_IMAGE);
    item.m_Kind = SCENERY_SELECTOR_KIND_SMALL;
    object_name(read_le16(data + SMALL_SCENERY_NAME), item.m_Name);
    // The 16-bit price is sign-extended before it is multiplied: 0xFFFE is -2 and becomes -20.
    item.m_Price = int32_t(int16_t(read_le16(data + SMALL_SCENERY_PRICE))) * 10;
    item.m_Cursor = data[SMALL_SCENERY_CURSOR];
    uint32_t images[4];
    for (uint32_t d = 0; d < 4; ++d) {
        // The images lie in runs of four, one per direction, with the second layer right behind
        // the first. With a first image of 1000, direction 2 uses 1002 and, for the second layer,
        // 1006.
        images[d] = small_colour_mode(flags, first + d);
        if (flags & SMALL_FLAG_SECOND_LAYER)
            item.m_SecondImages[d] = small_colour_mode(flags, first + d + 4);
    }
    set_images(item, images);
    if (flags & SMALL_FLAG_GLASS)
        for (int d = 0; d < 4; ++d) {
            // Glass uses the same four images as the second layer, so for an item with both flags
            // this replaces what the loop above stored, now as translucent images.
            const uint32_t glass = first + uint32_t(d) + 4;
            item.m_SecondImages[d] = image_id_translucent(glass, image_id_translucent_map(IMAGE_ID_GLASS));
            // The preview takes the drawing offsets of the glass sprite. Without such a sprite the
            // offsets keep the values from the item's reset.
            if (const SpriteEntry* e = sprite_table_get(glass)) {
                item.m_Preview.m_OffsetX[d] = e->m_XOffset;
                item.m_Preview.m_OffsetY[d] = e->m_YOffset;
            }
        }
    item.m_QuadrantChoice = (flags & SMALL_FLAG_FULL_TILE) ? 0 : 1;
    item.m_Raising = (flags & SMALL_FLAG_RAISED_HEIGHTS) ? 0 : 1;
    item.m_Rotation = (flags & SMALL_FLAG_ROTATABLE) ? 1 : 0;
    item.m_Editor = (g_EditorModeFlags & EDITOR_MODE_SCENARIO_EDITOR) ? 1 : 0;
    // Glass counts as a primary colour even without the colour flag. The result is 1 for primary
    // alone, 2 for secondary alone and 3 for both.
    const bool primary = (flags & (SMALL_FLAG_GLASS | SMALL_FLAG_PRIMARY_COLOUR)) != 0;
    item.m_Colours = primary ? 1 : 0;
    if (flags & SMALL_FLAG_SECONDARY_COLOUR)
        item.m_Colours = primary ? 3 : 2;
}

void scenery_selector_item_addition(ScenerySelectorItem& item, const uint8_t* data) {
    const uint32_t first = read_le32(data + PATH_ADDITION_FIRST_IMAGE);
    item.m_Kind = SCENERY_SELECTOR_KIND_ADDITION;
    object_name(read_le16(data + PATH_ADDITION_NAME), item.m_Name);
    // Taken as stored, without the tenfold that small and large scenery get.
    item.m_Price = read_le16(data + PATH_ADDITION_PRICE);
    item.m_Cursor = CURSOR_PATH_ADDITION;
    // An addition has one picture for the selector, repeated so that each direction finds an
    // image.
    const uint32_t images[4] = {first, first, first, first};
    set_images(item, images);
    item.m_QuadrantChoice = 0;
    item.m_Rotation = 0;
    item.m_Raising = 0;
    item.m_Colours = 0;
}

void scenery_selector_item_wall(ScenerySelectorItem& item, const uint8_t* data) {
    const uint8_t flags = data[WALL_FLAGS];
    const uint32_t first = read_le32(data + WALL_FIRST_IMAGE);
    item.m_Kind = SCENERY_SELECTOR_KIND_WALL;
    object_name(read_le16(data + WALL_NAME), item.m_Name);
    item.m_Price = int16_t(read_le16(data + WALL_PRICE));
    item.m_Cursor = CURSOR_WALL;
    // In the colours the wall is built in, as the painter draws it: the window's colours
    // stand in for the wall's own (an item picture without them showed the raw remap colour).
    uint32_t colours = 0;
    if (flags & WALL_FLAG_PRIMARY_COLOUR)
        colours |= IMAGE_ID_COLOUR_MAP;
    // Two or three colours take the colour map bit away again and set the remap bit instead, so
    // the two are not combined for walls.
    if (flags & (WALL_FLAG_TWO_COLOURS | WALL_FLAG_THREE_COLOURS))
        colours = (colours & ~IMAGE_ID_COLOUR_MAP) | IMAGE_ID_REMAP_COLOURS;
    uint32_t images[4];
    for (int d = 0; d < 4; ++d) {
        // Scrolling text is tested before the door flag, so it decides the picture of a wall that
        // has both. With a first image of 500 the directions show 501, 506, 507 and 500.
        if (data[WALL_SCROLL_MODE] != WALL_NO_SCROLLING_TEXT) {
            images[d] = first + WALL_TEXT_IMAGES[d];
        } else if (flags & WALL_FLAG_DOOR) {
            // A door is drawn from two adjoining images. With a first image of 500, directions 0
            // and 2 use 500 and 501, directions 1 and 3 use 502 and 503.
            images[d] = first + WALL_DOOR_IMAGES[d];
            item.m_SecondImages[d] = images[d] + 1;
        } else {
            images[d] = first;
            // The pane lies six images behind the wall's first one, and the same pane serves all
            // four directions.
            if (flags & WALL_FLAG_TWO_SIDED)
                item.m_SecondImages[d] =
                    image_id_translucent(first + WALL_GLASS_STEP, image_id_translucent_map(IMAGE_ID_GLASS));
        }
    }
    for (int d = 0; d < 4; ++d) {
        images[d] |= colours;
        // Only a door's second images take the wall's colours; the pane of a two-sided wall keeps
        // the translucent map it was given.
        if (flags & WALL_FLAG_DOOR)
            item.m_SecondImages[d] |= colours;
    }
    set_images(item, images);
    // The highest flag wins, so a wall with the three-colour flag gives 3 whatever the other two
    // say.
    item.m_Colours = (flags & WALL_FLAG_THREE_COLOURS)    ? 3
                     : (flags & WALL_FLAG_TWO_COLOURS)    ? 2
                     : (flags & WALL_FLAG_PRIMARY_COLOUR) ? 1
                                                          : 0;
}

void scenery_selector_item_large(ScenerySelectorItem& item, const uint8_t* data) {
    const uint8_t flags = data[LARGE_SCENERY_FLAGS];
    const uint32_t first = read_le32(data + LARGE_SCENERY_FIRST_IMAGE);
    item.m_Kind = SCENERY_SELECTOR_KIND_LARGE;
    object_name(read_le16(data + LARGE_SCENERY_NAME), item.m_Name);
    item.m_Price = int32_t(int16_t(read_le16(data + LARGE_SCENERY_PRICE))) * 10;
    item.m_Cursor = data[LARGE_SCENERY_CURSOR];
    uint32_t images[4];
    for (uint32_t d = 0; d < 4; ++d)
        images[d] = (first + d) | IMAGE_ID_REMAP_COLOURS;
    set_images(item, images);
    item.m_Colours =
        uint8_t(((flags & LARGE_FLAG_PRIMARY_COLOUR) ? 1 : 0) + ((flags & LARGE_FLAG_SECONDARY_COLOUR) ? 1 : 0));
}

void scenery_selector_item_banner(ScenerySelectorItem& item, const uint8_t* data) {
    const uint32_t first = read_le32(data + BANNER_FIRST_IMAGE);
    item.m_Kind = SCENERY_SELECTOR_KIND_BANNER;
    object_name(read_le16(data + BANNER_NAME), item.m_Name);
    item.m_Price = int16_t(read_le16(data + BANNER_PRICE));
    item.m_Cursor = CURSOR_BANNER;
    uint32_t images[4];
    // In the banner's colour, as the painter draws every banner.
    for (uint32_t d = 0; d < 4; ++d) {
        // Each direction owns a pair of images. With a first image of 300, direction 2 uses 304
        // and 305.
        images[d] = (first + 2 * d) | IMAGE_ID_COLOUR_MAP;
        item.m_SecondImages[d] = (first + 2 * d + 1) | IMAGE_ID_COLOUR_MAP;
    }
    set_images(item, images);
    item.m_Colours = (data[BANNER_FLAGS] & BANNER_FLAG_RECOLOURABLE) ? 1 : 0;
}

// ---- The selector ---------------------------------------------------------------------------------

void scenery_selector_fill_group(ScenerySelectorTab& tab, int list) {
    // Items are written at m_ItemCount, which grows only once an item is complete, so skipped ids
    // leave no gap in the tab.
    tab.m_ItemCount = 0;
    tab.m_List = list;
    int count = 0;
    const uint16_t* ids = scenery_group_list(list, &count);
    for (int i = 0; ids && i < count; ++i) {
        const uint16_t id = ids[i];
        if (id > SCENERY_ITEM_ID_MAX) {
            engine_log("Unknown type %02x", unsigned(id >> 8));
            continue;
        }
        const uint8_t* data = item_data(id);
        if (!data)
            continue;
        ScenerySelectorItem& item = tab.m_Items[tab.m_ItemCount];
        // The fillers write only the fields their kind uses, so the reset keeps second images and
        // flags of an earlier build from showing through.
        item = ScenerySelectorItem{};
        item.m_Id = id;
        item.m_Invented = research_scenery_item_is_invented(id) ? 1 : 0;
        switch (id >> 8) {
        case SCENERY_SELECTOR_KIND_SMALL: scenery_selector_item_small(item, data); break;
        case SCENERY_SELECTOR_KIND_ADDITION: scenery_selector_item_addition(item, data); break;
        case SCENERY_SELECTOR_KIND_WALL: scenery_selector_item_wall(item, data); break;
        case SCENERY_SELECTOR_KIND_LARGE: scenery_selector_item_large(item, data); break;
        // item_data has already turned away unknown kinds, so only banners get here.
        default: scenery_selector_item_banner(item, data); break;
        }
        sprite_group_compute_bounds(&item.m_Preview, 1);
        // One item that isn't invented empties the whole tab and ends the filling.
        // scenery_group_build_selector later drops tabs left with no items.
        if (!item.m_Invented) {
            tab.m_ItemCount = 0;
            return;
        }
        ++tab.m_ItemCount;
    }
}

// Each round of the outer loop picks the remaining group with the lowest tab order and builds its
// tab, until no group qualifies. The tab for ungrouped items follows last, and the empty tabs are
// then squeezed out. The lists are rebuilt first, since the choice depends on their counts.
void scenery_group_build_selector() {
    scenery_build_group_lists();
    s_Tabs.m_TabCount = 0;
    uint32_t chosen = 0;
    for (;;) {
        int best = -1;
        for (int n = 0; n < RESEARCH_SCENERY_GROUP_SLOTS; ++n) {
            const uint8_t* group = group_data(n);
            // The bits in chosen keep a group from being picked twice, which is also what ends the
            // outer loop.
            if ((chosen & (1u << n)) || s_Lists.m_Counts[n] == 0 || !group || group_item_count(group) == 0)
                continue;
            // A group gets a tab only when every member in its record is invented. One that is
            // partly researched stays out, even though its invented items are already in its list.
            bool all_invented = true;
            for (int i = 0; i < group_item_count(group) && all_invented; ++i)
                all_invented = research_scenery_item_is_invented(group_item(group, i));
            if (!all_invented)
                continue;
            // The strict comparison leaves ties to the lower slot: tab orders 5, 3, 3 in slots 0,
            // 1, 2 come out as slots 1, 2, 0.
            if (best < 0 || group[SCENERY_GROUP_TAB_ORDER] < group_data(best)[SCENERY_GROUP_TAB_ORDER])
                best = n;
        }
        if (best < 0)
            break;
        chosen |= 1u << best;
        const uint8_t* group = group_data(best);
        ScenerySelectorTab& tab = s_Tabs.m_Tabs[s_Tabs.m_TabCount++];
        tab.m_InUse = 1;
        tab.m_KindCode[0] = 1;
        tab.m_KindCode[1] = 6;
        tab.m_GroupSlot = uint8_t(best);
        tab.m_Icon = read_le32(group + SCENERY_GROUP_ICON_IMAGE);
        object_name(read_le16(group + SCENERY_GROUP_NAME), tab.m_Name);
        scenery_selector_fill_group(tab, best);
    }
    // Without ungrouped items no tab is opened for them, so the place isn't taken up at all.
    if (s_Lists.m_Counts[SCENERY_LIST_UNGROUPED] > 0) {
        ScenerySelectorTab& tab = s_Tabs.m_Tabs[s_Tabs.m_TabCount++];
        tab.m_InUse = 1;
        tab.m_KindCode[0] = 1;
        tab.m_KindCode[1] = 6;
        tab.m_GroupSlot = SCENERY_SELECTOR_NO_GROUP;
        tab.m_Icon = SCENERY_SELECTOR_OTHER_ICON;
        object_name(TEXT_RIDE_TAB_OTHER, tab.m_Name);
        scenery_selector_fill_group(tab, SCENERY_LIST_UNGROUPED);
    }
    // Tabs left without items give their place to the later ones.
    int kept = 0;
    for (int t = 0; t < s_Tabs.m_TabCount; ++t) {
        if (s_Tabs.m_Tabs[t].m_ItemCount == 0)
            continue;
        // kept never runs ahead of t, so a tab still to be looked at is not overwritten. With item
        // counts 4, 0, 2 the third tab moves to place 1 and kept ends at 2.
        if (kept != t)
            s_Tabs.m_Tabs[kept] = s_Tabs.m_Tabs[t];
        ++kept;
    }
    // The places behind the kept tabs still hold their old contents, so their in-use mark is
    // cleared. This needs the old tab count, which is why the count is replaced only afterwards.
    for (int t = kept; t < s_Tabs.m_TabCount; ++t)
        s_Tabs.m_Tabs[t].m_InUse = 0;
    s_Tabs.m_TabCount = kept;
}

ScenerySelectorTabs* scenery_selector_tabs() { return &s_Tabs; }
