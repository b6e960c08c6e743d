/*
 * Tests how listed object files are loaded into slots, initialised, used and freed again. A test
 * writes object files, builds the list and calls plugin_load with a header, which checks the file
 * and puts its data into a slot. plugin_reinit_all then runs the type inits, which write string
 * and image ids into that data. Slots, image counter, sprite table, requested slot and last error
 * are shared global state, so many checks compare them before and after a call. The ObjectTypes
 * tests and a few others call the validation, structure and init functions directly on bytes in
 * memory.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/map/plugin_initialise.h"
#include "game/map/research.h"
#include "game/map/scenario_text.h"
#include "game/map/scenery_group.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/sprite_draw_internal.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"

namespace {

// Looks the id up without text arguments. An id whose text is gone still gives some string, so the
// tests compare texts and not pointers.
std::string text_of(uint16_t id) {
    GameTextArgCursor args = game_text_arg_cursor(nullptr);
    return string_id_lookup(id, args);
}

// Where each type keeps its name id and its first image id (0 for scenario texts).
struct TypeFields {
    uint32_t m_Name;
    uint32_t m_Image;
};
// Indexed by object type, so the rows must stay in the order of the type numbers.
const TypeFields FIELDS[OBJECT_TYPE_COUNT] = {
    {RIDE_OBJECT_NAME, RIDE_OBJECT_FIRST_IMAGE},
    {SMALL_SCENERY_NAME, SMALL_SCENERY_FIRST_IMAGE},
    {LARGE_SCENERY_NAME, LARGE_SCENERY_FIRST_IMAGE},
    {WALL_NAME, WALL_FIRST_IMAGE},
    {BANNER_NAME, BANNER_FIRST_IMAGE},
    {FOOTPATH_NAME, FOOTPATH_FIRST_IMAGE},
    {PATH_ADDITION_NAME, PATH_ADDITION_FIRST_IMAGE},
    {SCENERY_GROUP_NAME, SCENERY_GROUP_ICON_IMAGE},
    {PARK_ENTRANCE_NAME, PARK_ENTRANCE_FIRST_IMAGE},
    {WATER_NAME, WATER_PALETTE_IMAGE},
    {SCENARIO_TEXT_NAME, 0},
};

// Counts the slots that hold data, over all types. A refused load must leave this number as it
// was.
int loaded_slots() {
    int n = 0;
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type)
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot)
            n += plugin_slot_data(type, slot) != nullptr;
    return n;
}

// Takes the number of images from the structure check, independently of the ids the loader hands
// out.
uint32_t image_count(int type, int slot) {
    uint32_t images = 0;
    plugin_check_structure(type, plugin_slot_data(type, slot), plugin_slot_length(type, slot), &images);
    return images;
}

using ObjectLoad = ObjectTestFolders;

}  // namespace

TEST_F(ObjectLoad, EveryTypeLoadsWithItsStringsAndImages) {
    // The set holds one object per type in type order: headers is indexed by type further down.
    const std::vector<ObjectFileWriter> set = object_file_standard_set();
    std::vector<ObjectHeader> headers;
    for (const ObjectFileWriter& w : set)
        headers.push_back(Resource(w));
    BuildList();
    ASSERT_EQ(plugin_list_count(), OBJECT_TYPE_COUNT);
    for (const ObjectHeader& h : headers)
        ASSERT_EQ(plugin_load(h), 1) << h.Type();
    // Inits wait for the whole batch.
    EXPECT_EQ(read_le16(plugin_slot_data(OBJECT_TYPE_WATER, 0) + WATER_NAME), 0);
    // Init needs the whole batch loaded, since a scenery item looks up the slot of its group and a
    // group the slots of its members.
    plugin_reinit_all();

    // Images are handed out in type order, from 62125, without gaps.
    uint32_t next_image = OBJECT_IMAGE_FIRST;
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type) {
        SCOPED_TRACE(type);
        const uint8_t* data = plugin_slot_data(type, 0);
        ASSERT_NE(data, nullptr);
        // String 0 of a slot is the object's name, and init has written its id over the field in
        // the data.
        EXPECT_EQ(read_le16(data + FIELDS[type].m_Name), object_string_id(type, 0, 0));
        if (type == OBJECT_TYPE_SCENARIO_TEXT)
            continue;
        const uint32_t first = read_le32(data + FIELDS[type].m_Image);
        EXPECT_EQ(first, next_image);
        ASSERT_NE(sprite_table[first].m_Pixels, nullptr);
        EXPECT_EQ(sprite_table[first].m_Width, 1);
        // The blitters may read the image's pixels, and no further than the object's data.
        EXPECT_GT(sprite_table[first].m_DataSize, 0u);
        EXPECT_LE(sprite_table[first].m_Pixels + sprite_table[first].m_DataSize,
                  plugin_slot_data(type, 0) + plugin_slot_length(type, 0));
        // The structure check and the loader must agree on the number of images, or the next
        // type's first id would not match.
        next_image += image_count(type, 0);
    }
    EXPECT_EQ(plugin_image_counter(), next_image);

    EXPECT_EQ(text_of(object_string_id(OBJECT_TYPE_SMALL_SCENERY, 0, 0)), "Round tree");
    const uint8_t* ride = plugin_slot_data(OBJECT_TYPE_RIDE, 0);
    // The description is string 1, and the ids of one slot's strings follow each other, so adding
    // 1 gives the id of string 2.
    EXPECT_EQ(read_le16(ride + RIDE_OBJECT_DESCRIPTION) + 1, object_string_id(OBJECT_TYPE_RIDE, 0, 2));
    EXPECT_EQ(text_of(object_string_id(OBJECT_TYPE_RIDE, 0, 2)), "Twister");
    const uint8_t* path = plugin_slot_data(OBJECT_TYPE_FOOTPATH, 0);
    EXPECT_EQ(read_le32(path + FOOTPATH_SECOND_IMAGE), read_le32(path + FOOTPATH_FIRST_IMAGE) + 109);
    const uint8_t* water = plugin_slot_data(OBJECT_TYPE_WATER, 0);
    EXPECT_EQ(read_le32(water + WATER_CYCLE_IMAGE_1), read_le32(water + WATER_PALETTE_IMAGE) + 1);
    EXPECT_EQ(read_le32(water + WATER_CYCLE_IMAGE_2), read_le32(water + WATER_PALETTE_IMAGE) + 4);
    EXPECT_EQ(text_of(read_le16(plugin_slot_data(OBJECT_TYPE_SCENARIO_TEXT, 0) + SCENARIO_TEXT_DETAILS)),
              "A park to start from.");
    // The small scenery item names its group, which is loaded: slot 0.
    EXPECT_EQ(plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, 0)[SMALL_SCENERY_GROUP_SLOT], 0);
    EXPECT_EQ(scenery_group_item_count(0), 1);

    // Unloading gives everything back: strings, images, the slot; the header record stays.
    const uint32_t tree_image = read_le32(plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, 0) + SMALL_SCENERY_FIRST_IMAGE);
    EXPECT_EQ(plugin_unload(headers[OBJECT_TYPE_SMALL_SCENERY]), 1);
    EXPECT_EQ(plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, 0), nullptr);
    EXPECT_EQ(sprite_table[tree_image].m_Pixels, nullptr);
    EXPECT_NE(text_of(object_string_id(OBJECT_TYPE_SMALL_SCENERY, 0, 0)), "Round tree");
    EXPECT_TRUE(object_header_same(*plugin_slot_header(OBJECT_TYPE_SMALL_SCENERY, 0), headers[1]));
    // The slot's header record remains, but the object no longer counts as loaded, so a second
    // unload finds nothing to do.
    EXPECT_EQ(plugin_unload(headers[OBJECT_TYPE_SMALL_SCENERY]), 0);

    // Freeing every object's data leaves no image pointing into it.
    const uint32_t ride_image = read_le32(plugin_slot_data(OBJECT_TYPE_RIDE, 0) + FIELDS[OBJECT_TYPE_RIDE].m_Image);
    ASSERT_NE(sprite_table[ride_image].m_Pixels, nullptr);
    // Taken before the reset, so that the loop covers the whole range of ids that was handed out.
    const uint32_t last = plugin_image_counter();
    plugin_data_init();
    for (uint32_t i = OBJECT_IMAGE_FIRST; i < last; ++i)
        ASSERT_EQ(sprite_table[i].m_Pixels, nullptr) << i;
}

TEST_F(ObjectLoad, HeadersNameObjectsByTheirIdentityRules) {
    // The flags byte holds the source in its high half and the type in its low half. A wall of
    // source 8 has 0x83, so 0x93 changes the source alone and 0x84 the type alone.
    const ObjectHeader built_in = object_file_header(OBJECT_TYPE_WALL, "WMF");
    ObjectHeader other_sum = built_in;
    other_sum.m_Checksum = 12345;
    other_sum.m_Extra[0] = 9;
    ObjectHeader other_source = built_in;
    other_source.m_Flags = 0x93;
    ObjectHeader other_type = built_in;
    other_type.m_Flags = 0x84;
    ObjectHeader custom = object_file_header(OBJECT_TYPE_WALL, "WMF", 0);
    ObjectHeader custom_extra = custom;
    custom_extra.m_Extra[2] = 1;
    struct Case {
        ObjectHeader m_A, m_B;
        bool m_Same, m_SameSource;
    };
    // Between built-in objects, object_header_same looks at type and identifier, and
    // object_header_same_source at source and identifier. With source 0 both need equal headers,
    // so one changed extra byte is enough to tell two objects apart.
    const Case cases[] = {
        {built_in, other_sum, true, true}, {built_in, other_source, true, false}, {built_in, other_type, false, true},
        {custom, custom, true, true},      {custom, custom_extra, false, false},  {custom, built_in, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(object_header_same(c.m_A, c.m_B), c.m_Same);
        EXPECT_EQ(object_header_same_source(c.m_A, c.m_B), c.m_SameSource);
    }

    const ObjectHeader stored = Resource(ObjectFileWriter(OBJECT_TYPE_WALL, "WMF", "Fence"));
    const ObjectHeader stored_custom = Resource(ObjectFileWriter(OBJECT_TYPE_BANNER, "FLAG", "Flag", 0));
    BuildList();
    // A built-in object is found whatever its checksum says; a custom one needs all 16 bytes.
    EXPECT_EQ(plugin_load(other_sum), 1);
    ObjectHeader changed = stored_custom;
    // A single flipped bit makes the custom header unknown, although identifier and checksum are
    // unchanged.
    changed.m_Extra[1] ^= 1;
    EXPECT_EQ(plugin_load(changed), 0);
    EXPECT_EQ(plugin_load(stored_custom), 1);
    int type = -1, slot = -1;
    EXPECT_EQ(plugin_find_loaded(stored, &type, &slot), 1);
    EXPECT_EQ(type, OBJECT_TYPE_WALL);
    EXPECT_EQ(slot, 0);
    // The record holds the file's header.
    EXPECT_EQ(plugin_slot_header(OBJECT_TYPE_WALL, 0)->m_Checksum, stored.m_Checksum);
}

TEST_F(ObjectLoad, StringsAreChosenByLanguage) {
    // m_N is the number of the string wanted among those in the chosen language, counted from 0.
    struct Case {
        int m_Language;
        std::vector<ObjectFileString> m_Table;
        int m_N;
        const char* m_Expected;
    };
    const std::vector<ObjectFileString> mixed = {{0, "en"}, {2, "fr0"}, {2, "fr1"}};
    const Case cases[] = {
        {2, mixed, 0, "fr0"},
        {2, mixed, 1, "fr1"},
        {2, mixed, 2, "fr0"},  // no third: the first in the language
        {3, mixed, 0, "en"},   // none in the language: the table's first
        {0, {}, 0, "No dynamic string found"},
    };
    game_text_unload_language();
    for (const Case& c : cases) {
        set_game_language(c.m_Language);
        // In the table a string is a language byte, the text and a zero byte. A single end mark
        // follows the last string, so an empty table consists of the mark alone.
        std::vector<uint8_t> table;
        for (const ObjectFileString& s : c.m_Table) {
            table.push_back(s.first);
            table.insert(table.end(), s.second.begin(), s.second.end());
            table.push_back(0);
        }
        table.push_back(OBJECT_STRING_TABLE_END);
        const PluginCursor cursor = plugin_cursor(table.data(), uint32_t(table.size()), 0);
        // The text is stored under the id for slot 5 and number m_N, and the id comes back even if
        // nothing suitable was found.
        const uint16_t id = plugin_read_string_table(cursor, OBJECT_TYPE_RIDE, 5, c.m_N);
        EXPECT_EQ(id, object_string_id(OBJECT_TYPE_RIDE, 5, c.m_N));
        EXPECT_EQ(text_of(id), c.m_Expected) << c.m_Language << " " << c.m_N;
        // Cleared so that the next case cannot pass on the text this one left behind.
        plugin_clear_object_string(OBJECT_TYPE_RIDE, 5, c.m_N);
    }
    set_game_language(0);
    // An unterminated text is not taken.
    uint8_t cut[] = {0, 'a', 'b'};
    const PluginCursor cursor = plugin_cursor(cut, sizeof(cut), 0);
    EXPECT_EQ(text_of(plugin_read_string_table(cursor, OBJECT_TYPE_WALL, 0, 0)), "No dynamic string found");
}

TEST_F(ObjectLoad, EachRefusalSaysWhyAndChangesNoSlot) {
    const ObjectFileWriter wall(OBJECT_TYPE_WALL, "WMF", "Fence");
    const ObjectFileWriter entrance(OBJECT_TYPE_PARK_ENTRANCE, "PKENT1", "Gate");
    const ObjectHeader h = Resource(wall);
    Resource(entrance);
    BuildList();
    // Occupies the park entrance slot, so that asking for the same object again below finds no
    // slot left.
    ASSERT_EQ(plugin_load(object_file_header(OBJECT_TYPE_PARK_ENTRANCE, "PKENT1")), 1);

    struct Case {
        const char* m_What;
        // The list was built from the good file, so the object is still found and the load fails
        // on the file's contents.
        ObjectFault m_Fault;  // written over the listed file
        const char* m_Message;
        int m_Code;
    };
    // Code -2 stands for data that was read but failed a check, and -1 for a load that did not get
    // that far. The identifier is padded with spaces to 8 characters in the messages.
    const Case cases[] = {
        {"wrong checksum", ObjectFault::WrongChecksum, "Fail to checksum plugin ID WMF     ", -2},
        {"failed validation", ObjectFault::FailsValidation, "Fail to validate plugin ID WMF     ", -2},
        {"unended string table", ObjectFault::UnendedStringTable, "Fail to validate plugin ID WMF     ", -2},
        {"image table past the data", ObjectFault::ImageTablePastData, "Fail to validate plugin ID WMF     ", -2},
        {"pixels past the data", ObjectFault::PixelOffsetPastData, "Fail to validate plugin ID WMF     ", -2},
        {"empty data", ObjectFault::EmptyData, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        Resource(wall, c.m_Fault);
        LogCapture log;
        const int before = loaded_slots();
        EXPECT_EQ(plugin_load(h), 0);
        EXPECT_EQ(plugin_last_error(), c.m_Code);
        EXPECT_EQ(std::string(plugin_last_identifier(), 8), "WMF     ");
        if (c.m_Message)
            EXPECT_TRUE(log.Contains(c.m_Message));
        else
            EXPECT_FALSE(log.Contains("Fail to"));
        EXPECT_EQ(loaded_slots(), before);
    }
    Resource(wall, ObjectFault::WrongChecksum);
    {
        LogCapture log;
        plugin_load(h);
        EXPECT_TRUE(log.Contains("Wrong checksum"));
    }

    // The good file is put back, so the refusals below come from the request or the state and not
    // from the contents.
    Resource(wall);
    struct Refusal {
        const char* m_What;
        ObjectHeader m_Header;
        int m_RequestedSlot;
        uint32_t m_Counter;
        const char* m_Message;
    };
    ObjectHeader unknown = object_file_header(OBJECT_TYPE_WALL, "NOWALL");
    // Counter and requested slot are set anew for each row, with -1 for no particular slot. Slot
    // 128 lies outside the wall table, and a counter at OBJECT_IMAGE_LIMIT leaves no room for
    // images.
    const Refusal refusals[] = {
        {"not listed", unknown, -1, OBJECT_IMAGE_FIRST, "Fail to load plugin ID NOWALL  "},
        {"no slot left", object_file_header(OBJECT_TYPE_PARK_ENTRANCE, "PKENT1"), -1, OBJECT_IMAGE_FIRST,
         "Fail to get slot plugin ID PKENT1  "},
        {"requested slot outside the table", h, 128, OBJECT_IMAGE_FIRST, "Fail to get slot plugin ID WMF     "},
        {"no image space", h, -1, OBJECT_IMAGE_LIMIT, "Fail to get graphic space plugin ID WMF     "},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.m_What);
        LogCapture log;
        plugin_set_image_counter(r.m_Counter);
        plugin_set_requested_slot(r.m_RequestedSlot);
        const int before = loaded_slots();
        EXPECT_EQ(plugin_load(r.m_Header), 0);
        EXPECT_EQ(plugin_last_error(), -1);
        EXPECT_TRUE(log.Contains(r.m_Message));
        EXPECT_EQ(loaded_slots(), before);
    }
    // The last case left the counter at the limit, where no further load would succeed.
    plugin_set_image_counter(OBJECT_IMAGE_FIRST);
    // The requested slot is taken once; an occupied one is refused.
    plugin_set_requested_slot(7);
    ASSERT_EQ(plugin_load(h), 1);
    EXPECT_NE(plugin_slot_data(OBJECT_TYPE_WALL, 7), nullptr);
    // A request is used up even when it is refused: the first load fails on occupied slot 7, the
    // second has no request left and takes the first free slot, 0.
    plugin_set_requested_slot(7);
    EXPECT_EQ(plugin_load(h), 0);
    EXPECT_EQ(plugin_load(h), 1);
    EXPECT_NE(plugin_slot_data(OBJECT_TYPE_WALL, 0), nullptr);
}

TEST_F(ObjectLoad, DataLargerThanTheListedLengthIsAFailedLoad) {
    ObjectFileWriter wall(OBJECT_TYPE_WALL, "WMF", "Fence");
    const ObjectHeader h = Resource(wall);
    BuildList();
    // The writer now makes 50 images, while the list, which is not rebuilt, still gives the size
    // of the smaller object.
    wall.SetPlaceholderImages(50);  // the listed length no longer holds the data
    // The same oversized data is written in two encodings, so that both ways of decoding have to
    // respect the listed length.
    for (uint8_t encoding : {0, 1}) {
        object_file_write(m_Resources.Path(), wall, ObjectFault::None, "", encoding);
        EXPECT_EQ(plugin_load(h), 0) << int(encoding);
        EXPECT_EQ(plugin_last_error(), -1);
    }
}

TEST_F(ObjectLoad, TheLastObjectBelowTheImageMarkStillLoads) {
    const ObjectHeader a = Resource(ObjectFileWriter(OBJECT_TYPE_WALL, "WALLA", "A"));
    const ObjectHeader b = Resource(ObjectFileWriter(OBJECT_TYPE_WALL, "WALLB", "B"));
    ObjectFileWriter huge(OBJECT_TYPE_BANNER, "HUGE", "Huge");
    huge.SetPlaceholderImages(40000);  // more than the sprite table's room past the mark
    const ObjectHeader c = Resource(huge);
    BuildList();
    ASSERT_EQ(plugin_list_count(), 3);

    // One below the mark still counts as room. The mark is compared with the counter before the
    // load, not with where the object's images will end.
    plugin_set_image_counter(OBJECT_IMAGE_LIMIT - 1);
    ASSERT_EQ(plugin_load(a), 1);
    // Images are numbered in init and not in plugin_load, so the counter moves here.
    PlugInInitialise_Init(plugin_slot_data(OBJECT_TYPE_WALL, 0), plugin_slot_length(OBJECT_TYPE_WALL, 0),
                          OBJECT_TYPE_WALL, 0);
    EXPECT_GT(plugin_image_counter(), OBJECT_IMAGE_LIMIT);  // it ends above the mark
    LogCapture log;
    EXPECT_EQ(plugin_load(b), 0);
    EXPECT_TRUE(log.Contains("Fail to get graphic space plugin ID WALLB   "));

    // Nothing passes the sprite table.
    plugin_set_image_counter(OBJECT_IMAGE_LIMIT - 1);
    EXPECT_EQ(plugin_load(c), 0);
    EXPECT_TRUE(log.Contains("Fail to get graphic space plugin ID HUGE    "));
    // Room for two entries is left and the table below has three. The reader must take none of
    // them, return 0 and leave the counter alone.
    plugin_set_image_counter(SPRITE_TABLE_COUNT - 2);
    // An image table by hand: image count 3 and pixel size 3 as 32-bit values, then three records
    // of 16 bytes, then 3 pixel bytes. The records start with pixel offsets 0, 1 and 2, so the
    // table itself is valid.
    uint8_t table[8 + 3 * 16 + 3] = {3, 0, 0, 0, 3, 0, 0, 0};
    for (int i = 0; i < 3; ++i)
        table[8 + 16 * i] = uint8_t(i);
    PluginCursor cursor = plugin_cursor(table, sizeof(table), 0);
    EXPECT_EQ(plugin_read_image_table(cursor), 0u);
    EXPECT_EQ(plugin_image_counter(), SPRITE_TABLE_COUNT - 2);
}

TEST_F(ObjectLoad, ATemporaryLoadLeavesSlotZeroAsItWas) {
    const ObjectHeader tree = Resource(ObjectFileWriter(OBJECT_TYPE_SMALL_SCENERY, "TREE", "Round tree"));
    const ObjectHeader bush = Resource(ObjectFileWriter(OBJECT_TYPE_SMALL_SCENERY, "BUSH", "Bush"));
    BuildList();
    ASSERT_EQ(plugin_load(tree), 1);
    plugin_reinit_all();
    const uint32_t counter = plugin_image_counter();
    const uint32_t tree_image = read_le32(plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, 0) + SMALL_SCENERY_FIRST_IMAGE);
    // A copy of the sprite entry, since the table itself could change during the temporary load.
    const SpriteEntry tree_sprite = sprite_table[tree_image];
    const uint16_t name = object_string_id(OBJECT_TYPE_SMALL_SCENERY, 0, 0);

    ASSERT_EQ(plugin_load_temp(bush), 1);
    // The temporary object borrows the string ids of slot 0, so the tree's name reads "Bush" until
    // it is freed.
    EXPECT_EQ(text_of(name), "Bush");
    // Its images go into a window of their own, which is why the normal counter does not move.
    EXPECT_EQ(read_le32(plugin_temp_data() + SMALL_SCENERY_FIRST_IMAGE), OBJECT_IMAGE_TEMP_FIRST);
    EXPECT_EQ(plugin_temp_image_count(), 4u);
    EXPECT_NE(sprite_table[OBJECT_IMAGE_TEMP_FIRST].m_Pixels, nullptr);
    EXPECT_EQ(plugin_image_counter(), counter);
    EXPECT_EQ(plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, 1), nullptr);

    plugin_free_temp();
    // Freeing the temporary object has to give slot 0 its strings back, as the tree is still
    // loaded there.
    EXPECT_EQ(text_of(name), "Round tree");
    EXPECT_EQ(sprite_table[OBJECT_IMAGE_TEMP_FIRST].m_Pixels, nullptr);
    EXPECT_EQ(sprite_table[tree_image].m_Pixels, tree_sprite.m_Pixels);
    EXPECT_EQ(plugin_temp_data(), nullptr);

    // Slot 0 freed while the temporary object is out: nothing points into the freed data.
    ASSERT_EQ(plugin_load_temp(bush), 1);
    ASSERT_EQ(plugin_unload(tree), 1);
    plugin_free_temp();
    // With the tree unloaded in between there is nothing to restore, so the id must show neither
    // "Bush" nor "Round tree".
    EXPECT_EQ(text_of(name), "Null String Pointer");

    // A temporary load is quiet about what it refuses.
    LogCapture log;
    EXPECT_EQ(plugin_load_temp(object_file_header(OBJECT_TYPE_SMALL_SCENERY, "NONE")), 0);
    EXPECT_FALSE(log.Contains("Fail to"));
    // The error code stays clear as well, so a failed temporary load shows in its return value
    // alone.
    EXPECT_EQ(plugin_last_error(), PLUGIN_ERROR_NONE);
}

TEST_F(ObjectLoad, SceneryGroupsListTheirLoadedMembers) {
    const ObjectHeader tree = Resource(ObjectFileWriter(OBJECT_TYPE_SMALL_SCENERY, "TREE", "Tree"));
    const ObjectHeader path = Resource(ObjectFileWriter(OBJECT_TYPE_FOOTPATH, "TARMAC", "Tarmac"));
    const ObjectHeader fence = Resource(ObjectFileWriter(OBJECT_TYPE_WALL, "WMF", "Fence"));
    const ObjectHeader missing = object_file_header(OBJECT_TYPE_BANNER, "GONE");
    ObjectFileWriter group(OBJECT_TYPE_SCENERY_GROUP, "SCGMIX", "Mix");
    // One member has no file. It counts in the object's data but has no slot, so it gets no place
    // in the item list.
    group.SetMembers({tree, path, missing, fence});
    const ObjectHeader g = Resource(group);
    ObjectFileWriter empty_group(OBJECT_TYPE_SCENERY_GROUP, "SCGNONE", "None");
    empty_group.SetMembers({missing});
    const ObjectHeader e = Resource(empty_group);
    BuildList();
    // Slots other than 0 are asked for, so that the slot number can be seen in the item words
    // below.
    plugin_set_requested_slot(3);
    ASSERT_EQ(plugin_load(path), 1);
    plugin_set_requested_slot(5);
    ASSERT_EQ(plugin_load(fence), 1);
    for (const ObjectHeader& h : {tree, g, e})
        ASSERT_EQ(plugin_load(h), 1);
    plugin_reinit_all();

    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, 0);
    // This is the count from the file, 4, while the item list holds the 3 members that are loaded.
    EXPECT_EQ(data[SCENERY_GROUP_MEMBER_COUNT], 4);
    ASSERT_EQ(scenery_group_item_count(0), 3);
    const uint8_t* items = scenery_group_items(0);
    // An item is a 16-bit word, a base for its type plus the slot, in the order of the group's
    // members. The footpath in slot 3 gives 0x400 + 3 = 0x403, and the fence follows directly
    // because the missing member leaves no gap.
    EXPECT_EQ(read_le16(items), SCENERY_ITEM_SMALL + 0);
    EXPECT_EQ(read_le16(items + 2), 0x400 + 3);  // a footpath member
    EXPECT_EQ(read_le16(items + 4), SCENERY_ITEM_WALL + 5);
    // A group whose members are all absent still loads, with an empty list.
    EXPECT_EQ(scenery_group_item_count(1), 0);
    // The untouched copy is the file's data, whatever init wrote into the live data.
    EXPECT_EQ(std::memcmp(plugin_scenery_group_copy(0), group.Data().data(), group.Data().size()), 0);
    // Init wrote its ids into the live data, so that no longer matches the file. Code that needs
    // the original member headers has the copy for it.
    EXPECT_NE(std::memcmp(data, group.Data().data(), group.Data().size()), 0);
}

TEST_F(ObjectLoad, ALoadedSceneryItemStartsNotInvented) {
    const ObjectHeader fence = Resource(ObjectFileWriter(OBJECT_TYPE_WALL, "WMF", "Fence"));
    const ObjectHeader path = Resource(ObjectFileWriter(OBJECT_TYPE_FOOTPATH, "TARMAC", "Tarmac"));
    BuildList();
    // Both marks are set before loading, so a cleared one can have come from nothing but the load.
    // The footpath also goes into slot 0, the number used for the banner mark.
    research_scenery_item_set_invented(SCENERY_ITEM_WALL + 0);
    research_scenery_item_set_invented(SCENERY_ITEM_BANNER + 0);
    ASSERT_EQ(plugin_load(fence), 1);
    ASSERT_EQ(plugin_load(path), 1);
    EXPECT_FALSE(research_scenery_item_is_invented(SCENERY_ITEM_WALL + 0));
    EXPECT_TRUE(research_scenery_item_is_invented(SCENERY_ITEM_BANNER + 0));  // a footpath has no item
    // The mark is global and no load clears it here, so the test takes it back itself.
    research_scenery_item_clear_invented(SCENERY_ITEM_BANNER + 0);
}

TEST_F(ObjectLoad, AParkStartTakesTheScenarioTexts) {
    // Filled with a known text, so that a refused call can be seen to leave the caller's buffers
    // alone.
    char name[64] = "before", park[256] = "before", details[256] = "before";
    EXPECT_EQ(scenario_text_get_loaded(name, sizeof(name), park, sizeof(park), details, sizeof(details)), 0);
    ObjectFileWriter texts(OBJECT_TYPE_SCENARIO_TEXT, "SCTEXT1", "Lakeside");
    // String 1 is the park's name and string 2 the details. The details are longer than the
    // 256-byte buffer they will be copied to.
    texts.SetStrings(1, {{0, "Lakeside Park"}});
    texts.SetStrings(2, {{0, std::string(300, 'd')}});
    const ObjectHeader h = Resource(texts);
    BuildList();
    ASSERT_EQ(plugin_load(h), 1);
    // Loaded but not yet in use: nothing taken.
    EXPECT_EQ(scenario_text_get_loaded(name, sizeof(name), park, sizeof(park), details, sizeof(details)), 0);
    EXPECT_STREQ(name, "before");
    plugin_reinit_all();
    ASSERT_EQ(scenario_text_get_loaded(name, sizeof(name), park, sizeof(park), details, sizeof(details)), 1);
    EXPECT_STREQ(name, "Lakeside");
    EXPECT_STREQ(park, "Lakeside Park");
    EXPECT_EQ(std::string(details), std::string(255, 'd'));  // ends within its size
    // The preview is cut in the same way: 16 bytes hold 15 characters and the closing zero.
    char preview[16];
    PlugInInitialise_DisplayInfo(plugin_slot_data(OBJECT_TYPE_SCENARIO_TEXT, 0),
                                 plugin_slot_length(OBJECT_TYPE_SCENARIO_TEXT, 0), OBJECT_TYPE_SCENARIO_TEXT, 0, 0,
                                 nullptr, true, preview, sizeof(preview));
    EXPECT_EQ(std::string(preview), std::string(15, 'd'));
}

TEST_F(ObjectLoad, IdentifierTextShowsHeaderAndChecksum) {
    ObjectHeader h = object_file_header(OBJECT_TYPE_SMALL_SCENERY, "TG 1");
    h.m_Extra[2] = 0xAB;
    h.m_Checksum = 0x0123ABCD;
    char text[40];
    plugin_header_id_to_text(h, text, sizeof(text));
    // The space inside the identifier is dropped. After the slash come flags 81, extra bytes 00 00
    // AB and the checksum as eight hex digits, highest first.
    EXPECT_STREQ(text, "TG1/810000AB0123ABCD");
}

TEST(ObjectTypes, ValidationOfEachType) {
    // One field at m_Offset, m_Width bytes wide, is set to m_Value in an otherwise acceptable
    // object, so the result hangs on that field alone.
    struct Case {
        int m_Type;
        uint32_t m_Offset;
        uint32_t m_Value;
        int m_Width;
        bool m_Passes;
    };
    // Several rows sit on both sides of a bound: 75 passes and 76 fails for ride factors, and -40
    // passes and -41 fails for the removal price. Negative prices are stored as 16-bit two's
    // complement, so -40 is written as 0xFFD8.
    const Case cases[] = {
        {OBJECT_TYPE_RIDE, RIDE_OBJECT_EXCITEMENT_FACTOR, 75, 1, true},
        {OBJECT_TYPE_RIDE, RIDE_OBJECT_INTENSITY_FACTOR, 76, 1, false},
        {OBJECT_TYPE_RIDE, RIDE_OBJECT_NAUSEA_FACTOR, 128, 1, false},
        {OBJECT_TYPE_SMALL_SCENERY, SMALL_SCENERY_PRICE, 0, 2, true},
        {OBJECT_TYPE_LARGE_SCENERY, LARGE_SCENERY_PRICE, 0, 2, false},
        {OBJECT_TYPE_LARGE_SCENERY, LARGE_SCENERY_REMOVAL_PRICE, uint16_t(-40), 2, true},
        {OBJECT_TYPE_LARGE_SCENERY, LARGE_SCENERY_REMOVAL_PRICE, uint16_t(-41), 2, false},
        {OBJECT_TYPE_WALL, WALL_HEIGHT, 0, 1, false},
        {OBJECT_TYPE_BANNER, BANNER_PRICE, uint16_t(-1), 2, false},
        {OBJECT_TYPE_FOOTPATH, FOOTPATH_PROPERTY, 1, 1, true},
        {OBJECT_TYPE_FOOTPATH, FOOTPATH_PROPERTY, 2, 1, false},
        {OBJECT_TYPE_PATH_ADDITION, PATH_ADDITION_PROPERTY, 0, 1, false},
        {OBJECT_TYPE_SCENERY_GROUP, SCENERY_GROUP_TAB_ORDER, 255, 1, true},
        {OBJECT_TYPE_PARK_ENTRANCE, PARK_ENTRANCE_SIGN_HEIGHT, 255, 1, true},
        {OBJECT_TYPE_WATER, WATER_FLAGS, 255, 1, true},
        {OBJECT_TYPE_SCENARIO_TEXT, 6, 255, 1, true},
    };
    for (const Case& c : cases) {
        ObjectFileWriter w(c.m_Type, "TEST", "Test");
        if (c.m_Width == 1)
            w.SetU8(c.m_Offset, uint8_t(c.m_Value));
        else
            w.SetU16(c.m_Offset, uint16_t(c.m_Value));
        const std::vector<uint8_t> data = w.Data();
        EXPECT_EQ(PlugInInitialise_Validate(data.data(), uint32_t(data.size()), c.m_Type), c.m_Passes ? 1 : 0)
            << c.m_Type << " @" << c.m_Offset;
    }
}

TEST(ObjectTypes, StructureIsCheckedForEveryType) {
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type) {
        const ObjectFileWriter w(type, "TEST", "Test");
        const std::vector<uint8_t> data = w.Data();
        uint32_t images = 99;
        EXPECT_TRUE(plugin_check_structure(type, data.data(), uint32_t(data.size()), &images)) << type;
        // Cuts come one byte apart up to 8, then in growing steps: 8, 10, 12, 14, 16, 19. The
        // dense start covers the fixed fields, and the whole length is not among the cuts.
        for (uint32_t cut = 0; cut < data.size(); cut += 1 + cut / 8)
            EXPECT_FALSE(plugin_check_structure(type, data.data(), cut, &images)) << type << " cut at " << cut;
    }
    struct Case {
        int m_Type;
        ObjectFault m_Fault;
    };
    const Case cases[] = {
        {OBJECT_TYPE_WALL, ObjectFault::UnendedStringTable},
        {OBJECT_TYPE_RIDE, ObjectFault::ImageTablePastData},
        {OBJECT_TYPE_BANNER, ObjectFault::PixelOffsetPastData},
        {OBJECT_TYPE_LARGE_SCENERY, ObjectFault::UnendedTileList},
        {OBJECT_TYPE_SMALL_SCENERY, ObjectFault::FrameCountPastSequence},
        {OBJECT_TYPE_SCENERY_GROUP, ObjectFault::UnendedMembers},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> file =
            object_file_test_bytes(ObjectFileWriter(c.m_Type, "TEST", "Test"), c.m_Fault, 0);
        // With encoding 0 the object's data lies in the file as it is, after the header and 5
        // further bytes, and can be checked in place.
        const uint8_t* data = file.data() + OBJECT_HEADER_BYTES + 5;
        const uint32_t length = uint32_t(file.size() - OBJECT_HEADER_BYTES - 5);
        // The image count is not wanted here, and the check takes a null pointer for it.
        EXPECT_FALSE(plugin_check_structure(c.m_Type, data, length, nullptr)) << c.m_Type;
    }
}

TEST(ObjectTypes, AnInvalidTypeIsAFatalCheck) {
    LogCapture log;
    uint8_t data[16] = {};
    // The valid types are 0 to 10, so 11 is the first one past the end. -1 and 15 try a negative
    // number and one further out.
    PlugInInitialise_Init(data, sizeof(data), 11, 0);
    PlugInInitialise_CleanUp(data, sizeof(data), -1, 0);
    EXPECT_EQ(PlugInInitialise_Validate(data, sizeof(data), 15), 0);
    PlugInInitialise_DisplayInfo(data, sizeof(data), 11, 0, 0, nullptr, false, nullptr, 0);
    for (const char* line :
         {"PlugInInitialise_Init called with invalid type", "PlugInInitialise_CleanUp called with invalid type",
          "PlugInInitialise_Validate called with invalid type",
          "PlugInInitialise_DisplayInfo called with invalid type"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The four calls above log eight such marks between them, two for each call.
    EXPECT_EQ(log.Count("***FATAL***"), 8);
    // A call with an invalid type must not write to the data it was given.
    EXPECT_EQ(std::vector<uint8_t>(data, data + 16), std::vector<uint8_t>(16, 0));
}

// An object's zoomed-out images are laid out below its own, which start after them; a link
// reaching past the object's images is dropped with a line, and a zoom table cut short is left out.
TEST_F(ObjectLoad, ZoomedOutImagesLieBelowTheObjectsOwn) {
    // Makes a square image of one colour, so a single drawn pixel tells which image it came from.
    // zoom is how many places back the half-size image lies.
    const auto bitmap = [](int16_t side, uint8_t colour, uint16_t flags, uint16_t zoom) {
        ObjectFileImage image;
        image.m_Width = image.m_Height = side;
        image.m_Flags = uint16_t(SPRITE_FLAG_BITMAP | flags);
        image.m_ZoomOffset = zoom;
        image.m_Pixels.assign(size_t(side) * size_t(side), colour);
        return image;
    };
    ObjectFileWriter w(OBJECT_TYPE_SMALL_SCENERY, "ZOOMED", "Zoomed");
    // Own images 0-2 land at 2-4: 0 and 1 halve to zoom images 0 and 1, 2 links past them.
    w.SetImages({bitmap(2, 10, SPRITE_FLAG_HAS_HALF_SIZE, 2), bitmap(2, 11, SPRITE_FLAG_HAS_HALF_SIZE, 2),
                 bitmap(2, 12, SPRITE_FLAG_HAS_HALF_SIZE, 5)});
    // The zoom images take places 0 and 1. The links then lead to 2 - 2 = 0 and 3 - 2 = 1, while 4
    // - 5 = -1 falls in front of the object.
    w.SetZoomImages({bitmap(1, 20, 0, 0), bitmap(1, 21, 0, 0)});
    const std::vector<uint8_t> data = w.Data();
    uint32_t images = 0;
    ASSERT_TRUE(plugin_check_structure(OBJECT_TYPE_SMALL_SCENERY, data.data(), uint32_t(data.size()), &images));
    EXPECT_EQ(images, 5u);
    // One byte less cuts into the zoom table. The object still passes, but counts its own 3 images
    // and no zoom images.
    ASSERT_TRUE(plugin_check_structure(OBJECT_TYPE_SMALL_SCENERY, data.data(), uint32_t(data.size() - 1), &images));
    EXPECT_EQ(images, 3u);

    const ObjectHeader header = Resource(w);
    BuildList();
    LogCapture log;
    ASSERT_EQ(plugin_load(header), 1);
    plugin_reinit_all();
    const uint32_t first = read_le32(plugin_slot_data(OBJECT_TYPE_SMALL_SCENERY, 0) + SMALL_SCENERY_FIRST_IMAGE);
    EXPECT_EQ(first, OBJECT_IMAGE_FIRST + 2);
    EXPECT_EQ(plugin_image_counter(), OBJECT_IMAGE_FIRST + 5);
    // The flag is removed along with the link, so drawing no longer looks for a half-size image.
    EXPECT_EQ(sprite_table[first + 2].m_Flags & SPRITE_FLAG_HAS_HALF_SIZE, 0);
    EXPECT_TRUE(log.Contains("Object images: 1 half-size links leave the object's images: drawn without them"));

    // Zoomed out, image 0 draws its half-size image, image 2 its own pixels sampled.
    for (uint32_t i = 0; i < 3; ++i) {
        uint8_t pixel = 0;
        // The target covers 2 x 2 units at zoom level 1, which comes down to the one pixel in the
        // buffer.
        const DrawingTarget target{&pixel, 0, 0, 2, 2, 1, 1};
        draw_sprite(target, first + i, 0, 0, 0, false);
        // Images 0 and 1 give the colours of their zoom images, 20 and 21. Image 2 has lost its
        // link and gives its own colour, 12.
        EXPECT_EQ(pixel, i < 2 ? 20 + i : 12) << i;
    }
}

namespace {

// A run-length image of 20 x 4: row v is one run from column v of pixels seed + v + i.
ObjectFileImage run_length_image(uint8_t seed) {
    ObjectFileImage image;
    image.m_Width = 20;
    image.m_Height = 4;
    image.m_Flags = SPRITE_FLAG_RLE;
    // Room for the row table: 4 rows with a 16-bit offset each. The runs are appended behind it.
    image.m_Pixels.resize(8);
    for (int v = 0; v < 4; ++v) {
        // The current size is where this row's run will start, so it must be stored before the run
        // is added. At 2 + 12 bytes a row, the offsets are 8, 22, 36 and 50.
        write_le16(&image.m_Pixels[size_t(v) * 2], uint16_t(image.m_Pixels.size()));
        // A run is its length with the last-run bit, its start column and its pixels. Row 3 covers
        // columns 3 to 14, inside the width of 20.
        image.m_Pixels.push_back(uint8_t(SPRITE_RLE_LAST_RUN | 12));
        image.m_Pixels.push_back(uint8_t(v));
        for (int i = 0; i < 12; ++i)
            image.m_Pixels.push_back(uint8_t(seed + v + i));
    }
    return image;
}

// The image drawn at (0, 0) into a 20 x 4 target of 0s, with byte masks or without.
std::vector<uint8_t> drawn_image(uint32_t image, bool masked) {
    std::vector<uint8_t> pixels(20 * 4);
    // The call returns the former setting, which is put back after drawing so that the choice does
    // not reach other tests.
    const bool was = blit_use_masked_stores(masked);
    draw_sprite(DrawingTarget{pixels.data(), 0, 0, 20, 4, 20, 0}, image, 0, 0, 0, false);
    blit_use_masked_stores(was);
    return pixels;
}

}  // namespace

TEST_F(ObjectLoad, AnObjectsRunLengthImagesAreDrawnFromItsDataWhileLoaded) {
    // Two objects loaded in turn into the temporary window lay their images at the same place,
    // perhaps from data at the same address: each is drawn as its own.
    ObjectFileWriter tree(OBJECT_TYPE_SMALL_SCENERY, "TREE", "Round tree");
    ObjectFileWriter bush(OBJECT_TYPE_SMALL_SCENERY, "BUSH", "Bush");
    // The first image is replaced, as that is the one SMALL_SCENERY_FIRST_IMAGE leads to after the
    // load.
    tree.Images()[0] = run_length_image(10);
    bush.Images()[0] = run_length_image(100);
    const ObjectHeader tree_header = Resource(tree);
    const ObjectHeader bush_header = Resource(bush);
    BuildList();
    std::vector<uint8_t> seen[2];
    const ObjectHeader* headers[2] = {&tree_header, &bush_header};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(plugin_load_temp(*headers[k]), 1);
        const uint32_t image = read_le32(plugin_temp_data() + SMALL_SCENERY_FIRST_IMAGE);
        SpritePreparedRows rows{};
        // Rows are prepared for the image exactly when that feature is switched on, so the test
        // holds either way.
        EXPECT_EQ(sprite_prepared_rows(image, &rows), blit_prepared_rows_on());
        seen[k] = drawn_image(image, true);
        // Masked and plain stores are two ways of writing the same picture and must agree in all
        // 80 pixels.
        EXPECT_EQ(seen[k], drawn_image(image, false));
        // Row 1 starts at column 1 with seed + 1 + 0, so the tree gives 11 and the bush 101. A
        // picture left over from the tree would show here.
        EXPECT_EQ(seen[k][1 * 20 + 1], uint8_t((k == 0 ? 10 : 100) + 1));
        plugin_free_temp();
        // Prepared rows must go together with the object, because the next one is drawn under the
        // same image id.
        EXPECT_FALSE(sprite_prepared_rows(image, &rows));
    }
    EXPECT_NE(seen[0], seen[1]);
}
