#pragma once
// The scenery group lists and the scenery selector built from them: 20 lists of
// scenery item ids (lists 0 to 18 those of the group in that slot, list 19 the items of
// no group), the groups that still have items to research, and the selector's tabs
// with their item records. Rebuilt on demand; valid until objects are loaded or
// unloaded or research changes. The ride selector: game/map/ride_selector.h.
#include <cstdint>

#include "game/paint/sprite_group.h"

constexpr int SCENERY_LIST_COUNT = 20;
constexpr int SCENERY_LIST_UNGROUPED = 19;
constexpr int SCENERY_LIST_CAPACITY = 128;
constexpr uint16_t SCENERY_LIST_END = 0xFFFF;
// The highest item id of the five scenery kinds (kind 4, slot 255).
constexpr uint16_t SCENERY_ITEM_ID_MAX = 1279;
constexpr int SCENERY_SELECTOR_TAB_MAX = SCENERY_LIST_COUNT;
constexpr int SCENERY_SELECTOR_NAME_BYTES = 128;
constexpr uint8_t SCENERY_SELECTOR_NO_GROUP = 255;
constexpr uint32_t SCENERY_SELECTOR_OTHER_ICON = 5563;

// Rebuilds the lists (after a load, a new game, a return to the front end, research
// changes and the editor stages).
void scenery_refresh_group_lists();
void scenery_build_group_lists();
// A list's ids (ended by SCENERY_LIST_END) and their number; null outside 0 to 19.
const uint16_t* scenery_group_list(int list, int* count);
// Bit n: the group in slot n still has items to research.
uint32_t scenery_groups_to_research();

// Every scenery item counts as invented (the editors, so every loaded item is offered).
// Only the scenery-item bitmap is set: the bytes after it belong to the track pieces.
void scenery_mark_all_invented();

// ---- The scenery selector ------------------------------------------------------------------

enum : uint8_t {
    SCENERY_SELECTOR_KIND_SMALL = 0,
    SCENERY_SELECTOR_KIND_ADDITION = 1,
    SCENERY_SELECTOR_KIND_WALL = 2,
    SCENERY_SELECTOR_KIND_LARGE = 3,
    SCENERY_SELECTOR_KIND_BANNER = 4,
};

struct ScenerySelectorItem {
    uint16_t m_Id;
    uint8_t m_Invented;
    uint8_t m_Kind;                            // SCENERY_SELECTOR_KIND_*
    char m_Name[SCENERY_SELECTOR_NAME_BYTES];  // UTF-8
    int32_t m_Price;
    uint8_t m_Cursor;
    uint8_t m_QuadrantChoice;
    uint8_t m_Rotation;
    uint8_t m_Raising;
    uint8_t m_Editor;
    uint8_t m_Colours;  // 0 to 3
    // The four preview images (one per direction, with their colour mode bits), their
    // offsets and the box they cover together; second layers 0 for none.
    SpriteGroup m_Preview;
    uint32_t m_SecondImages[SPRITE_GROUP_IMAGE_MAX];
};

struct ScenerySelectorTab {
    uint8_t m_InUse;
    uint8_t m_KindCode[2];  // 1, 6
    uint8_t m_GroupSlot;    // SCENERY_SELECTOR_NO_GROUP for the last tab
    uint32_t m_Icon;
    char m_Name[SCENERY_SELECTOR_NAME_BYTES];  // UTF-8
    int m_ItemCount;
    int m_List;
    ScenerySelectorItem m_Items[SCENERY_LIST_CAPACITY];
};

struct ScenerySelectorTabs {
    int m_TabCount;
    ScenerySelectorTab m_Tabs[SCENERY_SELECTOR_TAB_MAX];
};

// Rebuilds the lists and then the tabs: the groups whose items are all invented in
// tab order (the lower slot first on ties), then the items of no group.
void scenery_group_build_selector();
// Fills one tab's item records from a list; an id above 1279 is logged and skipped, and
// an item not invented empties the tab.
void scenery_selector_fill_group(ScenerySelectorTab& tab, int list);
void scenery_selector_item_small(ScenerySelectorItem& item, const uint8_t* data);
void scenery_selector_item_addition(ScenerySelectorItem& item, const uint8_t* data);
void scenery_selector_item_wall(ScenerySelectorItem& item, const uint8_t* data);
void scenery_selector_item_large(ScenerySelectorItem& item, const uint8_t* data);
void scenery_selector_item_banner(ScenerySelectorItem& item, const uint8_t* data);

// The records handed to the interface (rebuilt by scenery_group_build_selector and
// ride_selector_build_lists).
struct RideSelectorTabs;
ScenerySelectorTabs* scenery_selector_tabs();
RideSelectorTabs* ride_selector_tabs();
