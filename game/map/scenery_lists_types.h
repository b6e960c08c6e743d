#pragma once
// The scenery selector's tabs and items as the scenery screens read them.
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
