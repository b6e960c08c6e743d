/*
 * Drives the object selection code through a fixture that writes object files, builds the object
 * list from them and switches between editor modes. Selection functions work on list entries by
 * index, so a test keeps the headers it got from `Load` or `List` and looks the index up when it
 * needs one. The usual order is mode, object files, `plugin_selection_init`, then selecting and
 * checking the return value together with the reason text. The selection, the game mode, the
 * loaded objects and the current track design are global state shared with the code under test,
 * which is why the fixture resets part of it after a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/text_codes.h"
#include "game/files/track_design_current.h"
#include "game/map/map.h"
#include "game/map/plugin_selection.h"
#include "game/map/scenery_group.h"
#include "tests/game/map/ResearchTestSupport.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/LogCapture.h"
#include "text_ids.h"

namespace {

struct ObjectSelection : ResearchObjects {
    void SetUp() override {
        ResearchObjects::SetUp();
        // The scenario editor is the default for the tests here; a test that needs another mode
        // sets it again before it starts the selection.
        game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    }
    void TearDown() override {
        // The design scenery, the editor vehicle and the language are globals that outlive a test.
        // Only some tests set them, but clearing them here regardless keeps a test from depending
        // on which one ran before it.
        track_design_current_set_scenery(nullptr, 0);
        track_design_set_editor_vehicle(255, 255);
        game_text_unload_language();
        ResearchObjects::TearDown();
    }

    // Lists the objects without loading any.
    std::vector<ObjectHeader> List(const std::vector<ObjectFileWriter>& writers) {
        // The flags run parallel to the writers, one for each file, and false leaves that object
        // listed but not loaded.
        return Load(writers, std::vector<bool>(writers.size(), false));
    }

    // Linear search by header, giving -1 for an object that is not listed. Tests go through this
    // instead of assuming that the list keeps the order in which the files were written.
    static int Index(const ObjectHeader& h) {
        for (int i = 0; i < plugin_list_count(); ++i)
            if (object_header_same(h, plugin_list_entry(i)->m_Header))
                return i;
        return -1;
    }
    // Hands the result of `Index` straight on, so the header has to be in the list; use it only
    // for objects the test has written.
    static bool Selected(const ObjectHeader& h) {
        return (plugin_selection_byte(Index(h)) & PLUGIN_SELECTION_SELECTED) != 0;
    }
    // Selects with force, so that members and required objects come along instead of being
    // refused. Returns 1 on success and 0 on refusal, with the cause in `plugin_selection_reason`.
    // The header need not be listed: an unknown one is refused like any other.
    static int Select(const ObjectHeader& h) {
        return plugin_selection_set_entry(h, PLUGIN_SELECT | PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS, 0);
    }
    // Leaving out PLUGIN_SELECT is what turns the same call into a deselection. Force does not
    // override a refusal here: objects in use, needed by another or always needed still give 0.
    static int Deselect(const ObjectHeader& h) {
        return plugin_selection_set_entry(h, PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS, 0);
    }

    // Rewrites the object list's cache so that entry `index` requires `required`, and
    // reads the list back from it.
    void RequireInCache(int index, const ObjectHeader& required) {
        // A record is 25 fixed bytes, two zero-terminated names, the two counts, padding to a
        // multiple of 4, the required headers, the member headers and a closing 32-bit word. The
        // order has to match what `plugin_list_load_cache` reads.
        std::vector<uint8_t> list;
        auto put = [&list](const void* p, size_t n) {
            const auto* b = static_cast<const uint8_t*>(p);
            list.insert(list.end(), b, b + n);
        };
        const int count = plugin_list_count();
        for (int i = 0; i < count; ++i) {
            const ObjectListEntry* e = plugin_list_entry(i);
            // Kept as an offset, not a pointer, because the appends below may reallocate the
            // vector before the record's length is filled in.
            const size_t start = list.size();
            // The header comes first, then the decoded length at 16, the record length at 20, the
            // image count at 22 and the search path at 24. The two bytes at 20 stay zero until the
            // record is complete.
            uint8_t fixed[25] = {};
            object_header_encode(e->m_Header, fixed);
            write_le32(fixed + 16, e->m_DecodedLength);
            write_le16(fixed + 22, e->m_ImageCount);
            fixed[24] = e->m_SearchPath;
            put(fixed, sizeof(fixed));
            put(e->m_FileName, std::strlen(e->m_FileName) + 1);
            put(e->m_DisplayName, std::strlen(e->m_DisplayName) + 1);
            // Entries other than `index` are written with a count of 0 and no required headers, so
            // the planted requirement is the only one in the list read back.
            list.push_back(i == index ? 1 : 0);
            list.push_back(e->m_MemberCount);
            // Rounds the size up to a multiple of 4 with zero bytes: 45 becomes 48, while 48 stays
            // 48.
            list.resize((list.size() + 3) & ~size_t(3), 0);
            if (i == index) {
                uint8_t raw[OBJECT_HEADER_BYTES];
                object_header_encode(required, raw);
                put(raw, sizeof(raw));
            }
            put(e->m_Members, size_t(e->m_MemberCount) * OBJECT_HEADER_BYTES);
            uint8_t extra[4];
            write_le32(extra, e->m_ExtraWord);
            put(extra, 4);
            // Only now is the length known; it covers the whole record, padding included, and has
            // to fit in 16 bits. The pointer is taken after the last append, so it is valid.
            write_le16(list.data() + start + 20, uint16_t(list.size() - start));
        }
        uint32_t words[3];
        // The head carries the three words of the current scan, then the list's size in bytes and
        // the number of entries.
        plugin_list_scan_words(words);
        uint8_t head[PLUGIN_CACHE_HEAD_BYTES];
        write_le32(head, words[0]);
        write_le32(head + 4, words[1]);
        write_le32(head + 8, words[2]);
        write_le32(head + 12, uint32_t(list.size()));
        write_le32(head + 16, uint32_t(count));
        std::string bytes(reinterpret_cast<const char*>(head), sizeof(head));
        bytes.append(reinterpret_cast<const char*>(list.data()), list.size());
        ASSERT_TRUE(m_Extended.Write("plugin.idx", bytes));
        // The list is reset before the load, so what the tests see afterwards comes from the file
        // just written. The ASSERT macros return from the function they stand in, so this helper
        // has to return void, and a failure ends the helper but not the test that called it.
        plugin_data_init();
        ASSERT_EQ(plugin_list_load_cache(), 1);
        ASSERT_EQ(plugin_list_entry(index)->m_RequiredCount, 1);
    }
};

// Without a display name the identifier serves as the name too.
ObjectFileWriter object(int type, const char* identifier, const char* name = nullptr) {
    return ObjectFileWriter(type, identifier, name ? name : identifier);
}

// A usable set that names none of the built-in defaults.
std::vector<ObjectFileWriter> usable_set() {
    // The order matters: the check test pairs entry i of this set with step i of its table, so
    // footpath, ride, park entrance and water have to stay in this sequence.
    return {object(OBJECT_TYPE_FOOTPATH, "PATHA"), research_test_ride("RIDEA", {0, 255, 255}),
            object(OBJECT_TYPE_PARK_ENTRANCE, "ENTA"), object(OBJECT_TYPE_WATER, "WATA")};
}

}  // namespace

TEST_F(ObjectSelection, RefusalsNameTheirReason) {
    ObjectFileWriter shrub = object(OBJECT_TYPE_SMALL_SCENERY, "SHRUBA");
    const std::vector<ObjectHeader> h =
        Load({object(OBJECT_TYPE_SMALL_SCENERY, "TREEA"), object(OBJECT_TYPE_SMALL_SCENERY, "TG1"), shrub,
              research_test_group("GROUPA", {shrub.FinalHeader()})},
             {true, false, false, false});
    // The loaded tree stands on the map; TG1 is always selected.
    TileElement* e = map_insert_element(64, 64, 14, 0x0F);
    ASSERT_NE(e, nullptr);
    tile_element_set_kind(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    // TREEA is the only small scenery object loaded, so it holds slot 0. The element is placed
    // before the selection starts, and the in-use bit is expected right after that.
    small_scenery_element_set_slot(e, 0);
    plugin_selection_init(0);

    EXPECT_EQ(Select(object_file_header(OBJECT_TYPE_WALL, "NOWALL")), 0);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_NOT_FOUND);
    EXPECT_STREQ(plugin_selection_not_found_text(), "NOWALL/8300000000000000");
    EXPECT_TRUE(plugin_selection_byte(Index(h[0])) & PLUGIN_SELECTION_IN_USE);
    EXPECT_EQ(Deselect(h[0]), 0);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_IN_USE);
    EXPECT_TRUE(Selected(h[1]));
    EXPECT_EQ(Deselect(h[1]), 0);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_ALWAYS_NEEDED);
    EXPECT_TRUE(Selected(h[1]));

    // A member selected without the force flag is refused and named; the group itself
    // is selected.
    EXPECT_EQ(plugin_selection_set_entry(h[3], PLUGIN_SELECT | PLUGIN_SELECT_MEMBERS, 0), 1);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_NEEDS_OTHER);
    // `rfind` with position 0 can match only at the start, so this is a prefix test; what follows
    // in the text is not compared.
    EXPECT_EQ(std::string(plugin_selection_required_text()).rfind("SHRUBA/81000000", 0), 0u);
    EXPECT_TRUE(Selected(h[3]));
    EXPECT_FALSE(Selected(h[2]));
    // Puts the group back to unselected, so that the toggle below really selects it.
    ASSERT_EQ(Deselect(h[3]), 1);

    // Through the screen: titles and reasons; a member that does not fit the image
    // budget only warns.
    EXPECT_EQ(plugin_selection_toggle_index(Index(h[1]), false), 0);
    EXPECT_EQ(plugin_selection_title(), TEXT_CANT_DESELECT_OBJECT);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_ALWAYS_NEEDED);
    // Leaves room for exactly the group's own images. With n images the sum goes from limit - n to
    // the limit, so the group fits and SHRUBA no longer does.
    plugin_selection_set_image_sum(PLUGIN_SELECTION_IMAGE_LIMIT - plugin_list_entry(Index(h[3]))->m_ImageCount);
    // A result of 0 does not mean here that nothing happened: the group ends up selected, and the
    // title marks the outcome as a warning.
    EXPECT_EQ(plugin_selection_toggle_index(Index(h[3]), true), 0);
    EXPECT_EQ(plugin_selection_title(), TEXT_OBJECT_SELECTION_WARNING);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_SELECTION_NEAR_LIMIT);
    EXPECT_TRUE(Selected(h[3]));
    EXPECT_FALSE(Selected(h[2]));
    // Replaces the sum set by hand with a fresh count, which makes room for SHRUBA again.
    plugin_selection_count();
    EXPECT_EQ(plugin_selection_toggle_index(Index(h[2]), true), 1);
    // The count itself is one past the last index, and -1 is what `Index` gives for an unlisted
    // object; both are refused with 0.
    EXPECT_EQ(plugin_selection_toggle_index(plugin_list_count(), true), 0);
    EXPECT_EQ(plugin_selection_title(), TEXT_CANT_SELECT_OBJECT);
    EXPECT_EQ(plugin_selection_toggle_index(-1, false), 0);
}

TEST_F(ObjectSelection, RequiredObjectsComeAlongAndStay) {
    const std::vector<ObjectHeader> h = List({object(OBJECT_TYPE_WALL, "WALLA"), object(OBJECT_TYPE_WALL, "WALLB")});
    // The requirement has to be in the list before the selection starts, since the helper reads
    // the whole list anew.
    RequireInCache(Index(h[0]), h[1]);
    plugin_selection_init(0);
    EXPECT_EQ(Select(h[0]), 1);
    EXPECT_TRUE(Selected(h[1]));
    EXPECT_TRUE(plugin_selection_byte(Index(h[1])) & PLUGIN_SELECTION_REQUIRED);
    EXPECT_EQ(Deselect(h[1]), 0);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_NEEDED_BY_OTHER);
    // Dropping WALLA clears the REQUIRED bit on WALLB, and only then can WALLB be deselected in
    // its own right.
    ASSERT_EQ(Deselect(h[0]), 1);
    EXPECT_FALSE(plugin_selection_byte(Index(h[1])) & PLUGIN_SELECTION_REQUIRED);
    ASSERT_EQ(Deselect(h[1]), 1);

    // Unforced, the required object is refused, and the selection stays as it was.
    EXPECT_EQ(plugin_selection_set_entry(h[0], PLUGIN_SELECT, 0), 0);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_NEEDS_OTHER);
    EXPECT_FALSE(Selected(h[0]));
    EXPECT_FALSE(Selected(h[1]));
    // The type count and the image sum are both back at zero, so the refused attempt left nothing
    // behind in the totals either.
    EXPECT_EQ(plugin_selection_type_selected(OBJECT_TYPE_WALL), 0);
    EXPECT_EQ(plugin_selection_image_sum(), 0u);
}

TEST_F(ObjectSelection, TheImageBudgetAllowsExactly262144) {
    const std::vector<ObjectHeader> h = List({object(OBJECT_TYPE_WALL, "WALLA")});
    plugin_selection_init(0);
    const uint64_t images = plugin_list_entry(Index(h[0]))->m_ImageCount;
    // An object without images would not move the sum, and neither side of the limit would be
    // tested.
    ASSERT_GT(images, 0u);
    // One image too many: an object with 5 images would start from 262140 and end at 262145. The
    // refusal has to leave the sum as it was, and one image less then lands exactly on the limit,
    // which is allowed.
    plugin_selection_set_image_sum(PLUGIN_SELECTION_IMAGE_LIMIT - images + 1);
    EXPECT_EQ(Select(h[0]), 0);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_TOO_MANY_IMAGES);
    EXPECT_EQ(plugin_selection_image_sum(), PLUGIN_SELECTION_IMAGE_LIMIT - images + 1);
    plugin_selection_set_image_sum(PLUGIN_SELECTION_IMAGE_LIMIT - images);
    EXPECT_EQ(Select(h[0]), 1);
    EXPECT_EQ(plugin_selection_image_sum(), PLUGIN_SELECTION_IMAGE_LIMIT);
}

TEST_F(ObjectSelection, The253rdSmallSceneryObjectIsRefused) {
    std::vector<ObjectHeader> headers;
    // The files are written directly and the list is built once after the loop, so it covers all
    // 253 objects.
    for (int i = 0; i < 253; ++i) {
        const std::string id = "SM" + std::to_string(i);
        ObjectFileWriter w = object(OBJECT_TYPE_SMALL_SCENERY, id.c_str());
        const std::vector<uint8_t> bytes = w.FileBytes();
        ASSERT_TRUE(m_Resources.Write(id + ".pob", bytes.data(), bytes.size()));
        headers.push_back(w.FinalHeader());
    }
    BuildList();
    plugin_selection_init(0);
    for (int i = 0; i < 252; ++i)
        ASSERT_EQ(Select(headers[size_t(i)]), 1) << i;
    EXPECT_EQ(plugin_selection_type_selected(OBJECT_TYPE_SMALL_SCENERY), 252);
    // Indices 0 to 251 filled the type, so index 252 is the 253rd object; the force flag in
    // `Select` does not lift this limit.
    EXPECT_EQ(Select(headers[252]), 0);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_TYPE_FULL);
}

TEST_F(ObjectSelection, TheObjectOnlyEditorKeepsOneRideObject) {
    game_mode_set_editor_flags(EDITOR_MODE_WORKSPACE_6);
    const std::vector<ObjectHeader> h =
        List({research_test_ride("RIDEA", {0, 255, 255}), research_test_ride("RIDEB", {1, 255, 255}),
              object(OBJECT_TYPE_WALL, "WALLA")});
    plugin_selection_init(0);
    EXPECT_EQ(plugin_selection_type_selected(OBJECT_TYPE_RIDE), 0);  // no defaults here
    EXPECT_EQ(plugin_selection_toggle_index(Index(h[0]), true), 1);
    EXPECT_EQ(plugin_selection_toggle_index(Index(h[2]), true), 1);
    // Choosing a second ride object clears the earlier choices, the wall as well as RIDEA, so a
    // single object remains.
    EXPECT_EQ(plugin_selection_toggle_index(Index(h[1]), true), 1);
    EXPECT_FALSE(Selected(h[0]));
    EXPECT_FALSE(Selected(h[2]));
    EXPECT_TRUE(Selected(h[1]));
    EXPECT_EQ(plugin_selection_type_selected(OBJECT_TYPE_RIDE), 1);
    plugin_selection_fill_counts();
    EXPECT_EQ(plugin_selection_type_maximum(OBJECT_TYPE_RIDE), 1);
    EXPECT_EQ(plugin_selection_type_maximum(OBJECT_TYPE_WALL), 0);
}

// RIDEA and RIDEB share type 0 without the own-name flag, so only the first is offered. RIDEC and
// RIDED share type 1 but carry the flag, so both are.
TEST_F(ObjectSelection, TheObjectOnlyEditorOffersRidesButNotStalls) {
    game_mode_set_editor_flags(EDITOR_MODE_WORKSPACE_6);
    const std::vector<ObjectHeader> h =
        List({research_test_ride("RIDEA", {0, 255, 255}), research_test_ride("RIDEB", {0, 255, 255}),
              research_test_ride("RIDEC", {1, 255, 255}, RIDE_OBJECT_FLAG_OWN_NAME),
              research_test_ride("RIDED", {1, 255, 255}, RIDE_OBJECT_FLAG_OWN_NAME),
              research_test_ride("STALLA", {28, 255, 255})});
    plugin_selection_init(0);
    auto hidden = [&](size_t i) { return (plugin_selection_byte(Index(h[i])) & PLUGIN_SELECTION_HIDDEN) != 0; };
    EXPECT_FALSE(hidden(0));
    EXPECT_TRUE(hidden(1));  // the second of its type without a listing of its own
    EXPECT_FALSE(hidden(2));
    EXPECT_FALSE(hidden(3));
    EXPECT_TRUE(hidden(4));  // a stall has no design
}

TEST_F(ObjectSelection, TheCheckNamesWhatIsMissing) {
    int type = -1;
    // No object files have been written yet, so the selection starts on an empty list.
    plugin_selection_init(0);
    EXPECT_EQ(plugin_selection_check(&type), 0);  // an empty list
    EXPECT_EQ(type, OBJECT_TYPE_FOOTPATH);
    EXPECT_EQ(plugin_selection_reason(), TEXT_OBJECT_NEEDS_FOOTPATH);
    // The mode changes without a new `plugin_selection_init`: the check goes by the mode at the
    // time of the call, and without the footpath rule the ride is the first thing missing.
    game_mode_set_editor_flags(EDITOR_MODE_TRACK_DESIGNER);
    EXPECT_EQ(plugin_selection_check(&type), 0);
    EXPECT_EQ(type, OBJECT_TYPE_RIDE);

    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    const std::vector<ObjectHeader> h = List(usable_set());
    plugin_selection_init(0);
    // Listed in the order in which the check looks for them, because it reports the first missing
    // type only.
    const struct {
        int m_Type;
        uint16_t m_Reason;
    } steps[] = {{OBJECT_TYPE_FOOTPATH, TEXT_OBJECT_NEEDS_FOOTPATH},
                 {OBJECT_TYPE_RIDE, TEXT_OBJECT_NEEDS_RIDE},
                 {OBJECT_TYPE_PARK_ENTRANCE, TEXT_OBJECT_NEEDS_PARK_ENTRANCE},
                 {OBJECT_TYPE_WATER, TEXT_OBJECT_NEEDS_WATER}};
    // With nothing selected the footpath is named; selecting PATHA makes the next pass name the
    // ride, and so on until WATA completes the set. The selection is an ASSERT because a failed
    // one would make the later passes report the wrong type.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plugin_selection_validate(&type), 0);
        EXPECT_EQ(type, steps[i].m_Type);
        EXPECT_EQ(plugin_selection_reason(), steps[i].m_Reason);
        ASSERT_EQ(Select(h[i]), 1);
    }
    EXPECT_EQ(plugin_selection_check(&type), 1);

    // The track designer needs neither a footpath nor a park entrance.
    game_mode_set_editor_flags(EDITOR_MODE_TRACK_DESIGNER);
    ASSERT_EQ(Deselect(h[0]), 1);
    ASSERT_EQ(Deselect(h[2]), 1);
    EXPECT_EQ(plugin_selection_check(&type), 1);
}

TEST_F(ObjectSelection, ApplyLoadsAndUnloadsTheRightSlotsAndResearchListsThem) {
    const std::vector<ObjectHeader> h =
        Load({research_test_ride("RIDEA", {3, 255, 255}), object(OBJECT_TYPE_SMALL_SCENERY, "TREEA"),
              research_test_group("GROUPA", {}), research_test_ride("RIDEB", {4, 255, 255}),
              object(OBJECT_TYPE_SMALL_SCENERY, "SHRUBA")},
             {true, true, true, false, false});
    research_sync_objects(1);
    ASSERT_EQ(research_list_find_marker(EOR), 3);
    plugin_selection_init(0);
    EXPECT_TRUE(Selected(h[1]));  // loaded, so selected
    EXPECT_TRUE(plugin_selection_byte(Index(h[1])) & PLUGIN_SELECTION_WAS_LOADED);
    // The selection now differs from the loaded objects in both directions: TREEA and GROUPA are
    // to go, RIDEB and SHRUBA are to come, and RIDEA stays.
    ASSERT_EQ(Deselect(h[1]), 1);
    ASSERT_EQ(Deselect(h[2]), 1);
    ASSERT_EQ(Select(h[3]), 1);
    ASSERT_EQ(Select(h[4]), 1);
    plugin_selection_apply();

    // Applying also ends the selection, so the second round below has to start a new one.
    EXPECT_FALSE(plugin_selection_active());
    EXPECT_FALSE(plugin_find_loaded(h[1], nullptr, nullptr));
    EXPECT_FALSE(plugin_find_loaded(h[2], nullptr, nullptr));
    int type = 0, slot = 0;
    ASSERT_TRUE(plugin_find_loaded(h[0], &type, &slot));
    EXPECT_EQ(slot, 0);
    ASSERT_TRUE(plugin_find_loaded(h[3], &type, &slot));
    // RIDEA keeps ride slot 0, so RIDEB gets the next free one.
    EXPECT_EQ(slot, 1);
    ASSERT_TRUE(plugin_find_loaded(h[4], &type, &slot));
    EXPECT_EQ(type, OBJECT_TYPE_SMALL_SCENERY);
    // SHRUBA lands in the slot TREEA held, which works only if unloading comes before loading.
    EXPECT_EQ(slot, 0);
    // The group's item went with it; the new ride has its item.
    std::vector<int32_t> items = Items();
    EXPECT_EQ(std::count(items.begin(), items.end(), 0), 0);
    // The ride items are built from ride type and slot: type 3 in slot 0 for RIDEA, type 4 in slot
    // 1 for RIDEB. A count of exactly 1 also rules out a duplicate.
    EXPECT_EQ(std::count(items.begin(), items.end(), int32_t(research_ride_item(3, 0))), 1);
    EXPECT_EQ(std::count(items.begin(), items.end(), int32_t(research_ride_item(4, 1))), 1);

    // Outside the editors nothing is applied.
    game_mode_set_editor_flags(0);
    plugin_selection_init(0);
    // The deselection itself still succeeds in this mode; it is the apply step that leaves the
    // loaded object alone.
    ASSERT_EQ(Deselect(h[4]), 1);
    plugin_selection_apply();
    EXPECT_TRUE(plugin_find_loaded(h[4], nullptr, nullptr));
}

TEST_F(ObjectSelection, AReloadBeforeASaveDropsSceneryNeitherPlacedNorInvented) {
    game_mode_set_editor_flags(0);
    const std::vector<ObjectHeader> h =
        Load({object(OBJECT_TYPE_SMALL_SCENERY, "TREEA"), object(OBJECT_TYPE_SMALL_SCENERY, "TREEB"),
              object(OBJECT_TYPE_SMALL_SCENERY, "TREEC"), object(OBJECT_TYPE_WALL, "WALLA"),
              research_test_ride("RIDEA", {3, 255, 255})});
    TileElement* e = map_insert_element(96, 96, 14, 0x0F);
    ASSERT_NE(e, nullptr);
    tile_element_set_kind(e, TILE_ELEMENT_KIND_SMALL_SCENERY);
    small_scenery_element_set_slot(e, 0);
    // The offset is the object's slot, so 2 stands for TREEC, while the map element above uses
    // slot 0, TREEA. TREEB is left with neither reason to stay.
    research_scenery_item_set_invented(SCENERY_ITEM_SMALL + 2);
    // Unlike `plugin_selection_apply`, this unloads objects outside the editors too.
    plugin_selection_reload(0);
    EXPECT_FALSE(plugin_selection_active());
    EXPECT_TRUE(plugin_find_loaded(h[0], nullptr, nullptr));  // placed
    EXPECT_FALSE(plugin_find_loaded(h[1], nullptr, nullptr));
    EXPECT_TRUE(plugin_find_loaded(h[2], nullptr, nullptr));  // invented
    // The wall is neither placed nor invented, so the rule reaches beyond small scenery.
    EXPECT_FALSE(plugin_find_loaded(h[3], nullptr, nullptr));
    EXPECT_TRUE(plugin_find_loaded(h[4], nullptr, nullptr));  // rides are never dropped
}

TEST_F(ObjectSelection, NameListsSortNaturallyWithTabTitles) {
    // The title text ends in a format code that takes another text, here the type's name, which
    // gives "Choose walls". The language has to be loaded before `plugin_selection_begin`, which
    // prepares the tab titles.
    std::map<int, std::string> texts = {{TEXT_OBJECT_TAB_TITLE, std::string("Choose ") + char(TEXT_FORMAT_STRINGID)},
                                        {TEXT_OBJECT_TYPE + OBJECT_TYPE_WALL, "walls"}};
    const std::string language = make_language_file(texts);
    ASSERT_TRUE(load_language_file_bytes(language.data(), language.size()));
    const std::vector<ObjectHeader> h =
        List({object(OBJECT_TYPE_WALL, "WALLA", "Fence 10"), object(OBJECT_TYPE_WALL, "WALLB", "fence 9"),
              object(OBJECT_TYPE_WALL, "WALLC", "Fence 2"), research_test_ride("STALLA", {28, 255, 255}),
              research_test_ride("RIDEA", {0, 255, 255})});
    game_mode_set_editor_flags(EDITOR_MODE_TRACK_DESIGNER);
    plugin_selection_begin();
    int count = 0;
    const int* walls = plugin_selection_type_list(OBJECT_TYPE_WALL, &count);
    ASSERT_EQ(count, 3);
    // Numbers compare by value and case is ignored, giving 2, 9, 10. A plain byte comparison would
    // give "Fence 10", "Fence 2", "fence 9".
    EXPECT_STREQ(plugin_selection_name_record(walls[0])->m_Name, "Fence 2");
    EXPECT_STREQ(plugin_selection_name_record(walls[1])->m_Name, "fence 9");
    EXPECT_STREQ(plugin_selection_name_record(walls[2])->m_Name, "Fence 10");
    EXPECT_STREQ(plugin_selection_tab(OBJECT_TYPE_WALL)->m_Title, "Choose walls");
    // The track designer hides ride objects of types it cannot design (a stall) and offers, and
    // selects, the others (a coaster).
    EXPECT_TRUE(plugin_selection_byte(Index(h[3])) & PLUGIN_SELECTION_HIDDEN);
    EXPECT_FALSE(plugin_selection_byte(Index(h[4])) & PLUGIN_SELECTION_HIDDEN);
    EXPECT_TRUE(plugin_selection_byte(Index(h[4])) & PLUGIN_SELECTION_SELECTED);
    const int* rides = plugin_selection_type_list(OBJECT_TYPE_RIDE, &count);
    // The hidden stall is left out of the type's list altogether, so only the coaster is counted.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(rides[0], Index(h[4]));
    EXPECT_EQ(plugin_selection_type_maximum(OBJECT_TYPE_WALL), 0);
    EXPECT_EQ(plugin_selection_type_maximum(OBJECT_TYPE_FOOTPATH), OBJECT_SLOT_COUNTS[OBJECT_TYPE_FOOTPATH]);
}

TEST_F(ObjectSelection, APreviewLoadsTheEntryForAMoment) {
    const std::vector<ObjectHeader> h = List({research_test_ride("RIDEA", {0, 255, 255}, RIDE_OBJECT_FLAG_OWN_NAME)});
    plugin_selection_init(0);
    // The list has a single entry, so index 5 is out of range and has to leave the preview record
    // invalid.
    plugin_selection_preview(5);
    EXPECT_FALSE(plugin_selection_preview_record().m_Valid);
    plugin_selection_preview(0);
    const PluginSelectionPreview& p = plugin_selection_preview_record();
    EXPECT_TRUE(p.m_Valid);
    EXPECT_STREQ(p.m_Name, "RIDEA");
    EXPECT_EQ(p.m_ImageCount, plugin_list_entry(0)->m_ImageCount);
    EXPECT_EQ(std::string(p.m_Identifier).rfind("RIDEA/80000000", 0), 0u);
    EXPECT_STREQ(p.m_Description, "RIDEA");
    // The preview fills its record and then lets go of the object: no temporary data remains, and
    // the object occupies no slot.
    EXPECT_EQ(plugin_temp_data(), nullptr);
    EXPECT_FALSE(plugin_find_loaded(h[0], nullptr, nullptr));
}

TEST_F(ObjectSelection, ADesignsObjectsAreLoadedWithTheEditorsRideObject) {
    game_mode_set_editor_flags(EDITOR_MODE_WORKSPACE_6);
    ObjectFileWriter tree = object(OBJECT_TYPE_SMALL_SCENERY, "TREEA");
    ObjectFileWriter path = object(OBJECT_TYPE_FOOTPATH, "PATHA");
    const std::vector<ObjectHeader> h =
        Load({object(OBJECT_TYPE_WALL, "WALLA"), research_test_ride("RIDEB", {255, 6, 255}),
              research_test_ride("RIDEA", {3, 255, 255}), tree, path},
             {false, true, true, false, false});
    // The rides were loaded into slots 0 and 1 in file order; unloading RIDEB leaves RIDEA alone
    // in slot 1, so the move to slot 0 can be seen below.
    ASSERT_EQ(plugin_unload(h[1]), 1);  // the ride object to keep is in slot 1
    // Room for three entries: the tree, the footpath and one whose first byte is the end mark.
    std::vector<uint8_t> design(3 * TRACK_DESIGN_SCENERY_ENTRY_BYTES, 0);
    object_header_encode(tree.FinalHeader(), design.data());
    object_header_encode(path.FinalHeader(), design.data() + TRACK_DESIGN_SCENERY_ENTRY_BYTES);
    design[2 * TRACK_DESIGN_SCENERY_ENTRY_BYTES] = TRACK_DESIGN_SCENERY_END;
    track_design_current_set_scenery(design.data(), design.size());

    plugin_load_design_objects();
    int type = 0, slot = 0;
    ASSERT_TRUE(plugin_find_loaded(h[2], &type, &slot));
    // The ride object has moved from slot 1 to slot 0, and the editor vehicle and ride type follow
    // it: slot 0 and type 3, the one type RIDEA names.
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(track_design_editor_vehicle(), 0);
    EXPECT_EQ(track_design_editor_ride_type(), 3);
    EXPECT_TRUE(plugin_find_loaded(h[3], nullptr, nullptr));
    EXPECT_TRUE(plugin_find_loaded(h[4], nullptr, nullptr));
    // WALLA is listed but not named by the design, so it stays unloaded.
    EXPECT_FALSE(plugin_find_loaded(h[0], nullptr, nullptr));

    // The track designer leaves the design's footpaths out.
    game_mode_set_editor_flags(EDITOR_MODE_TRACK_DESIGNER);
    // Both have to be unloaded first, or the footpath would still be found from the first call.
    // The design set above is used again unchanged.
    plugin_unload(h[3]);
    plugin_unload(h[4]);
    plugin_load_design_objects();
    EXPECT_TRUE(plugin_find_loaded(h[3], nullptr, nullptr));
    EXPECT_FALSE(plugin_find_loaded(h[4], nullptr, nullptr));
}
