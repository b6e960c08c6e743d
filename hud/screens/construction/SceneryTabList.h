#pragma once
// The scenery groups as the scenery selector shows them: one tab per group with its icon,
// name, group id and items, each item with what the placement tool needs (cost, kind and
// variant, placement rules, capabilities, colour mask) and its picture in the form the
// picture buttons draw (one frame per rotation). Read from the session's group lists on
// every call; the list stays valid until the next one. Main thread only.
//
// The counts in a list are not trusted by its readers: the accessors below bound every
// index, so a count past the arrays can never be read past them.

#include <cstdint>

#include "game/paint/sprite_preview_types.h"

constexpr int SCENERY_TABS_MAX = 20;
constexpr int SCENERY_TAB_ITEMS_MAX = 128;
constexpr int SCENERY_TAB_NAME_BYTES = 128;
constexpr int SCENERY_GROUP_OTHER = 19;  // the group of the items no group names

// Item kinds (the placement tool's kinds).
enum : uint8_t {
    SCENERY_TAB_SMALL = 0,
    SCENERY_TAB_PATH_ADDITION = 1,
    SCENERY_TAB_WALL = 2,
    SCENERY_TAB_LARGE = 3,
    SCENERY_TAB_BANNER = 4,
};

struct SceneryTabItem {
    char m_Name[SCENERY_TAB_NAME_BYTES];
    int16_t m_Cost;  // tenths of the currency unit
    uint8_t m_Kind;
    uint8_t m_Variant;
    uint8_t m_CursorKind;
    uint8_t m_QuadrantPlacement;
    uint8_t m_EdgePlacement;
    uint8_t m_FixedHeight;
    uint8_t m_CanRotate;
    uint8_t m_CanCluster;
    uint8_t m_CanRepair;
    uint8_t m_ColourMask;  // bits 0, 1, 2: colours 1, 2, 3
    SpritePreviewRecord m_Preview;
};

struct SceneryTab {
    SpritePreviewRecord m_Preview;  // the group's icon
    char m_Name[SCENERY_TAB_NAME_BYTES];
    int32_t m_ItemCount;  // 0..128
    int32_t m_GroupId;    // 0..18, or SCENERY_GROUP_OTHER
    SceneryTabItem m_Items[SCENERY_TAB_ITEMS_MAX];
};

struct SceneryTabList {
    int32_t m_TabCount;  // 0..20
    SceneryTab m_Tabs[SCENERY_TABS_MAX];
};

// The session's groups rebuilt (GameSession::RebuildSceneryGroups) and read into the list;
// an empty list without a session. The list given by hud_scenery_set_tab_list_source instead,
// while one is set.
const SceneryTabList* hud_scenery_tab_list();
// The game's selector tabs read into the selector's form (what hud_scenery_tab_list does with
// the session's).
struct ScenerySelectorTabs;
void scenery_tab_list_read(const ScenerySelectorTabs& in, SceneryTabList& out);
// A list handed out in place of the session's (null: the session's again). For tests that
// need groups no park can hold (an empty group, twenty groups); the caller keeps it alive.
void hud_scenery_set_tab_list_source(const SceneryTabList* list);

// Bounded readers: a count below 0 reads as 0, one past the arrays as their size; an index
// outside the bounded count gives null.
int scenery_tab_count(const SceneryTabList* list);
const SceneryTab* scenery_tab_at(const SceneryTabList* list, int index);
int scenery_tab_item_count(const SceneryTab* tab);
const SceneryTabItem* scenery_tab_item_at(const SceneryTab* tab, int index);
