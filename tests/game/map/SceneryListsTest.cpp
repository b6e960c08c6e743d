/*
 * Checks what the scenery selector and the ride selector show for a given set of loaded objects
 * and inventions. A test writes objects, lets Load put them into their slots, marks some of them
 * invented, has the lists built and then compares the tabs with plain pairs. The tabs show the
 * state at the last build, so a test that changes inventions, park flags or editor flags builds
 * again before it looks. Expected ids and tabs are slot numbers, which makes the order of the
 * writers handed to Load part of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/map/ride_selector.h"
#include "game/map/scenery_group.h"
#include "game/map/scenery_lists.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "tests/game/map/ResearchTestSupport.h"
#include "tests/support/LogCapture.h"
#include "text_ids.h"

namespace {

using SceneryLists = ResearchObjects;
using RideSelector = ResearchObjects;

// Price 7 is what the selector shows as 70. A header passed as group makes the item name its own
// group, which is a second way into a group beside the group's member list.
ObjectFileWriter small(const char* identifier, const ObjectHeader* group = nullptr) {
    ObjectFileWriter w(OBJECT_TYPE_SMALL_SCENERY, identifier, identifier);
    w.SetU16(SMALL_SCENERY_PRICE, 7);
    if (group)
        w.SetGroup(group);
    return w;
}

// Copies the ids out, so a result stays as it was read when the lists are built again.
std::vector<uint16_t> list_of(int list) {
    int count = 0;
    const uint16_t* ids = scenery_group_list(list, &count);
    return std::vector<uint16_t>(ids, ids + count);
}

// The tabs as (group slot, item count).
std::vector<std::pair<int, int>> tabs() {
    std::vector<std::pair<int, int>> out;
    const ScenerySelectorTabs* t = scenery_selector_tabs();
    for (int i = 0; i < t->m_TabCount; ++i)
        out.push_back({t->m_Tabs[i].m_GroupSlot, t->m_Tabs[i].m_ItemCount});
    return out;
}

// The entries of a ride tab as (ride type, vehicle slot).
std::vector<std::pair<int, int>> ride_entries(int category) {
    // The category is used directly as the index of the tab.
    std::vector<std::pair<int, int>> out;
    const RideSelectorTab& tab = ride_selector_tabs()->m_Tabs[category];
    for (int i = 0; i < tab.m_EntryCount; ++i)
        out.push_back({tab.m_Entries[i].m_RideType, tab.m_Entries[i].m_VehicleSlot});
    return out;
}

}  // namespace

TEST_F(SceneryLists, OnlyGroupsWhoseItemsAreAllInventedGetATabInTabOrder) {
    // Slots count up within one object type, so the trees take small scenery slots 0 to 3 and the
    // groups below take scenery group slots 0 to 2.
    const std::vector<ObjectFileWriter> items = {small("TREEA"), small("TREEB"), small("TREEC"), small("TREED")};
    std::vector<ObjectFileWriter> writers = items;
    writers.push_back(research_test_group("GROUPA", {items[0].FinalHeader(), items[1].FinalHeader()}, 5));
    writers.push_back(research_test_group("GROUPB", {items[2].FinalHeader()}, 2));
    writers.push_back(research_test_group("GROUPC", {items[3].FinalHeader()}, 5));
    Load(writers);
    // TREEB in slot 1 is left out: GROUPA is half invented, while GROUPB and GROUPC are complete.
    for (uint16_t slot : {0, 2, 3})
        research_scenery_item_set_invented(uint16_t(SCENERY_ITEM_SMALL + slot));

    scenery_group_build_selector();
    EXPECT_EQ(list_of(0), (std::vector<uint16_t>{0}));  // the invented part of a partly invented group
    // The mask has a bit for a group slot, and bit 0 is GROUPA, the one with an item still
    // missing.
    EXPECT_EQ(scenery_groups_to_research(), 1u << 0);
    // Tab order 2 puts GROUPB in slot 1 ahead of GROUPC in slot 2, which has 5. There is no tab
    // for loose items, as the invented trees all belong to a group.
    EXPECT_EQ(tabs(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
    const ScenerySelectorTab& first = scenery_selector_tabs()->m_Tabs[0];
    EXPECT_EQ(first.m_KindCode[0], 1);
    EXPECT_EQ(first.m_KindCode[1], 6);
    EXPECT_EQ(first.m_Icon, read_le32(plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, 1) + SCENERY_GROUP_ICON_IMAGE));
    EXPECT_STREQ(first.m_Name, "GROUPB");
    const ScenerySelectorItem& tree = first.m_Items[0];
    EXPECT_EQ(tree.m_Id, SCENERY_ITEM_SMALL + 2);
    EXPECT_EQ(tree.m_Kind, SCENERY_SELECTOR_KIND_SMALL);
    // The object's price of 7 times 10.
    EXPECT_EQ(tree.m_Price, 70);
    EXPECT_STREQ(tree.m_Name, "TREEC");
    EXPECT_EQ(tree.m_Preview.m_Count, 4);
    EXPECT_EQ(tree.m_Preview.m_Images[3],
              read_le32(plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, 2) + SMALL_SCENERY_FIRST_IMAGE) + 3);

    // All invented: the group takes its place by tab order, the lower slot first on ties.
    research_scenery_item_set_invented(SCENERY_ITEM_SMALL + 1);
    scenery_group_build_selector();
    EXPECT_EQ(tabs(), (std::vector<std::pair<int, int>>{{1, 1}, {0, 2}, {2, 1}}));

    // A group invented through research has nothing left to research.
    research_scenery_item_clear_invented(SCENERY_ITEM_SMALL + 1);
    // The entry above the divider counts as invented, and item 0 is the group in slot 0. TREEB is
    // missing again, so without this entry GROUPA would be reported as it was at first.
    SetList({{0, 6}, {DIV, 0}, {EOR, 0}, {EOL, 0}});
    scenery_build_group_lists();
    EXPECT_EQ(scenery_groups_to_research(), 0u);
}

TEST_F(SceneryLists, InventedItemsOfNoGroupFillTheLastTab) {
    // The group and TREEC need each other's header, so the group starts without members, TREEC is
    // made from its header, and the member list is set last.
    ObjectFileWriter group = research_test_group("GROUPA", {});
    const ObjectHeader group_header = group.FinalHeader();
    // TREEB names the group itself; TREEC is named by the group and names it too.
    ObjectFileWriter tree_c = small("TREEC", &group_header);
    group.SetMembers({tree_c.FinalHeader()});
    // The group is loaded after the items that name it. Load ends with plugin_reinit_all, which
    // runs the inits once all four objects are in their slots.
    Load({small("TREEA"), small("TREEB", &group_header), tree_c, group});
    scenery_mark_all_invented();
    scenery_group_build_selector();
    // The group's own member TREEC comes first, then TREEB, which joins by naming the group.
    EXPECT_EQ(list_of(0), (std::vector<uint16_t>{2, 1}));  // once each
    EXPECT_EQ(list_of(SCENERY_LIST_UNGROUPED), (std::vector<uint16_t>{0}));
    EXPECT_EQ(tabs(), (std::vector<std::pair<int, int>>{{0, 2}, {SCENERY_SELECTOR_NO_GROUP, 1}}));
    const ScenerySelectorTab& last = scenery_selector_tabs()->m_Tabs[1];
    EXPECT_EQ(last.m_Icon, SCENERY_SELECTOR_OTHER_ICON);
    EXPECT_EQ(last.m_List, SCENERY_LIST_UNGROUPED);

    // TREEA was the one loose item, so without it the last tab goes away instead of standing
    // empty.
    research_scenery_item_clear_invented(SCENERY_ITEM_SMALL + 0);
    scenery_group_build_selector();
    EXPECT_EQ(tabs(), (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(SceneryLists, AnUnknownItemKindIsLoggedAndSkipped) {
    ObjectFileWriter tree = small("TREEA");
    Load({tree, research_test_group("GROUPA", {tree.FinalHeader()})});
    // A group whose item list names a kind past the five scenery kinds.
    uint8_t* group = plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, 0);
    // Ids are two bytes with the kind in the high byte, so this second entry reads as kind 5, slot
    // 0. The count has to be raised by hand as well, or the entry would not be reached.
    write_le16(group + SCENERY_GROUP_ITEMS + 2, 0x500);
    group[SCENERY_GROUP_ITEM_COUNT] = 2;
    scenery_mark_all_invented();
    LogCapture log;
    scenery_group_build_selector();
    EXPECT_TRUE(log.Contains("Unknown type 05"));
    // The bad entry is not counted, and it does not cost the group its tab either.
    EXPECT_EQ(tabs(), (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(SceneryLists, MarkingAllInventedSetsTheBitmapOnly) {
    research_scenery_items_set_all();
    // The last bit shows that the whole bitmap was filled, up to its end.
    ASSERT_TRUE(research_scenery_item_is_invented(RESEARCH_SCENERY_ITEM_BITS - 1));
    const uint8_t* table = reinterpret_cast<const uint8_t*>(&g_GameState.m_Park) + PARK_OFFSET_RESEARCH_AVAILABILITY;
    for (uint32_t i = 0; i < 64; ++i)
        EXPECT_EQ(table[i], 0) << i;  // ride types and objects
    // The two words of a type are joined, so a bit in either of them fails the check.
    for (int type = 0; type < RESEARCH_TRACK_PIECE_TYPES; ++type)
        EXPECT_EQ(research_track_pieces(type, 0) | research_track_pieces(type, 1), 0u) << type;
}

TEST_F(RideSelector, TabsListInventedVehiclesByCategory) {
    // Slot 0 names type 5 second; slot 1 names it first and replaces it; slot 2 is listed
    // on its own; slot 3 is of category 6 only; slot 4 is not invented.
    Load({research_test_ride("RIDEA", {7, 5, 255}, 0, 2), research_test_ride("RIDEB", {5, 255, 255}, 0, 2),
          research_test_ride("RIDEC", {5, 255, 255}, RIDE_OBJECT_FLAG_INVENTED_ALONE | RIDE_OBJECT_FLAG_OWN_NAME, 1, 2),
          research_test_ride("RIDED", {5, 255, 255}, RIDE_OBJECT_FLAG_INVENTED_ALONE, 6),
          research_test_ride("RIDEE", {9, 255, 255}, 0, 2)});
    // RIDEA is marked through type 7 and not through type 5, the one RIDEB takes over. RIDEE is
    // left out.
    for (uint32_t item :
         {research_ride_item(5, 1), research_ride_item(7, 0), research_ride_item(5, 2), research_ride_item(5, 3)})
        research_item_invented(item, false);
    ride_selector_build_lists();

    // Entries run by ride type and then by slot: type 5 from slots 1 and 2, then type 7, although
    // slot 0 was loaded first. RIDEC has categories 1 and 2 and so appears on both tabs.
    EXPECT_EQ(ride_entries(2), (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}, {7, 0}}));
    EXPECT_EQ(ride_entries(1), (std::vector<std::pair<int, int>>{{5, 2}}));
    // RIDED is invented, yet its category 6 gives it no entry on any tab.
    for (int category : {0, 3, 4, 5, 6})
        EXPECT_TRUE(ride_entries(category).empty()) << category;
    const RideSelectorTabs* t = ride_selector_tabs();
    for (int c = 0; c < RIDE_SELECTOR_TAB_COUNT; ++c) {
        EXPECT_EQ(t->m_Tabs[c].m_Category, c);
        EXPECT_EQ(t->m_Tabs[c].m_KindCode[1], 5);
    }
    // Entry 1 of tab 2 is the pair (5, 2), so this is RIDEC, whose own-name flag puts the object's
    // name here.
    const RideSelectorEntry& own = t->m_Tabs[2].m_Entries[1];
    EXPECT_STREQ(own.m_Name, "RIDEC");
    EXPECT_EQ(own.m_DesignCount, 0);
    EXPECT_EQ(own.m_Preview.m_Images[0],
              read_le32(plugin_slot_data(OBJECT_TYPE_RIDE, 2) + RIDE_OBJECT_FIRST_IMAGE) + 1);
    EXPECT_EQ(own.m_EstimatedPrice, ride_selector_estimate_price(5));
    EXPECT_EQ(own.m_Flags[0], 1);
}

TEST_F(RideSelector, ThePriceEstimate) {
    // Type 0: its first piece costs 1.5 in the standard set, factor 70, multiplier 50:
    // ((98304 x 70) / 65536 = 105, halved 52) x 50 x 10.
    ASSERT_EQ(track_piece_price(TRACK_SET_STANDARD, ride_type_layout(0)->m_FirstTrackType), 98304);
    EXPECT_EQ(ride_selector_estimate_price(0), 26000);
    // The count is one past the last type, and the answer is 0 rather than a read beyond the
    // tables.
    EXPECT_EQ(ride_selector_estimate_price(RIDE_TYPE_COUNT), 0);

    Load({research_test_ride("RIDEA", {0, 255, 255}, 0, 2), research_test_ride("RIDEB", {28, 255, 255}, 0, 3)});
    research_item_invented(research_ride_item(0, 0), false);
    research_item_invented(research_ride_item(28, 1), false);
    ride_selector_build_lists();
    EXPECT_EQ(ride_selector_tabs()->m_Tabs[2].m_Entries[0].m_EstimatedPrice, 26000);
    // A stall ending at its station that cannot be saved gets neither flag.
    EXPECT_EQ(ride_selector_tabs()->m_Tabs[3].m_Entries[0].m_Flags[0], 0);
    EXPECT_EQ(ride_selector_tabs()->m_Tabs[3].m_Entries[0].m_Flags[1], 0);

    // No estimate in the editors or without money.
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    // The estimate is stored in the entry when the lists are built, so the changed flag shows
    // after a new build.
    ride_selector_build_lists();
    EXPECT_EQ(ride_selector_tabs()->m_Tabs[2].m_Entries[0].m_EstimatedPrice, 0);
    // Money is back on before the editor flag is set, so that the second 0 can come from the
    // editor alone.
    g_GameState.m_Park.m_Head.m_Flags &= ~PARK_FLAG_NO_MONEY;
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    ride_selector_build_lists();
    EXPECT_EQ(ride_selector_tabs()->m_Tabs[2].m_Entries[0].m_EstimatedPrice, 0);
}
