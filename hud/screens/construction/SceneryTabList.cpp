// The scenery groups read from the session's selector tabs into the selector's form.
#include "hud/screens/construction/SceneryTabList.h"

#include <cstring>

#include "game/core/game_session.h"
#include "game/map/scenery_lists_types.h"

namespace {

// The one list that hud_scenery_tab_list refills when no source is set, so a tab or item pointer
// kept across calls ends up showing the new contents.
SceneryTabList s_List{};
const SceneryTabList* s_Source = nullptr;

// Identity bytes of the pictures in the preview cache (the footpath types use 0 and 1).
constexpr uint8_t IDENTITY_GROUP_ICON = 0x53;
constexpr uint8_t IDENTITY_ITEM = 0x54;

// Copies the whole field whatever the name's length, so the input must have SCENERY_TAB_NAME_BYTES
// readable bytes. The last byte is forced to zero, which cuts an unterminated name to 127
// characters.
void copy_name(char* out, const char* in) {
    std::memcpy(out, in, SCENERY_TAB_NAME_BYTES);
    out[SCENERY_TAB_NAME_BYTES - 1] = 0;
}

// Held at the 16-bit limits instead of wrapping: a price of 40000 gives 32767, where a plain cast
// would give -25536.
int16_t to_cost(int32_t price) {
    if (price > INT16_MAX)
        return INT16_MAX;
    if (price < INT16_MIN)
        return INT16_MIN;
    return int16_t(price);
}

// A colour count as a mask of the first n colours.
uint8_t first_colours(int count) { return uint8_t(count >= 3 ? 7 : count == 2 ? 3 : count == 1 ? 1 : 0); }

void icon_preview(uint32_t image, uint8_t group, SpritePreviewRecord& out) {
    out = SpritePreviewRecord{};
    out.m_FrameCount = 1;
    out.m_ImagesPerFrame = 1;
    out.m_Images[0][0] = image;
    // Placed by their top-left corners: an image's own offsets would put it outside the picture.
    out.m_TopLeft = 1;
    out.m_IdentityA = IDENTITY_GROUP_ICON;
    out.m_IdentityB = group;
    out.m_IdentityWord = image;
    // Measured last, once the image, the placement flag and the identity are in the record.
    GameSession::MeasureSpritePreview(out);
}

// One frame per rotation; the second layer only when every rotation has one.
void item_preview(const ScenerySelectorItem& in, SpritePreviewRecord& out) {
    out = SpritePreviewRecord{};
    const int count = in.m_Preview.m_Count < SPRITE_GROUP_IMAGE_MAX ? in.m_Preview.m_Count : SPRITE_GROUP_IMAGE_MAX;
    // An item without images still reports one frame, but with zero images in it, so the frame
    // count is never 0.
    out.m_FrameCount = uint8_t(count > 0 ? count : 1);
    // Starts false for an empty item and drops to false at the first rotation lacking a second
    // image: four rotations with three second images give one layer, not two.
    bool second = count > 0;
    for (int f = 0; f < count; ++f)
        second = second && in.m_SecondImages[f] != 0;
    out.m_ImagesPerFrame = uint8_t(count == 0 ? 0 : second ? 2 : 1);
    // Bounded twice: count keeps the reads within the item's images, SPRITE_PREVIEW_FRAMES the
    // writes within the record.
    for (int f = 0; f < count && f < SPRITE_PREVIEW_FRAMES; ++f) {
        out.m_Images[f][0] = in.m_Preview.m_Images[f];
        out.m_OwnX[f][0] = in.m_Preview.m_OffsetX[f];
        out.m_OwnY[f][0] = in.m_Preview.m_OffsetY[f];
        if (second)
            out.m_Images[f][1] = in.m_SecondImages[f];
    }
    out.m_TopLeft = 1;
    out.m_IdentityA = IDENTITY_ITEM;
    out.m_IdentityB = in.m_Kind;
    out.m_IdentityWord = in.m_Id;
    GameSession::MeasureSpritePreview(out);
}

void read_item(const ScenerySelectorItem& in, SceneryTabItem& out) {
    // Cleared first because the list is reused; the cases below set only the flags that apply to
    // their kind and rely on the rest being 0.
    out = SceneryTabItem{};
    copy_name(out.m_Name, in.m_Name);
    out.m_Cost = to_cost(in.m_Price);
    out.m_Kind = in.m_Kind;
    // Only the low byte of the id is kept here, so 0x0105 gives 5; the picture's identity takes
    // m_Id itself.
    out.m_Variant = uint8_t(in.m_Id & 0xFF);
    out.m_CursorKind = in.m_Cursor;
    switch (in.m_Kind) {
    case SCENERY_TAB_SMALL:
        out.m_QuadrantPlacement = in.m_QuadrantChoice != 0;
        out.m_FixedHeight = in.m_Raising == 0;
        out.m_CanRotate = in.m_Rotation != 0;
        out.m_CanCluster = 1;
        // Bit 0 the primary colour, bit 1 the secondary.
        out.m_ColourMask = uint8_t(in.m_Colours & 3);
        break;
    case SCENERY_TAB_PATH_ADDITION:
        // Stands on the footpath it is put on; only these break and are repaired.
        out.m_FixedHeight = 1;
        out.m_CanRepair = 1;
        break;
    case SCENERY_TAB_WALL:
        out.m_EdgePlacement = 1;
        // For walls and large scenery m_Colours is a count, not bits as for small scenery: a count
        // of 2 gives mask 3, and 3 or more gives 7.
        out.m_ColourMask = first_colours(in.m_Colours);
        break;
    case SCENERY_TAB_LARGE:
        out.m_CanRotate = 1;
        out.m_ColourMask = first_colours(in.m_Colours);
        break;
    default:  // banners stand on footpaths, facing one way
        out.m_FixedHeight = 1;
        out.m_CanRotate = 1;
        out.m_ColourMask = in.m_Colours != 0 ? 1 : 0;
        break;
    }
    item_preview(in, out.m_Preview);
}

}  // namespace

// Overwrites the list in place. Entries past the new counts keep their old contents, so readers
// must go by the counts. The clamps use the session's limits, which must not exceed
// SCENERY_TABS_MAX and SCENERY_TAB_ITEMS_MAX, the sizes of the arrays written here.
void scenery_tab_list_read(const ScenerySelectorTabs& in, SceneryTabList& out) {
    const int tabs = in.m_TabCount < 0                          ? 0
                     : in.m_TabCount > SCENERY_SELECTOR_TAB_MAX ? SCENERY_SELECTOR_TAB_MAX
                                                                : in.m_TabCount;
    out.m_TabCount = tabs;
    for (int t = 0; t < tabs; ++t) {
        const ScenerySelectorTab& a = in.m_Tabs[t];
        SceneryTab& b = out.m_Tabs[t];
        // Slot 18 stays 18, while the no-group marker and slots from 19 up all become 19, the
        // group of leftover items.
        const int group = a.m_GroupSlot == SCENERY_SELECTOR_NO_GROUP || a.m_GroupSlot >= SCENERY_GROUP_OTHER
                              ? SCENERY_GROUP_OTHER
                              : a.m_GroupSlot;
        icon_preview(a.m_Icon, uint8_t(group), b.m_Preview);
        copy_name(b.m_Name, a.m_Name);
        b.m_GroupId = group;
        const int items = a.m_ItemCount < 0                       ? 0
                          : a.m_ItemCount > SCENERY_LIST_CAPACITY ? SCENERY_LIST_CAPACITY
                                                                  : a.m_ItemCount;
        b.m_ItemCount = items;
        for (int i = 0; i < items; ++i)
            read_item(a.m_Items[i], b.m_Items[i]);
    }
}

const SceneryTabList* hud_scenery_tab_list() {
    // A set source is returned as it is, without rebuilding the session's groups or touching
    // s_List.
    if (s_Source != nullptr)
        return s_Source;
    // Emptied before the session is asked, so a missing session or a null result gives no tabs
    // instead of those from the previous call.
    s_List.m_TabCount = 0;
    if (g_GameSession != nullptr)
        if (const ScenerySelectorTabs* tabs = g_GameSession->RebuildSceneryGroups())
            scenery_tab_list_read(*tabs, s_List);
    return &s_List;
}

void hud_scenery_set_tab_list_source(const SceneryTabList* list) { s_Source = list; }

int scenery_tab_count(const SceneryTabList* list) {
    if (list == nullptr || list->m_TabCount < 0)
        return 0;
    return list->m_TabCount > SCENERY_TABS_MAX ? SCENERY_TABS_MAX : list->m_TabCount;
}

const SceneryTab* scenery_tab_at(const SceneryTabList* list, int index) {
    // A null list counts as 0 tabs, so the index test fails before the list is dereferenced.
    return index >= 0 && index < scenery_tab_count(list) ? &list->m_Tabs[index] : nullptr;
}

int scenery_tab_item_count(const SceneryTab* tab) {
    if (tab == nullptr || tab->m_ItemCount < 0)
        return 0;
    return tab->m_ItemCount > SCENERY_TAB_ITEMS_MAX ? SCENERY_TAB_ITEMS_MAX : tab->m_ItemCount;
}

const SceneryTabItem* scenery_tab_item_at(const SceneryTab* tab, int index) {
    // The same order protects a null tab, whose count is 0.
    return index >= 0 && index < scenery_tab_item_count(tab) ? &tab->m_Items[index] : nullptr;
}
